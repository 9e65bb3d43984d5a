#pragma once
// Shared ground of the vision library tests: every case works in a fresh folder of its own (the
// libraries use paths relative to the working directory), with the vision log written there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class VisionTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the vision log in the working folder at the given priority ("" writes no configuration).
    static void startLog(const std::string& priority = "WARN");
    // The lines of the vision log written so far, without their date and time.
    static std::vector<std::string> logLines();
    static void writeFile(const std::filesystem::path& path, const std::string& text);
    static std::string readFile(const std::filesystem::path& path);

    std::filesystem::path folder() const { return m_folder; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_folder;
};
