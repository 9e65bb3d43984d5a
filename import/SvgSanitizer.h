#pragma once
// Makes an SVG file safe to hand to Qt's renderer: the renderer would read any local file an
// image or a style-sheet instruction names (and block on a pipe or device), and it renders an
// inline SVG picture with that picture's own references. The document is rewritten without
// external references, inline pictures other than raster images of bounded size, processing
// instructions and comments; a gzip-compressed file is inflated first, within a size limit.
// The rewritten document also carries the renderer's mends (SvgRendererMends).
#include <QByteArray>
#include <QString>

class SvgSanitizer
{
public:
    // Largest file, and largest inflated document, that an import reads.
    static constexpr qint64 kMaxBytes = 128ll * 1024 * 1024;
    // Largest inline picture, in pixels, that the renderer may decode.
    static constexpr qint64 kMaxPicturePixels = 64ll * 1024 * 1024;

    // The cleaned document, or an empty array with the reason in error.
    static QByteArray sanitize(const QByteArray& bytes, QString* error);
    // True for a reference that stays inside the document: "#id", or an inline "data:" raster
    // picture (PNG, JPEG, GIF, BMP, WebP, TIFF or PNM) of at most kMaxPicturePixels.
    static bool isInternalReference(const QString& value);

private:
    static QByteArray inflateGzip(const QByteArray& bytes, QString* error);
};
