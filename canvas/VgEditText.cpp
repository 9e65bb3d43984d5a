/*
 * Drives the caret of a text shape in place. `setTextShape` must come before `beginEdit`, which
 * builds the caret line, connects to the text and starts the timer. Clicks and cursor changes only
 * replace `caretTransform`; `paint` applies it to the fixed line, and the timer toggles
 * visibility.
 */
#include "canvas/VgEditText.h"

#include "document/VgText.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>

VgEditText::VgEditText(QQuickItem* parent)
    : QQuickPaintedItem(parent), blinkTimer(new QTimer(this))
{
    connect(blinkTimer, &QTimer::timeout, this, &VgEditText::onCursorTimeout);
}

VgEditText::~VgEditText() = default;

void VgEditText::setTextShape(VgShape* shape)
{
    if (text)
        disconnect(text, &VgText::posCursorChanged, this, &VgEditText::onPosCursorChanged);
    // A shape that is not a text gives null, and the editing methods then return early.
    text = qobject_cast<VgText*>(shape);
}

VgText* VgEditText::getTextShape() const
{
    return text.data();
}

void VgEditText::beginEdit()
{
    if (!text)
        return;
    const QRectF r = QFontMetricsF(text->getFont()).boundingRect(QStringLiteral("Text"));
    caretPath = QPainterPath();
    // The rectangle is relative to the baseline, so its top is negative and the caret reaches from
    // above the baseline to below it.
    caretPath.moveTo(0, r.top());
    caretPath.lineTo(0, r.bottom());
    text->setFocus(true);
    blinkTimer->start(500);
    connect(text, &VgText::posCursorChanged, this, &VgEditText::onPosCursorChanged, Qt::UniqueConnection);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void VgEditText::setCursorFromPoint(const QPointF& point)
{
    if (!text)
        return;
    int position = 0;
    caretTransform = text->getCursorTransform(point, position);
    update();
    text->setPosCursor(position);
}

void VgEditText::setCursorFromPosition(int position)
{
    if (!text)
        return;
    caretTransform = text->getCursorTransform(position);
    update();
}

void VgEditText::onPosCursorChanged()
{
    if (text)
        setCursorFromPosition(text->getPosCursor());
}

void VgEditText::onCursorTimeout()
{
    caretVisible = !caretVisible;
    update();
}

void VgEditText::endEdit()
{
    blinkTimer->stop();
    setVisible(false);
    // Without focus the rest is skipped, so a second call does not report an empty text again.
    if (!text || !text->getFocus())
        return;
    text->setFocus(false);
    if (parentItem() && parentItem()->inherits("VgCanvas"))
        parentItem()->forceActiveFocus();
    if (text->getText().isEmpty()) {
        // Emitted before the text is released, so directly connected slots can still get it from
        // `getTextShape`.
        emit isEmptyText();
        setTextShape(nullptr);
    }
}

void VgEditText::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !text)
        return;
    const QPointF p = viewTransform ? viewTransform->inverted().map(event->localPos()) : event->localPos();
    // The click is already in work units, so the margin of 5 is too.
    const QRectF r = text->boundingRect().adjusted(-5, -5, 5, 5);
    if (r.contains(p))
        setCursorFromPoint(p);
    else if (parentItem())
        parentItem()->setState(QStringLiteral("Select"));
}

void VgEditText::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    if (viewTransform)
        painter->setTransform(*viewTransform * painter->transform());
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    if (caretVisible)
        painter->drawPath(caretTransform.map(caretPath));
}
