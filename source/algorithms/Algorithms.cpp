/*
 * Forwards each public call to the function of the same name in a module that is loaded when the
 * first call arrives. Every wrapper follows one path: fetch the shared table, test it for null,
 * then pass the arguments on unchanged. What a caller gets without the module depends on the
 * return type: a status, false, an empty optional or an empty matrix. The wrappers catch nothing,
 * so an exception from the module travels straight to the caller.
 */
#include "Algorithms.h"

#include "AlgorithmTable.h"
#include "source/tools/ModuleEntry.h"

namespace algorithms {

namespace {

// The function-local static is initialised once, and threads that arrive during the load wait for
// it to finish. A null result is kept as well, so after a failed load later calls return at once
// and do not try again.
const AlgorithmTable* table()
{
    // Never unloaded: matrices and pictures the module made may outlive any caller.
    static const AlgorithmTable* const loaded = codecs::moduleTable<AlgorithmTable>(
        VXALGORITHMS_MODULE, VXALGORITHMS_MODULE_NAME, algorithmTableSymbol, algorithmTableVersion,
        "the picture tools, the fill, the calibrations and the barcode reader");
    return loaded;
}

} // namespace

// Without the module, mask is left as the caller passed it, so the status must be checked before
// mask is used. The same holds for the output arguments of the other status calls below.
int magicWandMask(const cv::Mat& picture, const cv::Point& seed, double tolerance, bool subtract, cv::Mat& mask)
{
    const AlgorithmTable* calls = table();
    return calls ? calls->magicWandMask(picture, seed, tolerance, subtract, mask) : unavailable;
}

int matting(const cv::Mat& picture, cv::Mat& result)
{
    const AlgorithmTable* calls = table();
    return calls ? calls->matting(picture, result) : unavailable;
}

int filling(const cv::Mat& picture, const std::vector<cv::Point>& referenceBox, const cv::Point& anchor, double angle,
            std::vector<cv::Mat_<double>>& results)
{
    const AlgorithmTable* calls = table();
    return calls ? calls->filling(picture, referenceBox, anchor, angle, results) : unavailable;
}

int spotCoord(const cv::Mat& image, cv::Point& coord)
{
    const AlgorithmTable* calls = table();
    return calls ? calls->spotCoord(image, coord) : unavailable;
}

int linearHeightFit(const std::vector<double>& heights, const std::vector<cv::Point>& spots, const std::string& path)
{
    const AlgorithmTable* calls = table();
    return calls ? calls->linearHeightFit(heights, spots, path) : unavailable;
}

// When the module is absent nothing happens to the file at path; only the status tells the caller
// so.
int correctHeightFile(double focusZ, double currentZ, const std::string& path)
{
    const AlgorithmTable* calls = table();
    return calls ? calls->correctHeightFile(focusZ, currentZ, path) : unavailable;
}

// False covers both a grid that was not found and a module that is not there; callers cannot tell
// the two apart from the result.
bool findCircleGrid(const cv::Mat& grey, const cv::Size& pattern, bool areaFilter, std::vector<cv::Point2f>& centres)
{
    const AlgorithmTable* calls = table();
    return calls && calls->findCircleGrid(grey, pattern, areaFilter, centres);
}

std::optional<double> calibrateCamera(const std::vector<std::vector<cv::Point3f>>& objects,
                                      const std::vector<std::vector<cv::Point2f>>& images, const cv::Size& size,
                                      cv::Mat& cameraMatrix, cv::Mat& distCoeffs, std::vector<cv::Mat>& rvecs,
                                      std::vector<cv::Mat>& tvecs, const cv::TermCriteria& criteria)
{
    const AlgorithmTable* calls = table();
    // Returning here leaves cameraMatrix, distCoeffs, rvecs and tvecs untouched.
    if (!calls)
        return std::nullopt;
    return calls->calibrateCamera(objects, images, size, cameraMatrix, distCoeffs, rvecs, tvecs, criteria);
}

// The table's function returns nothing, so true means only that the call was made and came back;
// it says nothing about the quality of the points.
bool projectPoints(const std::vector<cv::Point3f>& points, const cv::Mat& rvec, const cv::Mat& tvec,
                   const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, std::vector<cv::Point2f>& projected)
{
    const AlgorithmTable* calls = table();
    if (!calls)
        return false;
    calls->projectPoints(points, rvec, tvec, cameraMatrix, distCoeffs, projected);
    return true;
}

// Callers recognise a missing module by empty() on the returned matrix, and should test it before
// passing the matrix on.
cv::Mat optimalNewCameraMatrix(const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, const cv::Size& size)
{
    const AlgorithmTable* calls = table();
    return calls ? calls->optimalNewCameraMatrix(cameraMatrix, distCoeffs, size) : cv::Mat();
}

// On false, map1 and map2 keep their earlier contents, so maps left from another size must not be
// used then.
bool undistortMaps(const cv::Mat& cameraMatrix, const cv::Mat& distCoeffs, const cv::Mat& newCameraMatrix,
                   const cv::Size& size, cv::Mat& map1, cv::Mat& map2)
{
    const AlgorithmTable* calls = table();
    if (!calls)
        return false;
    calls->undistortMaps(cameraMatrix, distCoeffs, newCameraMatrix, size, map1, map2);
    return true;
}

// The && keeps a null table from being dereferenced. In that case text is not written and the
// pixels are not read.
bool readBarcode(const unsigned char* bgrx, int width, int height, int bytesPerLine, std::string& text)
{
    const AlgorithmTable* calls = table();
    return calls && calls->readBarcode(bgrx, width, height, bytesPerLine, text);
}

} // namespace algorithms
