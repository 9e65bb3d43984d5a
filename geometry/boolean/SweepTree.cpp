/*
 * Places, moves and removes the edges cut by the sweep line, each held by one node of a tree
 * ordered from left to right. An insertion first finds the two neighbours, either from the root or
 * by walking from a known sibling, then drops the event they shared, since they no longer touch.
 * Nodes lie densely in the list's array, so a removal moves the last node into the gap and
 * redirects the events and the shape's sweepSource entry to its new address.
 */
#include "geometry/boolean/SweepTree.h"

#include "geometry/boolean/Shape.h"
#include "geometry/boolean/SweepEvent.h"
#include "geometry/boolean/SweepEventQueue.h"
#include "geometry/boolean/SweepTreeList.h"

#include <cmath>
#include <utility>

SweepTree::~SweepTree()
{
    Detach();
}

// The events stay queued and only lose their pointer to this node, so a later Unlink skips this
// node and its counter.
void SweepTree::Detach()
{
    if (leftEvent)
        leftEvent->right = nullptr;
    if (rightEvent)
        rightEvent->left = nullptr;
    LeaveList();
}

void SweepTree::Attach(Shape* s, int e)
{
    ClearLinks();
    shape = s;
    edge = e;
    leftEvent = nullptr;
    rightEvent = nullptr;
}

// Unlike Attach, this keeps the node's place in the tree. The event pointers are cleared without
// telling the queue, so queued events have to be dropped beforehand.
void SweepTree::Reassign(Shape* s, int e)
{
    shape = s;
    edge = e;
    leftEvent = nullptr;
    rightEvent = nullptr;
}

int SweepTree::Locate(AVLTree* root, Geom::Point point, SweepTree*& insertLeft, SweepTree*& insertRight, int sign)
{
    return locate(root, point, insertLeft, insertRight, sign, false);
}

// The sign passed on has no effect here, as it is read only in the tolerant branch.
int SweepTree::LocateExact(AVLTree* root, Geom::Point point, SweepTree*& insertLeft, SweepTree*& insertRight)
{
    return locate(root, point, insertLeft, insertRight, 1, true);
}

int SweepTree::locate(AVLTree* root, Geom::Point point, SweepTree*& insertLeft, SweepTree*& insertRight, int sign,
                      bool exact)
{
    insertLeft = nullptr;
    insertRight = nullptr;
    auto* n = static_cast<SweepTree*>(root);
    if (!n)
        return positionLeftmost;
    const Geom::Point own = orientedRoundedDirection();
    for (;;) {
        const Geom::Point a = n->roundedStart();
        const Geom::Point d = n->orientedRoundedDirection();
        // Cross product of the point's offset with the node's direction: negative descends left,
        // positive right. For a node starting at (0, 0) with direction (0, 2), the point (3, 1)
        // gives 3 * 2 - 1 * 0 = 6, so it lies to the right.
        double side = (point[Geom::X] - a[Geom::X]) * d[Geom::Y] - (point[Geom::Y] - a[Geom::Y]) * d[Geom::X];
        if (exact && side == 0) {
            insertLeft = n;
            insertRight = n->nextNode();
            return positionAfterFound;
        }
        if (!exact && std::fabs(side) < 1e-6) {
            // On the node's line: below the point the new edge lies on the side its direction leans to.
            side = own[Geom::X] * d[Geom::Y] - own[Geom::Y] * d[Geom::X];
            // Above the point the same direction puts an edge on the other side, so sign 0
            // reverses the answer.
            if (sign == 0)
                side = -side;
            // Parallel edges are ordered by dot product: the same direction goes right, the
            // opposite one left. Both products vanish only if one direction is the zero vector,
            // and then the new edge goes directly after n.
            if (side == 0)
                side = d[Geom::X] * own[Geom::X] + d[Geom::Y] * own[Geom::Y];
            if (side == 0) {
                insertLeft = n;
                insertRight = n->nextNode();
                return positionAfterFound;
            }
        }
        if (side < 0) {
            if (n->leftChild) {
                n = static_cast<SweepTree*>(n->leftChild);
                continue;
            }
            // With no left child to descend to, n is the next node in order, and its predecessor,
            // if there is one, is the left neighbour.
            insertRight = n;
            insertLeft = n->prevNode();
            return insertLeft ? positionBetween : positionLeftmost;
        }
        if (n->rightChild) {
            n = static_cast<SweepTree*>(n->rightChild);
            continue;
        }
        insertLeft = n;
        insertRight = n->nextNode();
        return insertRight ? positionBetween : positionRightmost;
    }
}

int SweepTree::insertBetween(SweepTreeList& list, SweepEventQueue& queue, SweepTree* insertLeft,
                             SweepTree* insertRight, int code, bool rebalance)
{
    if (code == positionAfterFound || code == positionBetween) {
        // If both neighbours share one event, erasing it also clears insertLeft's pointer through
        // Unlink, so the second test does not erase it again. At either end of the order no pair
        // is separated and nothing needs dropping.
        if (insertRight && insertRight->leftEvent) {
            queue.Erase(insertRight->leftEvent);
            insertRight->leftEvent = nullptr;
        }
        if (insertLeft && insertLeft->rightEvent) {
            queue.Erase(insertLeft->rightEvent);
            insertLeft->rightEvent = nullptr;
        }
    }
    return Insert(list.root, code, insertLeft, insertRight, rebalance);
}

int SweepTree::InsertAtPoint(SweepTreeList& list, SweepEventQueue& queue, Shape* result, int point, bool rebalance,
                             int sign)
{
    if (!list.root)
        return Insert(list.root, positionLeftmost, nullptr, nullptr, rebalance);
    const PointWork& w = result->pointWork[point];
    SweepTree* insertLeft = nullptr;
    SweepTree* insertRight = nullptr;
    const int code = Locate(list.root, Geom::Point(w.rx, w.ry), insertLeft, insertRight, sign);
    return insertBetween(list, queue, insertLeft, insertRight, code, rebalance);
}

int SweepTree::InsertNextTo(SweepTreeList& list, SweepEventQueue& queue, Shape* /*result*/, SweepTree* sibling,
                            int sourcePoint, bool rebalance, int sign)
{
    if (!list.root)
        return Insert(list.root, positionLeftmost, nullptr, nullptr, rebalance);
    Geom::Point n = orientedDirection();
    if (sign == 0)
        n = -n;
    const Geom::Point at(shape->pointWork[sourcePoint].rx, shape->pointWork[sourcePoint].ry);
    // Positive when the new edge belongs to the left of x. With x pointing along (0, 1), n = (-1,
    // 1) gives 0 * 1 - 1 * -1 = 1, so left, and n = (1, 1) gives -1, so right.
    auto cross = [&n](const SweepTree* x) {
        const Geom::Point d = x->orientedDirection();
        return d[Geom::X] * n[Geom::Y] - d[Geom::Y] * n[Geom::X];
    };
    // Point numbers mean something only within one shape, so nodes of another shape are compared
    // by rounded coordinates.
    auto passes = [this, sourcePoint, &at](const SweepTree* x) {
        const ShapeEdge& e = x->shape->edges[x->edge];
        if (x->shape == shape)
            return e.st == sourcePoint || e.en == sourcePoint;
        return x->roundedStart() == at || x->roundedEnd() == at;
    };
    SweepTree* insertLeft = nullptr;
    SweepTree* insertRight = nullptr;
    const double c = cross(sibling);
    if (c == 0) {
        insertLeft = sibling;
        insertRight = sibling->nextNode();
    } else if (c > 0) {
        SweepTree* x = sibling;
        insertRight = sibling->nextNode();
        // The walk starts at the sibling itself and stops at the first node that does not pass
        // through the point or does not lie to the right of the new edge. A collinear node stops
        // it too, so the new edge lands after that node.
        while (x && passes(x) && cross(x) > 0) {
            insertRight = x;
            x = x->prevNode();
        }
        insertLeft = x;
    } else {
        insertLeft = sibling;
        SweepTree* x = sibling->nextNode();
        // Collinear nodes are stepped over here, which again puts the new edge after them.
        while (x && passes(x) && cross(x) <= 0) {
            insertLeft = x;
            x = x->nextNode();
        }
        insertRight = x;
    }
    const int code = !insertRight ? positionRightmost : (!insertLeft ? positionLeftmost : positionBetween);
    return insertBetween(list, queue, insertLeft, insertRight, code, rebalance);
}

void SweepTree::DropEvent(SweepEventQueue& queue, int side)
{
    SweepEvent*& e = side == 0 ? leftEvent : rightEvent;
    if (e) {
        queue.Erase(e);
        e = nullptr;
    }
}

void SweepTree::DropEvents(SweepEventQueue& queue)
{
    DropEvent(queue, 0);
    DropEvent(queue, 1);
}

int SweepTree::RemoveFromSweep(SweepTreeList& list, SweepEventQueue& queue, bool rebalance)
{
    // Events go first, while the node still has its edge: Unlink needs that edge to find the
    // counters to lower.
    DropEvents(queue);
    const int res = Remove(list.root, rebalance);
    LeaveList();
    if (list.count <= 1) {
        list.count = 0;
        list.root = nullptr;
        return res;
    }
    list.count--;
    // With 5 nodes, removing nodes[1] moves nodes[4] into its place. Pointers to the last node
    // held elsewhere are stale after this; sweepSource has the current one where the shape keeps
    // it.
    SweepTree* last = &list.nodes[list.count];
    if (last != this)
        last->MoveToSlot(list, this);
    return res;
}

void SweepTree::MoveToSlot(SweepTreeList& list, SweepTree* slot)
{
    if (slot == this)
        return;
    TransferLinks(slot);
    slot->shape = shape;
    slot->edge = edge;
    slot->leftEvent = leftEvent;
    slot->rightEvent = rightEvent;
    if (list.root == this)
        list.root = slot;
    if (slot->shape && slot->shape->hasSweepSource && slot->edge >= 0)
        slot->shape->sweepSource[slot->edge].treeNode = slot;
    // This node is the right-hand one of its left event and the left-hand one of its right event,
    // hence the crossed names.
    if (leftEvent)
        leftEvent->right = slot;
    if (rightEvent)
        rightEvent->left = slot;
    leftEvent = nullptr;
    rightEvent = nullptr;
    ClearLinks();
}

// The two nodes stay where they are in the tree and trade only their edges, so no rebalancing is
// needed. Event pointers stay with the nodes, not the edges, and pending counters are found
// through a node's edge, so events of either node have to be dropped before the exchange. Both
// shapes need their sweepSource, which is written here without a test.
void SweepTree::ExchangeWithRight(SweepTreeList& /*list*/, SweepEventQueue& /*queue*/)
{
    SweepTree* r = nextNode();
    if (!r)
        return;
    std::swap(shape, r->shape);
    std::swap(edge, r->edge);
    shape->sweepSource[edge].treeNode = this;
    r->shape->sweepSource[r->edge].treeNode = r;
}
