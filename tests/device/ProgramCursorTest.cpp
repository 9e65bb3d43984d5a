// The lines a program's parts put on the line, in order, each with one line end.
#include "device/serial/ProgramCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vg::device::ProgramCursor;

TEST(ProgramCursor, WalksEveryPartInOrderWithOneLineEndALine)
{
    // An empty part anywhere is skipped; a line that ends in its own line end (the homing line)
    // and an empty line get exactly one.
    const ProgramCursor empty;
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(ProgramCursor({GcodeProgram(), GcodeProgram()}).lineCount(), 0);
    EXPECT_TRUE(ProgramCursor({GcodeProgram(), GcodeProgram()}).atEnd());

    ProgramCursor cursor({GcodeProgram(), GcodeProgram::fromLines({"$x"}), GcodeProgram(),
                          GcodeProgram::fromLines({"$H\n", "", "G1X1S10"}), GcodeProgram::fromLines({"M2"})});
    EXPECT_EQ(cursor.lineCount(), 5);
    std::vector<std::string> sent;
    for (; !cursor.atEnd(); cursor.next())
        sent.emplace_back(cursor.line());
    EXPECT_EQ(sent, (std::vector<std::string>{"$x\n", "$H\n", "\n", "G1X1S10\n", "M2\n"}));
}
