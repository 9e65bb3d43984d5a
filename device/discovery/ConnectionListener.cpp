/*
 * Looks for an engraver on the USB network link. Every tick checks whether this computer has a
 * suitable local address and, if so, asks the fixed USB address for its model on a pool thread. A
 * known model name leaves as ipDiscovered and then as devDiscoveredType. m_probe marks the probe
 * under way: tick() starts no second one while it is set, and probeFinished() and stop() clear it.
 */
#include "device/discovery/ConnectionListener.h"

#include "app/shell/ThreadHandOver.h"
#include "device/discovery/DeviceModelProbe.h"
#include "device/profiles/DeviceTypes.h"

#include <QDebug>
#include <algorithm>
#include <QNetworkInterface>
#include <QtConcurrent>

namespace vg::device {

namespace {

// As long as the timer's period, so a probe without an answer can last into the next tick, which
// then does nothing.
constexpr int listenerProbeMs = 1000;

} // namespace

ConnectionListener::ConnectionListener(DiscoverySettings settings, LocalAddresses localAddresses, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)),
      m_localAddresses(localAddresses ? std::move(localAddresses) : LocalAddresses(&systemLocalAddresses))
{
    // Lets the type travel as a signal argument between threads.
    qRegisterMetaType<EDeviceType>();
    m_timer.setInterval(1000);
    connect(this, &ConnectionListener::ipDiscovered, this, &ConnectionListener::onIpDiscovered);
    connect(&m_timer, &QTimer::timeout, this, &ConnectionListener::tick);
}

ConnectionListener::~ConnectionListener()
{
    stop();
    // stop() only asks the probe to end. Waiting here keeps it from outliving the listener; with
    // no probe begun this returns at once.
    m_probeFuture.waitForFinished();
}

void ConnectionListener::start()
{
    qInfo() << "Start ConnectionListener";
    m_timer.start();
}

void ConnectionListener::stop()
{
    m_timer.stop();
    if (m_probeCancellation)
        m_probeCancellation->cancel();
    if (m_probe) {
        m_probe->deleteLater();
        // Cleared so that the dropped probe's result is ignored and a new start() need not wait
        // for it.
        m_probe.clear();
    }
}

QList<QHostAddress> ConnectionListener::systemLocalAddresses()
{
    QList<QHostAddress> addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        // Interfaces that are down or unplugged, and the loopback one, say nothing about a link to
        // an engraver.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries)
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                addresses.append(entry.ip());
    }
    return addresses;
}

void ConnectionListener::tick()
{
    const QList<QHostAddress> addresses = m_localAddresses();
    const bool onPrivateNetwork = std::any_of(addresses.begin(), addresses.end(), [](const QHostAddress& address) {
        // This is a test on the text: an address in the 10. range does not count.
        return address.protocol() == QAbstractSocket::IPv4Protocol
               && address.toString().startsWith(QLatin1String("192.168."));
    });
    if (!onPrivateNetwork || m_probe)
        return;
    // Host and port are copied into the lambda, so the pool thread never touches the listener.
    const QString host = m_settings.usbNetworkAddress;
    const quint16 port = m_settings.httpPort;
    const ScanCancellationPtr cancellation = std::make_shared<ScanCancellation>();
    m_probeCancellation = cancellation;
    auto* watcher = new QFutureWatcher<QString>(this);
    m_probe = watcher;
    const QPointer<QFutureWatcher<QString>> guarded(watcher);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, guarded] {
        if (guarded)
            probeFinished(guarded.data());
    });
    m_probeFuture = QtConcurrent::run(vg::handedOver(
        [host, port, cancellation] { return requestDeviceModel(host, port, listenerProbeMs, cancellation); }));
    // Set after finished is connected, or a quick probe could end unheard.
    watcher->setFuture(m_probeFuture);
}

void ConnectionListener::probeFinished(QFutureWatcher<QString>* watcher)
{
    // Deleted later because this runs inside the watcher's own signal.
    watcher->deleteLater();
    // A probe that stop() dropped is no longer heard.
    if (m_probe != watcher)
        return;
    m_probe.clear();
    const auto& types = deviceModelNames().byName;
    const auto type = types.constFind(watcher->result());
    // An unknown name ends quietly. The timer runs on in either case, so an engraver that keeps
    // answering is reported again until stop().
    if (type != types.constEnd())
        emit ipDiscovered(m_settings.usbNetworkAddress, *type);
}

void ConnectionListener::onIpDiscovered(const QString& ip, EDeviceType type)
{
    qInfo() << "onIpDiscovered:" << ip << "type:" << int(type);
    emit devDiscoveredType(ip, type);
}

} // namespace vg::device
