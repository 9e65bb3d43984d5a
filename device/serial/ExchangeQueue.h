#pragma once
// Command exchanges with a serial engraver that nobody waits for: each command goes out once the
// exchanges before it have ended (the controller answers in order), and its reply goes to the
// caller's thread. Every exchange ends: with its reply, its time-out, the line's loss, or when
// its reply grows past the bounds. Lives on the Device's thread, as a child of the Device.
#include "device/serial/ExchangeReply.h"
#include "device/serial/HandOver.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

namespace vg::device {

class ExchangeQueue : public QObject
{
    Q_OBJECT
public:
    struct Limits
    {
        int maxLines = 256;
        int maxBytes = 16 * 1024;
        // Exchanges waiting behind the one under way.
        int maxWaiting = 64;
    };

    // Writes one command on the line as it is.
    using Writer = std::function<void(const QString& command)>;

    ExchangeQueue(Writer writer, QObject* parent = nullptr);
    // What is still under way or waiting ends as Disconnected.
    ~ExchangeQueue() override;

    void setLimits(const Limits& limits);

    // Queues an exchange; lineOpen false ends it at once as Disconnected. done runs through caller,
    // never inside this call.
    void submit(const QString& command, int timeoutMs, HandOver<QObject> caller, ExchangeDone done, bool lineOpen);
    // A line that belongs to no job; true when it went to an exchange (or was skipped as the rest
    // of one), false when no exchange waits for it.
    bool offer(const QString& line);
    // Status reports belong to an exchange only when it asked for one.
    bool wantsStatusReports() const;
    // An exchange under way, waiting, or a late reply still being skipped.
    bool busy() const;
    // The line closed or was lost: everything under way or waiting ends as Disconnected.
    void abandon();

private:
    struct Exchange
    {
        QString command;
        int timeoutMs = 0;
        HandOver<QObject> caller;
        ExchangeDone done;
    };

    void startNext();
    // Hands the current exchange its reply; a reply that did not end leaves its rest to be skipped.
    void finish(ExchangeReply::Outcome outcome);
    void onDeadline();
    static void deliver(const Exchange& exchange, ExchangeReply reply);

    Writer m_write;
    Limits m_limits;
    std::deque<Exchange> m_waiting;
    std::optional<Exchange> m_current;
    QStringList m_lines;
    int m_bytes = 0;
    // After a time-out or an overlong reply the rest of that reply, should it come, is skipped up to
    // its end or for twice its time-out, so that it cannot pass for the next exchange's reply.
    bool m_skipping = false;
    QTimer* m_deadline;
};

} // namespace vg::device
