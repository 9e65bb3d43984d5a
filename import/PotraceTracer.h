#pragma once
// Bitmap tracing with potrace: an image becomes a one-bit bitmap (dark pixels or edges) and
// every traced curve a closed painter path in the image's pixel coordinates (y downward).
#include "import/GreyImage.h"

#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <atomic>
#include <set>
#include <utility>
#include <vector>

class QImage;
struct potrace_param_s;
struct potrace_curve_s;
struct potrace_path_s;
struct potrace_state_s;

class PotraceTracer
{
public:
    PotraceTracer();
    ~PotraceTracer();
    PotraceTracer(const PotraceTracer&) = delete;
    PotraceTracer& operator=(const PotraceTracer&) = delete;

    void setTurdsize(int turdsize);
    void setAlphamax(double alphamax);
    void setOpticurve(int opticurve);
    void setOpttolerance(double opttolerance);
    // 0 traces dark pixels, 2 traces edges; any other mode traces nothing.
    void setMode(int mode);
    void setThreshold(int threshold);
    // Cleared from another thread to stop the conversion before its next curve.
    void setRunning(bool running);
    bool isRunning() const;

    // One closed path per traced curve; empty for a null image or a failed trace. With `all`,
    // each path is also added to it as it is made, as QPainterPath::addPath would add them one by
    // one afterwards: a dense picture's outlines are then read once, not again from cold memory.
    QList<QPainterPath> trace(const QImage& image, QPainterPath* all = nullptr);
    // True when the last trace's conversion was stopped by the running flag before it had
    // converted every curve: its paths are then only part of the outline.
    bool wasCutOff() const { return m_cutOff; }

    static GreyImage toGreyImage(const QImage& image);
    // 0 where a pixel is an edge, 765 elsewhere; the fractions are of full scale.
    static GreyImage edgeBitmap(const GreyImage& grey, double lowFraction, double highFraction);

private:
    using StartPoints = std::set<std::pair<double, double>>;
    using Walks = std::set<const potrace_path_s*>;

    QList<QPainterPath> stateToPaths(const potrace_state_s* state, QPainterPath* all);
    // Every curve of potrace's path list once, as a closed path, in the order of its walks.
    QList<QPainterPath> toPainterPaths(const potrace_path_s* list, QPainterPath* all);
    // corners is room for a corner-only outline's points, kept from one outline to the next.
    static QPainterPath toPainterPath(const potrace_curve_s& curve, QPolygonF& corners);

    std::atomic<bool> m_running{true};
    std::vector<unsigned long> m_words; // the bitmap's words, kept for the next trace
    potrace_param_s* m_param = nullptr;
    int m_mode = 0;
    int m_threshold = 128;
    bool m_cutOff = false;
};
