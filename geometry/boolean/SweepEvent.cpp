/*
 * Ties a queued crossing to the two sweep nodes it lies between, and undoes that tie. The left
 * node reaches the event through its rightEvent and the right node through its leftEvent. Set
 * leaves the pending counters alone: SweepEventQueue::Push raises them and Unlink lowers them.
 */
#include "geometry/boolean/SweepEvent.h"

#include "geometry/boolean/Shape.h"
#include "geometry/boolean/SweepTree.h"

#include <algorithm>

namespace SweepEventDetail {

// The pending counter sits on the later end (larger index) of the node's edge.
void lowerPendingCounter(SweepTree* node)
{
    const ShapeEdge& e = node->shape->edges[node->edge];
    node->shape->pointWork[std::max(e.st, e.en)].mergeIndex--;
}

} // namespace SweepEventDetail

SweepEvent::~SweepEvent()
{
    Unlink();
}

void SweepEvent::Set(SweepTree* leftNode, SweepTree* rightNode, Geom::Point at, double tOnLeft, double tOnRight)
{
    left = leftNode;
    right = rightNode;
    position = at;
    tLeft = tOnLeft;
    tRight = tOnRight;
    heapPos = -1;
    left->rightEvent = this;
    right->leftEvent = this;
}

void SweepEvent::Unlink()
{
    if (left) {
        // The counter is found through the node's current edge, so this has to run before the node
        // is given another one.
        SweepEventDetail::lowerPendingCounter(left);
        left->rightEvent = nullptr;
        left = nullptr;
    }
    if (right) {
        SweepEventDetail::lowerPendingCounter(right);
        right->leftEvent = nullptr;
        right = nullptr;
    }
}

bool SweepEvent::comesAfter(const SweepEvent& other) const
{
    return position[Geom::Y] > other.position[Geom::Y]
        || (position[Geom::Y] == other.position[Geom::Y] && position[Geom::X] > other.position[Geom::X]);
}
