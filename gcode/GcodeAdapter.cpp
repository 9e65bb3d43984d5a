#include "gcode/GcodeAdapter.h"

#include "device/models/EDeviceType.h"
#include "gcode/FixedPointText.h"
#include "document/VgJobItem.h"
#include "document/VgLayer.h"
#include "document/VgSubLayer.h"
#include "gcode/MachineSetup.h"
#include "imageedit/ImageConversion.h"

#include <QDebug>
#include <QMetaEnum>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <QtMath>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include <double-conversion/double-to-string.h>

namespace gcodeAdapterDetail {

// The length of a fixed-point number's text without the trailing zeros of its fraction and then a
// bare decimal point.
size_t trimmedLength(const char* text, size_t length)
{
    if (memchr(text, '.', length)) {
        while (length > 0 && text[length - 1] == '0')
            --length;
        if (length > 0 && text[length - 1] == '.')
            --length;
    }
    return length;
}

// Appends x in fixed notation, trimmed: trailing zeros of the fraction go, then a bare decimal
// point. Built without a regular expression match per number, since raster programs format
// millions of them.
void appendNumber(std::string& out, double x, int decimals)
{
    if (qAbs(x) < 0.00001) {
        out += '0';
        return;
    }
    static const double_conversion::DoubleToStringConverter converter(
        double_conversion::DoubleToStringConverter::NO_FLAGS, "inf", "nan", 'e', 0, 0, 0, 0);
    char buffer[128];
    double_conversion::StringBuilder builder(buffer, sizeof buffer);
    if (!converter.ToFixed(x, decimals, &builder)) {
        // Beyond the converter's range (|x| of 1e60 and more): the slow path.
        const std::string text = QString::number(x, 'f', decimals).toStdString();
        out.append(text, 0, trimmedLength(text.data(), text.size()));
        return;
    }
    const size_t length = static_cast<size_t>(builder.position());
    builder.Finalize();
    out.append(buffer, trimmedLength(buffer, length));
}

} // namespace gcodeAdapterDetail

QString formatNumber(double x, int decimals)
{
    std::string text;
    gcodeAdapterDetail::appendNumber(text, x, decimals);
    return QString::fromStdString(text);
}

QString formatUnits(qint64 units, int decimals)
{
    char text[fixedPointText::kUnitsRoom];
    return QString::fromLatin1(text, static_cast<int>(fixedPointText::writeUnits(text, units, decimals) - text));
}

class GcodeAdapterPrivate
{
public:
    MachineSetup machine;
    QRectF bounds;
    GcodeLines header;
    GcodeLines footer;
    GcodeLines body;
    // How many lines at the front of the body are the header (then the header above is empty).
    int headerLines = 0;
    bool silent = false;
    bool metric = true;
    bool absolute = true;
    int power = 0;
    int currentS = 0;
    double speed = 0.0;
    double feed = 0.0;
    char xLetter = 'X';
    char yLetter = 'Y';
    // Move lines are built here (capacity kept between lines), then copied into the body once.
    std::string line;
    int rotateType = GcodeAdapter::NONE;
    double rotaryStepsFactor = 0.0;
    double rotaryCircumference = 0.0;
    double rotaryDiameter = 0.0;
    bool firstMove = true;
    bool airOn = false;
    bool airUndetermined = true;
    QPointF lastPosition;
    int lastS = -1;
    double lastF = -1.0;
    // The position as written so far, in units of the last decimal (Y as a relative move writes
    // it, scaled on a rotary axis): each relative move is measured from it, so rounding never
    // adds up and a relative program's return brings the head back exactly.
    qint64 writtenX = 0;
    qint64 writtenY = 0;
    VgLayer* lastLayer = nullptr;
    double currentZ = 0.0;
    bool contourLive = false;
    QPointF startPosition;

    // Steps factor over circumference, set only when a rotary kit was set up with a usable scale.
    double rotaryScale = 0.0;
    QString error;
    GcodeLineSink flush;
    size_t flushBytes = 0;
    fixedPointText::RepeatedUnits xText;
    fixedPointText::RepeatedUnits yText;

    double rotaryY(double y) const;
    // The words of a relative move to point, from the position as written, at out (room for
    // kRelativeMoveRoom bytes); returns their end.
    char* writeRelativeMove(char* out, const QPointF& point);
    // The power word when the power changed, at out (room for kPowerRoom bytes).
    char* writePowerChange(char* out);

    // Whether the cuts along a raster row at y, rowY its units as written, take the row's own form:
    // relative, the feed written, no Y word.
    bool rowCutsPlain(double y, qint64 rowY) const;
    // A cut along the row to x at power s in the row's own form, written in the row's room, which
    // holds maxLines of them; false, with nothing written, when the move needs the general form.
    bool rowCut(double x, int s, double scale, int decimals, size_t maxLines);
    // Gives the lines written in the row's room to the body, before anything else is written.
    void closeRowRoom();
    GcodeLines::ShortLines rowRoom{};
    bool rowRoomOpen = false;
};

namespace gcodeAdapterDetail {

bool isRotaryKit(int kit)
{
    return kit == vg::device::RollerKit || kit == vg::device::ChuckKit;
}

// The controller acts on '?', '!', '~' and bytes from 0x80 wherever they stand, comments included
// (a UTF-8 "\u00c4" carries 0x84, the safety door): a user's text in a comment keeps printable ASCII only.
QString commentText(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7e || u == '?' || u == '!' || u == '~')
            c = QLatin1Char('_');
    }
    return out;
}

double manhattan(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) + qAbs(a.y() - b.y());
}

// Units of the last written decimal per unit of length: 1000 for three decimals.
double decimalScale(int decimals)
{
    return decimals == 3 ? 1e3 : 1e5;
}

constexpr size_t kRelativeMoveRoom = 2 * (1 + fixedPointText::RepeatedUnits::kRoom);
constexpr size_t kPowerRoom = 1 + fixedPointText::kUnitsRoom;
// "G1", the X word and the power word of a cut along a raster row, and its line end.
constexpr size_t kRowCutRoom = 3 + fixedPointText::RepeatedUnits::kRoom + kPowerRoom + 1;
constexpr int kMaxPower = 1000;

struct PowerWord
{
    char text[8];
    size_t length;
};

// "S" and each power the dialect allows: nearly every raster line sets a power. Made before any
// program is written, so reading it needs no check.
const std::array<PowerWord, kMaxPower + 1> kPowerWords = [] {
    std::array<PowerWord, kMaxPower + 1> all{};
    for (int s = 0; s <= kMaxPower; ++s) {
        char digits[fixedPointText::kUnitsRoom];
        const size_t length = static_cast<size_t>(fixedPointText::writeUnits(digits, s, 0) - digits);
        all[s].text[0] = 'S';
        std::memcpy(all[s].text + 1, digits, length);
        all[s].length = 1 + length;
    }
    return all;
}();

// The power word (the power kept within the dialect's range); writes up to kPowerRoom bytes at out.
inline char* writePowerWord(char* out, int power)
{
    const PowerWord& word = kPowerWords[static_cast<size_t>(qBound(0, power, kMaxPower))];
    std::memcpy(out, word.text, sizeof word.text);
    return out + word.length;
}

// The grey of a transparent pixel of a grey-scale job: it burns nothing.
constexpr int kTransparentClass = 256;
constexpr int kPixelClasses = 257;

} // namespace gcodeAdapterDetail

double GcodeAdapterPrivate::rotaryY(double y) const
{
    if (!gcodeAdapterDetail::isRotaryKit(machine.kit) || rotaryScale == 0.0)
        return y;
    return y * rotaryScale;
}

char* GcodeAdapterPrivate::writeRelativeMove(char* out, const QPointF& point)
{
    using fixedPointText::roundHalfAway;
    const int decimals = metric ? 3 : 5;
    const double scale = gcodeAdapterDetail::decimalScale(decimals);
    const qint64 dx = roundHalfAway(point.x() * scale) - writtenX;
    const qint64 dy = roundHalfAway(rotaryY(point.y()) * scale) - writtenY;
    const bool noX = dx == 0;
    const bool noY = !noX && dy == 0;
    if (!noX) {
        *out++ = xLetter;
        out = xText.write(out, dx, decimals);
        writtenX += dx;
    }
    if (!noY) {
        *out++ = yLetter;
        out = yText.write(out, dy, decimals);
        writtenY += dy;
    }
    lastPosition = point;
    return out;
}

char* GcodeAdapterPrivate::writePowerChange(char* out)
{
    if (currentS == lastS)
        return out;
    lastS = currentS;
    return gcodeAdapterDetail::writePowerWord(out, currentS);
}

bool GcodeAdapterPrivate::rowCutsPlain(double y, qint64 rowY) const
{
    return !absolute && !firstMove && qFuzzyCompare(lastF, feed) && lastPosition.y() == y && writtenY == rowY;
}

inline bool GcodeAdapterPrivate::rowCut(double x, int s, double scale, int decimals, size_t maxLines)
{
    const qint64 dx = fixedPointText::roundHalfAway(x * scale) - writtenX;
    // No X word: the general form writes the Y word instead.
    if (dx == 0)
        return false;
    if (!rowRoomOpen) {
        rowRoom = body.shortLinesRoom(maxLines * gcodeAdapterDetail::kRowCutRoom, maxLines);
        rowRoomOpen = true;
    }
    char* const start = rowRoom.text;
    start[0] = 'G';
    start[1] = '1';
    start[2] = xLetter;
    char* end = xText.write(start + 3, dx, decimals);
    writtenX += dx;
    lastPosition.rx() = x;
    currentS = s;
    if (s != lastS) {
        lastS = s;
        end = gcodeAdapterDetail::writePowerWord(end, s);
    }
    *rowRoom.lengths++ = static_cast<uint8_t>(end - start);
    *end++ = '\n';
    rowRoom.text = end;
    return true;
}

void GcodeAdapterPrivate::closeRowRoom()
{
    if (!rowRoomOpen)
        return;
    body.endShortLines(rowRoom);
    rowRoomOpen = false;
}

GcodeAdapter::GcodeAdapter(const MachineSetup& machine, bool metric, bool absolute, bool silent)
    : QObject(nullptr), d(new GcodeAdapterPrivate)
{
    d->machine = machine;
    d->metric = metric;
    d->absolute = absolute;
    d->silent = silent;
    d->lastPosition = absolute ? QPointF(-1.0, -1.0) : QPointF(0.0, 0.0);
    setupRotary();
}

GcodeAdapter::GcodeAdapter(bool metric, bool absolute, bool silent)
    : GcodeAdapter(MachineSetup(), metric, absolute, silent)
{
}

GcodeAdapter::GcodeAdapter(QObject* parent)
    : QObject(parent), d(new GcodeAdapterPrivate)
{
    d->lastPosition = QPointF(-1.0, -1.0);
    setupRotary();
}

GcodeAdapter::~GcodeAdapter()
{
    delete d;
}

bool GcodeAdapter::isValid() const
{
    return d->error.isEmpty();
}

QString GcodeAdapter::errorString() const
{
    return d->error;
}

void GcodeAdapter::setupRotary()
{
    const MachineSetup& machine = d->machine;
    if (!machine.hasDevice)
        return;
    if (machine.deviceType == -1) {
        qWarning("unknown device,can not set rotate type");
        return;
    }
    const int kit = machine.kit;
    if (kit == vg::device::StandardPlate || kit == vg::device::HoneycombPlate) {
        d->rotateType = Y;
        d->yLetter = 'Y';
        return;
    }
    if (!gcodeAdapterDetail::isRotaryKit(kit))
        return;
    // The roller kit's rollers are 17 mm across; the chuck holds the workpiece itself.
    d->rotaryDiameter = kit == vg::device::RollerKit ? 17.0 : machine.rotaryDiameter;
    d->rotaryCircumference = d->rotaryDiameter * 3.141592653589793;
    int axis;
    switch (machine.deviceType) {
    case 2:
        d->rotateType = Z;
        d->yLetter = 'Z';
        axis = 3;
        break;
    case 3:
        d->rotateType = A;
        d->yLetter = 'A';
        axis = 4;
        break;
    default:
        d->rotateType = Y;
        d->yLetter = 'Y';
        axis = 2;
        break;
    }
    const double steps = machine.steps(axis).value_or(3200.0f);
    d->rotaryStepsFactor = 3200.0 / steps;
    const double scale = d->rotaryStepsFactor / d->rotaryCircumference;
    // A zero diameter or a zero steps setting would write "inf" or "nan" into the program.
    if (!std::isfinite(scale) || scale <= 0.0) {
        d->error = QStringLiteral("The rotary axis cannot be scaled: diameter %1 mm, %2 steps/mm")
                       .arg(d->rotaryDiameter)
                       .arg(steps);
        qWarning().noquote() << d->error;
        return;
    }
    d->rotaryScale = scale;
}

void GcodeAdapter::setPower(int power)
{
    // The dialect's S range is 0 to 1000 (0 to 100 %).
    const int clamped = qBound(0, power, gcodeAdapterDetail::kMaxPower);
    d->power = clamped;
    d->currentS = clamped;
}

void GcodeAdapter::setFeed(double mmPerMinute)
{
    d->speed = toUnit(mmPerMinute);
    d->feed = d->speed;
}

void GcodeAdapter::setBounds(const QRectF& bounds)
{
    d->bounds = bounds;
}

void GcodeAdapter::setStartPosition(const QPointF& position)
{
    d->startPosition = position;
}

void GcodeAdapter::setContourLive(bool live)
{
    d->contourLive = live;
}

void GcodeAdapter::genHeader(bool homeFirst)
{
    GcodeLines header;
    if (homeFirst)
        header.append("$H\n");
    if (!d->silent) {
        header.append(QStringLiteral("; Scorvane 1.8.1"));
        header.append(d->absolute ? QStringLiteral("; GRBL device profile, absolute coords")
                                  : QStringLiteral("; GRBL device profile, current position"));
        header.append(QStringLiteral("; Bounds: %1%3 %2%4 to %1%5 %2%6")
                          .arg(QString(QLatin1Char(d->xLetter)), QString(QLatin1Char(d->yLetter)),
                               number(d->bounds.left()), number(rotaryY(d->bounds.top())), number(d->bounds.right()),
                               number(rotaryY(d->bounds.bottom()))));
        header.append(QStringLiteral("; Feed speed: F%1").arg(QString::number(d->feed, 'f', 2)));
        if (d->contourLive)
            header.append(QStringLiteral("; Contour: live"));
    }
    header.append(QStringLiteral("G00 G17 G40 %1 G54").arg(d->metric ? QStringLiteral("G21") : QStringLiteral("G20")));
    header.append(d->absolute ? QStringLiteral("G90") : QStringLiteral("G91"));
    header.append(d->contourLive ? QStringLiteral("M3") : QStringLiteral("M4"));
    d->airOn = false;
    d->airUndetermined = true;
    // Put at the front of an empty body, the header never has to be moved in front of millions of
    // raster lines when the program is taken; made again, it replaces the one there.
    if (d->headerLines > 0 || d->body.isEmpty()) {
        const int count = header.size();
        int index = 0;
        for (const std::string_view line : qAsConst(d->body)) {
            if (index++ >= d->headerLines)
                header.append(line);
        }
        d->body = std::move(header);
        d->headerLines = count;
        d->header.clear();
    } else {
        d->header = std::move(header);
    }
}

void GcodeAdapter::appendBody(const QStringList& lines)
{
    d->body.append(lines);
}

void GcodeAdapter::airOn()
{
    if (!d->airUndetermined && d->airOn)
        return;
    d->body.append(QStringLiteral("M8"));
    d->airOn = true;
    d->airUndetermined = false;
}

void GcodeAdapter::airOff()
{
    if (!d->airUndetermined && !d->airOn)
        return;
    d->body.append(QStringLiteral("M9"));
    d->airOn = false;
    d->airUndetermined = false;
}

void GcodeAdapter::appendCoords(std::string& line, const QPointF& point)
{
    if (!d->absolute) {
        char words[gcodeAdapterDetail::kRelativeMoveRoom];
        line.append(words, d->writeRelativeMove(words, point));
        return;
    }
    const int decimals = d->metric ? 3 : 5;
    const double scale = gcodeAdapterDetail::decimalScale(decimals);
    // Relative stretches (raster rows) continue from the position as written.
    const bool sameX = qFuzzyCompare(point.x(), d->lastPosition.x());
    if (!sameX) {
        line += d->xLetter;
        gcodeAdapterDetail::appendNumber(line, point.x(), decimals);
        d->writtenX = fixedPointText::roundHalfAway(point.x() * scale);
    }
    if (sameX || !qFuzzyCompare(point.y(), d->lastPosition.y())) {
        line += d->yLetter;
        gcodeAdapterDetail::appendNumber(line, point.y(), decimals);
        d->writtenY = fixedPointText::roundHalfAway(d->rotaryY(point.y()) * scale);
    }
    d->lastPosition = point;
}

QString GcodeAdapter::coords(const QPointF& point)
{
    d->line.clear();
    appendCoords(d->line, point);
    return QString::fromLatin1(d->line.data(), static_cast<int>(d->line.size()));
}

QString GcodeAdapter::travelTo(const QPointF& point)
{
    buildTravel(point);
    return QString::fromLatin1(d->line.data(), static_cast<int>(d->line.size()));
}

QString GcodeAdapter::cutTo(const QPointF& point)
{
    buildCut(point);
    return QString::fromLatin1(d->line.data(), static_cast<int>(d->line.size()));
}

void GcodeAdapter::buildTravel(const QPointF& point)
{
    // clear() and push_back keep to the short paths; assign() from a C string does not.
    d->line.clear();
    d->line += 'G';
    d->line += '0';
    appendCoords(d->line, point);
}

void GcodeAdapter::emitTravel(const QPointF& point)
{
    buildTravel(point);
    d->body.append(d->line);
}

void GcodeAdapter::emitCut(const QPointF& point)
{
    // Raster rows are relative cuts at a feed already written: their words go straight into the
    // body, millions of lines without a string between.
    if (d->absolute || d->firstMove || !qFuzzyCompare(d->lastF, d->feed)) {
        buildCut(point);
        d->body.append(d->line);
        return;
    }
    using namespace gcodeAdapterDetail;
    char* const start = d->body.lineRoom(2 + kRelativeMoveRoom + kPowerRoom);
    char* end = start;
    *end++ = 'G';
    *end++ = '1';
    end = d->writeRelativeMove(end, point);
    end = d->writePowerChange(end);
    d->body.endLine(static_cast<size_t>(end - start));
}

void GcodeAdapter::buildCut(const QPointF& point)
{
    std::string& line = d->line;
    line.clear();
    line += 'G';
    line += '1';
    appendCoords(line, point);
    if (d->firstMove) {
        if (!d->absolute && line.find('X') == std::string::npos && line.find('Y') == std::string::npos)
            line.insert(2, "X0");
        d->firstMove = false;
    }
    char power[gcodeAdapterDetail::kPowerRoom];
    line.append(power, d->writePowerChange(power));
    if (!qFuzzyCompare(d->lastF, d->feed)) {
        line += 'F';
        gcodeAdapterDetail::appendNumber(line, d->feed, 1);
        d->lastF = d->feed;
    }
}

void GcodeAdapter::setFlush(GcodeLineSink out, size_t flushBytes)
{
    d->flush = std::move(out);
    d->flushBytes = flushBytes;
}

void GcodeAdapter::flushIfFull()
{
    // A header still kept apart must go in front of the body: nothing leaves before it.
    if (!d->flush || d->body.byteSize() < d->flushBytes || !d->header.isEmpty())
        return;
    d->flush(d->body);
    d->body.clearKeepingRoom();
    // The header has left with the lines.
    d->headerLines = 0;
}

void GcodeAdapter::genVectorPath(QPainterPath path)
{
    bool cutting = false;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point(element.x, element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (gcodeAdapterDetail::manhattan(point, d->lastPosition) > 0.002) {
                if (cutting && d->contourLive)
                    d->body.append("M5");
                emitTravel(point);
            }
            cutting = false;
            break;
        case QPainterPath::LineToElement:
            if (gcodeAdapterDetail::manhattan(point, d->lastPosition) > 0.002) {
                if (!cutting && d->contourLive)
                    d->body.append("M3");
                emitCut(point);
            }
            cutting = true;
            break;
        case QPainterPath::CurveToElement: {
            if (i + 2 >= count)
                break;
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            // Curves reaching the writer are turnarounds: run through them with the laser off.
            d->currentS = 0;
            emitCut(point);
            emitCut(QPointF(c2.x, c2.y));
            emitCut(QPointF(end.x, end.y));
            d->currentS = d->power;
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    flushIfFull();
}

void GcodeAdapter::genFooter()
{
    if (d->currentZ != 0.0) {
        const QString zLine = QStringLiteral("G0Z%1").arg(number(0.0 - d->currentZ));
        if (d->absolute)
            d->body.append(QStringList{QStringLiteral("G91"), zLine, QStringLiteral("G90")});
        else
            d->body.append(zLine);
        d->currentZ = 0.0;
    }
    d->footer.clear();
    if (d->airOn && !d->airUndetermined)
        d->footer.append(QStringLiteral("M9"));
    // A G1 before any feed word is refused by the controller (error 22): without one, S0 alone.
    d->footer.append(d->lastF < 0 ? QStringLiteral("S0") : QStringLiteral("G1 S0"));
    if (!d->contourLive)
        d->footer.append(QStringLiteral("M5"));
    if (!d->silent)
        d->footer.append(QStringLiteral("; return to starting pos"));
    QPointF target = d->startPosition;
    if (!d->absolute) {
        const double scale = gcodeAdapterDetail::decimalScale(d->metric ? 3 : 5);
        target = QPointF(double(-d->writtenX) / scale, double(-d->writtenY) / scale);
        d->writtenX = 0;
        d->writtenY = 0;
    }
    d->footer.append(QStringLiteral("G0 %3%1%4%2").arg(number(target.x()), number(target.y()), QString(QLatin1Char(d->xLetter)),
                                          QString(QLatin1Char(d->yLetter))));
    if (!d->contourLive)
        d->footer.append(QStringLiteral("M2"));
    d->footer.append(QStringLiteral("\n"));
}

bool GcodeAdapter::genItem(VgJobItem item)
{
    VgLayer* layer = item.layer;
    if (!layer) {
        d->error = QStringLiteral("A job item has no processing layer");
        return false;
    }
    // Only the model with a motorised Z steps the head down into the material on Cut layers.
    const bool zSteps = d->machine.motorisedZ;
    int passes = layer->getWorkNum();
    const bool sameLayer = layer == d->lastLayer;
    const bool mixed = layer->getIsMixed();

    double speed;
    int power;
    if (mixed && item.subLayer) {
        passes = 1;
        speed = item.subLayer->getSpeed();
        power = static_cast<int>(item.subLayer->getPower() * 10);
    } else if (mixed) {
        passes = 1;
        // Without a label record: mode 0 with the layer's own values.
        const int mode = layer->textMode();
        int textSpeed = static_cast<int>(layer->textSpeed());
        int textPower = static_cast<int>(layer->textPower());
        if (textSpeed == 0)
            textSpeed = static_cast<int>(layer->getSpeedOfMode(mode));
        if (textPower == 0)
            textPower = static_cast<int>(layer->getPowerOfMode(mode));
        speed = textSpeed;
        power = textPower * 10;
    } else {
        speed = layer->getSpeed();
        power = static_cast<int>(layer->getPower() * 10);
    }
    setFeed(speed);
    setPower(power);

    if (!d->silent && !sameLayer) {
        const char* modeName = QMetaEnum::fromType<VgLayer::Mode>().valueToKey(layer->getMode());
        d->body.append(QStringLiteral("; %1 @ %2 %3, %4% power")
                       .arg(QString::fromLatin1(modeName ? modeName : ""), formatNumber(d->speed, 1),
                            d->metric ? QStringLiteral("mm/min") : QStringLiteral("inch/min"),
                            formatNumber(d->power / 10, 1)));
    }

    if (!layer->getAir() || (mixed && !item.subLayer))
        airOff();
    else
        airOn();

    if (zSteps) {
        double z = 0.0;
        if (layer->getMode() == VgLayer::Cut)
            z = toUnit(-qMin(layer->getMaterialThickness() / 3.0, 4.0));
        if (!qFuzzyCompare(z, d->currentZ)) {
            const QString zLine = QStringLiteral("G0Z%1").arg(number(z - d->currentZ));
            if (d->absolute)
                d->body.append(QStringList{QStringLiteral("G91"), zLine, QStringLiteral("G90")});
            else
                d->body.append(zLine);
            d->currentZ = z;
        }
    }

    for (int pass = 1; pass <= passes; ++pass) {
        if (!d->silent && !sameLayer) {
            const QString name = gcodeAdapterDetail::commentText(layer->getName());
            d->body.append(passes == 1 ? QStringLiteral("; Layer %1").arg(name)
                                       : QStringLiteral("; Layer %1 Pass %2 of %3").arg(name).arg(pass).arg(passes));
        }
        const bool raster = layer->getMode() == VgLayer::Image && !(mixed && item.outline);
        if (!raster) {
            genVectorPath(item.path);
            continue;
        }
        const double overScan = layer->getOverScan() * d->speed / 60.0 / 100.0;
        // The item's picture is read in place: it stays alive and unchanged while it is written.
        if (!genRaster(qImagePixels(item.image), item.path.boundingRect(), layer->getFillInterval(), overScan,
                       item.minPower / 100.0, 1.0))
            return false;
    }
    d->lastLayer = layer;
    return true;
}

struct GcodeAdapter::RasterRow
{
    double y;
    int dir;
    double overScan;
    // y as written, in units of the last decimal.
    qint64 units;
};

// Kept out of the pixel loop, which then holds its position in a register.
Q_NEVER_INLINE bool GcodeAdapter::endRunInGeneralForm(double x, const RasterRow& row, int s, bool& travelPending)
{
    d->closeRowRoom();
    if (travelPending) {
        emitTravel(QPointF(x, row.y));
        travelPending = false;
        if (d->absolute) {
            d->body.append("G91");
            d->absolute = false;
        }
    } else {
        if (!qFuzzyCompare(row.y, d->lastPosition.y())) {
            d->currentS = 0;
            emitCut(QPointF(x - row.dir * row.overScan, row.y));
        }
        d->currentS = s;
        emitCut(QPointF(x, row.y));
    }
    return d->rowCutsPlain(row.y, row.units);
}

bool GcodeAdapter::genRaster(const cv::Mat& image, QRectF rect, double interval, double overScan, double minFraction,
                             double maxFraction)
{
    rect = rect.normalized();
    if (rect.width() <= 0.0 || rect.height() <= 0.0 || interval <= 0.0)
        return true;
    interval = toUnit(interval);
    const double step = qMax(interval, toUnit(0.1));
    const bool greyscale = !qFuzzyCompare(minFraction, maxFraction);
    const bool wasAbsolute = d->absolute;
    if (image.rows % 2 == 0) {
        qWarning("image height must odd, current %d", image.rows);
        d->error = QStringLiteral("The image cannot be engraved: its height must be an odd number of rows, not %1")
                       .arg(image.rows);
        return false;
    }
    if (image.depth() != CV_8U) {
        d->error = QStringLiteral("The image cannot be engraved: it needs 8 bits per channel");
        return false;
    }

    cv::Mat pixels = image;
    const int targetColumns = static_cast<int>(std::floor(rect.width() / step));
    // A rectangle narrower than one step keeps the image as it is rather than resampling to nothing.
    if (interval < 0.1 && qAbs(image.cols - targetColumns) > 3 && targetColumns > 0)
        cv::resize(image, pixels, cv::Size(targetColumns, image.rows), 0.0, 0.0, cv::INTER_LINEAR);

    const int channels = pixels.channels();
    const int columns = pixels.cols;
    const int decimals = d->metric ? 3 : 5;
    const double scale = gcodeAdapterDetail::decimalScale(decimals);
    using gcodeAdapterDetail::kPixelClasses;
    using gcodeAdapterDetail::kTransparentClass;
    // Each line on its pixels' centre line, half a line inside the rectangle's edges.
    QPointF pos(rect.left(), rect.top() + interval / 2);
    bool travelPending = true;
    // A pixel's class is its grey, or kTransparentClass; the power fraction and S of each class,
    // and whether two classes' fractions are (fuzzily) the same, are worked out once rather than
    // once a pixel. Before the first run and after a row's end the fraction is 0, as a
    // transparent pixel's.
    double fractionOf[kPixelClasses];
    int sOf[kPixelClasses];
    for (int v = 0; v < 256; ++v)
        fractionOf[v] = greyscale ? (maxFraction - minFraction) * (255 - v) / 255.0 + minFraction : (v < 128 ? 1.0 : 0.0);
    fractionOf[kTransparentClass] = 0.0;
    // Fractions outside 0..1 (a minimum power beyond 0..100 %) still give S within the dialect range.
    for (int k = 0; k < kPixelClasses; ++k)
        sOf[k] = qBound(0, static_cast<int>(fractionOf[k] * d->power), gcodeAdapterDetail::kMaxPower);
    std::vector<uint8_t> sameFraction(size_t(kPixelClasses) * kPixelClasses);
    for (int a = 0; a < kPixelClasses; ++a) {
        for (int b = 0; b < kPixelClasses; ++b)
            sameFraction[size_t(a) * kPixelClasses + b] = qFuzzyCompare(fractionOf[a], fractionOf[b]) ? 1 : 0;
    }
    const bool greyRead = channels == 1 || channels == 3 || channels == 4;
    const bool alphaRead = greyscale && channels == 4;
    int previous = kTransparentClass;

    for (int r = pixels.rows - 1; r >= 0; --r) {
        const int dir = r % 2 == 0 ? 1 : -1;
        const double advance = dir * step;
        const RasterRow row{pos.y(), dir, overScan, fixedPointText::roundHalfAway(d->rotaryY(pos.y()) * scale)};
        bool plain = !travelPending && d->rowCutsPlain(row.y, row.units);
        const uint8_t* same = sameFraction.data() + size_t(previous) * kPixelClasses;
        const ptrdiff_t stride = dir * channels;
        const uchar* pixel = pixels.ptr<uchar>(r) + (dir > 0 ? 0 : static_cast<ptrdiff_t>(columns - 1) * channels);
        // Along the row the position lives here, not in pos, whose address the general forms take.
        double x = pos.x();
        for (int i = 0; i < columns; ++i, pixel += stride) {
            int k = greyRead ? pixel[0] : 0;
            if (alphaRead && pixel[3] == 0)
                k = kTransparentClass;
            if (!same[k]) {
                if (!plain || !d->rowCut(x, sOf[previous], scale, decimals, size_t(columns)))
                    plain = endRunInGeneralForm(x, row, sOf[previous], travelPending);
                previous = k;
                same = sameFraction.data() + size_t(previous) * kPixelClasses;
            }
            x += advance;
        }
        pos.rx() = x;
        d->closeRowRoom();
        if (overScan != 0.0) {
            if (fractionOf[previous] != 0.0) {
                d->currentS = sOf[previous];
                emitCut(pos);
            }
            d->currentS = 0;
            if (!travelPending)
                emitCut(d->lastPosition + QPointF(dir * overScan, 0.0));
            previous = kTransparentClass;
        }
        if (fractionOf[previous] == 0.0) {
            pos.ry() += interval;
        } else {
            d->currentS = sOf[previous];
            emitCut(pos);
            pos.ry() += interval;
            previous = kTransparentClass;
        }
        flushIfFull();
    }

    d->absolute = wasAbsolute;
    if (d->absolute)
        d->body.append("G90");
    return true;
}

QStringList GcodeAdapter::gcodes() const
{
    return program().toStringList();
}

GcodeLines GcodeAdapter::program() const
{
    GcodeLines lines(d->header);
    lines.append(d->body);
    lines.append(d->footer);
    return lines;
}

GcodeLines GcodeAdapter::takeProgram()
{
    GcodeLines lines = std::move(d->body);
    if (d->headerLines > 0) {
        // The header leaves with the body; kept apart again, program() still shows it.
        int index = 0;
        for (const std::string_view line : lines) {
            if (index++ == d->headerLines)
                break;
            d->header.append(line);
        }
        d->headerLines = 0;
    } else {
        lines.prepend(d->header);
    }
    lines.append(d->footer);
    return lines;
}

QString GcodeAdapter::number(double value) const
{
    return formatNumber(value, d->metric ? 3 : 5);
}

double GcodeAdapter::toUnit(double millimetres) const
{
    return d->metric ? millimetres : millimetres / 25.4;
}

double GcodeAdapter::rotaryY(double y) const
{
    return d->rotaryY(y);
}
