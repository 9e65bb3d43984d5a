/*
 * Builds each note as one HTML string from an arrow, the time and, for failures, the message.
 */
#include "firmware/FlasherTimingLabel.h"

namespace {

QString timingArrow(FlasherTimingLabel::Direction direction)
{
    return direction == FlasherTimingLabel::Upload ? QStringLiteral("↑") : QStringLiteral("↓");
}

} // namespace

QString FlasherTimingLabel::success(Direction direction, qint64 ms)
{
    return QStringLiteral("<span style=\"color: green\">%1 %2ms</span>").arg(timingArrow(direction)).arg(ms);
}

QString FlasherTimingLabel::stored(Direction direction, qint64 ms)
{
    return QStringLiteral("<span style=\"color: green\">%1 %2ms</p>").arg(timingArrow(direction)).arg(ms);
}

QString FlasherTimingLabel::failure(Direction direction, qint64 ms, const QString& message)
{
    // All three texts go in at one pass, so a %1 inside the message stays as it is; escaping keeps
    // its angle brackets from acting as tags.
    return QStringLiteral("<span style=\"color: red\">%1 %2ms %3</p>")
        .arg(timingArrow(direction), QString::number(ms), message.toHtmlEscaped());
}
