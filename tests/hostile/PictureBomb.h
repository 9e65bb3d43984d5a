#pragma once
// A picture whose few hundred bytes claim more pixels than memory holds: a small JPEG whose frame
// header is made to say side x side pixels.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>

namespace hostile {

inline QByteArray jpegClaiming(int side)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "JPG"));
    // The baseline frame header: marker, length, precision, then height and width.
    const int frame = bytes.indexOf("\xff\xc0");
    EXPECT_GT(frame, 0);
    const char size[] = {char(side >> 8), char(side & 0xff), char(side >> 8), char(side & 0xff)};
    bytes.replace(frame + 5, 4, size, 4);
    return bytes;
}

} // namespace hostile
