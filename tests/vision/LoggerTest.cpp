/*
 * Checks the logger: how status codes become names and priorities, which records pass the
 * configured threshold, and what goes to the file and what to the console. Each case starts the
 * logger in a working folder, writes a few records and reads back the log or a captured std::cout.
 * Initialize and terminate bracket the logging, and records outside that span are dropped. The
 * last case covers the size limit that is applied when a log is opened again.
 */
#include "VisionTestSupport.h"

#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

namespace {

using VisionLogTest = VisionTest;

TEST_F(VisionLogTest, RecordsNameTheCodeAtThePriorityOfItsSign)
{
    // At this threshold a record of each sign is written: negative codes as ERROR, 0 as INFO,
    // positive ones as WARN.
    startLog("info");
    logger::log("a.cpp", "f", 12, -200);
    logger::logWithMessage("a.cpp", "f", 12, 0, "done");
    // The sign decides, not the name: this code is called an ERROR but is positive, so it is
    // logged as WARN. An unlisted code loses its name but keeps the priority of its sign, as 2 and
    // -3 show.
    logger::log("a.cpp", "f", 12, 7022001);
    logger::log("a.cpp", "f", 12, -3);
    logger::log("a.cpp", "f", 12, -999999);
    logger::log("a.cpp", "f", 12, 2);
    logger::log("a.cpp", "f", 12, -60001);
    EXPECT_THAT(logLines(), ElementsAre(
        "ERROR : File \"a.cpp\", line 12, in f: STATUS_FILE_OPEN_ERROR",
        "INFO : a.cpp : f : 12 : STATUS_OK : done",
        "WARN : File \"a.cpp\", line 12, in f: STATUS_AF_NO_LIGHT_ERROR",
        "ERROR : File \"a.cpp\", line 12, in f: STATUS_UNKNOWN_ERROR",
        "ERROR : File \"a.cpp\", line 12, in f: STATUS_UNKNOWN_ERROR",
        "WARN : File \"a.cpp\", line 12, in f: STATUS_UNKNOWN_ERROR",
        "ERROR : File \"a.cpp\", line 12, in f: UNEXPECTED_CONTOUR_CRITERIONS_ERROR"));
    // The raw first line is checked here because the lines compared above carry no time stamp.
    const std::string file = readFile("logAutoFocusing.log");
    EXPECT_THAT(file.substr(0, file.find('\n')),
        MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ERROR : File .*"));
}

TEST_F(VisionLogTest, EveryListedCodeKeepsItsOneNameAfterTwoStarts)
{
    std::vector<std::pair<int, std::string>> listed;
// The code list is a macro that applies its argument to each name and value pair. This one turns
// every pair into a table row, with #name giving the name as text, so the test follows the list
// itself.
#define VX_TEST_LIST(name, value) listed.emplace_back(value, #name);
    VX_STATUS_CODES(VX_TEST_LIST)
#undef VX_TEST_LIST
    std::set<int> distinct;
    for (const auto& entry : listed)
        distinct.insert(entry.first);
    ASSERT_EQ(listed.size(), 88u);
    // As many distinct values as entries means no value is listed twice; a shared value could not
    // be logged under both names.
    ASSERT_EQ(distinct.size(), 88u);

    startLog("WARN");
    // The second start must not add a second output to the file. If it did, each record would
    // appear twice and the line by line comparison below would fail.
    startLog("WARN");
    for (const auto& [code, name] : listed)
        logger::log("t.cpp", "g", 1, code);
    const std::vector<std::string> lines = logLines();
    std::size_t next = 0;
    for (const auto& [code, name] : listed) {
        if (code == 0)
            continue; // INFO lies below the threshold
        // ASSERT and not EXPECT, because the next statement indexes lines and must not run past
        // its end.
        ASSERT_LT(next, lines.size());
        EXPECT_EQ(lines[next++], std::string(code > 0 ? "WARN" : "ERROR") + " : File \"t.cpp\", line 1, in g: " + name);
    }
    EXPECT_EQ(next, lines.size());
}

// One start per row, each in a folder of its own; a start without a usable name keeps the name of
// the start before, so the row without a file comes first.
TEST_F(VisionLogTest, ThresholdFollowsTheConfiguredPriority)
{
    struct Row
    {
        const char* config; // null: no configuration file
        bool infoWritten;
        bool consoleDebugWritten;
    };
    // An unknown name such as verbose is not the same as no name: it drops INFO although the row
    // before it allowed INFO. The number 5 and the cut off JSON give no name, so they keep debug
    // from the row above them. Changing the order of the rows changes what these expect.
    const Row rows[] = {
        {nullptr, false, false},
        {R"({"configLogger": {"logPriority": "info"}})", true, false},
        {R"({"configLogger": {"logPriority": "verbose"}})", false, false},
        {R"({"configLogger": {"logPriority": "NOTSET"}})", true, false},
        {R"({"configLogger": {"logPriority": "debug"}} trailing text)", true, true},
        {R"({"configLogger": {"logPriority": 5}})", true, true},
        {R"({"configLogger": )", true, true},
    };
    int index = 0;
    for (const Row& row : rows) {
        const std::string dir = "start" + std::to_string(index++);
        std::filesystem::create_directory(dir);
        if (row.config)
            writeFile(dir + "/configComputerVision.json", row.config);
        std::ostringstream console;
        // Redirected before the start and given back after terminate, so the logger's whole life
        // on the console is captured and it does not outlive the buffer.
        std::streambuf* const previous = std::cout.rdbuf(console.rdbuf());
        logger::initialize(dir, dir);
        // Each record has its own line number, by which it is found in the file: 1 is INFO, 2 WARN
        // and 3 ERROR.
        logger::log("a.cpp", "f", 1, 0);
        logger::log("a.cpp", "f", 2, 1);
        logger::log("a.cpp", "f", 3, -1);
        logger::logPrint() << "debug text";
        logger::logWarnPrint() << "warn text";
        logger::terminate();
        std::cout.rdbuf(previous);

        const std::string file = readFile(dir + "/logAutoFocusing.log");
        SCOPED_TRACE(row.config ? row.config : "no file");
        EXPECT_EQ(file.find("line 1,") != std::string::npos, row.infoWritten);
        EXPECT_NE(file.find("WARN : File \"a.cpp\", line 2,"), std::string::npos);
        EXPECT_NE(file.find("ERROR : File \"a.cpp\", line 3,"), std::string::npos);
        EXPECT_EQ(console.str().find("DEBUG : debug text") != std::string::npos, row.consoleDebugWritten);
        EXPECT_NE(console.str().find("WARN : warn text"), std::string::npos);
        EXPECT_EQ(console.str().find("File \""), std::string::npos) << "status records go to the file only";
    }
}

TEST_F(VisionLogTest, StreamsWriteOneRecordEachAtTheirPriority)
{
    startLog("WARN");
    // The pieces are gathered in a temporary that ends with the statement, so one statement makes
    // one record however many values it streams.
    logger::logFile() << "file " << 42 << " " << 1.5;
    logger::logging() << "logging";
    logger::logErrorFile() << "error";
    // INFO and DEBUG lie below WARN, so these two leave no line.
    logger::logInfoFile() << "dropped";
    logger::logDebugFile() << "dropped";
    EXPECT_THAT(logLines(), ElementsAre("WARN : file 42 1.5", "WARN : logging", "ERROR : error"));
}

TEST_F(VisionLogTest, FindsItsFilesWithOrWithoutSeparators)
{
    logger::log("a.cpp", "f", 1, -1); // not started: nothing, no failure
    std::filesystem::create_directory("logs");
    writeFile("configComputerVision.json", R"({"configLogger": {"logPriority": "ERROR"}})");
    // An empty configuration folder means the working folder. That the file was found shows in the
    // next record: code 1 is a WARN, and the configured ERROR threshold drops it.
    logger::initialize("", "logs");
    logger::log("a.cpp", "f", 1, 1);
    logger::log("a.cpp", "f", 2, -1);
    logger::terminate();
    logger::initialize("./", "logs/");
    logger::log("a.cpp", "f", 3, -1);
    logger::terminate();
    logger::log("a.cpp", "f", 4, -1); // terminated: nothing
    const std::string text = readFile("logs/logAutoFocusing.log");
    EXPECT_EQ(text.find("line 1,"), std::string::npos);
    EXPECT_NE(text.find("line 2,"), std::string::npos);
    EXPECT_NE(text.find("line 3,"), std::string::npos);
    EXPECT_EQ(text.find("line 4,"), std::string::npos);
}

TEST_F(VisionLogTest, KeepsALogOfOneGibibyteAndDeletesALargerOne)
{
    const std::uintmax_t gibibyte = 1073741824u;
    // The limit itself is still allowed: 1073741824 bytes are kept, one more byte and the log is
    // deleted.
    for (const std::uintmax_t size : {gibibyte, gibibyte + 1}) {
        // The temporary stream closes at the end of the statement, before the file is resized.
        std::ofstream("logAutoFocusing.log").put('x');
        std::filesystem::resize_file("logAutoFocusing.log", size); // sparse: no real gibibyte written
        startLog("WARN");
        logger::log("a.cpp", "f", 1, -1);
        // Closes the log, so that the size read next includes the record.
        logger::terminate();
        const std::uintmax_t after = std::filesystem::file_size("logAutoFocusing.log");
        if (size == gibibyte)
            EXPECT_GT(after, gibibyte) << "kept and appended to";
        else
            EXPECT_LT(after, 1000u) << "deleted and started anew";
    }
}

} // namespace
