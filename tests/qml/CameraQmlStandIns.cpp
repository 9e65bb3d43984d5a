/*
 * Fills the QML modules "org.Vg.qml" and "VGCaptureComponent" with two C++ types registered for
 * their enumerations and two QML documents taken from the caller's folder.
 */
#include "CameraQmlStandIns.h"

#include "device/Device.h"

#include <QObject>
#include <QUrl>
#include <QtQml>

namespace cameraQml {

class CameraManagerEnums : public QObject
{
    Q_OBJECT
public:
    enum CameraStatus { Disconnected = 0, Connected = 1 };
    // Q_ENUM puts the values in the meta-object, where QML looks up CameraManager.Connected; a
    // plain enum would be undefined there.
    Q_ENUM(CameraStatus)
    enum CalibrationStatus { Uncalibrated = 0, Calibrated = 1 };
    Q_ENUM(CalibrationStatus)
};

// Call before the engine loads a document that imports these modules, as main does ahead of
// quick_test_main_with_setup.
void registerStandIns(const QString& liveViewDir)
{
    qmlRegisterUncreatableType<CameraManagerEnums>("org.Vg.qml", 1, 0, "CameraManager",
                                                    QStringLiteral("enumerations only"));
    // The engraver's states, by the program's own names.
    qmlRegisterUncreatableType<Device>("org.Vg.qml", 1, 0, "Device", QStringLiteral("enumerations only"));
    qmlRegisterType(QUrl::fromLocalFile(liveViewDir + QStringLiteral("/RecordingLiveView.qml")), "VGCaptureComponent",
                    1, 0, "VGCaptureVideo");
    qmlRegisterType(QUrl::fromLocalFile(liveViewDir + QStringLiteral("/RecordingImageShow.qml")), "org.Vg.qml", 1, 0,
                    "VgImageShow");
}

} // namespace cameraQml

#include "CameraQmlStandIns.moc"
