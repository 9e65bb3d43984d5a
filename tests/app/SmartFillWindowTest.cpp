// The smart fill as the main window offers it, driven offscreen by clicks on its real items: the
// account from a loopback cloud, the bed photo handed in as the camera hands it, the local matcher
// and the filling library against a loopback segmentation service. Any QML warning fails a test.
#include "app/shell/UiLanguage.h"
#include "app/VgApplication.h"
#include "autofill/AutoFill.h"
#include "camera/CameraManager.h"
#include "camera/VgCamera.h"
#include "canvas/VgCanvas.h"
#include "cloud/AnalyticsReporter.h"
#include "cloud/CloudAddresses.h"
#include "cloud/VgUser.h"
#include "cloud/WebCommon.h"
#include "document/Custom.h"
#include "document/WkProject.h"
#include "imageedit/ImageConversion.h"
#include "source/modelInference/BackgroundRemoval.h"
#include "tests/AppTestRun.h"
#include "tests/QmlWarnings.h"
#include "tests/QuickItems.h"
#include "tests/QtPrinters.h"
#include "tests/TextFit.h"
#include "tests/fakes/FakeCloudServer.h"
#include "tests/fakes/FakeRmbgService.h"

#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <functional>
#include <memory>

namespace smartFillWindowTest {

constexpr int waitMs = 15000;

VgApplication* app()
{
    return static_cast<VgApplication*>(QCoreApplication::instance());
}

// A light bed of 400 x 400 mm at one pixel per millimetre holding dark workpieces of 90 x 70 mm,
// each with a light notch at its top-right corner so that its turn shows: one upright with its
// top-left corner at `upright`, one turned 90 degrees counter-clockwise at `turned`.
cv::Mat bed(cv::Point upright, cv::Point turned)
{
    cv::Mat piece(70, 90, CV_8UC1, cv::Scalar(40));
    cv::rectangle(piece, cv::Rect(60, 0, 30, 23), cv::Scalar(220), cv::FILLED);
    cv::Mat picture(400, 400, CV_8UC1, cv::Scalar(220));
    piece.copyTo(picture(cv::Rect(upright, piece.size())));
    cv::Mat rotated;
    cv::rotate(piece, rotated, cv::ROTATE_90_COUNTERCLOCKWISE);
    rotated.copyTo(picture(cv::Rect(turned, rotated.size())));
    cv::Mat colour;
    cv::cvtColor(picture, colour, cv::COLOR_GRAY2BGR);
    return colour;
}

class SmartFillWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The vision libraries read their service's address from the working folder.
        previousFolder = QDir::currentPath();
        folder = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(folder->path());
    }
    static void TearDownTestSuite()
    {
        QDir::setCurrent(previousFolder);
        folder.reset();
    }

    void SetUp() override
    {
        window = activeMainWindow();
        ASSERT_NE(window, nullptr);
        canvas = window->findChild<VgCanvas*>(QStringLiteral("designCanvas"));
        ASSERT_NE(canvas, nullptr);
        app()->clearProject();
        ASSERT_TRUE(cloud.start());
        savedAddresses = app()->webCommon()->addresses();
        CloudAddresses addresses = savedAddresses;
        addresses.apiBase = cloud.baseUrl();
        app()->webCommon()->setAddresses(addresses);
    }

    void TearDown() override
    {
        app()->user()->clearLogin();
        app()->webCommon()->setAddresses(savedAddresses);
        app()->clearProject();
        EXPECT_TRUE(qmlWarnings::collected().isEmpty()) << qmlWarnings::collected().join(QLatin1Char('\n')).toStdString();
        qmlWarnings::collected().clear();
    }

    static void logIn() { app()->user()->setUserObjString(QStringLiteral(R"({"sessionId": "S-1", "email": "a@b.c"})")); }

    // A shown item of that name, in the window or in one of its popups.
    QQuickItem* item(const QString& objectName) const
    {
        return quickItems::findWhere(window->contentItem(), [&](QQuickItem* i) { return i->objectName() == objectName && i->isVisible(); });
    }
    QObject* popup(const QString& objectName) const { return window->findChild<QObject*>(objectName); }
    bool opened(const QString& objectName) const
    {
        QObject* found = popup(objectName);
        return found && found->property("opened").toBool();
    }
    // The popup's own item, with its header, content and footer.
    QQuickItem* popupItem(const QString& objectName) const
    {
        QObject* found = popup(objectName);
        auto* content = found ? found->property("contentItem").value<QQuickItem*>() : nullptr;
        return content ? content->parentItem() : nullptr;
    }
    void settle()
    {
        QSignalSpy frame(window, &QQuickWindow::frameSwapped);
        window->update();
        frame.wait(1000);
    }
    void clickItem(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        settle();
        QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void click(const QString& objectName)
    {
        QQuickItem* target = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (target = item(objectName)) != nullptr; }, waitMs)) << objectName.toStdString();
        ASSERT_TRUE(target->isEnabled()) << objectName.toStdString();
        clickItem(target);
    }
    bool enabled(const QString& objectName) const
    {
        QQuickItem* found = item(objectName);
        return found && found->isEnabled();
    }

    // The bed photo as the camera hands it over: full resolution and one pixel per millimetre.
    void photograph(const cv::Mat& picture)
    {
        const QImage image = matToQImage(picture);
        emit app()->camera()->worldPictureReady(image, image, 400, 400);
    }
    // A 20 x 10 mm design on the current layer, centred on the upright workpiece at (90, 90).
    VgShape* placeDesign()
    {
        auto* shape = new Custom;
        shape->setType("Rectangle");
        shape->setLayer(app()->project()->getCurrLayer());
        QPainterPath path;
        path.addRect(QRectF(125, 120, 20, 10));
        shape->setPath(path);
        app()->addShapesAction({shape});
        return shape;
    }
    // From the tool bar's button to the sample dialog, the design placed already.
    void openSampleDialog()
    {
        click(QStringLiteral("smartFillButton"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened(QStringLiteral("smartFillSteps")); }, waitMs));
        click(QStringLiteral("smartFillDirect"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return opened(QStringLiteral("smartFillDialog")); }, waitMs));
        EXPECT_FALSE(opened(QStringLiteral("smartFillSteps")));
    }
    // A left drag on the sample overlay between two work points.
    void frameSample(const QPointF& from, const QPointF& to)
    {
        QQuickItem* overlay = item(QStringLiteral("smartFillOverlay"));
        ASSERT_NE(overlay, nullptr);
        settle();
        const QTransform view = overlay->property("transformCanvas").value<QTransform>();
        const auto scene = [&](const QPointF& work) { return overlay->mapToScene(view.map(work)).toPoint(); };
        const QPoint a = scene(from);
        const QPoint b = scene(to);
        QTest::mousePress(window, Qt::LeftButton, {}, a);
        for (const QPoint& at : {(a + b) / 2, b}) {
            QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(window, &move);
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, b);
    }
    // Smart fill in the sample dialog, then the progress box until the run has been told.
    void runFill()
    {
        click(QStringLiteral("smartFillRun"));
        EXPECT_FALSE(opened(QStringLiteral("smartFillDialog")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened(QStringLiteral("smartFillProgress")); }, waitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popup(QStringLiteral("smartFillProgress"))->property("visible").toBool(); }, waitMs));
    }
    QString resultShown() const
    {
        return opened(QStringLiteral("smartFillResult")) ? item(QStringLiteral("smartFillResultText"))->property("text").toString()
                                                         : QString();
    }
    QList<VgShape*> shapes() const { return app()->project()->getShapes(); }

    static QString previousFolder;
    static std::unique_ptr<QTemporaryDir> folder;
    QQuickWindow* window = nullptr;
    VgCanvas* canvas = nullptr;
    fakes::FakeCloudServer cloud;
    CloudAddresses savedAddresses;
};

QString SmartFillWindow::previousFolder;
std::unique_ptr<QTemporaryDir> SmartFillWindow::folder;

TEST_F(SmartFillWindow, LoggedOutTheButtonAsksForTheLoginPage)
{
    auto* reporter = app()->analyticsReporter();
    ASSERT_NE(reporter, nullptr);
    QSignalSpy received(app()->user(), &VgUser::loginUrlReceived);
    QSignalSpy failed(app()->user(), &VgUser::loginUrlFailed);
    click(QStringLiteral("smartFillButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.count() + failed.count() == 1; }, waitMs));
    EXPECT_TRUE(reporter->wasReported(AnalyticsReporter::TriggerLoginEvent));
    EXPECT_FALSE(opened(QStringLiteral("smartFillSteps")));
}

// Step 1: without a camera the photo is refused with a toast; with one, the next step waits for
// the bed picture the camera hands to the fill.
TEST_F(SmartFillWindow, TheNextStepWaitsForTheBedPhoto)
{
    logIn();
    QSignalSpy toasts(app(), &VgApplication::showToastMessage);
    click(QStringLiteral("smartFillButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened(QStringLiteral("smartFillSteps")); }, waitMs));
    EXPECT_TRUE(app()->analyticsReporter()->wasReported(AnalyticsReporter::SmartFillEvent));
    EXPECT_FALSE(enabled(QStringLiteral("smartFillNext")));

    click(QStringLiteral("smartFillTakePhoto"));
    ASSERT_EQ(toasts.count(), 1);
    EXPECT_EQ(toasts.at(0).at(0).toString(), QStringLiteral("Please connect the camera first"));
    EXPECT_EQ(toasts.at(0).at(1).toInt(), 5000);

    auto* cameras = app()->findChild<CameraManager*>();
    ASSERT_NE(cameras, nullptr);
    cameras->setCameraStatus(CameraManager::Connected);
    click(QStringLiteral("smartFillTakePhoto"));
    photograph(bed({90, 90}, {200, 200}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return enabled(QStringLiteral("smartFillNext")); }, waitMs));
    cameras->setCameraStatus(CameraManager::Disconnected);

    click(QStringLiteral("smartFillNext"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened(QStringLiteral("smartFillDialog")); }, waitMs));
    EXPECT_EQ(canvas->state(), QStringLiteral("Select"));
    click(QStringLiteral("smartFillCancel"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened(QStringLiteral("smartFillDialog")); }, waitMs));
    EXPECT_TRUE(shapes().isEmpty());
}

// The local matcher finds the turned workpiece: one copy of the design goes on it, turned with it,
// and one undo takes the fill back. An empty frame is told and places nothing.
TEST_F(SmartFillWindow, TheLocalModelPlacesTheDesignOnTheTurnedWorkpieceAsOneUndoStep)
{
    logIn();
    photograph(bed({90, 90}, {200, 200}));
    VgShape* design = placeDesign();
    const int steps = app()->undoStack()->count();

    openSampleDialog();
    click(QStringLiteral("smartFillLocalModel"));
    runFill();
    EXPECT_EQ(resultShown(), QStringLiteral("Please select a template first!"));
    QQuickItem* yes = quickItems::findWhere(popupItem(QStringLiteral("smartFillResult")), [](QQuickItem* i) {
        return i->inherits("QQuickAbstractButton") && i->property("text").toString() == QLatin1String("Yes");
    });
    clickItem(yes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened(QStringLiteral("smartFillResult")); }, waitMs));
    EXPECT_EQ(shapes(), QList<VgShape*>{design});

    openSampleDialog();
    EXPECT_TRUE(item(QStringLiteral("smartFillLocalModel"))->property("checked").toBool()) << "the model chosen stays";
    frameSample({80, 80}, {190, 170});
    runFill();
    EXPECT_EQ(resultShown(), QString());
    ASSERT_EQ(shapes().size(), 2);
    const QRectF copy = shapes().last()->getPath().boundingRect();
    EXPECT_NEAR(copy.center().x(), 235, 3);
    EXPECT_NEAR(copy.center().y(), 245, 3);
    EXPECT_NEAR(copy.width(), 10, 1) << "turned with its workpiece";
    EXPECT_NEAR(copy.height(), 20, 1);
    EXPECT_EQ(canvas->state(), QStringLiteral("Select"));
    EXPECT_EQ(app()->undoStack()->count(), steps + 1);
    app()->undoStack()->undo();
    EXPECT_EQ(shapes(), QList<VgShape*>{design});
}

// The filling library sends the bed photo to its segmentation service, which outlines the
// workpieces; the design goes on the other one. A service that fails is told.
TEST_F(SmartFillWindow, TheCloudModelPlacesTheDesignWhereTheFillingServiceFindsWorkpieces)
{
    fakes::FakeRmbgService service;
    ASSERT_TRUE(service.writeAuthority("authority.pem"));
    modelInference::setCaCertificateFile(QDir::current().filePath(QStringLiteral("authority.pem")).toStdString());
    QFile config(QStringLiteral("configComputerVision.json"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(R"({"configLogger": {"logPriority": "WARN"}, "configModelInference": {"useCUDA": false,
        "IPv4Address": "127.0.0.1", "port": 8000, "networkDomainName": "%1", "route": "/ai/intelligentFilling/"},
        "configTools": {"AF_VERBOSE": false, "AF_VIEW_IMAGE": false, "SAVED_IMAGES_DIR": "saved", "AF_TOLERANCE": 1e-6,
        "AF_PICS_LIMITED_SIZE": 1073741824, "map0": {}}})")
                     .arg(QString::fromStdString(service.host()))
                     .toUtf8());
    config.close();
    // The service outlines the sample workpiece and an upright one 120 mm right and 130 mm down of
    // it, on the 250 x 250 mm search area at (75, 75).
    photograph(bed({90, 90}, {200, 200}));
    cv::Mat mask(250, 250, CV_8UC1, cv::Scalar(0));
    cv::rectangle(mask, cv::Rect(15, 15, 90, 70), cv::Scalar(255), cv::FILLED);
    cv::rectangle(mask, cv::Rect(135, 145, 90, 70), cv::Scalar(255), cv::FILLED);
    std::vector<uchar> png;
    ASSERT_TRUE(cv::imencode(".png", mask, png));
    service.reply(200, std::string(png.begin(), png.end()));
    logIn();
    VgShape* design = placeDesign();

    openSampleDialog();
    click(QStringLiteral("smartFillCloudModel"));
    frameSample({80, 80}, {190, 170});
    runFill();
    EXPECT_EQ(resultShown(), QString());
    ASSERT_EQ(service.uploads().size(), 1u);
    ASSERT_EQ(shapes().size(), 2);
    const QRectF copy = shapes().last()->getPath().boundingRect();
    EXPECT_NEAR(copy.center().x(), 135 + 120, 3);
    EXPECT_NEAR(copy.center().y(), 125 + 130, 3);
    EXPECT_NEAR(copy.width(), 20, 1);
    EXPECT_NEAR(copy.height(), 10, 1);
    app()->undoStack()->undo();

    service.reply(500, "busy", "text/plain");
    openSampleDialog();
    frameSample({80, 80}, {190, 170});
    runFill();
    EXPECT_TRUE(resultShown().startsWith(QLatin1String("The filling service found no workpieces"))) << resultShown().toStdString();
    EXPECT_EQ(shapes(), QList<VgShape*>{design});
    QMetaObject::invokeMethod(popup(QStringLiteral("smartFillResult")), "close");
    modelInference::setCaCertificateFile("");
    QFile::remove(QStringLiteral("configComputerVision.json"));
}

// The tool bar's button, the steps, the sample dialog's bars and a result fit in every language.
TEST_F(SmartFillWindow, EveryTextOfTheSmartFillFitsInEveryLanguage)
{
    // The tool bar keeps the button whole and in the window at the window's least width.
    QQuickItem* bar = item(QStringLiteral("designToolBar"));
    ASSERT_NE(bar, nullptr);
    for (int index = 0; !vg::util::languageCode(index).isEmpty(); ++index) {
        const QString code = vg::util::languageCode(index);
        app()->changeLang(code);
        // A language switch lets the platform fit the window to its small screen again.
        window->resize(window->minimumSize());
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->width() == window->minimumWidth(); }, waitMs)) << bar->width();
        settle();
        QQuickItem* button = item(QStringLiteral("smartFillButton"));
        const QRectF shownBar = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        EXPECT_TRUE(shownBar.contains(button->mapRectToScene(QRectF(0, 0, button->width(), button->height()))))
            << code.toStdString();
        const QStringList cut = textFit::cutTexts(bar);
        EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    }
    app()->changeLang(QStringLiteral("en"));
    window->resize(1280, 800);

    logIn();
    click(QStringLiteral("smartFillButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened(QStringLiteral("smartFillSteps")); }, waitMs));
    const auto check = [&](const QString& name) {
        for (int index = 0; !vg::util::languageCode(index).isEmpty(); ++index) {
            const QString code = vg::util::languageCode(index);
            app()->changeLang(code);
            settle();
            const QStringList cut = textFit::cutTexts(popupItem(name));
            EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ", " << code.toStdString() << ":\n"
                                       << cut.join(QLatin1Char('\n')).toStdString();
        }
        app()->changeLang(QStringLiteral("en"));
    };
    check(QStringLiteral("smartFillSteps"));
    click(QStringLiteral("smartFillDirect"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened(QStringLiteral("smartFillDialog")); }, waitMs));
    check(QStringLiteral("smartFillDialog"));
    click(QStringLiteral("smartFillRun"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened(QStringLiteral("smartFillResult")); }, waitMs));
    check(QStringLiteral("smartFillResult"));
    QMetaObject::invokeMethod(popup(QStringLiteral("smartFillResult")), "close");
}

} // namespace smartFillWindowTest

int main(int argc, char** argv)
{
    return runMainWindowTests(argc, argv);
}
