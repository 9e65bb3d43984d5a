#pragma once
// SVG import: Qt's SVG renderer paints the document onto this device, whose engine records
// every outline, text run and bitmap; the records then become design shapes.
#include "import/WkSvgRecord.h"

#include <QBrush>
#include <QList>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QSizeF>
#include <QString>
#include <QTransform>

class VgShape;
class WkProject;
class WkSvgPaintEngine;

class WkSvgHelper : public QPaintDevice
{
public:
    WkSvgHelper();
    ~WkSvgHelper() override;
    WkSvgHelper(const WkSvgHelper&) = delete;
    WkSvgHelper& operator=(const WkSvgHelper&) = delete;

    QPaintEngine* paintEngine() const override;

    // Renders the file and makes its shapes: outlines as Custom shapes on processing layers of
    // their colours, text runs as VgText and bitmaps as VgImage on one new Image layer. With a
    // project the layers come from and go to its layer list; without one the shapes get none.
    // At most ImportPalette::kMaxColours colours get layers; the others go with the nearest.
    // False, with nothing made and the reason in errorString, when the file cannot be read or
    // rendered or holds nothing to import.
    bool loadIntoProject(const QString& fileName, WkProject* project);
    bool load(const QString& fileName);
    // The shapes of the loads since the last clearItems; the caller owns them.
    const QList<VgShape*>& getShapes() const { return m_shapes; }
    void clearItems() { m_shapes.clear(); }

    // Renders the file and keeps its records. False, with nothing recorded, when the file
    // cannot be read or is not an SVG document the renderer accepts.
    bool render(const QString& fileName);
    // The page of the last render in millimetres: the records lie in (0, 0) to this size.
    QSizeF pageSize() const { return m_pageSize; }
    // Records of the last render, in shape order.
    const QList<WkSvgRecord>& records() const { return m_records; }
    QString errorString() const { return m_error; }
    // How many colours the last load into a project put on the layers of other colours.
    int mergedColours() const { return m_mergedColours; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class WkSvgPaintEngine;

    struct PendingItem
    {
        QPainterPath path;
        QPen pen;
        QBrush brush;
        QTransform transform;
        qreal opacity = 1;
    };

    WkSvgPaintEngine* m_engine = nullptr;
    QList<VgShape*> m_shapes;
    PendingItem m_pending;
    QList<WkSvgRecord> m_records;
    QSizeF m_pageSize;
    QString m_error;
    int m_mergedColours = 0;
};
