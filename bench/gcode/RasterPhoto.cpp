/*
 * Builds a repeatable noisy grey picture and turns a picture into a relative-move raster program,
 * held whole in memory before it goes to the file. Rows are written from the bottom of the picture
 * upwards in alternating directions, so each one starts where the last ended. Within a row,
 * neighbouring pixels of equal power share one move.
 */
#include "RasterPhoto.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>

namespace rasterphoto {

QImage photoPicture()
{
    QImage image(4000, 4001, QImage::Format_Grayscale8);
    std::mt19937 rng(11);
    std::normal_distribution<double> noise(0.0, 12.0);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const double blob = 60.0 * std::sin(x / 310.0) * std::cos(y / 270.0);
            const double v = 40.0 + 170.0 * (x + y) / 8000.0 + blob + noise(rng);
            // Blob and noise can push v out of the range of a byte, so it is clamped before the
            // cast.
            row[x] = static_cast<uchar>(std::clamp(v, 0.0, 255.0));
        }
    }
    return image;
}

size_t writeStraightforward(const QImage& image, const std::string& path)
{
    std::string out = "G00 G17 G40 G21 G54\nG90\nM4\nG0X0Y0\nG91\n";
    char number[32];
    // Writes value in units of 1 / tenths: -25 with tenths 10 gives -2.5, and 30 gives 3. The sign
    // goes out first, as -5 / 10 would lose it.
    const auto put = [&](const char* word, int value, int tenths) {
        out += word;
        if (value < 0) {
            out += '-';
            value = -value;
        }
        out.append(number, std::to_chars(number, number + sizeof number, value / tenths).ptr);
        if (tenths == 10 && value % 10) {
            out += '.';
            out += char('0' + value % 10);
        }
    };
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        const int dir = y % 2 == 0 ? 1 : -1;
        int run = 0;
        int previous = -1;
        for (int i = 0; i < image.width(); ++i) {
            // Dark pixels burn strongest: grey 0 gives S800, grey 255 gives S0.
            const int s = (255 - row[dir > 0 ? i : image.width() - 1 - i]) * 800 / 255;
            if (s != previous && run > 0) {
                put("G1X", dir * run, 10);
                put("S", previous, 1);
                out += '\n';
                run = 0;
            }
            previous = s;
            ++run;
        }
        // The loop writes a run only when the power changes, so the last one is still pending
        // here.
        put("G1X", dir * run, 10);
        put("S", previous, 1);
        out += "\nG1Y0.1S0\n";
    }
    out += "G90\nG1 S0\nM5\nG0 X0Y0\nM2";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(out.data(), 1, out.size(), f);
        std::fclose(f);
    }
    return out.size();
}

} // namespace rasterphoto
