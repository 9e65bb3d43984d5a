#pragma once
// Pictures read from and stored to files.
#include "vxinfer_export.h"

#include <opencv2/core/mat.hpp>

#include <string>

namespace modelInference {

// Decodes the file as an 8-bit three-channel picture: -200 when it cannot be opened, -501 when it
// holds no picture.
VXINFER_EXPORT int readPicture(const std::string& path, cv::Mat& picture);
// Stores the picture under "image" in rayRequests/image_<seconds since 1970>.yml, the name
// chosen put into path: -502 for an empty picture, -200 when the file cannot be written.
VXINFER_EXPORT int cvMatSerialize(const cv::Mat& picture, std::string& path);
// Reads the "image" node of such a file (empty when it has none): -202 for a missing file.
VXINFER_EXPORT int cvMatDeserialize(const std::string& path, cv::Mat& picture);

// Inside the library: the picture encoded by the path's extension (-501 when the encoder refuses
// it, -200 when the file cannot be written), and a directory made when missing (-13).
int writePicture(const cv::Mat& picture, const std::string& path);
int createDir(const std::string& path);

} // namespace modelInference
