/*
 * Runs a segmentation program as a child process and trades data with it through files in
 * ./interlayer. executeSAM drives the sequence: it writes the picture, the settings and the
 * prompts, runs the program to its end, then reads the contours and scales them to the picture.
 * Paths are relative, so the working directory must not change during a run. Only executeSAM takes
 * runMutex; the steps it calls use the same files without it.
 */
#include "SegmentationRunner.h"

#include "PictureFiles.h"
#include "source/logger/Logger.h"
#include "source/logger/StatusCode.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

extern char** environ;

namespace modelInference {

namespace {
// The exchange files are fixed names in one folder: one run at a time.
std::mutex runMutex;
// Told to the program in info.txt and used again to scale its contours; both uses must agree.
constexpr int frameWidth = 480;
constexpr int frameHeight = 270;

// One prompt a line, its numbers joined by ",".
int writePrompts(const char* path, const std::vector<std::vector<int>>& prompts, std::size_t size)
{
    // Truncating means that an empty prompt list leaves an empty file rather than the prompts of
    // an earlier run.
    std::ofstream file(path, std::ios::trunc);
    if (!file)
        return STATUS_FILE_OPEN_ERROR;
    for (const std::vector<int>& prompt : prompts) {
        // Lines already written stay in the file, so after this code the program must not be
        // started.
        if (prompt.size() != size)
            return STATUS_DATA_SIZE_ERROR;
        for (std::size_t i = 0; i < size; ++i)
            file << (i ? "," : "") << prompt[i];
        file << '\n';
    }
    return STATUS_OK;
}

bool parseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    // The whole text must be a number: "12" passes, while "", " 12" and "12a" are refused.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}
} // namespace

int writeInfoForSAM()
{
    std::ofstream file("./interlayer/info.txt", std::ios::trunc);
    if (!file)
        return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR);
    file << "inputPath=./interlayer/pictureToBeSegmented.png\n"
            "outputPath=./interlayer/contours.txt\n"
            "samCheckpointPath=./interlayer/sam_vit_b_01ec64.pth\n"
            "modelType=vit_b\n"
            "device=cpu\n"
            "width="
         << frameWidth << "\nheight=" << frameHeight << "\n";
    return STATUS_OK;
}

int writePointsForSAM(const std::vector<std::vector<int>>& points)
{
    // writePrompts does not log, so the record made here tells a points failure from a boxes
    // failure.
    const int code = writePrompts("./interlayer/points.txt", points, 2);
    return code == STATUS_OK ? code : VXLOG_STATUS(code);
}

int writeBBoxesForSAM(const std::vector<std::vector<int>>& boxes)
{
    const int code = writePrompts("./interlayer/bboxes.txt", boxes, 4);
    return code == STATUS_OK ? code : VXLOG_STATUS(code);
}

// Started by its absolute path with an argument vector: no shell reads the command line.
int runSegmenter(const std::string& program)
{
    // argv points into these strings, so the vector must outlive the spawn and not change once the
    // pointers are taken.
    std::vector<std::string> arguments = {program, "./interlayer/info.txt", "./interlayer/points.txt", "./interlayer/bboxes.txt"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns the error number itself, so errno is not consulted here.
    if (const int error = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ))
        return VXLOG_STATUS(STATUS_SYSTEM_ERROR, std::generic_category().message(error));
    int status = 0;
    // A signal can interrupt the wait; repeating it keeps the child from being left running
    // unobserved.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return VXLOG_STATUS(STATUS_SYSTEM_ERROR, std::generic_category().message(errno));
    }
    // A child ended by a signal counts as failed too. The raw wait status is logged: on Linux,
    // exit code 1 appears as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return VXLOG_STATUS(STATUS_SYSTEM_ERROR, "runner status " + std::to_string(status));
    return STATUS_OK;
}

// Appends to pieces. "a;b;" gives "a" and "b" with no empty last piece, "a;;b" has an empty middle
// one, and empty text gives none.
int splitByDelimiter(const std::string& text, char delimiter, std::vector<std::string>& pieces)
{
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, delimiter);)
        pieces.push_back(piece);
    return STATUS_OK;
}

int readContoursForSAM(const std::string& path, std::vector<std::vector<cv::Point>>& contours)
{
    std::ifstream file(path);
    if (!file)
        return VXLOG_STATUS(STATUS_FILE_OPEN_ERROR);
    // One contour a line: "10,20;30,40" becomes two points, and a blank line becomes an empty
    // contour. On a bad point the contours of earlier lines remain in the result.
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> points;
        splitByDelimiter(line, ';', points);
        std::vector<cv::Point> contour;
        for (const std::string& point : points) {
            std::vector<std::string> fields;
            splitByDelimiter(point, ',', fields);
            // Fields after the second are ignored.
            if (fields.size() < 2)
                return VXLOG_STATUS(STATUS_DATA_EMPTY_ERROR);
            cv::Point parsed;
            if (!parseInt(fields[0], parsed.x) || !parseInt(fields[1], parsed.y))
                return VXLOG_STATUS(STATUS_DATA_FORMAT_ERROR, point);
            contour.push_back(parsed);
        }
        contours.push_back(std::move(contour));
    }
    return STATUS_OK;
}

int scaleContoursToPicture(const cv::Mat& picture, std::vector<std::vector<cv::Point>>& contours)
{
    // The cast avoids integer division. For a picture 1000 wide, sx is about 2.083, so x = 100
    // becomes 208.33 and is cut to 208.
    const double sx = static_cast<double>(picture.cols) / frameWidth;
    const double sy = static_cast<double>(picture.rows) / frameHeight;
    for (std::vector<cv::Point>& contour : contours) {
        for (cv::Point& point : contour)
            point = cv::Point(static_cast<int>(point.x * sx), static_cast<int>(point.y * sy));
    }
    return STATUS_OK;
}

int executeSAM(const cv::Mat& picture, const std::vector<std::vector<int>>& points,
    const std::vector<std::vector<int>>& boxes, std::vector<std::vector<cv::Point>>& contours)
{
    const std::lock_guard<std::mutex> lock(runMutex);
    createDir("./interlayer"); // a folder that cannot be made fails the picture's write below
    if (const int code = writePicture(picture, "./interlayer/pictureToBeSegmented.png"))
        return VXLOG_STATUS(code);
    if (const int code = writeInfoForSAM())
        return VXLOG_STATUS(code);
    if (const int code = writePointsForSAM(points))
        return VXLOG_STATUS(code);
    if (const int code = writeBBoxesForSAM(boxes))
        return VXLOG_STATUS(code);
    std::error_code error;
    // Resolved against the current directory and checked first, so a missing program gets its own
    // code rather than a spawn failure.
    const std::filesystem::path program = std::filesystem::absolute("vxsam.exe", error);
    if (error || !std::filesystem::is_regular_file(program, error))
        return VXLOG_STATUS(STATUS_FILE_NOT_EXISTS_ERROR);
    if (const int code = runSegmenter(program.string()))
        return VXLOG_STATUS(code);
    std::vector<std::vector<cv::Point>> found;
    // The code is held until the contours read so far are scaled and appended, so a failed read
    // can still deliver some. Contours already in the caller's vector are kept and not scaled
    // again.
    const int code = readContoursForSAM("./interlayer/contours.txt", found);
    scaleContoursToPicture(picture, found);
    contours.insert(contours.end(), found.begin(), found.end());
    return code == STATUS_OK ? code : VXLOG_STATUS(code);
}

} // namespace modelInference
