#pragma once
// The pool of sweep-line nodes of one sweep and the root of the line. Live nodes occupy
// slots 0 .. count-1; a removal moves the last node into the freed slot.
class AVLTree;
class Shape;
class SweepTree;

class SweepTreeList
{
public:
    explicit SweepTreeList(int capacity);
    virtual ~SweepTreeList();
    SweepTreeList(const SweepTreeList&) = delete;
    SweepTreeList& operator=(const SweepTreeList&) = delete;

    SweepTree* NewNode(Shape* shape, int edge);

    int count = 0;
    int capacity = 0;
    SweepTree* nodes = nullptr;
    AVLTree* root = nullptr;
};
