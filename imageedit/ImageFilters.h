#pragma once
// The picture filters of the bitmap processing chain: threshold, two error-diffusion dithers,
// gamma, local contrast equalisation, transparent-to-white and inversion. Stateless and reentrant.
#include <opencv2/core/mat.hpp>

// Values below 128 become 0, all others 255.
cv::Mat binarizeImage(const cv::Mat& grey);
// Atkinson error diffusion. Works in the pixels of its argument (callers hand over a matrix they no
// longer need) and returns a matrix sharing them. Anything but one 8-bit channel comes back as is.
cv::Mat atkinsonDither(cv::Mat grey);
// Stucki error diffusion on a copy; anything but one 8-bit channel is logged and returned as is.
cv::Mat stuckiDither(const cv::Mat& grey);
// Every value v becomes 255 * (v / 255)^gamma, rounded and saturated; any channel count.
cv::Mat gammaCorrect(const cv::Mat& image, float gamma);
// Contrast-limited adaptive histogram equalisation on an n x n tile grid; src may be dst.
void applyClahe(const cv::Mat& src, cv::Mat& dst, int tiles, double clipLimit);
// A copy in which fully transparent pixels of a 4-channel picture are white (alpha stays 0).
cv::Mat transparentToWhite(const cv::Mat& image);
// An inverted copy: grey values complemented; 4-channel pixels keep their alpha.
cv::Mat invertImage(const cv::Mat& image);
