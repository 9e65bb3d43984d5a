/*
 * Turns a stream of DXF group codes and values into calls on a dxflib creation interface. Groups
 * come one at a time or are cut out of a whole text by the static read; both ways end in Reader,
 * which keeps the last value of each code until a 0 or 9 group closes the entity and has it sent.
 * Codes that repeat within a lightweight polyline or spline are gathered in arrays as they pass.
 * Values are kept as views, so their text must outlive the entity, and the last entity is sent
 * only if another 0 or 9 group follows it.
 */
#include "import/DxfGroupReader.h"

#include <dl_attributes.h>
#include <dl_creationinterface.h>
#include <dl_entities.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace dxfgroupreader {

using Text = std::string_view;

// What the current groups belong to. Setting has no type name of its own: startEntity picks it for
// names that begin with a dollar sign. Unknown is also the state before the first entity.
enum class Kind
{
    Unknown,
    Setting,
    Layer,
    Block,
    EndBlock,
    Line,
    Polyline,
    LwPolyline,
    Vertex,
    Spline,
    Arc,
    Circle,
    Ellipse,
    Insert,
    MText,
    Text,
    Leader,
    Hatch,
    Image,
    ImageDef
};

// The match is exact and case-sensitive. Types not listed, such as SECTION or EOF, become Unknown,
// and finishEntity still sends attributes, extrusion and endSection for them.
Kind kindOf(Text type)
{
    struct Name
    {
        Text name;
        Kind kind;
    };
    static constexpr Name names[] = {
        {"LAYER", Kind::Layer},       {"BLOCK", Kind::Block},       {"ENDBLK", Kind::EndBlock},
        {"LINE", Kind::Line},         {"POLYLINE", Kind::Polyline}, {"LWPOLYLINE", Kind::LwPolyline},
        {"VERTEX", Kind::Vertex},     {"SPLINE", Kind::Spline},     {"ARC", Kind::Arc},
        {"CIRCLE", Kind::Circle},     {"ELLIPSE", Kind::Ellipse},   {"INSERT", Kind::Insert},
        {"MTEXT", Kind::MText},       {"TEXT", Kind::Text},         {"LEADER", Kind::Leader},
        {"HATCH", Kind::Hatch},       {"IMAGE", Kind::Image},       {"IMAGEDEF", Kind::ImageDef},
    };
    for (const Name& n : names) {
        if (n.name == type)
            return n.kind;
    }
    return Kind::Unknown;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as dxflib reads it: a decimal comma becomes a point and a string stream takes what it
// can (0 when nothing). Plain decimals give the same correctly rounded value through from_chars,
// and most of them more directly: up to 15 significant digits make an exact integer and a power
// of ten up to 10^22 is exact, so their quotient, rounded once, is that same value.
double toReal(Text value)
{
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const size_t n = value.size();
    const bool negative = n > 0 && value[0] == '-';
    size_t i = negative ? 1 : 0;
    long long mantissa = 0;
    int significant = 0;
    int decimals = 0;
    // Leading zeros are not significant, so 0.00012 counts two digits. Digits after the fifteenth
    // are counted but left out of the mantissa, which therefore cannot overflow; the count then
    // keeps the mantissa from being used.
    auto take = [&](char c) {
        if (significant > 0 || c != '0')
            ++significant;
        if (significant <= 15)
            mantissa = mantissa * 10 + (c - '0');
    };
    const size_t wholeStart = i;
    while (i < n && isDigit(value[i]))
        take(value[i++]);
    // At least one digit must stand before the point: .5, +1 and 1e3 are left to the stream below.
    const bool plainWhole = i > wholeStart;
    size_t point = n;
    if (plainWhole && i < n && (value[i] == '.' || value[i] == ',')) {
        point = i++;
        while (i < n && isDigit(value[i])) {
            take(value[i++]);
            ++decimals;
        }
    }
    if (plainWhole && i == n) {
        // For -12,50 the mantissa is 1250 with 2 decimals, so 1250 / 100 gives 12.5 and the sign
        // makes it -12.5. Negating the double rather than the integer keeps the sign of -0.
        if (significant <= 15 && decimals <= 22) {
            const double magnitude = double(mantissa) / powers[decimals];
            return negative ? -magnitude : magnitude;
        }
        // from_chars knows no decimal comma, so the digits are copied and the separator found
        // above is overwritten with a point. Numbers of 64 characters or more go to the stream.
        char plain[64];
        if (n < sizeof plain) {
            std::copy(value.begin(), value.end(), plain);
            if (point < n)
                plain[point] = '.';
            double result = 0;
            std::from_chars(plain, plain + n, result);
            return result;
        }
    }
    // Takes exponents, plus signs and leading blanks, and stops at what it cannot read: 1.5 mm
    // gives 1.5.
    std::string text(value);
    std::replace(text.begin(), text.end(), ',', '.');
    std::istringstream stream(text);
    double result = 0;
    stream >> result;
    return result;
}

// strtol's value cut to int, as dxflib takes whole numbers and group codes.
int toInt(Text value, int base = 10)
{
    // Only digits after an optional minus are read directly. A plus sign, trailing text or another
    // base goes to strtol, which needs a copy that ends in a NUL.
    if (base == 10 && !value.empty() && value.size() <= 18) {
        size_t i = value[0] == '-' ? 1 : 0;
        long magnitude = 0;
        const size_t digitsStart = i;
        while (i < value.size() && isDigit(value[i]))
            magnitude = magnitude * 10 + (value[i++] - '0');
        if (i == value.size() && i > digitsStart)
            return int(value[0] == '-' ? -magnitude : magnitude);
    }
    const std::string text(value);
    return int(std::strtol(text.c_str(), nullptr, base));
}

// dxflib's reading of the "dxflib a.b.c.d" comment: one byte per part.
int libVersionOf(Text version)
{
    Text parts[4] = {Text(), Text(), Text(), Text("0")};
    int part = 0;
    size_t start = 0;
    // Runs one past the last character, so that the end of the text closes a part just as a dot
    // does.
    for (size_t i = 0; i <= version.size() && part < 4; ++i) {
        if (i == version.size() || version[i] == '.') {
            parts[part++] = version.substr(start, i - start);
            start = i + 1;
        }
    }
    // 0 stands for no usable version; addMText then takes angles as degrees.
    if (part < 3)
        return 0;
    int result = 0;
    for (int p = 0; p < 4; ++p)
        result += std::atoi(std::string(parts[p]).c_str()) << (8 * (3 - p));
    return result;
}

// Codes from -5 to 1099 map to slots 0 to 1104 by subtracting this.
constexpr int kLowestCode = -5;
constexpr int kCodeCount = 1100 - kLowestCode; // dxflib ignores codes from 1100 on

// Gathers one entity at a time. A 0 or 9 group first sends what was gathered and then starts the
// next entity; other groups only fill the slots and arrays.
class Reader
{
public:
    explicit Reader(DL_CreationInterface* sink) : m_sink(sink) {}

    // number: the value read as a number beforehand, if it was.
    void group(int code, Text text, const double* number = nullptr)
    {
        // A comment leaves the current entity untouched. The version starts at position 7, after
        // the name and a blank, and matters only for MTEXT angles.
        if (code == 999) {
            if (text.substr(0, 6) == "dxflib" && text.size() > 7)
                m_libVersion = libVersionOf(text.substr(7));
            return;
        }
        // The order matters: startEntity moves to a new generation, after which the finished
        // entity's values no longer count as present.
        if (code == 0 || code == 9) {
            finishEntity();
            startEntity(text);
            return;
        }
        // The slot arrays are indexed without a further check, so codes outside their range must
        // stop here.
        if (code < kLowestCode || code >= 1100)
            return;
        // These groups go on to the slots as well, since addPolyline and addSpline read single
        // values such as the flags from there.
        if (m_kind == Kind::LwPolyline)
            lwPolylineData(code, text, number);
        else if (m_kind == Kind::Spline)
            splineData(code, text, number);
        // Extended data (1000 to 1071) never overwrites an entity's own values.
        if (code < 1000 || code > 1071) {
            const size_t slot = size_t(code - kLowestCode);
            m_values[slot] = text;
            m_stamps[slot] = m_generation;
            m_numbers[slot] = number ? *number : 0.0;
            // Stamp 0 marks that no number came along, as generations count from 1. A repeated
            // code without a number thus also drops the number of its earlier value.
            m_numberStamps[slot] = number ? m_generation : 0;
            m_lowestCode = std::min(m_lowestCode, code);
        }
    }

private:
    bool has(int code) const { return m_stamps[size_t(code - kLowestCode)] == m_generation; }
    // Does not look at the stamp: without a check by has, this may be the value of an earlier
    // entity.
    Text value(int code) const { return m_values[size_t(code - kLowestCode)]; }
    // Prefers the number read beforehand and converts the text only when none came with it.
    double real(int code, double fallback) const
    {
        if (!has(code))
            return fallback;
        const size_t slot = size_t(code - kLowestCode);
        return m_numberStamps[slot] == m_generation ? m_numbers[slot] : toReal(m_values[slot]);
    }
    int integer(int code, int fallback) const { return has(code) ? toInt(value(code)) : fallback; }
    std::string text(int code, const char* fallback) const
    {
        return has(code) ? std::string(value(code)) : std::string(fallback);
    }

    // Attributes and extrusion go out before the entity they belong to, so the sink can hold them
    // ready for it, and endSection closes the sequence. This runs for Unknown too, so the first 0
    // group already causes these calls with default values.
    void finishEntity()
    {
        // Code 370 wins over 39 when both are there; -1 says that neither is.
        int width = -1;
        if (has(39) && !has(370))
            width = integer(39, -1);
        else if (has(370))
            width = integer(370, -1);
        // Code 5 is the handle and is written in hexadecimal: 1F is passed on as 31.
        DL_Attributes attributes(text(8, "0"), integer(62, 256), integer(420, -1), width, text(6, "BYLAYER"),
                                 has(5) ? toInt(value(5), 16) : -1);
        attributes.setInPaperSpace(integer(67, 0) != 0);
        attributes.setLinetypeScale(real(48, 1.0));
        m_sink->setAttributes(attributes);
        // The extrusion defaults to the z axis. A lightweight polyline states its elevation once
        // in code 38, the others take it from their z in code 30.
        m_sink->setExtrusion(real(210, 0.0), real(220, 0.0), real(230, 1.0),
                             real(m_kind == Kind::LwPolyline ? 38 : 30, 0.0));
        switch (m_kind) {
        case Kind::Setting: addSetting(); break;
        case Kind::Layer:
            if (has(2) && !value(2).empty())
                m_sink->addLayer(DL_LayerData(text(2, ""), integer(70, 0)));
            break;
        case Kind::Block:
            if (has(2) && !value(2).empty())
                m_sink->addBlock(
                    DL_BlockData(text(2, ""), integer(70, 0), real(10, 0.0), real(20, 0.0), real(30, 0.0)));
            break;
        case Kind::EndBlock: m_sink->endBlock(); break;
        case Kind::Line:
            m_sink->addLine(
                DL_LineData(real(10, 0.0), real(20, 0.0), real(30, 0.0), real(11, 0.0), real(21, 0.0), real(31, 0.0)));
            break;
        case Kind::Polyline:
        case Kind::LwPolyline: addPolyline(); break;
        case Kind::Vertex:
            // A face record of a polyface mesh is no point of the outline.
            if ((integer(70, 0) & 128) && !(integer(70, 0) & 64))
                break;
            // Flags of 128 alone ended above, while 192, which has 64 as well, is sent. Code 42 is
            // the bulge, 0 for a straight side.
            m_sink->addVertex(DL_VertexData(real(10, 0.0), real(20, 0.0), real(30, 0.0), real(42, 0.0)));
            break;
        case Kind::Spline: addSpline(); break;
        case Kind::Arc:
            m_sink->addArc(
                DL_ArcData(real(10, 0.0), real(20, 0.0), real(30, 0.0), real(40, 0.0), real(50, 0.0), real(51, 0.0)));
            break;
        case Kind::Circle:
            m_sink->addCircle(DL_CircleData(real(10, 0.0), real(20, 0.0), real(30, 0.0), real(40, 0.0)));
            break;
        // Without 41 and 42 the parameters run from 0 to 2 pi, a full ellipse, and without 40 the
        // axes are equal.
        case Kind::Ellipse:
            m_sink->addEllipse(DL_EllipseData(real(10, 0.0), real(20, 0.0), real(30, 0.0), real(11, 0.0), real(21, 0.0),
                                              real(31, 0.0), real(40, 1.0), real(41, 0.0), real(42, 2 * M_PI)));
            break;
        case Kind::Insert:
            if (has(2) && !value(2).empty())
                m_sink->addInsert(DL_InsertData(text(2, ""), real(10, 0.0), real(20, 0.0), real(30, 0.0),
                                                real(41, 1.0), real(42, 1.0), real(43, 1.0), real(50, 0.0),
                                                integer(70, 1), integer(71, 1), real(44, 0.0), real(45, 0.0)));
            break;
        case Kind::MText: addMText(); break;
        case Kind::Text:
            // A missing alignment point is passed as NaN, because 0 would be a valid coordinate.
            // The rotation in code 50 is turned from degrees to radians.
            m_sink->addText(DL_TextData(real(10, 0.0), real(20, 0.0), real(30, 0.0),
                                        real(11, std::numeric_limits<double>::quiet_NaN()),
                                        real(21, std::numeric_limits<double>::quiet_NaN()),
                                        real(31, std::numeric_limits<double>::quiet_NaN()), real(40, 2.5),
                                        real(41, 1.0), integer(71, 0), integer(72, 0), integer(73, 0), text(1, ""),
                                        text(7, ""), (real(50, 0.0) * 2 * M_PI) / 360.0));
            break;
        // None of the data of these four kinds is sent, only the end of the entity.
        case Kind::Leader:
        case Kind::Hatch:
        case Kind::Image:
        case Kind::ImageDef: m_sink->endEntity(); break;
        case Kind::Unknown: break;
        }
        m_sink->endSection();
    }

    void startEntity(Text type)
    {
        // Makes the stamps of the previous entity stale at once, without clearing the arrays.
        ++m_generation;
        // Higher than any code that can be stored, so addSetting can tell that no value came.
        m_lowestCode = kCodeCount;
        // Ending an old-style polyline takes both kinds: VERTEX after VERTEX continues it, while
        // SEQEND after VERTEX, which is Unknown here, ends it.
        const Kind previous = m_kind;
        if (!type.empty() && type[0] == '$') {
            m_kind = Kind::Setting;
            m_settingKey.assign(type);
        } else {
            m_kind = kindOf(type);
            m_settingKey.clear();
        }
        // An old-style polyline ends with its last vertex.
        if (previous == Kind::Vertex && m_kind != Kind::Vertex)
            m_sink->endEntity();
    }

    void addSetting()
    {
        // The lowest code decides the type of the value. A setting with 10, 20 and 30 goes out as
        // one vector under code 10, one with 40 as a double and one with 70 as an integer. Codes
        // 11 to 39 send nothing.
        const int c = m_lowestCode;
        if (c < 0 || c >= kCodeCount)
            return;
        if (c <= 9)
            m_sink->setVariableString(m_settingKey, text(c, ""), c);
        else if (c == 10)
            m_sink->setVariableVector(m_settingKey, real(10, 0.0), real(20, 0.0), real(30, 0.0), c);
        else if (c >= 40 && c <= 59)
            m_sink->setVariableDouble(m_settingKey, real(c, 0.0), c);
        else if (c >= 60 && c <= 99)
            m_sink->setVariableInt(m_settingKey, integer(c, 0), c);
        else if (c >= 100)
            m_sink->setVariableString(m_settingKey, text(c, ""), c);
    }

    // The vertex count and arrays carry over from one polyline to the next, as in dxflib.
    void lwPolylineData(int code, Text text, const double* number)
    {
        // The count must come before the vertices, as it sizes the array at four numbers each: x,
        // y, z and bulge. The index starts at -1, so coordinates before the first code 10 are
        // dropped.
        if (code == 90) {
            m_maxVertices = toInt(text);
            if (m_maxVertices > 0)
                m_vertices.assign(size_t(m_maxVertices) * 4, 0.0);
            m_vertexIndex = -1;
        } else if (code == 10 || code == 20 || code == 30 || code == 42) {
            // Code 10 opens the next vertex and the other codes fill the open one. Once the stated
            // count is reached, the index stays on the last vertex instead of leaving the array.
            if (m_vertexIndex < m_maxVertices - 1 && code == 10)
                ++m_vertexIndex;
            // Codes 10, 20, 30 and 42 go to places 0, 1, 2 and 3 of the vertex: the bulge of the
            // third vertex lands at 4 * 2 + 3 = 11.
            if (m_vertexIndex >= 0 && m_vertexIndex < m_maxVertices)
                m_vertices[size_t(4 * m_vertexIndex + (code == 42 ? 3 : code / 10 - 1))] = number ? *number : toReal(text);
        }
    }

    void addPolyline()
    {
        m_sink->addPolyline(DL_PolylineData(m_maxVertices, integer(71, 0), integer(72, 0), integer(70, 0), real(38, 0)));
        // Cuts the count to the vertices that came, after the stated one was announced: with 5
        // stated and 3 read, 3 are sent.
        m_maxVertices = std::min(m_maxVertices, m_vertexIndex + 1);
        // The vertices of an old-style polyline are entities of their own that follow, and
        // startEntity sends its end after the last of them.
        if (m_kind != Kind::LwPolyline)
            return;
        for (int i = 0; i < m_maxVertices; ++i) {
            const double* v = &m_vertices[size_t(i) * 4];
            m_sink->addVertex(DL_VertexData(v[0], v[1], v[2], v[3]));
        }
        m_sink->endEntity();
    }

    // Each count group sizes its array and resets the index, so it must come before its values.
    // The index checks keep surplus values from being written past the end.
    void splineData(int code, Text text, const double* number)
    {
        const auto read = [text, number] { return number ? *number : toReal(text); };
        switch (code) {
        case 72:
            m_maxKnots = toInt(text);
            if (m_maxKnots > 0)
                m_knots.assign(size_t(m_maxKnots), 0.0);
            m_knotIndex = -1;
            break;
        case 73:
            m_maxControlPoints = toInt(text);
            if (m_maxControlPoints > 0) {
                // Weights start at 1, so a spline without code 41 has equal weights.
                m_controlPoints.assign(size_t(m_maxControlPoints) * 3, 0.0);
                m_weights.assign(size_t(m_maxControlPoints), 1.0);
            }
            m_controlPointIndex = -1;
            m_weightIndex = -1;
            break;
        case 74:
            m_maxFitPoints = toInt(text);
            if (m_maxFitPoints > 0)
                m_fitPoints.assign(size_t(m_maxFitPoints) * 3, 0.0);
            m_fitPointIndex = -1;
            break;
        case 40:
            // Knots have a single code, so each one moves the index on; those beyond the stated
            // count are ignored.
            if (m_knotIndex < m_maxKnots - 1)
                m_knots[size_t(++m_knotIndex)] = read();
            break;
        case 10:
        case 20:
        case 30:
            if (m_controlPointIndex < m_maxControlPoints - 1 && code == 10)
                ++m_controlPointIndex;
            if (m_controlPointIndex >= 0 && m_controlPointIndex < m_maxControlPoints)
                m_controlPoints[size_t(3 * m_controlPointIndex + code / 10 - 1)] = read();
            break;
        case 11:
        case 21:
        case 31:
            if (m_fitPointIndex < m_maxFitPoints - 1 && code == 11)
                ++m_fitPointIndex;
            // Codes 11, 21 and 31 give places 0, 1 and 2: for 21, (21 - 1) / 10 - 1 is 1.
            if (m_fitPointIndex >= 0 && m_fitPointIndex < m_maxFitPoints)
                m_fitPoints[size_t(3 * m_fitPointIndex + (code - 1) / 10 - 1)] = read();
            break;
        case 41:
            // Weights have an index of their own but share the count of the control points, as the
            // two lists need not alternate in the file.
            if (m_weightIndex < m_maxControlPoints - 1)
                ++m_weightIndex;
            if (m_weightIndex >= 0 && m_weightIndex < m_maxControlPoints)
                m_weights[size_t(m_weightIndex)] = read();
            break;
        default: break;
        }
    }

    void addSpline()
    {
        // The stated counts are announced and sent in full, so places that no group filled go out
        // as zeros, or as 1 for weights. The sink gets control points first, then fit points, then
        // knots.
        DL_SplineData data(integer(71, 3), m_maxKnots, m_maxControlPoints, m_maxFitPoints, integer(70, 4));
        data.tangentStartX = real(12, 0.0);
        data.tangentStartY = real(22, 0.0);
        data.tangentStartZ = real(32, 0.0);
        data.tangentEndX = real(13, 0.0);
        data.tangentEndY = real(23, 0.0);
        data.tangentEndZ = real(33, 0.0);
        m_sink->addSpline(data);
        for (int i = 0; i < m_maxControlPoints; ++i) {
            const double* p = &m_controlPoints[size_t(i) * 3];
            m_sink->addControlPoint(DL_ControlPointData(p[0], p[1], p[2], m_weights[size_t(i)]));
        }
        for (int i = 0; i < m_maxFitPoints; ++i) {
            const double* p = &m_fitPoints[size_t(i) * 3];
            m_sink->addFitPoint(DL_FitPointData(p[0], p[1], p[2]));
        }
        for (int i = 0; i < m_maxKnots; ++i)
            m_sink->addKnot(DL_KnotData(m_knots[size_t(i)]));
        m_sink->endEntity();
    }

    void addMText()
    {
        double angle = 0.0;
        if (has(50)) {
            // Only drawings written by early dxflib versions store the angle in radians.
            const bool radians = m_libVersion != 0 && m_libVersion <= 0x02000200;
            angle = radians ? real(50, 0.0) : (real(50, 0.0) * 2 * M_PI) / 360.0;
        } else if (has(11) && has(21)) {
            const double x = real(11, 0.0);
            const double y = real(21, 0.0);
            // With x near zero the quotient below is of no use, so the direction is taken from y:
            // (0, 1) gives a quarter turn and (0, -1) three quarters.
            if (std::fabs(x) < 1.0e-6)
                angle = y > 0.0 ? M_PI / 2.0 : M_PI / 2.0 * 3.0;
            else
                angle = std::atan(y / x);
        }
        m_sink->addMText(DL_MTextData(real(10, 0.0), real(20, 0.0), real(30, 0.0), real(11, 0.0), real(21, 0.0),
                                      real(31, 0.0), real(40, 2.5), real(41, 0.0), integer(71, 1), integer(72, 1),
                                      integer(73, 1), real(44, 1.0), text(1, ""), text(7, ""), angle));
    }

    DL_CreationInterface* m_sink;
    Kind m_kind = Kind::Unknown;
    std::string m_settingKey;
    int m_libVersion = 0;
    // The current entity's last value of each group code, valid where the stamp is the
    // generation: a new entity forgets them all by counting up.
    std::array<Text, kCodeCount> m_values{};
    // Starts at 0, below the first generation, so that no code counts as present before its first
    // group.
    std::array<uint32_t, kCodeCount> m_stamps{};
    // The values read as numbers beforehand, valid where their stamp is the generation.
    std::array<double, kCodeCount> m_numbers{};
    std::array<uint32_t, kCodeCount> m_numberStamps{};
    uint32_t m_generation = 1;
    int m_lowestCode = kCodeCount;
    // While a count is 0, the index checks let no write through, so values that come before the
    // first count group cannot reach an empty array.
    int m_maxVertices = 0;
    int m_vertexIndex = 0;
    std::vector<double> m_vertices;
    int m_maxKnots = 0;
    int m_knotIndex = 0;
    std::vector<double> m_knots;
    int m_maxControlPoints = 0;
    int m_controlPointIndex = 0;
    int m_weightIndex = 0;
    std::vector<double> m_controlPoints;
    std::vector<double> m_weights;
    int m_maxFitPoints = 0;
    int m_fitPointIndex = 0;
    std::vector<double> m_fitPoints;
};

// A line without its end: dxflib reads up to a NUL, drops trailing line ends and, on code lines,
// white space around the number.
Text valueLine(Text line)
{
    const void* nul = std::memchr(line.data(), '\0', line.size());
    if (nul)
        line = line.substr(0, size_t(static_cast<const char*>(nul) - line.data()));
    // read cuts at line feeds only, so the carriage return of a CRLF line is still here.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line;
}

Text codeLine(Text line)
{
    // Line ends go first, as blanks may stand before them: a 0 with blanks around it and a
    // carriage return becomes plain 0. Values keep their blanks, which may belong to a text.
    line = valueLine(line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return line;
}

} // namespace dxfgroupreader

DxfGroupReader::DxfGroupReader(DL_CreationInterface* sink, bool valuesMayHoldNul)
    : m_reader(std::make_unique<dxfgroupreader::Reader>(sink)), m_valuesMayHoldNul(valuesMayHoldNul)
{
}

// Defined here, where Reader is complete, as the unique_ptr needs the whole type to delete it.
DxfGroupReader::~DxfGroupReader() = default;

std::string_view DxfGroupReader::valueOf(std::string_view value) const
{
    // Without possible NULs the search through each value is skipped and only line ends are
    // dropped.
    if (m_valuesMayHoldNul)
        return dxfgroupreader::valueLine(value);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n'))
        value.remove_suffix(1);
    return value;
}

void DxfGroupReader::group(int code, std::string_view value)
{
    m_reader->group(code, valueOf(value));
}

bool DxfGroupReader::numberOf(int code, std::string_view value, double* number) const
{
    // Only codes whose values are fetched through real may be listed. This uses no state of the
    // Reader, so DxfCheckedReading can call it on the checking thread while groups are taken in on
    // another.
    if (!((code >= 10 && code <= 59) || (code >= 210 && code <= 239)))
        return false;
    *number = dxfgroupreader::toReal(valueOf(value));
    return true;
}

void DxfGroupReader::groupWithNumber(int code, std::string_view value, double number)
{
    // The text goes along with the number, as the slots keep both. The number must be what
    // numberOf gives for the same code and value, or the result would differ from that of group.
    m_reader->group(code, valueOf(value), &number);
}

void DxfGroupReader::read(std::string_view prepared, DL_CreationInterface* sink)
{
    using namespace dxfgroupreader;
    // On the heap, as four arrays of 1105 entries are a lot for the stack.
    auto reader = std::make_unique<Reader>(sink);
    size_t pos = 0;
    // Whether the last line read ended with a line feed: a code line that does, at the very end,
    // still gets an empty value, as dxflib's getline reads one there.
    auto nextLine = [&](Text* line, bool* ended) {
        if (pos >= prepared.size())
            return false;
        size_t end = prepared.find('\n', pos);
        *ended = end != Text::npos;
        if (!*ended)
            end = prepared.size();
        *line = prepared.substr(pos, end - pos);
        // One past the line feed, or past the end of the text when there was none; the check at
        // the top then ends the reading.
        pos = end + 1;
        return true;
    };
    Text code;
    Text value;
    bool codeEnded = false;
    bool valueEnded = false;
    while (nextLine(&code, &codeEnded)) {
        if (!nextLine(&value, &valueEnded)) {
            // A lone 0 without a line feed at the very end is dropped, while 0 with one becomes a
            // group with an empty value, which still closes the entity before it.
            if (!codeEnded)
                return;
            value = Text();
        }
        reader->group(toInt(codeLine(code)), valueLine(value));
    }
}
