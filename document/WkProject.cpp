/*
 * Holds an open design with its shapes, layers, selection, materials and cloud details, and moves
 * it to and from project files. Shapes refer to layers by pointer in memory and by list index in
 * the file, so saving refreshes the indices just before serialising, and opening turns them back
 * into pointers. Material lookups try the project's own list, then the database callback, and the
 * result fills the layers. Background saves build their texts on the project's thread and write on
 * a worker, which the destructor waits for. The constructor lists no layer; clear creates the
 * first one.
 */
#include "document/WkProject.h"

#include "app/shell/LogPrefix.h"
#include "app/shell/SystemConfigCtl.h"
#include "app/shell/ThreadHandOver.h"
#include "document/DesignEnums.h"
#include "document/VgGroup.h"
#include "document/VgImage.h"
#include "document/VgImagePreload.h"
#include "document/VgLayer.h"
#include "document/VgShapeFactory.h"
#include "document/VgText.h"
#include "document/WkMaterialLookup.h"
#include "document/WkProjectFile.h"
#include "document/WkProjectLoad.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>
#include <QtConcurrent>
#include <cmath>

namespace wkproject_detail {

// Stepping the hue by this fraction of a turn keeps successive colours far apart: from 0 it goes
// to 0.618, then 0.236, then 0.854.
constexpr double goldenRatioConjugate = 0.618033988749895;
// The number of distinct two-character names: 100 from "00" to "99" plus 52 * 52 = 2704 letter
// pairs.
constexpr int layerNameCycle = 2804;

QColor layerColor(double hue)
{
    return QColor::fromHsvF(hue, 0.5, 0.85, 1.0);
}

// Inverse of layerNameLetter for letters: a to z give 0 to 25, A to Z give 26 to 51. Digits give
// their own value and other characters 0.
int layerNameDigit(QChar c)
{
    const ushort code = c.unicode();
    if (c.isDigit())
        return c.digitValue();
    if (code >= 'a' && code <= 'z')
        return code - 97;
    if (code >= 'A' && code <= 'Z')
        return code - 39;
    return 0;
}

// Expects 0 to 51; 27, for example, gives 'B'.
QChar layerNameLetter(int value)
{
    return value < 26 ? QChar('a' + value) : QChar('A' + (value - 26));
}

QJsonObject settingsMaterial(const SystemConfigCtl* settings)
{
    return settings ? settings->getJoMaterial() : QJsonObject();
}

bool isGreyScaleImage(const VgImage* image)
{
    return image->getMode() == vg::design::Grayscale && image->getShow() == vg::design::ProcessedPicture;
}

}  // namespace wkproject_detail

// The state behind WkProject. Shape and layer lists hold plain pointers, so whatever frees an
// object has to take it out of these lists too, as clear does.
class WkProjectPrivate
{
public:
    QString title;
    QString savePath;
    QList<VgShape*> shapes;
    QString selectedType;
    // A fraction of the colour circle from 0 up to 1, advanced before use, so the first generated
    // colour has hue 0.618.
    double layerHue = 0;
    VgLayer* currLayer = nullptr;
    QList<VgLayer*> layers;
    int unit = 0;
    // The number the next generated name is made from. Reading a file raises it past the names
    // found there.
    int layerNameCount = 0;
    int defaultNameCode = 0;
    double defaultThickness = 0;
    double defaultPower = 0;
    QString defaultSize;
    QString defaultThumbnail;
    // Null, like currText, until the first clear creates both.
    VgImage* defaultImage = nullptr;
    VgText* currText = nullptr;
    // Given to groups, which have no cutting layer of their own unless it is a mixed one. It is
    // not in layers, so layer indices do not count it.
    VgLayer* groupLayer = nullptr;
    QTransform transformWork;
    QList<VgShape*> selectedShapes;
    QJsonObject material;
    QMap<int, QString> mapname;
    int versionNum = 0;
    double power = 0;
    QString deviceName;
    QString projectId;
    CloudFileInfo cloudFileInfo;
    // Orderings on generation threads write it while the GUI thread may read it.
    mutable QMutex jobListLock;
    QList<VgJobItem> jobList;
    // Both callbacks may be unset; their users then work with an empty text or an empty object.
    std::function<QString()> powerTextSource;
    std::function<QJsonObject()> materialsDatabaseSource;
    // Turns null by itself when the settings object is destroyed, hence the null tests at its
    // uses.
    QPointer<const SystemConfigCtl> settings;

    // Every layer this project made, also those only undo commands still hold: all of them are
    // freed by clear, which the application runs after it emptied the undo stack.
    QList<QPointer<VgLayer>> madeLayers;
    // Shapes read from files carry the project's parent; clear frees them all the same.
    QList<QPointer<VgShape>> readShapes;
    // Background writes still running; the destructor waits for them.
    QList<QFuture<void>> pendingWrites;
    QString fileError;

    // "material" gets a null member when it has none, as every read of the list does.
    void ensureMaterialList()
    {
        if (!material.contains(QStringLiteral("material")))
            material.insert(QStringLiteral("material"), QJsonValue::Null);
    }
    // A missing or null member reads as an empty array. The result is a copy, so changes have to
    // be inserted back into material.
    QJsonArray materialList() const { return material.value(QStringLiteral("material")).toArray(); }
};

WkProject::WkProject(QObject* parent)
    : QObject(parent), d(std::make_unique<WkProjectPrivate>())
{
    // QML takes the project from the canvas (getCurrProject) and reads its save path.
    qRegisterMetaType<WkProject*>("WkProject*");
    d->groupLayer = new VgLayer(this);
    d->groupLayer->setName(QStringLiteral("g"));
}

WkProject::~WkProject()
{
    // The write tasks use this object, so none may still be running when its members go.
    for (QFuture<void>& write : d->pendingWrites)
        write.waitForFinished();
    VG_TSAN_ACQUIRE(d.get()); // what the finished writes did
}

// ---- lists and plain values -------------------------------------------------------------

QList<VgShape*> WkProject::getShapes() const
{
    return d->shapes;
}

// A direct reference: edits made through it do not mark layers for update or refresh group paths,
// as insertShape and delShape do.
QList<VgShape*>& WkProject::shapeList()
{
    return d->shapes;
}

QList<VgLayer*>& WkProject::layerList()
{
    return d->layers;
}

const QList<VgLayer*>& WkProject::layerList() const
{
    return d->layers;
}

VgLayer* WkProject::getCurrLayer() const
{
    return d->currLayer;
}

void WkProject::setCurrLayer(VgLayer* layer)
{
    if (d->currLayer == layer)
        return;
    d->currLayer = layer;
    emit currLayerChanged();
}

// Gives -1 when there is no current layer or it is not in the list.
int WkProject::currLayerIndex() const
{
    return d->layers.indexOf(d->currLayer);
}

VgLayer* WkProject::getGroupLayer() const
{
    return d->groupLayer;
}

QString WkProject::getSelectedType() const
{
    return d->selectedType;
}

void WkProject::setSelectedType(const QString& type)
{
    if (d->selectedType == type)
        return;
    d->selectedType = type;
    emit selectedTypeChanged();
}

int WkProject::getUnit() const
{
    return d->unit;
}

QList<VgJobItem> WkProject::jobList() const
{
    // The lock covers the copying; the caller then works on its own list, whatever another thread
    // sets later.
    QMutexLocker lock(&d->jobListLock);
    return d->jobList;
}

void WkProject::setJobList(const QList<VgJobItem>& jobs)
{
    QMutexLocker lock(&d->jobListLock);
    d->jobList = jobs;
}

void WkProject::setUnit(int unit)
{
    d->unit = unit;
}

int WkProject::getVersionNum() const
{
    return d->versionNum;
}

QTransform& WkProject::getTransformWork()
{
    return d->transformWork;
}

QString WkProject::getTitle() const
{
    return d->title;
}

void WkProject::setTitle(const QString& value)
{
    if (d->title == value)
        return;
    d->title = value;
    emit onTitleChanged();
}

QString WkProject::getSavePath() const
{
    return d->savePath;
}

void WkProject::setSavePath(const QString& value)
{
    if (d->savePath == value)
        return;
    d->savePath = value;
    emit onSavePathChanged();
}

QString WkProject::getProjectId() const
{
    return d->projectId;
}

void WkProject::setProjectId(const QString& projectId)
{
    if (d->projectId == projectId)
        return;
    d->projectId = projectId;
    emit projectIdChanged();
}

QList<VgShape*> WkProject::getSelectedShapes() const
{
    return d->selectedShapes;
}

void WkProject::setSelectedShapes(const QList<VgShape*>& newSelectedShapes)
{
    // The comparison includes the order, so the same shapes in another order count as a change and
    // send the signal.
    if (d->selectedShapes == newSelectedShapes)
        return;
    d->selectedShapes = newSelectedShapes;
    emit selectedShapesChanged();
}

QString WkProject::getDeviceName() const
{
    return d->deviceName;
}

void WkProject::setDeviceName(const QString& newDeviceName)
{
    d->deviceName = newDeviceName;
}

QString WkProject::getFileError() const
{
    return d->fileError;
}

QString WkProject::devicePowerText() const
{
    return d->powerTextSource ? d->powerTextSource() : QString();
}

void WkProject::setDevicePowerTextSource(std::function<QString()> source)
{
    d->powerTextSource = std::move(source);
}

void WkProject::setMaterialsDatabaseSource(std::function<QJsonObject()> source)
{
    d->materialsDatabaseSource = std::move(source);
}

void WkProject::setSettings(const SystemConfigCtl* settings)
{
    d->settings = settings;
}

VgImage* WkProject::getDefaultImage() const
{
    return d->defaultImage;
}

VgText* WkProject::getCurrText() const
{
    return d->currText;
}

// ---- clearing and layers ----------------------------------------------------------------

void WkProject::clear()
{
    // Shown as the translated "Untitled" while empty.
    setTitle(QString());
    setSavePath(QString());
    // Dropped first, so that the selection does not keep pointers to shapes freed further down.
    setSelectedShapes({});

    // Every shape of the design goes, also those that were given a parent when read from a file.
    for (VgShape* shape : qAsConst(d->shapes)) {
        // A shape parented to something other than a shape is detached so that
        // deleteUnparentedShapes below reaches it. One inside another shape keeps that parent.
        if (shape->parent() && !qobject_cast<VgShape*>(shape->parent()))
            shape->setParent(nullptr);
    }
    for (const QPointer<VgShape>& shape : qAsConst(d->readShapes)) {
        // Entries are null when the shape was freed meanwhile, and a shape that has since been
        // given another parent, such as a group, is left with it.
        if (shape && parent() && shape->parent() == parent())
            shape->setParent(nullptr);
    }
    d->readShapes.clear();
    d->shapes.clear();

    // Joins the listed layers with those that are merely remembered. The contains test keeps a
    // layer from entering twice, which would delete it twice.
    QList<VgLayer*> doomed = d->layers;
    for (const QPointer<VgLayer>& layer : qAsConst(d->madeLayers)) {
        if (layer && !doomed.contains(layer.data()))
            doomed.append(layer.data());
    }
    // The group layer lives as long as the project, because later groups are given it again.
    doomed.removeAll(d->groupLayer);
    // The lists and the current layer are reset before the deletion, so none of them holds a freed
    // layer.
    d->layers.clear();
    d->madeLayers.clear();
    d->currLayer = nullptr;
    qDeleteAll(doomed);

    VgShape::deleteUnparentedShapes();
    // Created after the unparented shapes were deleted, since both are made without a parent
    // themselves.
    d->defaultImage = new VgImage;
    d->currText = new VgText;

    d->layerHue = 0;
    d->layerNameCount = 0;
    // The material has to be in place before newLayer below, which looks up its parameters there.
    // The same settings object serves as the base of the material and as an entry in its own list.
    const QJsonObject defaultMaterial = wkproject_detail::settingsMaterial(d->settings);
    readMaterialHead(defaultMaterial);
    setMaterial(defaultMaterial.value(QStringLiteral("material")).toObject());

    // The name count was just reset, so this layer is named "00". Its fixed colour leaves the hue
    // where it is.
    d->currLayer = newLayer(QColor(QStringLiteral("#000")));
    d->layers.append(d->currLayer);
    clearCloudFileInfo();
}

VgLayer* WkProject::newLayer()
{
    d->layerHue = std::fmod(d->layerHue + wkproject_detail::goldenRatioConjugate, 1.0);
    return newLayer(wkproject_detail::layerColor(d->layerHue));
}

// Makes the layer without listing it: callers append it to layers if it is to be part of the
// design. It has no parent, so the entry in madeLayers is what lets clear free it.
VgLayer* WkProject::newLayer(const QColor& color)
{
    auto* layer = new VgLayer;
    d->madeLayers.append(layer);
    const QString name = genNewLayerName();
    layer->setName(name);
    layer->setLayer(name);
    layer->setColor(color.name());
    // Uses the default material and the device's present power text. With no match in either
    // source the list of parameters is empty.
    const QVector<VgLayerParam> params = lookupMaterialParams(d->defaultNameCode, d->defaultThickness, devicePowerText());
    layer->setMaterial(d->defaultNameCode, d->defaultThickness, d->defaultSize, d->defaultThumbnail, params);
    return layer;
}

VgLayer* WkProject::outlineLayerFor(const QColor& colour)
{
    VgLayer* layer = nullptr;
    for (VgLayer* candidate : qAsConst(d->layers)) {
        // colour.name() has the form #rrggbb, so transparency plays no part in the match. Image
        // and mixed layers are passed over even if their colour fits, and the first fitting layer
        // wins.
        if (candidate->getColor().compare(colour.name(), Qt::CaseInsensitive) == 0 &&
            candidate->getMode() != VgLayer::Image && !candidate->getIsMixed()) {
            layer = candidate;
            break;
        }
    }
    if (!layer) {
        layer = newLayer(colour);
        d->layers.append(layer);
    }
    layer->setNeedUpdate(true);
    return layer;
}

VgLayer* WkProject::newLayer(VgLayer* layer)
{
    auto* copy = new VgLayer;
    d->madeLayers.append(copy);
    d->layerHue = std::fmod(d->layerHue + wkproject_detail::goldenRatioConjugate, 1.0);
    // Copies the source through its JSON form. Name and colour are set afterwards so that the
    // values read here do not replace them; the material is not looked up again.
    copy->fromJson(layer->toJson());
    const QString name = genNewLayerName();
    copy->setName(name);
    copy->setLayer(name);
    copy->setColor(wkproject_detail::layerColor(d->layerHue).name());
    return copy;
}

QString WkProject::genNewLayerName()
{
    const int cycle = wkproject_detail::layerNameCycle;
    // Wraps the count into 0 to 2803; the second modulo keeps the result positive even for a
    // negative count.
    const int n = (d->layerNameCount % cycle + cycle) % cycle;
    ++d->layerNameCount;
    if (n < 100)
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    const int m = n - 100;
    // Count 100 gives "aa", 101 "ab", 152 "ba" and 2803 "ZZ", after which names start again at
    // "00".
    return QString(wkproject_detail::layerNameLetter(m / 52)) + wkproject_detail::layerNameLetter(m % 52);
}

// Gives the count that follows a name, which is one more than the number it was made from: "00"
// gives 1, "99" gives 100, "aa" gives 101 and "ba" 153. A name of another length gives -1, which
// the maximum taken in readProject ignores.
int WkProject::getLayerNumFromName(const QString& name) const
{
    if (name.size() != 2)
        return -1;
    const int first = wkproject_detail::layerNameDigit(name.at(0));
    const int second = wkproject_detail::layerNameDigit(name.at(1));
    if (name.at(0).isDigit() || name.at(1).isDigit())
        return first * 10 + second + 1;
    return first * 52 + second + 101;
}

int WkProject::getSelectedLayerIndex()
{
    const QList<VgShape*> leaves = VgGroup::expanded(d->selectedShapes);
    if (leaves.isEmpty())
        return d->layers.indexOf(d->currLayer);
    // The first leaf of the selection decides, even if others lie on different layers; -1 means
    // its layer is not in the list.
    return d->layers.indexOf(leaves.first()->getLayer());
}

QStringList WkProject::allLayerColors() const
{
    QStringList colors;
    for (const VgLayer* layer : d->layers) {
        const QString color = layer->getColor();
        if (!colors.contains(color))
            colors.append(color);
    }
    return colors;
}

void WkProject::unitChange(int unit)
{
    for (VgLayer* layer : qAsConst(d->layers))
        layer->getOverCut(unit);
}

// ---- shapes and selection ---------------------------------------------------------------

bool WkProject::addShape(VgShape* shape)
{
    return insertShape(shape, -1);
}

bool WkProject::insertShape(VgShape* shape, int index)
{
    // The parent decides where the shape goes: into its group's members or into the top-level
    // list. The parent must therefore be set before the call, as nothing here sets it.
    auto* group = qobject_cast<VgGroup*>(shape->parent());
    QList<VgShape*>& list = group ? group->originShapes() : d->shapes;
    // An index equal to the size is valid and appends; a negative one, such as the -1 of addShape,
    // or one that is too large does the same.
    list.insert(index >= 0 && index <= list.size() ? index : list.size(), shape);
    setShapeLayerNeedUpdate(shape);
    if (group)
        VgGroup::updateTopGroupPath(shape);
    return true;
}

// The index counts within the shape's own group if it has one, so it fits a later insertShape with
// the same parent.
int WkProject::shapeIndex(VgShape* shape) const
{
    if (auto* group = qobject_cast<VgGroup*>(shape->parent()))
        return group->originShapes().indexOf(shape);
    return d->shapes.indexOf(shape);
}

// Takes the shape out without deleting it or changing its parent. False means that it was neither
// listed nor parented, and then the selection is kept too.
bool WkProject::delShape(VgShape* shape)
{
    const int index = d->shapes.indexOf(shape);
    if (index >= 0) {
        d->shapes.removeAt(index);
        setShapeLayerNeedUpdate(shape);
    } else if (!shape->parent()) {
        return false;
    } else if (auto* group = qobject_cast<VgGroup*>(shape->parent())) {
        group->originShapes().removeOne(shape);
        setShapeLayerNeedUpdate(shape);
        VgGroup::updateTopGroupPath(group);
    }
    setSelectedShapes({});
    return true;
}

void WkProject::setShapeLayerNeedUpdate(VgShape* shape)
{
    // A group passes the mark down to its members, at any depth; its own layer is not marked.
    if (auto* group = qobject_cast<VgGroup*>(shape)) {
        for (VgShape* member : qAsConst(group->originShapes()))
            setShapeLayerNeedUpdate(member);
    } else if (VgLayer* layer = shape->getLayer()) {
        layer->setNeedUpdate(true);
    }
}

QList<VgShape*> WkProject::getShapesInRect(const cv::Rect& rect) const
{
    const QRectF area(rect.x, rect.y, rect.width, rect.height);
    QList<VgShape*> inside;
    for (VgShape* shape : d->shapes) {
        // The bounds must lie wholly inside, so a shape crossing the edge is left out. Groups are
        // tested as one shape, not member by member.
        if (area.contains(shape->getPath().boundingRect()))
            inside.append(shape);
    }
    return inside;
}

VgImage* WkProject::greyScaleImage() const
{
    QList<VgShape*> candidates = d->selectedShapes;
    // Without a selection the search falls back to the shapes of the current layer, provided that
    // is an image layer.
    if (candidates.isEmpty()) {
        if (!d->currLayer || d->currLayer->getMode() != VgLayer::Image)
            return nullptr;
        for (VgShape* shape : qAsConst(d->shapes)) {
            if (shape->getLayer() == d->currLayer)
                candidates.append(shape);
        }
    }
    for (VgShape* shape : qAsConst(candidates)) {
        if (!shape->getLayer() || shape->getLayer()->getMode() != VgLayer::Image)
            continue;
        auto* image = qobject_cast<VgImage*>(shape);
        // A shape on an image layer that is not an image ends the search, even if a grey-scale
        // image would follow. Images in other modes are just passed over.
        if (!image)
            return nullptr;
        if (wkproject_detail::isGreyScaleImage(image))
            return image;
    }
    return nullptr;
}

bool WkProject::checkGreyScaleImage() const
{
    return greyScaleImage() != nullptr;
}

int WkProject::getGreyScaleImagePower() const
{
    const VgImage* image = greyScaleImage();
    // 0 stands for no image as well as for an image whose minimum power is 0; checkGreyScaleImage
    // tells them apart.
    return image ? image->getMinPower() : 0;
}

QList<VgShape*> WkProject::getLayerShapes(VgLayer* layer) const
{
    QList<VgShape*> images;
    // Groups are expanded first, so images nested in them are found. Other kinds of shape on the
    // layer are left out.
    for (VgShape* shape : VgGroup::expanded(d->shapes, true)) {
        if (qobject_cast<VgImage*>(shape) && shape->getLayer() == layer)
            images.append(shape);
    }
    return images;
}

// ---- cloud file information -------------------------------------------------------------

bool WkProject::isCloudProject() const
{
    return d->cloudFileInfo.isCloud;
}

void WkProject::setCloudFileInfo(qlonglong fileId, QString fileName, QString vnxPath, QString vnxImage,
                                 QString gcodePath, QString fileUrl, qlonglong targetDraftFileId, QString deviceType,
                                 qlonglong sourceType, bool isCloud)
{
    CloudFileInfo& info = d->cloudFileInfo;
    info.fileId = fileId;
    info.fileName = fileName;
    info.vnxPath = vnxPath;
    info.vnxImage = vnxImage;
    info.gcodePath = gcodePath;
    info.fileUrl = fileUrl;
    info.targetDraftFileId = targetDraftFileId;
    info.isCloud = isCloud;
    info.deviceType = deviceType;
    info.sourceType = sourceType;
    // The time is stamped for cloud files alone; otherwise the former value stays. cloudUrl is not
    // touched by this method at all, so clearCloudFileInfo is needed to drop both.
    if (isCloud)
        info.uploadTime = QDateTime::currentDateTime().toString(Qt::ISODate);
}

void WkProject::clearCloudFileInfo()
{
    d->cloudFileInfo = CloudFileInfo();
}

qlonglong WkProject::getCloudFileId() const
{
    return d->cloudFileInfo.fileId;
}

CloudFileInfo WkProject::getCloudFileInfo() const
{
    return d->cloudFileInfo;
}

QVariantMap WkProject::getCloudFileInfoMap() const
{
    const CloudFileInfo& info = d->cloudFileInfo;
    return {
        {QStringLiteral("fileId"), qlonglong(info.fileId)},
        {QStringLiteral("fileName"), info.fileName},
        {QStringLiteral("vnxPath"), info.vnxPath},
        {QStringLiteral("vnxImage"), info.vnxImage},
        {QStringLiteral("gcodePath"), info.gcodePath},
        {QStringLiteral("fileUrl"), info.fileUrl},
        {QStringLiteral("targetDraftFileId"), qlonglong(info.targetDraftFileId)},
        {QStringLiteral("deviceType"), info.deviceType},
        {QStringLiteral("sourceType"), qlonglong(info.sourceType)},
        {QStringLiteral("isCloudProject"), info.isCloud},
        {QStringLiteral("cloudUrl"), info.cloudUrl},
        {QStringLiteral("uploadTime"), info.uploadTime},
    };
}

// ---- materials --------------------------------------------------------------------------

double WkProject::getPower() const
{
    return d->power;
}

void WkProject::setMaterial(const QJsonObject& entry)
{
    const QString code = entry.value(QStringLiteral("nameCode")).toString();
    const double thickness = WkMaterialLookup::projectThickness(entry.value(QStringLiteral("thickness")));
    QJsonArray list = d->materialList();
    bool replaced = false;
    // Stops at the first element with the same code and thickness. An entry that matches none goes
    // to the end, where findInList lets its parameters win over earlier matches.
    for (int i = 0; i < list.size() && !replaced; ++i) {
        const QJsonObject element = list.at(i).toObject();
        // A string thickness in the list reads as 0 here, and the numbers must match exactly.
        if (element.value(QStringLiteral("nameCode")).toString() == code
            && element.value(QStringLiteral("thickness")).toDouble() == thickness) {
            list.replace(i, entry);
            replaced = true;
        }
    }
    if (!replaced)
        list.append(entry);
    d->material.insert(QStringLiteral("material"), list);
}

void WkProject::updateMaterial(int nameCode, double thickness, double power, const QString& powerText,
                               const QString& size, const QString& thumbnail, int layerIndex)
{
    d->power = power;
    d->defaultPower = power;
    const QVector<VgLayerParam> params = lookupMaterialParams(nameCode, thickness, powerText);
    // A negative index addresses all listed layers. One past the end changes no layer, though the
    // two power values above are stored regardless.
    if (layerIndex < 0) {
        for (VgLayer* layer : qAsConst(d->layers))
            layer->setMaterial(nameCode, thickness, size, thumbnail, params);
    } else if (layerIndex < d->layers.size()) {
        d->layers.at(layerIndex)->setMaterial(nameCode, thickness, size, thumbnail, params);
    }
}

// Existing layers stay as they are; newLayer reads these values for the layers made afterwards.
void WkProject::setDefaultMaterial(int nameCode, double thickness, double power, const QString& size,
                                   const QString& thumbnail)
{
    d->defaultNameCode = nameCode;
    d->defaultThickness = thickness;
    d->defaultPower = power;
    d->defaultSize = size;
    d->defaultThumbnail = thumbnail;
}

double WkProject::getDefaultMaterialThickness() const
{
    return d->defaultThickness;
}

void WkProject::updatePower(double power)
{
    // The lookup goes by the device's power text, not by the number passed in, which is merely
    // stored at the end.
    const QString powerText = devicePowerText();
    const bool autofill = d->settings && d->settings->isMaterialAutofill();
    for (VgLayer* layer : qAsConst(d->layers)) {
        const QVector<VgLayerParam> params =
            autofill ? lookupMaterialParams(layer->getMaterialNameCode(), layer->getMaterialThickness(), powerText)
                     : layer->getParams();
        layer->setMaterial(layer->getMaterialNameCode(), layer->getMaterialThickness(), layer->getMaterialSize(),
                           layer->getMaterialThumbnail(), params);
    }
    d->power = power;
    d->defaultPower = power;
}

void WkProject::setMapName(const QMap<int, QString>& names)
{
    // Merges: a code already known takes the new name, and codes missing from names stay.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        d->mapname.insert(it.key(), it.value());
}

QString WkProject::getMapName(int code)
{
    // A code asked for is remembered, with an empty name when it has none.
    return d->mapname[code];
}

int WkProject::getMapNameIndex(const QString& name) const
{
    // The map is sorted by code, so the smallest code wins if a name occurs twice. 0 is the answer
    // for an unknown name.
    for (auto it = d->mapname.cbegin(); it != d->mapname.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}

QJsonObject WkProject::findMaterial(int nameCode, double thickness)
{
    d->ensureMaterialList();
    // The first match is returned, while findInList takes parameters from the last one, so the two
    // can differ if the list holds a material twice.
    for (const QJsonValue& value : d->materialList()) {
        const QJsonObject entry = value.toObject();
        if (WkMaterialLookup::projectNameCode(entry) == nameCode
            && qFuzzyCompare(WkMaterialLookup::projectThickness(entry.value(QStringLiteral("thickness"))), thickness))
            return entry;
    }
    return {};
}

QJsonObject WkProject::getCurrLayerMaterial()
{
    if (!d->currLayer)
        return {};
    return findMaterial(d->currLayer->getMaterialNameCode(), d->currLayer->getMaterialThickness());
}

QJsonObject WkProject::getLayerMaterial(int nameCode, double thickness)
{
    return findMaterial(nameCode, thickness);
}

QString WkProject::getCurrLayerMaterialCode()
{
    return getCurrLayerMaterial().value(QStringLiteral("materialCode")).toString();
}

void WkProject::clearMaterial()
{
    // The code names in mapname are kept.
    d->material = QJsonObject();
}

QJsonArray WkProject::getMateCust()
{
    d->ensureMaterialList();
    QJsonArray custom;
    for (const QJsonValue& value : d->materialList()) {
        QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("materialType")).toString() != QLatin1String("cus"))
            continue;
        // The entry is a copy: the code is replaced by its readable name for the caller, and the
        // stored list keeps the code. Unlike getMapName, value() adds nothing to the map for an
        // unknown code.
        entry.insert(QStringLiteral("nameCode"), d->mapname.value(WkMaterialLookup::projectNameCode(entry)));
        entry.insert(QStringLiteral("isProject"), true);
        custom.append(entry);
    }
    return custom;
}

QVector<VgLayerParam> WkProject::lookupMaterialParams(int nameCode, double thickness, const QString& powerText)
{
    d->ensureMaterialList();
    QVector<VgLayerParam> result = WkMaterialLookup::findInList(d->materialList(), nameCode, thickness, powerText);
    // The project's own entries take precedence; the database is asked when they yield nothing.
    if (result.isEmpty())
        lookupDatabaseParams(nameCode, thickness, powerText, result);
    return result;
}

void WkProject::lookupDatabaseParams(int nameCode, double thickness, const QString& powerText,
                                     QVector<VgLayerParam>& result)
{
    const QJsonObject database = d->materialsDatabaseSource ? d->materialsDatabaseSource() : QJsonObject();
    if (database.isEmpty()) {
        qDebug().noquote() << VG_LOG_PREFIX << QStringLiteral("materialsDatabase empty");
        return;
    }
    if (database.value(QStringLiteral("data")).toArray().isEmpty()) {
        qDebug().noquote() << VG_LOG_PREFIX << QStringLiteral("materialsDatabase.data empty");
        return;
    }
    QVector<VgLayerParam> found;
    // The search fills a separate list, so result stays as the caller passed it when nothing
    // matches.
    if (WkMaterialLookup::findInDatabase(database, nameCode, thickness, powerText, &found)) {
        result = found;
        qDebug().noquote() << VG_LOG_PREFIX << QStringLiteral("parameters found in the local material library, nameCode:") << nameCode
                           << "thickness:" << thickness << "power:" << powerText;
    } else {
        qDebug().noquote() << VG_LOG_PREFIX << QStringLiteral("no parameters in the local material library, nameCode:")
                           << nameCode << "thickness:" << thickness << "power:" << powerText;
    }
}

void WkProject::readMaterialHead(const QJsonValue& value)
{
    const QJsonObject head = value.toObject();
    // The material is replaced as a whole, but the names below are merged, so codes known before
    // remain readable.
    d->material = head.value(QStringLiteral("material")).toObject();
    const QJsonObject names = head.value(QStringLiteral("mapname")).toObject();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        d->mapname.insert(it.key().toInt(), it.value().toString());
}

QJsonValue WkProject::materialHeadJson() const
{
    QJsonObject names;
    // JSON object keys are strings, so the codes are written as decimal text, which
    // readMaterialHead converts back.
    for (auto it = d->mapname.cbegin(); it != d->mapname.cend(); ++it)
        names.insert(QString::number(it.key()), it.value());
    QJsonObject head;
    head.insert(QStringLiteral("material"), d->material);
    head.insert(QStringLiteral("mapname"), names);
    return head;
}

// ---- project file -----------------------------------------------------------------------

void WkProject::updateShapeLayerIndex(VgShape* shape, const QList<VgLayer*>& layers)
{
    if (auto* group = qobject_cast<VgGroup*>(shape)) {
        for (VgShape* member : qAsConst(group->originShapes()))
            updateShapeLayerIndex(member, layers);
        VgLayer* layer = group->getLayer();
        // A group on a mixed layer saves that layer's index, which readProject uses to give the
        // layer back. Other groups save -1.
        if (layer && layer->getIsMixed()) {
            const int index = layers.indexOf(layer);
            if (index >= 0)
                group->setLayerIndex(index);
        } else {
            group->setLayerIndex(-1);
        }
        return;
    }
    // A shape whose layer is not in the list keeps the index it had.
    const int index = layers.indexOf(shape->getLayer());
    if (index >= 0)
        shape->setLayerIndex(index);
}

void WkProject::assignShapeLayers(VgShape* shape, const QList<VgLayer*>& layers, VgLayer* groupLayer)
{
    if (auto* group = qobject_cast<VgGroup*>(shape)) {
        // Groups get the shared group layer here whatever index they saved; readProject afterwards
        // puts those of mixed layers right.
        group->setLayer(groupLayer);
        for (VgShape* member : qAsConst(group->originShapes()))
            assignShapeLayers(member, layers, groupLayer);
        return;
    }
    // -1 means no index was set and goes to the first layer without the warning that other bad
    // values cause.
    if (shape->getLayerIndex() == -1)
        shape->setLayerIndex(0);
    if (shape->getLayerIndex() < 0 || shape->getLayerIndex() >= layers.size()) {
        // A damaged index never reaches outside the list: the shape goes to the first layer.
        qWarning().noquote() << VG_LOG_PREFIX << "layer index" << shape->getLayerIndex() << "out of range, using 0";
        shape->setLayerIndex(0);
    }
    shape->setLayer(layers.value(shape->getLayerIndex()));
}

QByteArray WkProject::genVnxHead()
{
    QJsonObject head;
    head.insert(QStringLiteral("versionNum"), d->versionNum);
    head.insert(QStringLiteral("power"), d->power);
    head.insert(QStringLiteral("material"), materialHeadJson());
    head.insert(QStringLiteral("deviceName"), d->deviceName);
    return QJsonDocument(head).toJson(QJsonDocument::Compact);
}

QByteArray WkProject::genVnxData()
{
    QJsonObject defaults;
    defaults.insert(QStringLiteral("defaultNameCode"), d->defaultNameCode);
    defaults.insert(QStringLiteral("defaultThickness"), d->defaultThickness);
    defaults.insert(QStringLiteral("defaultPower"), d->defaultPower);
    defaults.insert(QStringLiteral("defaultSize"), d->defaultSize);
    defaults.insert(QStringLiteral("defaultThumbnail"), d->defaultThumbnail);
    QJsonArray layers;
    for (const VgLayer* layer : qAsConst(d->layers))
        layers.append(layer->toJson());
    QJsonArray shapes;
    for (VgShape* shape : qAsConst(d->shapes)) {
        // The index has to be refreshed before toJson, because it is the position in the layers
        // array written above that links a shape to its layer on reading.
        updateShapeLayerIndex(shape, d->layers);
        shapes.append(shape->toJson());
    }
    QJsonObject data;
    data.insert(QStringLiteral("defaultMaterial"), defaults);
    data.insert(QStringLiteral("layers"), layers);
    data.insert(QStringLiteral("shapes"), shapes);
    return QJsonDocument(data).toJson(QJsonDocument::Compact);
}

void WkProject::save(QString path)
{
    qDebug().noquote() << VG_LOG_PREFIX << "save files:" << path;
    QString error;
    // Runs on the calling thread and reports through one of two signals, so the caller is told
    // once the file is written or has failed.
    if (!WkProjectFile::write(path, WkProjectFile::encode(genVnxHead(), genVnxData()), &error)) {
        qDebug().noquote() << VG_LOG_PREFIX << "open export project file failed" << error;
        emit manualSaveFailed(path);
        return;
    }
    emit manualSaveFinish(path);
}

void WkProject::saveManual(QString path)
{
    // Path and title are set before writing and stay even if it fails. baseName cuts at the first
    // dot, so "a.b.vnx" gives the title "a".
    setSavePath(path);
    setTitle(QFileInfo(path).baseName());
    save(path);
}

void WkProject::saveAutomatic(QString path)
{
    saveInBackground(path, false);
}

void WkProject::saveAutomaticCloud(QString path)
{
    saveInBackground(path, true);
}

void WkProject::saveInBackground(const QString& path, bool cloud)
{
    // The texts are built on the project's thread; only compressing and writing leave it.
    QMetaObject::invokeMethod(this, vg::handedOver([this, path, cloud] {
        // The worker gets these finished texts, so later edits to the design cannot reach a write
        // in progress.
        const QByteArray head = genVnxHead();
        const QByteArray data = genVnxData();
        // Finished writes are dropped here, so the list does not grow with the number of saves.
        d->pendingWrites.erase(std::remove_if(d->pendingWrites.begin(), d->pendingWrites.end(),
                                              [](const QFuture<void>& write) { return write.isFinished(); }),
                               d->pendingWrites.end());
        d->pendingWrites.append(QtConcurrent::run(vg::handedOver([this, path, cloud, head, data] {
            QString error;
            // Automatic copies lie in the program's own folder: the user's alone.
            const bool written =
                WkProjectFile::write(path, WkProjectFile::encode(head, data), &error, WkProjectFile::Access::OwnerOnly);
            if (!written)
                qDebug().noquote() << "[WkProject::saveInBackground] - open export project file failed" << error;
            // Pairs with the acquire in the destructor, which follows the wait for this task.
            VG_TSAN_RELEASE(d.get());
            // The outcome is signalled for cloud saves alone; a plain automatic save that fails is
            // just logged.
            if (cloud) {
                // The destructor waits for this task, so the project is still there to be told.
                QMetaObject::invokeMethod(this, vg::handedOver([this, written] {
                    if (written)
                        emit autoSaveFinish();
                    else
                        emit autoSaveFailed();
                }), Qt::QueuedConnection);
            }
        })));
    }), Qt::AutoConnection);
}

bool WkProject::open(QString path)
{
    return open(WkProjectLoad::read(path));
}

bool WkProject::open(const WkProjectLoad& load)
{
    QString error = load.error;
    bool opened = load.ok;
    if (opened) {
        // The loaded images are offered for as long as this scope object lives, which is exactly
        // the call to readProject.
        VgImagePreload::Scope pictures(load.images.get());
        opened = readProject(load.path, load.content, &error);
    }
    if (!opened) {
        d->fileError = error;
        // The reason is kept in fileError for getFileError until an open succeeds, and the caller
        // sees false.
        qWarning().noquote() << VG_LOG_PREFIX << "cannot open" << load.path << ":" << error;
        return false;
    }
    d->fileError.clear();
    return true;
}

bool WkProject::readProject(const QString& path, const WkProjectFile::Content& content, QString* error)
{
    // At least one layer is required: shapes with a bad index fall back to the first, and it
    // becomes the current one at the end.
    const QJsonArray layerArray = content.data.value(QStringLiteral("layers")).toArray();
    if (layerArray.isEmpty()) {
        *error = QStringLiteral("the file holds no layer");
        return false;
    }

    // Nothing of the project changes unless the whole file reads: keep what a failure restores.
    const QJsonObject oldMaterial = d->material;
    const QMap<int, QString> oldMapname = d->mapname;
    const double oldHue = d->layerHue;
    const int oldNameCount = d->layerNameCount;

    // Read before the layers are made, because newLayer looks up parameters in this material. That
    // is also why a failure has to restore it.
    readMaterialHead(content.head.value(QStringLiteral("material")));
    QList<VgLayer*> layers;
    for (int i = 0; i < layerArray.size(); ++i) {
        VgLayer* layer = newLayer();
        layers.append(layer);
        if (!layer->fromJson(layerArray.at(i))) {
            // madeLayers holds guarded pointers, so its entries for these layers turn null and
            // clear will not delete them again.
            qDeleteAll(layers);
            d->material = oldMaterial;
            d->mapname = oldMapname;
            d->layerHue = oldHue;
            d->layerNameCount = oldNameCount;
            *error = QStringLiteral("layer %1 of the file is malformed").arg(i);
            return false;
        }
        layer->setNeedUpdate(true);
        // Moves the count past the names in the file: after a layer "05" it is at least 6, so the
        // next generated name is "06" or later.
        d->layerNameCount = qMax(d->layerNameCount, getLayerNumFromName(layer->getName()));
    }

    // A current-form file also lists the material chosen in the settings now.
    if (content.form == WkProjectFile::Form::Current)
        setMaterial(wkproject_detail::settingsMaterial(d->settings).value(QStringLiteral("material")).toObject());
    d->versionNum = content.head.value(QStringLiteral("versionNum")).toInt();
    d->power = content.head.value(QStringLiteral("power")).toDouble();
    d->deviceName = content.head.value(QStringLiteral("deviceName")).toString();
    // Layers the list no longer names stay with madeLayers until the next clear: shapes of an
    // uncleared project may still point to them.
    d->layers = layers;

    const QJsonArray shapeArray = content.data.value(QStringLiteral("shapes")).toArray();
    QSet<int> rebuiltLayers;
    for (const QJsonValue& element : shapeArray) {
        VgShape* shape = VgShapeFactory::createFromJson(element, parent());
        // An element the factory makes no shape of is skipped, and the rest of the file is still
        // read.
        if (!shape)
            continue;
        d->readShapes.append(shape);
        assignShapeLayers(shape, d->layers, d->groupLayer);
        if (VgLayer* layer = shape->getLayer())
            layer->setNeedUpdate(true);
        // Adds to the shapes already present; nothing here empties the list, so a caller who wants
        // the file alone runs clear first.
        d->shapes.append(shape);
        // Taken from the file's JSON rather than from the shape, since assignShapeLayers may have
        // changed the shape's index. Just the top-level shapes are looked at here.
        int index = element.toObject().value(QStringLiteral("shape")).toObject().value(QStringLiteral("layerIndex")).toInt();
        if (index == -1)
            index = 0;
        if (index >= 0 && index < d->layers.size() && d->layers.at(index)->getIsMixed()) {
            shape->setLayer(d->layers.at(index));
            // The first shape met of a material-test layer stands for its grid: the grid is made
            // again from the layer's stored parameters.
            if (!rebuiltLayers.contains(index)) {
                // The set lets the signal go out once for a layer, however many of its shapes the
                // file lists.
                rebuiltLayers.insert(index);
                emit materialTestGridNeeded(index);
            }
        }
    }

    d->currLayer = d->layers.first();
    setSavePath(path);
    // An opened file counts as local, so cloud details have to be set after opening, not before.
    clearCloudFileInfo();
    return true;
}
