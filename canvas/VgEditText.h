#pragma once
// The text caret over the canvas while a text shape is edited in place: a blinking vertical
// line at the text's cursor position that follows the cursor and moves to the character under
// a click; a click outside the text returns the canvas to the Select state.
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTransform>

class QTimer;
class VgText;
class VgShape;

class VgEditText : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit VgEditText(QQuickItem* parent = nullptr);
    ~VgEditText() override;

    void setTextShape(VgShape* shape);
    VgText* getTextShape() const;
    // Work millimetres to canvas pixels (the project's transform; not owned).
    void setViewTransform(QTransform* transform) { viewTransform = transform; }
    // Sizes the caret from the text's font, focuses the text and starts blinking.
    void beginEdit();
    // Puts the caret at the character under a work point and stores that position in the text.
    void setCursorFromPoint(const QPointF& point);
    void setCursorFromPosition(int position);
    // Stops blinking and hides; an empty text is reported once through isEmptyText.
    void endEdit();
    QPainterPath getCaretPath() const { return caretTransform.map(caretPath); }

    void paint(QPainter* painter) override;

signals:
    void updateGraphic();
    void isEmptyText();

public slots:
    void onCursorTimeout();
    void onPosCursorChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTransform* viewTransform = nullptr;
    // Cleared by itself when the text goes (a new design, an undone placement) mid-edit.
    QPointer<VgText> text;
    QPainterPath caretPath;
    QTransform caretTransform;
    QTimer* blinkTimer = nullptr;
    bool caretVisible = false;
};
