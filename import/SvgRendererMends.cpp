/*
 * Rewrites attribute values and style text so that a renderer without pattern paint and
 * preserveAspectRatio still shows the shapes and pictures as meant. The constructor reads the
 * whole document once to collect the pattern ids, because a shape may refer to a pattern defined
 * after it; element and text then only look ids up. For an image, element first shrinks the box to
 * the picture's aspect or crops the picture to the box, and the pattern replacement follows. An
 * image whose box, ratio or data cannot be read is passed on unchanged.
 */
#include "import/SvgRendererMends.h"

#include "import/SvgLength.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

namespace svgrenderermends {

QString attributeValue(const QXmlStreamAttributes& attributes, const QString& name)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.qualifiedName() == name)
            return attribute.value().toString();
    }
    return {};
}

// A coordinate in user units; false for percentages and other units.
bool userUnits(const QString& text, double* value)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1String("px")))
        t.chop(2);
    bool ok = false;
    *value = parseSvgNumber(t, &ok);
    // An empty text, or a bare "px" that the chop leaves empty, is accepted by parseSvgNumber as 0
    // and has to be refused here.
    return ok && !t.isEmpty();
}

QByteArray pictureBytes(const QString& href)
{
    // The last marker counts, as in the sanitizer's check, so both look at the same bytes; 7 is
    // the length of "base64,".
    const int at = href.lastIndexOf(QLatin1String("base64,"));
    return at < 0 ? QByteArray() : QByteArray::fromBase64(href.mid(at + 7).toLatin1());
}

struct Fit
{
    bool slice = false;
    double alignX = 0.5; // 0 min, 0.5 mid, 1 max
    double alignY = 0.5;
};

// False for "none" and for a value that is not understood: the picture fills its box.
bool parseFit(const QString& value, Fit* fit)
{
    QStringList words = value.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.first() == QLatin1String("defer"))
        words.removeFirst();
    // No attribute, or "defer" alone, leaves the Fit at its defaults: the whole picture, centred.
    if (words.isEmpty())
        return true;
    const QString align = words.first();
    // An alignment such as xMidYMax has eight characters: x, three for the position, Y and three
    // more. Checking the length first keeps the fixed positions read below within the string.
    if (align == QLatin1String("none") || align.size() != 8 || words.size() > 2)
        return false;
    auto position = [](const QStringRef& part, double* at) {
        if (part == QLatin1String("Min"))
            *at = 0;
        else if (part == QLatin1String("Mid"))
            *at = 0.5;
        else if (part == QLatin1String("Max"))
            *at = 1;
        else
            return false;
        return true;
    };
    if (align.at(0) != QLatin1Char('x') || align.at(4) != QLatin1Char('Y') || !position(align.midRef(1, 3), &fit->alignX)
        || !position(align.midRef(5, 3), &fit->alignY))
        return false;
    if (words.size() == 2) {
        if (words[1] == QLatin1String("slice"))
            fit->slice = true;
        else if (words[1] != QLatin1String("meet"))
            return false;
    }
    return true;
}

QXmlStreamAttributes withValues(const QXmlStreamAttributes& attributes, const QList<QPair<QString, QString>>& values)
{
    // Attributes named in values are left out of the copy and appended at the end, so no name
    // appears twice in the element, which XML forbids.
    QXmlStreamAttributes out;
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        auto found = std::find_if(values.begin(), values.end(), [&name](const QPair<QString, QString>& v) { return v.first == name; });
        if (found == values.end())
            out.append(name, attribute.value().toString());
    }
    for (const QPair<QString, QString>& value : values)
        out.append(value.first, value.second);
    return out;
}

QString number(double value)
{
    return QString::number(value, 'g', 12);
}

QXmlStreamAttributes fittedImage(const QXmlStreamAttributes& attributes)
{
    Fit fit;
    if (!parseFit(attributeValue(attributes, QStringLiteral("preserveAspectRatio")), &fit))
        return attributes;
    double x = 0, y = 0, width = 0, height = 0;
    const QString xText = attributeValue(attributes, QStringLiteral("x"));
    const QString yText = attributeValue(attributes, QStringLiteral("y"));
    // A missing x or y counts as 0, but width and height must be present and positive, since the
    // scale is worked out from them and a percentage has no known size here.
    if ((!xText.isEmpty() && !userUnits(xText, &x)) || (!yText.isEmpty() && !userUnits(yText, &y))
        || !userUnits(attributeValue(attributes, QStringLiteral("width")), &width)
        || !userUnits(attributeValue(attributes, QStringLiteral("height")), &height) || !(width > 0) || !(height > 0))
        return attributes;
    QString hrefName = QStringLiteral("xlink:href");
    QString href = attributeValue(attributes, hrefName);
    if (href.isEmpty()) {
        hrefName = QStringLiteral("href");
        href = attributeValue(attributes, hrefName);
    }
    QByteArray bytes = pictureBytes(href);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize pixels = reader.size();
    if (!pixels.isValid() || pixels.isEmpty())
        return attributes;
    // Meet takes the smaller ratio, slice the larger. For a 200 by 100 picture in a 100 by 100
    // box, meet scales by 0.5 and shows 100 by 50, moved down by 25 when centred; slice scales by
    // 1 and shows 200 by 100, starting 50 left of the box.
    const double scale = fit.slice ? std::max(width / pixels.width(), height / pixels.height())
                                   : std::min(width / pixels.width(), height / pixels.height());
    const QSizeF shown(pixels.width() * scale, pixels.height() * scale);
    const QPointF at(x + (width - shown.width()) * fit.alignX, y + (height - shown.height()) * fit.alignY);
    const QString none = QStringLiteral("none");
    if (!fit.slice) {
        return withValues(attributes, {{QStringLiteral("x"), number(at.x())},
                                       {QStringLiteral("y"), number(at.y())},
                                       {QStringLiteral("width"), number(shown.width())},
                                       {QStringLiteral("height"), number(shown.height())},
                                       {QStringLiteral("preserveAspectRatio"), none}});
    }
    // Sliced: the box shows the part of the picture that falls inside it.
    const QRectF visible((x - at.x()) / scale, (y - at.y()) / scale, width / scale, height / scale);
    // Reading the size may have moved the buffer, so the second reader has to start from its
    // beginning.
    buffer.seek(0);
    QImageReader decoder(&buffer);
    // The rectangle is widened to whole pixels and kept within the picture, as copy would pad
    // anything outside it. In the sliced example it is 100 by 100 pixels, starting at 50, 0.
    const QImage cropped = decoder.read().copy(visible.toAlignedRect().intersected(QRect(QPoint(), pixels)));
    if (cropped.isNull())
        return attributes;
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    cropped.save(&out, "PNG");
    return withValues(attributes, {{hrefName, QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64())},
                                   {QStringLiteral("preserveAspectRatio"), none}});
}

} // namespace svgrenderermends

SvgRendererMends::SvgRendererMends(const QByteArray& document)
{
    // The plain search spares a document without patterns the XML pass; the empty id set then lets
    // the other methods return early.
    if (!document.contains("pattern"))
        return;
    QXmlStreamReader xml(document);
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("pattern") || name.endsWith(QLatin1String(":pattern"))) {
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            if (!id.isEmpty())
                m_patternIds.insert(id);
        }
    }
}

QString SvgRendererMends::withoutPatternPaint(const QString& value) const
{
    if (m_patternIds.isEmpty() || !value.contains(QLatin1String("url")))
        return value;
    // The second group takes in a fallback colour, so "url(#p) red" becomes "black" and not "black
    // red". It stops before ";" and "!", which keeps later declarations and !important.
    static const QRegularExpression reference(
        QStringLiteral("url\\(\\s*['\"]?#([^)'\"\\s]+)['\"]?\\s*\\)(\\s+[^;!\\s\"'<>{}]+)?"));
    QString out;
    int from = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // A reference to anything else, such as a gradient, stays: from does not move, so the text
        // is copied with the next piece.
        if (!m_patternIds.contains(match.captured(1)))
            continue;
        out += value.midRef(from, match.capturedStart() - from);
        out += QLatin1String("black");
        from = match.capturedEnd();
    }
    // A replaced match ends beyond 0, so 0 means that nothing was replaced.
    if (from == 0)
        return value;
    out += value.midRef(from);
    return out;
}

QXmlStreamAttributes SvgRendererMends::element(const QString& name, const QXmlStreamAttributes& attributes) const
{
    QXmlStreamAttributes mended = name == QLatin1String("image") ? svgrenderermends::fittedImage(attributes) : attributes;
    if (m_patternIds.isEmpty())
        return mended;
    QXmlStreamAttributes out;
    for (const QXmlStreamAttribute& attribute : mended)
        out.append(attribute.qualifiedName().toString(), withoutPatternPaint(attribute.value().toString()));
    return out;
}

QString SvgRendererMends::text(const QString& characters) const
{
    return withoutPatternPaint(characters);
}
