#pragma once
// The outcome of one command exchange with a serial engraver, as its caller receives it.
#include "device/serial/StatusReport.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vg::device {

struct ExchangeReply
{
    enum Outcome {
        Answered,     // ended by "ok"
        Refused,      // ended by an error line ("error:N", "ERROR:NN", "ERROR")
        TimedOut,     // no end within the time given
        Disconnected, // the line was closed or lost, or never open
        Overflow,     // the reply grew past its bounds, or too many exchanges were waiting
    };

    Outcome outcome = Disconnected;
    // The reply's lines in order, its end included; what came before a time-out.
    QStringList lines;
    // The status report the reply holds, read on the link's thread; empty where there is none.
    StatusReport report;

    bool ended() const { return outcome == Answered || outcome == Refused; }
    // The lines joined with "<br>", as the console shows a reply.
    QString text() const { return lines.join(QStringLiteral("<br>")); }

    // Whether a line ends a reply: GRBL's "ok" and "error:N", the maker's "ERROR:NN" and the
    // record store's bare "ERROR".
    static bool endsReply(const QString& line)
    {
        return line.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0
               || line.startsWith(QLatin1String("error"), Qt::CaseInsensitive);
    }
};

using ExchangeDone = std::function<void(const ExchangeReply& reply)>;

} // namespace vg::device
