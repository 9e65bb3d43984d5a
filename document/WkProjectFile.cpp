/*
 * Converts a project's two JSON texts to the length-prefixed file form and turns file bytes back
 * into JSON objects. Loading runs from read, which checks the size and takes the whole file, to
 * decode, which tries plain JSON first and then reads a head block and a data block with one
 * running offset. Each stage stops at its first failure and passes a readable reason up through
 * the error pointer, which must not be null. Saving is two separate steps: encode builds the bytes
 * and write stores them.
 */
#include "document/WkProjectFile.h"

#include "app/shell/FileHelpers.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QtEndian>

#include <zlib.h>

namespace vnxfile {

// zlib cannot shrink data by more than about 1032:1, so a block stating a larger text than
// that is damaged; checking it first keeps a forged length from allocating memory.
constexpr qint64 maxDeflateRatio = 1032;
// The prefix does not count itself: it holds the size of the block that follows it.
constexpr int prefixBytes = 4;
// Unlike the prefix, this text-length header is counted in the block length, so 4 is the smallest
// length readBlock lets through.
constexpr int blockHeaderBytes = 4;

QByteArray littleEndian32(qint32 value)
{
    // Fixing the byte order here keeps files the same whatever the byte order of the machine.
    QByteArray bytes(prefixBytes, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

// Writes *object on success only; what names the part in the error message.
bool parseObject(const QByteArray& text, const QString& what, QJsonObject* object, QString* error)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1 is not valid JSON (%2 at offset %3)")
                     .arg(what, parseError.errorString())
                     .arg(parseError.offset);
        return false;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object").arg(what);
        return false;
    }
    *object = document.object();
    return true;
}

// Reads the length prefix at *offset and the compressed block after it, inflates it and
// parses it; advances *offset past the block.
bool readBlock(const QByteArray& bytes, qint64* offset, const QString& what, QJsonObject* object, QString* error)
{
    const qint64 size = bytes.size();
    // Comparing what is left, rather than reading first, keeps the four-byte read inside the
    // buffer.
    if (size - *offset < prefixBytes) {
        *error = QStringLiteral("the file is truncated before the length of the %1").arg(what);
        return false;
    }
    // The length is signed, so a prefix with its top bit set comes out negative and fails the
    // minimum check below.
    const qint32 blockLength = qFromLittleEndian<qint32>(bytes.constData() + *offset);
    *offset += prefixBytes;
    const qint64 left = size - *offset;
    if (blockLength < blockHeaderBytes) {
        *error = QStringLiteral("the %1 has an invalid length (%2)").arg(what).arg(blockLength);
        return false;
    }
    // Must come before the block pointer is used: the header read and uncompress both rely on
    // blockLength bytes being there.
    if (blockLength > left) {
        *error = QStringLiteral("the file is truncated: the %1 needs %2 bytes, %3 are left")
                     .arg(what)
                     .arg(blockLength)
                     .arg(left);
        return false;
    }
    const auto* block = reinterpret_cast<const uchar*>(bytes.constData() + *offset);
    *offset += blockLength;

    // qCompress puts this length in front of the zlib stream, big-endian, while the file's own
    // prefixes are little-endian.
    const quint32 textLength = qFromBigEndian<quint32>(block);
    // Cannot be negative, since blockLength was checked to be at least 4. With 10 compressed bytes
    // the limit below is 10 * 1032 + 64 = 10384 bytes of text; the 64 leaves some room for very
    // short blocks.
    const qint64 compressedLength = blockLength - blockHeaderBytes;
    if (textLength == 0 || textLength > WkProjectFile::maxTextBytes
        || qint64(textLength) > compressedLength * maxDeflateRatio + 64) {
        *error = QStringLiteral("the %1 states an impossible size (%2 bytes from %3)")
                     .arg(what)
                     .arg(textLength)
                     .arg(compressedLength);
        return false;
    }
    // The cast fits because textLength is at most maxTextBytes, 2^30. The bytes stay unset until
    // uncompress fills them, and they are parsed only after the full length is confirmed.
    QByteArray text(int(textLength), Qt::Uninitialized);
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    uLongf inflated = textLength;
    const int status = ::uncompress(reinterpret_cast<Bytef*>(text.data()), &inflated, block + blockHeaderBytes,
                                    uLong(compressedLength));
    // A text longer than stated fails inside zlib for lack of room; a shorter one returns Z_OK, so
    // the count has to be compared as well.
    if (status != Z_OK || inflated != textLength) {
        *error = QStringLiteral("the %1 is corrupt (%2)")
                     .arg(what, status == Z_OK ? QStringLiteral("wrong length") : QString::fromLatin1(zError(status)));
        return false;
    }
    return parseObject(text, QStringLiteral("the %1").arg(what), object, error);
}

// Where plain JSON would start: the first character after an optional byte-order mark and
// white space, when it opens an object or array; -1 otherwise.
int plainJsonStart(const QByteArray& bytes)
{
    // For a byte-order mark, a newline and then an opening brace, the result is 4.
    int start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\t' || bytes[start] == '\n' || bytes[start] == '\r'))
        ++start;
    // An array is accepted here so that decode can report it as JSON of the wrong kind.
    if (start < bytes.size() && (bytes[start] == '{' || bytes[start] == '['))
        return start;
    return -1;
}

}  // namespace vnxfile

// Both texts must be non-empty: qCompress turns an empty one into a bare zero length, which
// readBlock refuses. A head that compresses to 20 bytes gets the prefix 14 00 00 00, and the data
// prefix then starts at offset 24.
QByteArray WkProjectFile::encode(const QByteArray& headText, const QByteArray& dataText)
{
    const QByteArray head = qCompress(headText, -1);
    const QByteArray data = qCompress(dataText, -1);
    QByteArray bytes;
    bytes.reserve(2 * vnxfile::prefixBytes + head.size() + data.size());
    bytes += vnxfile::littleEndian32(head.size());
    bytes += head;
    bytes += vnxfile::littleEndian32(data.size());
    bytes += data;
    return bytes;
}

bool WkProjectFile::decode(const QByteArray& bytes, Content* content, QString* error)
{
    if (bytes.isEmpty()) {
        *error = QStringLiteral("the file is empty");
        return false;
    }
    // The older form is plain JSON; a current-form file never parses as JSON.
    const int plainStart = vnxfile::plainJsonStart(bytes);
    // This is only a hint, because a length prefix can look like JSON: a head block of 123 bytes
    // starts with 0x7B, an opening brace. The parse then fails on the binary bytes and control
    // falls through to the block reader.
    if (plainStart >= 0) {
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(bytes.mid(plainStart), &parseError);
        if (parseError.error == QJsonParseError::NoError && !document.isEmpty()) {
            if (!document.isObject()) {
                *error = QStringLiteral("the file is JSON but not a project object");
                return false;
            }
            content->form = Form::Plain;
            content->head = document.object();
            // Callers can look up data members in the same way for both forms.
            content->data = content->head;
            return true;
        }
    }
    // Filled locally, so a good head block followed by a bad data block leaves the caller's
    // content untouched.
    Content result;
    qint64 offset = 0;
    if (!vnxfile::readBlock(bytes, &offset, QStringLiteral("head block"), &result.head, error)
        || !vnxfile::readBlock(bytes, &offset, QStringLiteral("data block"), &result.data, error))
        return false;
    result.form = Form::Current;
    *content = result;
    return true;
}

bool WkProjectFile::read(const QString& path, Content* content, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    // Checked before readAll, so an oversized file is refused without being loaded.
    if (file.size() > maxFileBytes) {
        *error = QStringLiteral("%1 is too large (%2 bytes)").arg(path).arg(file.size());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; a short count is the sign of a read error.
    if (bytes.size() != file.size()) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    return decode(bytes, content, error);
}

bool WkProjectFile::write(const QString& path, const QByteArray& bytes, QString* error, Access access)
{
    QString reason;
    if (!writeFileWhole(path, bytes, access == Access::OwnerOnly, &reason)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
        return false;
    }
    return true;
}
