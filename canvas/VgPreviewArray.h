#pragma once
// Draws over the canvas where the copies of a grid, circular or material-test array would go
// while an array dialog is open. It creates no shapes; the application controller builds the
// real copies with the same arithmetic.
#include "canvas/VgOverlayItem.h"
#include "document/VgLayer.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QVector>

class VgBackgroundGrid;
class VgShape;

class VgPreviewArray : public VgOverlayItem
{
    Q_OBJECT
    Q_PROPERTY(Type type READ getType WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int rows READ getRows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int columns READ getColumns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(double spacingRow READ getSpacingRow WRITE setSpacingRow NOTIFY spacingRowChanged)
    Q_PROPERTY(double spacingColumn READ getSpacingColumn WRITE setSpacingColumn NOTIFY spacingColumnChanged)
    Q_PROPERTY(double offsetX READ getOffsetX WRITE setOffsetX NOTIFY offsetXChanged)
    Q_PROPERTY(double offsetY READ getOffsetY WRITE setOffsetY NOTIFY offsetYChanged)
    Q_PROPERTY(QPointF center READ getCenter WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(int rotationAngle READ getRotationAngle WRITE setRotationAngle NOTIFY rotationAngleChanged)
    Q_PROPERTY(int rotationOffset READ getRotationOffset WRITE setRotationOffset NOTIFY rotationOffsetChanged)
    Q_PROPERTY(int number READ getNumber WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(int minSpeed READ getMinSpeed WRITE setMinSpeed NOTIFY minSpeedChanged)
    Q_PROPERTY(int maxSpeed READ getMaxSpeed WRITE setMaxSpeed NOTIFY maxSpeedChanged)
    Q_PROPERTY(int minPower READ getMinPower WRITE setMinPower NOTIFY minPowerChanged)
    Q_PROPERTY(int maxPower READ getMaxPower WRITE setMaxPower NOTIFY maxPowerChanged)
    Q_PROPERTY(int layerMode READ getLayerMode WRITE setLayerMode NOTIFY layerModeChanged)
    Q_PROPERTY(int editLayerIdx READ getEditLayerIdx WRITE setEditLayerIdx NOTIFY editLayerIdxChanged)
    Q_PROPERTY(QString getModeName READ getModeName WRITE setModeName NOTIFY modeNameChanged)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(int textMode READ getTextMode WRITE setTextMode NOTIFY textModeChanged)
    Q_PROPERTY(int textSpeed READ getTextSpeed WRITE setTextSpeed NOTIFY textSpeedChanged)
    Q_PROPERTY(int textPower READ getTextPower WRITE setTextPower NOTIFY textPowerChanged)
public:
    enum Type { Grid = 0, Circular = 1, MaterialTest = 2 };
    Q_ENUM(Type)

    // The largest row or column count any array dialog offers; larger counts, also from a
    // stored material test, are cut down to it.
    static constexpr int kMaxCount = 100;

    explicit VgPreviewArray(QQuickItem* parent = nullptr);

    Type getType() const { return m_type; }
    void setType(Type type);
    int getRows() const { return m_rows; }
    void setRows(int rows);
    int getColumns() const { return m_columns; }
    void setColumns(int columns);
    double getSpacingRow() const { return m_spacingRow; }
    void setSpacingRow(double spacing);
    double getSpacingColumn() const { return m_spacingColumn; }
    void setSpacingColumn(double spacing);
    double getOffsetX() const { return m_offsetX; }
    void setOffsetX(double offset);
    double getOffsetY() const { return m_offsetY; }
    void setOffsetY(double offset);
    // Shown and written in background-grid coordinates; kept in work coordinates.
    QPointF getCenter() const;
    void setCenter(const QPointF& center);
    QPointF getWorkCenter() const { return m_center; }
    int getRotationAngle() const { return m_rotationAngle; }
    void setRotationAngle(int angle);
    int getRotationOffset() const { return m_rotationOffset; }
    void setRotationOffset(int offset);
    int getNumber() const { return m_number; }
    void setNumber(int number);
    int getMinSpeed() const { return m_minSpeed; }
    void setMinSpeed(int speed);
    int getMaxSpeed() const { return m_maxSpeed; }
    void setMaxSpeed(int speed);
    int getMinPower() const { return m_minPower; }
    void setMinPower(int power);
    int getMaxPower() const { return m_maxPower; }
    void setMaxPower(int power);
    int getLayerMode() const { return m_layerMode; }
    void setLayerMode(int mode);
    int getEditLayerIdx() const { return m_editLayerIdx; }
    void setEditLayerIdx(int index);
    QString getModeName() const { return m_modeName; }
    void setModeName(const QString& name);
    QString getTitle() const { return m_title; }
    void setTitle(const QString& title);
    int getTextMode() const { return m_textMode; }
    void setTextMode(int mode);
    int getTextSpeed() const { return m_textSpeed; }
    void setTextSpeed(int speed);
    int getTextPower() const { return m_textPower; }
    void setTextPower(int power);

    QTransform getGroupTransform() const { return m_groupTransform; }
    void setGroupTransform(const QTransform& t) { m_groupTransform = t; }
    QRectF getBounds() const { return m_bounds; }

    Q_INVOKABLE void setShapes(const QList<VgShape*>& newShapes);
    void setWorkTransform(const QTransform* transform) { m_workTransform = transform; }
    // The grid whose transform maps work coordinates to the user's coordinates for `center`.
    void setBackgroundGrid(const VgBackgroundGrid* grid) { m_backgroundGrid = grid; }

    // The value of step `index` of `count` steps from `minimum` to `maximum`; -1 outside.
    static int interpolateValue(int minimum, int maximum, int count, int index);

    // The offsets of the grid copies from the source shapes.
    QVector<QPointF> gridOffsets() const;
    // The same for sources of the given joint size: negative counts grow the grid towards
    // negative x and y, odd rows shift by offsetX, odd columns by -offsetY; the source's own
    // place is left out.
    static QVector<QPointF> gridOffsets(const QSizeF& bounds, int rows, int columns, double spacingRow,
                                        double spacingColumn, double offsetX, double offsetY);
    // The transforms of the circular copies.
    QVector<QTransform> circularTransforms() const;
    // number turns about centre (work coordinates), the first by angle, each next by step more.
    static QVector<QTransform> circularTransforms(const QPointF& centre, int angle, int step, int number);
    // The offsets of the material-test cells, row by row.
    QVector<QPointF> materialTestOffsets() const;
    // Pixel sizes of the material-test labels and titles for the current bounds.
    int materialLabelSize() const;
    int materialTitleSize() const;
    // Outlines of every label, axis title and the title block, in work coordinates.
    QPainterPath materialTestLabels(const QFont& baseFont) const;

    void paint(QPainter* painter) override;

signals:
    void typeChanged();
    void rowsChanged();
    void columnsChanged();
    void spacingRowChanged();
    void spacingColumnChanged();
    void offsetXChanged();
    void offsetYChanged();
    void centerChanged();
    void rotationAngleChanged();
    void rotationOffsetChanged();
    void numberChanged();
    void minSpeedChanged();
    void maxSpeedChanged();
    void minPowerChanged();
    void maxPowerChanged();
    void layerModeChanged();
    void editLayerIdxChanged();
    void modeNameChanged();
    void titleChanged();
    void textModeChanged();
    void textSpeedChanged();
    void textPowerChanged();

private:
    void drawCopies(QPainter* painter, const QTransform& copy) const;
    QTransform gridTransform() const;

    Type m_type = Grid;
    QTransform m_groupTransform;
    const QTransform* m_workTransform = nullptr;
    const VgBackgroundGrid* m_backgroundGrid = nullptr;
    QList<VgShape*> m_shapes;
    QRectF m_bounds;
    int m_rows = 2;
    int m_columns = 2;
    double m_spacingRow = 1.0;
    double m_spacingColumn = 1.0;
    double m_offsetX = 0.0;
    double m_offsetY = 0.0;
    QPointF m_center;
    int m_rotationAngle = 0;
    int m_rotationOffset = 40;
    int m_number = 9;
    int m_minSpeed = 200;
    int m_maxSpeed = 13000;
    int m_minPower = 10;
    int m_maxPower = 100;
    int m_layerMode = VgLayer::Line;
    int m_editLayerIdx = -1;
    QString m_modeName;
    QString m_title = QStringLiteral("Untitled");
    int m_textMode = VgLayer::Line;
    int m_textSpeed = 4000;
    int m_textPower = 40;
};
