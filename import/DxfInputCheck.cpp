#include "import/DxfInputCheck.h"

#include <QTextCodec>
#include <QVector>
#include <cmath>

namespace dxfinputcheck {

enum class ValueKind
{
    Text,
    Real,
    Integer
};

ValueKind kindOf(int code)
{
    auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
    if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059))
        return ValueKind::Real;
    if (in(60, 79) || in(90, 99) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(420, 429)
        || in(440, 459) || in(1060, 1071))
        return ValueKind::Integer;
    return ValueKind::Text;
}

bool isInteger(const QByteArray& value)
{
    bool ok = false;
    value.trimmed().toLongLong(&ok);
    return ok;
}

bool isFiniteReal(QByteArray value)
{
    value = value.trimmed();
    value.replace(',', '.'); // some writers use the decimal comma, which dxflib accepts
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && std::isfinite(v);
}

struct Pair
{
    int code;
    QByteArray value;
};

// One entity's pairs, written out with its counts restated.
struct Entity
{
    int line = 0;
    bool started = false; // begun by a code 0; the pairs before the first one are not
    QByteArray type;
    QVector<Pair> pairs;

    int count(int code) const
    {
        int n = 0;
        for (const Pair& p : pairs)
            n += p.code == code;
        return n;
    }

    QString tooMany(int code, int limit) const
    {
        const int n = count(code);
        if (n <= limit)
            return {};
        return QStringLiteral("line %1: %2 holds %3 values of group %4, more than %5")
            .arg(line)
            .arg(QString::fromLatin1(type))
            .arg(n)
            .arg(code)
            .arg(limit);
    }

    // Appends the entity to out; the count groups come first, as dxflib sizes its arrays then.
    QString write(QByteArray& out) const
    {
        struct Count
        {
            const char* type;
            int countCode;
            int dataCode;
            int limit;
        };
        static const Count counts[] = {{"LWPOLYLINE", 90, 10, DxfInputCheck::kMaxVertices},
                                       {"SPLINE", 72, 40, DxfInputCheck::kMaxSplineKnots},
                                       {"SPLINE", 73, 10, DxfInputCheck::kMaxSplineControlPoints},
                                       {"SPLINE", 74, 11, DxfInputCheck::kMaxSplineFitPoints},
                                       {"LEADER", 76, 10, DxfInputCheck::kMaxVertices}};
        QVector<int> restated;
        QByteArray head;
        for (const Count& c : counts) {
            if (type != c.type)
                continue;
            const QString error = tooMany(c.dataCode, c.limit);
            if (!error.isEmpty())
                return error;
            head += QByteArray::number(c.countCode) + '\n' + QByteArray::number(count(c.dataCode)) + '\n';
            restated.append(c.countCode);
        }
        if (started)
            out += "0\n" + type + '\n' + head;
        const bool lwpolyline = type == "LWPOLYLINE";
        bool vertexSeen = false;
        for (const Pair& p : pairs) {
            if (restated.contains(p.code))
                continue;
            if (lwpolyline && p.code == 10)
                vertexSeen = true;
            if (lwpolyline && p.code == 42 && !vertexSeen)
                continue; // a bulge without a vertex
            out += QByteArray::number(p.code) + '\n' + p.value + '\n';
        }
        return {};
    }
};

} // namespace dxfinputcheck

QByteArray DxfInputCheck::prepare(const QByteArray& bytes, QString* error)
{
    using namespace dxfinputcheck;
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QByteArray();
    };
    if (bytes.startsWith("AutoCAD Binary DXF"))
        return fail(QStringLiteral("binary DXF files are not supported"));
    if (bytes.trimmed().isEmpty())
        return fail(QStringLiteral("the file is empty"));
    int lineNo = 0;
    int pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0; // a UTF-8 byte order mark
    const int size = bytes.size();
    auto nextLine = [&](QByteArray* line) {
        if (pos >= size)
            return false;
        int end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = size;
        *line = bytes.mid(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (line->endsWith('\r'))
            line->chop(1);
        return true;
    };
    // Blank lines, or the zeros of a write that never finished, up to the end of the file.
    auto onlyBlankFrom = [&bytes, size](int from) {
        for (int i = from; i < size; ++i) {
            const char c = bytes[i];
            if (c != '\0' && c != ' ' && c != '\t' && c != '\r' && c != '\n')
                return false;
        }
        return true;
    };
    const QString cutShort = QStringLiteral("the file ends at line %1 without its EOF marker");
    QByteArray out;
    out.reserve(size + 1024);
    Entity entity; // the pairs before the first code 0 have no type
    QByteArray codeLine;
    QByteArray value;
    int codeLineStart = pos;
    while (nextLine(&codeLine)) {
        const int codeLineNo = lineNo;
        if (codeLine.size() > kMaxLineLength)
            return fail(QStringLiteral("line %1 is longer than %2 characters").arg(codeLineNo).arg(kMaxLineLength));
        bool ok = false;
        const qlonglong code = codeLine.trimmed().toLongLong(&ok);
        if (!ok && onlyBlankFrom(codeLineStart))
            return fail(cutShort.arg(codeLineNo - 1));
        if (!ok || code < -5 || code > 1071) {
            return fail(QStringLiteral("line %1: a group code was expected, not \"%2\"")
                            .arg(codeLineNo)
                            .arg(QString::fromLatin1(codeLine.trimmed().left(40))));
        }
        if (!nextLine(&value))
            break;
        if (value.size() > kMaxLineLength)
            return fail(QStringLiteral("line %1 is longer than %2 characters").arg(lineNo).arg(kMaxLineLength));
        const int c = int(code);
        const ValueKind kind = kindOf(c);
        if (kind == ValueKind::Real && !isFiniteReal(value))
            return fail(QStringLiteral("line %1: group %2 needs a finite number, not \"%3\"")
                            .arg(lineNo)
                            .arg(c)
                            .arg(QString::fromLatin1(value.trimmed().left(40))));
        if (kind == ValueKind::Integer && !isInteger(value))
            return fail(QStringLiteral("line %1: group %2 needs a whole number, not \"%3\"")
                            .arg(lineNo)
                            .arg(c)
                            .arg(QString::fromLatin1(value.trimmed().left(40))));
        if (c == 0) {
            const QString problem = entity.write(out);
            if (!problem.isEmpty())
                return fail(problem);
            entity = Entity();
            entity.line = codeLineNo;
            entity.started = true;
            entity.type = value.trimmed();
            if (entity.type == "EOF") {
                out += "0\nEOF\n";
                return out; // anything after the end marker is not part of the drawing
            }
        } else {
            entity.pairs.append({c, value});
        }
        codeLineStart = pos;
    }
    // A drawing cut short would give only part of its shapes.
    return fail(cutShort.arg(lineNo));
}

QString DxfInputCheck::decodeText(const std::string& text)
{
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString decoded = utf8->toUnicode(text.data(), int(text.size()), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return decoded;
    if (QTextCodec* cp1252 = QTextCodec::codecForName("Windows-1252"))
        return cp1252->toUnicode(text.data(), int(text.size()));
    return QString::fromLatin1(text.data(), int(text.size()));
}
