/*
 * Sends commands one at a time and gathers the lines that answer each. submit puts an exchange in
 * m_waiting, startNext moves it to m_current and writes it, offer collects lines until one ends
 * the reply, and finish hands over the result and goes on. After a timeout or an overlong reply
 * the queue enters a skipping state, so that late lines are not taken for the next command's
 * answer. One timer serves both the reply deadline and the skipping period.
 */
#include "device/serial/ExchangeQueue.h"

#include <QDebug>
#include <utility>

namespace vg::device {

namespace {

bool isStatusReport(const QString& line)
{
    return line.startsWith(QLatin1Char('[')) && line.contains(QLatin1String("|MPos:"));
}

bool asksStatus(const QString& command)
{
    return command.startsWith(QLatin1Char('?'));
}

} // namespace

ExchangeQueue::ExchangeQueue(Writer writer, QObject* parent)
    : QObject(parent), m_write(std::move(writer)), m_deadline(new QTimer(this))
{
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &ExchangeQueue::onDeadline);
}

ExchangeQueue::~ExchangeQueue()
{
    // Callers still waiting are told Disconnected instead of hearing nothing.
    abandon();
}

void ExchangeQueue::setLimits(const Limits& limits)
{
    m_limits = limits;
}

void ExchangeQueue::submit(const QString& command, int timeoutMs, HandOver<QObject> caller, ExchangeDone done,
                           bool lineOpen)
{
    // A timeout of zero or less becomes 1 ms.
    Exchange exchange{command, qMax(timeoutMs, 1), std::move(caller), std::move(done)};
    if (!lineOpen) {
        deliver(exchange, {ExchangeReply::Disconnected, {}});
        return;
    }
    // Counts only the queue, not the exchange in flight: with a limit of 1, one command can run
    // while another waits.
    if (static_cast<int>(m_waiting.size()) >= m_limits.maxWaiting) {
        qWarning() << "exchange refused, too many waiting:" << command;
        deliver(exchange, {ExchangeReply::Overflow, {}});
        return;
    }
    m_waiting.push_back(std::move(exchange));
    startNext();
}

bool ExchangeQueue::offer(const QString& line)
{
    // The rest of a given-up reply is swallowed, and true tells the caller that the line was used
    // here. The line that ends it frees the queue early.
    if (m_skipping) {
        if (ExchangeReply::endsReply(line)) {
            m_skipping = false;
            m_deadline->stop();
            startNext();
        }
        return true;
    }
    // False leaves the line to others. Status reports that nobody asked for also pass by, so they
    // do not end up in another command's reply.
    if (!m_current || (isStatusReport(line) && !wantsStatusReports()))
        return false;
    m_lines.append(line);
    m_bytes += line.size();
    // The end is tested before the limits, so a reply whose closing line is exactly number
    // maxLines still counts as complete.
    if (ExchangeReply::endsReply(line)) {
        // A closing line other than "ok", in any letter case, means the command was refused.
        const bool refused = line.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0;
        finish(refused ? ExchangeReply::Refused : ExchangeReply::Answered);
    } else if (m_lines.size() >= m_limits.maxLines || m_bytes > m_limits.maxBytes) {
        qWarning() << "exchange reply too long:" << m_current->command << m_lines.size() << "lines";
        finish(ExchangeReply::Overflow);
    }
    return true;
}

bool ExchangeQueue::wantsStatusReports() const
{
    return m_current && asksStatus(m_current->command);
}

bool ExchangeQueue::busy() const
{
    return m_current || m_skipping || !m_waiting.empty();
}

void ExchangeQueue::abandon()
{
    m_deadline->stop();
    m_skipping = false;
    if (m_current) {
        const Exchange ended = std::move(*m_current);
        m_current.reset();
        deliver(ended, {ExchangeReply::Disconnected, std::exchange(m_lines, {})});
    }
    m_bytes = 0;
    // The queue is emptied before the callbacks go out, so a new submit from one of them cannot
    // disturb the loop.
    std::deque<Exchange> waiting = std::exchange(m_waiting, {});
    for (const Exchange& exchange : waiting)
        deliver(exchange, {ExchangeReply::Disconnected, {}});
}

void ExchangeQueue::startNext()
{
    if (m_current || m_skipping || m_waiting.empty())
        return;
    m_current = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_lines.clear();
    m_bytes = 0;
    // Started before the write, so that a reply arriving during the write can stop it.
    m_deadline->start(m_current->timeoutMs);
    m_write(m_current->command);
}

void ExchangeQueue::finish(ExchangeReply::Outcome outcome)
{
    const Exchange ended = std::move(*m_current);
    m_current.reset();
    deliver(ended, {outcome, std::exchange(m_lines, {})});
    m_bytes = 0;
    if (outcome == ExchangeReply::TimedOut || outcome == ExchangeReply::Overflow) {
        // The engraver may still be answering. With a 500 ms timeout the queue waits up to another
        // 1000 ms for the end of that reply before it sends the next command.
        m_skipping = true;
        m_deadline->start(2 * ended.timeoutMs);
        return;
    }
    m_deadline->stop();
    startNext();
}

void ExchangeQueue::onDeadline()
{
    // No end came while skipping, so the old reply is given up and the next command goes out.
    if (m_skipping) {
        m_skipping = false;
        startNext();
        return;
    }
    if (!m_current)
        return;
    qWarning() << "exchange timed out:" << m_current->command << "after" << m_current->timeoutMs << "ms";
    finish(ExchangeReply::TimedOut);
}

void ExchangeQueue::deliver(const Exchange& exchange, ExchangeReply reply)
{
    if (!exchange.done)
        return;
    reply.report = StatusReport::read(reply.text());
    // The function holds its own copy of the callback and the reply, so it stays valid if it runs
    // after the exchange is gone.
    exchange.caller([done = exchange.done, reply = std::move(reply)](QObject*) { done(reply); });
}

} // namespace vg::device
