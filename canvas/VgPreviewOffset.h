#pragma once
// The preview of an outline offset over the canvas. For now it holds the outlines the canvas
// hands it, split into sub-paths and flattened; offsetting and drawing them grows here.
#include <QList>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QTransform>

class VgPreviewOffset : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit VgPreviewOffset(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    void setWorkTransform(QTransform* transform);
    // Replaces the outlines to offset: one flattened entry per sub-path, in order.
    void setPaths(const QList<QPainterPath>& paths);
    QList<QPainterPath> getSourcePaths() const { return sourcePaths; }

private:
    QTransform* workTransform = nullptr;
    QList<QPainterPath> sourcePaths;
};
