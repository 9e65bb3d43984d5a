// vxsam.exe <info file> <points file> <boxes file>: the segmentation runner. Reads the picture
// named by the info file, segments it in the frame the info file gives (prompts are in the
// picture's pixels) and writes one contour a line, "x,y;x,y;...", in that frame.
#include "GrabCutSegmenter.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// Splits at the first '=', so a value may itself contain one. Lines without '=' are passed over
// and a repeated key keeps its last value. A file that does not open gives an empty map, which
// main answers with exit code 3.
std::map<std::string, std::string> readInfo(const std::string& path)
{
    std::map<std::string, std::string> info;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            info[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return info;
}

// Lines of comma-separated integers; false at a line that is not exactly `count` of them.
bool readNumbers(const std::string& path, std::size_t count, std::vector<std::vector<int>>& rows)
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty())
            continue;
        std::vector<int> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) {
            std::size_t used = 0;
            try {
                row.push_back(std::stoi(field, &used));
            } catch (const std::exception&) {
                return false;
            }
            // std::stoi stops at the first character it cannot use: "12px" would pass as 12, but
            // only 2 of its 4 characters were used, so the line is refused.
            if (used != field.size())
                return false;
        }
        if (row.size() != count)
            return false;
        rows.push_back(row);
    }
    return true;
}

// A missing key, text that is no number, a value too large for int and a negative one come back as
// 0, so main needs just one test for an unusable size.
int positive(const std::map<std::string, std::string>& info, const char* key)
{
    const auto found = info.find(key);
    try {
        return found == info.end() ? 0 : std::max(0, std::stoi(found->second));
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// The exit code tells which stage failed: 2 for the argument count, 3 for the exchange files, 4
// for an unreadable picture, 5 for the output file and 6 for an OpenCV exception. The result
// itself goes only into the file named by outputPath; the error stream carries messages.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: vxsam.exe <info file> <points file> <boxes file>" << std::endl;
        return 2;
    }
    const std::map<std::string, std::string> info = readInfo(argv[1]);
    const int width = positive(info, "width");
    const int height = positive(info, "height");
    const auto input = info.find("inputPath");
    const auto output = info.find("outputPath");
    std::vector<std::vector<int>> points, boxes;
    if (width == 0 || height == 0 || input == info.end() || output == info.end() || !readNumbers(argv[2], 2, points)
        || !readNumbers(argv[3], 4, boxes)) {
        std::cerr << "vxsam: unusable exchange files" << std::endl;
        return 3;
    }
    try {
        const cv::Mat picture = cv::imread(input->second, cv::IMREAD_UNCHANGED);
        if (picture.empty()) {
            std::cerr << "vxsam: no picture in " << input->second << std::endl;
            return 4;
        }
        // The two axes scale separately because the frame need not keep the picture's proportions.
        // A 1920 x 1080 picture in a 480 x 270 frame gives 0.25 for both, which takes the point
        // (1000, 500) to (250, 125).
        const double sx = static_cast<double>(width) / picture.cols;
        const double sy = static_cast<double>(height) / picture.rows;
        std::vector<cv::Point> framePoints;
        for (const std::vector<int>& p : points)
            framePoints.emplace_back(static_cast<int>(p[0] * sx), static_cast<int>(p[1] * sy));
        std::vector<cv::Rect> frameBoxes;
        // cv::Rect built from two points takes the smaller coordinates as its corner, so the
        // corners of a box may come in either order.
        for (const std::vector<int>& b : boxes)
            frameBoxes.emplace_back(cv::Point(static_cast<int>(b[0] * sx), static_cast<int>(b[1] * sy)),
                cv::Point(static_cast<int>(b[2] * sx), static_cast<int>(b[3] * sy)));
        cv::Mat frame;
        // The prompts were scaled to this size above, so picture and prompts agree only while both
        // use the same width and height.
        cv::resize(picture, frame, cv::Size(width, height), 0, 0, cv::INTER_AREA);
        // Truncating drops the contours of an earlier run. When nothing is found the file stays
        // empty and the exit code is still 0.
        std::ofstream file(output->second, std::ios::trunc);
        for (const std::vector<cv::Point>& contour : segmentation::segment(frame, framePoints, frameBoxes)) {
            for (std::size_t i = 0; i < contour.size(); ++i)
                file << (i ? ";" : "") << contour[i].x << ',' << contour[i].y;
            file << '\n';
        }
        // A stream that failed to open ignores the writes and stays failed, so this one test after
        // the loop also covers the open.
        if (!file) {
            std::cerr << "vxsam: cannot write " << output->second << std::endl;
            return 5;
        }
    } catch (const cv::Exception& error) {
        std::cerr << "vxsam: " << error.what() << std::endl;
        return 6;
    }
    return 0;
}
