/*
 * Forms the request addresses for the engraver and the server, measures elapsed time, and passes
 * each reply through the gate with word on whether it still belongs to the current record.
 */
#include "firmware/FirmwareFlasherPrivate.h"

#include "net/HttpManagerReplyWrapper.h"

FirmwareFlasherPrivate::FirmwareFlasherPrivate(QObject* owner)
    : transport(std::make_shared<HttpManager>())
    , gate(owner)
{
    transport->start();
}

FirmwareFlasherPrivate::~FirmwareFlasherPrivate()
{
    gate.close();
    transport->stop();
}

QString FirmwareFlasherPrivate::deviceUrl(const QString& path) const
{
    return QStringLiteral("http://%1%2").arg(deviceHost, path);
}

QString FirmwareFlasherPrivate::serverUrl(const QString& path) const
{
    return QStringLiteral("%1%2").arg(serverAddress, path);
}

void FirmwareFlasherPrivate::restartClock()
{
    clock.restart();
}

qint64 FirmwareFlasherPrivate::elapsedMs() const
{
    // A set pinnedClock takes precedence over the real timer; without one the result stays 0 until
    // restartClock has run.
    if (pinnedClock)
        return pinnedClock();
    return clock.isValid() ? clock.elapsed() : 0;
}

void FirmwareFlasherPrivate::deliver(const std::shared_ptr<HttpManagerReplyWrapper>& wrapper, Handler handler,
                                     int idleMs)
{
    wrapper->setConnectTimeout(requestLimitMs);
    wrapper->setIdleTimeout(idleMs);
    // Copied at sending: a request sent in generation 3 whose reply arrives after a bump to 4
    // still reaches handler, but with current false.
    const quint64 sentIn = generation;
    gate.deliver(wrapper, [this, sentIn, handler](const CloudReply& reply) { handler(reply, sentIn == generation); });
}
