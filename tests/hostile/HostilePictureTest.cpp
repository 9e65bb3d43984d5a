// Pictures whose few bytes claim gigabytes of pixels: a JPEG of 23000 x 23000 pixels in under a
// kilobyte, brought in as a file, inside a project and on the clipboard. Each is refused with
// the reason before anything is decoded, and the process's memory stays within its bound.
#include "MemoryGrowth.h"
#include "PictureBomb.h"

#include "document/JsonCodecs.h"
#include "document/PictureDecoder.h"
#include "document/VgImage.h"
#include "document/VgImagePreload.h"
#include "document/VgImagePrivate.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using hostile::MemoryGrowth;

QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format));
    return bytes;
}

QJsonObject imageElement(const QByteArray& picture)
{
    VgImage image;
    QJsonObject element = image.toJson().toObject();
    element.insert(QStringLiteral("origImage"), QString::fromLatin1(picture.toBase64()));
    return element;
}

} // namespace

TEST(HostilePicture, AHeaderClaimingTooManyPixelsIsRefusedBeforeDecoding)
{
    const QByteArray bomb = hostile::jpegClaiming(23000);
    ASSERT_LT(bomb.size(), 1024);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bomb.jpg"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bomb);
    }
    MemoryGrowth growth;
    QString error;
    EXPECT_TRUE(PictureDecoder::decode(bomb, &error).isNull());
    EXPECT_TRUE(error.contains("23000 × 23000")) << error.toStdString();

    // An import by file keeps no picture.
    VgImage file;
    file.loadImage(path);
    EXPECT_TRUE(file.getOrginImage().isNull());

    // A project's picture, decoded ahead by the reader or by the shape itself, stays undecoded;
    // its stored text is kept for the next save.
    const QJsonObject element = imageElement(bomb);
    VgImagePreload preload;
    preload.decodeShapes(QJsonArray{element});
    VgImage project;
    {
        VgImagePreload::Scope scope(&preload);
        project.fromJson(element);
    }
    EXPECT_TRUE(project.getOrginImage().isNull());
    EXPECT_EQ(project.toJson().toObject().value("origImage"), element.value("origImage"));
    EXPECT_TRUE(imageFromBase64(QString::fromLatin1(bomb.toBase64())).isNull());

    // The clipboard's encoded bytes are checked before they are turned into a picture.
    QMimeData clipboard;
    clipboard.setData(QStringLiteral("image/jpeg"), bomb);
    error.clear();
    EXPECT_TRUE(PictureDecoder::decodeMime(clipboard, &error).isNull());
    EXPECT_TRUE(error.contains("23000")) << error.toStdString();
    hostile::expectBounded(growth);
}

TEST(HostilePicture, PicturesWithinTheBoundDecodeAndTheBoundIsOnPixelsAndSides)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* format : {"PNG", "JPG", "BMP"}) {
        QString error;
        EXPECT_EQ(PictureDecoder::decode(encoded(picture, format), &error).size(), QSize(40, 20)) << format;
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    QMimeData clipboard;
    clipboard.setImageData(picture);
    QString error;
    EXPECT_EQ(PictureDecoder::decodeMime(clipboard, &error).size(), QSize(40, 20));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    const struct { QSize size; bool refused; } cases[] = {
        {{8192, 8192}, false},
        {{PictureDecoder::kMaxSide, 2048}, false},
        {{8193, 8192}, true},
        {{PictureDecoder::kMaxSide + 1, 1}, true},
        {{0, 10}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!PictureDecoder::refusal(c.size).isEmpty(), c.refused) << c.size.width() << " x " << c.size.height();

    EXPECT_TRUE(PictureDecoder::decode("not a picture", &error).isNull());
}
