#pragma once
// The controller settings that decide how fast a GRBL-style controller runs a program, each with
// where its value came from. Numbers are the controller's own: $1 idle-lock delay (ms), $11
// junction deviation (mm), $32 laser mode, $100-$102 steps/mm, $110-$112 maximum rate (mm/min),
// $120-$122 acceleration (mm/s²), axes X, Y, Z.
#include <QList>
#include <QMetaType>
#include <QString>

#include <array>

class MotionSettings
{
public:
    enum class Origin {
        Model,      // the engraver model's table
        Controller, // read from the controller ($$)
        User,       // changed in the device settings
    };

    // The numbers this model reads, in the controller's order.
    static const QList<int>& numbers();
    static bool isKnown(int number);

    // Every value at the controller firmware's own defaults for a laser engraver.
    MotionSettings();

    double value(int number) const;
    Origin origin(int number) const;
    // False, and nothing changes, for a number this model does not read or a value it cannot
    // run with (no steps, no rate, no acceleration, a negative deviation).
    bool set(int number, double value, Origin origin);
    // A settings report line as "$110=6000.000"; false for any other line.
    bool readReportLine(const QString& line);
    // Every line of a `$$` report; the count of values taken.
    int readReport(const QString& report);

    double idleLockMs() const { return value(1); }
    double junctionDeviation() const { return value(11); }
    bool laserMode() const { return value(32) != 0.0; }
    double stepsPerMm(int axis) const { return value(100 + axis); }
    double maxRate(int axis) const { return value(110 + axis); }
    double acceleration(int axis) const { return value(120 + axis); }

    bool operator==(const MotionSettings& other) const;
    bool operator!=(const MotionSettings& other) const { return !(*this == other); }

private:
    struct Entry
    {
        double value = 0.0;
        Origin origin = Origin::Model;
    };
    static int slot(int number);

    std::array<Entry, 12> m_entries;
};

Q_DECLARE_METATYPE(MotionSettings)
