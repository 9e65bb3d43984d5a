// The camera side of the main window as the program loads it, clicked offscreen against the
// fakes: the bed photo placed under the design as the engraver's calibration record rectifies it,
// a whole calibration from the card photos to the record on the engraver and back, the
// calibration settings with their plates, ranges and files, and the engraver camera's exposure.
// Any QML warning of a test fails it.
#include "FakeSerialEngraver.h"
#include "tests/camera/CardPhotos.h"
#include "tests/fakes/camera/FakeCameraBackend.h"
#include "tests/fakes/netengraver/FakeNetEngraver.h"

#include "app/shell/SystemConfigCtl.h"
#include "app/VgApplication.h"
#include "autofill/AutoFill.h"
#include "camera/CameraManager.h"
#include "camera/CardCalibration.h"
#include "camera/EngraverCameraRules.h"
#include "camera/EngraverConfigDocument.h"
#include "camera/VgCamera.h"
#include "camera/VgCameraConfigModel.h"
#include "camera/VgCameraPosition.h"
#include "camera/VgImageShow.h"
#include "canvas/VgCanvas.h"
#include "device/Device.h"
#include "device/DeviceCtl.h"
#include "device/DeviceManager.h"
#include "device/models/EDeviceType.h"
#include "document/VgBackgroundGrid.h"
#include "document/WkProject.h"
#include "imageedit/ImageConversion.h"
#include "tests/AppTestRun.h"
#include "tests/QmlWarnings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <QWheelEvent>
#include <QFile>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <functional>
#include <memory>

namespace cameraWindowTest {

// Long enough for a loaded machine; a passing test never waits this long.
constexpr int patienceMs = 30000;

VgApplication* app()
{
    return static_cast<VgApplication*>(QCoreApplication::instance());
}

bool eventually(const std::function<bool()>& condition, int limitMs = patienceMs)
{
    return QTest::qWaitFor(condition, limitMs);
}

// The local camera that serial engravers use: one attached camera whose scene a test sets.
const QString bedCamera = QStringLiteral("video7");
const QString bedCameraName = QStringLiteral("Bed camera");

std::shared_ptr<fakes::FakeCameraBackend>& cameras()
{
    static std::shared_ptr<fakes::FakeCameraBackend> backend;
    return backend;
}

QImage picture(const cv::Mat& bgr)
{
    return matToQImage(bgr).convertToFormat(QImage::Format_RGB32);
}

QByteArray pngBytes(const cv::Mat& bgr)
{
    std::vector<uchar> encoded;
    cv::imencode(".png", bgr, encoded);
    return QByteArray(reinterpret_cast<const char*>(encoded.data()), static_cast<int>(encoded.size()));
}

cv::Mat grey(const QImage& image)
{
    cv::Mat bgr = qImageToMat(image.convertToFormat(QImage::Format_RGB32));
    cv::cvtColor(bgr, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

// A bed seen from above and a little aslant: work-area millimetres (y down) to the pixels of an
// ideal camera whose photo is size large, the work area filling most of it.
cv::Mat aslantBed(const QSizeF& area, const cv::Size& size)
{
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    const float aw = static_cast<float>(area.width()), ah = static_cast<float>(area.height());
    const std::vector<cv::Point2f> mm{{0, 0}, {aw, 0}, {aw, ah}, {0, ah}};
    const std::vector<cv::Point2f> px{{0.06f * w, 0.05f * h}, {0.93f * w, 0.07f * h}, {0.91f * w, 0.94f * h},
                                      {0.08f * w, 0.92f * h}};
    return cv::getPerspectiveTransform(mm, px);
}

// The four marks of the alignment pattern around the work area's centre.
std::vector<cv::Point2f> alignmentMarks(const QSizeF& area, float halfSide = 90.0f)
{
    const cv::Point2f c(static_cast<float>(area.width() / 2), static_cast<float>(area.height() / 2));
    return {{c.x - halfSide, c.y - halfSide}, {c.x + halfSide, c.y - halfSide},
            {c.x + halfSide, c.y + halfSide}, {c.x - halfSide, c.y + halfSide}};
}

// The program's window, shown once for the whole run at the smallest size it is laid out for.
QQuickWindow* mainWindow()
{
    return qobject_cast<QQuickWindow*>(app()->engine()->rootObjects().value(0));
}

class CameraWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = mainWindow();
        ASSERT_NE(window, nullptr);
        app()->clearProject();
        // Every test starts without calibration records and reads them where it puts them.
        app()->camera()->setConfigTree({}, {});
        app()->camera()->reSetCrrConfig();
        cameras()->setScene(bedCamera, QImage());
    }

    void TearDown() override
    {
        for (const char* name : {"cameraCalibrationDialog", "cameraSettingsDialog", "cameraPanelPopup"}) {
            if (QObject* popup = window->findChild<QObject*>(QLatin1String(name)))
                QMetaObject::invokeMethod(popup, "close");
        }
        app()->deviceManager()->disconnectCurrentDevice();
        EXPECT_TRUE(eventually([] { return app()->deviceManager()->currentDevice() == nullptr || status() == Device::DISCONNECT; }));
        app()->project()->setDefaultMaterial(0, 0.0, 0.0, QString(), QString());
        EXPECT_TRUE(qmlWarnings::collected().isEmpty()) << qmlWarnings::collected().join(QLatin1Char('\n')).toStdString();
        qmlWarnings::collected().clear();
    }

    static Device* device() { return app()->deviceCtl()->currDevice(); }
    static int status() { return device() ? device()->status() : Device::DISCONNECT; }
    static CameraManager* cameraManager() { return app()->findChild<CameraManager*>(); }
    static VgCameraPosition* cameraPosition() { return app()->findChild<VgCameraPosition*>(); }
    static VgCameraConfigModel* configModel()
    {
        return qobject_cast<VgCameraConfigModel*>(
            app()->engine()->rootContext()->contextProperty(QStringLiteral("cameraConfigModel")).value<QObject*>());
    }
    static SystemConfigCtl* systemConfigCtl()
    {
        return qobject_cast<SystemConfigCtl*>(
            app()->engine()->rootContext()->contextProperty(QStringLiteral("systemConfigCtl")).value<QObject*>());
    }
    static bool cameraConnected() { return cameraManager()->cameraStatus() == CameraManager::Connected; }

    // The first shown item of that name (items of closed popups are hidden).
    QQuickItem* shown(const QString& name, QQuickItem* from = nullptr) const
    {
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            if (!item->isVisible())
                return nullptr;
            if (item->objectName() == name)
                return item;
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = walk(child))
                    return found;
            }
            return nullptr;
        };
        return walk(from ? from : window->contentItem());
    }
    // The item once it shows, enabled and in place (a popup that opens moves its content).
    QQuickItem* ready(const QString& name, QQuickItem* from = nullptr)
    {
        QQuickItem* found = nullptr;
        QPointF last(-1, -1);
        eventually([&] {
            found = shown(name, from);
            if (!found || !found->isEnabled())
                return false;
            const QPointF at = found->mapToScene(QPointF());
            const bool still = at == last;
            last = at;
            QTest::qWait(30);
            return still;
        });
        return found;
    }
    static QPoint centre(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }
    void click(const QString& name, QQuickItem* from = nullptr)
    {
        QQuickItem* item = ready(name, from);
        ASSERT_NE(item, nullptr) << name.toStdString() << " never showed enabled";
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(item));
    }
    // Whether the popup of that name shows (a popup's name is on the popup, not on its items).
    bool opened(const char* name) const
    {
        const QObject* popup = window->findChild<QObject*>(QLatin1String(name));
        return popup && popup->property("opened").toBool();
    }
    QString text(const QString& name) const
    {
        QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    // Types into the named field and presses Enter.
    void type(const QString& name, const QString& value)
    {
        QQuickItem* field = ready(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        field->setProperty("text", QString());
        field->forceActiveFocus();
        for (const QChar c : value)
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
    }
    bool toasted(const QString& message, int limitMs = patienceMs) const
    {
        return eventually([&] {
            for (const QList<QVariant>& toast : *toasts) {
                if (toast.value(0).toString() == message)
                    return true;
            }
            return false;
        }, limitMs);
    }

    void openPanel()
    {
        click(QStringLiteral("cameraPanelButton"));
        ASSERT_TRUE(eventually([&] { return shown(QStringLiteral("cameraControl")) != nullptr; }));
    }

    // The networked fake as the model whose own camera is the bed camera; its camera runs once the
    // engraver reports it.
    void connectNetworked(fakes::FakeNetEngraver& fake)
    {
        const QString port = QString::number(fake.httpPort());
        app()->deviceManager()->connectDevice(vg::device::DeviceInfo{
            QString(), vg::device::VektanQ7Pro, vg::device::HttpConnection, std::nullopt,
            vg::device::engraverNetworkAddress(fake.address().toString(), port, QString(), fake.webSocketPort())});
        ASSERT_TRUE(eventually([] { return status() == Device::READY && cameraConnected(); }));
    }

    // The serial fake as the model that has no camera of its own, then the attached camera chosen
    // in the panel.
    void connectSerialWithCamera(fakes::FakeSerialEngraver& fake)
    {
        ASSERT_TRUE(fake.start());
        vg::device::DeviceInfo info;
        info.type = vg::device::VektanQ7;
        info.connectionKind = vg::device::SerialConnection;
        info.serialAddress = vg::device::SerialAddress{QString::fromStdString(fake.portPath()), quint16(fakes::fakeSerialUsbProductId),
                                                       quint16(fakes::fakeSerialUsbVendorId)};
        app()->deviceManager()->connectDevice(info);
        ASSERT_TRUE(eventually([] { return status() == Device::READY; }));
        openPanel();
        QQuickItem* choice = ready(QStringLiteral("cameraChoice"));
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(eventually([&] { return cameraPosition()->getCamerasModel().contains(bedCameraName); }));
        // Choosing the camera starts it.
        QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, cameraPosition()->getCamerasModel().indexOf(bedCameraName)));
        ASSERT_TRUE(eventually([] { return cameraConnected(); }));
        EXPECT_EQ(text(QStringLiteral("connectButton")), QStringLiteral("Disconnect"));
    }

    // Takes the canvas photo from the panel and waits for the toast or the picture it brings.
    void takeCanvasPhoto()
    {
        click(QStringLiteral("photoButton"));
        ASSERT_TRUE(eventually([&] { return shown(QStringLiteral("photoButton"))->isEnabled(); }));
    }

    // The calibrated top view on the canvas: where a bed point shows, in work-area millimetres.
    static QPointF seenOnCanvas(const QPointF& bedMm, int searchPx = 40)
    {
        const VgBackgroundGrid* grid = app()->getCanvas()->getBackgroundGrid();
        const QImage image = grid->getImage();
        const QRectF rect = grid->getImageRect();
        const double perMm = image.width() / rect.width();
        const cv::Point2f found =
            cardphotos::darkCentroid(grey(image), cv::Point2f(float(bedMm.x() * perMm), float(bedMm.y() * perMm)), searchPx);
        return QPointF(found.x / perMm, found.y / perMm);
    }

    QQuickWindow* window = nullptr;
    std::unique_ptr<QSignalSpy> toasts = std::make_unique<QSignalSpy>(app(), &VgApplication::showToastMessage);
    // The engravers outlive the test's own disconnection: one that vanished first would leave the
    // program looking for it.
    fakes::FakeNetEngraver net;
    fakes::FakeSerialEngraver serial;
};

// A record of the camera on one plate that holds the lens and the world matrix of a photo of
// photoSize, taken through the lens of the bed mapped by mmToIdeal.
VgCameraConfig knownRecord(const cardphotos::Lens& lens, const cv::Mat& mmToIdeal, const cv::Size& photoSize,
                           const QSizeF& area, double thickness)
{
    VgCameraConfig record;
    record.CameraMatrix = lens.cameraMatrix.clone();
    record.DistCoeffs = lens.distCoeffs.clone();
    record.NewCameraMatrix = lens.cameraMatrix.clone();
    std::vector<cv::Point2f> clicked;
    const std::vector<cv::Point2f> marks = alignmentMarks(area);
    cv::perspectiveTransform(marks, clicked, mmToIdeal);
    record.WorldMatrix = CardCalibration::worldMatrix(
        clicked, CardCalibration::markTargets(photoSize.width, photoSize.height, area.width(), area.height(), 90.0));
    record.thickness = thickness;
    record.From = 0;
    record.To = 10;
    record.IsCalibration = true;
    record.IsSave = true;
    record.SaveTime = QStringLiteral("202601010800");
    return record;
}

TEST_F(CameraWindow, TheBedPhotoLandsUnderTheDesignWhereItsPointsLieOnTheBed)
{
    // The engraver's camera takes 2048 x 1536 photos through a lens with some barrel distortion.
    const cv::Size photoSize(2048, 1536);
    cardphotos::Lens lens;
    lens.cameraMatrix = (cv::Mat_<double>(3, 3) << 1700, 0, 1024, 0, 1700, 768, 0, 0, 1);
    lens.distCoeffs = (cv::Mat_<double>(1, 5) << -0.08, 0.02, 0.0, 0.0, 0.0);
    fakes::FakeNetEngraver& fake = net;
    fake.updateState([](fakes::NetEngraverState& s) { s.frameSizes = QStringList{QStringLiteral("2048x1536")}; });
    ASSERT_TRUE(fake.start());

    // Material of 3 mm, calibrated at 3 mm: the picture is not scaled for the height.
    app()->project()->setDefaultMaterial(0, 3.0, 0.0, QString(), QString());
    const QSizeF area(358, 268);
    const cv::Mat mmToIdeal = aslantBed(area, photoSize);
    VgCameraConfig record = knownRecord(lens, mmToIdeal, photoSize, area, 3.0);
    const std::vector<cv::Point2f> probes{{40, 30}, {320, 240}, {200, 120}};
    fake.updateState([&](fakes::NetEngraverState& s) {
        s.photo = pngBytes(cardphotos::bedPhotoThroughLens(lens, lens.cameraMatrix, mmToIdeal, photoSize, probes, 3.0));
    });

    // The record lies only on the engraver, under a machine id of its own.
    DeviceConfigMap tree;
    record.Power = 0;
    tree["SN-ON-ENGRAVER"]["Brimlode Vektan Camera"]["Standard Plate"] = {record};
    PlateOrderMap order;
    order["SN-ON-ENGRAVER"]["Brimlode Vektan Camera"] = QStringList{QStringLiteral("Standard Plate")};
    const QJsonDocument document =
        EngraverConfigDocument::build(tree, order, QStringLiteral("SN-ON-ENGRAVER"), QStringLiteral("Brimlode Vektan Camera"));
    fake.updateState([&](fakes::NetEngraverState& s) { s.files.append({QStringLiteral("cameraConfig.txt"), document.toJson()}); });

    connectNetworked(fake);
    ASSERT_EQ(app()->deviceCtl()->size(), area);
    // The record's laser power is the engraver's: the photo is not moved for another module.
    ASSERT_TRUE(eventually([] { return cameraManager()->calibrationStatus() == CameraManager::Calibrated; }));
    openPanel();
    EXPECT_EQ(text(QStringLiteral("calibrationStatusLabel")), QStringLiteral("Calibrated"));
    QSignalSpy handedToFill(app()->camera(), &VgCamera::worldPictureReady);
    takeCanvasPhoto();

    const VgBackgroundGrid* grid = app()->getCanvas()->getBackgroundGrid();
    ASSERT_TRUE(eventually([&] { return grid->getImage().size() == QSize(5 * 358, 5 * 268); }))
        << "a top view at 5 pixels a millimetre, not the photo";
    EXPECT_EQ(grid->getImageRect().size(), area);
    for (const cv::Point2f& probe : probes) {
        const QPointF seen = seenOnCanvas(QPointF(probe.x, probe.y));
        EXPECT_NEAR(seen.x(), probe.x, 0.5) << probe;
        EXPECT_NEAR(seen.y(), probe.y, 0.5) << probe;
    }
    // The smart fill's match has the same picture, and one of a pixel a millimetre.
    ASSERT_EQ(handedToFill.count(), 1);
    EXPECT_EQ(handedToFill.at(0).at(0).value<QImage>(), grid->getImage());
    EXPECT_EQ(handedToFill.at(0).at(1).value<QImage>().size(), QSize(358, 268));
    EXPECT_TRUE(app()->getCanvas()->getAutoFill()->hasPicture());
    EXPECT_EQ(app()->camera()->getTransState(), 1);

    // A record of the older format still places the photo, and says it should be calibrated again.
    VgCameraConfig older = app()->camera()->getCrrConfig();
    older.thickness = 0;
    older.From = 0;
    older.To = 3;
    app()->camera()->setCrrConfig(older);
    takeCanvasPhoto();
    EXPECT_TRUE(toasted(QStringLiteral("The current camera calibration parameter version is outdated, which may cause "
                                       "deviations during use. Please recalibrate")));
    const auto held = std::find_if(toasts->cbegin(), toasts->cend(), [](const QList<QVariant>& toast) {
        return toast.value(0).toString().startsWith(QLatin1String("The current camera calibration"));
    });
    ASSERT_NE(held, toasts->cend());
    EXPECT_EQ(held->value(1).toInt(), 10000);

    // Without a calibrated record the photo is not laid over the bed at all.
    const QImage before = grid->getImage();
    app()->camera()->reSetCrrConfig();
    toasts->clear();
    takeCanvasPhoto();
    EXPECT_TRUE(toasted(QStringLiteral("Failed to obtain the photo, please refer to the camera calibration guide and recalibrate!")));
    EXPECT_EQ(grid->getImage(), before);
}

// Where a bed point shows on the corrected photo of the alignment step: through the true lens
// into the photo, then out through the lens model the calibration solved, and onto the dark dot.
cv::Point2f onCorrectedPhoto(const cardphotos::Lens& lens, const cv::Mat& mmToIdeal, const VgCameraConfig& solved,
                             const cv::Mat& corrected, const cv::Point2f& mm)
{
    const cv::Point2f seen = cardphotos::photoPointThroughLens(lens, lens.cameraMatrix, mmToIdeal, mm);
    std::vector<cv::Point2f> undistorted;
    cv::undistortPoints(std::vector<cv::Point2f>{seen}, undistorted, solved.CameraMatrix, solved.DistCoeffs, cv::noArray(),
                        solved.NewCameraMatrix);
    return cardphotos::darkCentroid(corrected, undistorted[0], 18);
}

class WholeCalibration : public CameraWindow
{
protected:
    // Zooms the picture view in about a photo point, double-clicks it there as the user does,
    // and zooms out again.
    void doubleClickMark(VgImageShow* view, const cv::Point2f& photoPoint)
    {
        const auto onWindow = [&] {
            return view->mapToScene(view->viewTransform().map(QPointF(photoPoint.x, photoPoint.y)));
        };
        const auto wheel = [&](int delta, int times) {
            for (int i = 0; i < times; ++i) {
                const QPointF at = onWindow();
                QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(window, &event);
            }
        };
        wheel(120, 10);
        QTest::mouseDClick(window, Qt::LeftButton, {}, onWindow().toPoint());
        wheel(-120, 10);
    }
};

TEST_F(WholeCalibration, FromTheCardPhotosToTheRecordOnTheEngraverAndBack)
{
    app()->project()->setDefaultMaterial(0, 3.0, 0.0, QString(), QString());
    connectSerialWithCamera(serial);
    const QSizeF area = app()->deviceCtl()->size();

    // The calibration settings start the plate with one range, which is calibrated.
    click(QStringLiteral("settingsButton"));
    ASSERT_TRUE(eventually([&] { return shown(QStringLiteral("range0")) != nullptr; }));
    EXPECT_EQ(shown(QStringLiteral("range1")), nullptr);
    click(QStringLiteral("calibrateRowButton"), shown(QStringLiteral("range0")));
    ASSERT_TRUE(eventually([&] { return opened("cameraCalibrationDialog"); }));

    // The lens: the card in nine places in front of the camera, each found and scored.
    const cardphotos::Lens lens = cardphotos::referenceLens();
    const std::vector<cardphotos::Pose> poses = cardphotos::ninePoses();
    for (int i = 0; i < 9; ++i) {
        cameras()->setScene(bedCamera, picture(cardphotos::cardPhoto(lens, poses[i], cardphotos::photoSize())));
        click(QStringLiteral("getImage%1").arg(i));
        ASSERT_TRUE(eventually([&] { return text(QStringLiteral("mark%1").arg(i)).startsWith(QStringLiteral("✓ Score")); }))
            << "photo " << i << ": " << text(QStringLiteral("mark%1").arg(i)).toStdString();
    }
    click(QStringLiteral("calibrateButton"));
    ASSERT_TRUE(toasted(QStringLiteral("Lens calibration done")));

    // The alignment: the pattern engraved, its photo corrected by the solved lens, the marks picked.
    const std::uint64_t linesBefore = serial.motionLines();
    click(QStringLiteral("engravePatternButton"));
    ASSERT_TRUE(serial.waitFor([&] { return serial.motionLines() > linesBefore + 20; }, patienceMs));
    ASSERT_TRUE(eventually([] { return status() == Device::READY; }));
    const cv::Mat mmToIdeal = aslantBed(area, cardphotos::photoSize());
    std::vector<cv::Point2f> dots = alignmentMarks(area);
    const cv::Point2f probe(float(area.width() - 50), float(area.height() - 40));
    dots.push_back(probe);
    cameras()->setScene(bedCamera, picture(cardphotos::bedPhotoThroughLens(lens, lens.cameraMatrix, mmToIdeal,
                                                                           cardphotos::photoSize(), dots, 4.0)));
    click(QStringLiteral("getImage9"));
    auto* view = qobject_cast<VgImageShow*>(ready(QStringLiteral("markView")));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(eventually([&] { return !view->drawRect().isEmpty(); }));
    const VgCameraConfig solved = app()->camera()->getCalibrationConfig();
    const cv::Mat corrected =
        grey(app()->camera()->corectImage(QImage(app()->getAppDir() + QStringLiteral("/image/9.jpg")), QString()).value<QImage>());
    for (const cv::Point2f& mark : alignmentMarks(area))
        doubleClickMark(view, onCorrectedPhoto(lens, mmToIdeal, solved, corrected, mark));
    EXPECT_EQ(text(QStringLiteral("markCountLabel")), QStringLiteral("Marks: 4 of 4"));
    click(QStringLiteral("completeButton"));
    ASSERT_TRUE(toasted(QStringLiteral("Camera calibration complete")));
    ASSERT_TRUE(eventually([&] { return !opened("cameraCalibrationDialog"); }));

    // The range is calibrated, passes, and becomes the record in use.
    QQuickItem* row = nullptr;
    ASSERT_TRUE(eventually([&] {
        row = shown(QStringLiteral("range0"));
        return row && shown(QStringLiteral("calibrationState"), row)->property("text").toString().startsWith(QLatin1String("Calibrated "));
    }));
    click(QStringLiteral("passButton"), row);
    ASSERT_TRUE(eventually([&] { return shown(QStringLiteral("passState"), shown(QStringLiteral("range0")))->property("text") == QStringLiteral("Passed"); }));
    EXPECT_EQ(cameraManager()->calibrationStatus(), CameraManager::Calibrated);
    const CameraConfigList rows = configModel()->getConfigs();
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject calibrated = rows.first().recordToJson();

    // Written into the engraver's record store and read back from it.
    click(QStringLiteral("writeEngraverButton"));
    ASSERT_TRUE(toasted(QStringLiteral("Write complete: 1")));
    const auto stored = serial.records();
    ASSERT_TRUE(stored.count("99"));
    EXPECT_EQ(stored.at("99").rfind("#1.7.9#", 0), 0u);
    app()->camera()->setConfigTree({}, app()->camera()->plateOrder());
    click(QStringLiteral("readEngraverButton"));
    ASSERT_TRUE(toasted(QStringLiteral("The calibration was read from the engraver")));
    const CameraConfigList back = app()->camera()->findConfigs(app()->camera()->getCrrMachineId(),
                                                               app()->camera()->getCrrDeviceName(), QStringLiteral("Standard Plate"));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first().recordToJson(), calibrated);

    // The bed under the design: a dot lands where it lies.
    QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("cameraSettingsDialog")), "close");
    takeCanvasPhoto();
    ASSERT_TRUE(eventually([] { return app()->getCanvas()->getBackgroundGrid()->getImage().width() == 3 * 381; }));
    const QPointF seen = seenOnCanvas(QPointF(probe.x, probe.y), 30);
    EXPECT_NEAR(seen.x(), probe.x, 1.0);
    EXPECT_NEAR(seen.y(), probe.y, 1.0);
}

// A calibration file holding one record of a machine's camera on one plate.
QByteArray calibrationFile(const QString& machine, const QString& camera, const QString& plate, const VgCameraConfig& record)
{
    DeviceConfigMap tree;
    tree[machine.toUtf8()][camera.toUtf8()][plate.toUtf8()] = {record};
    PlateOrderMap order;
    order[machine.toUtf8()][camera.toUtf8()] = QStringList{plate};
    return EngraverConfigDocument::build(tree, order, machine, camera).toJson();
}

TEST_F(CameraWindow, SettingsKeepPlatesRangesFilesAndTheEngraversCopy)
{
    fakes::FakeNetEngraver& fake = net;
    ASSERT_TRUE(fake.start());
    connectNetworked(fake);
    openPanel();
    click(QStringLiteral("settingsButton"));
    ASSERT_TRUE(eventually([&] { return opened("cameraSettingsDialog") && shown(QStringLiteral("range0")) != nullptr; }));
    VgCamera* camera = app()->camera();
    VgCameraConfigModel* model = configModel();

    // The user's plates come after the built-in ones, and keep the order they are given.
    click(QStringLiteral("platesButton"));
    for (const QString& plate : {QStringLiteral("Glass Plate"), QStringLiteral("Slate")}) {
        type(QStringLiteral("newPlateName"), plate);
        click(QStringLiteral("addPlateButton"));
    }
    ASSERT_EQ(model->getPlateList(), (QStringList{"Standard Plate", "Honeycomb Plate", "Glass Plate", "Slate"}));
    click(QStringLiteral("plateUp"), shown(QStringLiteral("plate1")));
    click(QStringLiteral("plateDelete"), shown(QStringLiteral("plate0")));
    EXPECT_EQ(model->getPlateList(), (QStringList{"Standard Plate", "Honeycomb Plate", "Glass Plate"}));
    QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("platePopup")), "close");

    // A plate of its own starts with one range; ranges are added and deleted.
    QMetaObject::invokeMethod(ready(QStringLiteral("plateChoice")), "activated", Q_ARG(int, 2));
    ASSERT_TRUE(eventually([&] { return camera->getCrrPlateName() == QLatin1String("Glass Plate") && model->rowCount() == 1; }));
    click(QStringLiteral("addRangeButton"));
    ASSERT_TRUE(eventually([&] { return shown(QStringLiteral("range1")) != nullptr; }));
    EXPECT_EQ(shown(QStringLiteral("fromBox"), shown(QStringLiteral("range1")))->property("value").toInt(), 3);
    EXPECT_EQ(shown(QStringLiteral("toBox"), shown(QStringLiteral("range1")))->property("value").toInt(), 5);
    click(QStringLiteral("deleteRangeButton"), shown(QStringLiteral("range1")));
    ASSERT_TRUE(eventually([&] { return model->rowCount() == 1; }));

    // A calibration file: a damaged one is refused, a good one fills the standard plate, the one
    // that an engraver's copy must hold.
    QMetaObject::invokeMethod(ready(QStringLiteral("plateChoice")), "activated", Q_ARG(int, 0));
    ASSERT_TRUE(eventually([&] { return camera->getCrrPlateName() == QLatin1String("Standard Plate"); }));
    QTemporaryDir files;
    const QString machine = camera->getCrrMachineId();
    const QString cameraName = camera->getCrrDeviceName();
    VgCameraConfig record = knownRecord(cardphotos::referenceLens(), aslantBed(QSizeF(358, 268), cv::Size(2048, 1536)),
                                        cv::Size(2048, 1536), QSizeF(358, 268), 3.0);
    record.To = 4;
    QFile good(files.filePath(QStringLiteral("good.txt")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(calibrationFile(machine, cameraName, QStringLiteral("Standard Plate"), record));
    good.close();
    QFile damaged(files.filePath(QStringLiteral("damaged.txt")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"CameraConfig\": [");
    damaged.close();
    click(QStringLiteral("importButton"));
    type(QStringLiteral("cameraFilePath"), damaged.fileName());
    EXPECT_TRUE(toasted(QStringLiteral("Failed to import parameters. Please check the file format")));
    click(QStringLiteral("importButton"));
    type(QStringLiteral("cameraFilePath"), good.fileName());
    EXPECT_TRUE(toasted(QStringLiteral("Calibration parameters imported")));
    ASSERT_TRUE(eventually([&] {
        QQuickItem* row = shown(QStringLiteral("range0"));
        QQuickItem* state = row ? shown(QStringLiteral("calibrationState"), row) : nullptr;
        return state && state->property("text").toString().startsWith(QLatin1String("Calibrated "))
               && shown(QStringLiteral("toBox"), row)->property("value").toInt() == 4;
    }));

    // Exported again, with the suffix the file dialog adds.
    click(QStringLiteral("exportButton"));
    type(QStringLiteral("cameraFilePath"), files.filePath(QStringLiteral("exported")));
    ASSERT_TRUE(eventually([&] { return QFile::exists(files.filePath(QStringLiteral("exported.txt"))); }));
    QFile exported(files.filePath(QStringLiteral("exported.txt")));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QJsonObject exportedTree = QJsonDocument::fromJson(exported.readAll()).object();
    EXPECT_EQ(exportedTree.value("CameraConfig").toArray().size(), 1);
    EXPECT_EQ(exportedTree.value("CameraConfig")[0].toObject().keys(), QStringList{machine});
    EXPECT_EQ(systemConfigCtl()->defaultOpenSavePath(), QUrl::fromLocalFile(files.path()).toString());

    // The networked engraver keeps the records as its camera file and hands them back.
    click(QStringLiteral("writeEngraverButton"));
    ASSERT_TRUE(toasted(QStringLiteral("Write complete: 1")));
    QByteArray stored;
    for (const auto& file : fake.state().files) {
        if (file.first == QLatin1String("cameraConfig.txt"))
            stored = file.second;
    }
    EXPECT_TRUE(stored.contains("Standard Plate")) << stored.constData();
    camera->setConfigTree({}, camera->plateOrder());
    click(QStringLiteral("readEngraverButton"));
    ASSERT_TRUE(toasted(QStringLiteral("The calibration was read from the engraver")));
    const CameraConfigList back = camera->findConfigs(camera->getCrrMachineId(), cameraName, QStringLiteral("Standard Plate"));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.first().WorldMatrix.at<double>(0, 2), record.WorldMatrix.at<double>(0, 2));
    QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("cameraSettingsDialog")), "close");

    // The printable card, from the calibration dialog.
    click(QStringLiteral("calibrationButton"));
    ASSERT_TRUE(eventually([&] { return opened("cameraCalibrationDialog"); }));
    click(QStringLiteral("downloadCardButton"));
    type(QStringLiteral("cameraFilePath"), files.filePath(QStringLiteral("card")));
    QFile card(files.filePath(QStringLiteral("card.pdf")));
    ASSERT_TRUE(eventually([&] { return card.exists(); }));
    ASSERT_TRUE(card.open(QIODevice::ReadOnly));
    EXPECT_TRUE(card.read(5) == "%PDF-");
}

TEST_F(CameraWindow, APhotoThatCannotBeReadIsToldWithWhatToTryAndTheCalibrationHasAWayOut)
{
    fakes::FakeNetEngraver& fake = net;
    fake.updateState([](fakes::NetEngraverState& s) { s.photo = QByteArray("no picture here"); });
    ASSERT_TRUE(fake.start());
    connectNetworked(fake);
    openPanel();
    const QString told = QStringLiteral(
        "The engraver's photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.");
    takeCanvasPhoto();
    EXPECT_TRUE(toasted(told)) << "Take Photo";

    click(QStringLiteral("calibrationButton"));
    ASSERT_TRUE(eventually([&] { return opened("cameraCalibrationDialog"); }));
    toasts->clear();
    click(QStringLiteral("getImage0"));
    EXPECT_TRUE(toasted(told)) << "Get Image";
    click(QStringLiteral("cameraCalibrationClose"));
    ASSERT_TRUE(eventually([&] { return !opened("cameraCalibrationDialog"); }));
    click(QStringLiteral("calibrationButton"));
    ASSERT_TRUE(eventually([&] { return opened("cameraCalibrationDialog"); }));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(eventually([&] { return !opened("cameraCalibrationDialog"); }));
}

TEST_F(CameraWindow, TheExposureSliderNeverWaitsForTheEngraver)
{
    fakes::FakeNetEngraver& fake = net;
    ASSERT_TRUE(fake.start());
    connectNetworked(fake);
    ASSERT_TRUE(eventually([] { return cameraPosition()->exposure() != 0; })) << "the engraver's exposure is read";
    fake.setDelay("/media/setExposure", 2000);
    openPanel();
    click(QStringLiteral("calibrationButton"));
    ASSERT_TRUE(eventually([&] { return opened("cameraCalibrationDialog"); }));
    QQuickItem* slider = ready(QStringLiteral("exposureSlider"));
    ASSERT_NE(slider, nullptr);
    const int before = cameraPosition()->exposure();
    QTest::mouseClick(window, Qt::LeftButton, {},
                      slider->mapToScene(QPointF(slider->width() * 0.75, slider->height() / 2)).toPoint());
    const int chosen = qRound(slider->property("value").toDouble());
    ASSERT_GT(chosen, before);
    // The window goes on while the engraver takes its time: the value is asked for and not yet taken.
    ASSERT_TRUE(eventually([&] { return fake.requestPaths().contains("/media/setExposure"); }));
    EXPECT_EQ(cameraPosition()->exposure(), before);
    EXPECT_TRUE(eventually([&] { return cameraPosition()->exposure() == chosen; }));
    EXPECT_EQ(fake.state().exposure, *vg::camera::uiToDeviceExposure(chosen, 1, 2000));
}

} // namespace cameraWindowTest

int main(int argc, char** argv)
{
    return runAppTests(argc, argv, [](VgApplication& app) {
        qmlWarnings::install();
        if (::testing::GTEST_FLAG(list_tests))
            return 0;
        cameraWindowTest::cameras() = std::make_shared<fakes::FakeCameraBackend>();
        cameraWindowTest::cameras()->plug(cameraWindowTest::bedCamera, cameraWindowTest::bedCameraName,
                                          QList<QSize>{QSize(640, 480), QSize(1280, 960)});
        vg::camera::installCameraBackend(cameraWindowTest::cameras());
        app.initQmlEngine();
        QQuickWindow* window = cameraWindowTest::mainWindow();
        if (!window)
            return 1;
        window->resize(1280, 800);
        window->requestActivate();
        return QTest::qWaitForWindowActive(window) ? 0 : 1;
    });
}
