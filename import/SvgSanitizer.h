#pragma once
// Makes an SVG file safe to hand to Qt's renderer: the renderer would read any local file an
// image or a style-sheet instruction names (and block on a pipe or device). The document is
// rewritten without external references, processing instructions and comments; a gzip-
// compressed file is inflated first, within a size limit.
#include <QByteArray>
#include <QString>

class SvgSanitizer
{
public:
    // Largest file, and largest inflated document, that an import reads.
    static constexpr qint64 kMaxBytes = 128ll * 1024 * 1024;

    // The cleaned document, or an empty array with the reason in error.
    static QByteArray sanitize(const QByteArray& bytes, QString* error);
    // True for a reference that stays inside the document: "#id" or inline "data:".
    static bool isInternalReference(const QString& value);

private:
    static QByteArray inflateGzip(const QByteArray& bytes, QString* error);
};
