#pragma once
// A painted layer over the canvas that is empty most of the time. While it has nothing to show it
// keeps no canvas-sized image and adds nothing to a frame; it paints again once it has.
#include <QQuickPaintedItem>

class VgOverlayItem : public QQuickPaintedItem
{
    Q_OBJECT
public:
    // Starts with nothing to show.
    explicit VgOverlayItem(QQuickItem* parent = nullptr);

protected:
    // Called whenever the item gains or loses something to draw.
    void setHasContent(bool content);
};
