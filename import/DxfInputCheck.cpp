#include "import/DxfInputCheck.h"

#include "import/DxfGroupSink.h"

#include <QTextCodec>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace dxfinputcheck {

enum class ValueKind
{
    Text,
    Real,
    Integer
};

ValueKind kindByRange(int code)
{
    auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
    if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059))
        return ValueKind::Real;
    if (in(60, 79) || in(90, 99) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(420, 429)
        || in(440, 459) || in(1060, 1071))
        return ValueKind::Integer;
    return ValueKind::Text;
}

// The kind of a group code from -5 to 1071, looked up for every group of a file.
inline ValueKind kindOf(int code)
{
    static const std::array<ValueKind, 1077> kinds = [] {
        std::array<ValueKind, 1077> all{};
        for (int c = -5; c <= 1071; ++c)
            all[size_t(c + 5)] = kindByRange(c);
        return all;
    }();
    return kinds[size_t(code + 5)];
}

inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The file is read through views of its bytes: a copy per line and value cost more than all
// the checking.
using Text = std::string_view;

// Without the white space that QByteArray::trimmed removes.
inline Text trimmed(Text value)
{
    while (!value.empty() && isSpace(value.front()))
        value.remove_prefix(1);
    while (!value.empty() && isSpace(value.back()))
        value.remove_suffix(1);
    return value;
}

QString quoted(Text value)
{
    const Text shown = trimmed(value).substr(0, 40);
    return QString::fromLatin1(shown.data(), int(shown.size()));
}

// Plain numbers, by far the most common values, are taken as valid without Qt's conversion;
// anything else goes through it. A plain integer is an optional minus and 1 to 18 digits; a
// plain real may add a point or a comma and 1 to 30 digits (Qt refuses values that underflow,
// which so few digits cannot).
enum class Plain
{
    No,
    Integer,
    Real
};

inline Plain plainNumber(Text trimmedValue)
{
    const char* p = trimmedValue.data();
    const char* const end = p + trimmedValue.size();
    if (p < end && *p == '-')
        ++p;
    const char* const digits = p;
    while (p < end && isDigit(*p))
        ++p;
    const long long whole = p - digits;
    if (whole == 0 || whole > 18)
        return Plain::No;
    if (p == end)
        return Plain::Integer;
    if (*p != '.' && *p != ',')
        return Plain::No;
    const char* const fraction = ++p;
    while (p < end && isDigit(*p))
        ++p;
    return p == end && p > fraction && p - fraction <= 30 ? Plain::Real : Plain::No;
}

QByteArray copyOf(Text value)
{
    return QByteArray(value.data(), int(value.size()));
}

inline bool isInteger(Text value)
{
    if (plainNumber(trimmed(value)) == Plain::Integer)
        return true;
    bool ok = false;
    copyOf(trimmed(value)).toLongLong(&ok);
    return ok;
}

inline bool isFiniteReal(Text value)
{
    if (plainNumber(trimmed(value)) != Plain::No)
        return true;
    QByteArray number = copyOf(trimmed(value));
    number.replace(',', '.'); // some writers use the decimal comma, which dxflib accepts
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok && std::isfinite(v);
}

// A group code line: its number, false when it holds none.
bool groupCode(Text line, qlonglong* code)
{
    // Most codes are one to four plain digits.
    if (!line.empty() && line.size() <= 4) {
        int value = 0;
        size_t i = 0;
        while (i < line.size() && isDigit(line[i]))
            value = value * 10 + (line[i++] - '0');
        if (i == line.size()) {
            *code = value;
            return true;
        }
    }
    const Text digits = trimmed(line);
    if (plainNumber(digits) != Plain::Integer || digits.size() > 6) {
        bool ok = false;
        *code = copyOf(digits).toLongLong(&ok);
        return ok;
    }
    qlonglong value = 0;
    for (const char ch : digits)
        value = ch == '-' ? value : value * 10 + (ch - '0');
    *code = digits.front() == '-' ? -value : value;
    return true;
}

// Group codes as text, made once: the prepared text writes every code as a plain number.
Text codeText(int code)
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (int c = -5; c <= 1071; ++c)
            all.push_back(std::to_string(c));
        return all;
    }();
    return texts[size_t(code + 5)];
}

struct Pair
{
    int code;
    Text value;
};

// The counts restated at the start of an entity, of the groups that hold its data.
struct Count
{
    const char* type;
    int countCode;
    int dataCode;
    int limit;
};
const Count kCounts[] = {{"LWPOLYLINE", 90, 10, DxfInputCheck::kMaxVertices},
                         {"SPLINE", 72, 40, DxfInputCheck::kMaxSplineKnots},
                         {"SPLINE", 73, 10, DxfInputCheck::kMaxSplineControlPoints},
                         {"SPLINE", 74, 11, DxfInputCheck::kMaxSplineFitPoints},
                         {"LEADER", 76, 10, DxfInputCheck::kMaxVertices}};

// An entity whose counts are restated: its pairs are held until it ends, then handed on with the
// counts first. The pairs of every other entity are handed on as they are read.
struct Entity
{
    int line = 0;
    bool held = false;
    Text type;
    std::vector<Pair> pairs;
    // The texts of the counts restated last: a sink may hold on to them until the next entity
    // begins.
    std::string countTexts[3];

    // The values held of each count's data group, as they come: an entity past its limit is
    // refused there, before the rest of it is held.
    int dataValues[std::size(kCounts)] = {};

    void start(int startLine, Text startType)
    {
        line = startLine;
        type = startType;
        std::fill(std::begin(dataValues), std::end(dataValues), 0);
    }

    QString hold(int code, Text value)
    {
        pairs.push_back({code, value});
        for (size_t i = 0; i < std::size(kCounts); ++i) {
            if (type == kCounts[i].type && code == kCounts[i].dataCode && ++dataValues[i] > kCounts[i].limit)
                return tooMany(code, kCounts[i].limit);
        }
        return {};
    }

    QString tooMany(int code, int limit) const
    {
        return QStringLiteral("line %1: %2 holds more than %3 values of group %4")
            .arg(line)
            .arg(QString::fromLatin1(type.data(), int(type.size())))
            .arg(limit)
            .arg(code);
    }

    // Hands the entity to sink; the count groups come first, as dxflib sizes its arrays then.
    void send(DxfGroupSink& sink)
    {
        int restated[3] = {};
        int restatedValues[3] = {};
        int restatedCount = 0;
        for (size_t i = 0; i < std::size(kCounts); ++i) {
            if (type != kCounts[i].type)
                continue;
            restated[restatedCount] = kCounts[i].countCode;
            restatedValues[restatedCount++] = dataValues[i];
        }
        sink.group(0, type);
        for (int i = 0; i < restatedCount; ++i) {
            countTexts[i] = std::to_string(restatedValues[i]);
            sink.group(restated[i], countTexts[i]);
        }
        const bool lwpolyline = type == "LWPOLYLINE";
        bool vertexSeen = false;
        for (const Pair& p : pairs) {
            if (std::find(restated, restated + restatedCount, p.code) != restated + restatedCount)
                continue;
            if (lwpolyline && p.code == 10)
                vertexSeen = true;
            if (lwpolyline && p.code == 42 && !vertexSeen)
                continue; // a bulge without a vertex
            sink.group(p.code, p.value);
        }
    }
};

// Writes the groups out as text, two lines a group.
class TextWriter : public DxfGroupSink
{
public:
    explicit TextWriter(int size) { m_out.reserve(size + 1024); }
    void group(int code, Text value) override
    {
        const Text codeLine = codeText(code);
        m_out.append(codeLine.data(), int(codeLine.size()));
        m_out += '\n';
        m_out.append(value.data(), int(value.size()));
        m_out += '\n';
    }
    QByteArray take() { return std::move(m_out); }

private:
    QByteArray m_out;
};

} // namespace dxfinputcheck

QByteArray DxfInputCheck::prepare(const QByteArray& bytes, QString* error)
{
    dxfinputcheck::TextWriter writer(bytes.size());
    if (!check(bytes, &writer, error))
        return QByteArray();
    return writer.take();
}

bool DxfInputCheck::check(const QByteArray& bytes, DxfGroupSink* sink, QString* error)
{
    using namespace dxfinputcheck;
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (bytes.startsWith("AutoCAD Binary DXF"))
        return fail(QStringLiteral("binary DXF files are not supported"));
    const Text file(bytes.constData(), size_t(bytes.size()));
    // Seen through a view: trimming the array would copy the whole file.
    if (trimmed(file).empty())
        return fail(QStringLiteral("the file is empty"));
    int lineNo = 0;
    size_t pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0; // a UTF-8 byte order mark
    auto nextLine = [&](Text* line) {
        if (pos >= file.size())
            return false;
        const char* const start = file.data() + pos;
        const void* const lineEnd = std::memchr(start, '\n', file.size() - pos);
        const size_t end = lineEnd ? size_t(static_cast<const char*>(lineEnd) - file.data()) : file.size();
        *line = Text(start, end - pos);
        if (!line->empty() && line->back() == '\r')
            line->remove_suffix(1);
        pos = end + 1;
        ++lineNo;
        return true;
    };
    // Blank lines, or the zeros of a write that never finished, up to the end of the file.
    auto onlyBlankFrom = [&file](size_t from) {
        for (size_t i = from; i < file.size(); ++i) {
            const char c = file[i];
            if (c != '\0' && c != ' ' && c != '\t' && c != '\r' && c != '\n')
                return false;
        }
        return true;
    };
    const QString cutShort = QStringLiteral("the file ends at line %1 without its EOF marker");
    Entity entity; // the pairs before the first code 0 have no type and are handed on
    int polylineVertices = 0;
    Text codeLine;
    Text value;
    size_t codeLineStart = pos;
    while (nextLine(&codeLine)) {
        const int codeLineNo = lineNo;
        if (codeLine.size() > size_t(kMaxLineLength))
            return fail(QStringLiteral("line %1 is longer than %2 characters").arg(codeLineNo).arg(kMaxLineLength));
        qlonglong code = 0;
        const bool isCode = groupCode(codeLine, &code);
        if (!isCode && onlyBlankFrom(codeLineStart))
            return fail(cutShort.arg(codeLineNo - 1));
        if (!isCode || code < -5 || code > 1071) {
            return fail(
                QStringLiteral("line %1: a group code was expected, not \"%2\"").arg(codeLineNo).arg(quoted(codeLine)));
        }
        if (!nextLine(&value))
            break;
        if (value.size() > size_t(kMaxLineLength))
            return fail(QStringLiteral("line %1 is longer than %2 characters").arg(lineNo).arg(kMaxLineLength));
        const int c = int(code);
        const ValueKind kind = kindOf(c);
        if (kind == ValueKind::Real && !isFiniteReal(value))
            return fail(QStringLiteral("line %1: group %2 needs a finite number, not \"%3\"")
                            .arg(lineNo)
                            .arg(c)
                            .arg(quoted(value)));
        if (kind == ValueKind::Integer && !isInteger(value))
            return fail(QStringLiteral("line %1: group %2 needs a whole number, not \"%3\"")
                            .arg(lineNo)
                            .arg(c)
                            .arg(quoted(value)));
        if (c == 0) {
            if (entity.held) {
                entity.send(*sink);
                entity.pairs.clear(); // keeps its capacity for the next entity
            }
            entity.start(codeLineNo, trimmed(value));
            // An old-style polyline's points are entities of their own, counted as they come.
            if (entity.type == "POLYLINE")
                polylineVertices = 0;
            else if (entity.type == "VERTEX" && ++polylineVertices > kMaxVertices)
                return fail(QStringLiteral("line %1: a POLYLINE holds more than %2 vertices")
                                .arg(codeLineNo)
                                .arg(kMaxVertices));
            if (entity.type == "EOF") {
                sink->group(0, entity.type);
                return true; // anything after the end marker is not part of the drawing
            }
            entity.held = entity.type == "LWPOLYLINE" || entity.type == "SPLINE" || entity.type == "LEADER";
            if (!entity.held)
                sink->group(0, entity.type);
        } else if (entity.held) {
            const QString problem = entity.hold(c, value);
            if (!problem.isEmpty())
                return fail(problem);
        } else {
            sink->group(c, value);
        }
        codeLineStart = pos;
    }
    // A drawing cut short would give only part of its shapes.
    return fail(cutShort.arg(lineNo));
}

QString DxfInputCheck::decodeText(const std::string& text)
{
    // Plain ASCII, most names of a drawing, reads the same in both code pages.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(text.data(), int(text.size()));
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString decoded = utf8->toUnicode(text.data(), int(text.size()), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return decoded;
    if (QTextCodec* cp1252 = QTextCodec::codecForName("Windows-1252"))
        return cp1252->toUnicode(text.data(), int(text.size()));
    return QString::fromLatin1(text.data(), int(text.size()));
}
