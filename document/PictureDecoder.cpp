/*
 * Decodes pictures from bytes, files and clipboard data, comparing the size in the header with
 * fixed limits before the pixels are decoded. Files and encoded clipboard formats both end in
 * decode, while an image the clipboard offers only in decoded form has its size checked
 * afterwards. Failure is a null image. The error text is filled only when there is something to
 * tell the user; other causes go to the log, so callers must test the image and not just the text.
 */
#include "document/PictureDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QStringList>
#include <QtDebug>

#include <algorithm>

namespace picturedecoder_detail {

// No picture of the bounded size is stored in more bytes than this, whatever its format.
constexpr qint64 kMaxFileBytes = 512ll * 1024 * 1024;

// The encoded bytes, telling how far the decoder has read into them.
class ProgressBuffer : public QBuffer
{
public:
    ProgressBuffer(const QByteArray& bytes, const PictureDecoder::Progress& progress)
        : progress(progress)
    {
        // QBuffer does not accept setData while open, so the bytes go in here, before decode opens
        // the buffer.
        setData(bytes);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 read = QBuffer::readData(data, maxSize);
        // The product is taken in 64 bits. An empty buffer counts as fully read, which also avoids
        // dividing by zero.
        const int percent = size() > 0 ? static_cast<int>(pos() * 100 / size()) : 100;
        // Many small reads within one percent make a single call. A decoder that seeks back can
        // make the value fall.
        if (progress && percent != reported) {
            reported = percent;
            progress(percent);
        }
        return read;
    }

private:
    PictureDecoder::Progress progress;
    // Not a percentage, so the first read is reported even at 0.
    int reported = -1;
};

// The order of the clipboard's formats is kept, and decodeMime depends on it for its choice.
QStringList pictureFormats(const QMimeData& data)
{
    QStringList formats = data.formats();
    formats.erase(std::remove_if(formats.begin(), formats.end(),
                                 [](const QString& format) { return !format.startsWith(QLatin1String("image/")); }),
                  formats.end());
    return formats;
}

} // namespace picturedecoder_detail

QString PictureDecoder::refusal(const QSize& size)
{
    // Both limits count: 8000 x 8000 is 64,000,000 pixels and passes under 67,108,864, while 10000
    // x 10000 is refused although its sides are short enough. Zero and negative sides are refused
    // too.
    if (size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide &&
        qint64(size.width()) * size.height() <= kMaxPixels)
        return QString();
    return QCoreApplication::translate("PictureDecoder", "The picture is %1 × %2 pixels, more than an engraver can burn: pictures of up "
                                     "to %3 megapixels and %4 pixels a side can be imported")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPixels / 1000000)
        .arg(kMaxSide);
}

QImage PictureDecoder::decode(const QByteArray& bytes, QString* error, const Progress& progress)
{
    picturedecoder_detail::ProgressBuffer buffer(bytes, progress);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The content decides the format, so a misleading file extension or clipboard format name does
    // no harm.
    reader.setDecideFormatFromContent(true);
    error->clear();
    // Asks for the size without decoding the pixels. A format that cannot tell it this way is not
    // decoded at all.
    const QSize size = reader.size();
    if (!size.isValid()) {
        qWarning().noquote() << "PictureDecoder: no picture size:" << reader.errorString();
        return QImage();
    }
    *error = refusal(size);
    if (!error->isEmpty()) {
        qWarning().noquote() << "PictureDecoder: refused a picture of" << size.width() << "x" << size.height()
                             << "pixels in" << bytes.size() << "bytes";
        return QImage();
    }
    QImage picture;
    if (!reader.read(&picture)) {
        qWarning().noquote() << "PictureDecoder: the picture does not decode:" << reader.errorString();
        return QImage();
    }
    // The decoder may finish without reading the last bytes, so the end is reported separately.
    if (progress)
        progress(100);
    return picture;
}

QImage PictureDecoder::decodeFile(const QString& path, QString* error, const Progress& progress)
{
    error->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "PictureDecoder:" << path << "cannot be opened:" << file.errorString();
        return QImage();
    }
    // Checked before readAll, which would bring the whole file into memory. The shift by 20 turns
    // the limit into 512 for the message.
    if (file.size() > picturedecoder_detail::kMaxFileBytes) {
        *error = QCoreApplication::translate("PictureDecoder", "%1 is larger than %2 MiB").arg(path).arg(picturedecoder_detail::kMaxFileBytes >> 20);
        return QImage();
    }
    return decode(file.readAll(), error, progress);
}

bool PictureDecoder::holdsPicture(const QMimeData& data)
{
    return data.hasImage() || !picturedecoder_detail::pictureFormats(data).isEmpty();
}

QImage PictureDecoder::decodeMime(const QMimeData& data, QString* error)
{
    for (const QString& format : picturedecoder_detail::pictureFormats(data)) {
        const QByteArray bytes = data.data(format);
        // The first format with bytes is final: if it fails to decode, the others are not tried.
        if (!bytes.isEmpty())
            return decode(bytes, error);
    }
    // Only a picture decoded already (one this program put there): its size still counts.
    const QImage picture = qvariant_cast<QImage>(data.imageData());
    *error = picture.isNull() ? QString() : refusal(picture.size());
    return error->isEmpty() ? picture : QImage();
}
