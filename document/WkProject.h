#pragma once
// The design document: the ordered processing layers, the top-level shapes, the selection, the
// view-to-work transform, title and save path, the cloud copy's identifiers and the material
// information. One per application; it lives on the GUI thread.
#include "app/shell/AutoSave.h"
#include "document/CloudFileInfo.h"
#include "document/VgJobItem.h"
#include "document/VgLayerParam.h"
#include "document/VgShape.h"
#include "document/WkProjectFile.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

#include <opencv2/core/types.hpp>

class WkProjectLoad;
class VgImage;
class VgLayer;
class VgText;
class SystemConfigCtl;
class WkProjectPrivate;

class WkProject : public QObject, public AutoSaveDocument
{
    Q_OBJECT
    Q_PROPERTY(QString title READ getTitle WRITE setTitle NOTIFY onTitleChanged)
    Q_PROPERTY(QString savePath READ getSavePath WRITE setSavePath NOTIFY onSavePathChanged)
    Q_PROPERTY(QString projectId READ getProjectId WRITE setProjectId NOTIFY projectIdChanged)
    Q_PROPERTY(QList<VgShape*> selectedShapes READ getSelectedShapes WRITE setSelectedShapes NOTIFY selectedShapesChanged)
public:
    explicit WkProject(QObject* parent = nullptr);
    ~WkProject() override;

    // Top-level shapes and layers. The undo commands and the layer model edit these lists in place.
    QList<VgShape*> getShapes() const;
    QList<VgShape*>& shapeList();
    QList<VgLayer*>& layerList();
    const QList<VgLayer*>& layerList() const;
    VgLayer* getCurrLayer() const;
    void setCurrLayer(VgLayer* layer);
    // The current layer's row in the layer list; -1 without one.
    Q_INVOKABLE int currLayerIndex() const;
    // The layer every group points to; never in the layer list.
    VgLayer* getGroupLayer() const;
    // The kind of the selection as the selection item names it ("Image", "Multiple", ...).
    QString getSelectedType() const;
    void setSelectedType(const QString& type);
    int getUnit() const;
    void setUnit(int unit);
    // The job in processing order: rebuilt by every ordering (also one on a generation's thread),
    // read by the G-code generator and the job preview. A copy, taken under a lock.
    QList<VgJobItem> jobList() const;
    void setJobList(const QList<VgJobItem>& jobs);
    int getVersionNum() const;

    // Shapes whose path bounds lie inside rect (edges included); a group counts as one shape.
    QList<VgShape*> getShapesInRect(const cv::Rect& rect) const;
    // Marks the layer of the shape, or of every shape inside a group, for redrawing.
    static void setShapeLayerNeedUpdate(VgShape* shape);
    // The image shapes on layer, groups opened.
    QList<VgShape*> getLayerShapes(VgLayer* layer) const;
    // Outside the design: the image the image panel shows when no single image is selected.
    VgImage* getDefaultImage() const;
    QString getProjectId() const;
    void setProjectId(const QString& projectId);
    // Work millimetres to canvas pixels; shared by reference so that zoom and pan reach every view.
    QTransform& getTransformWork();

    // Before writing: the position of each shape's layer in layers (groups: -1 unless mixed).
    void updateShapeLayerIndex(VgShape* shape, const QList<VgLayer*>& layers);
    // After reading: groups get groupLayer, other shapes the layer at their index.
    void assignShapeLayers(VgShape* shape, const QList<VgLayer*>& layers, VgLayer* groupLayer);
    // Why the last open failed; empty after a successful one.
    QString getFileError() const;
    // The laser-power text material lookups use, as its source gives it now (the device
    // controller's, handed in by the owner); empty without a source.
    QString devicePowerText() const;
    void setDevicePowerTextSource(std::function<QString()> source);
    // The recommended parameters by material, thickness and power ({"data":[{"materials":[...]}]})
    // that lookups fall back on, as its source gives it now; empty without a source.
    void setMaterialsDatabaseSource(std::function<QJsonObject()> source);
    // The settings whose chosen material a new or current-form project takes and whose switch
    // says whether a power change looks the layers' parameters up again; none: neither.
    void setSettings(const SystemConfigCtl* settings);

    // Materials.
    double getPower() const;
    void setMaterial(const QJsonObject& entry);
    void updateMaterial(int nameCode, double thickness, double power, const QString& powerText, const QString& size,
                        const QString& thumbnail, int layerIndex);
    void setDefaultMaterial(int nameCode, double thickness, double power, const QString& size, const QString& thumbnail);
    double getDefaultMaterialThickness() const;
    void updatePower(double power);
    void setMapName(const QMap<int, QString>& names);
    QString getMapName(int code);
    int getMapNameIndex(const QString& name) const;
    QJsonObject getCurrLayerMaterial();
    QJsonObject getLayerMaterial(int nameCode, double thickness);
    QVector<VgLayerParam> lookupMaterialParams(int nameCode, double thickness, const QString& powerText);
    void lookupDatabaseParams(int nameCode, double thickness, const QString& powerText, QVector<VgLayerParam>& result);
    QJsonObject findMaterial(int nameCode, double thickness);
    void readMaterialHead(const QJsonValue& value);
    QJsonValue materialHeadJson() const;

    Q_INVOKABLE void unitChange(int unit);

public:
    // Builds the project from a file read ahead (possibly on another thread).
    bool open(const WkProjectLoad& load);

public slots:
    void clear();
    void saveAutomatic(QString path) override;
    void saveAutomaticCloud(QString path);
    void saveManual(QString path);
    QByteArray genVnxHead();
    QByteArray genVnxData();
    void save(QString path);
    bool open(QString path) override;
    VgLayer* newLayer();
    VgLayer* newLayer(const QColor& color);
    VgLayer* newLayer(VgLayer* layer);
    // The layer that outlines of the colour go to: the first of that colour (compared by name,
    // case ignored) that is neither an Image layer nor a material-test layer, or else a new layer
    // of the colour appended to the list. Either is marked for redrawing.
    VgLayer* outlineLayerFor(const QColor& colour);
    QString genNewLayerName();
    int getLayerNumFromName(const QString& name) const;
    // The layer of the first selected leaf shape; the current layer's row when nothing is selected.
    Q_INVOKABLE int getSelectedLayerIndex();
    VgText* getCurrText() const;
    bool checkGreyScaleImage() const;
    int getGreyScaleImagePower() const;
    QString getTitle() const;
    void setTitle(const QString& value);
    QString getSavePath() const;
    void setSavePath(const QString& value) override;
    QList<VgShape*> getSelectedShapes() const;
    void setSelectedShapes(const QList<VgShape*>& newSelectedShapes);
    QJsonArray getMateCust();
    QString getDeviceName() const;
    void setDeviceName(const QString& newDeviceName);
    QString getCurrLayerMaterialCode();
    void clearMaterial();
    bool isCloudProject() const;
    void setCloudFileInfo(qlonglong fileId, QString fileName, QString vnxPath, QString vnxImage, QString gcodePath,
                          QString fileUrl, qlonglong targetDraftFileId, QString deviceType, qlonglong sourceType,
                          bool isCloud);
    void clearCloudFileInfo();
    qlonglong getCloudFileId() const;
    CloudFileInfo getCloudFileInfo() const;
    QVariantMap getCloudFileInfoMap() const;
    bool addShape(VgShape* shape);
    // Puts the shape back at index of its group's member list, or of the shape list when it has
    // no group; an index out of range appends.
    bool insertShape(VgShape* shape, int index);
    // The shape's index in its group's member list, or in the shape list; -1 when in neither.
    int shapeIndex(VgShape* shape) const;
    bool delShape(VgShape* shape);
    QStringList allLayerColors() const;

signals:
    void onTitleChanged();
    void onSavePathChanged();
    void selectedShapesChanged();
    void selectedTypeChanged();
    // Another layer became the current one (not raised by clear and open, which reset the list).
    void currLayerChanged();
    void projectIdChanged();
    void autoSaveFinish();
    void autoSaveFailed();
    void manualSaveFinish(QString path);
    void manualSaveFailed(QString path);
    // A material-test layer was read: its grid is to be made again from the layer's stored
    // record, without an undo entry (the owner, who makes grids, answers at once).
    void materialTestGridNeeded(int layerIndex);

private:
    // The greyscale image the image settings apply to: in the selection, or with none on the
    // current Image layer; none when a non-image on such a layer comes first.
    VgImage* greyScaleImage() const;
    void saveInBackground(const QString& path, bool cloud);
    bool readProject(const QString& path, const WkProjectFile::Content& content, QString* error);

    std::unique_ptr<WkProjectPrivate> d;
};
