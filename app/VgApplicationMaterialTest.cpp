// The material-test grid of VgApplication: copies of one shape in rows of falling speed and
// columns of rising power, with their labels, as one group on a mixed layer of its own.
#include "app/VgApplication.h"

#include "app/shell/LogPrefix.h"
#include "canvas/VgCanvas.h"
#include "canvas/VgPreviewArray.h"
#include "document/VgGroup.h"
#include "document/VgLayer.h"
#include "document/VgLayerModel.h"
#include "document/VgShapeFactory.h"
#include "document/VgSubLayer.h"
#include "document/VgText.h"
#include "document/WkProject.h"
#include "document/commands/VgAddAndDelShapesCommand.h"
#include "document/commands/VgLayerChangeCommand.h"
#include "document/commands/VgMaterialTestArrayCommand.h"

#include <QDebug>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <algorithm>
#include <memory>

namespace vgapp_material_detail {

// A label of the grid: a text of the given pixel size on the test layer, outline made.
VgText* makeLabel(VgGroup* group, VgLayer* layer, int size, const QString& text)
{
    auto* label = new VgText(group);
    label->setTextSize(size);
    label->setText(text);
    label->setLayer(layer);
    // The outline is made last, once size and text are set, because callers measure boundingRect()
    // straight after this call to place the label.
    label->genPath();
    return label;
}

void moveBy(VgShape* shape, double dx, double dy)
{
    shape->transformTo(QTransform::fromTranslate(dx, dy));
}

} // namespace vgapp_material_detail

// Has two ways in. A negative editLayerIdx builds a new grid from the single selected shape;
// otherwise the grid of that layer is rebuilt from the shape in its stored record. Both share the
// layout and differ again at the commit, where doNotRecord changes the project directly and leaves
// no undo step.
void VgApplication::materialTestArray(int rows, int columns, double spacingRow, double spacingColumn, int minPower,
                                      int maxPower, int minSpeed, int maxSpeed, int layerMode, int editLayerIdx,
                                      const QString& modeName, const QString& title, int textMode, int textSpeed,
                                      int textPower, bool doNotRecord)
{
    using vgapp_material_detail::makeLabel;
    using vgapp_material_detail::moveBy;
    WkProject* currProject = project();
    const bool isNew = editLayerIdx < 0;
    // The grid is built here, cell by cell on the GUI thread, also from a file's stored counts:
    // those are bounded like the dialog's (one row or column has no steps to interpolate), and a
    // layer asking for other counts keeps what the file holds.
    constexpr int kMinCells = 2;
    constexpr int kMaxCells = VgPreviewArray::kMaxCount;
    // Checked before anything is touched, so a refused call leaves the project and the layer as
    // they were.
    if (rows < kMinCells || columns < kMinCells || rows > kMaxCells || columns > kMaxCells) {
        qWarning().noquote() << VG_LOG_PREFIX
                             << QStringLiteral("material test of %1 x %2 cells refused on layer %3: %4 to %5 rows and columns")
                                    .arg(rows)
                                    .arg(columns)
                                    .arg(editLayerIdx)
                                    .arg(kMinCells)
                                    .arg(kMaxCells);
        return;
    }

    // 1. The source shape and the test layer.
    VgShape* source = nullptr;
    // The source read back from a stored record belongs to this call alone.
    std::unique_ptr<VgShape> storedSource;
    VgLayer* layer = nullptr;
    QList<VgShape*> toRemove;
    QJsonValue layerBefore;
    QTransform groupTransform;
    if (isNew) {
        const QList<VgShape*> selection = currProject->getSelectedShapes();
        // A new grid needs exactly one plain shape, since that shape is cloned into the cells and
        // its box sets their size.
        if (selection.size() != 1 || selection.first()->getType() == QLatin1String("VgGroup"))
            return;
        source = selection.first();
        VgLayer* sourceLayer = source->getLayer();
        if (sourceLayer && sourceLayer->getIsMixed())
            return;
        layer = currProject->newLayer();
        layer->setIsMixed(true);
        if (sourceLayer)
            layer->setFillInterval(sourceLayer->getFillInterval());
        // The grid takes the place of its source: the first cell is a clone at the same position,
        // so the source itself has to go.
        toRemove << source;
    } else {
        if (editLayerIdx >= currProject->layerList().size()) {
            qWarning().noquote() << VG_LOG_PREFIX << "no layer" << editLayerIdx << "to rebuild";
            return;
        }
        layer = currProject->layerList().at(editLayerIdx);
        const QJsonObject record = QJsonDocument::fromJson(layer->getOrigJsonValue().toUtf8()).object();
        // The shape is created without a parent and is owned by the unique pointer. The cells are
        // clones, so it can be freed when this call returns.
        storedSource.reset(VgShapeFactory::createFromJson(record.value(QStringLiteral("origShape")), nullptr));
        if (!storedSource) {
            qWarning().noquote() << VG_LOG_PREFIX << "layer" << editLayerIdx << "holds no usable test record";
            return;
        }
        layer->setOutput(true);
        // This is the state undo goes back to, so it must be taken before the sublayers are
        // cleared and the mode is set below.
        layerBefore = layer->toJson();
        source = storedSource.get();
        source->setLayer(layer);
        // Gathers what the layer holds now for removal. The transform of the old group is
        // remembered, so that a grid the user has moved or turned is rebuilt where it stood; if
        // there are several groups, the last one counts.
        for (VgShape* shape : currProject->getShapes()) {
            if (shape->getLayer() != layer)
                continue;
            toRemove << shape;
            if (shape->getType() == QLatin1String("VgGroup"))
                groupTransform = shape->getTransform();
        }
    }
    // Sublayers are added again below, one for each cell, so old ones would no longer match the
    // grid.
    layer->clearSubLayers();

    // 2.-3. Mode and sizes.
    layer->setMode(layerMode);
    const QRectF r = source->boundingRect();
    const double w = r.width();
    const double h = r.height();
    // Text scales with the shorter side but is never below 10. A source of 100 by 40 gives labels
    // of 40 * 0.285 = 11.4, rounded to 11, and captions of 22.8, rounded to 23; at 100 by 20 the
    // labels would be 5.7 and are raised to 10.
    const double m = std::min(w, h);
    const int labelSize = qRound(std::max(m * 0.285, 10.0));
    const int captionSize = qRound(std::max(m * 0.57, 10.0));

    // 4.-5. Rows of cells with their speed labels; the power labels under the last row.
    auto* group = new VgGroup;
    QList<VgShape*> children;
    QRectF labelBounds;
    for (int i = 0; i < rows; ++i) {
        // Offsets are counted from the source's own place: with a height of 40 and a spacing of
        // 10, row 2 is moved down by 100.
        const double yi = i * (h + spacingRow);
        // The step is counted backwards, so with 4 rows they get steps 3, 2, 1 and 0: the top row
        // has the highest speed and the last row the lowest.
        const int speed = VgPreviewArray::interpolateValue(minSpeed, maxSpeed, rows, rows - 1 - i);
        VgText* rowLabel = makeLabel(group, layer, labelSize, QString::number(speed));
        const QRectF rb = rowLabel->boundingRect();
        // The label ends 5 left of the cells. Text stands on its origin, so the origin goes half
        // the text height below the middle of the row: a cell 40 high and a label 12 high give 20
        // + 6 = 26 below the top of the row.
        moveBy(rowLabel, r.left() - 5 - rb.width(), r.top() + yi + rb.height() / 2 + h / 2);
        // Measured after the move, since the captions are later placed outside the box that all
        // number labels cover together.
        labelBounds |= rowLabel->boundingRect();
        children << rowLabel;
        for (int j = 0; j < columns; ++j) {
            const double xj = j * (w + spacingColumn);
            const int power = VgPreviewArray::interpolateValue(minPower, maxPower, columns, j);
            // Each cell has a sublayer of its own for its power and speed. They are added row by
            // row, so the one for row i and column j is number i * columns + j.
            VgSubLayer* subLayer = layer->addSubLayer();
            subLayer->setPower(power);
            subLayer->setSpeed(speed);
            // A clone starts at the position of the source, so only the offset of its row and
            // column is applied, and cell (0, 0) stays where the source is.
            VgShape* cell = source->clone();
            cell->setParent(group);
            cell->setLayer(layer);
            cell->setSubLayer(subLayer);
            moveBy(cell, xj, yi);
            children << cell;
            // Power depends on the column alone, so its labels are made once, while the last row
            // is laid out.
            if (i != rows - 1)
                continue;
            VgText* columnLabel = makeLabel(group, layer, labelSize, QString::number(power));
            const QRectF cb = columnLabel->boundingRect();
            moveBy(columnLabel, r.left() + xj - cb.width() / 2 + w / 2, r.top() + h + cb.height() + yi + 5);
            labelBounds |= columnLabel->boundingRect();
            children << columnLabel;
        }
    }

    // 6.-9. Axis captions and the title around the grid.
    const QRectF grid(r.topLeft(), QSizeF(w * columns + spacingColumn * (columns - 1), h * rows + spacingRow * (rows - 1)));
    VgText* powerCaption = makeLabel(group, layer, captionSize, QStringLiteral("Power(%)"));
    const QFontMetrics captionMetrics(powerCaption->getFont());
    const int descent = captionMetrics.descent();
    const QRectF pb = powerCaption->boundingRect();
    // Centres the caption under the grid: for a grid from 0 to 140 and a caption 60 wide, the left
    // edge is at 140 - 30 - 70 = 40 and the right edge at 100.
    moveBy(powerCaption, grid.right() - pb.width() / 2 - grid.width() / 2, labelBounds.bottom() + 5 + pb.height() - descent);
    children << powerCaption;

    VgText* speedCaption = makeLabel(group, layer, captionSize, QStringLiteral("Speed(mm/m)"));
    // Turned before it is measured, because the height of the turned box is the length of the
    // text. It now reads upwards from its origin, so the origin is put half that length below the
    // middle of the grid.
    speedCaption->transformTo(QTransform().rotate(-90));
    const double sh = speedCaption->boundingRect().height();
    moveBy(speedCaption, labelBounds.left() - descent - 5, grid.bottom() + sh / 2 - grid.height() / 2);
    children << speedCaption;

    auto* titleText = new VgText(group);
    titleText->setTextSize(captionSize);
    titleText->setAlign(2);
    titleText->setText(title);
    titleText->setLayer(layer);
    titleText->genPath();
    // Lines after the first grow downwards, so the title is raised by one line height for each:
    // three lines give 2, while an empty title or a single line gives 0.
    const int extraLines = std::max(0, int(title.split(QLatin1Char('\n')).size()) - 1);
    const QRectF tb = titleText->boundingRect();
    moveBy(titleText, grid.right() - tb.width() / 2 - grid.width() / 2,
           grid.top() - 5 - descent - extraLines * captionMetrics.height());
    children << titleText;

    // 10. The group, placed where an edited grid's group stood.
    group->originShapes() = children;
    // The children are laid out around the source's coordinates, and the old group's transform
    // then carries them as a whole. For a new grid it is the identity and changes nothing.
    group->transformTo(groupTransform);
    group->updateGroupPath();
    group->setLayer(layer);

    // 11. The record that rebuilds the grid.
    const QJsonObject record{
        {QStringLiteral("type"), QStringLiteral("materialTestArray")},
        {QStringLiteral("rows"), rows},
        {QStringLiteral("columns"), columns},
        {QStringLiteral("spacingRow"), spacingRow},
        {QStringLiteral("spacingColumn"), spacingColumn},
        {QStringLiteral("minPower"), minPower},
        {QStringLiteral("maxPower"), maxPower},
        {QStringLiteral("minSpeed"), minSpeed},
        {QStringLiteral("maxSpeed"), maxSpeed},
        {QStringLiteral("modeName"), modeName},
        {QStringLiteral("title"), title},
        {QStringLiteral("textMode"), textMode},
        {QStringLiteral("textSpeed"), textSpeed},
        {QStringLiteral("textPower"), textPower},
        {QStringLiteral("origShape"), source->toJson()},
    };
    // The keys are read back by rebuildMaterialTest, and origShape by the edit branch above, so a
    // renamed key must change in both places. The layer mode is not in the record; a rebuild takes
    // it from the layer.
    layer->setOrigJsonValue(QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));

    // 12. Commit.
    if (doNotRecord) {
        // No undo command refers to these shapes on this path, so they are taken out of the
        // project first and then deleted.
        for (VgShape* shape : qAsConst(toRemove)) {
            currProject->delShape(shape);
            shape->deleteLater();
        }
        // A new grid's layer joins the list too, or its shapes would hang on a layer no list shows.
        if (isNew)
            currProject->layerList().append(layer);
        currProject->addShape(group);
    } else if (!isNew) {
        // The macro joins the layer change and the exchange of shapes into one undo step; undoing
        // just one of them would leave cells and sublayers that do not match. The layer's new
        // state is read here, after the sublayers and the record are in place.
        undoStack()->beginMacro(QStringLiteral("Change Material Layer"));
        undoStack()->push(new VgLayerChangeCommand(layer, layerBefore, layer->toJson()));
        undoStack()->push(new VgAddAndDelShapesCommand(currProject, {group}, toRemove));
        undoStack()->endMacro();
        refreshUndoEnable();
    } else {
        // The list size is passed as the position, so the new layer goes to the end.
        addNewCommand(new VgMaterialTestArrayCommand(currProject, {group}, toRemove, currProject->layerList().size(),
                                                     layer, layerModel()));
    }

    // 13. Show it.
    layer->setNeedUpdate(true);
    layerModel()->itemReset();
    if (VgCanvas* canvas = getCanvas())
        canvas->update();
}

// Runs the builder again with the layer's own stored values and without an undo step. A layer
// whose stored text is not a JSON object returns early and is not changed.
void VgApplication::rebuildMaterialTest(int layerIndex)
{
    const QList<VgLayer*>& layers = project()->layerList();
    if (layerIndex < 0 || layerIndex >= layers.size())
        return;
    VgLayer* layer = layers.at(layerIndex);
    const QJsonDocument stored = QJsonDocument::fromJson(layer->getOrigJsonValue().toUtf8());
    if (!stored.isObject())
        return;
    const QJsonObject r = stored.object();
    // A missing or non-numeric entry reads as 0. For rows or columns that is below the minimum of
    // 2, so materialTestArray refuses the call and the layer keeps its shapes.
    const auto number = [&r](const char* key) { return r.value(QLatin1String(key)).toInt(); };
    materialTestArray(number("rows"), number("columns"), r.value(QStringLiteral("spacingRow")).toDouble(),
                      r.value(QStringLiteral("spacingColumn")).toDouble(), number("minPower"), number("maxPower"),
                      number("minSpeed"), number("maxSpeed"), layer->getMode(), layerIndex,
                      r.value(QStringLiteral("modeName")).toString(), r.value(QStringLiteral("title")).toString(),
                      number("textMode"), number("textSpeed"), number("textPower"), true);
}
