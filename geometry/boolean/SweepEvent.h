#pragma once
// A possible crossing of two neighbouring nodes of the sweep line, queued until the line reaches it.
#include <2geom/point.h>

class SweepTree;

class SweepEvent
{
public:
    SweepEvent() = default;
    virtual ~SweepEvent();

    SweepTree* left = nullptr;
    SweepTree* right = nullptr;
    Geom::Point position;
    double tLeft = 0;
    double tRight = 0;
    int heapPos = -1;

    // Fills the event (not yet in a heap) and makes it the nodes' shared event.
    void Set(SweepTree* leftNode, SweepTree* rightNode, Geom::Point at, double tOnLeft, double tOnRight);
    // Lowers the pending counters of both edges' later ends and clears the nodes' links to this event.
    void Unlink();
    // Whether this event comes strictly after `other` in sweep order (y, then x).
    bool comesAfter(const SweepEvent& other) const;
};
