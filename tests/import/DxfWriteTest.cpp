// Writing DXF files: read back by our own import and by ezdxf.
#include "import/WkDxfHelper.h"
#include "import/WkDxfWriter.h"
#include "tests/import/EzdxfReport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The count the LAYER table states, and the number of entries it holds.
QPair<int, int> layerTable(const QByteArray& dxf)
{
    const QList<QByteArray> lines = dxf.split('\n');
    int stated = -1, entries = 0;
    bool inTable = false;
    // Group codes and values alternate line by line, so i steps by two and stays on a code. The
    // bound i + 1 drops the empty piece that split leaves after the last newline.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const QByteArray code = lines[i].trimmed(), value = lines[i + 1].trimmed();
        // lines[i - 1] is the value of the pair before. Asking for TABLE there keeps out a LAYER
        // that is named under code 2 elsewhere, and i >= 2 keeps the index in range.
        if (code == "2" && value == "LAYER" && i >= 2 && lines[i - 1].trimmed() == "TABLE")
            inTable = true;
        else if (inTable && code == "70" && stated < 0)
            stated = value.toInt();
        else if (inTable && code == "0" && value == "LAYER")
            ++entries;
        else if (inTable && code == "0" && value == "ENDTAB")
            break;
    }
    // Without a LAYER table the pair is {-1, 0}, which equals none of the expected pairs.
    return {stated, entries};
}

QList<WkDxfOutline> sampleOutlines()
{
    QPainterPath square;
    square.addRect(10, 10, 20, 20);
    QPainterPath wave;
    wave.moveTo(40, 10);
    // The curve and the line after it are one sub-path, which the test below counts as a single
    // SPLINE.
    wave.cubicTo(50, 0, 60, 30, 70, 10);
    wave.lineTo(70, 30);
    QPainterPath disc;
    disc.addEllipse(QPointF(100, 50), 8, 5);
    QPainterPath two; // two sub-paths: an open line and a closed triangle
    two.moveTo(0, 60);
    two.lineTo(30, 60);
    two.moveTo(0, 70);
    two.lineTo(10, 80);
    two.lineTo(0, 80);
    two.closeSubpath();
    return {{square, QColor(255, 0, 0), QStringLiteral("Cut")},
            {wave, QColor(0, 0, 255), QStringLiteral("Engrave")},
            {disc, QColor(0, 0, 255), QStringLiteral("Engrave")},
            {two, QColor(0, 0, 0), QString()}};
}

// Points along every sub-path, for comparing outlines whatever their element kinds.
QVector<QPointF> samples(const QPainterPath& path)
{
    QVector<QPointF> out;
    // Curves are flattened to many points, while a straight side gives just its two ends.
    for (const QPolygonF& poly : path.toSubpathPolygons())
        for (const QPointF& p : poly)
            out.append(p);
    return out;
}

// The measure runs one way: a part that only b has goes unseen, and an empty a gives 0. Callers
// that want equal outlines therefore measure in both directions. If b has no polygon with a
// segment, best stays at 1e300 and the comparison fails as it should.
double farthest(const QPainterPath& a, const QPainterPath& b)
{
    // The largest distance from a point of one outline to the other outline's polygons.
    double worst = 0;
    const QList<QPolygonF> polys = b.toSubpathPolygons();
    for (const QPointF& p : samples(a)) {
        double best = 1e300;
        for (const QPolygonF& poly : polys)
            for (int i = 0; i + 1 < poly.size(); ++i) {
                const QPointF d = poly[i + 1] - poly[i];
                const double len2 = QPointF::dotProduct(d, d);
                // t places the foot of the perpendicular on the segment, clamped to its ends. For
                // (0, 0) to (10, 0) and p = (12, 5), 120 / 100 becomes 1, q is (10, 0) and the
                // distance is about 5.39. A segment of no length takes t = 0, which avoids
                // dividing by zero.
                const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - poly[i], d) / len2, 0.0, 1.0) : 0.0;
                const QPointF q = poly[i] + d * t;
                best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
            }
        worst = std::max(worst, best);
    }
    return worst;
}

} // namespace

TEST(DxfWrite, writesTheDrawingThatBothReadersRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.dxf"));
    const QList<WkDxfOutline> outlines = sampleOutlines();
    QString error;
    ASSERT_TRUE(WkDxfWriter::write(path, {QStringLiteral("Cut"), QStringLiteral("Engrave"), QString()}, outlines, &error))
        << error.toStdString();

    const QJsonObject report = ezdxfReport(path);
    EXPECT_EQ(report.value(QStringLiteral("version")).toString(), QStringLiteral("AC1015"));
    EXPECT_EQ(report.value(QStringLiteral("insunits")).toInt(), 4);
    EXPECT_EQ(report.value(QStringLiteral("errors")).toInt(), 0);
    const QJsonArray layers = report.value(QStringLiteral("layers")).toArray();
    EXPECT_EQ(layers.size(), 3);
    EXPECT_TRUE(layers.contains(QStringLiteral("Cut")));
    EXPECT_TRUE(layers.contains(QStringLiteral("Engrave")));
    const QJsonObject entities = report.value(QStringLiteral("entities")).toObject();
    // The square and the two sub-paths of the last sample make three polylines; the wave and the
    // disc make two splines.
    EXPECT_EQ(entities.value(QStringLiteral("LWPOLYLINE")).toInt(), 3);
    EXPECT_EQ(entities.value(QStringLiteral("SPLINE")).toInt(), 2);
    const QByteArray bytes = readAll(path);
    EXPECT_EQ(layerTable(bytes), qMakePair(3, 3));
    EXPECT_TRUE(bytes.endsWith("0\nEOF\n"));
    EXPECT_TRUE(bytes.contains("\nENTITIES\n"));

    // Our own import gives back the same outlines, in the same place.
    WkDxfHelper reader;
    ASSERT_EQ(reader.read(path), WkDxfHelper::Read) << reader.errorString().toStdString();
    const QVector<WkDxfDrawingPath> read = reader.drawingPaths();
    QPainterPath all;
    // Drawing paths are still in the file's units and axes. The unit transform comes first and the
    // flip second, which brings them back to the coordinates of sampleOutlines.
    for (const WkDxfDrawingPath& p : read)
        all.addPath(reader.flipTransform().map(reader.unitTransform().map(p.path)));
    for (const WkDxfOutline& o : outlines) {
        SCOPED_TRACE(o.layer.toStdString());
        EXPECT_LT(farthest(o.path, all), 1e-3);
    }
    QPainterPath original;
    for (const WkDxfOutline& o : outlines)
        original.addPath(o.path);
    // The other direction: the import must not add anything that the samples lack.
    EXPECT_LT(farthest(all, original), 1e-3);
    int red = 0, blue = 0, black = 0;
    // Each comparison adds 0 or 1. The black sample comes back as two paths, one for each
    // sub-path, so four outlines give five paths.
    for (const WkDxfDrawingPath& p : read) {
        red += p.colour == QColor(255, 0, 0);
        blue += p.colour == QColor(0, 0, 255);
        black += p.colour == QColor(0, 0, 0);
    }
    EXPECT_EQ(red, 1);
    EXPECT_EQ(blue, 2);
    EXPECT_EQ(black, 2);
}

TEST(DxfWrite, layerTableAndColours)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layers.dxf"));
    QStringList layers;
    for (int i = 1; i <= 5; ++i)
        layers << QStringLiteral("Layer %1").arg(i);
    ASSERT_TRUE(WkDxfWriter::write(path, layers, {}));
    const QJsonObject report = ezdxfReport(path);
    EXPECT_EQ(report.value(QStringLiteral("layers")).toArray().size(), 6); // with layer 0
    EXPECT_EQ(layerTable(readAll(path)), qMakePair(6, 6));
    EXPECT_EQ(report.value(QStringLiteral("errors")).toInt(), 0);

    EXPECT_EQ(WkDxfWriter::colourNumber(QColor(255, 0, 0)), 1);
    EXPECT_EQ(WkDxfWriter::colourNumber(QColor(0, 0, 255)), 5);
    EXPECT_EQ(WkDxfWriter::colourNumber(QColor(0, 0, 0)), 7);
    // White has a number of its own and must not fall together with the 7 of black.
    EXPECT_EQ(WkDxfWriter::colourNumber(QColor(255, 255, 255)), 255);
}

TEST(DxfWrite, anUnwritableFolderWritesNothing)
{
    QString error;
    EXPECT_FALSE(WkDxfWriter::write(QStringLiteral("/nonexistent/folder/out.dxf"), {}, sampleOutlines(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(QStringLiteral("/nonexistent/folder/out.dxf")));
}
