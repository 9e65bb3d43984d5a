#include "camera/ImageCapture.h"
#include "camera/ImageCapturedRunnable.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoSurfaceFormat>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A frame in memory whose top-left quarter is red, so that an upside-down or channel-swapped copy shows.
QVideoFrame markedFrame()
{
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return QVideoFrame(image);
}

struct FilterRig
{
    ImageCapture filter;
    std::unique_ptr<QVideoFilterRunnable> runnable{filter.createFilterRunnable()};
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    QVideoFrame pass(QVideoFrame frame)
    {
        const QVideoSurfaceFormat format(frame.size(), frame.pixelFormat());
        return runnable->run(&frame, format, {});
    }
};

} // namespace

TEST(FrameCapture, OneRequestSavesTheNextFrameOnceUnderTheLatestPath)
{
    FilterRig rig;
    QSignalSpy captured(&rig.filter, &ImageCapture::captured);
    rig.pass(markedFrame()); // nothing pending: nothing written
    EXPECT_TRUE(QDir(rig.dir.path()).isEmpty());

    rig.filter.capture(rig.path("first.png"));
    rig.filter.capture(rig.path("second.png"));
    const QVideoFrame out = rig.pass(markedFrame());
    rig.pass(markedFrame());

    EXPECT_TRUE(out.isValid());
    EXPECT_FALSE(QFile::exists(rig.path("first.png")));
    ASSERT_EQ(captured.count(), 1);
    EXPECT_EQ(captured.at(0).at(0).value<QVariant>().toString(), rig.path("second.png"));
    EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(rig.filter.capturePending());

    const QImage saved(rig.path("second.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(64, 48));
    EXPECT_EQ(saved.pixel(2, 2), qRgb(255, 0, 0)); // upright, channels in place
    EXPECT_EQ(saved.pixel(60, 40), qRgb(0, 0, 255));
}

TEST(FrameCapture, FileFormatFollowsTheSuffix)
{
    FilterRig rig;
    for (const char* suffix : {"png", "jpg"}) {
        const QString path = rig.path(QStringLiteral("frame.") + suffix);
        rig.filter.capture(path);
        rig.pass(markedFrame());
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(suffix == QLatin1String("jpg") ? "jpeg" : suffix));
    }
}

TEST(FrameCapture, FailedSaveAndActivationEndTheRequest)
{
    FilterRig rig;
    QSignalSpy captured(&rig.filter, &ImageCapture::captured);
    // An unwritable path: the request is consumed without a report and not retried.
    rig.filter.capture(rig.path("missing/dir/frame.png"));
    rig.pass(markedFrame());
    EXPECT_FALSE(rig.filter.capturePending());
    EXPECT_EQ(captured.count(), 0);

    // Activating the filter cancels a pending request and clears the path.
    rig.filter.setActive(false);
    rig.filter.capture(rig.path("cancelled.png"));
    QSignalSpy pathChanged(&rig.filter, &ImageCapture::capturePathChanged);
    rig.filter.setActive(true);
    EXPECT_TRUE(rig.filter.capturePath().isEmpty());
    EXPECT_EQ(pathChanged.count(), 1);
    rig.pass(markedFrame());
    EXPECT_FALSE(QFile::exists(rig.path("cancelled.png")));
    EXPECT_EQ(captured.count(), 0);

    // A frame of no known kind gives no image.
    EXPECT_TRUE(ImageCapturedRunnable::frameToImage(QVideoFrame()).isNull());
}

TEST(FrameCapture, OpenGlRowsComeOutUpright)
{
    // Two rows read back bottom first: the red one is the bottom of the picture.
    const uchar rows[] = {255, 0, 0, 255, 255, 0, 0, 255, // bottom row, red
                          0, 0, 255, 255, 0, 0, 255, 255}; // top row, blue
    const QImage image = ImageCapturedRunnable::imageFromGlRows(rows, 2, 2);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
}
