// The import's own group reader against dxflib's reader: both feed a recorder that writes down
// every call the import takes, with the attributes and extrusion current at that call, and the
// two records must agree call for call on the fixtures and on a drawing of awkward groups. The
// group reader is run on the checked text and, as the import runs it, on the groups the check
// hands on while it reads the file itself, on the reader's thread and from a thread of its own.
#include "import/DxfCheckedReading.h"
#include "import/DxfGroupReader.h"
#include "import/DxfInputCheck.h"
#include "ImportTestSupport.h"

#include <QDir>
#include <QFile>
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>

#include <random>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

class Recorder : public DL_CreationAdapter
{
public:
    std::vector<std::string> calls;

    void addLayer(const DL_LayerData& d) override { note("layer " + d.name, {double(d.flags)}); }
    void addBlock(const DL_BlockData& d) override { note("block " + d.name, {double(d.flags), d.bpx, d.bpy, d.bpz}); }
    void endBlock() override { note("endBlock", {}); }
    void addLine(const DL_LineData& d) override { note("line", {d.x1, d.y1, d.z1, d.x2, d.y2, d.z2}); }
    void addArc(const DL_ArcData& d) override { note("arc", {d.cx, d.cy, d.cz, d.radius, d.angle1, d.angle2}); }
    void addCircle(const DL_CircleData& d) override { note("circle", {d.cx, d.cy, d.cz, d.radius}); }
    void addEllipse(const DL_EllipseData& d) override
    {
        note("ellipse", {d.cx, d.cy, d.cz, d.mx, d.my, d.mz, d.ratio, d.angle1, d.angle2});
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        note("polyline", {double(d.number), double(d.m), double(d.n), double(d.flags), d.elevation});
    }
    void addVertex(const DL_VertexData& d) override { note("vertex", {d.x, d.y, d.z, d.bulge}); }
    void addSpline(const DL_SplineData& d) override
    {
        note("spline", {double(d.degree), double(d.nKnots), double(d.nControl), double(d.nFit), double(d.flags),
                        d.tangentStartX, d.tangentStartY, d.tangentStartZ, d.tangentEndX, d.tangentEndY,
                        d.tangentEndZ});
    }
    void addControlPoint(const DL_ControlPointData& d) override { note("control", {d.x, d.y, d.z, d.w}); }
    void addFitPoint(const DL_FitPointData& d) override { note("fit", {d.x, d.y, d.z}); }
    void addKnot(const DL_KnotData& d) override { note("knot", {d.k}); }
    void addInsert(const DL_InsertData& d) override
    {
        note("insert " + d.name,
             {d.ipx, d.ipy, d.ipz, d.sx, d.sy, d.sz, d.angle, double(d.cols), double(d.rows), d.colSp, d.rowSp});
    }
    void addMText(const DL_MTextData& d) override
    {
        note("mtext " + d.text + "|" + d.style,
             {d.ipx, d.ipy, d.ipz, d.dirx, d.diry, d.dirz, d.height, d.width, double(d.attachmentPoint),
              double(d.drawingDirection), double(d.lineSpacingStyle), d.lineSpacingFactor, d.angle});
    }
    void addText(const DL_TextData& d) override
    {
        note("text " + d.text + "|" + d.style,
             {d.ipx, d.ipy, d.ipz, d.apx, d.apy, d.apz, d.height, d.xScaleFactor, double(d.textGenerationFlags),
              double(d.hJustification), double(d.vJustification), d.angle});
    }
    void endEntity() override { note("endEntity", {}); }
    void setVariableInt(const std::string& key, int value, int code) override
    {
        note("int " + key, {double(value), double(code)});
    }
    void setVariableDouble(const std::string& key, double value, int code) override
    {
        note("double " + key, {value, double(code)});
    }
    void setVariableString(const std::string& key, const std::string& value, int code) override
    {
        note("string " + key + "=" + value, {double(code)});
    }
    void setVariableVector(const std::string& key, double x, double y, double z, int code) override
    {
        note("vector " + key, {x, y, z, double(code)});
    }

private:
    void note(const std::string& call, std::initializer_list<double> numbers)
    {
        const DL_Attributes a = getAttributes();
        const double* e = getExtrusion()->getDirection();
        std::string line = call + " [" + a.getLayer() + " " + a.getLinetype() + "]";
        for (double v : {double(a.getColor()), double(a.getColor24()), double(a.getWidth()), double(a.getHandle()),
                         double(a.isInPaperSpace()), a.getLinetypeScale(), e[0], e[1], e[2],
                         getExtrusion()->getElevation()})
            line += number(v);
        line += " :";
        for (double v : numbers)
            line += number(v);
        calls.push_back(line);
    }

    static std::string number(double v)
    {
        char text[40];
        std::snprintf(text, sizeof text, " %.17g", v);
        return text;
    }
};

// The version comment fixes how both readers take an MTEXT angle.
const char kVersionComment[] = "999\ndxflib 3.26.4.0\n";

std::vector<std::string> viaDxflib(const QByteArray& prepared)
{
    Recorder recorder;
    std::istringstream stream(kVersionComment + prepared.toStdString());
    DL_Dxf dxf;
    dxf.in(stream, &recorder);
    return recorder.calls;
}

std::vector<std::string> viaGroupReader(const QByteArray& prepared)
{
    Recorder recorder;
    const QByteArray text = kVersionComment + prepared;
    DxfGroupReader::read(std::string_view(text.constData(), size_t(text.size())), &recorder);
    return recorder.calls;
}

// The import's road: the check hands the groups on as it reads the file itself, on this thread
// or, beside it, from a thread of its own that reads the values' numbers too.
std::vector<std::string> viaCheckedGroups(const QByteArray& file, bool beside)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray text = file.startsWith(mark) ? mark + kVersionComment + file.mid(mark.size()) : kVersionComment + file;
    Recorder recorder;
    DxfGroupReader reader(&recorder, text.contains('\0'));
    QString problem;
    const bool passed =
        beside ? DxfCheckedReading::check(text, &reader, &problem) : DxfInputCheck::check(text, &reader, &problem);
    EXPECT_TRUE(passed) << problem.toStdString();
    return recorder.calls;
}

void expectSameCalls(const QByteArray& file, const std::string& name)
{
    QString problem;
    const QByteArray prepared = DxfInputCheck::prepare(file, &problem);
    ASSERT_FALSE(prepared.isEmpty()) << name << ": " << problem.toStdString();
    const std::vector<std::string> expected = viaDxflib(prepared);
    EXPECT_GT(expected.size(), 0u) << name;
    for (const auto& [road, actual] : {std::pair<std::string, std::vector<std::string>>{"text", viaGroupReader(prepared)},
                                       {"checked groups", viaCheckedGroups(file, false)},
                                       {"checked beside", viaCheckedGroups(file, true)}}) {
        for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
            ASSERT_EQ(actual[i], expected[i]) << name << ", " << road << ", call " << i;
        EXPECT_EQ(actual.size(), expected.size()) << name << ", " << road;
    }
}

TEST(DxfGroupReader, callsTheImportAsDxflibDoesOnEveryFixture)
{
    forEachDxfFixture(expectSameCalls);
}

// Repeated, missing and defaulted values, numbers in every spelling dxflib takes, extended data,
// header variables of each kind, old and new polylines, a polyface record, weighted and fitted
// splines, texts with and without alignment, and skipped entities between them.
TEST(DxfGroupReader, callsTheImportAsDxflibDoesOnAwkwardGroups)
{
    const QByteArray drawing = "999\na comment\n"
                               "0\nSECTION\n2\nHEADER\n"
                               "9\n$ACADVER\n1\nAC1015\n9\n$EXTMIN\n10\n-1.5\n20\n2\n30\n0\n"
                               "9\n$LTSCALE\n40\n2.5\n9\n$INSUNITS\n70\n4\n9\n$HANDSEED\n5\n2F\n"
                               "0\nENDSEC\n0\nSECTION\n2\nTABLES\n"
                               "0\nLAYER\n2\nCut\n70\n0\n62\n-3\n6\nCONTINUOUS\n"
                               "0\nLAYER\n2\n\n62\n5\n"
                               "0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n"
                               "0\nBLOCK\n8\n0\n2\nMARK\n70\n0\n10\n1\n20\n2\n30\n0\n"
                               "0\nCIRCLE\n8\nCut\n10\n0\n20\n0\n40\n0.5\n"
                               "0\nENDBLK\n"
                               "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                               "0\nLINE\n5\n1A\n8\nCut\n62\n3\n370\n25\n48\n0.5\n67\n1\n"
                               "10\n1\n10\n 2.5\n20\n3,25\n30\n1e-3\n11\n+4\n21\n-0.0\n"
                               "1001\nAPP\n1000\nx\n1010\n9\n1020\n9\n1040\n99\n1070\n7\n"
                               "210\n0\n220\n0\n230\n-1\n"
                               "0\nLINE\n39\n2\n10\n1.\n20\n-.5\n11\n12345678901234567890\n21\n0.1 \n"
                               "0\nARC\n10\n5\n20\n5\n40\n2\n50\n350\n51\n10\n"
                               "0\nELLIPSE\n10\n0\n20\n0\n11\n3\n21\n1\n40\n0.5\n"
                               "0\nPOINT\n10\n1\n20\n1\n"
                               "0\nPOLYLINE\n8\nCut\n66\n1\n70\n1\n10\n0\n20\n0\n30\n2\n"
                               "0\nVERTEX\n10\n0\n20\n0\n42\n0.5\n"
                               "0\nVERTEX\n62\n4\n10\n5\n20\n0\n"
                               "0\nVERTEX\n70\n128\n71\n1\n72\n2\n"
                               "0\nVERTEX\n10\n5\n20\n5\n"
                               "0\nSEQEND\n"
                               "0\nLWPOLYLINE\n90\n3\n70\n1\n38\n1.5\n10\n0\n20\n0\n42\n-0.4\n10\n3\n20\n0\n10\n3\n20\n3\n"
                               "0\nLWPOLYLINE\n10\n7\n20\n7\n"
                               "0\nSPLINE\n70\n8\n71\n3\n72\n8\n73\n4\n74\n2\n"
                               "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
                               "10\n0\n20\n0\n30\n0\n41\n1\n10\n1\n20\n2\n41\n0.5\n10\n2\n20\n2\n10\n3\n20\n0\n"
                               "11\n0\n21\n0\n11\n3\n21\n0\n12\n1\n22\n0\n13\n0\n23\n-1\n"
                               "0\nHATCH\n2\nSOLID\n70\n1\n91\n1\n92\n2\n72\n0\n73\n1\n93\n2\n10\n0\n20\n0\n10\n1\n20\n1\n"
                               "0\nINSERT\n2\nMARK\n10\n4\n20\n5\n"
                               "0\nINSERT\n2\nMARK\n10\n4\n20\n5\n41\n2\n42\n3\n50\n30\n70\n2\n71\n3\n44\n1\n45\n2\n"
                               "0\nTEXT\n10\n1\n20\n2\n40\n3\n1\nHello world\n7\nStandard\n50\n45\n"
                               "0\nTEXT\n10\n1\n20\n2\n11\n4\n21\n5\n72\n1\n73\n2\n1\n  padded  \n"
                               "0\nMTEXT\n10\n1\n20\n2\n40\n3\n1\nfirst\n3\nchunk\n50\n90\n"
                               "0\nMTEXT\n10\n1\n20\n2\n11\n0\n21\n-1\n1\n{\\fArial|b1;Hi}\n"
                               "0\nMTEXT\n10\n1\n20\n2\n11\n2\n21\n1\n1\ntilted\n"
                               "0\nLEADER\n76\n2\n10\n0\n20\n0\n10\n1\n20\n1\n"
                               "0\nUNKNOWNTHING\n10\n1\n"
                               "0\nCIRCLE\n62\n256\n10\n1\n20\n1\n40\n3\n"
                               "0\nENDSEC\n0\nEOF\n";
    expectSameCalls(drawing, "awkward groups");
}

// The bytes the check evens out before dxflib reads them: a byte order mark, line ends of one and
// two carriage returns, padded codes and types, a NUL inside a value, a bulge before the first
// vertex and stated counts that the data contradict.
TEST(DxfGroupReader, callsTheImportAsDxflibDoesOnIrregularBytes)
{
    const QByteArray drawing = QByteArray("\xEF\xBB\xBF" "0\r\nSECTION\r\n  2\nENTITIES\n"
                                          "0\n LINE \n10\r\r\n1\r\n020\n2\n11\n3\n21\n4\r\r\n8\nla")
        + '\0' + "yer\n"
        + "0\nLWPOLYLINE\n90\n9\n42\n0.5\n10\n0\n20\n0\n42\n0.3\n10\n2\n20\n0\n10\n2\n20\n2\n"
          "0\nSPLINE\n71\n2\n72\n1\n73\n1\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n"
          "10\n0\n20\n0\n10\n1\n20\n1\n10\n2\n20\n0\n"
          "0\nENDSEC\n0\nEOF\n";
    expectSameCalls(drawing, "irregular bytes");
}

// Plain decimals take a short road to their value: random ones of 1 to 20 digits, 0 to 25 of them
// after the point, signed, with leading and trailing zeros, must come out to the bit as dxflib
// reads them.
TEST(DxfGroupReader, plainDecimalsReadToTheBitAsDxflibReadsThem)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 20);
    QByteArray drawing = "0\nSECTION\n2\nENTITIES\n";
    auto decimal = [&] {
        QByteArray text = rng() % 3 == 0 ? "-" : "";
        const int whole = length(rng) % 8 + 1;
        const int decimals = std::uniform_int_distribution<int>(0, 25)(rng);
        for (int i = 0; i < whole; ++i)
            text += char('0' + (i == 0 && rng() % 2 ? 0 : digit(rng)));
        if (decimals > 0 || rng() % 4 == 0)
            text += '.';
        for (int i = 0; i < decimals; ++i)
            text += char('0' + (rng() % 5 == 0 ? 0 : digit(rng)));
        return text;
    };
    for (int i = 0; i < 2000; ++i)
        drawing += "0\nLINE\n10\n" + decimal() + "\n20\n" + decimal() + "\n11\n" + decimal() + "\n21\n" + decimal() + "\n";
    drawing += "0\nENDSEC\n0\nEOF\n";
    expectSameCalls(drawing, "random decimals");
}

// dxflib writes the angle of an MTEXT in degrees; only its earliest versions wrote radians,
// which a version comment in the file says. Without one, degrees.
TEST(DxfGroupReader, anMTextAngleIsInDegreesUnlessAnEarlyDxflibWroteIt)
{
    struct Angle : DL_CreationAdapter
    {
        std::vector<double> angles;
        void addMText(const DL_MTextData& d) override { angles.push_back(d.angle); }
    };
    const std::string mtext = "0\nMTEXT\n1\nx\n50\n90\n0\nEOF\n";
    for (const auto& [comment, expected] : {std::pair<std::string, double>{"", M_PI / 2},
                                            {"999\ndxflib 3.26.4.0\n", M_PI / 2},
                                            {"999\ndxflib 2.0.2.0\n", 90.0}}) {
        Angle angle;
        const std::string text = comment + mtext;
        DxfGroupReader::read(text, &angle);
        ASSERT_EQ(angle.angles.size(), 1u) << comment;
        EXPECT_DOUBLE_EQ(angle.angles[0], expected) << comment;
    }
}

} // namespace
