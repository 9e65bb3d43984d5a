#pragma once
// The one bridge between OpenCV matrices and Qt images. Both directions return independent copies
// (qImagePixels aside): a 4-channel 8-bit matrix is B, G, R, A, the memory order of
// QImage::Format_ARGB32.
#include <QImage>
#include <opencv2/core/mat.hpp>

QImage matToQImage(const cv::Mat& mat);
// The same image over the matrix's own pixels where matToQImage only copies them (8-bit grey or
// four channels, rows a multiple of four bytes long): the image keeps the pixels alive, and a
// change through either shows in both. Other matrices are converted.
QImage matPixelsToQImage(const cv::Mat& mat);
cv::Mat qImageToMat(const QImage& image);
// The same matrix over the image's own pixels where qImageToMat only copies them (32-bit, RGB888
// and 8-bit grey images): valid while the image lives unchanged. Other formats are converted.
cv::Mat qImagePixels(const QImage& image);
