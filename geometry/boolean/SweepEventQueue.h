#pragma once
// Binary min-heap of crossing events in sweep order; eventSlots stay dense so that the pool is
// allocated once per sweep.
#include <2geom/point.h>

class SweepEvent;
class SweepTree;

class SweepEventQueue
{
public:
    explicit SweepEventQueue(int capacity);
    virtual ~SweepEventQueue();
    SweepEventQueue(const SweepEventQueue&) = delete;
    SweepEventQueue& operator=(const SweepEventQueue&) = delete;

    SweepEvent* Push(SweepTree* left, SweepTree* right, Geom::Point position, double tLeft, double tRight);
    bool Peek(SweepTree*& left, SweepTree*& right, Geom::Point& position, double& tLeft, double& tRight) const;
    bool Pop(SweepTree*& left, SweepTree*& right, Geom::Point& position, double& tLeft, double& tRight);
    void Erase(SweepEvent* event);
    // Copies the event into another slot; its nodes and its heap entry follow it there.
    void MoveToSlot(SweepEvent* event, int slot);

    int count = 0;
    int capacity = 0;
    int* heap = nullptr;
    // Named apart from Qt's `slots` keyword macro.
    SweepEvent* eventSlots = nullptr;

private:
    void moveUp(int position);
    void moveDown(int position);
    void swapHeap(int a, int b);
    const SweepEvent& at(int position) const;
};
