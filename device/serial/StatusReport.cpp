#include "device/serial/StatusReport.h"

#include <QRegularExpression>
#include <algorithm>

namespace vg::device {

StatusReport StatusReport::read(const QString& line)
{
    StatusReport report;
    // An exchange's reply may hold the report after other lines ("ok<br>[Idle|..."): the state
    // word runs from the bracket nearest before the first field.
    const int bar = line.indexOf(QLatin1Char('|'));
    const int open = bar > 0 ? std::max(line.lastIndexOf(QLatin1Char('<'), bar), line.lastIndexOf(QLatin1Char('['), bar)) : -1;
    if (open >= 0 && bar > open + 1)
        report.state = line.mid(open + 1, bar - open - 1);
    static const QRegularExpression position(QStringLiteral("\\|MPos:([-]?[\\d.]+),([-]?[\\d.]+),([-]?[\\d.]+)"));
    const QRegularExpressionMatch at = position.match(line);
    if (at.hasMatch()) {
        report.hasPosition = true;
        report.x = at.captured(1).toDouble();
        report.y = at.captured(2).toDouble();
        report.z = at.captured(3).toDouble();
    }
    static const QRegularExpression buffer(QStringLiteral("\\|Bf:(\\d+),(\\d+)"));
    const QRegularExpressionMatch free = buffer.match(line);
    if (free.hasMatch())
        report.freeBytes = free.captured(2).toInt();
    return report;
}

} // namespace vg::device
