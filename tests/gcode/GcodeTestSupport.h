#pragma once
// Shared set-up of the G-code tests: the machine the writers are handed, as the application builds
// it from the engraver state, the connection, the kit and the chuck diameter.
#include "GrblGrammar.h"
#include "gcode/MachineSetup.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& lines, std::ostream* os)
{
    *os << "{\n";
    for (const QString& line : lines)
        *os << "  \"" << line.toStdString() << "\"\n";
    *os << "}";
}

class Device;
class WkGCode;

namespace vg::device {
class IDeviceBase;
}

// Starts each test without an engraver state, with a plain serial connection, the standard plate
// and no chuck diameter.
class GcodeGlobalsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes a current device of the given model (its steps per mm as the controller left them).
    Device* useDevice(int deviceType);
    void setKit(int kit);
    // Makes the current connection one of the given kind (2 serial, 4 HTTP) and model whose state
    // object is the current device (made of model 0 when there is none yet).
    vg::device::IDeviceBase* useConnection(int connectionKind, int deviceType = 0);

    // The machine as set up now, and a writer that reads it for each program.
    MachineSetup machine() const;
    void followMachine(WkGCode& gcode) const;

private:
    Device* m_device = nullptr;
    vg::device::IDeviceBase* m_connection = nullptr;
    int m_kit = 0;
};

// The sum of one axis's words over the program's relative (G91) stretches, exactly, in units of
// 0.00001: a relative program that returns to its start sums to 0 on every axis.
qint64 relativeSum(const QStringList& program, QChar axis);

struct VgJobItem;
class VgLayer;
// Two 10 mm hatch rows 0.1 mm apart on layer, joined by the fill's round turnaround past the
// right end.
VgJobItem hatchRows(VgLayer* layer);

// The lines a test makes one at a time, kept in order to be checked as one program.
class LineLog
{
public:
    QString operator()(const QString& line)
    {
        lines << line;
        return line;
    }
    QStringList lines;
};

#define EXPECT_GRBL(program) EXPECT_EQ(grblGrammarError(program), QString())
#define EXPECT_GRBL_WITH_A(program) EXPECT_EQ(grblGrammarError(program, GrblGrammarOptions{true}), QString())
