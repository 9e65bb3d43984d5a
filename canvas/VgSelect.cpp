#include "canvas/VgSelect.h"

#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "document/WkProject.h"

#include <QColor>
#include <QPainter>
#include <QPen>

VgSelect::VgSelect(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void VgSelect::paint(QPainter* painter)
{
    if (!project || selectBoundingRect.isNull())
        return;
    QPen pen(QColor(QStringLiteral("#2DA6FE")), 1, Qt::DashLine);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(project->getTransformWork().mapRect(selectBoundingRect));
}

void VgSelect::activate(WkProject* newProject)
{
    project = newProject;
    if (project && !project->getShapes().isEmpty())
        project->setSelectedShapes({project->getShapes().last()});
    updateSelected();
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    setVisible(true);
}

void VgSelect::deactivate()
{
    setVisible(false);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    if (project)
        project->setSelectedShapes({});
    clearHoverShape();
}

void VgSelect::clearHoverShape()
{
    if (!hoverShape)
        return;
    if (hoverShape->getLayer())
        hoverShape->getLayer()->setNeedUpdate(true);
    hoverShape = nullptr;
    update();
    if (parentItem())
        parentItem()->update();
}

void VgSelect::clear()
{
    clearHoverShape();
    if (project)
        project->setSelectedShapes({});
    updateSelected();
}

void VgSelect::updateSelected()
{
    if (!project)
        return;
    QRectF box;
    for (VgShape* shape : project->getSelectedShapes())
        box = box.united(shape->boundingRect());
    if (box != selectBoundingRect) {
        selectBoundingRect = box;
        emit onSelectBoundingRectChanged();
    }
    update();
    emit selectedChanged();
}
