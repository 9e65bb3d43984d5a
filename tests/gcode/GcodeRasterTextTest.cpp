// The raster writer's text, byte for byte: each case's whole program is pinned by its digest,
// taken from the writer once its lines sat on their pixels' centre lines. A digest that changes
// means the program a user saves or sends has changed.
#include "gcode/GcodeAdapter.h"
#include "device/models/EDeviceType.h"
#include "gcode/MachineSetup.h"

#include <QCryptographicHash>
#include <QPainterPath>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <cstdint>
#include <string>

namespace {

// Runs of every length and single pixels, with transparent holes on four channels: a picture that
// takes every branch of the pixel loop.
cv::Mat branchyPicture(int rows, int cols, int channels)
{
    cv::Mat image(rows, cols, CV_8UC(channels));
    uint32_t state = 12345;
    for (int r = 0; r < rows; ++r) {
        uchar* row = image.ptr<uchar>(r);
        for (int c = 0; c < cols; ++c) {
            state = state * 1664525u + 1013904223u;
            const int grey = (c / 7 + r) % 3 == 0 ? 255 : static_cast<int>(state >> 24);
            for (int k = 0; k < channels; ++k)
                row[c * channels + k] = static_cast<uchar>(grey);
            if (channels == 4)
                row[c * channels + 3] = (state >> 8) % 11 == 0 ? 0 : 255;
        }
    }
    return image;
}

MachineSetup rotaryMachine(int deviceType, int kit, float steps, double diameter)
{
    MachineSetup machine;
    machine.hasDevice = true;
    machine.deviceType = deviceType;
    machine.kit = kit;
    machine.stepsPerMm.fill(steps);
    machine.rotaryDiameter = diameter;
    return machine;
}

struct RasterCase
{
    const char* name;
    MachineSetup machine;
    bool metric;
    bool absolute;
    int channels;
    QRectF rect;
    double interval;
    double overScan;
    double minFraction;
    double maxFraction;
    int power;
    double feed;
    const char* digest;
};

// Header, the picture, a vector square after it (the modal state carries over) and the footer's
// return, whose relative move sums every rounded move before it.
std::string rasterProgram(const RasterCase& c)
{
    GcodeAdapter adapter(c.machine, c.metric, c.absolute, false);
    adapter.setBounds(c.rect);
    adapter.setFeed(c.feed);
    adapter.setPower(c.power);
    adapter.genHeader(c.absolute);
    const cv::Mat picture = branchyPicture(41, 57, c.channels);
    EXPECT_TRUE(adapter.genRaster(picture, c.rect, c.interval, c.overScan, c.minFraction, c.maxFraction)) << c.name;
    QPainterPath square;
    square.addRect(c.rect.adjusted(-1.25, -1.25, 1.25, 1.25));
    adapter.genVectorPath(square);
    adapter.genFooter();
    return std::string(adapter.takeProgram().joined());
}

} // namespace

TEST(GcodeRasterText, ProgramsStayByteForByteTheSame)
{
    using namespace vg::device;
    const MachineSetup flat;
    const RasterCase cases[] = {
        {"relative greyscale", flat, true, false, 1, QRectF(5, 5, 5.7, 4.1), 0.1, 0.0, 0.0, 1.0, 800, 6000, "95de39c0f9cce9966470da3c0bcc99f8ea885fc2"},
        {"absolute black and white with over-scan", flat, true, true, 1, QRectF(5, 5, 5.7, 4.1), 0.1, 2.5, 1.0, 1.0,
         1000, 3000, "42d264869f3247ecd9b8a339b2dc370de92bd8dc"},
        {"inch with transparency and a minimum", flat, false, false, 4, QRectF(3.3, 7.7, 5.7, 4.1), 0.1, 1.0 / 3.0,
         0.2, 1.0, 650, 1234.5, "73a7e90d0e9eecb683c1ae6fc07fdeb91d54d0e2"},
        {"roller kit on Y", rotaryMachine(1, RollerKit, 800.0f, 0.0), true, false, 1, QRectF(1, 2, 5.7, 4.1), 0.1,
         0.75, 0.0, 1.0, 900, 2400, "4c858479e0e134fb8242da8735bf34666e19099b"},
        {"chuck on the A axis", rotaryMachine(3, ChuckKit, 8.9f, 33.3), true, true, 3, QRectF(-2.5, -3.5, 5.7, 4.1),
         0.1, 0.0, 0.1, 0.9, 1000, 1500, "bd5fb22e1becc24c54f99cf6fc7c7d92ab577a14"},
        // Far from the origin, half-unit positions and steps that are no whole count of the last
        // decimal: every move rounds, some at .5.
        {"large coordinates, uneven interval", flat, true, false, 1, QRectF(-123456.7895, 98765.4325, 5.985, 4.1),
         0.105, 0.0125, 0.0, 1.0, 1000, 6000, "efc512739f88bafee0051795b8bcac84aa241483"},
        {"fine interval resampled, negative start", flat, true, false, 4, QRectF(-0.0005, -0.0004, 2.85, 2.05), 0.05,
         0.0, 0.0, 1.0, 1000, 6000, "99211cc6e07b53a939ca76ea896d89e097218cd7"},
        {"inch far out", flat, false, true, 1, QRectF(-9999.99995, 12345.000005, 5.7, 4.1), 0.0254, 0.3, 0.0, 1.0,
         700, 9000, "8c5b7025d1ff4db43e338079d399186b2bf06b0c"},
    };
    for (const RasterCase& c : cases) {
        const std::string text = rasterProgram(c);
        const QByteArray digest =
            QCryptographicHash::hash(QByteArray::fromRawData(text.data(), static_cast<int>(text.size())),
                                     QCryptographicHash::Sha1)
                .toHex();
        EXPECT_EQ(digest.toStdString(), c.digest) << c.name << ", " << text.size() << " bytes";
    }
}
