// The vision log under contention and the tool parameters' re-read, in calls per second.
#include "source/logger/Logger.h"
#include "source/tools/ToolParameters.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Runs in a fresh folder holding a configuration at WARN, so error records reach the file.
class BenchFolder
{
public:
    // The folder is entered before the configuration is written, because the file name is
    // relative. The former working directory is kept for the destructor.
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vision-bench-XXXXXX").string();
        m_folder = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        std::ofstream("configComputerVision.json") << R"({"configLogger": {"logPriority": "WARN"}, "configTools": {
            "AF_VERBOSE": false, "AF_VIEW_IMAGE": false, "SAVED_IMAGES_DIR": "saved", "AF_TOLERANCE": 1e-6,
            "AF_PICS_LIMITED_SIZE": 1073741824}})";
    }
    ~BenchFolder()
    {
        // Leaves the folder before deleting it. With the error_code overload a failed removal does
        // not throw out of the destructor.
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};

// Set-up and teardown are free functions, so the folder passes between them through this pointer.
BenchFolder* folder = nullptr;

void startLog(const benchmark::State&)
{
    // The folder comes first because the logger is given the current directory. For a benchmark
    // with several threads this runs once, before the threads start, so all four share one log.
    folder = new BenchFolder;
    logger::initialize(".", ".");
}

void stopLog(const benchmark::State&)
{
    // The log ends while its folder still exists; deleting the folder first would take the
    // directory away beneath it.
    logger::terminate();
    delete folder;
    folder = nullptr;
}

void logFromThreads(benchmark::State& state)
{
    for (auto _ : state)
        logger::log("bench.cpp", "logFromThreads", 42, -200);
    // Each thread reports its own 25,000 iterations and the library adds them up, so the rate
    // covers 100,000 calls.
    state.SetItemsProcessed(state.iterations());
}
// 4 threads x 25,000 calls.
BENCHMARK(logFromThreads)->Setup(startLog)->Teardown(stopLog)->Threads(4)->Iterations(25000)->UseRealTime();

void fetchParameters(benchmark::State& state)
{
    double tolerance = 0;
    // Adding up the tolerance and passing on the sum keeps the compiler from dropping the calls.
    for (auto _ : state)
        benchmark::DoNotOptimize(tolerance += af::fetchParameters().tolerance);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(fetchParameters)->Setup(startLog)->Teardown(stopLog)->Iterations(10000)->UseRealTime();

} // namespace
