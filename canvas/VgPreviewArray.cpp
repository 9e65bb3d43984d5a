/*
 * Previews copies of the selected shapes as a grid, a circle or a labelled material test.
 * `setShapes` takes the shapes and derives the bounds and centre from which the offset and
 * transform methods compute each copy. Setters store a value, signal the change and mostly ask for
 * a repaint; `paint` then recomputes the copies for the current type. Geometry is kept in work
 * coordinates, and only `getCenter` and `setCenter` convert through the background grid.
 */
#include "canvas/VgPreviewArray.h"

#include "document/VgBackgroundGrid.h"
#include "document/VgLayer.h"
#include "document/VgShape.h"
#include "geometry/PathUtils.h"
#include "app/shell/AssignValue.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <limits>

#include <algorithm>
#include <cmath>

namespace vgpreviewarray_detail {

// Negative counts stay negative, because the sign tells the grid in which direction to grow.
int clampCount(int count)
{
    return std::clamp(count, -VgPreviewArray::kMaxCount, VgPreviewArray::kMaxCount);
}

// The text starts at the origin with its baseline on y = 0, so most of the outline has negative y.
// The placement sums in `materialTestLabels` depend on this.
QPainterPath textOutline(const QFont& font, const QString& text)
{
    QPainterPath p;
    p.addText(0, 0, font, text);
    return p;
}

// Places an outline made at the origin so that its origin lands on (x, y).
void addAt(QPainterPath& into, const QPainterPath& outline, double x, double y)
{
    into.addPath(outline.translated(x, y));
}

const QColor kBlue(0, 0, 255);

} // namespace vgpreviewarray_detail

// Setters that repaint and those that only notify share one shape: store, signal, maybe update.
#define VG_PREVIEW_SETTER(Name, Type, field, signal, repaint)                                                  \
    void VgPreviewArray::Name(Type value)                                                                      \
    {                                                                                                          \
        if (!assignValue(field, value))                                                                        \
            return;                                                                                            \
        emit signal();                                                                                         \
        if (repaint)                                                                                           \
            update();                                                                                          \
    }

VgPreviewArray::VgPreviewArray(QQuickItem* parent)
    : VgOverlayItem(parent)
    , m_modeName(tr("Line engraving"))
{
    setAntialiasing(true);
}

// The last argument decides whether the setter also repaints; with false it only stores and
// signals.
VG_PREVIEW_SETTER(setType, Type, m_type, typeChanged, false)
VG_PREVIEW_SETTER(setSpacingRow, double, m_spacingRow, spacingRowChanged, true)
VG_PREVIEW_SETTER(setSpacingColumn, double, m_spacingColumn, spacingColumnChanged, true)
VG_PREVIEW_SETTER(setRotationAngle, int, m_rotationAngle, rotationAngleChanged, true)
VG_PREVIEW_SETTER(setRotationOffset, int, m_rotationOffset, rotationOffsetChanged, true)
VG_PREVIEW_SETTER(setNumber, int, m_number, numberChanged, true)
VG_PREVIEW_SETTER(setMinSpeed, int, m_minSpeed, minSpeedChanged, true)
VG_PREVIEW_SETTER(setMaxSpeed, int, m_maxSpeed, maxSpeedChanged, true)
VG_PREVIEW_SETTER(setMinPower, int, m_minPower, minPowerChanged, true)
VG_PREVIEW_SETTER(setMaxPower, int, m_maxPower, maxPowerChanged, true)
VG_PREVIEW_SETTER(setLayerMode, int, m_layerMode, layerModeChanged, true)
VG_PREVIEW_SETTER(setEditLayerIdx, int, m_editLayerIdx, editLayerIdxChanged, false)
VG_PREVIEW_SETTER(setTitle, const QString&, m_title, titleChanged, true)
VG_PREVIEW_SETTER(setTextMode, int, m_textMode, textModeChanged, true)
VG_PREVIEW_SETTER(setTextSpeed, int, m_textSpeed, textSpeedChanged, false)
VG_PREVIEW_SETTER(setTextPower, int, m_textPower, textPowerChanged, false)

#undef VG_PREVIEW_SETTER

void VgPreviewArray::setRows(int rows)
{
    // The count is clamped before it is compared, so going further past the limit counts as no
    // change and sends no signal.
    if (!assignValue(m_rows, vgpreviewarray_detail::clampCount(rows)))
        return;
    emit rowsChanged();
    update();
}

void VgPreviewArray::setColumns(int columns)
{
    if (!assignValue(m_columns, vgpreviewarray_detail::clampCount(columns)))
        return;
    emit columnsChanged();
    update();
}

void VgPreviewArray::setOffsetX(double offset)
{
    // The comparison is relative, so a nonzero offset always differs from 0 and even a tiny first
    // step is stored.
    if (qFuzzyCompare(offset, m_offsetX))
        return;
    m_offsetX = offset;
    emit offsetXChanged();
    update();
}

void VgPreviewArray::setOffsetY(double offset)
{
    if (qFuzzyCompare(offset, m_offsetY))
        return;
    m_offsetY = offset;
    emit offsetYChanged();
    update();
}

QTransform VgPreviewArray::gridTransform() const
{
    return m_backgroundGrid ? m_backgroundGrid->getTransform() : QTransform();
}

QPointF VgPreviewArray::getCenter() const
{
    return gridTransform().map(m_center);
}

// Takes a point in the coordinates `getCenter` returns and stores it in work coordinates. The
// tolerant comparison ignores the small error of a trip through the transform and back.
void VgPreviewArray::setCenter(const QPointF& center)
{
    const QPointF work = gridTransform().inverted().map(center);
    if (fuzzyEqualPoints(work, m_center))
        return;
    m_center = work;
    emit centerChanged();
    update();
}

void VgPreviewArray::setModeName(const QString& name)
{
    m_modeName = name;
}

void VgPreviewArray::setShapes(const QList<VgShape*>& newShapes)
{
    VgLayer* layer = newShapes.isEmpty() ? nullptr : newShapes.first()->getLayer();
    // The first shape's layer decides the mode for the whole preview; without a layer it falls
    // back to `Line`.
    setLayerMode(layer ? layer->getMode() : VgLayer::Line);
    m_shapes = newShapes;
    setHasContent(!m_shapes.isEmpty());
    // Uniting with a null rectangle returns the other one, so the point (0, 0) does not widen the
    // bounds.
    m_bounds = QRectF(0, 0, 0, 0);
    for (VgShape* shape : m_shapes)
        m_bounds = m_bounds.united(shape->boundingRect());
    // The new centre is already in work coordinates, so it is assigned directly instead of through
    // `setCenter`. A centre set for the previous shapes is lost.
    m_center = m_bounds.center();
    emit centerChanged();
    m_groupTransform = QTransform();
}

// Spreads a range evenly over `count` steps and rounds to whole numbers: 0 to 10 over 4 steps
// gives 0, 3, 7, 10. The two ends are returned exactly. An index outside the steps or a count
// below 2 gives -1.
int VgPreviewArray::interpolateValue(int minimum, int maximum, int count, int index)
{
    if (index < 0 || count < 2 || index >= count)
        return -1;
    if (index == 0)
        return minimum;
    if (index == count - 1)
        return maximum;
    // In doubles: the stored extremes of a file overflow the integer difference.
    const double v = minimum + (double(maximum) - double(minimum)) * (static_cast<double>(index) / (count - 1));
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp(std::floor(v + 0.5), double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

QVector<QPointF> VgPreviewArray::gridOffsets() const
{
    return gridOffsets(m_bounds.size(), m_rows, m_columns, m_spacingRow, m_spacingColumn, m_offsetX, m_offsetY);
}

// Offsets of the copies from the source, row by row. A count includes the source's own place: 3
// runs the index from 0 to 2, and -3 from -3 to -1. If either count is 0 there are no copies.
QVector<QPointF> VgPreviewArray::gridOffsets(const QSizeF& bounds, int rows, int columns, double spacingRow,
                                             double spacingColumn, double offsetX, double offsetY)
{
    QVector<QPointF> out;
    const double w = bounds.width();
    const double h = bounds.height();
    for (int i = std::min(rows, 0); i < std::max(rows, 0); ++i) {
        for (int j = std::min(columns, 0); j < std::max(columns, 0); ++j) {
            // These four index pairs are the place of the source shapes.
            if ((i == 0 || i == -1) && (j == 0 || j == -1))
                continue;
            // Negative indexes move up by one so that -1 stands at the source: -3, -2, -1 become
            // steps -2, -1, 0. With a width of 10 and spacing 5 the columns then lie at -30, -15
            // and 0.
            const int ie = i < 0 ? i + 1 : i;
            const int je = j < 0 ? j + 1 : j;
            double x = je * (w + spacingColumn);
            double y = ie * (h + spacingRow);
            // The remainder of a negative odd index is -1, so the test is against 0 rather than 1.
            // Rows with an odd index shift sideways, and columns with an odd index shift towards
            // smaller y.
            if (i % 2 != 0)
                x += offsetX;
            if (j % 2 != 0)
                y -= offsetY;
            out.append(QPointF(x, y));
        }
    }
    return out;
}

QVector<QTransform> VgPreviewArray::circularTransforms() const
{
    return circularTransforms(m_center, m_rotationAngle, m_rotationOffset, m_number);
}

// Copy `k` is turned by `angle + k * step` about the centre: angle 30, step 90 and number 4 give
// 30, 120, 210 and 300 degrees. A number of 0 or less gives no copies.
QVector<QTransform> VgPreviewArray::circularTransforms(const QPointF& centre, int angle, int step, int number)
{
    QVector<QTransform> out;
    for (int k = 0; k < number; ++k) {
        // The sum is formed in 64 bits so that large steps cannot overflow before they are
        // reduced.
        const qint64 degrees = (qint64(angle) + qint64(k) * step) % 360;
        QTransform t;
        // Qt applies the last call first: the centre moves to the origin, the turn happens there,
        // then the centre moves back.
        t.translate(centre.x(), centre.y());
        t.rotate(degrees);
        t.translate(-centre.x(), -centre.y());
        out.append(t);
    }
    return out;
}

// Unlike `gridOffsets` this includes the source's own cell at (0, 0), and negative counts give
// nothing.
QVector<QPointF> VgPreviewArray::materialTestOffsets() const
{
    QVector<QPointF> out;
    const double w = m_bounds.width();
    const double h = m_bounds.height();
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_columns; ++j)
            out.append(QPointF(j * (w + m_spacingColumn), i * (h + m_spacingRow)));
    return out;
}

// Scales with the shorter side, but never below 10: a cell of 100 by 40 gives 11.4, rounded to 11,
// while a shorter side of 30 gives 8.55 and is raised to 10.
int VgPreviewArray::materialLabelSize() const
{
    const double m = std::min(m_bounds.width(), m_bounds.height());
    return qRound(std::max(m * 0.285, 10.0));
}

int VgPreviewArray::materialTitleSize() const
{
    const double m = std::min(m_bounds.width(), m_bounds.height());
    return qRound(std::max(m * 0.57, 10.0));
}

// Builds the captions as one path. The numbers come first, because both axis titles are placed
// from the bounds those numbers occupy; the user title goes above the grid.
QPainterPath VgPreviewArray::materialTestLabels(const QFont& baseFont) const
{
    using vgpreviewarray_detail::addAt;
    using vgpreviewarray_detail::textOutline;
    const double w = m_bounds.width();
    const double h = m_bounds.height();
    const double left = m_bounds.left();
    const double top = m_bounds.top();
    QFont font = baseFont;
    font.setPixelSize(materialLabelSize());

    QPainterPath labels;
    for (int i = 0; i < m_rows; ++i) {
        const double yi = i * (h + m_spacingRow);
        // The row index is reversed, so the top row shows the highest speed and the bottom row the
        // lowest.
        const QPainterPath speed =
            textOutline(font, QString::number(interpolateValue(m_minSpeed, m_maxSpeed, m_rows, m_rows - i - 1)));
        const QRectF sb = speed.boundingRect();
        // Ends 5 units left of the cells. Adding half the text height to the middle of the row
        // centres digits that stand on the baseline.
        addAt(labels, speed, left - 5 - sb.width(), top + yi + sb.height() / 2 + h / 2);
        // The power values are written once, below the last row.
        if (i != m_rows - 1)
            continue;
        for (int j = 0; j < m_columns; ++j) {
            const double xj = j * (w + m_spacingColumn);
            const QPainterPath power =
                textOutline(font, QString::number(interpolateValue(m_minPower, m_maxPower, m_columns, j)));
            const QRectF pb = power.boundingRect();
            addAt(labels, power, left + xj - pb.width() / 2 + w / 2, top + h + pb.height() + yi + 5);
        }
    }

    // Spacing counts only between cells: three columns of width 10 with spacing 2 make 34.
    const QRectF grid(m_bounds.topLeft(), QSizeF(w * m_columns + m_spacingColumn * (m_columns - 1),
                                                  h * m_rows + m_spacingRow * (m_rows - 1)));
    font.setPixelSize(materialTitleSize());
    const QFontMetrics metrics(font);
    const int descent = metrics.descent();

    const QPainterPath powerTitle = textOutline(font, QStringLiteral("Power(%)"));
    const QRectF ptb = powerTitle.boundingRect();
    // The brackets reach below the baseline, so the descent is taken off again to leave about 5
    // units above the title.
    const double powerY = labels.boundingRect().bottom() + 5 + ptb.height() - descent;
    // Read before the power title is added, since a wide title could reach further left than the
    // speed numbers.
    const double labelsLeft = labels.boundingRect().left();
    addAt(labels, powerTitle, grid.center().x() - ptb.width() / 2, powerY);

    const QPainterPath speedTitle =
        rotatePathAround(textOutline(font, QStringLiteral("Speed(mm/m)")), -90, QPointF(0, 0));
    // After the turn the text runs upwards from its start, so it begins half its length below the
    // grid's centre. The descent now faces the numbers and needs its own room.
    addAt(labels, speedTitle, labelsLeft - descent - 5, grid.center().y() + speedTitle.boundingRect().height() / 2);

    const QStringList lines = m_title.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    QPainterPath block;
    for (int k = 0; k < lines.size(); ++k) {
        // Centres each line on the widest one: a line of 40 under a widest of 100 starts at 30.
        const int x = widest / 2 - metrics.horizontalAdvance(lines[k]) / 2;
        block.addText(x, k * metrics.height(), font, lines[k]);
    }
    // Raises the block by all lines but one, so the last baseline stays just above the grid
    // however many lines there are.
    addAt(labels, block, grid.center().x() - block.boundingRect().width() / 2,
          grid.top() - 5 - descent - (lines.size() - 1) * metrics.height());
    return labels;
}

void VgPreviewArray::drawCopies(QPainter* painter, const QTransform& copy) const
{
    for (VgShape* shape : m_shapes)
        painter->drawPath(copy.map(shape->getPath()));
}

void VgPreviewArray::paint(QPainter* painter)
{
    using vgpreviewarray_detail::kBlue;
    // A pen of width 0 is cosmetic and stays one pixel wide at any zoom.
    painter->setPen(QPen(kBlue, 0));
    if (m_workTransform)
        painter->setTransform(*m_workTransform * painter->transform());
    if (m_shapes.isEmpty())
        return;
    switch (m_type) {
    case Grid:
        for (const QPointF& offset : gridOffsets())
            drawCopies(painter, QTransform::fromTranslate(offset.x(), offset.y()));
        break;
    case Circular:
        for (const QTransform& t : circularTransforms())
            drawCopies(painter, t);
        break;
    case MaterialTest: {
        // The group transform applies before the work transform and moves cells and labels
        // together.
        painter->setTransform(m_groupTransform * painter->transform());
        painter->setBrush(m_layerMode == VgLayer::Fill ? QBrush(kBlue) : QBrush());
        for (const QPointF& offset : materialTestOffsets())
            drawCopies(painter, QTransform::fromTranslate(offset.x(), offset.y()));
        const QPainterPath labels = materialTestLabels(painter->font());
        // The labels have a fill mode of their own, so the brush is chosen again after the cells
        // are drawn.
        painter->setBrush(m_textMode == VgLayer::Fill ? QBrush(kBlue) : QBrush());
        painter->drawPath(labels);
        break;
    }
    }
}
