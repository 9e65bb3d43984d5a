#pragma once
// Edits of an image shape's working picture: cutting out a rectangle and the colour flood fill
// that clears a region to transparent black.
#include <opencv2/core/mat.hpp>

// The part of source inside [left, right) x [top, bottom), bounds clamped to the matrix and
// truncated; a view sharing source's pixels, empty when the range is empty.
cv::Mat cropMat(const cv::Mat& source, double left, double right, double top, double bottom);
// Clears to (0, 0, 0, 0) the pixels 4-connected to seed whose H, S and V each differ from the
// seed's by less than tolerance. image must be 8-bit BGRA; anything else is left alone.
void magicWandFill(cv::Mat& image, cv::Point seed, int tolerance);
