#pragma once
// One status report of the controller ("<Idle|MPos:1.000,2.000,0.000|Bf:15,128>", or with "[" and
// "]" as the link forwards it), read once where it arrives: the value that crosses to the engraver
// state with its line.
#include <QMetaType>
#include <QString>

namespace vg::device {

struct StatusReport
{
    // The state word ("Idle", "Run", "Hold:0", "Jog", "Home", "Alarm"); empty for another line.
    QString state;
    bool hasPosition = false;
    // The machine position (MPos), mm.
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    // The serial buffer's free bytes (the second field of Bf:); -1 without it.
    int freeBytes = -1;

    bool isReport() const { return !state.isEmpty(); }
    // The report a line (or an exchange's reply) holds; an empty one where there is none.
    static StatusReport read(const QString& line);
};

} // namespace vg::device

Q_DECLARE_METATYPE(vg::device::StatusReport)
