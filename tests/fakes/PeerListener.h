#pragma once
// A listening socket of a fake peer with a thread of its own, so that a test blocked in a call,
// a wait or a blocking request never stalls the peer that should answer it.
#include <QHostAddress>
#include <QObject>
#include <QThread>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace fakes {

class PeerListener
{
public:
    explicit PeerListener(const QString& name);
    ~PeerListener();
    PeerListener(const PeerListener&) = delete;
    PeerListener& operator=(const PeerListener&) = delete;

    // Listens anew (port 0: any free one) and hands every new connection, on the peer's thread,
    // to accept; the sockets are the listener's children.
    bool listen(const QHostAddress& address, quint16 port, std::function<void(QTcpSocket*)> accept);
    // Drops every connection without a word to the peer's handlers, and stops listening.
    void close();
    quint16 port() const;
    QHostAddress address() const;
    // Runs work on the peer's thread and returns when it has run; inline when called from there.
    void run(const std::function<void()>& work);

private:
    void closeOnThread();

    QThread worker;
    QObject* anchor;
    QTcpServer* server = nullptr;
    QHostAddress boundAddress;
    quint16 boundPort = 0;
};

} // namespace fakes
