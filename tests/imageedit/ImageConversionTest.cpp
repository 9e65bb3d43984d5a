/*
 * Checks the conversions between cv::Mat and QImage in both directions, on pictures of a few
 * pixels whose expected values can be worked out by hand. The matToQImage tests cover channel
 * order and the reduction of other depths to 8 bits; the qImageToMat tests cover the formats it
 * takes, then chain both functions in round trips. The last test turns to qImagePixels and
 * matPixelsToQImage, where comparing data addresses tells a shared buffer from a copy.
 */
#include "imageedit/ImageConversion.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

TEST(MatToQImage, EmptyAndNullGiveEmpty)
{
    EXPECT_TRUE(matToQImage(cv::Mat()).isNull());
    EXPECT_TRUE(qImageToMat(QImage()).empty());
    // A one-bit picture is not converted: like a null one it yields an empty matrix, so callers
    // have to check empty().
    EXPECT_TRUE(qImageToMat(QImage(4, 4, QImage::Format_Mono)).empty());
}

TEST(MatToQImage, FormatsAndChannelOrder)
{
    // Column 1 is left unset, so only columns 0 and 2 can be checked.
    cv::Mat grey(1, 3, CV_8UC1);
    grey.at<uchar>(0, 0) = 7;
    grey.at<uchar>(0, 2) = 250;
    const QImage g = matToQImage(grey);
    EXPECT_EQ(g.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(g.constScanLine(0)[0], 7);
    EXPECT_EQ(g.constScanLine(0)[2], 250);

    // OpenCV lists blue first: blue 10, green 20, red 30 has to come out as qRgb(30, 20, 10).
    const cv::Mat bgr(1, 1, CV_8UC3, cv::Scalar(10, 20, 30));
    const QImage c = matToQImage(bgr);
    EXPECT_EQ(c.format(), QImage::Format_RGB888);
    EXPECT_EQ(c.pixel(0, 0), qRgb(30, 20, 10));

    const cv::Mat bgra(1, 1, CV_8UC4, cv::Scalar(10, 20, 30, 40));
    const QImage a = matToQImage(bgra);
    EXPECT_EQ(a.format(), QImage::Format_ARGB32);
    EXPECT_EQ(a.pixel(0, 0), qRgba(30, 20, 10, 40));
}

TEST(MatToQImage, DepthConversions)
{
    cv::Mat f(1, 3, CV_32FC1);
    f.at<float>(0, 0) = -1.0f;
    f.at<float>(0, 1) = 0.0f;
    f.at<float>(0, 2) = 1.0f;
    // The range -1 to 1 is stretched over 0 to 255; 0 lies halfway, at 127.5, and rounds to 128.
    const QImage stretched = matToQImage(f);
    EXPECT_EQ(stretched.constScanLine(0)[0], 0);
    EXPECT_EQ(stretched.constScanLine(0)[1], 128);
    EXPECT_EQ(stretched.constScanLine(0)[2], 255);

    // Minimum and maximum are equal here, which leaves no range to divide by; the result is black.
    const QImage flat = matToQImage(cv::Mat(2, 2, CV_32FC1, cv::Scalar(3.5)));
    EXPECT_EQ(flat.pixel(1, 1), qRgb(0, 0, 0));

    // 16-bit values are clipped, not stretched: blue 1000 stops at 255 while green 20 stays 20.
    const QImage clipped = matToQImage(cv::Mat(1, 1, CV_16UC3, cv::Scalar(1000, 20, 0)));
    EXPECT_EQ(clipped.pixel(0, 0), qRgb(0, 20, 255));

    const QImage negative = matToQImage(cv::Mat(1, 1, CV_8SC1, cv::Scalar(-5)));
    EXPECT_EQ(negative.constScanLine(0)[0], 0);

    // Colour channels are stretched together, not each on its own.
    const QImage colour = matToQImage(cv::Mat(1, 1, CV_64FC3, cv::Scalar(0.0, 5.0, 10.0)));
    // One range, 0 to 10, serves all three channels, so green 5 becomes 127.5, rounded to 128.
    // Stretched alone, each channel would be flat.
    EXPECT_EQ(colour.pixel(0, 0), qRgb(255, 128, 0));
}

TEST(QImageToMat, FormatsAndChannelOrder)
{
    QImage rgb32(1, 1, QImage::Format_RGB32);
    rgb32.setPixel(0, 0, qRgb(30, 20, 10));
    const cv::Mat m32 = qImageToMat(rgb32);
    ASSERT_EQ(m32.type(), CV_8UC4);
    // RGB32 carries no alpha, so the fourth channel reads 255.
    EXPECT_EQ(m32.at<cv::Vec4b>(0, 0), cv::Vec4b(10, 20, 30, 255));

    QImage rgb888(1, 1, QImage::Format_RGB888);
    rgb888.setPixel(0, 0, qRgb(30, 20, 10));
    const cv::Mat m888 = qImageToMat(rgb888);
    ASSERT_EQ(m888.type(), CV_8UC3);
    EXPECT_EQ(m888.at<cv::Vec3b>(0, 0), cv::Vec3b(30, 20, 10)); // byte order kept: R, G, B
    EXPECT_EQ(matToQImage(m888).pixel(0, 0), qRgb(10, 20, 30)); // so a round trip swaps red and blue

    QImage rgbx(1, 1, QImage::Format_RGBX8888);
    rgbx.setPixel(0, 0, qRgb(30, 20, 10));
    EXPECT_EQ(qImageToMat(rgbx).at<cv::Vec4b>(0, 0), cv::Vec4b(30, 20, 10, 255));

    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(255, 0, 0, 255)});
    indexed.setPixel(0, 0, 0);
    indexed.constScanLine(0); // detach before poking an index past the table
    indexed.scanLine(0)[1] = 9;
    const cv::Mat mi = qImageToMat(indexed);
    ASSERT_EQ(mi.type(), CV_8UC3);
    // Palette colours come out blue first, so red is (0, 0, 255); index 9, past the one-entry
    // table, gives black.
    EXPECT_EQ(mi.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 255));
    EXPECT_EQ(mi.at<cv::Vec3b>(0, 1), cv::Vec3b(0, 0, 0));

    QImage grey16(1, 1, QImage::Format_Grayscale16);
    reinterpret_cast<quint16*>(grey16.scanLine(0))[0] = 0xffff;
    const cv::Mat mg = qImageToMat(grey16);
    ASSERT_EQ(mg.type(), CV_8UC1);
    EXPECT_EQ(mg.at<uchar>(0, 0), 255);
}

TEST(QImageToMat, RoundTripsAndOwnsItsPixels)
{
    QImage argb(5, 3, QImage::Format_ARGB32);
    argb.fill(qRgba(1, 2, 3, 4));
    argb.setPixel(4, 2, qRgba(200, 100, 50, 25));
    QImage grey(5, 3, QImage::Format_Grayscale8); // odd width: rows padded in the picture
    grey.fill(9);
    // Rows of 5 bytes are padded to 8, so this pixel is byte 11 of the picture. Code that ignored
    // the row stride would look for it at byte 8.
    grey.scanLine(1)[3] = 77;

    cv::Mat fromArgb = qImageToMat(argb);
    cv::Mat fromGrey = qImageToMat(grey);
    const QImage argbCopy = argb;
    const QImage greyCopy = grey;
    argb = QImage();
    grey = QImage();
    EXPECT_EQ(matToQImage(fromArgb), argbCopy);
    EXPECT_EQ(matToQImage(fromGrey), greyCopy);

    const QImage detached = matToQImage(fromArgb);
    // Zeroing the matrix before releasing it would show in the image if the two shared pixels.
    fromArgb.setTo(cv::Scalar::all(0));
    fromArgb.release();
    EXPECT_EQ(detached, argbCopy);
}

// The sharing forms read the same pixels in place: no copy is made where the layouts match, the
// image keeps a matrix's pixels alive after the matrix is gone, and other layouts are converted.
TEST(SharedPixels, ReadInPlaceAndKeptAliveOrConverted)
{
    QImage argb(5, 3, QImage::Format_ARGB32);
    argb.fill(qRgba(1, 2, 3, 4));
    argb.setPixel(4, 2, qRgba(200, 100, 50, 25));
    const cv::Mat view = qImagePixels(argb);
    // Equal addresses prove that nothing was copied. constBits is used because bits may detach a
    // shared image and so change the address.
    EXPECT_EQ(view.data, argb.constBits());
    EXPECT_EQ(matToQImage(view), argb);
    QImage grey16(2, 2, QImage::Format_Grayscale16);
    grey16.fill(Qt::white);
    EXPECT_EQ(qImagePixels(grey16).type(), CV_8UC1) << "converted";

    cv::Mat pixels = qImageToMat(argb);
    const QImage over = matPixelsToQImage(pixels);
    EXPECT_EQ(over.constBits(), pixels.data);
    // This drops only the matrix's own reference; the image has to hold another for the next
    // comparison to read valid pixels.
    pixels.release();
    EXPECT_EQ(over, argb) << "the image holds the pixels";

    cv::Mat greyOdd(3, 5, CV_8UC1, cv::Scalar(7)); // 5-byte rows: not shareable as a QImage
    const QImage copied = matPixelsToQImage(greyOdd);
    EXPECT_NE(copied.constBits(), greyOdd.data);
    EXPECT_EQ(qGray(copied.pixel(4, 2)), 7);
}
