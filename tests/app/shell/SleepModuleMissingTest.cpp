// The sleep inhibitor built with a sleep module that is not there: it does nothing, crashes
// nothing, and the log tells why once.
#include "app/shell/SleepInhibitor.h"
#include "tests/vision/VisionTestSupport.h"

#include <algorithm>

namespace {

class SleepModuleMissingTest : public VisionTest
{
};

TEST_F(SleepModuleMissingTest, theInhibitorDoesNothingAndTheLogSaysWhyOnce)
{
    startLog();
    {
        SleepInhibitor inhibitor(QStringLiteral("An engraver is connected"));
        inhibitor.inhibit();
        inhibitor.inhibit();
        EXPECT_FALSE(inhibitor.isInhibited());
        inhibitor.release();
    }
    SleepInhibitor another(QStringLiteral("An engraver is connected"));
    another.inhibit();
    EXPECT_FALSE(another.isInhibited());

    const std::vector<std::string> lines = logLines();
    const auto told = std::count_if(lines.cbegin(), lines.cend(), [](const std::string& line) {
        return line.find("cannot be loaded") != std::string::npos &&
               line.find("libnowhere_sleep.so") != std::string::npos;
    });
    EXPECT_EQ(told, 1);
}

} // namespace
