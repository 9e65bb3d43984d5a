#include "device/SerialPortWorker.h"

#include "device/Device.h"
#include "app/shell/ThreadHandOver.h"

#include <QDebug>
#include <QEventLoop>
#include <QSerialPort>

namespace vg::device {

SerialPortWorker::SerialPortWorker(const QString& portName, QThread* receiverThread)
    : m_portName(portName), m_receiverThread(receiverThread)
{
}

void SerialPortWorker::run()
{
    if (!m_portName.isEmpty())
        processPort(m_portName);
    // Seen by the owner behind its wait().
    VG_TSAN_RELEASE(this);
}

void SerialPortWorker::processPort(const QString& portname)
{
    qDebug() << "processPort1";
    auto* device = new Device;
    QObject::connect(device, &Device::happenError, this, &SerialPortWorker::happenError);
    QObject::connect(device, &Device::doorStatus, this, &SerialPortWorker::doorStatus);
    QObject::connect(device, &Device::resetFail, this, &SerialPortWorker::resetFail);
    QObject::connect(device, &Device::sigSerialError, this, [this, portname](int error) {
        if (error == QSerialPort::PermissionError)
            emit sigPermissionError(portname);
    });
    // The greeting answers through this thread's events.
    QEventLoop greeting;
    QObject::connect(device, &Device::connectFinished, &greeting, &QEventLoop::quit);
    device->connect(portname);
    greeting.exec();
    device->disconnect();
    QThread::msleep(100);
    QObject::disconnect(device, nullptr, this, nullptr);
    // Pushed from here: a thread that has ended cannot give its objects away.
    device->moveToThread(m_receiverThread);
    qDebug() << "processPort2";
    // The probe crosses to the receiver through Qt's event queue.
    VG_TSAN_RELEASE(device);
    emit portProcessed(portname, device);
}

} // namespace vg::device
