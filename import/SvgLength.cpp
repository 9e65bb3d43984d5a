/*
 * Reads lengths and numbers from SVG attribute text and turns them into the physical frame of a
 * document. svgDocumentFrame walks the XML to the first svg element and hands width and height to
 * parseSvgLength, which strips a unit and leaves the digits to parseSvgNumber; the view box is
 * split and its parts go to parseSvgNumber directly. Failure travels through the accepted flags
 * and not through the returned 0, so a caller that has to tell a real zero from junk must look at
 * the flag.
 */
#include "import/SvgLength.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

double parseSvgNumber(const QString& text, bool* accepted)
{
    constexpr int kMaxChars = 255;
    QString number;
    int i = 0;
    const int n = text.size();
    auto isDigit = [&text](int at) { return text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9'); };
    auto take = [&](int at) {
        if (number.size() < kMaxChars)
            number.append(text.at(at));
    };
    if (i < n && text.at(i) == QLatin1Char('-'))
        take(i++);
    else if (i < n && text.at(i) == QLatin1Char('+'))
        ++i;
    // At 255 characters the scan stops with i short of n, so a longer number is reported as not
    // accepted and not silently cut.
    while (i < n && isDigit(i) && number.size() < kMaxChars)
        take(i++);
    if (i < n && text.at(i) == QLatin1Char('.') && number.size() < kMaxChars) {
        take(i++);
        while (i < n && isDigit(i) && number.size() < kMaxChars)
            take(i++);
    }
    // An exponent marker counts only with digits after it, so "10e" is a number and junk.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+')))
            ++j;
        // The marker, its sign and at least one digit must fit, or the exponent stays unread: of
        // "2e-3" all four characters are taken, of "2em" only the 2.
        if (j < n && isDigit(j) && number.size() + (j - i) < kMaxChars) {
            while (i < j)
                take(i++);
            while (i < n && isDigit(i) && number.size() < kMaxChars)
                take(i++);
        }
    }
    if (accepted)
        *accepted = i == n;
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok ? value : 0.0;
}

double parseSvgLength(const QString& text, bool* accepted)
{
    const QString t = text.trimmed();
    struct Unit
    {
        const char* suffix;
        double factor; // 0: a relative unit
    };
    constexpr double kMmPerUserUnit = 25.4 / 96;
    static const Unit units[] = {{"%", 0},         {"em", 0},         {"ex", 0},   {"px", kMmPerUserUnit},
                                 {"pc", 25.4 / 6}, {"pt", 25.4 / 72}, {"mm", 1},   {"cm", 10},
                                 {"in", 25.4}};
    for (const Unit& unit : units) {
        const QLatin1String suffix(unit.suffix);
        if (!t.endsWith(suffix))
            continue;
        if (unit.factor == 0) {
            if (accepted)
                *accepted = false;
            return 0;
        }
        // What precedes the suffix must be a number to its end: "72pt" gives 72 * 25.4 / 72 = 25.4
        // mm, while "5 mm" fails on the blank.
        return parseSvgNumber(t.left(t.size() - suffix.size()), accepted) * unit.factor;
    }
    // parseSvgNumber accepts an empty text, so a missing attribute has to be refused here.
    if (t.isEmpty()) {
        if (accepted)
            *accepted = false;
        return 0;
    }
    return parseSvgNumber(t, accepted) * kMmPerUserUnit;
}

namespace svglength {

bool isViewBox(const QString& text)
{
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    double numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parseSvgNumber(parts[i], &ok);
        if (!ok)
            return false;
    }
    return numbers[2] > 0 && numbers[3] > 0;
}

} // namespace svglength

SvgDocumentFrame svgDocumentFrame(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    xml.setNamespaceProcessing(false);
    SvgDocumentFrame frame;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name().toString().toLower() != QLatin1String("svg"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // Set before the lengths are read, since a missing or relative width returns early and the
        // caller still needs to know about the view box.
        frame.hasViewBox = svglength::isViewBox(attributes.value(QLatin1String("viewBox")).toString());
        bool ok = false;
        const double width = parseSvgLength(attributes.value(QLatin1String("width")).toString(), &ok);
        if (!ok)
            return frame;
        const double height = parseSvgLength(attributes.value(QLatin1String("height")).toString(), &ok);
        if (ok)
            frame.size = QSizeF(width, height);
        return frame;
    }
    return frame;
}
