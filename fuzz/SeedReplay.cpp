// The fuzz targets' own main in the normal build: each input named on the command line (a file,
// or every file of a folder) goes once through the target, so that the suite links every target
// and replays its seeds and findings. A crash, hang or sanitizer report fails the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Only some targets set themselves up.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& named)
{
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    if (std::filesystem::is_directory(named, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(named, error))
            if (entry.is_regular_file(error))
                inputs.push_back(entry.path());
    } else if (std::filesystem::is_regular_file(named, error)) {
        inputs.push_back(named);
    }
    return inputs;
}

// The settings of whatever runs stay in a folder of this run's own.
std::filesystem::path privateHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(variable, pattern.c_str(), 1);
    return pattern;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path home = privateHome();
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i)
        for (const auto& input : inputsOf(argv[i]))
            inputs.push_back(input);
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (const auto& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "%s (%zu bytes)\n", input.c_str(), bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
    std::error_code error;
    if (!home.empty())
        std::filesystem::remove_all(home, error);
    // Nothing replayed is a broken test, not a pass.
    return inputs.empty() ? 1 : 0;
}
