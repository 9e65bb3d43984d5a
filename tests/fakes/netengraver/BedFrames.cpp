/*
 * Draws test photos with OpenCV and returns them as JPEG bytes. A running count picks the picture:
 * the calibration card in one pose after another, then one view of the bed, then the card again.
 * The bed is laid out in millimetres and mapped to pixels by a single scale and offset, so its
 * marks, board and sticker keep their places at any picture size.
 */
#include "BedFrames.h"

#include "tests/camera/BarcodePictures.h"
#include "tests/camera/CardPhotos.h"

#include <QImage>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

// The bed of the networked models, in millimetres.
constexpr float bedWidthMm = 400.0f;
constexpr float bedHeightMm = 400.0f;
constexpr float markOffsetMm = 20.0f;

cv::Mat bedWithMarks(const cv::Size& size, const QString& materialCode)
{
    // The smaller ratio keeps the whole bed in view, centred along the other side. At 640x480 the
    // ratios are 1.6 and 1.2, so the scale is 1.2 and the bed starts about 80 pixels from the
    // left.
    const double scale = std::min(size.width / bedWidthMm, size.height / bedHeightMm);
    const cv::Mat mmToPixel = (cv::Mat_<double>(3, 3) << scale, 0, (size.width - bedWidthMm * scale) / 2, 0, scale,
                               (size.height - bedHeightMm * scale) / 2, 0, 0, 1);
    const cv::Point2f middle(bedWidthMm / 2, bedHeightMm / 2);
    // The marks form a square around the bed's middle at 200,200 mm, with coordinates of 180 and
    // 220 mm.
    const std::vector<cv::Point2f> marks{middle + cv::Point2f(-markOffsetMm, markOffsetMm), middle + cv::Point2f(markOffsetMm, markOffsetMm),
                                         middle + cv::Point2f(markOffsetMm, -markOffsetMm), middle + cv::Point2f(-markOffsetMm, -markOffsetMm)};
    cv::Mat photo = cardphotos::bedPhoto(mmToPixel, size, marks, 2.0);
    // A workpiece for smart fill: a light board in the upper left of the bed.
    const cv::Point board(static_cast<int>(60 * scale + mmToPixel.at<double>(0, 2)), static_cast<int>(60 * scale + mmToPixel.at<double>(1, 2)));
    cv::rectangle(photo, board, board + cv::Point(static_cast<int>(90 * scale), static_cast<int>(60 * scale)), cv::Scalar(120, 170, 210), cv::FILLED);
    // The material's sticker: a QR code of 80 mm in the lower right of the bed.
    const int side = static_cast<int>(80 * scale);
    // At 640x480 the sticker starts at 416,336 and its side is 96 pixels, so it ends at 512,432,
    // inside the picture.
    const cv::Rect sticker(static_cast<int>(280 * scale + mmToPixel.at<double>(0, 2)),
                           static_cast<int>(280 * scale + mmToPixel.at<double>(1, 2)), side, side);
    // A sticker of 40 pixels or less is left out, and so is one not wholly inside the picture, as
    // taking a region beyond the edges would throw.
    if (!materialCode.isEmpty() && side > 40 && (cv::Rect(0, 0, size.width, size.height) & sticker) == sticker) {
        QImage code(side, side, QImage::Format_Grayscale8);
        code.fill(Qt::white);
        barcodePictures::drawCode(code, materialCode, QRect(0, 0, side, side));
        // Borrows the QImage's pixels, so code must live until the conversion is done.
        // photo(sticker) shares the photo's pixels, so the result lands in the photo.
        const cv::Mat grey(side, side, CV_8UC1, code.bits(), static_cast<size_t>(code.bytesPerLine()));
        cv::cvtColor(grey, photo(sticker), cv::COLOR_GRAY2BGR);
    }
    return photo;
}

} // namespace

BedFrames::BedFrames(const QString& materialCode)
    : materialCode(materialCode)
{
}

QByteArray BedFrames::next(int width, int height)
{
    const cv::Size size(std::max(16, width), std::max(16, height));
    const std::vector<cardphotos::Pose> poses = cardphotos::ninePoses();
    // With nine poses the turn runs from 0 to 9: 0 to 8 show the card, 9 the bed, and the tenth
    // count starts again at 0.
    const int turn = taken++ % static_cast<int>(poses.size() + 1);
    cv::Mat photo;
    if (turn < static_cast<int>(poses.size()))
        cv::resize(cardphotos::cardPhoto(cardphotos::referenceLens(), poses[turn], cardphotos::photoSize()), photo, size);
    else
        photo = bedWithMarks(size, materialCode);
    std::vector<uchar> jpeg;
    cv::imencode(".jpg", photo, jpeg);
    // QByteArray copies the bytes here, which it must, as the vector is gone on return.
    return QByteArray(reinterpret_cast<const char*>(jpeg.data()), static_cast<int>(jpeg.size()));
}
