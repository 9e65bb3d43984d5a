#pragma once
// The one bridge between OpenCV matrices and Qt images. Both directions return independent copies:
// a 4-channel 8-bit matrix is B, G, R, A, the memory order of QImage::Format_ARGB32.
#include <QImage>
#include <opencv2/core/mat.hpp>

QImage matToQImage(const cv::Mat& mat);
cv::Mat qImageToMat(const QImage& image);
