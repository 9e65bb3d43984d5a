/*
 * Pixel filters on OpenCV matrices, written as free functions that keep nothing between calls. The
 * two dithers go row by row, turn each pixel black or white and carry the error forward in three
 * rolling rows. Gamma works through a lookup table, and the rest wrap one OpenCV call or visit
 * BGRA pixels directly. atkinsonDither overwrites the pixels it is given, while stuckiDither works
 * on a clone but hands back its input matrix when the type is wrong.
 */
#include "imageedit/ImageFilters.h"

#include <QDebug>
#include <opencv2/imgproc.hpp>

#include <vector>

cv::Mat binarizeImage(const cv::Mat& grey)
{
    cv::Mat out;
    // The comparison is strictly greater, so 127 becomes 0 and 128 becomes 255.
    cv::threshold(grey, out, 127, 255, cv::THRESH_BINARY);
    return out;
}

cv::Mat atkinsonDither(cv::Mat grey)
{
    if (grey.type() != CV_8UC1)
        return grey;
    const int rows = grey.rows;
    const int cols = grey.cols;
    // Three rolling rows of carried error with two columns of margin on each side, so that the
    // neighbours outside the picture can be written without tests and are simply never read.
    const int stride = cols + 4;
    std::vector<int> error(static_cast<size_t>(3 * stride), 0);
    for (int y = 0; y < rows; ++y) {
        // The + 2 steps over the left margin, which makes indices -2 to cols + 1 valid. The slots
        // rotate with y: for y = 4 this row is slot 1, the next slot 2, and the one after slot 0,
        // which row 3 has just cleared.
        int* here = &error[static_cast<size_t>((y % 3) * stride + 2)];
        int* below = &error[static_cast<size_t>(((y + 1) % 3) * stride + 2)];
        int* twoBelow = &error[static_cast<size_t>(((y + 2) % 3) * stride + 2)];
        uchar* row = grey.ptr<uchar>(y);
        for (int x = 0; x < cols; ++x) {
            // The sum can leave 0 to 255, so it stays an int until the output is chosen.
            const int value = row[x] + here[x];
            const int output = value > 128 ? 255 : 0;
            row[x] = static_cast<uchar>(output);
            // Six neighbours get an eighth each, so about a quarter of the error is dropped on
            // purpose of the scheme. A value of 100 gives output 0 and share 12, which passes on
            // 72; a value of 200 gives -55 / 8 = -6.
            const int share = (value - output) / 8;
            here[x + 1] += share;
            here[x + 2] += share;
            below[x - 1] += share;
            below[x] += share;
            below[x + 1] += share;
            twoBelow[x] += share;
        }
        // This slot becomes twoBelow of the next row. Without clearing it, margins included,
        // errors already spent would be added again.
        std::fill(here - 2, here + cols + 2, 0);
    }
    return grey;
}

cv::Mat stuckiDither(const cv::Mat& grey)
{
    if (grey.type() != CV_8UC1) {
        qWarning().noquote() << "[stuckiDither] - input image must gray";
        return grey;
    }
    cv::Mat out = grey.clone();
    const int rows = out.rows;
    const int cols = out.cols;
    const int stride = cols + 4;
    std::vector<float> error(static_cast<size_t>(3 * stride), 0.0f);
    for (int y = 0; y < rows; ++y) {
        float* lines[3];
        for (int k = 0; k < 3; ++k)
            lines[k] = &error[static_cast<size_t>(((y + k) % 3) * stride + 2)];
        uchar* row = out.ptr<uchar>(y);
        for (int x = 0; x < cols; ++x) {
            const int value = static_cast<int>(static_cast<float>(row[x]) + lines[0][x]);
            const int output = value > 128 ? 255 : 0;
            row[x] = static_cast<uchar>(output);
            // The weights add up to 42, so the whole difference is passed on except for what falls
            // outside the picture. A diff of 100 gives about 19.0, 9.5, 4.8 and 2.4 for the
            // weights 8, 4, 2 and 1.
            const int diff = value - output;
            // Weights  . . * 8 4 / 2 4 8 4 2 / 1 2 4 2 1, each share diff * weight / 42.
            const float w8 = static_cast<float>(diff * 8) / 42.0f;
            const float w4 = static_cast<float>(diff * 4) / 42.0f;
            const float w2 = static_cast<float>(diff * 2) / 42.0f;
            const float w1 = static_cast<float>(diff) / 42.0f;
            float* row0 = lines[0] + x;
            float* row1 = lines[1] + x;
            float* row2 = lines[2] + x;
            row0[1] += w8;
            row0[2] += w4;
            row1[-2] += w2;
            row1[-1] += w4;
            row1[0] += w8;
            row1[1] += w4;
            row1[2] += w2;
            row2[-2] += w1;
            row2[-1] += w2;
            row2[0] += w4;
            row2[1] += w2;
            row2[2] += w1;
        }
        // The slot is reused as lines[2] of the next row and must start at zero.
        std::fill(lines[0] - 2, lines[0] + cols + 2, 0.0f);
    }
    return out;
}

cv::Mat gammaCorrect(const cv::Mat& image, float gamma)
{
    // The result depends on the value alone: run the float steps once over the 256 possible values
    // and look every pixel up, instead of a float copy of the whole picture.
    cv::Mat ramp(1, 256, CV_8UC1);
    for (int v = 0; v < 256; ++v)
        ramp.at<uchar>(0, v) = static_cast<uchar>(v);
    cv::Mat scaled;
    ramp.convertTo(scaled, CV_32F, 1.0 / 255.0);
    // The power is taken on values scaled to 0 to 1, so for a positive gamma both black and white
    // stay put. With gamma 2, 128 becomes 0.502, then 0.252, and ends as 64.
    cv::pow(scaled, static_cast<double>(gamma), scaled);
    scaled *= 255.0;
    cv::Mat table;
    scaled.convertTo(table, CV_8U);
    cv::Mat out;
    // A one-channel table serves each channel alike, so the alpha of a 4-channel picture is curved
    // too. The picture must have 8-bit values.
    cv::LUT(image, table, out);
    return out;
}

void applyClahe(const cv::Mat& src, cv::Mat& dst, int tiles, double clipLimit)
{
    // The two arguments here do not affect the result, since both are replaced before apply. tiles
    // counts tiles per side, so 8 means 64 tiles.
    cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(40.0, cv::Size(8, 8));
    clahe->setClipLimit(clipLimit);
    clahe->setTilesGridSize(cv::Size(tiles, tiles));
    clahe->apply(src, dst);
}

cv::Mat transparentToWhite(const cv::Mat& image)
{
    cv::Mat out = image.clone();
    if (out.type() != CV_8UC4)
        return out;
    // Only an alpha of exactly 0 counts; faintly visible pixels keep their colour. The white
    // matters once alpha is dropped, as in a conversion to grey.
    for (int y = 0; y < out.rows; ++y) {
        cv::Vec4b* row = out.ptr<cv::Vec4b>(y);
        for (int x = 0; x < out.cols; ++x)
            if (row[x][3] == 0)
                row[x] = cv::Vec4b(255, 255, 255, 0);
    }
    return out;
}

cv::Mat invertImage(const cv::Mat& image)
{
    cv::Mat out;
    if (image.type() != CV_8UC4) {
        // One channel as asked; other layouts (no caller passes them) have every channel complemented.
        cv::bitwise_not(image, out);
        return out;
    }
    out = image.clone();
    for (int y = 0; y < out.rows; ++y) {
        cv::Vec4b* row = out.ptr<cv::Vec4b>(y);
        // The complement is computed as an int, and the cast keeps its low byte: 10 becomes 245.
        for (int x = 0; x < out.cols; ++x)
            row[x] = cv::Vec4b(static_cast<uchar>(~row[x][0]), static_cast<uchar>(~row[x][1]),
                               static_cast<uchar>(~row[x][2]), row[x][3]);
    }
    return out;
}
