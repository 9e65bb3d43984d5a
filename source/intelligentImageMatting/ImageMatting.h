#pragma once
// AI matting, magic wand and eraser masks of the image editor. A mask is 8-bit, one channel, of
// the picture's size: non-zero kept, 0 erased. Any exception inside gives -999.
#include "vxmatting_export.h"

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

namespace itgIM {

// The picture freed of its background by the remote service (as it returns it).
VXMATTING_EXPORT int intelligentMatting(const cv::Mat& source, cv::Mat& out);

// Adds to the mask (subtract false) or erases from it (subtract true) the region flood-filled from
// the seed, each pixel compared with the neighbour it is reached from; tolerance 0 to 1 of 5 % of
// the type's range. -502 empty, -503 two or five and more channels, -504 a mask of another size
// or type, -2 a seed outside the picture, -300 a tolerance outside [0, 1].
VXMATTING_EXPORT int magicWandMaskAccordingToOriginal(const cv::Mat& source, const cv::Point& seed, double tolerance,
    bool subtract, cv::Mat& mask);
// The same, then the picture cut out along the mask.
VXMATTING_EXPORT int magicWandResultAccordingToMask(const cv::Mat& source, const cv::Point& seed, double tolerance,
    bool subtract, cv::Mat& mask, cv::Mat& picture);

// Blends the overlay (BGRA) over the kept part of the BGRA picture and makes it opaque.
VXMATTING_EXPORT int eraseOperatingAccordingToMask(const cv::Mat& mask, const cv::Mat& overlay, cv::Mat& picture);
// Whitens the erased part of a picture of one to four channels.
VXMATTING_EXPORT int erasePreviewAccordingToMask(const cv::Mat& mask, cv::Mat& picture);
// Alpha of the BGRA picture from the mask: 0 erased, 255 kept.
VXMATTING_EXPORT int eraseResultAccordingToMask(const cv::Mat& mask, cv::Mat& picture);

} // namespace itgIM
