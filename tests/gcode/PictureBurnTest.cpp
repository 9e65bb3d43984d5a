// Where a picture burns: its job program replayed the way a GRBL laser runs it, the burn of each
// line taken as a spot one line interval tall, compared with the rectangle the picture covers.
#include "GcodeDesignFixture.h"

#include "document/VgImage.h"
#include "document/VgJobItem.h"
#include "gcode/WkGCode.h"

#include <QRegularExpression>
#include <cmath>
#include <map>

namespace {

struct Burn
{
    QRectF extent; // of the burning moves' centre lines
    // Whole micrometres as keys let moves at the same height share a row despite rounding: 195.05
    // mm becomes 195050.
    std::map<qint64, int> rows; // burning moves by line height, in micrometres
};

// G0/G1 moves with their modal words; a G1 burns where its power word, kept from earlier lines,
// is above 0.
Burn replay(const QStringList& program)
{
    static const QRegularExpression word(QStringLiteral("([A-Z])\\s*(-?[0-9.]+)"));
    Burn burn;
    bool relative = false;
    int motion = 0;
    double power = 0;
    QPointF at;
    for (const QString& line : program) {
        // Text after a semicolon is dropped first, since letters and digits in a comment would
        // otherwise be read as words.
        const QString code = line.section(';', 0, 0).trimmed().toUpper();
        // Starts from the current position, so an axis the line leaves out keeps its value in both
        // absolute and relative mode.
        QPointF to = at;
        bool moves = false;
        for (auto it = word.globalMatch(code); it.hasNext();) {
            const auto m = it.next();
            const double value = m.captured(2).toDouble();
            switch (m.captured(1).at(0).toLatin1()) {
            case 'G':
                // Other G words fall through unused, so a units or plane word cannot change the
                // motion mode.
                if (value == 90 || value == 91)
                    relative = value == 91;
                else if (value == 0 || value == 1)
                    motion = static_cast<int>(value);
                break;
            case 'X':
                to.setX(relative ? to.x() + value : value);
                moves = true;
                break;
            case 'Y':
                to.setY(relative ? to.y() + value : value);
                moves = true;
                break;
            case 'S':
                power = value;
                break;
            default:
                break;
            }
        }
        // Motion and power carry over from earlier lines. Moves at power 0, such as a run-up
        // beyond the picture, shift the position but stay out of the extent.
        if (moves && motion == 1 && power > 0 && to != at) {
            EXPECT_NEAR(to.y(), at.y(), 1e-9) << "a burning move across the lines: " << line.toStdString();
            // A line burned from right to left has a negative width; normalizing lets both
            // directions extend the burn alike.
            const QRectF segment = QRectF(at, to).normalized();
            burn.extent = burn.rows.empty() ? segment : burn.extent.united(segment);
            ++burn.rows[std::llround(to.y() * 1000)];
        }
        at = to;
    }
    return burn;
}

// 100 x 50 pixels, white inside a black border one pixel wide.
QImage framedPicture()
{
    // The border puts black at both ends of each row and along the first and last rows. The burn
    // must therefore reach all four edges, and a row that is lost or shifted shows.
    QImage pixels(100, 50, QImage::Format_ARGB32);
    pixels.fill(Qt::white);
    for (int x = 0; x < pixels.width(); ++x) {
        pixels.setPixel(x, 0, qRgb(0, 0, 0));
        pixels.setPixel(x, pixels.height() - 1, qRgb(0, 0, 0));
    }
    for (int y = 0; y < pixels.height(); ++y) {
        pixels.setPixel(0, y, qRgb(0, 0, 0));
        pixels.setPixel(pixels.width() - 1, y, qRgb(0, 0, 0));
    }
    return pixels;
}

} // namespace

using PictureBurnTest = GcodeDesignFixture;

TEST_F(PictureBurnTest, EveryRowBurnsOnItsPixelsCentreLineInsideThePicturesRectangle)
{
    layer->setMode(VgLayer::Image);
    layer->setSpeed(6000);
    layer->setPower(80);
    layer->setOverScan(5);
    // 10 x 5 mm with its top-left corner at design (200, 100): machine (200, 195) to (210, 200).
    const QRectF design(200, 100, 10, 5);
    auto* picture = new VgImage;
    picture->setOrigImage(framedPicture());
    picture->setLayer(layer.get());
    *picture->getRect() = design;
    QPainterPath area;
    area.addRect(design);
    picture->setPath(area);
    picture->setIsWithinBoundary(true);
    project()->addShape(picture);

    // Over 5 mm the intervals give 50 and 100 lines: one line per pixel row, then two.
    for (const double interval : {0.1, 0.05}) {
        for (const int mode : {0, 1, 2, 3}) {
            for (const int startFrom : {1, 0}) {
                SCOPED_TRACE(testing::Message() << "interval " << interval << ", mode " << mode
                                                << (startFrom ? ", absolute" : ", relative"));
                layer->setFillInterval(interval);
                picture->setMode(mode);
                // Interval and mode change from round to round, so the processed image is made
                // anew before the job is ordered.
                picture->updateProcessedImage();
                placeOrigin(startFrom);
                app()->orderShapes(QPointF(), 0);
                ASSERT_EQ(project()->jobList().size(), 1);
                // The expected rectangle is read from the job because its place depends on the
                // start mode; only the absolute one is known beforehand.
                const QRectF rect = project()->jobList().first().path.boundingRect();
                if (startFrom == 1)
                    EXPECT_EQ(rect, QRectF(200, 195, 10, 5));
                WkGCode gcode;
                followMachine(gcode);
                const Burn burn = replay(gcode.genGCodes(project(), QPointF(), QRectF(), startFrom));

                // Rounded because the quotient may fall just below a whole number, and the cast
                // alone would then lose a line.
                const int lines = static_cast<int>(std::lround(rect.height() / interval));
                EXPECT_EQ(static_cast<int>(burn.rows.size()), lines) << "one burned row per interval";
                // The replay records centre lines, half an interval inside the edges. At 0.1 mm
                // the absolute rows run from Y 195.05 to 199.95, and 0.05 on either side gives 195
                // and 200. Machine Y grows upwards, so top(), the smaller Y, is the picture's
                // bottom row.
                const double half = interval / 2;
                EXPECT_NEAR(burn.extent.left(), rect.left(), 0.01);
                EXPECT_NEAR(burn.extent.right(), rect.right(), 0.01);
                EXPECT_NEAR(burn.extent.top() - half, rect.top(), 0.01) << "the picture's bottom row";
                EXPECT_NEAR(burn.extent.bottom() + half, rect.bottom(), 0.01) << "the picture's top row";
            }
        }
    }
}
