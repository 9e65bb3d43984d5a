/*
 * Keeps one transform from photo pixels to item coordinates, which loading a photo resets to a
 * centred fit and which dragging and the wheel then build upon. Changes to it go through
 * applyTransform, so the drawn rectangle and the repaint stay in step. A double click is mapped
 * back through the inverse, which is why marks stick to the photo while it moves. Painting uses
 * the same transform for the marks, and pointsCheck tells when all four are set.
 */
#include "camera/VgImageShow.h"

#include "app/shell/ItemAnnouncer.h"
#include "geometry/TransformAbout.h"

#include <QCursor>
#include <QDebug>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>
#include <algorithm>

namespace {

// Both limits are relative to the fitted size, since scale restarts at 1.0 with each photo; they
// are not photo pixels per screen pixel.
constexpr double maxZoom = 20.0;
constexpr double minZoom = 0.8;
constexpr int maxMarks = 4;
const QString placeholder = QStringLiteral(":/image/picture/camBack.png");

} // namespace

VgImageShow::VgImageShow(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , background(placeholder)
{
    setClip(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setCursor(QCursor(Qt::CrossCursor));
    setAntialiasing(true);
}

void VgImageShow::componentComplete()
{
    // The base class completes the item first, so that it is announced only once it is ready.
    QQuickPaintedItem::componentComplete();
    ItemAnnouncer::instance().announce(this);
}

void VgImageShow::setAppDir(const QString& dir)
{
    appDir = dir;
}

QList<QPointF> VgImageShow::points() const
{
    return marks;
}

QRectF VgImageShow::drawRect() const
{
    return rect;
}

double VgImageShow::zoom() const
{
    return scale;
}

QTransform VgImageShow::viewTransform() const
{
    return transform;
}

// Only the rectangle for drawing is rounded to whole pixels. The transform stays exact, so
// rounding does not add up over many small drags.
void VgImageShow::applyTransform(const QTransform& next)
{
    transform = next;
    rect = QRectF(transform.mapRect(QRectF(image.rect())).toRect());
    update();
}

// A nonzero flag loads the stored photo and ignores the one passed in. The marks are left alone;
// reset or pointsClear removes them.
void VgImageShow::updateImage(const QImage& photo, int flag)
{
    image = flag != 0 ? QImage(appDir + QStringLiteral("/image/9.jpg")) : photo;
    scale = 1.0;
    // An empty photo has no size to fit; only the placeholder shows.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        applyTransform(QTransform());
        return;
    }
    // The smaller ratio makes the whole photo fit. An item of 800 by 600 and a photo of 1600 by
    // 900 give min(0.5, 0.67) = 0.5, so the photo takes 800 by 450 and starts at (0, 75).
    const double f = std::min(width() / image.width(), height() / image.height());
    QTransform fit;
    fit.translate((width() - f * image.width()) / 2.0, (height() - f * image.height()) / 2.0);
    fit.scale(f, f);
    applyTransform(fit);
}

void VgImageShow::updateImage(const QImage& photo)
{
    updateImage(photo, 0);
}

void VgImageShow::updateImage()
{
    updateImage(QImage(), 0);
}

void VgImageShow::reset()
{
    marks.clear();
    update();
}

// Changes the picture behind the photo, not the photo. The result tells whether the file exists,
// not whether it could be read as an image.
bool VgImageShow::checkImageExists(const QString& filePath)
{
    if (QFileInfo::exists(filePath)) {
        background = QImage(filePath);
        return true;
    }
    background = QImage(placeholder);
    return false;
}

bool VgImageShow::pointsCheck() const
{
    return marks.size() == maxMarks;
}

void VgImageShow::pointsClear()
{
    qDebug() << "pointsclear!";
    marks.clear();
    update();
}

void VgImageShow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && !marks.isEmpty()) {
        marks.removeLast();
        emit rightClickImagePos();
        update();
    }
    // The starting point for the steps of a drag that may follow.
    lastMousePos = event->localPos();
    event->accept();
}

void VgImageShow::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF delta = event->localPos() - lastMousePos;
    // Multiplied on the right, the shift is in item coordinates, so the photo follows the pointer
    // at any zoom.
    applyTransform(transform * QTransform::fromTranslate(delta.x(), delta.y()));
    lastMousePos = event->localPos();
    event->accept();
}

void VgImageShow::mouseReleaseEvent(QMouseEvent* event)
{
    lastMousePos = event->localPos();
    event->accept();
}

void VgImageShow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::RightButton)
        return;
    if (marks.size() >= maxMarks) {
        qDebug() << "click point > 4";
        return;
    }
    // With the fit of 0.5 and the offset (0, 75), a click at (400, 300) gives (800, 450), the
    // middle of the photo.
    const QPointF point = transform.inverted().map(event->localPos());
    marks.append(point);
    update();
    emit doubleClickImagePos(point);
}

void VgImageShow::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const double factor = event->angleDelta().y() < 0 ? 0.9 : 1.1;
    const double next = scale * factor;
    // A step beyond the limits is dropped, not shortened: from 0.88 a step down would give 0.792,
    // so the zoom stays at 0.88.
    if (next > maxZoom || next < minZoom)
        return;
    scale = next;
    applyTransform(transform * zoomAbout(factor, event->position()));
}

void VgImageShow::paint(QPainter* painter)
{
    painter->drawImage(QPointF(0, 0), background);
    if (!image.isNull())
        painter->drawImage(rect, image);
    // Width 0 is a cosmetic pen, one pixel wide however far the photo is zoomed.
    painter->setPen(QPen(Qt::red, 0));
    painter->setTransform(transform * painter->transform());
    // The arm length is in photo pixels and is divided by the zoom, so crosses keep their size on
    // screen: at 0.5 it is 32, which appears as 16.
    const double h = transform.m11() != 0.0 ? 16.0 / transform.m11() : 16.0;
    for (int i = 0; i < marks.size(); ++i) {
        const QPointF p = marks.at(i);
        painter->drawLine(QPoint(static_cast<int>(p.x() - h), static_cast<int>(p.y())),
                          QPoint(static_cast<int>(p.x() + h), static_cast<int>(p.y())));
        painter->drawLine(QPoint(static_cast<int>(p.x()), static_cast<int>(p.y() - h)),
                          QPoint(static_cast<int>(p.x()), static_cast<int>(p.y() + h)));
        if (i > 0)
            painter->drawLine(marks.at(i - 1), p);
        // The fourth mark closes the outline back to the first.
        if (i == 3)
            painter->drawLine(marks.at(0), p);
    }
}
