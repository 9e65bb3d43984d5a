/*
 * Checks the project file format and its reading and writing. encode() puts two JSON texts, head
 * and data, into one block each: a little-endian length followed by the output of qCompress.
 * decode() takes that form or a single plain JSON object, fills a Content and, on failure, returns
 * false with a reason. read() and write() do the same job on paths, and write() must leave either
 * the whole new file or the old one.
 */
#include "document/WkProjectFile.h"

#include "tests/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

const QByteArray headText = R"({"deviceName":"Vektan","material":{"mapname":{},"material":{}},"power":10,"versionNum":0})";
const QByteArray dataText = R"({"layers":[{"name":"00"}],"shapes":[]})";

// The file's own length prefixes use this byte order; the size inside a qCompress block uses the
// opposite one, made by be32().
QByteArray le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

// decode() is given a place for its message in any case, so callers that do not care about the
// reason can leave the argument out.
bool decodes(const QByteArray& bytes, QString* error = nullptr)
{
    WkProjectFile::Content content;
    QString message;
    const bool ok = WkProjectFile::decode(bytes, &content, &message);
    if (error)
        *error = message;
    return ok;
}

}  // namespace

TEST(WkProjectFile, headBlockIsLittleEndianLengthThenQtCompressedText)
{
    const QByteArray bytes = WkProjectFile::encode(headText, dataText);
    const QByteArray head = qCompress(headText, -1);
    const QByteArray data = qCompress(dataText, -1);

    // The 8 bytes are the two length prefixes of 4 bytes, one in front of each block.
    ASSERT_EQ(bytes.size(), 8 + head.size() + data.size());
    EXPECT_EQ(bytes.left(4), le32(head.size()));
    // The block is qCompress's: big-endian text length, then a zlib stream at the default level.
    EXPECT_EQ(bytes.mid(4, 4), be32(headText.size()));
    // The stream starts at offset 8, after the 4-byte prefix and the 4-byte text size. 0x78 0x9C
    // is the usual zlib header for the default level.
    EXPECT_EQ(quint8(bytes[8]), 0x78);
    EXPECT_EQ(quint8(bytes[9]), 0x9C);
    EXPECT_EQ(bytes.mid(4, head.size()), head);
    EXPECT_EQ(qUncompress(bytes.mid(4, head.size())), headText);
    EXPECT_EQ(bytes.mid(4 + head.size(), 4), le32(data.size()));
    EXPECT_EQ(bytes.mid(8 + head.size()), data);
}

TEST(WkProjectFile, prefixOfA300ByteBlockReads2C010000)
{
    // 300 is 0x012C, so the low byte 2C comes first, then 01 and two zero bytes.
    EXPECT_EQ(le32(300).toHex(), QByteArray("2c010000"));
    // A head block of 300 bytes or more: the prefix is the exact block length, low byte first.
    QByteArray longText = "{\"deviceName\":\"";
    // Changing digits compress poorly. A repeated character would shrink to a block under 256
    // bytes, and the second prefix byte would stay 0.
    for (int i = 0; longText.size() < 4000; ++i)
        longText += QByteArray::number(i * 7919 % 1000003);
    longText += "\"}";
    const QByteArray bytes = WkProjectFile::encode(longText, dataText);
    const qint32 n1 = qFromLittleEndian<qint32>(bytes.constData());
    EXPECT_EQ(n1, qCompress(longText, -1).size());
    EXPECT_GT(n1, 255);
    EXPECT_EQ(quint8(bytes[1]), quint8(n1 >> 8));
}

TEST(WkProjectFile, currentFormDecodesBothObjects)
{
    WkProjectFile::Content content;
    QString error;
    ASSERT_TRUE(WkProjectFile::decode(WkProjectFile::encode(headText, dataText), &content, &error)) << error.toStdString();
    EXPECT_EQ(content.form, WkProjectFile::Form::Current);
    EXPECT_EQ(content.head, QJsonDocument::fromJson(headText).object());
    EXPECT_EQ(content.data, QJsonDocument::fromJson(dataText).object());
}

TEST(WkProjectFile, plainFormIsOneObjectWithAnyFormatting)
{
    // The text starts with a UTF-8 byte order mark and white space, both of which must be skipped
    // before the brace is recognised.
    const QByteArray plain = "\xEF\xBB\xBF \n{\n  \"versionNum\": 3,\n  \"layers\": [ {\"name\": \"00\"} ]\n}\n";
    WkProjectFile::Content content;
    QString error;
    ASSERT_TRUE(WkProjectFile::decode(plain, &content, &error)) << error.toStdString();
    EXPECT_EQ(content.form, WkProjectFile::Form::Plain);
    // One object serves as both parts here: the version is found through head and the layers
    // through data.
    EXPECT_EQ(content.head.value("versionNum").toInt(), 3);
    EXPECT_EQ(content.data.value("layers").toArray().size(), 1);

    // The top level has to be an object; an empty one is enough.
    EXPECT_FALSE(decodes("[1,2]"));
    EXPECT_TRUE(decodes("{}"));
}

TEST(WkProjectFile, everyTruncationIsRejectedWithAReason)
{
    const QByteArray whole = WkProjectFile::encode(headText, dataText);
    // Cuts at each length from 0 to one byte short, so the ends of both prefixes and both blocks
    // are covered.
    for (int length = 0; length < whole.size(); ++length) {
        QString error;
        EXPECT_FALSE(decodes(whole.left(length), &error)) << "length " << length;
        EXPECT_FALSE(error.isEmpty());
    }
    QString error;
    decodes(whole.left(whole.size() - 1), &error);
    EXPECT_TRUE(error.contains("truncated")) << error.toStdString();
}

TEST(WkProjectFile, damagedFilesAreRejected)
{
    const QByteArray head = qCompress(headText, -1);
    const QByteArray data = qCompress(dataText, -1);
    // A sound data block follows the altered head blocks, so the failure must come from the head.
    const QByteArray goodData = le32(data.size()) + data;
    QByteArray flipped = head;
    // The flipped byte lies in the middle of the compressed stream, behind the stated size, which
    // stays correct.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x55);
    QByteArray wrongLength = head;
    // The first four bytes of the block state the text size. One too many no longer fits what the
    // stream unpacks to.
    qToBigEndian<quint32>(quint32(headText.size() + 1), wrongLength.data());
    QByteArray hugeLength = head;
    qToBigEndian<quint32>(0xFFFFFFFFu, hugeLength.data());
    // A short block stating a text far larger than zlib could ever have shrunk.
    QByteArray inflated = head;
    // Deflate reaches at most about 1032 to 1, so a text 2000 times the size of its block is
    // impossible.
    qToBigEndian<quint32>(quint32(head.size() * 2000), inflated.data());

    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "empty"},
        {"negative length", le32(-5) + head + goodData, "invalid length"},
        {"length past the end", le32(head.size() + 100) + head + goodData, "truncated"},
        {"huge length", le32(0x7FFFFFFF) + head + goodData, "truncated"},
        {"flipped byte", le32(flipped.size()) + flipped + goodData, "corrupt"},
        {"stated size too long", le32(wrongLength.size()) + wrongLength + goodData, "corrupt"},
        {"stated size 4 GiB", le32(hugeLength.size()) + hugeLength + goodData, "impossible size"},
        {"stated size beyond deflate", le32(inflated.size()) + inflated + goodData, "impossible size"},
        {"head is an array", le32(qCompress("[1]").size()) + qCompress("[1]") + goodData, "not a JSON object"},
        {"head is not JSON", le32(qCompress("{oops").size()) + qCompress("{oops") + goodData, "not valid JSON"},
        {"no data block", le32(head.size()) + head, "truncated"},
        {"text starting like JSON", "{ not json at all", "truncated"},
    };
    // The reason is matched as a part of the message. The last case is read as a block, not as
    // JSON: its first bytes, 7B 20 6E 6F, give a length of 1869488251, far past the end, hence
    // "truncated".
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(decodes(c.bytes, &error)) << c.name;
        EXPECT_TRUE(error.contains(c.reason)) << c.name << ": " << error.toStdString();
    }
}

TEST(WkProjectFile, writeReplacesWholeAndFailureLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("design.vnx");
    QString error;
    ASSERT_TRUE(WkProjectFile::write(path, "first version, longer than the second", &error)) << error.toStdString();
    // The second text is shorter, so any rest of the first one would show up in the check of the
    // content.
    ASSERT_TRUE(WkProjectFile::write(path, "second", &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("second"));
    // No second file is listed, so the write has left no temporary file beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"design.vnx"});

    EXPECT_FALSE(WkProjectFile::write(dir.filePath("missing/design.vnx"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // A directory in the way of the file: nothing may be written or removed.
    ASSERT_TRUE(QDir(dir.path()).mkdir("busy.vnx"));
    EXPECT_FALSE(WkProjectFile::write(dir.filePath("busy.vnx"), "x", &error));
    EXPECT_TRUE(QFileInfo(dir.filePath("busy.vnx")).isDir());
}

TEST(WkProjectFile, readReportsMissingFile)
{
    WkProjectFile::Content content;
    QString error;
    EXPECT_FALSE(WkProjectFile::read("/nonexistent/dir/file.vnx", &content, &error));
    // The message must name the failed opening, so that a missing file is not mistaken for a
    // damaged one.
    EXPECT_TRUE(error.contains("cannot open"));
}

// Seed files must decode; anything else kept there (inputs that once crashed the reader) must
// only be answered, never crash it.
TEST(WkProjectFile, storedSamplesDecodeOrFailCleanly)
{
    // The build defines the directory as a string literal, which the compiler joins with the
    // subfolder.
    const QDir samples(QStringLiteral(SCORVANE_TEST_DATA_DIR "/vnx"));
    const QStringList names = samples.entryList(QDir::Files);
    // With no samples the loop would check nothing and the test would pass.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        WkProjectFile::Content content;
        QString error;
        const bool ok = WkProjectFile::read(samples.filePath(name), &content, &error);
        // The file name decides what is expected. A sample starting with "seed-" must decode;
        // another one may fail, provided it gives a reason.
        if (name.startsWith("seed-"))
            EXPECT_TRUE(ok) << name.toStdString() << ": " << error.toStdString();
        else
            EXPECT_TRUE(ok || !error.isEmpty()) << name.toStdString();
    }
}
