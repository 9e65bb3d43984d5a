/*
 * Applies clip paths, masks and markers to recorded shapes, driven by marks that arrive in
 * painting order. Each opening mark pushes a frame; records go to a frame's geometry while it
 * collects and otherwise to the list around it. An end mark pops the frame and cuts the shapes
 * recorded since its content began, while markers are placed as each one's own end mark arrives.
 * Marks must come properly nested and each just once, since serial numbers are not compared here.
 */
#include "import/SvgEffectStack.h"

#include "import/SvgMarkerVertices.h"
#include "import/SvgOutlineClip.h"

#include <QPainterPathStroker>

namespace svgeffectstack {

QPainterPath strokeArea(const WkSvgRecord& record)
{
    // Outlined in the path's own coordinates, so a later transform stretches the stroke width
    // along with the shape.
    QPainterPathStroker stroker(record.stroke);
    return stroker.createStroke(record.path);
}

// Luminance above zero (through all opacities) counts as covered: a laser has no partial cover.
bool covers(const QColor& colour, const QBrush& brush, qreal opacity)
{
    // A gradient's stops are not looked at.
    if (brush.gradient())
        return opacity > 0;
    return colour.alpha() > 0 && opacity > 0 && (colour.red() > 0 || colour.green() > 0 || colour.blue() > 0);
}

} // namespace svgeffectstack

SvgEffectStack::SvgEffectStack(QList<WkSvgRecord>* records)
    : m_records(records)
{
}

QList<WkSvgRecord>* SvgEffectStack::destination()
{
    // The innermost collecting frame takes the records, so the content of a clip inside a mask
    // lands in the mask's geometry. The pointer is good only until a frame is pushed or popped.
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it) {
        if (it->collecting)
            return &it->geometry;
    }
    return m_records;
}

void SvgEffectStack::add(const WkSvgRecord& record)
{
    destination()->append(record);
}

void SvgEffectStack::mark(const SvgEffectSentinel& sentinel, const QTransform& transform)
{
    switch (sentinel.kind) {
    case SvgEffectSentinel::ClipBegin:
    case SvgEffectSentinel::MaskBegin:
    case SvgEffectSentinel::MarkersBegin: {
        Frame frame;
        frame.kind = sentinel.kind;
        frame.boundingBoxUnits = sentinel.a != 0;
        frame.space = transform;
        m_frames.push_back(frame);
        break;
    }
    case SvgEffectSentinel::Content:
        if (!m_frames.empty()) {
            Frame& frame = m_frames.back();
            // Must be cleared before destination() is asked, which would otherwise return this
            // frame's own geometry.
            frame.collecting = false;
            frame.space = transform;
            frame.contentStart = destination()->size();
        }
        break;
    case SvgEffectSentinel::MarkerBegin:
        if (!m_frames.empty() && m_frames.back().kind == SvgEffectSentinel::MarkersBegin) {
            Frame& frame = m_frames.back();
            frame.marker = sentinel;
            frame.markerSpace = transform;
            // One frame serves up to three markers in turn, so the previous one's shapes have to
            // go.
            frame.geometry.clear();
            frame.collecting = true;
        }
        break;
    case SvgEffectSentinel::MarkerEnd:
        if (!m_frames.empty() && m_frames.back().kind == SvgEffectSentinel::MarkersBegin && m_frames.back().collecting) {
            m_frames.back().collecting = false;
            placeMarker(m_frames.back());
        }
        break;
    case SvgEffectSentinel::End:
        if (!m_frames.empty()) {
            Frame frame = m_frames.back();
            // Popped first, so destination() in close() cannot find this frame.
            m_frames.pop_back();
            close(frame);
        }
        break;
    case SvgEffectSentinel::None:
        break;
    }
}

QPainterPath SvgEffectStack::area(const Frame& frame, const QList<WkSvgRecord>& content) const
{
    // Geometry in the bounding box's units is drawn in a unit square that the box stretches;
    // the clip's own transform applies inside that square, as rsvg and browsers do.
    QTransform box;
    if (frame.boundingBoxUnits) {
        const QTransform toSpace = frame.space.inverted();
        QRectF bounds;
        for (const WkSvgRecord& record : content) {
            if (record.kind == WkSvgRecord::Outline)
                bounds |= (record.transform * toSpace).map(record.path).boundingRect();
        }
        // Maps the unit square onto the bounds: at (10, 20) with size 100 by 50, the point (0.5,
        // 0.5) goes to (60, 45).
        const QTransform unit(bounds.width(), 0, 0, bounds.height(), bounds.x(), bounds.y());
        // Applied left to right: from device to the element's space, the stretch, and back to
        // device.
        box = frame.space.inverted() * unit * frame.space;
    }
    QPainterPath covered;
    covered.setFillRule(Qt::WindingFill);
    for (const WkSvgRecord& record : frame.geometry) {
        if (record.kind != WkSvgRecord::Outline)
            continue;
        const QTransform toDevice = record.transform * box;
        if (frame.kind == SvgEffectSentinel::ClipBegin) {
            covered = covered.united(SvgOutlineClip::flattened(toDevice.map(record.path)));
            continue;
        }
        // A mask paints in order: what is painted dark uncovers what was painted before.
        if (record.fill.style() != Qt::NoBrush) {
            const QPainterPath filled = SvgOutlineClip::flattened(toDevice.map(record.path));
            covered = svgeffectstack::covers(record.fill.color(), record.fill, record.opacity) ? covered.united(filled)
                                                                                               : covered.subtracted(filled);
        }
        if (record.stroke.style() != Qt::NoPen) {
            const QPainterPath stroked = SvgOutlineClip::flattened(toDevice.map(svgeffectstack::strokeArea(record)));
            covered = svgeffectstack::covers(record.stroke.color(), record.stroke.brush(), record.opacity)
                ? covered.united(stroked)
                : covered.subtracted(stroked);
        }
    }
    return covered;
}

void SvgEffectStack::close(Frame& frame)
{
    // Its markers were placed at each MarkerEnd, so nothing is left to cut.
    if (frame.kind == SvgEffectSentinel::MarkersBegin)
        return;
    QList<WkSvgRecord>* target = destination();
    const int start = std::min(frame.contentStart, int(target->size()));
    const QList<WkSvgRecord> content = target->mid(start);
    const QPainterPath covered = area(frame, content);
    // content is a copy, so the originals can go and come back cut in the same order.
    target->erase(target->begin() + start, target->end());
    for (const WkSvgRecord& record : content)
        target->append(SvgOutlineClip::clipped(record, covered));
}

void SvgEffectStack::placeMarker(const Frame& frame)
{
    QList<WkSvgRecord>* target = destination();
    const WkSvgRecord* shape = nullptr;
    // The first outline is taken as the element's own; later ones may be markers already placed.
    for (int i = frame.contentStart; i < target->size(); ++i) {
        if (target->at(i).kind == WkSvgRecord::Outline) {
            shape = &target->at(i);
            break;
        }
    }
    if (!shape || frame.geometry.isEmpty())
        return;
    // Copied because appending to target may move its records and leave shape dangling.
    const WkSvgRecord element = *shape;
    const QVector<SvgMarkerVertex> vertices = SvgMarkerVertices::of(element.path);
    if (vertices.isEmpty())
        return;
    const int position = int(frame.marker.a) % 4;
    const bool strokeWidthUnits = int(frame.marker.a) / 4 != 0;
    const auto orientation = SvgEffectSentinel::Orientation(int(frame.marker.b));
    const qreal scale = strokeWidthUnits ? (element.stroke.style() != Qt::NoPen ? element.stroke.widthF() : 1.0) : 1.0;
    int first = 0, last = vertices.size() - 1;
    if (position == 0)
        last = 0;
    else if (position == 2)
        first = last;
    else {
        // Mid markers run from 1 to n - 2: four vertices give 1 and 2, two vertices give 1 to 0,
        // which is no marker.
        first = 1;
        last = vertices.size() - 2;
    }
    const QTransform fromGeometry = frame.markerSpace.inverted();
    for (int i = first; i <= last; ++i) {
        const SvgMarkerVertex& vertex = vertices.at(i);
        qreal angle = frame.marker.c;
        if (orientation != SvgEffectSentinel::FixedAngle) {
            angle = position == 0 ? vertex.startAngle : vertex.angle;
            if (position == 0 && orientation == SvgEffectSentinel::AutoStartReverse)
                angle += 180;
        }
        QTransform placement;
        // Each call goes in front of the earlier ones, so a point is scaled, then rotated, then
        // moved to the vertex.
        placement.translate(vertex.point.x(), vertex.point.y());
        placement.rotate(angle);
        placement.scale(scale, scale);
        for (const WkSvgRecord& record : frame.geometry) {
            if (record.kind != WkSvgRecord::Outline)
                continue;
            WkSvgRecord placed = record;
            // Left to right: out of the place the marker was drawn in, into its own units, onto
            // the vertex, then through the element's transform.
            placed.transform = record.transform * fromGeometry * placement * element.transform;
            target->append(placed);
        }
    }
}
