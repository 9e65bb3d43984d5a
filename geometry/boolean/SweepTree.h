#pragma once
// A node of the sweep line: one edge of one Shape, kept in left-to-right order.
#include "geometry/boolean/AVLTree.h"
#include "geometry/boolean/Shape.h"

#include <2geom/point.h>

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
    // Clears its events' links back to it and leaves the in-order list.
    void Detach();
    int Locate(AVLTree* root, Geom::Point point, SweepTree*& insertLeft, SweepTree*& insertRight, int sign);
    // As Locate, but only a point exactly on a node's line counts as on it, and then the new node
    // goes right after that node whatever its direction.
    int LocateExact(AVLTree* root, Geom::Point point, SweepTree*& insertLeft, SweepTree*& insertRight);
    int InsertAtPoint(SweepTreeList& list, SweepEventQueue& queue, Shape* result, int point, bool rebalance,
                      int sign);
    int InsertNextTo(SweepTreeList& list, SweepEventQueue& queue, Shape* result, SweepTree* sibling,
                     int sourcePoint, bool rebalance, int sign);
    int RemoveFromSweep(SweepTreeList& list, SweepEventQueue& queue, bool rebalance);
    // This node gives its place on the line, its edge and its events to a free slot of the pool.
    void MoveToSlot(SweepTreeList& list, SweepTree* slot);
    void DropEvent(SweepEventQueue& queue, int side);
    void DropEvents(SweepEventQueue& queue);
    void ExchangeWithRight(SweepTreeList& list, SweepEventQueue& queue);

    // The edge's rounded direction taken from its earlier end (smaller point index) to the later one.
    Geom::Point orientedRoundedDirection() const
    {
        const ShapeEdge& e = shape->edges[static_cast<size_t>(edge)];
        const Geom::Point d = shape->edgeGeometry[static_cast<size_t>(edge)].rdx;
        return e.st > e.en ? -d : d;
    }
    // The unrounded direction, oriented the same way.
    Geom::Point orientedDirection() const
    {
        const ShapeEdge& e = shape->edges[static_cast<size_t>(edge)];
        return e.st > e.en ? -e.dx : e.dx;
    }
    Geom::Point roundedStart() const
    {
        const PointWork& w = shape->pointWork[static_cast<size_t>(shape->edges[static_cast<size_t>(edge)].st)];
        return Geom::Point(w.rx, w.ry);
    }
    Geom::Point roundedEnd() const
    {
        const PointWork& w = shape->pointWork[static_cast<size_t>(shape->edges[static_cast<size_t>(edge)].en)];
        return Geom::Point(w.rx, w.ry);
    }

private:
    int locate(AVLTree* root, Geom::Point point, SweepTree*& insertLeft, SweepTree*& insertRight, int sign,
               bool exact);
    int insertBetween(SweepTreeList& list, SweepEventQueue& queue, SweepTree* insertLeft, SweepTree* insertRight,
                      int code, bool rebalance);
};
