#include "gcode/PreviewToolpathPainter.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>

namespace previewToolpathDetail {

const QColor& travelColour()
{
    static const QColor colour(QStringLiteral("#75DFED"));
    return colour;
}

bool isTravel(const GcodeSegment& segment)
{
    return segment.mode() == 0 || segment.power() <= 0.0;
}

// A cut shows its power as an opaque grey level: the many rows of a picture that fall on one
// pixel then show the picture's grey, where translucent black would add up to black.
QColor strokeColour(const GcodeSegment& segment)
{
    if (isTravel(segment))
        return travelColour();
    const double light = 1.0 - segment.power();
    return QColor::fromRgbF(light, light, light);
}

bool shown(const GcodeSegment& segment, bool showTravel)
{
    return showTravel || !isTravel(segment);
}

// Draws the head at a point in item coordinates: a circle and a cross, in pixels.
void drawHead(QPainter& painter, const QPointF& at)
{
    painter.setPen(QPen(QColor(QStringLiteral("#2f2f2f")), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, 5.5, 5.5);
    painter.drawLine(at + QPointF(-7.5, 0), at + QPointF(7.5, 0));
    painter.drawLine(at + QPointF(0, -7.5), at + QPointF(0, 7.5));
}

} // namespace previewToolpathDetail

bool PreviewToolpathPainter::View::operator==(const View& other) const
{
    return size == other.size && toItem == other.toItem && start == other.start && offset == other.offset &&
           showTravel == other.showTravel;
}

void PreviewToolpathPainter::invalidate()
{
    m_valid = false;
}

void PreviewToolpathPainter::restart(const View& view)
{
    if (m_behind.size() != view.size)
        m_behind = QImage(view.size, QImage::Format_ARGB32_Premultiplied);
    m_behind.fill(Qt::transparent);
    m_view = view;
    m_valid = true;
    m_drawn = 0;
    m_drawnLength = 0.0;
    m_head = view.start;
}

void PreviewToolpathPainter::paint(QPainter& painter, const std::vector<GcodeSegment>& segments, const View& view,
                                   double position)
{
    using namespace previewToolpathDetail;
    if (view.size.isEmpty())
        return;
    // The moves keep their lengths in single precision, whose sum may pass the reader's total by
    // a few parts in ten million: a play position at the total still reaches the last move's end.
    const double reach = position + qAbs(position) * 1e-6;
    // Played back, or seen otherwise: the kept moves are no longer the ones to show.
    if (!m_valid || view != m_view || reach < m_drawnLength || m_drawn > segments.size())
        restart(view);

    if (m_drawn < segments.size() && m_drawnLength + segments[m_drawn].length() <= reach) {
        QPainter behind(&m_behind);
        behind.setRenderHint(QPainter::Antialiasing);
        QColor current;
        for (; m_drawn < segments.size(); ++m_drawn) {
            const GcodeSegment& segment = segments[m_drawn];
            const double reached = m_drawnLength + segment.length();
            if (reach < reached)
                break;
            const QPointF end = segment.point() + view.offset;
            if (shown(segment, view.showTravel)) {
                const QColor colour = strokeColour(segment);
                if (colour != current) {
                    behind.setPen(QPen(colour, 1));
                    current = colour;
                }
                behind.drawLine(view.toItem.map(QLineF(m_head, end)));
            }
            m_head = end;
            m_drawnLength = reached;
        }
    }
    painter.drawImage(0, 0, m_behind);
    if (m_drawn >= segments.size())
        return;

    // The play position lies on this segment: the part behind the head, then the head.
    const GcodeSegment& segment = segments[m_drawn];
    const QPointF end = segment.point() + view.offset;
    QPointF head = end;
    if (segment.length() > 0.0) {
        const double ahead = qBound(0.0, (m_drawnLength + segment.length() - position) / segment.length(), 1.0);
        head = m_head + (end - m_head) * (1.0 - ahead);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (shown(segment, view.showTravel)) {
        painter.setPen(QPen(strokeColour(segment), 1));
        painter.drawLine(view.toItem.map(QLineF(m_head, head)));
    }
    drawHead(painter, view.toItem.map(head));
    painter.restore();
}
