#include "ToolTestSuites.h"
#include "ToolTestWindow.h"

#include "imageedit/ImageCropTool.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

namespace imagecroptooltest {

// 400 x 300, opaque; red runs with x and green with y, so every pixel tells where it came from.
QImage gradient()
{
    QImage picture(400, 300, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / 399, y * 255 / 299, 128));
    }
    return picture;
}

// How much darker than the background a grabbed pixel is.
int darkness(const QImage& image, int x, int y)
{
    return 0xF1 - qRed(image.pixel(x, y));
}

} // namespace imagecroptooltest

using namespace imagecroptooltest;

class ImageCropToolTest : public QObject
{
    Q_OBJECT

private:
    // A 1000 x 700 tool: the available area is 760 x 660 at (120, 20), so a 400 x 300 picture
    // gets the frame (120, 65, 760, 570) at scale 1.9; the ruler's 0° mark sits at (940, 350).
    std::unique_ptr<ToolTestWindow> window;
    ImageCropTool* tool = nullptr;

    // Entering the item is a hover enter; the hit test runs on the moves after it.
    void hover(const QPoint& at)
    {
        window->move(at - QPoint(1, 0), Qt::NoButton);
        window->move(at, Qt::NoButton);
    }

    void loadAndShow()
    {
        QVERIFY(tool->loadImage(gradient()));
        // The handle icons load at the first paint with a picture.
        window->grab();
    }

private slots:
    void init()
    {
        window = std::make_unique<ToolTestWindow>(QSize(1000, 700));
        tool = window->add<ImageCropTool>(QRectF(0, 0, 1000, 700));
    }

    void cleanup() { window.reset(); }

    void loadFitsTheCropToTheItem()
    {
        QCOMPARE(tool->scale(), 1.0);
        QVERIFY(tool->exportImage().isNull());
        QVERIFY(sameColour(window->grab().pixel(500, 350), qRgb(0xF1, 0xF3, 0xF6)));
        QVERIFY(!tool->loadImage(QImage()));
        QVERIFY(!tool->loadFile(QStringLiteral("file:///nonexistent/picture.png")));

        QVERIFY(tool->loadImage(gradient()));
        QCOMPARE(tool->cropSize(), QSizeF(400, 300));
        QCOMPARE(tool->cropWidth(), 400);
        QCOMPARE(tool->cropHeight(), 300);
        QCOMPARE(tool->aspectRatio(), ImageCropTool::Free);
        QCOMPARE(tool->cropFrame(), QRectF(120, 65, 760, 570));
        QCOMPARE(tool->scale(), 1.9);
        // Unturned, the export is the picture itself.
        const QImage exported = tool->exportImage();
        QCOMPARE(exported.size(), QSize(400, 300));
        QVERIFY(sameColour(exported.pixel(100, 200), gradient().pixel(100, 200), 2));
    }

    void ratiosAndSidesResizeTheCrop_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<bool>("autoResize");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSizeF>("expected");
        QTest::addColumn<double>("pictureX");
        QTest::newRow("1:1 centred on the picture") << 1 << true << -1 << -1 << QSizeF(300, 300) << -50.0;
        QTest::newRow("16:9, width 100") << 5 << true << 100 << -1 << QSizeF(100, 56) << 0.0;
        QTest::newRow("4:3, height 10") << 2 << true << -1 << 10 << QSizeF(13, 10) << 0.0;
        QTest::newRow("ratio only, no reset") << 1 << false << -1 << -1 << QSizeF(400, 300) << 0.0;
        QTest::newRow("free, width 0 keeps a pixel") << 0 << true << 0 << -1 << QSizeF(1, 300) << 0.0;
        QTest::newRow("free, negative height") << 0 << true << -1 << -5 << QSizeF(400, 1) << 0.0;
    }

    void ratiosAndSidesResizeTheCrop()
    {
        QFETCH(int, ratio);
        QFETCH(bool, autoResize);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSizeF, expected);
        QFETCH(double, pictureX);
        QVERIFY(tool->loadImage(gradient()));
        tool->setAutoResizeWithAspectRatio(autoResize);
        QSignalSpy ratioChanges(tool, &ImageCropTool::aspectRatioChanged);
        tool->setAspectRatio(static_cast<ImageCropTool::AspectRatio>(ratio));
        QCOMPARE(ratioChanges.count(), ratio == ImageCropTool::Free ? 0 : 1);
        if (width != -1)
            tool->setCropWidth(width);
        if (height != -1)
            tool->setCropHeight(height);
        QCOMPARE(tool->cropSize(), expected);
        QCOMPARE(tool->pictureRect().x(), pictureX);
        // However small, the crop still fits the item and exports.
        QVERIFY(tool->scale() > 0);
        QCOMPARE(tool->exportImage().size(), expected.toSize());
    }

    void squareExportShowsThePicturesMiddle()
    {
        QVERIFY(tool->loadImage(gradient()));
        tool->setAspectRatio(ImageCropTool::Ratio1x1);
        const QImage exported = tool->exportImage();
        QCOMPARE(exported.size(), QSize(300, 300));
        QVERIFY(sameColour(exported.pixel(10, 150), gradient().pixel(60, 150), 2));
        QVERIFY(sameColour(exported.pixel(290, 150), gradient().pixel(340, 150), 2));
    }

    void rulerDragTurnsThePicture()
    {
        loadAndShow();
        window->press(QPoint(920, 350));
        window->move(QPoint(920, 334));
        window->move(QPoint(920, 318));  // 32 pixels up: 20 degrees
        const QImage dragging = window->grab();
        QCOMPARE(tool->pictureRotation(), 0.0);
        // The bubble, ending 6 pixels above the arrow, is as wide as "-20°" in the ruler's font.
        QFont font = QGuiApplication::font();
        font.setWeight(QFont::DemiBold);
        font.setPixelSize(10);
        const QFontMetricsF metrics(font);
        const double right = 976 + 5.5;
        const double bottom = 350 - 6.5 - 6;
        const double left = right - metrics.horizontalAdvance(QStringLiteral("-20°")) - 16;
        const int y = qRound(bottom - 8);  // between the ruler's marks
        QVERIFY(darkness(dragging, qRound(right) - 3, y) > 200);
        QVERIFY(darkness(dragging, qRound(left) + 2, y) > 200);
        QVERIFY(darkness(dragging, qRound(left) - 3, y) < 200);
        window->release(QPoint(920, 318));
        QCOMPARE(tool->pictureRotation(), 20.0);
        QVERIFY(darkness(window->grab(), qRound(right) - 3, y) < 200);
    }

    void wheelOverTheRulerTurnsWithinHalfATurn()
    {
        loadAndShow();
        hover(QPoint(920, 350));
        window->wheel(QPoint(920, 350), -120);
        QCOMPARE(tool->pictureRotation(), -6.0);
        for (int i = 0; i < 31; ++i)
            window->wheel(QPoint(920, 350), 120);
        QCOMPARE(tool->pictureRotation(), 180.0);
        QSignalSpy scaleChanges(tool, &ImageCropTool::scaleChanged);
        window->wheel(QPoint(920, 350), 120);
        QCOMPARE(tool->pictureRotation(), 180.0);
        QCOMPARE(scaleChanges.count(), 0);
        // Away from the ruler the wheel zooms again.
        hover(QPoint(500, 350));
        window->wheel(QPoint(500, 350), 120);
        QCOMPARE(tool->scale(), 2.09);
    }

    void turnedExportHasTransparentCorners()
    {
        loadAndShow();
        hover(QPoint(920, 350));
        window->wheel(QPoint(920, 350), 120);
        QCOMPARE(tool->pictureRotation(), 6.0);
        const QImage exported = tool->exportImage();
        QCOMPARE(exported.size(), QSize(400, 300));
        for (const QPoint& corner : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 299), QPoint(399, 299)})
            QCOMPARE(qAlpha(exported.pixel(corner)), 0);
        QCOMPARE(qAlpha(exported.pixel(200, 150)), 255);
        QVERIFY(sameColour(exported.pixel(200, 150), gradient().pixel(200, 150), 2));
    }

    void handleDragsChooseTheRegion_data()
    {
        QTest::addColumn<QPoint>("handle");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QSizeF>("expected");
        QTest::addColumn<QPointF>("pictureAt");
        QTest::newRow("right edge to the middle") << QPoint(879, 350) << QPoint(500, 350) << QSizeF(200, 300) << QPointF(0, 0);
        QTest::newRow("bottom-right corner") << QPoint(870, 625) << QPoint(500, 350) << QSizeF(200, 150) << QPointF(0, 0);
        // Across the opposite edge: the frame turns inside out, the release normalises it.
        QTest::newRow("left edge past the right") << QPoint(119, 350) << QPoint(975, 350) << QSizeF(50, 300) << QPointF(-400, 0);
        // Onto the opposite edge: the region keeps one picture pixel, so the fit still has a scale.
        QTest::newRow("right edge onto the left") << QPoint(879, 350) << QPoint(120, 350) << QSizeF(1, 300) << QPointF(0, 0);
    }

    void handleDragsChooseTheRegion()
    {
        QFETCH(QPoint, handle);
        QFETCH(QPoint, to);
        QFETCH(QSizeF, expected);
        QFETCH(QPointF, pictureAt);
        loadAndShow();
        window->drag(handle, to);
        QCOMPARE(tool->cropSize(), expected);
        QCOMPARE(tool->pictureRect().topLeft(), pictureAt);
        // The region fills the available area again.
        const QRectF frame = tool->cropFrame();
        QVERIFY(qFuzzyCompare(frame.center().x(), 500.0) && qFuzzyCompare(frame.center().y(), 350.0));
        QVERIFY(qFuzzyCompare(frame.width(), 760.0) || qFuzzyCompare(frame.height(), 660.0));
    }

    void dragElsewherePans()
    {
        loadAndShow();
        window->drag(QPoint(500, 350), QPoint(538, 350));
        // 38 screen pixels at 1.9 are 20 picture pixels: the frame's left edge now shows x = -20.
        QCOMPARE(qAlpha(tool->exportImage().pixel(5, 150)), 0);
        QVERIFY(sameColour(tool->exportImage().pixel(30, 150), gradient().pixel(10, 150), 3));
        QCOMPARE(tool->cropSize(), QSizeF(400, 300));
    }
};

std::unique_ptr<QObject> makeImageCropToolTest()
{
    return std::make_unique<ImageCropToolTest>();
}

#include "ImageCropToolTest.moc"
