#pragma once
// A processing layer: how the laser treats the shapes assigned to it (mode, per-mode speed,
// power and passes, air assist, over-cut, over-scan, fill interval, resolution, material),
// plus the pen, brush and outline cache the canvas draws its shapes with.
#include "document/VgLayerParam.h"

#include <QBrush>
#include <QColor>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QVector>
#include <memory>

class VgSubLayer;
class VgLayerPrivate;

class VgLayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY onNameChanged)
    Q_PROPERTY(QString layer READ getLayer WRITE setLayer NOTIFY onLayerChanged)
    Q_PROPERTY(QString color READ getColor WRITE setColor NOTIFY onColorChanged)
    Q_PROPERTY(int mode READ getMode WRITE setMode NOTIFY onModeChanged)
    Q_PROPERTY(double speed READ getSpeed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(double power READ getPower WRITE setPower NOTIFY powerChanged)
    Q_PROPERTY(int workNum READ getWorkNum WRITE setWorkNum NOTIFY workNumChanged)
    Q_PROPERTY(bool output READ getOutput WRITE setOutput NOTIFY onOutputChanged)
    Q_PROPERTY(bool show READ getShow WRITE setShow NOTIFY onShowChanged)
    Q_PROPERTY(bool air READ getAir WRITE setAir NOTIFY onAirChanged)
    Q_PROPERTY(double cutOffset READ getCutOffset WRITE setCutOffset NOTIFY onCutOffsetChanged)
    Q_PROPERTY(double overScan READ getOverScan WRITE setOverScan NOTIFY onOverScanChanged)
    Q_PROPERTY(double fillInterval READ getFillInterval WRITE setFillInterval NOTIFY onFillIntervalChanged)
    Q_PROPERTY(double dpi READ getDpi WRITE setDpi NOTIFY onDpiChanged)
    Q_PROPERTY(bool isMixed READ getIsMixed WRITE setIsMixed NOTIFY isMixedChanged)
public:
    enum Mode { Line = 0, Fill = 1, Cut = 2, Image = 3 };
    Q_ENUM(Mode)

    explicit VgLayer(QObject* parent = nullptr);
    ~VgLayer() override;

    double getSpeed() const;
    void setSpeed(double value);
    double getPower() const;
    void setPower(double value);
    int getWorkNum() const;
    void setWorkNum(int value);
    double getSpeedOfMode(int mode) const;
    double getPowerOfMode(int mode) const;
    bool getIsMixed() const;
    void setIsMixed(bool value);
    int getMaterialNameCode() const;
    double getMaterialThickness() const;
    QString getMaterialSize() const;
    QString getMaterialThumbnail() const;
    void setMaterial(int nameCode, double thickness, const QString& size, const QString& thumbnail,
                     const QVector<VgLayerParam>& params);
    // Index of the record of the current mode: an image layer shares the Fill record.
    int currentParamIndex() const;
    const QVector<VgLayerParam>& getParams() const;
    VgSubLayer* addSubLayer();
    const QList<VgSubLayer*>& getSubLayers() const;
    // Empties the list only: cells of an earlier grid, kept by the undo history, still point to
    // their sub-layers, which live on as children of the layer.
    void clearSubLayers();
    QString getOrigJsonValue() const;
    void setOrigJsonValue(const QString& value);
    // A material-test grid's label record, read from its JSON once when it is set: the mode, speed
    // and power its texts are engraved with (0 where the record names none).
    int textMode() const;
    double textSpeed() const;
    double textPower() const;
    // Takes every setting of other (not its sub-layers, nor the canvas's outline cache): the copy
    // a job is written from.
    void copySettingsFrom(const VgLayer& other);
    QColor getQColor() const;

    // Render cache, rebuilt by the canvas while needUpdate is set.
    QPainterPath& outlinePath();
    QList<QPolygonF>& outlinePolygons();

    QJsonValue toJson() const;
    // Reads the layer JSON; input whose mode or parameter list is out of range is refused
    // with a logged error and leaves the layer as it was.
    bool fromJson(const QJsonValue& value);
    QJsonObject toPresetJson() const;

    bool event(QEvent* event) override;

public slots:
    QString getName() const;
    void setName(const QString& value);
    QString getLayer() const;
    void setLayer(const QString& value);
    QString getColor() const;
    void setColor(const QString& value);
    int getMode() const;
    void setMode(int value);
    bool getOutput() const;
    void setOutput(bool value);
    bool getShow() const;
    void setShow(bool value);
    bool getAir() const;
    void setAir(bool value);
    double getOverCut(int flag);
    void setOverCut(double value, int flag);
    double getCutOffset() const;
    void setCutOffset(double value);
    double getOverScan() const;
    void setOverScan(double value);
    double getFillInterval() const;
    void setFillInterval(double value);
    double getDpi() const;
    void setDpi(double value);
    QPen* getPen();
    void setPen(const QPen& value);
    QBrush* getBrush();
    void setBrush(const QBrush& value);
    bool getNeedUpdate() const;
    void setNeedUpdate(bool newNeedUpdate);

signals:
    void onNameChanged();
    void onLayerChanged();
    void onColorChanged();
    void onIsImageChanged();
    void onModeChanged();
    void onSpeedChanged();
    void onPowerChanged();
    void onOutputChanged();
    void onShowChanged();
    void onAirChanged();
    void onWorkNumChanged();
    void onOverCutChanged();
    void onCutOffsetChanged();
    void onOverScanChanged();
    void onFillIntervalChanged();
    void onShapeNumChanged();
    void onDpiChanged();
    void speedChanged();
    void powerChanged();
    void workNumChanged();
    void isMixedChanged();

private:
    VgLayerParam* currentParam();
    const VgLayerParam* currentParam() const;
    void applyBrushStyle();

    std::unique_ptr<VgLayerPrivate> d;
};
