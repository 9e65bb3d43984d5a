#include "tests/fakes/PeerListener.h"

#include "app/shell/ThreadHandOver.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace fakes {

PeerListener::PeerListener(const QString& name)
    : anchor(new QObject)
{
    worker.setObjectName(name);
    anchor->moveToThread(&worker);
    vg::markEndOf(&worker);
    worker.start();
}

PeerListener::~PeerListener()
{
    close();
    worker.quit();
    worker.wait();
    // The stack the caller lent to the thread's last calls is reused from here on.
    VG_TSAN_ACQUIRE(&worker);
    delete anchor;
}

bool PeerListener::listen(const QHostAddress& address, quint16 port, std::function<void(QTcpSocket*)> accept)
{
    bool listening = false;
    run([&] {
        closeOnThread();
        server = new QTcpServer;
        listening = server->listen(address, port);
        boundAddress = address;
        boundPort = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, server, [this, accept] {
            while (QTcpSocket* socket = server->nextPendingConnection()) {
                socket->setParent(server);
                accept(socket);
            }
        });
    });
    return listening;
}

void PeerListener::close()
{
    run([this] { closeOnThread(); });
}

void PeerListener::closeOnThread()
{
    if (!server)
        return;
    const QList<QTcpSocket*> sockets = server->findChildren<QTcpSocket*>();
    for (QTcpSocket* socket : sockets) {
        socket->disconnect();
        socket->abort();
    }
    delete server;
    server = nullptr;
}

quint16 PeerListener::port() const
{
    return boundPort;
}

QHostAddress PeerListener::address() const
{
    return boundAddress;
}

void PeerListener::run(const std::function<void()>& work)
{
    if (QThread::currentThread() == &worker) {
        work();
        return;
    }
    // The blocking call returns through a semaphore ThreadSanitizer does not see: what the work did
    // is marked on the listener for the caller to see.
    QMetaObject::invokeMethod(anchor, vg::handedOver([this, &work] {
        work();
        VG_TSAN_RELEASE(this);
    }), Qt::BlockingQueuedConnection);
    VG_TSAN_ACQUIRE(this);
}

} // namespace fakes
