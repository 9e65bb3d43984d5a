#include "import/PotraceTracer.h"

#include <QImage>
#include <QtDebug>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <potracelib.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace potracetracer {

constexpr unsigned kWhite = 765;
constexpr int kWordBits = int(sizeof(potrace_word) * 8);

static_assert(std::is_same<potrace_word, unsigned long>::value, "the tracer keeps potrace's words");

// A potrace bitmap over a word array that the tracer keeps from one trace to the next: the
// preview traces again on every change of its settings, and fresh pages of a large bitmap cost
// more than clearing used ones.
struct Bitmap
{
    std::vector<potrace_word>& words;
    potrace_bitmap_t bm{};

    bool allocate(int width, int height)
    {
        bm.w = width;
        bm.h = height;
        bm.dy = (width + kWordBits - 1) / kWordBits;
        try {
            words.assign(size_t(bm.dy) * size_t(height) + 1, 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        bm.map = words.data();
        return true;
    }

    void set(int x, int y)
    {
        words[size_t(y) * size_t(bm.dy) + size_t(x / kWordBits)] |= potrace_word(1) << (kWordBits - 1 - x % kWordBits);
    }

    potrace_word* line(int y) { return words.data() + size_t(y) * size_t(bm.dy); }
};

// The grey value of a pixel: transparent counts as white.
inline unsigned greyOf(QRgb pixel)
{
    const unsigned a = unsigned(qAlpha(pixel));
    const unsigned sum = unsigned(qRed(pixel) + qGreen(pixel) + qBlue(pixel));
    return sum * a / 256 + 3 * (255 - a);
}

inline unsigned channelSum(QRgb pixel)
{
    return unsigned(qRed(pixel) + qGreen(pixel) + qBlue(pixel));
}

// Calls visit(y, line, opaque) with every row of the image as 32-bit ARGB pixels; opaque says
// that the alpha bytes are to be read as 255 (an opaque format's unused top byte, which the
// conversion sets). A 32-bit image is read in place; any other is converted a band of rows at
// a time, so that no full-colour copy of a large picture is ever made.
template <typename Visit>
void forEachArgbLine(const QImage& image, Visit&& visit)
{
    const QImage::Format format = image.format();
    if (format == QImage::Format_ARGB32 || format == QImage::Format_RGB32) {
        for (int y = 0; y < image.height(); ++y)
            visit(y, reinterpret_cast<const QRgb*>(image.constScanLine(y)), format == QImage::Format_RGB32);
        return;
    }
    constexpr int kBand = 64;
    for (int top = 0; top < image.height(); top += kBand) {
        const QImage band = image.copy(0, top, image.width(), std::min(kBand, image.height() - top))
                                .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < band.height(); ++y)
            visit(top + y, reinterpret_cast<const QRgb*>(band.constScanLine(y)), false);
    }
}

// Packs one byte a pixel (0 or 1) of one word's pixels into a bitmap word, the first pixel in
// the top bit. Eight bytes at a time: the multiplication moves byte i's bit to bit 63 - i, with
// no carries between them.
potrace_word packWord(const std::uint8_t* dark)
{
    potrace_word word = 0;
    for (int k = 0; k < kWordBits / 8; ++k) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, dark + size_t(k) * 8, 8);
        word = (word << 8) | potrace_word((eight * 0x8040201008040201ull) >> 56);
    }
    return word;
}

// One word of a row: its pixels marked dark in a buffer of the word's own, which nothing else
// can alias, so that a full word's test runs as one vector loop.
template <typename IsDark>
potrace_word darkWord(const QRgb* pixels, int count, IsDark isDark)
{
    alignas(16) std::uint8_t dark[kWordBits] = {};
    if (count == kWordBits) {
        for (int k = 0; k < kWordBits; ++k)
            dark[k] = isDark(pixels[k]);
    } else {
        for (int k = 0; k < count; ++k)
            dark[k] = isDark(pixels[k]);
    }
    return packWord(dark);
}

// The word's bits in the opposite order.
inline std::uint64_t reversedBits(std::uint64_t x)
{
    x = ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    x = ((x >> 4) & 0x0f0f0f0f0f0f0f0full) | ((x & 0x0f0f0f0f0f0f0f0full) << 4);
    return __builtin_bswap64(x);
}

// One full word of an opaque row: the pixels whose channel sum is below the limit. The sums of
// sixteen pixels are compared at once and their marks gathered by one byte mask, the first
// pixel in the lowest bit, so the word is turned round at the end.
potrace_word darkOpaqueWord(const QRgb* pixels, unsigned sumLimit)
{
#if defined(__SSE2__)
    static_assert(kWordBits == 64, "a word holds four steps of sixteen pixels");
    const __m128i redBlue = _mm_set1_epi32(0x00ff00ff);
    const __m128i lowByte = _mm_set1_epi32(0xff);
    const __m128i ones = _mm_set1_epi16(1);
    const __m128i limit = _mm_set1_epi16(short(sumLimit));
    // Red and blue are two 16-bit lanes that one multiply-add sums; green comes down to a byte.
    const auto sums = [&](const QRgb* four) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
        return _mm_add_epi32(_mm_madd_epi16(_mm_and_si128(v, redBlue), ones),
                             _mm_and_si128(_mm_srli_epi32(v, 8), lowByte));
    };
    std::uint64_t marks = 0;
    for (int k = 0; k < kWordBits; k += 16) {
        // The hardware's own prefetch stops at each 4 KiB page of the picture; asking ahead
        // takes about a quarter off reading it.
        _mm_prefetch(reinterpret_cast<const char*>(pixels + k) + 2048, _MM_HINT_T0);
        const __m128i first = _mm_packs_epi32(sums(pixels + k), sums(pixels + k + 4));
        const __m128i second = _mm_packs_epi32(sums(pixels + k + 8), sums(pixels + k + 12));
        const __m128i dark = _mm_packs_epi16(_mm_cmplt_epi16(first, limit), _mm_cmplt_epi16(second, limit));
        marks |= std::uint64_t(unsigned(_mm_movemask_epi8(dark))) << k;
    }
    return reversedBits(marks);
#else
    return darkWord(pixels, kWordBits, [sumLimit](QRgb pixel) { return channelSum(pixel) < sumLimit; });
#endif
}

} // namespace potracetracer

PotraceTracer::PotraceTracer()
    : m_param(potrace_param_default())
{
}

PotraceTracer::~PotraceTracer()
{
    potrace_param_free(m_param);
}

void PotraceTracer::setTurdsize(int turdsize)
{
    m_param->turdsize = turdsize;
}

void PotraceTracer::setAlphamax(double alphamax)
{
    m_param->alphamax = alphamax;
}

void PotraceTracer::setOpticurve(int opticurve)
{
    m_param->opticurve = opticurve;
}

void PotraceTracer::setOpttolerance(double opttolerance)
{
    m_param->opttolerance = opttolerance;
}

void PotraceTracer::setMode(int mode)
{
    m_mode = mode;
}

void PotraceTracer::setThreshold(int threshold)
{
    m_threshold = threshold;
}

void PotraceTracer::setRunning(bool running)
{
    m_running = running;
}

bool PotraceTracer::isRunning() const
{
    return m_running;
}

GreyImage PotraceTracer::toGreyImage(const QImage& image)
{
    GreyImage grey;
    grey.width = image.width();
    grey.height = image.height();
    grey.data.resize(size_t(grey.width) * size_t(grey.height));
    const int width = grey.width;
    potracetracer::forEachArgbLine(image, [&grey, width](int y, const QRgb* line, bool opaque) {
        unsigned* out = grey.data.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x)
            out[x] = potracetracer::greyOf(opaque ? line[x] | 0xff000000u : line[x]);
    });
    return grey;
}

GreyImage PotraceTracer::edgeBitmap(const GreyImage& grey, double lowFraction, double highFraction)
{
    GreyImage edges;
    edges.width = grey.width;
    edges.height = grey.height;
    edges.data.assign(grey.data.size(), potracetracer::kWhite);
    const int high = int(highFraction * 765);
    const int low = int(lowFraction * 765);
    for (int y = 1; y + 1 < grey.height; ++y) {
        for (int x = 1; x + 1 < grey.width; ++x) {
            auto g = [&grey](int px, int py) { return int(grey.at(px, py)); };
            const int gx = -g(x - 1, y - 1) + g(x + 1, y - 1) - 2 * g(x - 1, y) + 2 * g(x + 1, y) - g(x - 1, y + 1)
                + g(x + 1, y + 1);
            const int gy = g(x - 1, y - 1) + 2 * g(x, y - 1) + g(x + 1, y - 1) - g(x - 1, y + 1) - 2 * g(x, y + 1)
                - g(x + 1, y + 1);
            const int magnitude = std::min(std::abs(gx) + std::abs(gy), 765);
            int direction = 0;
            if (gx == 0) {
                direction = gy != 0 ? 90 : 0;
            } else {
                const long long r = (long long)gy * 1024 / gx;
                if (r > 2472 || r < -2472)
                    direction = 90;
                else if (r > 414)
                    direction = 45;
                else if (r < -414)
                    direction = 135;
            }
            int n1 = 0, n2 = 0;
            switch (direction) {
            case 0: n1 = g(x - 1, y); n2 = g(x + 1, y); break;
            case 45: n1 = g(x - 1, y + 1); n2 = g(x + 1, y - 1); break;
            case 90: n1 = g(x, y - 1); n2 = g(x, y + 1); break;
            default: n1 = g(x - 1, y - 1); n2 = g(x + 1, y + 1); break;
            }
            if (magnitude < n1 || magnitude < n2)
                continue;
            bool edge = magnitude >= high;
            if (!edge && magnitude >= low) {
                bool allDim = true;
                for (int dy = -1; dy <= 1 && allDim; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx || dy) && g(x + dx, y + dy) > high) {
                            allDim = false;
                            break;
                        }
                    }
                }
                edge = !allDim;
            }
            if (edge)
                edges.data[size_t(y) * size_t(grey.width) + size_t(x)] = 0;
        }
    }
    return edges;
}

QList<QPainterPath> PotraceTracer::trace(const QImage& image, QPainterPath* all)
{
    m_cutOff = false;
    if (image.isNull())
        return {};
    potracetracer::Bitmap bitmap{m_words};
    if (!bitmap.allocate(image.width(), image.height())) {
        qWarning("Failed to allocate memory for potrace_bitmap_t!");
        return {};
    }
    if (m_mode == 0) {
        // Dark pixels go straight from the picture into the bitmap, a row at a time. An opaque
        // pixel's grey value rises with its channel sum, so a sum limit decides it alone.
        const unsigned limit = unsigned(std::max(0, 3 * m_threshold));
        unsigned sumLimit = 0;
        while (sumLimit <= 765 && sumLimit * 255 / 256 < limit)
            ++sumLimit;
        const int width = image.width();
        const int words = bitmap.bm.dy;
        potracetracer::forEachArgbLine(image, [&](int y, const QRgb* line, bool opaque) {
            potrace_word* out = bitmap.line(y);
            for (int w = 0; w < words; ++w) {
                const int first = w * potracetracer::kWordBits;
                const int count = std::min(potracetracer::kWordBits, width - first);
                if (opaque && count == potracetracer::kWordBits)
                    out[w] = potracetracer::darkOpaqueWord(line + first, sumLimit);
                else if (opaque)
                    out[w] = potracetracer::darkWord(line + first, count, [sumLimit](QRgb pixel) {
                        return potracetracer::channelSum(pixel) < sumLimit;
                    });
                else
                    out[w] = potracetracer::darkWord(line + first, count, [limit](QRgb pixel) {
                        return potracetracer::greyOf(pixel) < limit;
                    });
            }
        });
    } else if (m_mode == 2) {
        const GreyImage edges = edgeBitmap(toGreyImage(image), 0.4, m_threshold / 255.0);
        for (int y = 0; y < edges.height; ++y) {
            for (int x = 0; x < edges.width; ++x) {
                if (edges.at(x, y) < 1)
                    bitmap.set(x, y);
            }
        }
    }
    potrace_state_t* state = potrace_trace(m_param, &bitmap.bm);
    if (!state || state->status != POTRACE_STATUS_OK) {
        qWarning("Failed to trace bitmap");
        if (state)
            potrace_state_free(state);
        return {};
    }
    const QList<QPainterPath> paths = stateToPaths(state, all);
    potrace_state_free(state);
    return paths;
}

QList<QPainterPath> PotraceTracer::stateToPaths(const potrace_state_s* state, QPainterPath* all)
{
    if (!state->plist) {
        qWarning("Error: state->plist is null!");
        return {};
    }
    return toPainterPaths(state->plist, all);
}

QPainterPath PotraceTracer::toPainterPath(const potrace_curve_t& curve, QPolygonF& corners)
{
    QPainterPath path;
    const potrace_dpoint_t& start = curve.c[curve.n - 1][2];
    if (std::all_of(curve.tag, curve.tag + curve.n, [](int tag) { return tag == POTRACE_CORNER; })) {
        // Corners only: a polygon handed over in one call, a point equal to the one before it
        // left out as a line to it would be.
        corners.clear();
        corners.append(QPointF(start.x, start.y));
        for (int i = 0; i < curve.n; ++i) {
            for (int k = 1; k <= 2; ++k) {
                const QPointF point(curve.c[i][k].x, curve.c[i][k].y);
                if (point != corners.constLast())
                    corners.append(point);
            }
        }
        path.reserve(corners.size() + 1); // and the line back to the start, where it is needed
        path.addPolygon(corners);
        path.closeSubpath();
        return path;
    }
    path.reserve(1 + 3 * curve.n); // a move, then at most three elements a segment
    path.moveTo(start.x, start.y);
    for (int i = 0; i < curve.n; ++i) {
        const potrace_dpoint_t* c = curve.c[i];
        if (curve.tag[i] == POTRACE_CORNER) {
            path.lineTo(c[1].x, c[1].y);
            path.lineTo(c[2].x, c[2].y);
        } else {
            path.cubicTo(c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y);
        }
    }
    path.closeSubpath();
    return path;
}

QList<QPainterPath> PotraceTracer::toPainterPaths(const potrace_path_s* list, QPainterPath* all)
{
    // The next chain already lists every path, and child lists lead to curves further on: each
    // walk goes along the next chain from its first node, and at a node with children first
    // walks from its child list. A walk that has run to its end covers everything reachable from
    // its first node, so meeting such a node again ends a walk early with the same result. The
    // walks are kept on a stack of their own, as deep nesting would overflow the thread's.
    struct Walk
    {
        const potrace_path_s* first;
        const potrace_path_s* node;
    };
    int curves = 0;
    qint64 elements = 0;
    for (const potrace_path_s* node = list; node; node = node->next) {
        ++curves;
        elements += 2 + 3 * node->curve.n; // at most, as toPainterPath makes them
    }
    if (all)
        all->reserve(int(std::min<qint64>(all->elementCount() + elements, std::numeric_limits<int>::max())));
    StartPoints starts;
    Walks finished;
    QList<QPainterPath> result;
    result.reserve(curves);
    QPolygonF corners;
    std::vector<Walk> walks{{list, list}};
    while (!walks.empty()) {
        Walk& walk = walks.back();
        const potrace_path_s* node = walk.node;
        if (!node || !m_running || finished.count(node)) {
            if (m_running)
                finished.insert(walk.first);
            else if (node)
                m_cutOff = true;
            walks.pop_back();
            continue;
        }
        const potrace_curve_t& curve = node->curve;
        if (curve.n > 0 && starts.insert({curve.c[curve.n - 1][2].x, curve.c[curve.n - 1][2].y}).second) {
            result.append(toPainterPath(curve, corners));
            // Added while its elements are still in the cache.
            if (all)
                all->addPath(result.constLast());
        }
        walk.node = node->next;
        if (node->childlist && m_running)
            walks.push_back({node->childlist, node->childlist});
    }
    return result;
}
