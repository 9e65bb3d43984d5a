// Text commands (weld, curve angle) on the current text, each one undo step, and the processing
// mode of a selected group's layer that the start page's example job switches.
#include "app/shell/LogPrefix.h"
#include "app/VgApplication.h"
#include "app/VgApplicationPrivate.h"
#include "canvas/VgCanvas.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgText.h"
#include "document/WkProject.h"
#include "document/commands/VgTextCurveAngleShapeCommand.h"
#include "document/commands/VgTextSettingsCommand.h"
#include "document/commands/VgTextWeldShapeCommand.h"

#include <QtDebug>

#include <cmath>

namespace vgapp_text_detail {

bool isEditableText(const VgText* text)
{
    return text && text->getType() == QLatin1String("Text") && !text->getPath().isEmpty();
}

} // namespace vgapp_text_detail

VgText* VgApplication::getCurrText() const
{
    const QList<VgShape*> selection = d->project->getSelectedShapes();
    if (selection.size() == 1) {
        if (auto* text = qobject_cast<VgText*>(selection.first()))
            return text;
    }
    return d->project->getCurrText();
}

void VgApplication::textWeldShapeAction()
{
    VgText* text = getCurrText();
    if (!vgapp_text_detail::isEditableText(text))
        return;
    if (!text->parent() && d->canvas)
        text->setParent(d->canvas.data());
    addNewCommand(new VgTextWeldShapeCommand(d->project, text, nullptr));
    if (d->canvas)
        d->canvas->setState(QStringLiteral("Select"));
    refreshSelectionView();
}

void VgApplication::textCurveAngleShapeAction()
{
    VgText* text = getCurrText();
    if (!vgapp_text_detail::isEditableText(text))
        return;
    // Whole degrees: a drag that ends within the same degree records nothing.
    const int previous = static_cast<int>(text->getOldCurveAngle());
    const int angle = static_cast<int>(text->getCurveAngle());
    if (previous == angle)
        return;
    addNewCommand(new VgTextCurveAngleShapeCommand(text, previous, angle, text->getOldTop(), text->boundingRect().top()));
    text->setOldCurveAngle(angle);
    text->setOldTop();
}

bool VgApplication::setTextSettings(const QString& family, int pixelSize, double letterSpace, double lineSpace)
{
    // Bounds of the text panel: a glyph run of millions of pixels would stall the outline.
    const auto inRange = [](double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; };
    VgText* text = getCurrText();
    if (!text || family.trimmed().isEmpty() || pixelSize < 1 || pixelSize > 2000 || !inRange(letterSpace, -100, 1000)
        || !inRange(lineSpace, -100, 1000)) {
        return false;
    }
    const VgTextSettingsCommand::Settings before = VgTextSettingsCommand::Settings::of(text);
    VgTextSettingsCommand::Settings after = before;
    after.font.setFamily(family);
    after.font.setPixelSize(pixelSize);
    after.letterSpace = letterSpace;
    after.lineSpace = lineSpace;
    if (after == before)
        return true;
    if (d->project->getSelectedShapes().contains(text)) {
        addNewCommand(new VgTextSettingsCommand(text, before, after));
        refreshSelectionView();
    } else {
        after.applyTo(text);
    }
    emit onCurrTextChanged();
    return true;
}

int VgApplication::setSelectShapesLayerMode(int mode)
{
    for (VgShape* shape : d->project->getSelectedShapes()) {
        if (shape->getType() != QLatin1String("VgGroup"))
            continue;
        for (VgShape* member : getAllShape({shape}, false)) {
            VgLayer* layer = member->getLayer();
            if (!layer || !layer->getOutput())
                continue;
            const int previous = layer->getMode();
            layer->setMode(mode);
            return previous;
        }
        // A group with nothing to output has no layer to switch.
        return 0;
    }
    return 0;
}
