/*
 * Drives an ImageEditTool in a shown window with mouse, wheel and key events and judges the result
 * by the alpha of the exported picture, the undo state, the scale and the grabbed screen. Most
 * tests load a small made-up picture, act on the left panel in window coordinates and then sample
 * pixels whose fate follows from the panel layout. The tests that must control matting or the wand
 * swap single functions of a VisionCalls before acting. Matting answers arrive later through a
 * JavaScript callback, so those tests wait on the callback's count before they look at the
 * picture.
 */
#include "ToolTestSuites.h"
#include "ToolTestWindow.h"

#include "cloud/VgUser.h"
#include "imageedit/ImageEditTool.h"
#include "imageedit/VisionCalls.h"

#include <QJSEngine>
#include <QPainter>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <opencv2/core.hpp>

namespace imageedittooltest {

// A white 400 x 300 picture with a dark red 100 x 100 square in the middle.
QImage squareOnWhite()
{
    QImage picture(400, 300, QImage::Format_ARGB32);
    // QImage's constructor leaves the pixels uninitialised, so the fill has to come before the
    // painting.
    picture.fill(Qt::white);
    // The temporary painter is destroyed at the end of the statement, so painting has ended before
    // the picture is returned. The square covers x 150 to 249 and y 100 to 199, so (200, 150) lies
    // in it.
    QPainter(&picture).fillRect(150, 100, 100, 100, QColor(120, 10, 10));
    return picture;
}

QImage filled(const QSize& size, QRgb pixel)
{
    QImage picture(size, QImage::Format_ARGB32);
    // For ARGB32 the value is stored as it is, alpha included, so a half-transparent pixel keeps
    // its full colour.
    picture.fill(pixel);
    return picture;
}

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// The rows of the exported picture's alpha at y that are mostly removed.
int removedRun(const QImage& image, int y)
{
    // Columns count whether or not they are adjacent, so the result is a width only while the row
    // holds a single removed stretch. Soft edge pixels count from alpha 127 down.
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += alphaAt(image, x, y) < 128 ? 1 : 0;
    return count;
}

// A JavaScript callback that records each call's arguments in the engine's "calls".
class RecordingCallback
{
public:
    RecordingCallback()
    {
        engine.globalObject().setProperty(QStringLiteral("calls"), engine.newArray());
        // The outer parentheses make the text an expression, so evaluate() returns the function
        // itself. It looks "calls" up by name when it runs.
        function = engine.evaluate(QStringLiteral("(function (ok, message) { calls.push([ok, message]); })"));
    }
    int count() const { return engine.globalObject().property(QStringLiteral("calls")).property(QStringLiteral("length")).toInt(); }
    // An index past the last call reads as undefined: ok() then gives false and message() the
    // non-empty text "undefined". Check count() first.
    bool ok(int i) const { return call(i).property(0).toBool(); }
    QString message(int i) const { return call(i).property(1).toString(); }

    // Declared before the function so that it is destroyed after it, since the value belongs to
    // this engine.
    QJSEngine engine;
    QJSValue function;

private:
    QJSValue call(int i) const { return engine.globalObject().property(QStringLiteral("calls")).property(quint32(i)); }
};

} // namespace imageedittooltest

using namespace imageedittooltest;

// QtTest runs init() before and cleanup() after each test function, and again for each data row,
// so no picture, history or login state carries over.
class ImageEditToolTest : public QObject
{
    Q_OBJECT

private:
    // 802 x 300: each panel 400 x 300, so a 400 x 300 picture shows at scale 1 from (0, 0) in
    // the left panel and from (402, 0) in the right one.
    std::unique_ptr<ToolTestWindow> window;
    // Not owned here: add() creates it under the window's content item. Use it only between init()
    // and cleanup().
    ImageEditTool* tool = nullptr;
    // Logged in unless a test says otherwise.
    std::unique_ptr<VgUser> user;

    // A matting function that answers with the given status and reply.
    static VisionCalls mattingAnswering(int status, const cv::Mat& reply, int* calls = nullptr)
    {
        // Starts from the library functions, so everything but matting keeps working as usual.
        VisionCalls vision = VisionCalls::libraries();
        vision.matting = [status, reply, calls](const cv::Mat&, cv::Mat& out) {
            // The counter is written through a pointer when the answer is made, so it must outlive
            // the matting run.
            if (calls)
                ++*calls;
            // Copies of a cv::Mat share their pixels. The clone gives the tool a buffer of its
            // own, and an empty reply stays empty.
            out = reply.clone();
            return status;
        };
        return vision;
    }

private slots:
    void init()
    {
        window = std::make_unique<ToolTestWindow>(QSize(802, 300));
        tool = window->add<ImageEditTool>(QRectF(0, 0, 802, 300));
        user = std::make_unique<VgUser>();
        user->setLoginStatus(true);
        tool->setUser(user.get());
    }

    void cleanup()
    {
        // The tool was given a bare pointer to the user, so the window, and the tool with it, goes
        // first.
        window.reset();
        user.reset();
    }

    void loadingStartsFromThePicturesAlpha_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("exported");
        QTest::newRow("opaque") << 255 << 255;
        // The mask starts as the picture's alpha and the export multiplies the two: 128 * 128 /
        // 255 is 64.25, so 64.
        QTest::newRow("half") << 128 << 64;
        QTest::newRow("transparent") << 0 << 0;
    }

    void loadingStartsFromThePicturesAlpha()
    {
        QFETCH(int, alpha);
        QFETCH(int, exported);
        QCOMPARE(tool->scale(), 1.0);
        QVERIFY(tool->exportImage().isNull());
        QVERIFY(tool->loadImage(filled(QSize(40, 30), qRgba(200, 100, 50, alpha))));
        const QImage result = tool->exportImage();
        QCOMPARE(result.size(), QSize(40, 30));
        QCOMPARE(result.format(), QImage::Format_ARGB32);
        // Alpha times mask, and the picture's own colours.
        QCOMPARE(alphaAt(result, 20, 15), exported);
        // The alpha byte is masked off because it was compared above. A fully removed pixel has no
        // colour worth comparing.
        if (exported > 0)
            QCOMPARE(result.pixel(20, 15) & 0xFFFFFFu, qRgb(200, 100, 50) & 0xFFFFFFu);
        QVERIFY(!tool->canUndo());
        QVERIFY(!tool->canRedo());
    }

    void wandRemovesKeepsAndUndoes()
    {
        QVERIFY(tool->loadImage(squareOnWhite()));
        QSignalSpy undoChanges(tool, &ImageEditTool::canUndoChanged);
        const QImage exportedEarlier = tool->exportImage();
        // The white surrounds the square in one piece, so one click at the top left also removes
        // the far corner (395, 295), while the dark red stays.
        window->click(QPoint(10, 10));
        QImage result = tool->exportImage();
        // An exported picture is the caller's: later edits do not reach it.
        QCOMPARE(alphaAt(exportedEarlier, 5, 5), 255);
        QCOMPARE(alphaAt(result, 5, 5), 0);
        QCOMPARE(alphaAt(result, 395, 295), 0);
        QCOMPARE(alphaAt(result, 200, 150), 255);
        QVERIFY(tool->canUndo());
        QCOMPARE(undoChanges.count(), 1);

        // In this mode the same click puts the white back, as a second step in the history.
        tool->setSelectionMode(ImageEditTool::Keep);
        window->click(QPoint(10, 10));
        QCOMPARE(alphaAt(tool->exportImage(), 5, 5), 255);

        // Two steps are recorded. The shortcut takes back the Keep click, so the white is gone
        // again, and undo() below takes back the removal, which empties the undo side.
        QTest::keyClick(&window->window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(alphaAt(tool->exportImage(), 5, 5), 0);
        tool->undo();
        result = tool->exportImage();
        QCOMPARE(alphaAt(result, 5, 5), 255);
        QCOMPARE(alphaAt(result, 200, 150), 255);
        QVERIFY(!tool->canUndo());
        QVERIFY(tool->canRedo());
        // Redo replays the older step, the removal. The Keep step is still waiting to be redone,
        // so the load below has both an undo and a redo side to clear.
        QTest::keyClick(&window->window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(alphaAt(tool->exportImage(), 5, 5), 0);

        // A new picture starts a new history.
        QVERIFY(tool->loadImage(squareOnWhite()));
        QVERIFY(!tool->canUndo());
        QVERIFY(!tool->canRedo());
    }

    void wandOutsideOrFailingRecordsNothing()
    {
        QVERIFY(tool->loadImage(squareOnWhite()));
        // The right panel is the preview; the wand acts only on the left one.
        window->click(QPoint(412, 10));
        QVERIFY(!tool->canUndo());
        // A tolerance beyond 100 % makes the library refuse: no step.
        tool->setColorTolerance(150);
        window->click(QPoint(10, 10));
        QVERIFY(!tool->canUndo());
        QCOMPARE(alphaAt(tool->exportImage(), 5, 5), 255);
        // Back to a tolerance that works, so the next click records the step which the failed
        // loads must leave alone.
        tool->setColorTolerance(24);
        // Loading nothing keeps the picture and its history.
        window->click(QPoint(10, 10));
        QVERIFY(!tool->loadImage(QImage()));
        QVERIFY(!tool->loadFile(QStringLiteral("http://127.0.0.1/picture.png")));
        QVERIFY(tool->canUndo());
    }

    void eraserStampsAndStrokesAtTheScreenSize()
    {
        // 800 x 600 shown in a 400 x 300 panel: scale 0.5, so 24 screen pixels are 48 picture pixels.
        QVERIFY(tool->loadImage(filled(QSize(800, 600), qRgb(30, 60, 90))));
        QCOMPARE(tool->scale(), 0.5);
        tool->setToolType(ImageEditTool::Eraser);
        QCOMPARE(tool->eraserSize(), 24);
        window->press(QPoint(200, 150));
        window->move(QPoint(201, 151));  // within 3 of the press: no segment
        window->release(QPoint(201, 151));
        QImage result = tool->exportImage();
        QCOMPARE(alphaAt(result, 400, 300), 0);
        // Two pixels of slack allow for the soft edge of the round stamp.
        QVERIFY(qAbs(removedRun(result, 300) - 48) <= 2);
        // The stamp's radius is 24 picture pixels, so 27 below its centre is untouched.
        QCOMPARE(alphaAt(result, 400, 300 + 27), 255);
        QVERIFY(tool->canUndo());

        // A drag removes a band along its path, one step in all.
        window->drag(QPoint(50, 50), QPoint(150, 50));
        result = tool->exportImage();
        // On screen the path runs from (50, 50) to (150, 50), in the picture from (100, 100) to
        // (300, 100). The band reaches 24 to each side: 22 below is removed, 27 below is not.
        QCOMPARE(alphaAt(result, 200, 100), 0);
        QCOMPARE(alphaAt(result, 200, 100 + 22), 0);
        QCOMPARE(alphaAt(result, 200, 100 + 27), 255);
        // One undo takes back the whole band, and the earlier stamp survives as a step of its own.
        tool->undo();
        QCOMPARE(alphaAt(tool->exportImage(), 200, 100), 255);
        QCOMPARE(alphaAt(tool->exportImage(), 400, 300), 0);
    }

    void wheelZoomStopsAtTheLimit()
    {
        QVERIFY(tool->loadImage(squareOnWhite()));
        tool->setScale(3.9);
        QCOMPARE(tool->scale(), 3.9);
        QSignalSpy scaleChanges(tool, &ImageEditTool::scaleChanged);
        // A notch up multiplies by 1.1: 3.9 would become 4.29 and is held at 4. The next notch
        // changes nothing, so it must not signal.
        window->wheel(QPoint(100, 100), 120);
        QCOMPARE(tool->scale(), 4.0);
        QCOMPARE(scaleChanges.count(), 1);
        window->wheel(QPoint(100, 100), 120);
        QCOMPARE(scaleChanges.count(), 1);
        window->wheel(QPoint(100, 100), -120);
        // A notch down multiplies by 0.9, and 4 * 0.9 is 3.6.
        QCOMPARE(tool->scale(), 3.6);
        tool->fitToScreen();
        QCOMPARE(tool->scale(), 1.0);
    }

    void wheelOverThePreviewZoomsAboutTheSamePicturePoint()
    {
        QVERIFY(tool->loadImage(squareOnWhite()));
        QList<cv::Point> seeds;
        VisionCalls vision = VisionCalls::libraries();
        // This wand only notes its seed, which shows exactly which picture pixel a window point
        // stands for.
        vision.magicWand = [&seeds](const cv::Mat&, const cv::Point& seed, double, bool, cv::Mat&) {
            seeds.append(seed);
            return 0;
        };
        tool->setVisionCalls(vision);
        // (602, 150) in the preview stands for (200, 150) of the left panel, which stays put.
        window->wheel(QPoint(602, 150), 120);
        QCOMPARE(tool->scale(), 1.1);
        window->click(QPoint(201, 151));
        QCOMPARE(seeds.size(), 1);
        // With (200, 150) fixed at scale 1.1, the click one pixel further on lies 1 / 1.1 = 0.91
        // picture pixels away, at (200.91, 150.91), which is cut to (200, 150). Unzoomed it would
        // be (201, 151).
        QCOMPARE(seeds.first(), cv::Point(200, 150));
    }

    void spaceDragPansWithoutEditing()
    {
        QVERIFY(tool->loadImage(squareOnWhite()));
        // Key events go to the item with focus, and no click has come before to give it to the
        // tool.
        tool->forceActiveFocus();
        QTest::keyPress(&window->window, Qt::Key_Space);
        QCOMPARE(tool->cursor().shape(), Qt::PointingHandCursor);
        window->drag(QPoint(100, 100), QPoint(150, 120));
        // Space must be up before the click below, or that click would not reach the wand.
        QTest::keyRelease(&window->window, Qt::Key_Space);
        QVERIFY(!tool->canUndo());
        // The picture moved by (50, 20): the square's corner now lies under (200, 120).
        window->click(QPoint(205, 125));
        // Less the pan, the click at (205, 125) hits (155, 105), inside the square. The square
        // goes and the white stays; without the pan it would have hit (205, 125), also red, so the
        // drag's own lack of effect is checked by canUndo() above.
        QCOMPARE(alphaAt(tool->exportImage(), 200, 150), 0);
        QCOMPARE(alphaAt(tool->exportImage(), 5, 5), 255);
    }

    void windowShowsCheckerboardAndTint()
    {
        // Left half transparent, right half opaque white.
        QImage picture = filled(QSize(400, 300), qRgba(0, 0, 0, 0));
        QPainter(&picture).fillRect(200, 0, 200, 300, Qt::white);
        QVERIFY(tool->loadImage(picture));
        const QImage shown = window->grab();
        const auto checker = [](int x, int y) {
            // Cells are 8 pixels wide, counted from the window's corner: (452, 52) gives 56 + 6 =
            // 62, even, so white, and (460, 52) gives 63, so grey. The shades differ by 9 levels,
            // more than sameColour() tolerates.
            return ((x / 8 + y / 8) % 2 == 0) ? qRgb(0xFF, 0xFF, 0xFF) : qRgb(0xF6, 0xF6, 0xF6);
        };
        // Removed areas show the on-screen checkerboard, in the preview and in the original.
        for (const QPoint& at : {QPoint(402 + 50, 52), QPoint(402 + 58, 52), QPoint(50, 60), QPoint(58, 60)})
            QVERIFY2(sameColour(shown.pixel(at), checker(at.x(), at.y())), qPrintable(QString::number(shown.pixel(at), 16)));
        // The kept white area: the preview shows it plain, the original tinted with "#99D43336".
        QVERIFY(sameColour(shown.pixel(402 + 300, 150), qRgb(255, 255, 255)));
        // 0x99 is 153, so the tint weighs 153 and the white beneath 102 of 255, which gives (229,
        // 132, 134).
        const QRgb tinted = qRgb((0xD4 * 153 + 255 * 102) / 255, (0x33 * 153 + 255 * 102) / 255, (0x36 * 153 + 255 * 102) / 255);
        QVERIFY2(sameColour(shown.pixel(300, 150), tinted), qPrintable(QString::number(shown.pixel(300, 150), 16)));
        // The white divider between the panels.
        QVERIFY(sameColour(shown.pixel(400, 150), qRgb(255, 255, 255)));
    }

    void aiMattingIsOneUndoableStep()
    {
        cv::Mat reply(300, 400, CV_8UC1, cv::Scalar(255));
        // colRange() is a view into the reply, with the end excluded, so this clears columns 0 to
        // 199 of the reply itself.
        reply.colRange(0, 200).setTo(0);
        tool->setVisionCalls(mattingAnswering(0, reply));
        QVERIFY(tool->loadImage(squareOnWhite()));
        RecordingCallback callback;
        tool->runAiMatting(callback.function);
        // The answer is delivered through the event loop, which QTRY_COMPARE keeps running while
        // it waits.
        QTRY_COMPARE(callback.count(), 1);
        QVERIFY(callback.ok(0));
        QCOMPARE(alphaAt(tool->exportImage(), 100, 150), 0);
        QCOMPARE(alphaAt(tool->exportImage(), 300, 150), 255);
        QVERIFY(tool->canUndo());
        tool->undo();
        QCOMPARE(alphaAt(tool->exportImage(), 100, 150), 255);
        QVERIFY(!tool->canUndo());
    }

    void aiMattingWhileRunningCallsBackAtOnce()
    {
        // "entered" tells the test that matting has begun, and "proceed" holds it there until the
        // test lets go. This works because matting runs on another thread than the test.
        QSemaphore entered, proceed;
        VisionCalls vision = VisionCalls::libraries();
        vision.matting = [&](const cv::Mat& picture, cv::Mat& out) {
            entered.release();
            proceed.acquire();
            out = cv::Mat(picture.rows, picture.cols, CV_8UC1, cv::Scalar(0));
            return 0;
        };
        tool->setVisionCalls(vision);
        QVERIFY(tool->loadImage(squareOnWhite()));
        RecordingCallback first;
        RecordingCallback second;
        tool->runAiMatting(first.function);
        // Without this wait the second request might come before the first run has reached the
        // matting function.
        entered.acquire();
        tool->runAiMatting(second.function);
        // At once, before any event is processed.
        QCOMPARE(second.count(), 1);
        QVERIFY(!second.ok(0));
        QCOMPARE(first.count(), 0);
        proceed.release();
        QTRY_COMPARE(first.count(), 1);
        QVERIFY(first.ok(0));
        // The refused second request must not disturb the first run, whose all-zero mask removes
        // the whole picture.
        QCOMPARE(alphaAt(tool->exportImage(), 10, 10), 0);
    }

    void aiMattingFailuresChangeNothing_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("replyType");
        QTest::addColumn<int>("expectedCalls");
        // The reply would be acceptable here, so the missing login is the one reason to fail.
        QTest::newRow("logged out: nothing sent") << false << 0 << int(CV_8UC1) << 0;
        // A reply type of -1 means an empty matrix. Zero could not serve for that, as CV_8UC1 is
        // itself 0.
        QTest::newRow("service failed") << true << -402 << -1 << 1;
        QTest::newRow("success without a reply") << true << 0 << -1 << 1;
        QTest::newRow("two channels") << true << 0 << int(CV_8UC2) << 1;
        QTest::newRow("signed depth") << true << 0 << int(CV_16SC1) << 1;
    }

    void aiMattingFailuresChangeNothing()
    {
        QFETCH(bool, loggedIn);
        QFETCH(int, status);
        QFETCH(int, replyType);
        QFETCH(int, expectedCalls);
        user->setLoginStatus(loggedIn);
        int calls = 0;
        // An all-zero reply would remove the picture if it were accepted, so the alpha of 255 at
        // the end proves it was dropped.
        const cv::Mat reply = replyType < 0 ? cv::Mat() : cv::Mat(300, 400, replyType, cv::Scalar::all(0));
        tool->setVisionCalls(mattingAnswering(status, reply, &calls));
        QVERIFY(tool->loadImage(squareOnWhite()));
        RecordingCallback callback;
        tool->runAiMatting(callback.function);
        QTRY_COMPARE(callback.count(), 1);
        QVERIFY(!callback.ok(0));
        QVERIFY(!callback.message(0).isEmpty());
        // Read after the callback has come, when the run that counts is over.
        QCOMPARE(calls, expectedCalls);
        QVERIFY(!tool->canUndo());
        QCOMPARE(alphaAt(tool->exportImage(), 10, 10), 255);
    }

    void aiMattingRepliesAreConverted_data()
    {
        QTest::addColumn<int>("replyType");
        QTest::addColumn<QSize>("replySize");
        // A cut-out picture at half size: its alpha, scaled up.
        QTest::newRow("BGRA, half size") << int(CV_8UC4) << QSize(200, 150);
        QTest::newRow("16-bit grey") << int(CV_16UC1) << QSize(400, 300);
        QTest::newRow("float 0 to 1") << int(CV_32FC1) << QSize(400, 300);
    }

    void aiMattingRepliesAreConverted()
    {
        QFETCH(int, replyType);
        QFETCH(QSize, replySize);
        // The value that means fully kept depends on the depth: 65535 for 16 bits, 1 for floats
        // and 255 for bytes.
        const double full = CV_MAT_DEPTH(replyType) == CV_16U ? 65535 : CV_MAT_DEPTH(replyType) == CV_32F ? 1 : 255;
        // Scalar::all sets every channel, so in the BGRA reply the alpha carries the mask too.
        cv::Mat reply(replySize.height(), replySize.width(), replyType, cv::Scalar::all(full));
        // The left half is background.
        reply.colRange(0, replySize.width() / 2).setTo(cv::Scalar::all(0));
        tool->setVisionCalls(mattingAnswering(0, reply));
        QVERIFY(tool->loadImage(squareOnWhite()));
        RecordingCallback callback;
        tool->runAiMatting(callback.function);
        QTRY_COMPARE(callback.count(), 1);
        QVERIFY(callback.ok(0));
        const QImage result = tool->exportImage();
        // Both samples lie 150 pixels from the seam at x = 200, where scaling up the half-size
        // reply may blend the two sides.
        QCOMPARE(alphaAt(result, 50, 150), 0);
        QCOMPARE(alphaAt(result, 350, 150), 255);
    }
};

// The class is local to this source file, so the main program receives it as a plain QObject,
// which is all qExec() needs.
std::unique_ptr<QObject> makeImageEditToolTest()
{
    return std::make_unique<ImageEditToolTest>();
}

#include "ImageEditToolTest.moc"
