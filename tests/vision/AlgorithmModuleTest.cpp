// The algorithm module: its libraries come into the process at the first call, not before, and
// its calls give the libraries' own answers.
#include "source/algorithms/Algorithms.h"

#include "VisionTestSupport.h"

#include <dlfcn.h>

namespace {

bool loaded(const char* library)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

class AlgorithmModuleTest : public VisionTest
{
};

TEST_F(AlgorithmModuleTest, itsLibrariesLoadAtTheFirstCallAndAnswerAsTheyDo)
{
    for (const char* library : {"libZXing.so.2", "libvxcalib.so", "libvxfill.so", "libopencv_calib3d.so.406"})
        EXPECT_FALSE(loaded(library)) << library;

    const cv::Mat blank(64, 64, CV_8UC4, cv::Scalar::all(255));
    std::string text;
    EXPECT_FALSE(algorithms::readBarcode(blank.data, blank.cols, blank.rows, static_cast<int>(blank.step), text));
    cv::Point spot;
    EXPECT_NE(algorithms::spotCoord(cv::Mat(), spot), algorithms::unavailable);
    std::vector<cv::Point2f> centres;
    EXPECT_FALSE(algorithms::findCircleGrid(cv::Mat(64, 64, CV_8UC1, cv::Scalar(255)), cv::Size(4, 11), false, centres));

    for (const char* library : {"libZXing.so.2", "libvxcalib.so", "libvxfill.so", "libopencv_calib3d.so.406"})
        EXPECT_TRUE(loaded(library)) << library;
}

} // namespace
