#pragma once
// One engraver connection as the rest of the program sees it: engraving, framing, jogging,
// homing, focus height, firing and the model's properties. SerialPortDevice drives a USB serial
// engraver; the networked engraver has its own implementation. Each keeps the engraver's live
// state in a Device it owns.
#include "device/discovery/DeviceInfo.h"
#include "device/profiles/DeviceTypes.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

class Device;

namespace vg::device {

// A machine position: x, y, z, a and two values every producer leaves at 0.
struct Coordinates
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float a = 0.0f;
    float reserved1 = 0.0f;
    float reserved2 = 0.0f;
};

class IDeviceBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QList<float> supportPowers READ supportPowers CONSTANT)
    Q_PROPERTY(qint32 defaultPower READ defaultPower CONSTANT)
    Q_PROPERTY(bool supportCamera READ supportCamera CONSTANT)
    Q_PROPERTY(bool supportAutoFocus READ supportAutoFocus CONSTANT)
    Q_PROPERTY(bool supportRedBlueLaser READ supportRedBlueLaser CONSTANT)
    Q_PROPERTY(float canvasWidth READ canvasWidth CONSTANT)
    Q_PROPERTY(float canvasHeight READ canvasHeight CONSTANT)
public:
    enum EDeviceState { Unknown = 0, Idel = 1, Jogging = 2, Alarm = 3, Processing = 4, Pause = 5, FirmwareUpdating = 6 };
    Q_ENUM(EDeviceState)

    explicit IDeviceBase(QObject* parent = nullptr);

    virtual bool isConnected() const = 0;
    // Starts connecting without waiting: true when connected by the time it returns. An attempt it
    // starts ends later with connectFinished; a call made while an attempt runs returns false and
    // that attempt's outcome comes.
    virtual bool tryConnect() = 0;
    // Connects and hands the outcome to done on context's thread: at once when connected already,
    // else when the attempt (this call's or the one running) ends. Called on this object's thread.
    void connectThen(QObject* context, std::function<void(bool connected)> done);
    virtual void disconnect() = 0;
    virtual int deviceType() const = 0;
    virtual ConnectionKind connectionKind() const = 0;

    virtual void startEngrave() = 0;
    virtual void pauseEngrave(bool pause) = 0;
    virtual void stopEngrave() = 0;
    virtual void moveUp(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue) = 0;
    virtual void moveLeft(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue) = 0;
    virtual void moveRight(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue) = 0;
    virtual void moveDown(bool isShiftPressed, bool isCtrlPressed, double distanceValue, double speedValue) = 0;
    virtual void home() = 0;
    virtual void zUp(double distance) = 0;
    virtual void zDown(double distance) = 0;
    virtual void zReset() = 0;
    virtual void fire(bool isOpen, int power) = 0;
    virtual void workframeReset() = 0;
    virtual void startBorder(bool cycleFlag) = 0;
    virtual void stopBorder() = 0;
    virtual void restartBorder() = 0;

    virtual QString displayName() const;
    virtual QString imageUrl() const;
    virtual QList<float> supportPowers() const;
    virtual qint32 defaultPower() const;
    virtual bool supportCamera() const;
    virtual bool supportAutoFocus() const;
    virtual bool supportRedBlueLaser() const;
    virtual float canvasWidth() const;
    virtual float canvasHeight() const;
    // The engraver's serial and device numbers as last read (empty when unknown).
    virtual QString SN() const = 0;
    virtual QString DN() const = 0;
    // Both numbers, asked again where they are unknown; done runs later on context's thread, once,
    // while context exists. Called on this object's thread.
    virtual void requestIdentity(QObject* context, std::function<void(const QString& sn, const QString& dn)> done);
    void setTypeProfile(const DeviceTypeProfile& profile);
    const DeviceTypeProfile& typeProfile() const { return m_typeProfile; }

    // The state object of the connection; null until the implementation creates it.
    Device* device() const { return m_device; }
    // Its status changes come as deviceStatusChanged from then on.
    void setDevice(Device* device);
    // What the firmware update asks of the state object, so that it needs none of it: whether the
    // engraver is ready for an offer, whether one waits already, and the verified package offered.
    bool isReady() const;
    bool hasNewFirmware() const;
    void offerFirmware(const QString& path, const QString& md5, const QString& version);
    const DeviceInfo& deviceInfo() const { return m_deviceInfo; }
    void setDeviceInfo(const DeviceInfo& info) { m_deviceInfo = info; }

    virtual QString firmwareVersion() const = 0;
    // A Device::FireDetectLevel.
    virtual void setFireDetectLevel(int level);
    virtual void requestWorkProgress();
    // Whether the engraver takes a firmware update now; done runs later on context's thread, once,
    // while context exists (false when the engraver refuses or does not answer). Called on this
    // object's thread.
    virtual void requestOtaAllowed(QObject* context, std::function<void(bool allowed)> done) = 0;
    virtual void setAssistLight(int index, bool isOpen);
    // An absolute move: axis names ("X", "Y") and their values; needResetting homes first.
    virtual void movingCoordinates(const QVariantList& coordinates, const QVariantList& values, bool needResetting) = 0;
    virtual Coordinates coordinates() const = 0;
    virtual void setFanShutdownDelay(int delay) = 0;
    // Machine position of the profile's laser origin corner: index 2 (bottom left) is (0, 0),
    // 0 gives (0, h), 1 gives (w, h), 3 gives (w, 0). (0, 0) without a profile.
    virtual Coordinates originOffset() const;
    virtual void coordinateRequest(bool isOpen) = 0;

signals:
    void sigConnectionChanged(bool isConnected);
    // A connection attempt ended.
    void connectFinished(bool connected);
    void coordinatesChanged(const vg::device::Coordinates& coordinates);
    // The state object's status changed.
    void deviceStatusChanged();

protected:
    // A jog's distance: Shift moves five times as far, Ctrl a fifth as far.
    static double jogDistance(double distance, bool isShiftPressed, bool isCtrlPressed);

private:
    DeviceTypeProfile m_typeProfile;
    Device* m_device = nullptr;
    DeviceInfo m_deviceInfo;
};

} // namespace vg::device

Q_DECLARE_METATYPE(vg::device::Coordinates)
