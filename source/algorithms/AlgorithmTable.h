/*
 * Defines the binary contract between the program and a module loaded at run time: a struct of
 * function pointers, a version number and the name of the symbol that hands out the struct. The
 * loading side looks the symbol up, checks the version and then calls through the pointers, so it
 * needs no link-time reference to the functions. Since cv::Mat, std::vector and std::string cross
 * the boundary by reference, both sides must also use the same C++ runtime and OpenCV layout.
 */
#pragma once
// The calls the algorithm module (AlgorithmModule.cpp) hands its loader (Algorithms.cpp). Both are
// built from this header; the version turns away a module left over from another build.
#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <string>
#include <vector>

namespace algorithms {

// The compiler turns each member into a fixed offset, so reordering, inserting or retyping one
// makes an older module's pointers land in the wrong slots. Raise algorithmTableVersion with such
// a change.
struct AlgorithmTable
{
    // Being the first member, it sits at offset 0 whatever follows, so it can be read even from a
    // table whose later members differ.
    int version;
    int (*magicWandMask)(const cv::Mat& picture, const cv::Point& seed, double tolerance, bool subtract, cv::Mat& mask);
    int (*matting)(const cv::Mat& picture, cv::Mat& result);
    int (*filling)(const cv::Mat& picture, const std::vector<cv::Point>& referenceBox, const cv::Point& anchor,
                   double angle, std::vector<cv::Mat_<double>>& results);
    int (*spotCoord)(const cv::Mat& image, cv::Point& coord);
    int (*linearHeightFit)(const std::vector<double>& heights, const std::vector<cv::Point>& spots,
                           const std::string& path);
    int (*correctHeightFile)(double focusZ, double currentZ, const std::string& path);
    bool (*findCircleGrid)(const cv::Mat& grey, const cv::Size& pattern, bool areaFilter,
                           std::vector<cv::Point2f>& centres);
    // Returns a bare double, with no value set aside for failure; the loader wraps it in an
    // optional to express a missing module.
    double (*calibrateCamera)(const std::vector<std::vector<cv::Point3f>>& objects,
                              const std::vector<std::vector<cv::Point2f>>& images, const cv::Size& size,
                              cv::Mat& cameraMatrix, cv::Mat& distCoeffs, std::vector<cv::Mat>& rvecs,
                              std::vector<cv::Mat>& tvecs, const cv::TermCriteria& criteria);
    void (*projectPoints)(const std::vector<cv::Point3f>& points, const cv::Mat& rvec, const cv::Mat& tvec,
                          const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, std::vector<cv::Point2f>& projected);
    cv::Mat (*optimalNewCameraMatrix)(const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, const cv::Size& size);
    void (*undistortMaps)(const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, const cv::Mat& newCameraMatrix,
                          const cv::Size& size, cv::Mat& map1, cv::Mat& map2);
    bool (*readBarcode)(const unsigned char* bgrx, int width, int height, int bytesPerLine, std::string& text);
};

// Compiled into both sides as a constant, so a changed number takes effect only once both are
// rebuilt.
constexpr int algorithmTableVersion = 1;
// The module's one exported function, extern "C": const AlgorithmTable* vxalgorithmsTable().
constexpr const char* algorithmTableSymbol = "vxalgorithmsTable";

} // namespace algorithms
