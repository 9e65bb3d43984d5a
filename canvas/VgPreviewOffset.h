#pragma once
// Draws over the canvas the inner or outer offset outline of the selected shapes while the
// offset popup is open. The outline it holds is what the offset command takes on confirmation.
#include "canvas/VgOverlayItem.h"

#include <QList>
#include <QPainterPath>
#include <QTransform>

class VgPreviewOffset : public VgOverlayItem
{
    Q_OBJECT
    Q_PROPERTY(double offset READ getOffset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(OffsetType offsetType READ getOffsetType WRITE setOffsetType NOTIFY offsetTypeChanged)
public:
    enum OffsetType { ROUND = 1, SQUARE = 2 };
    Q_ENUM(OffsetType)

    explicit VgPreviewOffset(QQuickItem* parent = nullptr);

    double getOffset() const { return m_offset; }
    void setOffset(double offset);
    OffsetType getOffsetType() const { return m_offsetType; }
    void setOffsetType(OffsetType type);
    // The outline of the current sources at the last nonzero distance; empty until one was made
    // for them, never an outline of sources set earlier.
    QPainterPath getOffsetPath() const { return m_offsetPath; }
    void setWorkTransform(const QTransform* transform);
    // Splits the outlines into flattened sub-paths to offset.
    void setPaths(const QList<QPainterPath>& paths);
    const QList<QPainterPath>& getSourcePaths() const { return m_sourcePaths; }

    void paint(QPainter* painter) override;

signals:
    void offsetChanged();
    void offsetTypeChanged();

private:
    // Recomputes the outline for a nonzero distance; a zero distance keeps the last one.
    void refreshOutline();

    QPainterPath m_offsetPath;
    const QTransform* m_workTransform = nullptr;
    QList<QPainterPath> m_sourcePaths;
    double m_offset = 0.0;
    OffsetType m_offsetType = ROUND;
};
