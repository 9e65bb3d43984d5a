/*
 * Writes outlines as a DXF drawing. Each outline is mirrored in y and split into sub-paths. One
 * with a curve in it goes out as a cubic spline, a purely straight one as a polyline, and colours
 * are reduced to numbers of dxflib's palette. dxflib emits the sections strictly in sequence
 * (header, tables, blocks, entities, objects) into a temporary file, which is read back and
 * checked for its end mark before its bytes replace the target.
 */
#include "import/WkDxfWriter.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <dl_dxf.h>
#include <memory>

namespace wkdxfwriter {

// One sub-path in both written forms: its vertices, and the control points of a chain of cubic
// Bezier spans in which every straight piece is a cubic with its control points on the line.
struct SubPath
{
    // In a curved sub-path these are only the ends of the spans, so they describe the shape just
    // when curved is false.
    QVector<QPointF> vertices;
    // Holds 3n + 1 points for n spans, as neighbouring spans share an end; writeSpline derives its
    // span count from this.
    QVector<QPointF> bezier;
    bool curved = false;
};

// Both forms are built for every sub-path, because a curve may turn up after any number of
// straight pieces.
QList<SubPath> subPaths(const QPainterPath& path)
{
    QList<SubPath> out;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || out.isEmpty()) {
            out.append(SubPath());
            out.last().vertices.append(e);
            out.last().bezier.append(e);
            continue;
        }
        SubPath& s = out.last();
        // A copy, not a reference: the appends below may move the list's storage while p0 is still
        // needed.
        const QPointF p0 = s.bezier.last();
        // Qt stores a cubic as three elements: the first control point, the second, and the end.
        // All three are taken here, hence the extra step of 2.
        if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF end = path.elementAt(i + 2);
            s.bezier << QPointF(e) << QPointF(path.elementAt(i + 1)) << end;
            s.vertices.append(end);
            s.curved = true;
            i += 2;
        } else {
            const QPointF p1 = e;
            // Control points at the thirds keep the piece straight and evenly paced: from (0,0) to
            // (3,0) they are (1,0) and (2,0).
            s.bezier << p0 + (p1 - p0) / 3.0 << p0 + (p1 - p0) * (2.0 / 3.0) << p1;
            s.vertices.append(p1);
        }
    }
    QList<SubPath> drawn;
    for (const SubPath& s : qAsConst(out)) {
        // A move with nothing drawn after it leaves a single point, which is dropped.
        if (s.vertices.size() >= 2)
            drawn.append(s);
    }
    return drawn;
}

DL_Attributes attributes(const WkDxfOutline& outline)
{
    // Layer "0" is the fallback, and write() sees to it that the layer table has it.
    const std::string layer = outline.layer.isEmpty() ? std::string("0") : outline.layer.toUtf8().toStdString();
    return DL_Attributes(layer, WkDxfWriter::colourNumber(outline.colour), 0, "CONTINUOUS", 1.0);
}

void writePolyline(DL_Dxf& dxf, DL_WriterA& dw, QVector<QPointF> vertices, const DL_Attributes& attrib)
{
    // Closing is told by flag 1 instead of a repeated vertex: A B C A is written as A B C, closed.
    // Two equal points alone stay open and keep both.
    const bool closed = vertices.size() > 2 && vertices.first() == vertices.last();
    if (closed)
        vertices.removeLast();
    dxf.writePolyline(dw, DL_PolylineData(vertices.size(), 0, 0, closed ? 1 : 0), attrib);
    for (const QPointF& v : qAsConst(vertices))
        dxf.writeVertex(dw, DL_VertexData(v.x(), v.y(), 0.0, 0.0));
    dxf.writePolylineEnd(dw);
}

// A clamped cubic whose knots repeat three times at every span boundary: its spans are
// exactly the Bezier spans given.
void writeSpline(DL_Dxf& dxf, DL_WriterA& dw, const QVector<QPointF>& bezier, const DL_Attributes& attrib)
{
    const int spans = (bezier.size() - 1) / 3;
    // A cubic needs four more knots than control points. Two spans have 7 points and 11 knots: 0 0
    // 0 0 1 1 1 2 2 2 2. The loop writes each value three times, and the single writes before and
    // after it add the fourth at the ends.
    const int knots = bezier.size() + 4;
    dxf.writeSpline(dw, DL_SplineData(3, knots, bezier.size(), 0, 8), attrib);
    dxf.writeKnot(dw, DL_KnotData(0));
    for (int span = 0; span <= spans; ++span) {
        for (int k = 0; k < 3; ++k)
            dxf.writeKnot(dw, DL_KnotData(span));
    }
    dxf.writeKnot(dw, DL_KnotData(spans));
    for (const QPointF& p : bezier)
        dxf.writeControlPoint(dw, DL_ControlPointData(p.x(), p.y(), 0.0, 1.0));
}

} // namespace wkdxfwriter

int WkDxfWriter::colourNumber(const QColor& colour)
{
    // Only exact black takes 7; the search below passes over it, so even white gets another
    // number.
    if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
        return 7;
    int best = 7;
    double bestDistance = 1e300;
    for (int n = 1; n <= 255; ++n) {
        const double dr = dxfColors[n][0] * 255 - colour.red();
        const double dg = dxfColors[n][1] * 255 - colour.green();
        const double db = dxfColors[n][2] * 255 - colour.blue();
        const double distance = dr * dr + dg * dg + db * db;
        // The comparison is strict, so of equally near entries the lowest number wins.
        if (n != 7 && distance < bestDistance) {
            bestDistance = distance;
            best = n;
        }
    }
    return best;
}

// Returns false at the first failure, with the reason in error unless that is null. Outlines'
// layer names are not added to the table, so layers has to list them.
bool WkDxfWriter::write(const QString& fileName, const QStringList& layers, const QList<WkDxfOutline>& outlines,
                        QString* error)
{
    using namespace wkdxfwriter;
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // dxflib writes through a narrow file name: it writes into a private folder, and the
    // finished file is then saved to the chosen path in one step.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(QStringLiteral("no temporary folder: %1").arg(scratch.errorString()));
    const QByteArray scratchFile = QFile::encodeName(scratch.filePath(QStringLiteral("drawing.dxf")));

    // The import turns the drawing upside down about the middle of its extent; so does this.
    QRectF extent;
    for (const WkDxfOutline& outline : outlines)
        extent |= outline.path.controlPointRect();
    // Maps y to 2c - y, c being the middle: for an extent from 10 to 30, y = 10 becomes 30 and the
    // extent stays in place.
    const QTransform flip(1, 0, 0, -1, 0, 2 * extent.center().y());

    QStringList layerNames;
    for (const QString& name : layers) {
        if (!name.isEmpty() && !layerNames.contains(name))
            layerNames.append(name);
    }
    if (!layerNames.contains(QStringLiteral("0")))
        layerNames.prepend(QStringLiteral("0"));

    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> dw(dxf.out(scratchFile.constData(), DL_Codes::AC1015));
        if (!dw)
            return fail(QStringLiteral("cannot write %1").arg(QFile::decodeName(scratchFile)));
        dxf.writeHeader(*dw);
        // writeHeader leaves its section open, so the unit variable must come before sectionEnd.
        dw->dxfString(9, "$INSUNITS");
        dw->dxfInt(70, 4); // millimetres
        dw->sectionEnd();

        dw->sectionTables();
        dxf.writeVPort(*dw);
        dw->tableLinetypes(3);
        dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
        dw->tableEnd();
        dw->tableLayers(layerNames.size());
        for (const QString& name : qAsConst(layerNames))
            dxf.writeLayer(*dw, DL_LayerData(name.toUtf8().toStdString(), 0),
                           DL_Attributes(std::string(), 250, 100, "CONTINUOUS", 1.0));
        dw->tableEnd();
        dw->tableStyle(1);
        dxf.writeStyle(*dw, DL_StyleData("standard", 0, 2.5, 1.0, 0.0, 0, 2.5, "txt", ""));
        dw->tableEnd();
        dxf.writeView(*dw);
        dxf.writeUcs(*dw);
        dw->tableAppid(1);
        dxf.writeAppid(*dw, "scorvane");
        dw->tableEnd();
        dxf.writeBlockRecord(*dw);
        dw->sectionEnd();

        dw->sectionBlocks();
        for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
            dxf.writeBlock(*dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
            dxf.writeEndBlock(*dw, name);
        }
        dw->sectionEnd();

        dw->sectionEntities();
        for (const WkDxfOutline& outline : outlines) {
            const DL_Attributes attrib = attributes(outline);
            for (const SubPath& s : subPaths(flip.map(outline.path))) {
                if (s.curved)
                    writeSpline(dxf, *dw, s.bezier, attrib);
                else
                    writePolyline(dxf, *dw, s.vertices, attrib);
            }
        }
        dw->sectionEnd();
        dxf.writeObjects(*dw, "scorvane");
        dxf.writeObjectsEnd(*dw);
        dw->dxfEOF();
        dw->close();
    }

    QFile written(QFile::decodeName(scratchFile));
    if (!written.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read back the written drawing: %1").arg(written.errorString()));
    const QByteArray bytes = written.readAll();
    // The EOF mark is written last, so a file cut short, as by a full disk, lacks it.
    if (!bytes.endsWith("EOF\n"))
        return fail(QStringLiteral("the drawing was not written completely"));
    QSaveFile target(fileName);
    // Until commit succeeds, an existing file at the target keeps its old content.
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(fileName, target.errorString()));
    return true;
}
