/*
 * Keeps one layer's settings in a private state object and converts them to and from JSON. Speed,
 * power and pass count sit in a list of records indexed by mode, and the plain accessors find
 * theirs through the current mode, so switching the mode changes what they return without copying
 * anything. That list starts empty; until it is filled, reads give speed 0, power 0 and one pass,
 * and writes are dropped. Colour, mode and output also drive the pen and brush, so whatever
 * changes one of them has to update the drawing tools in the same call.
 */
#include "document/VgLayer.h"

#include "document/JsonCodecs.h"
#include "document/VgSubLayer.h"

#include <QDebug>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QtGlobal>

#include <limits>

// copySettingsFrom assigns this object as a whole, so a field added here is copied between layers
// by default. A field that belongs to one layer alone, as subLayers and the outline cache do, has
// to be restored or cleared there.
class VgLayerPrivate
{
public:
    QPainterPath outlinePath;
    QString name = QStringLiteral("L00");
    QString layer = QStringLiteral("00");
    QColor color = QColor(QStringLiteral("black"));
    bool needUpdate = false;
    QList<QPolygonF> outlinePolygons;
    int mode = VgLayer::Line;
    bool output = true;
    bool show = true;
    bool air = false;
    // Both units are stored side by side. The defaults are separate round values rather than
    // conversions of each other: 0.01 inch is 0.254 mm, not 0.3 mm.
    double overCut_mm = 0.3;
    double overCut_inch = 0.01;
    double overCut = 0.3;
    double cutOffset = 0;
    double overScan = 2.5;
    double fillInterval = 0.1;
    double dpi = 254;
    QPen pen;
    QBrush brush;
    // Plain pointers; the layer is the QObject parent that frees them, so dropping an entry here
    // destroys nothing.
    QList<VgSubLayer*> subLayers;
    // The text is kept verbatim for writing back to JSON. The three text fields below are derived
    // from it, so a change here must be followed by readTextRecord.
    QString origJsonValue;
    int materialNameCode = 50;
    double materialThickness = 3.0;
    QString materialSize = QStringLiteral("150*150");
    QString materialThumbnail;
    // Indexed by mode. It is either empty or at least kModeCount long, because setMaterial and
    // fromJson store nothing shorter.
    QVector<VgLayerParam> params;
    bool isMixed = false;
    int textMode = 0;
    double textSpeed = 0;
    double textPower = 0;

    void readTextRecord();
};

void VgLayerPrivate::readTextRecord()
{
    // A text that is no JSON object reads as an empty one.
    const QJsonObject record = QJsonDocument::fromJson(origJsonValue.toUtf8()).object();
    // toInt accepts whole numbers only, so a value such as 1.5 reads as 0.
    textMode = record.value(QStringLiteral("textMode")).toInt(0);
    textSpeed = record.value(QStringLiteral("textSpeed")).toDouble();
    textPower = record.value(QStringLiteral("textPower")).toDouble();
}

namespace vglayer_detail {

// Has to match the number of values in VgLayer::Mode: it is the shortest record list under which
// every mode has a record.
constexpr int kModeCount = 4;

bool isValidMode(int mode)
{
    // The range test works because the Mode values run from 0 to 3 without gaps; a new mode has to
    // extend the run and move the upper bound.
    return mode >= VgLayer::Line && mode <= VgLayer::Image;
}

} // namespace vglayer_detail

VgLayer::VgLayer(QObject* parent)
    : QObject(parent), d(std::make_unique<VgLayerPrivate>())
{
    qRegisterMetaType<VgLayer::Mode>("VgLayer::Mode");
    setObjectName(QStringLiteral("VgLayer"));
    d->pen = QPen(d->color, 1, Qt::SolidLine);
    // A cosmetic pen keeps its width of one pixel at any zoom. Later colour changes preserve this,
    // but setPen replaces the whole pen, this flag included.
    d->pen.setCosmetic(true);
    d->brush = QBrush(d->color, Qt::NoBrush);
}

VgLayer::~VgLayer() = default;

// Calling deleteLater on a layer therefore has no effect; a direct delete, or destruction of its
// parent, still frees it.
bool VgLayer::event(QEvent* event)
{
    // Undo commands keep removed layers; a stray deferred delete must not destroy one.
    if (event->type() == QEvent::DeferredDelete)
        return true;
    return QObject::event(event);
}

// The pointer leads into the params list, so use it at once: setMaterial, fromJson and
// copySettingsFrom replace the records it points to. Null means that no records have been loaded
// yet.
VgLayerParam* VgLayer::currentParam()
{
    // No lower bound check is needed, since currentParamIndex returns 0, 1 or 2.
    const int index = currentParamIndex();
    return index < d->params.size() ? &d->params[index] : nullptr;
}

const VgLayerParam* VgLayer::currentParam() const
{
    const int index = currentParamIndex();
    return index < d->params.size() ? &d->params[index] : nullptr;
}

int VgLayer::currentParamIndex() const
{
    const int mode = getMode();
    // With mode Image (3) this gives 1, so editing the speed of an image layer also changes the
    // speed it has in Fill mode.
    return mode == Image ? int(Fill) : mode;
}

double VgLayer::getSpeed() const
{
    const VgLayerParam* p = currentParam();
    return p ? p->speed : 0.0;
}

void VgLayer::setSpeed(double value)
{
    VgLayerParam* p = currentParam();
    // qFuzzyCompare is relative, so a stored 0 equals only an exact 0: going from 0 to 0.000001
    // counts as a change, while rounding noise on 100 does not and emits nothing.
    if (!p || qFuzzyCompare(p->speed, value))
        return;
    p->speed = value;
    emit speedChanged();
}

double VgLayer::getPower() const
{
    const VgLayerParam* p = currentParam();
    return p ? p->power : 0.0;
}

void VgLayer::setPower(double value)
{
    VgLayerParam* p = currentParam();
    if (!p || qFuzzyCompare(p->power, value))
        return;
    p->power = value;
    emit powerChanged();
}

int VgLayer::getWorkNum() const
{
    const VgLayerParam* p = currentParam();
    // One pass rather than zero is the fallback while there are no records.
    return p ? p->workNum : 1;
}

void VgLayer::setWorkNum(int value)
{
    VgLayerParam* p = currentParam();
    if (!p || p->workNum == value)
        return;
    p->workNum = value;
    emit workNumChanged();
}

// The mode is used directly as the index, without the step from Image to Fill that
// currentParamIndex makes: mode 3 reads record 3. A mode outside the list gives 0.
double VgLayer::getSpeedOfMode(int mode) const
{
    return mode >= 0 && mode < d->params.size() ? d->params.at(mode).speed : 0.0;
}

double VgLayer::getPowerOfMode(int mode) const
{
    return mode >= 0 && mode < d->params.size() ? d->params.at(mode).power : 0.0;
}

bool VgLayer::getIsMixed() const
{
    return d->isMixed;
}

void VgLayer::setIsMixed(bool value)
{
    if (d->isMixed == value)
        return;
    d->isMixed = value;
    emit isMixedChanged();
}

int VgLayer::getMaterialNameCode() const
{
    return d->materialNameCode;
}

double VgLayer::getMaterialThickness() const
{
    return d->materialThickness;
}

QString VgLayer::getMaterialSize() const
{
    return d->materialSize;
}

QString VgLayer::getMaterialThumbnail() const
{
    return d->materialThumbnail;
}

void VgLayer::setMaterial(int nameCode, double thickness, const QString& size, const QString& thumbnail,
                          const QVector<VgLayerParam>& params)
{
    d->materialNameCode = nameCode;
    d->materialThickness = thickness;
    d->materialSize = size;
    d->materialThumbnail = thumbnail;
    // A list that is too short is replaced as a whole by default records instead of being padded,
    // so that every mode keeps a record to index. Longer lists are taken unchanged.
    if (params.size() >= vglayer_detail::kModeCount)
        d->params = params;
    else
        d->params = QVector<VgLayerParam>(vglayer_detail::kModeCount);
    // The new records can change the values shown for the current mode although the mode itself
    // stays the same, so listeners are told to read again.
    emit onModeChanged();
    emit speedChanged();
    emit powerChanged();
}

const QVector<VgLayerParam>& VgLayer::getParams() const
{
    return d->params;
}

VgSubLayer* VgLayer::addSubLayer()
{
    // The layer becomes the parent and owner; callers must not delete the returned object while it
    // is still in the list.
    auto* subLayer = new VgSubLayer(this);
    d->subLayers.append(subLayer);
    return subLayer;
}

const QList<VgSubLayer*>& VgLayer::getSubLayers() const
{
    return d->subLayers;
}

void VgLayer::clearSubLayers()
{
    d->subLayers.clear();
}

QString VgLayer::getOrigJsonValue() const
{
    return d->origJsonValue;
}

void VgLayer::setOrigJsonValue(const QString& value)
{
    d->origJsonValue = value;
    // Parsing here keeps textMode, textSpeed and textPower cheap to read and in step with the
    // stored text.
    d->readTextRecord();
}

int VgLayer::textMode() const
{
    return d->textMode;
}

double VgLayer::textSpeed() const
{
    return d->textSpeed;
}

double VgLayer::textPower() const
{
    return d->textPower;
}

void VgLayer::copySettingsFrom(const VgLayer& other)
{
    // The assignment below also copies the other layer's sub-layer pointers, which belong to that
    // layer. Saving this layer's own list first and putting it back afterwards keeps ownership
    // separate.
    const QList<VgSubLayer*> cells = d->subLayers;
    *d = *other.d;
    d->subLayers = cells;
    // The copied outlines describe the shapes of the other layer, so the cache starts empty here.
    d->outlinePath = QPainterPath();
    d->outlinePolygons.clear();
}

QColor VgLayer::getQColor() const
{
    return d->color;
}

// Returns the cache itself, not a copy, so that the canvas can rebuild it in place. The reference
// is valid as long as the layer lives.
QPainterPath& VgLayer::outlinePath()
{
    return d->outlinePath;
}

QList<QPolygonF>& VgLayer::outlinePolygons()
{
    return d->outlinePolygons;
}

QString VgLayer::getName() const
{
    return d->name;
}

void VgLayer::setName(const QString& value)
{
    d->name = value;
}

QString VgLayer::getLayer() const
{
    return d->layer;
}

void VgLayer::setLayer(const QString& value)
{
    d->layer = value;
}

QString VgLayer::getColor() const
{
    // Upper case #RRGGBB, whereas toJson writes the same colour in lower case; compare the two
    // without regard to case.
    return d->color.name().toUpper();
}

void VgLayer::setColor(const QString& value)
{
    d->color = QColor(value);
    d->pen.setColor(d->color);
    d->brush.setColor(d->color);
}

int VgLayer::getMode() const
{
    return vglayer_detail::isValidMode(d->mode) ? d->mode : int(Line);
}

void VgLayer::setMode(int value)
{
    // An invalid value leaves the mode as it was, but the brush is still refreshed and the signals
    // still go out.
    if (vglayer_detail::isValidMode(value))
        d->mode = value;
    applyBrushStyle();
    // Speed, power and passes come from the record of the current mode, so a mode switch changes
    // all three.
    emit onSpeedChanged();
    emit onPowerChanged();
    emit onWorkNumChanged();
}

void VgLayer::applyBrushStyle()
{
    // Only Fill paints the interior on the canvas; the other modes, Image included, draw the
    // outline alone.
    d->brush.setStyle(d->mode == Fill ? Qt::SolidPattern : Qt::NoBrush);
}

bool VgLayer::getOutput() const
{
    return d->output;
}

void VgLayer::setOutput(bool value)
{
    d->output = value;
    // Fades a copy: a layer with output off is drawn half transparent, while the stored colour
    // stays opaque, so getColor and the JSON are unaffected and switching output on again restores
    // the full colour.
    QColor shown = d->color;
    if (!value)
        shown.setAlphaF(0.5);
    d->pen.setColor(shown);
    d->brush.setColor(shown);
}

bool VgLayer::getShow() const
{
    return d->show;
}

void VgLayer::setShow(bool value)
{
    d->show = value;
}

bool VgLayer::getAir() const
{
    return d->air;
}

void VgLayer::setAir(bool value)
{
    d->air = value;
}

double VgLayer::getOverCut(int flag)
{
    // Reading selects the unit: the layer JSON writes the value last read or written.
    d->overCut = flag != 0 ? d->overCut_inch : d->overCut_mm;
    return d->overCut;
}

void VgLayer::setOverCut(double value, int flag)
{
    if (flag != 0) {
        d->overCut_inch = value;
        // Writing either unit recomputes the other: 0.02 inch stores 0.508 mm, and 0.508 mm stores
        // 0.02 inch.
        d->overCut_mm = value * 25.4;
    } else {
        d->overCut_mm = value;
        d->overCut_inch = value / 25.4;
    }
    d->overCut = value;
}

double VgLayer::getCutOffset() const
{
    return d->cutOffset;
}

void VgLayer::setCutOffset(double value)
{
    d->cutOffset = value;
}

double VgLayer::getOverScan() const
{
    return d->overScan;
}

void VgLayer::setOverScan(double value)
{
    d->overScan = value;
}

double VgLayer::getFillInterval() const
{
    return d->fillInterval;
}

void VgLayer::setFillInterval(double value)
{
    d->fillInterval = value;
}

double VgLayer::getDpi() const
{
    return d->dpi;
}

void VgLayer::setDpi(double value)
{
    d->dpi = value;
}

// Points at the layer's own pen, so changes made through it take effect directly and the pointer
// must not outlive the layer.
QPen* VgLayer::getPen()
{
    return &d->pen;
}

void VgLayer::setPen(const QPen& value)
{
    d->pen = value;
}

QBrush* VgLayer::getBrush()
{
    return &d->brush;
}

void VgLayer::setBrush(const QBrush& value)
{
    d->brush = value;
}

bool VgLayer::getNeedUpdate() const
{
    return d->needUpdate;
}

void VgLayer::setNeedUpdate(bool newNeedUpdate)
{
    d->needUpdate = newNeedUpdate;
}

QJsonValue VgLayer::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), d->name);
    o.insert(QStringLiteral("layer"), d->layer);
    o.insert(QStringLiteral("color"), d->color.name());
    o.insert(QStringLiteral("mode"), d->mode);
    o.insert(QStringLiteral("materialNameCode"), d->materialNameCode);
    o.insert(QStringLiteral("materialThickness"), d->materialThickness);
    QJsonArray params;
    for (const VgLayerParam& p : qAsConst(d->params)) {
        QJsonObject record;
        record.insert(QStringLiteral("speed"), p.speed);
        record.insert(QStringLiteral("power"), p.power);
        record.insert(QStringLiteral("workNum"), p.workNum);
        params.append(record);
    }
    o.insert(QStringLiteral("params"), params);
    o.insert(QStringLiteral("materialSize"), d->materialSize);
    o.insert(QStringLiteral("materialThumbnail"), d->materialThumbnail);
    o.insert(QStringLiteral("output"), d->output);
    o.insert(QStringLiteral("show"), d->show);
    o.insert(QStringLiteral("air"), d->air);
    o.insert(QStringLiteral("overCut"), d->overCut);
    o.insert(QStringLiteral("overCut_mm"), d->overCut_mm);
    o.insert(QStringLiteral("overCut_inch"), d->overCut_inch);
    o.insert(QStringLiteral("cutOffset"), d->cutOffset);
    o.insert(QStringLiteral("overScan"), d->overScan);
    o.insert(QStringLiteral("fillInterval"), d->fillInterval);
    o.insert(QStringLiteral("dpi"), d->dpi);
    // The label record can be a long text and matters to mixed layers only. When the key is
    // absent, fromJson reads isMixed as false.
    if (d->isMixed) {
        o.insert(QStringLiteral("isMixed"), true);
        o.insert(QStringLiteral("origJsonValue"), d->origJsonValue);
    }
    return o;
}

bool VgLayer::fromJson(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    // Every per-mode accessor indexes the records by mode: refuse input that would leave one
    // without its record rather than read past the end later.
    const int mode = jsonToInt(o.value(QStringLiteral("mode")));
    const QJsonArray params = o.value(QStringLiteral("params")).toArray();
    // Everything is checked before the first assignment, which is what leaves the layer untouched
    // on refusal. More than four records are accepted and all are kept.
    if (!vglayer_detail::isValidMode(mode) || params.size() < vglayer_detail::kModeCount) {
        qCritical().noquote() << QStringLiteral("[fromJson] - layer JSON refused: mode %1, %2 parameter records")
                                     .arg(o.value(QStringLiteral("mode")).toVariant().toString())
                                     .arg(params.size());
        return false;
    }

    d->name = o.value(QStringLiteral("name")).toString();
    d->layer = o.value(QStringLiteral("layer")).toString();
    d->color = QColor(o.value(QStringLiteral("color")).toString());
    d->mode = mode;
    d->materialNameCode = jsonToInt(o.value(QStringLiteral("materialNameCode")));
    // A missing key reads as 0, an empty string or false, not as the default a new layer starts
    // with.
    d->materialThickness = o.value(QStringLiteral("materialThickness")).toDouble();
    d->params.clear();
    for (const QJsonValue& entry : params) {
        const QJsonObject record = entry.toObject();
        VgLayerParam p;
        p.speed = record.value(QStringLiteral("speed")).toDouble();
        p.power = record.value(QStringLiteral("power")).toDouble();
        // Converting a double outside the int range is undefined behaviour, so the value is
        // clamped first: 3000000000 becomes 2147483647. Fractions are cut off, 2.7 giving 2.
        p.workNum = static_cast<int>(qBound(double(std::numeric_limits<int>::min()),
                                            record.value(QStringLiteral("workNum")).toDouble(),
                                            double(std::numeric_limits<int>::max())));
        d->params.append(p);
    }
    d->materialSize = o.value(QStringLiteral("materialSize")).toString();
    d->materialThumbnail = o.value(QStringLiteral("materialThumbnail")).toString();
    d->output = o.value(QStringLiteral("output")).toBool();
    d->show = o.value(QStringLiteral("show")).toBool();
    d->air = o.value(QStringLiteral("air")).toBool();
    d->overCut = o.value(QStringLiteral("overCut")).toDouble();
    d->overCut_mm = o.value(QStringLiteral("overCut_mm")).toDouble();
    d->overCut_inch = o.value(QStringLiteral("overCut_inch")).toDouble();
    d->cutOffset = o.value(QStringLiteral("cutOffset")).toDouble();
    d->overScan = o.value(QStringLiteral("overScan")).toDouble();
    d->fillInterval = o.value(QStringLiteral("fillInterval")).toDouble();
    d->dpi = o.value(QStringLiteral("dpi")).toDouble();
    d->isMixed = o.value(QStringLiteral("isMixed")).toBool();
    if (d->isMixed) {
        d->origJsonValue = o.value(QStringLiteral("origJsonValue")).toString();
        d->readTextRecord();
    }
    // Pen and brush are not stored in the JSON and are derived again from the colour and mode just
    // read.
    d->pen.setColor(d->color);
    d->brush.setColor(d->color);
    applyBrushStyle();
    return true;
}

QJsonObject VgLayer::toPresetJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("layerid"), d->layer);
    // Packs the colour as 0xRRGGBB in one number: red 255, green 128, blue 0 gives 16711680 +
    // 32768 + 0 = 16744448.
    o.insert(QStringLiteral("layercolor"), (d->color.red() << 16) + (d->color.green() << 8) + d->color.blue());
    // The mode is written by its enum name, such as Fill. getMode yields valid values only, so a
    // name is always found.
    o.insert(QStringLiteral("mode"),
             QString::fromLatin1(QMetaEnum::fromType<Mode>().valueToKey(getMode())));
    o.insert(QStringLiteral("speed"), getSpeed());
    o.insert(QStringLiteral("power"), getPower());
    o.insert(QStringLiteral("repeat"), getWorkNum());
    return o;
}
