#include "import/PotraceTracer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <potracelib.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

QImage whiteImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

QImage squareImage()
{
    QImage img = whiteImage(40, 40);
    QPainter p(&img);
    p.fillRect(10, 10, 20, 20, Qt::black);
    return img;
}

// Concentric black rings, each one pixel thick band of width 2 with 2 white pixels between.
QImage ringsImage(int rings)
{
    const int size = rings * 8 + 8;
    QImage img = whiteImage(size, size);
    QPainter p(&img);
    for (int i = 0; i < rings; ++i) {
        const int o = 4 + i * 4;
        p.fillRect(o, o, size - 2 * o, size - 2 * o, Qt::black);
        p.fillRect(o + 2, o + 2, size - 2 * o - 4, size - 2 * o - 4, Qt::white);
    }
    return img;
}

bool onlyLines(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).type == QPainterPath::CurveToElement)
            return false;
    return true;
}

} // namespace

TEST(PotraceTracer, greyValuesCountTransparencyAsWhite)
{
    QImage img(3, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(255, 255, 255, 255));
    img.setPixel(1, 0, qRgba(0, 0, 0, 0));
    img.setPixel(2, 0, qRgba(10, 20, 30, 128));
    const GreyImage g = PotraceTracer::toGreyImage(img);
    EXPECT_EQ(g.at(0, 0), 762u);
    EXPECT_EQ(g.at(1, 0), 765u);
    EXPECT_EQ(g.at(2, 0), 60u * 128 / 256 + 3 * 127);
}

TEST(PotraceTracer, pathCountsOnSmallBitmaps)
{
    PotraceTracer tracer;
    tracer.setTurdsize(0);
    EXPECT_TRUE(tracer.trace(QImage()).isEmpty());

    const QList<QPainterPath> square = tracer.trace(squareImage());
    ASSERT_EQ(square.size(), 1);
    EXPECT_NEAR(square[0].boundingRect().width(), 20.0, 1.0);
    EXPECT_NEAR(square[0].boundingRect().left(), 10.0, 1.0);

    QImage ring = whiteImage(40, 40);
    {
        QPainter p(&ring);
        p.fillRect(5, 5, 30, 30, Qt::black);
        p.fillRect(12, 12, 16, 16, Qt::white);
    }
    EXPECT_EQ(tracer.trace(ring).size(), 2);

    // Each ring has an outer and an inner boundary; nested child lists are walked once, from
    // the outermost boundary inwards.
    const QList<QPainterPath> rings = tracer.trace(ringsImage(30));
    EXPECT_EQ(rings.size(), 60);
    for (int i = 1; i < rings.size(); ++i)
        EXPECT_LE(rings[i].boundingRect().width(), rings[i - 1].boundingRect().width()) << i;
    EXPECT_FALSE(tracer.wasCutOff());
}

TEST(PotraceTracer, aPictureOfManyHolesKeepsEveryOutline)
{
    // 22,500 squares with a hole each: every outline with children starts a walk of its own, and
    // each of the 45,000 outlines comes back once.
    constexpr int cells = 150;
    QImage img = whiteImage(cells * 8, cells * 8);
    {
        QPainter p(&img);
        for (int y = 0; y < cells; ++y) {
            for (int x = 0; x < cells; ++x) {
                p.fillRect(x * 8 + 1, y * 8 + 1, 6, 6, Qt::black);
                p.fillRect(x * 8 + 3, y * 8 + 3, 2, 2, Qt::white);
            }
        }
    }
    PotraceTracer tracer;
    tracer.setTurdsize(0);
    EXPECT_EQ(tracer.trace(img).size(), 2 * cells * cells);
    EXPECT_FALSE(tracer.wasCutOff());
}

TEST(PotraceTracer, thresholdAndModeDecideTheForeground)
{
    PotraceTracer tracer;
    tracer.setThreshold(0);
    EXPECT_TRUE(tracer.trace(squareImage()).isEmpty());

    tracer.setThreshold(255);
    const QList<QPainterPath> all = tracer.trace(whiteImage(20, 10));
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].boundingRect(), QRectF(0, 0, 20, 10));

    QImage clear(20, 10, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EXPECT_TRUE(tracer.trace(clear).isEmpty());

    tracer.setThreshold(128);
    tracer.setMode(1);
    EXPECT_TRUE(tracer.trace(squareImage()).isEmpty());
}

TEST(PotraceTracer, edgeModeFindsOutlines)
{
    GreyImage black;
    black.width = black.height = 5;
    black.data.assign(25, 0);
    const GreyImage edges = PotraceTracer::edgeBitmap(black, 0.4, 0.0);
    EXPECT_EQ(edges.at(0, 0), 765u);
    EXPECT_EQ(edges.at(2, 2), 0u);
    GreyImage white = black;
    white.data.assign(25, 762);
    for (unsigned v : PotraceTracer::edgeBitmap(white, 0.4, 0.5).data)
        EXPECT_EQ(v, 765u);

    PotraceTracer tracer;
    tracer.setMode(2);
    tracer.setThreshold(128);
    tracer.setTurdsize(0);
    EXPECT_FALSE(tracer.trace(squareImage()).isEmpty());
}

TEST(PotraceTracer, cornersAreTwoLinesAndCurvesOneCubic)
{
    PotraceTracer tracer;
    tracer.setAlphamax(0.0);
    const QList<QPainterPath> corners = tracer.trace(squareImage());
    ASSERT_EQ(corners.size(), 1);
    EXPECT_TRUE(onlyLines(corners[0]));
    // The move and two lines for each of the four corner segments; the last ends at the start.
    EXPECT_EQ(corners[0].elementCount(), 9);

    QImage disc = whiteImage(60, 60);
    {
        QPainter p(&disc);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(30, 30), 20, 20);
    }
    tracer.setAlphamax(1.34);
    const QList<QPainterPath> curves = tracer.trace(disc);
    ASSERT_EQ(curves.size(), 1);
    EXPECT_FALSE(onlyLines(curves[0]));
}

TEST(PotraceTracer, clearedRunningFlagReportsACutOffTrace)
{
    PotraceTracer tracer;
    tracer.setRunning(false);
    EXPECT_TRUE(tracer.trace(squareImage()).isEmpty());
    EXPECT_TRUE(tracer.wasCutOff());
    tracer.setRunning(true);
    EXPECT_EQ(tracer.trace(squareImage()).size(), 1);
    EXPECT_FALSE(tracer.wasCutOff());
}

namespace {

// A picture with soft edges, partly transparent, in the given format; 150 x 90 pixels, so that
// rows end inside a bitmap word and the picture spans more than one band of rows.
QImage softPicture(QImage::Format format)
{
    QImage argb(150, 90, QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            argb.setPixel(x, y, qRgba((x * 7) % 256, (y * 11) % 256, ((x + y) * 5) % 256, x < 20 ? 255 - y : 255));
    QPainter p(&argb);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(75, 45), 30, 20);
    p.end();
    return argb.convertToFormat(format);
}

bool samePaths(const QList<QPainterPath>& a, const QList<QPainterPath>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].elementCount() != b[i].elementCount())
            return false;
        for (int e = 0; e < a[i].elementCount(); ++e) {
            const QPainterPath::Element p = a[i].elementAt(e), q = b[i].elementAt(e);
            if (p.type != q.type || p.x != q.x || p.y != q.y)
                return false;
        }
    }
    return true;
}

} // namespace

TEST(PotraceTracer, everyFormatReadsAsItsFullColourConversion)
{
    const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_Indexed8,
                                      QImage::Format_Mono, QImage::Format_RGBA8888};
    for (const QImage::Format format : formats) {
        SCOPED_TRACE(int(format));
        const QImage picture = softPicture(format);
        const GreyImage reference = PotraceTracer::toGreyImage(picture.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(PotraceTracer::toGreyImage(picture).data, reference.data);
        for (const int threshold : {60, 128, 250}) {
            // The dark pixels of the full-colour conversion, as an image of their own.
            QImage dark(picture.size(), QImage::Format_ARGB32);
            for (int y = 0; y < dark.height(); ++y)
                for (int x = 0; x < dark.width(); ++x)
                    dark.setPixel(x, y, reference.at(x, y) < unsigned(3 * threshold) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
            PotraceTracer tracer;
            tracer.setThreshold(threshold);
            const QList<QPainterPath> fromPicture = tracer.trace(picture);
            tracer.setThreshold(128);
            EXPECT_FALSE(fromPicture.isEmpty());
            EXPECT_TRUE(samePaths(fromPicture, tracer.trace(dark))) << threshold;
        }
    }

    // An opaque picture whose unused top bytes are not 0xff still reads as opaque.
    QImage raw(70, 3, QImage::Format_RGB32);
    for (int y = 0; y < raw.height(); ++y)
        for (int x = 0; x < raw.width(); ++x)
            reinterpret_cast<QRgb*>(raw.scanLine(y))[x] = QRgb(x * 3) << 16;
    EXPECT_EQ(PotraceTracer::toGreyImage(raw).data,
              PotraceTracer::toGreyImage(raw.convertToFormat(QImage::Format_ARGB32)).data);
}

TEST(PotraceTracer, opaquePicturesTraceAsTheirFullColourConversion)
{
    // Channel sums sweep the whole range along each row and the unused top bytes vary: whole
    // words of an opaque row are tested sixteen pixels at a time, the row's last part pixel by
    // pixel, and both must mark what the full-colour road marks.
    QImage raw(64 * 3 + 13, 24, QImage::Format_RGB32);
    for (int y = 0; y < raw.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(raw.scanLine(y));
        for (int x = 0; x < raw.width(); ++x) {
            const int sum = (x * 4 + y * 37) % 766;
            const int red = std::min(sum, 255);
            const int green = std::min(sum - red, 255);
            const int blue = sum - red - green;
            line[x] = (QRgb(x * 29 + y) << 24) | QRgb(red << 16 | green << 8 | blue);
        }
    }
    const QImage fullColour = raw.convertToFormat(QImage::Format_ARGB32);
    PotraceTracer tracer;
    tracer.setTurdsize(0);
    for (const int threshold : {0, 1, 60, 127, 128, 129, 254, 255, 256}) {
        tracer.setThreshold(threshold);
        const QList<QPainterPath> fromRaw = tracer.trace(raw);
        EXPECT_TRUE(samePaths(fromRaw, tracer.trace(fullColour))) << threshold;
        EXPECT_EQ(fromRaw.isEmpty(), threshold == 0) << threshold;
    }
}

namespace {

// Every curve of potrace's list for the picture's black pixels, built a painter path call at a
// time, keyed by its start point.
std::map<std::pair<double, double>, QPainterPath> curvesCallByCall(const QImage& picture, double alphamax)
{
    const int bits = int(sizeof(potrace_word) * 8);
    std::vector<potrace_word> words;
    potrace_bitmap_t bm{};
    bm.w = picture.width();
    bm.h = picture.height();
    bm.dy = (bm.w + bits - 1) / bits;
    words.assign(size_t(bm.dy) * size_t(bm.h), 0);
    bm.map = words.data();
    for (int y = 0; y < bm.h; ++y)
        for (int x = 0; x < bm.w; ++x)
            if (qRed(picture.pixel(x, y)) == 0)
                words[size_t(y) * size_t(bm.dy) + size_t(x / bits)] |= potrace_word(1) << (bits - 1 - x % bits);
    potrace_param_t* param = potrace_param_default();
    param->turdsize = 0;
    param->alphamax = alphamax;
    potrace_state_t* state = potrace_trace(param, &bm);
    std::map<std::pair<double, double>, QPainterPath> curves;
    for (const potrace_path_t* node = state->plist; node; node = node->next) {
        const potrace_curve_t& curve = node->curve;
        const potrace_dpoint_t& start = curve.c[curve.n - 1][2];
        QPainterPath path;
        path.moveTo(start.x, start.y);
        for (int i = 0; i < curve.n; ++i) {
            const auto at = [&curve, i](int k) { return QPointF(curve.c[i][k].x, curve.c[i][k].y); };
            if (curve.tag[i] != POTRACE_CORNER)
                path.cubicTo(at(0), at(1), at(2));
            else
                for (const int k : {1, 2})
                    path.lineTo(at(k));
        }
        path.closeSubpath();
        curves.emplace(std::make_pair(start.x, start.y), path);
    }
    potrace_state_free(state);
    potrace_param_free(param);
    return curves;
}

} // namespace

TEST(PotraceTracer, outlinesAreThePathsOfPotracesCurves)
{
    // Discs, rings and turned bars, black on white without grey edges, in a picture wider than
    // a few words: corner-only outlines (as the dialog traces) and curved ones (the defaults).
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setPen(Qt::NoPen);
        // Sizes from a pixel to 25, on a grid that lets some of them overlap.
        for (int i = 0; i < 60; ++i) {
            const QPointF centre(15 + (i % 10) * 29.5, 15 + (i / 10) * 31.0);
            const double r = 1 + (i * 37) % 25;
            p.setBrush(Qt::black);
            p.save();
            p.translate(centre);
            p.rotate(i * 13);
            if (i % 3 == 0) {
                p.drawRect(QRectF(-r, -r / 3, 2 * r, 2 * r / 3));
            } else {
                p.drawEllipse(QPointF(), r, r * 0.7);
                p.setBrush(Qt::white);
                if (i % 3 == 1)
                    p.drawEllipse(QPointF(), r * 0.4, r * 0.25);
            }
            p.restore();
        }
    }
    for (const double alphamax : {0.0, 1.0}) {
        SCOPED_TRACE(alphamax);
        PotraceTracer tracer;
        tracer.setTurdsize(0);
        tracer.setAlphamax(alphamax);
        const QList<QPainterPath> traced = tracer.trace(picture);
        const auto expected = curvesCallByCall(picture, alphamax);
        ASSERT_EQ(size_t(traced.size()), expected.size());
        for (const QPainterPath& path : traced) {
            const QPainterPath::Element start = path.elementAt(0);
            const auto found = expected.find({start.x, start.y});
            ASSERT_NE(found, expected.end());
            ASSERT_EQ(path.elementCount(), found->second.elementCount());
            for (int e = 0; e < path.elementCount(); ++e) {
                const QPainterPath::Element a = path.elementAt(e);
                const QPainterPath::Element b = found->second.elementAt(e);
                ASSERT_TRUE(a.type == b.type && a.x == b.x && a.y == b.y) << e;
            }
        }
    }
}

// The combined path made during the trace is the one adding the outlines one by one afterwards
// gives, element for element, with curves and corner-only outlines alike; a path it already held
// stays in front.
TEST(PotraceTracer, theCombinedPathMadeWhileTracingEqualsTheOutlinesAddedOneByOne)
{
    QImage img = ringsImage(6);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(10, 10), 6, 4);
    }
    PotraceTracer tracer;
    for (const int corners : {0, 1}) {
        tracer.setAlphamax(corners ? 0.0 : 1.0);
        QPainterPath combined;
        combined.addRect(0, 0, 1, 1);
        QPainterPath expected = combined;
        const QList<QPainterPath> outlines = tracer.trace(img, &combined);
        ASSERT_GE(outlines.size(), 10);
        for (const QPainterPath& outline : outlines)
            expected.addPath(outline);
        ASSERT_EQ(combined.elementCount(), expected.elementCount()) << corners;
        for (int i = 0; i < expected.elementCount(); ++i) {
            const QPainterPath::Element a = combined.elementAt(i);
            const QPainterPath::Element b = expected.elementAt(i);
            ASSERT_TRUE(a.type == b.type && a.x == b.x && a.y == b.y) << corners << " element " << i;
        }
        EXPECT_EQ(tracer.trace(img).size(), outlines.size()) << "without a combined path";
    }
}
