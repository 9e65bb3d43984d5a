#pragma once
// The recording engine's side of the effect expansion (SvgEffectExpander): the marks the
// renderer paints open and close clip paths, masks and markers; records made in between go
// to the effect's geometry or to the shapes it applies to, and when the effect closes it is
// applied to those shapes' records.
#include "import/SvgEffectSentinel.h"
#include "import/WkSvgRecord.h"

#include <QList>
#include <QTransform>

#include <vector>

class SvgEffectStack
{
public:
    // Records that no effect takes go to records.
    explicit SvgEffectStack(QList<WkSvgRecord>* records);

    // A mark painted with the painter's transform.
    void mark(const SvgEffectSentinel& sentinel, const QTransform& transform);
    void add(const WkSvgRecord& record);

private:
    struct Frame
    {
        SvgEffectSentinel::Kind kind = SvgEffectSentinel::None;
        bool boundingBoxUnits = false;
        bool collecting = true; // records go to geometry
        QTransform space;        // of the element the effect applies to
        QTransform markerSpace;  // where the marker being collected was begun
        QList<WkSvgRecord> geometry;
        int contentStart = 0;
        SvgEffectSentinel marker; // the marker being collected
    };

    QList<WkSvgRecord>* destination();
    void close(Frame& frame);
    void placeMarker(const Frame& frame);
    QPainterPath area(const Frame& frame, const QList<WkSvgRecord>& content) const;

    QList<WkSvgRecord>* m_records;
    std::vector<Frame> m_frames;
};
