/*
 * Runs sample controller lines through StatusReport::read and compares every field it fills,
 * including the values left when a line carries no status.
 */
#include "device/serial/StatusReport.h"

#include <gtest/gtest.h>

using vg::device::StatusReport;

TEST(StatusReport, ReadsStatePositionAndFreeBufferOnce)
{
    struct Case
    {
        const char* line;
        const char* state;
        bool hasPosition;
        double x, y, z;
        // The second number of the Bf field: Bf:15,128 gives 128. A line without the field gives
        // -1.
        int freeBytes;
    };
    const Case cases[] = {
        {"<Idle|MPos:1.500,-2.000,0.250|Bf:15,128|FS:0,0>", "Idle", true, 1.5, -2.0, 0.25, 128},
        {"[Hold:0|MPos:0.000,0.000,0.000]", "Hold:0", true, 0, 0, 0, -1},
        {"<Run|WPos:1.000,1.000,0.000|Bf:3,40>", "Run", false, 0, 0, 0, 40},
        {"ok<br>[Idle|MPos:3.000,4.000,5.000]", "Idle", true, 3, 4, 5, -1},
        {"ok", "", false, 0, 0, 0, -1},
        {"[MSG:Pgm End]", "", false, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const StatusReport report = StatusReport::read(QString::fromLatin1(c.line));
        EXPECT_EQ(report.state, QString::fromLatin1(c.state));
        EXPECT_EQ(report.isReport(), *c.state != '\0');
        // Only MPos counts as a position, so the WPos row expects false and zeros.
        EXPECT_EQ(report.hasPosition, c.hasPosition);
        EXPECT_DOUBLE_EQ(report.x, c.x);
        EXPECT_DOUBLE_EQ(report.y, c.y);
        EXPECT_DOUBLE_EQ(report.z, c.z);
        EXPECT_EQ(report.freeBytes, c.freeBytes);
    }
}
