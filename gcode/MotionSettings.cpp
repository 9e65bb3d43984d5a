/*
 * Keeps a value and an origin for each number in a fixed table. The table and m_entries share one
 * index, which slot() finds, so both must have the same length and order. Report text passes from
 * readReport() through readReportLine() to set(), so controller values meet the same checks as
 * those set directly.
 */
#include "gcode/MotionSettings.h"

#include <QRegularExpression>
#include <QtNumeric>
#include <QStringList>

namespace motionSettingsDetail {

// The controller's defaults for a laser build, where a model gives no values of its own.
struct Default
{
    int number;
    double value;
};
constexpr std::array<Default, 12> kDefaults = {{{1, 25.0},
                                                {11, 0.010},
                                                {32, 1.0},
                                                {100, 80.0},
                                                {101, 80.0},
                                                {102, 80.0},
                                                {110, 6000.0},
                                                {111, 6000.0},
                                                {112, 600.0},
                                                {120, 1000.0},
                                                {121, 1000.0},
                                                {122, 100.0}}};

} // namespace motionSettingsDetail

const QList<int>& MotionSettings::numbers()
{
    // Built once on first use and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<int> all = [] {
        QList<int> list;
        for (const auto& entry : motionSettingsDetail::kDefaults)
            list << entry.number;
        return list;
    }();
    return all;
}

bool MotionSettings::isKnown(int number)
{
    return slot(number) >= 0;
}

int MotionSettings::slot(int number)
{
    for (size_t i = 0; i < motionSettingsDetail::kDefaults.size(); ++i) {
        if (motionSettingsDetail::kDefaults[i].number == number)
            return int(i);
    }
    return -1;
}

MotionSettings::MotionSettings()
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_entries[i] = {motionSettingsDetail::kDefaults[i].value, Origin::Model};
}

double MotionSettings::value(int number) const
{
    const int i = slot(number);
    // An unknown number reads as 0, the same as a stored zero; isKnown() tells them apart.
    return i < 0 ? 0.0 : m_entries[size_t(i)].value;
}

MotionSettings::Origin MotionSettings::origin(int number) const
{
    const int i = slot(number);
    return i < 0 ? Origin::Model : m_entries[size_t(i)].origin;
}

bool MotionSettings::set(int number, double value, Origin origin)
{
    const int i = slot(number);
    // NaN would pass the comparison with zero, so finiteness is tested as well. Zero itself is
    // fine below 100: $32=0 turns laser mode off.
    if (i < 0 || !qIsFinite(value) || value < 0.0)
        return false;
    // Steps, rates and accelerations divide the moves: none of them may be zero.
    if (number >= 100 && value <= 0.0)
        return false;
    m_entries[size_t(i)] = {value, origin};
    return true;
}

bool MotionSettings::readReportLine(const QString& line)
{
    // The whole line must fit, so a value followed by a comment is refused. Four digits at most
    // keep the number within an int.
    static const QRegularExpression pattern(QStringLiteral("^\\s*\\$(\\d{1,4})=([-+]?\\d*\\.?\\d+)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const double value = match.captured(2).toDouble(&ok);
    return ok && set(match.captured(1).toInt(), value, Origin::Controller);
}

int MotionSettings::readReport(const QString& report)
{
    int taken = 0;
    // A "\r\n" pair leaves an empty part between its two characters, which is skipped. A number
    // that appears twice counts twice, and its last value stays.
    for (const QString& line : report.split(QRegularExpression(QStringLiteral("[\\r\\n]|<br>")), Qt::SkipEmptyParts))
        taken += readReportLine(line) ? 1 : 0;
    return taken;
}

// Origins count too: equal values from the model table and from the controller compare as
// different.
bool MotionSettings::operator==(const MotionSettings& other) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].value != other.m_entries[i].value || m_entries[i].origin != other.m_entries[i].origin)
            return false;
    }
    return true;
}
