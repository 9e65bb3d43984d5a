#pragma once
// Probes one serial port on a thread of its own: a fresh Device connects to the port, which runs
// the engraver handshake, disconnects and is handed to the receiver of portProcessed.
#include <QString>
#include <QThread>

class Device;

namespace vg::device {

class SerialPortWorker : public QThread
{
    Q_OBJECT
public:
    // The probing device is handed to receiverThread with the result.
    SerialPortWorker(const QString& portName, QThread* receiverThread);

    Q_INVOKABLE void processPort(const QString& portname);

signals:
    // The receiver owns device.
    void portProcessed(const QString& portname, Device* device);
    void sigPermissionError(const QString& port);
    void happenError(int errornum);
    void doorStatus(int status);
    void resetFail();

protected:
    void run() override;

private:
    QString m_portName;
    QThread* m_receiverThread;
};

} // namespace vg::device
