#pragma once
// A node of the sweep line: one edge of one Shape, kept in left-to-right order.
#include "geometry/boolean/AVLTree.h"

#include <2geom/point.h>

class Shape;
class SweepEvent;
class SweepEventQueue;
class SweepTreeList;

class SweepTree : public AVLTree
{
public:
    SweepTree() = default;
    ~SweepTree() override;

    SweepEvent* leftEvent = nullptr;
    SweepEvent* rightEvent = nullptr;
    Shape* shape = nullptr;
    int edge = -1;

    SweepTree* prevNode() const { return static_cast<SweepTree*>(prev); }
    SweepTree* nextNode() const { return static_cast<SweepTree*>(next); }

    void Attach(Shape* s, int e);
    void Reassign(Shape* s, int e);
    int Locate(AVLTree* root, Geom::Point point, SweepTree*& insertLeft, SweepTree*& insertRight, int sign);
    int InsertAtPoint(SweepTreeList& list, SweepEventQueue& queue, Shape* result, int point, bool rebalance,
                      int sign);
    int InsertNextTo(SweepTreeList& list, SweepEventQueue& queue, Shape* result, SweepTree* sibling,
                     int sourcePoint, bool rebalance, int sign);
    int RemoveFromSweep(SweepTreeList& list, SweepEventQueue& queue, bool rebalance);
    void DropEvent(SweepEventQueue& queue, int side);
    void DropEvents(SweepEventQueue& queue);
    void ExchangeWithRight(SweepTreeList& list, SweepEventQueue& queue);

    // The edge's rounded direction taken from its earlier end (smaller point index) to the later one.
    Geom::Point orientedRoundedDirection() const;
    // The unrounded direction, oriented the same way.
    Geom::Point orientedDirection() const;
    Geom::Point roundedStart() const;
    Geom::Point roundedEnd() const;

private:
    int insertBetween(SweepTreeList& list, SweepEventQueue& queue, SweepTree* insertLeft, SweepTree* insertRight,
                      int code, bool rebalance);
};
