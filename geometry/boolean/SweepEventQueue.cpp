/*
 * Hands out the sweep's pending crossings, earliest first. The heap array holds slot numbers, not
 * events, and each event records its own heap position, so one can be erased from the middle
 * without a search. Push takes the next free slot and Erase moves the last event into the gap,
 * which keeps slots 0 to count - 1 filled. That move changes an event's address, so a pointer
 * returned by Push may go stale after an Erase.
 */
#include "geometry/boolean/SweepEventQueue.h"

#include "geometry/boolean/Shape.h"
#include "geometry/boolean/SweepEvent.h"
#include "geometry/boolean/SweepTree.h"

#include <glib.h>

#include <algorithm>
#include <new>
#include <utility>

SweepEventQueue::SweepEventQueue(int capacity)
    : capacity(std::max(capacity, 0))
{
    heap = g_new0(int, this->capacity);
    // Raw memory: Push and MoveToSlot construct an event in a slot when they fill it.
    eventSlots = static_cast<SweepEvent*>(g_malloc(sizeof(SweepEvent) * static_cast<gsize>(this->capacity)));
}

SweepEventQueue::~SweepEventQueue()
{
    // Events still queued hold links into nodes that the sweep is discarding as well.
    g_free(eventSlots);
    g_free(heap);
}

const SweepEvent& SweepEventQueue::at(int position) const
{
    return eventSlots[heap[position]];
}

void SweepEventQueue::swapHeap(int a, int b)
{
    std::swap(heap[a], heap[b]);
    eventSlots[heap[a]].heapPos = a;
    eventSlots[heap[b]].heapPos = b;
}

void SweepEventQueue::moveUp(int position)
{
    while (position > 0) {
        const int parent = (position - 1) / 2;
        if (!at(parent).comesAfter(at(position)))
            break;
        swapHeap(parent, position);
        position = parent;
    }
}

void SweepEventQueue::moveDown(int position)
{
    for (;;) {
        const int l = 2 * position + 1;
        const int r = l + 1;
        if (l >= count)
            return;
        if (at(position).comesAfter(at(l))) {
            // The earlier child goes up, so that it may stand above its sibling. On a tie the
            // right child is taken, as comesAfter is strict.
            const bool leftFirst = r >= count || at(r).comesAfter(at(l));
            const int child = leftFirst ? l : r;
            swapHeap(position, child);
            position = child;
        } else if (r < count && at(position).comesAfter(at(r))) {
            swapHeap(position, r);
            position = r;
        } else {
            return;
        }
    }
}

SweepEvent* SweepEventQueue::Push(SweepTree* left, SweepTree* right, Geom::Point position, double tLeft,
                                  double tRight)
{
    // A full queue refuses the event before any node link or counter has changed.
    if (count >= capacity)
        return nullptr;
    SweepEvent* e = new (&eventSlots[count]) SweepEvent();
    e->Set(left, right, position, tLeft, tRight);
    e->heapPos = count;
    for (SweepTree* node : {left, right}) {
        const ShapeEdge& edge = node->shape->edges[node->edge];
        node->shape->pointWork[std::max(edge.st, edge.en)].mergeIndex++;
    }
    // The new event has the same number as slot and as heap position. With 3 events queued it gets
    // slot 3 and position 3, and moveUp first compares it with position (3 - 1) / 2 = 1.
    heap[count] = count;
    count++;
    moveUp(count - 1);
    return e;
}

bool SweepEventQueue::Peek(SweepTree*& left, SweepTree*& right, Geom::Point& position, double& tLeft,
                           double& tRight) const
{
    if (count <= 0)
        return false;
    const SweepEvent& e = at(0);
    left = e.left;
    right = e.right;
    position = e.position;
    tLeft = e.tLeft;
    tRight = e.tRight;
    return true;
}

bool SweepEventQueue::Pop(SweepTree*& left, SweepTree*& right, Geom::Point& position, double& tLeft,
                          double& tRight)
{
    if (!Peek(left, right, position, tLeft, tRight))
        return false;
    // Peek has copied the values out by now; Erase clears the event's links and may reuse its
    // slot.
    Erase(&eventSlots[heap[0]]);
    return true;
}

void SweepEventQueue::MoveToSlot(SweepEvent* event, int slot)
{
    if (&eventSlots[slot] == event)
        return;
    // The slot is free (its event erased, or never used): an event of its own starts there.
    SweepEvent& dst = *new (&eventSlots[slot]) SweepEvent();
    dst.left = event->left;
    dst.right = event->right;
    dst.position = event->position;
    dst.tLeft = event->tLeft;
    dst.tRight = event->tRight;
    dst.heapPos = event->heapPos;
    if (dst.left)
        dst.left->rightEvent = &dst;
    if (dst.right)
        dst.right->leftEvent = &dst;
    if (dst.heapPos >= 0)
        heap[dst.heapPos] = slot;
    // With its links cleared, the old slot's event can no longer lower the counters that now
    // belong to the copy.
    event->left = nullptr;
    event->right = nullptr;
}

void SweepEventQueue::Erase(SweepEvent* event)
{
    const int h = event->heapPos;
    const int k = static_cast<int>(event - eventSlots);
    event->Unlink();
    if (count <= 1) {
        count = 0;
        return;
    }
    count--;
    const int m = count;
    // This comes before the heap is repaired, because it may rewrite heap[m], which is read next.
    // With 5 events, erasing slot 1 at heap position 0 moves slot 4 into slot 1, then copies
    // heap[4] to heap[0].
    if (k != m)
        MoveToSlot(&eventSlots[m], k);
    if (h != m) {
        heap[h] = heap[m];
        eventSlots[heap[h]].heapPos = h;
        const int before = heap[h];
        // The entry taken from the heap's end may come from another branch, so it can belong above
        // h as well as below. Only if it did not rise is it tried downwards.
        moveUp(h);
        if (heap[h] == before)
            moveDown(h);
    }
}
