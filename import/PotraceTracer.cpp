#include "import/PotraceTracer.h"

#include <QImage>
#include <QtDebug>
#include <cstdlib>
#include <new>
#include <potracelib.h>
#include <vector>

namespace potracetracer {

constexpr unsigned kWhite = 765;
constexpr int kWordBits = int(sizeof(potrace_word) * 8);

// Owns the word array of a potrace bitmap.
struct Bitmap
{
    std::vector<potrace_word> words;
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
};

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
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    GreyImage grey;
    grey.width = argb.width();
    grey.height = argb.height();
    grey.data.resize(size_t(grey.width) * size_t(grey.height));
    for (int y = 0; y < grey.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < grey.width; ++x) {
            const unsigned a = unsigned(qAlpha(line[x]));
            const unsigned sum = unsigned(qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]));
            grey.data[size_t(y) * size_t(grey.width) + size_t(x)] = sum * a / 256 + 3 * (255 - a);
        }
    }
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

QList<QPainterPath> PotraceTracer::trace(const QImage& image)
{
    m_cutOff = false;
    if (image.isNull())
        return {};
    GreyImage grey = toGreyImage(image);
    potracetracer::Bitmap bitmap;
    if (!bitmap.allocate(grey.width, grey.height)) {
        qWarning("Failed to allocate memory for potrace_bitmap_t!");
        return {};
    }
    if (m_mode == 0 || m_mode == 2) {
        if (m_mode == 2)
            grey = edgeBitmap(grey, 0.4, m_threshold / 255.0);
        const unsigned limit = m_mode == 0 ? unsigned(std::max(0, 3 * m_threshold)) : 1;
        for (int y = 0; y < grey.height; ++y) {
            for (int x = 0; x < grey.width; ++x) {
                if (grey.at(x, y) < limit)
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
    const QList<QPainterPath> paths = stateToPaths(state);
    potrace_state_free(state);
    return paths;
}

QList<QPainterPath> PotraceTracer::stateToPaths(const potrace_state_s* state)
{
    if (!state->plist) {
        qWarning("Error: state->plist is null!");
        return {};
    }
    StartPoints starts;
    Walks finished;
    return toPainterPath(state->plist, starts, finished);
}

QList<QPainterPath> PotraceTracer::toPainterPath(const potrace_path_s* node, StartPoints& starts, Walks& finished)
{
    // The next chain already lists every path, so child lists lead to curves seen before; a walk
    // that has run to its end covers everything reachable from its first node, and meeting
    // such a node again ends the walk early with the same result.
    const potrace_path_s* first = node;
    QList<QPainterPath> result;
    while (node && m_running) {
        if (finished.count(node))
            break;
        const potrace_curve_t& curve = node->curve;
        if (curve.n > 0) {
            const potrace_dpoint_t& start = curve.c[curve.n - 1][2];
            if (starts.insert({start.x, start.y}).second) {
                QPainterPath path;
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
                result.append(path);
            }
        }
        if (node->childlist && m_running)
            result.append(toPainterPath(node->childlist, starts, finished));
        node = node->next;
    }
    if (m_running)
        finished.insert(first);
    else if (node)
        m_cutOff = true;
    return result;
}
