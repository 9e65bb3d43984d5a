#pragma once
// The calibrations a QM44 engraver runs on itself at the factory: the two-step laser-head
// calibration, the auto-focus calibration and an auto-focus test run. Each step sends one request
// through the current connection's HTTP driver and ends in successStep or errorStep; calibInfo
// tells the dialog which step runs and which succeeded.
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

class CloudReplyGate;

class QM44Calib : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap calibInfo READ getCalibInfo NOTIFY calibInfoChanged)
public:
    explicit QM44Calib(QObject* parent = nullptr);
    ~QM44Calib() override;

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
};
