/*
 * Turns geometry, fonts and pictures into JSON values and back, each writer paired with a reader
 * that uses the same member names. Writers round on the way out, points and rectangles to two
 * decimals and matrices to four, so a round trip is close but not exact. Readers do not report
 * failure: they pass members through the small jsonTo functions, which turn missing or wrongly
 * typed values into 0, false or empty text. Pictures travel as Base64 text of a PNG and come back
 * through PictureDecoder, which checks their size first.
 */
#include "document/JsonCodecs.h"

#include "document/PictureDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QtDebug>

#include <cmath>
#include <limits>

// Negative halves go up as well: -2.5 with n = 0 gives floor(-2.0) = -2, not -3.
double roundTo(double x, int n)
{
    // The power of ten has to fit an int, so n can be at most 9.
    const int scale = static_cast<int>(std::pow(10.0, n));
    // floor(x * s + 0.5) is the 32-bit rounding with halves going up; done in double it also
    // keeps values beyond the 32-bit range instead of wrapping them.
    return std::floor(x * scale + 0.5) / scale;
}

int jsonToInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. Both 3.5 and 1e10 give 0; they are neither truncated nor clamped.
    const double v = value.toDouble();
    if (!std::isfinite(v) || v != std::trunc(v) || v < std::numeric_limits<int>::min()
        || v > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(v);
}

bool jsonToBool(const QJsonValue& value)
{
    return value.isBool() && value.toBool();
}

QString jsonToString(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

double jsonToNumber(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    // A boolean, null, array or object has no string form here, so it parses as empty text and
    // ends as 0.
    bool ok = false;
    // QString::toDouble reads the C locale and allows surrounding spaces.
    const double v = value.toString().toDouble(&ok);
    // Text that overflows, such as "1e999", can come back as infinity with ok false; this test
    // turns it into 0.
    return ok ? v : 0.0;
}

// Position and size are rounded separately, so the right and bottom edges can move by up to 0.01.
QJsonValue rectToJson(const QRectF& rect)
{
    QJsonObject o;
    o.insert(QStringLiteral("x"), roundTo(rect.x(), 2));
    o.insert(QStringLiteral("y"), roundTo(rect.y(), 2));
    o.insert(QStringLiteral("w"), roundTo(rect.width(), 2));
    o.insert(QStringLiteral("h"), roundTo(rect.height(), 2));
    return o;
}

QRectF rectFromJson(const QJsonValue& value)
{
    // The fractions are kept: truncating to whole millimetres reopened an 8.467 x 4.233 mm
    // picture as 8 x 4. Rectangles written with whole numbers read exactly as before.
    const QJsonObject o = value.toObject();
    return QRectF(jsonToNumber(o.value(QStringLiteral("x"))), jsonToNumber(o.value(QStringLiteral("y"))),
                  jsonToNumber(o.value(QStringLiteral("w"))), jsonToNumber(o.value(QStringLiteral("h"))));
}

// Four decimals, because the factors multiply coordinates: an error of 0.00005 at x = 1000 shifts
// a point by 0.05. The projective column is not stored, so the matrix reads back as an affine one.
QJsonValue transformToJson(const QTransform& transform)
{
    QJsonObject o;
    o.insert(QStringLiteral("m11"), roundTo(transform.m11(), 4));
    o.insert(QStringLiteral("m12"), roundTo(transform.m12(), 4));
    o.insert(QStringLiteral("m21"), roundTo(transform.m21(), 4));
    o.insert(QStringLiteral("m22"), roundTo(transform.m22(), 4));
    o.insert(QStringLiteral("dx"), roundTo(transform.dx(), 4));
    o.insert(QStringLiteral("dy"), roundTo(transform.dy(), 4));
    return o;
}

QTransform transformFromJson(const QJsonValue& value)
{
    // A missing transform is the identity: an all-zero matrix would collapse the shape to a point.
    if (!value.isObject())
        return QTransform();
    // Once there is an object, a member it lacks reads as 0 and not as the identity's value.
    const QJsonObject o = value.toObject();
    return QTransform(jsonToNumber(o.value(QStringLiteral("m11"))), jsonToNumber(o.value(QStringLiteral("m12"))),
                      jsonToNumber(o.value(QStringLiteral("m21"))), jsonToNumber(o.value(QStringLiteral("m22"))),
                      jsonToNumber(o.value(QStringLiteral("dx"))), jsonToNumber(o.value(QStringLiteral("dy"))));
}

QJsonValue pointToJson(const QPointF& point)
{
    QJsonObject o;
    o.insert(QStringLiteral("x"), roundTo(point.x(), 2));
    o.insert(QStringLiteral("y"), roundTo(point.y(), 2));
    return o;
}

QPointF pointFromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    return QPointF(jsonToNumber(o.value(QStringLiteral("x"))), jsonToNumber(o.value(QStringLiteral("y"))));
}

// A curve takes three entries, its CurveToElement and two data elements, so a move followed by one
// curve writes four. The fill rule is not stored.
QJsonValue pathToJson(const QPainterPath& path)
{
    QJsonArray array;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        QJsonObject o;
        o.insert(QStringLiteral("t"), static_cast<int>(e.type));
        o.insert(QStringLiteral("p"), pointToJson(QPointF(e.x, e.y)));
        array.append(o);
    }
    return array;
}

QPainterPath pathFromJson(const QJsonValue& value)
{
    const QJsonArray array = value.toArray();
    const auto pointAt = [&array](int index) {
        // Past the end reads as an empty object, so the point is (0, 0).
        return pointFromJson(array.at(index).toObject().value(QStringLiteral("p")));
    };
    QPainterPath path;
    for (int i = 0; i < array.size(); ++i) {
        const int type = jsonToInt(array.at(i).toObject().value(QStringLiteral("t")));
        const QPointF p = pointAt(i);
        // An entry without a whole number in "t" reads as 0, which is MoveToElement, and so starts
        // a new subpath. Types without a branch here are skipped.
        if (type == QPainterPath::MoveToElement) {
            path.moveTo(p);
        } else if (type == QPainterPath::LineToElement) {
            path.lineTo(p);
        } else if (type == QPainterPath::CurveToElement) {
            path.cubicTo(p, pointAt(i + 1), pointAt(i + 2));
            // The next two entries, the second control point and the end point, are used up by
            // this curve.
            i += 2;
        }
    }
    return path;
}

QJsonValue fontToJson(const QFont& font)
{
    QJsonObject o;
    o.insert(QStringLiteral("family"), font.family());
    // The pixel size is -1 for a font sized in points; the reader then keeps the default size.
    o.insert(QStringLiteral("size"), font.pixelSize());
    o.insert(QStringLiteral("italic"), font.italic());
    // Writer and reader share this spelling of the key; changing it would lose the bold flag of
    // documents already saved.
    o.insert(QStringLiteral("blod"), font.bold());
    return o;
}

QFont fontFromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    QFont font;
    font.setFamily(jsonToString(o.value(QStringLiteral("family"))));
    const int size = jsonToInt(o.value(QStringLiteral("size")));
    if (size > 0) // the font refuses other sizes and keeps its default
        font.setPixelSize(size);
    font.setItalic(jsonToBool(o.value(QStringLiteral("italic"))));
    font.setBold(jsonToBool(o.value(QStringLiteral("blod"))));
    return font;
}

// PNG keeps the pixels without loss. A null image becomes empty text, which imageFromBase64 reads
// back as a null image without its own warning.
QString imageToBase64(const QImage& image)
{
    if (image.isNull())
        return QString();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

QImage imageFromBase64(const QString& text)
{
    // Characters outside the alphabet are skipped; the picture format is taken from the content.
    QString error;
    const QImage picture = PictureDecoder::decode(QByteArray::fromBase64(text.toLatin1()), &error);
    if (picture.isNull() && !text.isEmpty())
        qWarning().noquote() << "a stored picture is not decoded:" << error;
    return picture;
}
