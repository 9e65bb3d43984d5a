#pragma once
// The user interface's handle on automatic focusing: focus now, calibrate the focus probe, reset
// Z, on the engraver that is current. The model's back end is chosen on every change of the
// current device (and at once when the owner hands in the device controller); outcomes arrive
// through focusError, always in a later turn of the event loop. Lives on the GUI thread.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class DeviceCtl;
class QTimer;

namespace vg::device {
class DeviceManager;
}

namespace vg::focus::detail {
class IAutoFocus;
}

class LaserAutoFocus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int supportAutoFocus READ supportAutoFocus NOTIFY supportAutoFocusChanged)
    // Whether a focus run of the current model can be stopped before its end.
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY canCancelChanged)
public:
    explicit LaserAutoFocus(QObject* parent = nullptr);
    ~LaserAutoFocus() override;

    // 1 while a back end is held.
    int supportAutoFocus() const;
    bool canCancel() const;
    // The owner hands in the device controller that tells the current device and the device
    // manager that holds the networked connections.
    void setPeers(DeviceCtl* deviceCtl, vg::device::DeviceManager* devices);

public slots:
    // The run starts half a second later, with the back end held then.
    void startFocus();
    void startFocusCalibration();
    void zMoveToZero();
    // Stops a focus run: one not started yet does not start, one under way stops at its next
    // step where the model allows it (canCancel). A stopped run reports no outcome.
    void cancelFocus();

signals:
    void supportAutoFocusChanged(bool support);
    void enabledChanged(bool enable);
    void canCancelChanged();
    // 0 success; -1 no networked engraver, a disconnected one or a calibration that failed;
    // 7002005 a request unanswered; IAutoFocus's moduleWithoutProbe and commandRefused for the
    // serial model's own run; else the engraver's own result code.
    void focusError(int errorCode, const QString& msg);

private slots:
    void updateDevice();

private:
    void setSupportAutoFocus(bool support);
    void setEnabled(bool enabled);

    QPointer<DeviceCtl> m_deviceCtl;
    QPointer<vg::device::DeviceManager> m_devices;
    std::shared_ptr<vg::focus::detail::IAutoFocus> m_backEnd;
    // The half second between the request and the run; tied to this object's lifetime.
    QTimer* m_start = nullptr;
    bool m_support = false;
    bool m_enabled = false;
};
