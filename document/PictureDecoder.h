#pragma once
// Pictures coming in (files, project pictures, the clipboard) are decoded only when the size their
// header gives fits what an engraver can burn: a few bytes may claim gigabytes of pixels.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QIODevice;
class QMimeData;

class PictureDecoder
{
public:
    // An 800 x 800 mm bed at 0.1 mm lines is 8000 pixels a side; finer lines need no more than a
    // side of this length on a smaller bed.
    static constexpr qint64 kMaxPixels = 64ll * 1024 * 1024;
    static constexpr int kMaxSide = 32768;

    // Percent of the encoded bytes the decoder has read.
    using Progress = std::function<void(int)>;

    // Empty when a picture of this size may be decoded, else the user's message why not.
    static QString refusal(const QSize& size);
    // The picture in bytes, after its header's size was checked. A null picture otherwise, with
    // in error the reason to tell the user, or nothing for bytes that are no picture (the log
    // says why).
    static QImage decode(const QByteArray& bytes, QString* error, const Progress& progress = {});
    static QImage decodeFile(const QString& path, QString* error, const Progress& progress = {});
    // The clipboard's picture: its encoded bytes checked before anything decodes them.
    static QImage decodeMime(const QMimeData& data, QString* error);
    // Whether the clipboard holds a picture, decoded or in an image format.
    static bool holdsPicture(const QMimeData& data);
};
