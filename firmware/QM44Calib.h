#pragma once
// The calibrations a QM44 engraver runs on itself at the factory: the two-step laser-head
// calibration, the auto-focus calibration and an auto-focus test run. Each step sends one request
// through the current connection's HTTP driver and ends in successStep or errorStep; calibInfo
// tells the dialog which step runs and which succeeded.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <memory>

class CloudReplyGate;

namespace vg::device {
class DeviceManager;
}

class QM44Calib : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap calibInfo READ getCalibInfo NOTIFY calibInfoChanged)
public:
    // Announces itself to its owner, which hands it the connections.
    explicit QM44Calib(QObject* parent = nullptr);
    ~QM44Calib() override;

    // The connections whose current one is the engraver calibrated; without them every step fails.
    void setDeviceManager(vg::device::DeviceManager* manager);

    Q_INVOKABLE QVariantMap getCalibInfo() const;
    // Step 1 starts the laser-head calibration over; step 2 follows it. Other steps are refused.
    Q_INVOKABLE void laserHeadStep(int index);
    Q_INVOKABLE void focusCalibStep();
    Q_INVOKABLE void focusdStep();

signals:
    void errorStep(const QString& str);
    void successStep(const QString& str);
    void calibInfoChanged();

private:
    struct Flags
    {
        bool laserHeadStep1 = false;
        bool laserHeadStep1IsDoing = false;
        bool laserHeadStep2 = false;
        bool laserHeadStep2IsDoing = false;
        bool focusCalib = false;
        bool focusCalibIsDoing = false;
        bool focus = false;
        bool focusIsDoing = false;
    };
    Flags m_flags;
    std::unique_ptr<CloudReplyGate> m_gate;
    QPointer<vg::device::DeviceManager> m_devices;
};
