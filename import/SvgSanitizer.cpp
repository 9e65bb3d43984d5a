/*
 * Copies an SVG document token by token from a reader to a writer and leaves out what must not
 * reach the renderer. sanitize inflates gzip input first, lets SvgRendererMends collect the
 * patterns of the plain document, and only then starts copying. A link attribute that
 * isInternalReference refuses is dropped while its element stays; the remaining attributes and the
 * text pass through the mends. The output counts only if the reader gets to the end without an
 * error.
 */
#include "import/SvgSanitizer.h"

#include "import/SvgRendererMends.h"

#include <QBuffer>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <zlib.h>

namespace svgsanitizer {

// The renderer decodes what follows the last "base64," of a reference starting with "data"
// (anything else it opens as a file name); the picture's kind is told by its content.
bool isSafeInlinePicture(const QString& value)
{
    if (!value.startsWith(QLatin1String("data:")))
        return false;
    const int at = value.lastIndexOf(QLatin1String("base64,"));
    if (at < 0)
        return false;
    QByteArray bytes = QByteArray::fromBase64(value.mid(at + 7).toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    static const QList<QByteArray> raster{"png", "jpeg", "jpg", "gif", "bmp", "webp", "tiff", "tif", "ppm", "pgm", "pbm"};
    if (!raster.contains(reader.format().toLower()))
        return false;
    const QSize size = reader.size();
    // Multiplied in 64 bits because the product of two large int sizes could overflow; 8192 by
    // 8192 is exactly the limit and still passes.
    return size.isValid() && qint64(size.width()) * size.height() <= SvgSanitizer::kMaxPicturePixels;
}

} // namespace svgsanitizer

bool SvgSanitizer::isInternalReference(const QString& value)
{
    const QString v = value.trimmed();
    return v.startsWith(QLatin1Char('#')) || svgsanitizer::isSafeInlinePicture(v);
}

QByteArray SvgSanitizer::inflateGzip(const QByteArray& bytes, QString* error)
{
    // error is written without a check, so it must not be null; sanitize passes a string of its
    // own.
    z_stream stream{};
    // 15 is the largest window, and the added 16 makes zlib expect a gzip header and trailer.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        *error = QStringLiteral("cannot start decompression");
        return {};
    }
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    int rc = Z_OK;
    char chunk[64 * 1024];
    while (rc != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            *error = QStringLiteral("compressed SVG data is corrupt");
            out.clear();
            break;
        }
        out.append(chunk, int(sizeof(chunk) - stream.avail_out));
        // Checked after each chunk, so a small input that expands enormously is stopped at most 64
        // KiB beyond the limit.
        if (out.size() > kMaxBytes) {
            *error = QStringLiteral("compressed SVG expands beyond %1 bytes").arg(kMaxBytes);
            out.clear();
            break;
        }
        // Input used up while the chunk still has room means that the stream broke off. With a
        // full chunk inflate may be holding more output, so the loop goes on.
        if (rc == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            *error = QStringLiteral("compressed SVG data is truncated");
            out.clear();
            break;
        }
    }
    inflateEnd(&stream);
    return out;
}

QByteArray SvgSanitizer::sanitize(const QByteArray& bytes, QString* error)
{
    QString reason;
    QByteArray document = bytes;
    if (bytes.startsWith("\x1f\x8b")) {
        document = inflateGzip(bytes, &reason);
        if (document.isEmpty()) {
            if (error)
                *error = reason;
            return {};
        }
    }
    const SvgRendererMends mends(document);
    QByteArray out;
    QXmlStreamReader reader(document);
    // Names are copied with their prefixes as written, so no namespace has to be resolved.
    reader.setNamespaceProcessing(false);
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        case QXmlStreamReader::StartElement: {
            const QString name = reader.qualifiedName().toString();
            writer.writeStartElement(name);
            QXmlStreamAttributes kept;
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                const QString attributeName = attribute.qualifiedName().toString();
                const bool isLink = attributeName == QLatin1String("href") || attributeName.endsWith(QLatin1String(":href"));
                QString value = attribute.value().toString();
                if (isLink) {
                    // Written as checked: the renderer would take a blank-led value for a file name.
                    value = value.trimmed();
                    if (!isInternalReference(value))
                        continue;
                }
                kept.append(attributeName, value);
            }
            // The mends expect the local name: "svg:image" gives "image". Without a colon indexOf
            // returns -1, and mid(0) keeps the whole name.
            writer.writeAttributes(mends.element(name.mid(name.indexOf(QLatin1Char(':')) + 1), kept));
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(mends.text(reader.text().toString()));
            else
                writer.writeCharacters(mends.text(reader.text().toString()));
            break;
        default:
            // Entities are already expanded by the reader; the DTD, comments and processing
            // instructions (among them style sheets named by file) are left out.
            break;
        }
    }
    // By now out may hold the part before the error; it is thrown away so that no half document is
    // rendered.
    if (reader.hasError()) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return {};
    }
    return out;
}
