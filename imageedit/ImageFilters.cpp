#include "imageedit/ImageFilters.h"

#include <QDebug>
#include <opencv2/imgproc.hpp>

#include <vector>

cv::Mat binarizeImage(const cv::Mat& grey)
{
    cv::Mat out;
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
        int* here = &error[static_cast<size_t>((y % 3) * stride + 2)];
        int* below = &error[static_cast<size_t>(((y + 1) % 3) * stride + 2)];
        int* twoBelow = &error[static_cast<size_t>(((y + 2) % 3) * stride + 2)];
        uchar* row = grey.ptr<uchar>(y);
        for (int x = 0; x < cols; ++x) {
            const int value = row[x] + here[x];
            const int output = value > 128 ? 255 : 0;
            row[x] = static_cast<uchar>(output);
            const int share = (value - output) / 8;
            here[x + 1] += share;
            here[x + 2] += share;
            below[x - 1] += share;
            below[x] += share;
            below[x + 1] += share;
            twoBelow[x] += share;
        }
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
    static const int weights[3][5] = {{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}};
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
            const int diff = value - output;
            for (int k = 0; k < 3; ++k)
                for (int dx = -2; dx <= 2; ++dx)
                    if (weights[k][dx + 2] != 0)
                        lines[k][x + dx] += static_cast<float>(diff * weights[k][dx + 2]) / 42.0f;
        }
        std::fill(lines[0] - 2, lines[0] + cols + 2, 0.0f);
    }
    return out;
}

cv::Mat gammaCorrect(const cv::Mat& image, float gamma)
{
    cv::Mat scaled;
    image.convertTo(scaled, CV_32F, 1.0 / 255.0);
    cv::pow(scaled, static_cast<double>(gamma), scaled);
    scaled *= 255.0;
    cv::Mat out;
    scaled.convertTo(out, CV_8U);
    return out;
}

void applyClahe(const cv::Mat& src, cv::Mat& dst, int tiles, double clipLimit)
{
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
        for (int x = 0; x < out.cols; ++x)
            row[x] = cv::Vec4b(static_cast<uchar>(~row[x][0]), static_cast<uchar>(~row[x][1]),
                               static_cast<uchar>(~row[x][2]), row[x][3]);
    }
    return out;
}
