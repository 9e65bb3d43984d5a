// Real DXF drawings, CAD symbols of a parts library, and drawings made by ezdxf's own
// generators, read by the import and by ezdxf (dxf_corpus_reference.py). The outlines are
// compared by their bounds and by how much of each side's flattened geometry lies on the
// other's; texts apart, since the fonts differ, by where each one lands. Every file is held to
// the same bounds: none has a reference known to be wrong.
#include "../DxfReading.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPolygonF>
#include <QProcess>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace {

// Points along polylines at most step apart, in a grid of cells of the tolerance.
class PointGrid
{
public:
    explicit PointGrid(double cell) : m_cell(cell) {}

    void addPolyline(const QPolygonF& line, double step)
    {
        if (line.isEmpty())
            return;
        add(line.first());
        for (int i = 1; i < line.size(); ++i) {
            const QPointF a = line[i - 1], b = line[i];
            const int pieces = std::max(1, int(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) / step)));
            for (int k = 1; k <= pieces; ++k)
                add(a + (b - a) * (double(k) / pieces));
        }
    }
    const std::vector<QPointF>& points() const { return m_points; }

    bool near(const QPointF& p) const
    {
        const long long cx = cellOf(p.x()), cy = cellOf(p.y());
        for (long long x = cx - 1; x <= cx + 1; ++x)
            for (long long y = cy - 1; y <= cy + 1; ++y) {
                const auto found = m_cells.find(key(x, y));
                if (found == m_cells.end())
                    continue;
                for (int i : found->second)
                    if (std::hypot(m_points[size_t(i)].x() - p.x(), m_points[size_t(i)].y() - p.y()) <= m_cell)
                        return true;
            }
        return false;
    }

    // The share of this grid's points that lie within the tolerance of the other's.
    double agreementWith(const PointGrid& other) const
    {
        if (m_points.empty())
            return 1;
        size_t hits = 0;
        for (const QPointF& p : m_points)
            hits += other.near(p) ? 1 : 0;
        return double(hits) / double(m_points.size());
    }

private:
    long long cellOf(double v) const { return (long long)std::floor(v / m_cell); }
    static long long key(long long x, long long y) { return x * 73856093LL ^ (y + (1LL << 40)); }
    void add(const QPointF& p)
    {
        m_cells[key(cellOf(p.x()), cellOf(p.y()))].push_back(int(m_points.size()));
        m_points.push_back(p);
    }

    double m_cell;
    std::vector<QPointF> m_points;
    std::unordered_map<long long, std::vector<int>> m_cells;
};

QRectF boundsOf(const std::vector<QPolygonF>& lines)
{
    QRectF r;
    for (const QPolygonF& line : lines)
        for (const QPointF& p : line)
            r = r.isNull() ? QRectF(p, QSizeF(1e-300, 1e-300)) : r.united(QRectF(p, QSizeF(1e-300, 1e-300)));
    return r;
}

double worstEdge(const QRectF& a, const QRectF& b)
{
    return std::max({std::abs(a.left() - b.left()), std::abs(a.right() - b.right()), std::abs(a.top() - b.top()),
                     std::abs(a.bottom() - b.bottom())});
}

// The paths flattened finely for the size: Qt flattens curves to half a unit.
std::vector<QPolygonF> flattened(const QVector<WkDxfDrawingPath>& paths, const QTransform& unit, double size)
{
    const double k = 8000.0 / std::max(size, 1e-9);
    const QTransform fine = unit * QTransform::fromScale(k, k);
    const QTransform back = QTransform::fromScale(1 / k, 1 / k);
    std::vector<QPolygonF> lines;
    for (const WkDxfDrawingPath& p : paths)
        for (const QPolygonF& polygon : p.path.toSubpathPolygons(fine))
            lines.push_back(back.map(polygon));
    return lines;
}

} // namespace

TEST(DxfCorpus, outlinesAndTextsAgreeWithEzdxf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(SCORVANE_TEST_DATA_DIR "/../import/corpus/dxf_corpus_reference.py"), dir.path()});
    ASSERT_TRUE(python.waitForFinished(180000)) << "ezdxf did not finish";
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QList<QByteArray> lines = python.readAllStandardOutput().split('\n');

    int compared = 0, library = 0, shortfalls = 0, textsCompared = 0;
    double slowest = 0;
    QString slowestFile;
    for (const QByteArray& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        const QString file = record.value(QStringLiteral("file")).toString();
        const std::string name = file.toStdString();
        if (record.contains(QStringLiteral("error"))) {
            std::printf("reference cannot read %s: %s\n", name.c_str(),
                        record.value(QStringLiteral("error")).toString().toStdString().c_str());
            continue;
        }
        QElapsedTimer timer;
        timer.start();
        const DxfReading outlines = readDxf(record.value(QStringLiteral("outlines")).toString());
        const DxfReading texts = readDxf(record.value(QStringLiteral("text")).toString());
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (seconds > slowest) {
            slowest = seconds;
            slowestFile = file;
        }
        if (outlines.result != WkDxfHelper::Read || texts.result != WkDxfHelper::Read) {
            std::printf("SHORT %s: not read: %s%s\n", name.c_str(), outlines.error.toStdString().c_str(),
                        texts.error.toStdString().c_str());
            ++shortfalls;
            continue;
        }
        ++compared;
        library += record.value(QStringLiteral("origin")).toString() == QLatin1String("library");

        std::vector<QPolygonF> reference;
        for (const QJsonValue& polyline : record.value(QStringLiteral("polylines")).toArray()) {
            QPolygonF polygon;
            for (const QJsonValue& point : polyline.toArray())
                polygon.append(QPointF(point.toArray().at(0).toDouble(), point.toArray().at(1).toDouble()));
            reference.push_back(outlines.unit.map(polygon));
        }
        const QRectF referenceBox = boundsOf(reference);
        const double size = std::max(referenceBox.width(), referenceBox.height());
        // A tenth of a millimetre or a thousandth of the drawing, whichever is larger.
        const double tolerance = std::max(0.1, size * 1e-3);
        const std::vector<QPolygonF> ours = flattened(outlines.paths, outlines.unit, size);
        QRectF ourBox;
        for (const WkDxfDrawingPath& p : outlines.paths)
            ourBox |= outlines.unit.map(p.path).boundingRect();
        if (reference.empty() != ours.empty()) {
            std::printf("SHORT %s: %zu outlines against the reference's %zu\n", name.c_str(), ours.size(),
                        reference.size());
            ++shortfalls;
        } else if (!reference.empty()) {
            const double edge = worstEdge(ourBox, referenceBox);
            PointGrid ourGrid(tolerance), referenceGrid(tolerance);
            for (const QPolygonF& polygon : ours)
                ourGrid.addPolyline(polygon, tolerance / 2);
            for (const QPolygonF& polygon : reference)
                referenceGrid.addPolyline(polygon, tolerance / 2);
            const double covered = referenceGrid.agreementWith(ourGrid);
            const double onReference = ourGrid.agreementWith(referenceGrid);
            if (edge > tolerance || covered < 0.98 || onReference < 0.98) {
                std::printf("SHORT %s: bounds off by %.4g mm (tolerance %.3g), reference covered %.4f, ours on it "
                            "%.4f\n",
                            name.c_str(), edge, tolerance, covered, onReference);
                ++shortfalls;
            }
        }

        // Each text of the reference has one of ours whose centre is within half of its box's
        // half-diagonal of that box's centre: a text centred on a corner it should start at is
        // a whole half-diagonal away, and the fonts' widths and line heights differ by less.
        const QJsonArray referenceTexts = record.value(QStringLiteral("texts")).toArray();
        if (referenceTexts.isEmpty())
            continue;
        ++textsCompared;
        int found = 0;
        double worst = 0;
        for (const QJsonValue& value : referenceTexts) {
            const QJsonArray b = value.toArray();
            const QRectF box = texts.unit.mapRect(
                QRectF(QPointF(b.at(0).toDouble(), b.at(1).toDouble()), QPointF(b.at(2).toDouble(), b.at(3).toDouble())));
            const double halfDiagonal = std::hypot(box.width(), box.height()) / 2;
            double nearest = 1e300;
            for (const WkDxfDrawingPath& p : texts.paths) {
                const QPointF d = texts.unit.map(p.path).boundingRect().center() - box.center();
                nearest = std::min(nearest, std::hypot(d.x(), d.y()) / halfDiagonal);
            }
            worst = std::max(worst, nearest);
            found += nearest <= 0.5;
        }
        if (found < 0.9 * referenceTexts.size()) {
            std::printf("SHORT %s: %d of %d texts where the reference puts them (worst %.2f half-diagonals off)\n",
                        name.c_str(), found, int(referenceTexts.size()), worst);
            ++shortfalls;
        }
    }
    std::printf("%d files compared (%d from the library, %d with texts), %d short; slowest %.2f s: %s\n", compared,
                library, textsCompared, shortfalls, slowest, slowestFile.toStdString().c_str());
    EXPECT_GE(compared, 100);
    EXPECT_GE(library, 100);
    EXPECT_EQ(shortfalls, 0);
}
