#include "import/SvgEffectSentinel.h"

#include <QPainterPath>

namespace svgeffectsentinel {

// Fixed points at each end; the middle ones carry the kind, the numbers and the serial.
constexpr double kFirst[2][2] = {{0, 0}, {0.5, 0.25}};
constexpr double kLast[2] = {0.125, 0.0625};

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace svgeffectsentinel

QString SvgEffectSentinel::pathData() const
{
    using namespace svgeffectsentinel;
    return QStringLiteral("M0 0L0.5 0.25L%1 %2L%3 %4L%5 0L0.125 0.0625")
        .arg(int(kind))
        .arg(number(a), number(b), number(c))
        .arg(serial);
}

QString SvgEffectSentinel::style()
{
    // A style attribute wins over any style sheet rule that could hide or restyle the mark.
    return QStringLiteral("fill:none;stroke:#fe01fd;stroke-width:0.01;stroke-opacity:1;opacity:1;"
                          "visibility:visible;display:inline;stroke-dasharray:none");
}

SvgEffectSentinel SvgEffectSentinel::read(const QPainterPath& path)
{
    using namespace svgeffectsentinel;
    SvgEffectSentinel sentinel;
    if (path.elementCount() != 6)
        return sentinel;
    for (int i = 0; i < 6; ++i) {
        if (i > 0 && !path.elementAt(i).isLineTo())
            return sentinel;
    }
    const auto at = [&path](int i) { return path.elementAt(i); };
    if (at(0).x != kFirst[0][0] || at(0).y != kFirst[0][1] || at(1).x != kFirst[1][0] || at(1).y != kFirst[1][1]
        || at(4).y != 0 || at(5).x != kLast[0] || at(5).y != kLast[1])
        return sentinel;
    const int kind = int(at(2).x);
    if (kind < ClipBegin || kind > End || double(kind) != at(2).x)
        return sentinel;
    sentinel.kind = Kind(kind);
    sentinel.a = at(2).y;
    sentinel.b = at(3).x;
    sentinel.c = at(3).y;
    sentinel.serial = int(at(4).x);
    return sentinel;
}
