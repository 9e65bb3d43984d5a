/*
 * Hands out sweep nodes from one block of raw memory, constructing each in place in the next
 * unused slot.
 */
#include "geometry/boolean/SweepTreeList.h"

#include "geometry/boolean/SweepTree.h"

#include <algorithm>
#include <cstdlib>
#include <new>

SweepTreeList::SweepTreeList(int capacity)
    : capacity(std::max(capacity, 0))
{
    nodes = static_cast<SweepTree*>(std::malloc(sizeof(SweepTree) * static_cast<size_t>(std::max(this->capacity, 1))));
}

SweepTreeList::~SweepTreeList()
{
    std::free(nodes);
}

SweepTree* SweepTreeList::NewNode(Shape* shape, int edge)
{
    // A full pool gives null: enlarging the block would move live nodes.
    if (count >= capacity)
        return nullptr;
    SweepTree* node = new (&nodes[count]) SweepTree();
    node->Attach(shape, edge);
    count++;
    return node;
}
