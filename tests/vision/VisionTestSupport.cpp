/*
 * Gives each test a temporary folder as its working directory and takes it away again afterwards,
 * with helpers to write and read files there. The working directory belongs to the whole process,
 * so tests sharing one process must not overlap.
 */
#include "VisionTestSupport.h"

#include "source/logger/Logger.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

void VisionTest::SetUp()
{
    m_previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "vision-test-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so the string must be writable and is the real
    // path only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    std::filesystem::current_path(m_folder);
}

void VisionTest::TearDown()
{
    // The log stops before its folder is left and deleted.
    logger::terminate();
    std::filesystem::current_path(m_previous);
    // With an error code, remove_all does not throw when a file cannot be deleted.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void VisionTest::startLog(const std::string& priority)
{
    if (!priority.empty())
        writeFile("configComputerVision.json", R"({"configLogger": {"logPriority": ")" + priority + R"("}})");
    logger::initialize(".", ".");
}

std::vector<std::string> VisionTest::logLines()
{
    std::istringstream text(readFile("logAutoFocusing.log"));
    std::vector<std::string> lines;
    // "YYYY-MM-DD HH:MM:SS " comes first on every line.
    for (std::string line; std::getline(text, line);)
        lines.push_back(line.size() > 20 ? line.substr(20) : line);
    return lines;
}

void VisionTest::writeFile(const std::filesystem::path& path, const std::string& text)
{
    // A bare file name has no parent, and creating an empty path would fail.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the text can be read at once.
    std::ofstream(path, std::ios::binary) << text;
}

std::string VisionTest::readFile(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    text << stream.rdbuf();
    return text.str();
}
