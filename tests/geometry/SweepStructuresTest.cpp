/*
 * Checks the balanced tree, the sweep line's nodes and the event queue, first with bare keyed
 * nodes and then on small shapes. The tree takes its order from the caller, who names a position
 * and the neighbours. Nodes and events sit in arrays of slots and point at each other, an edge
 * points back at its node, and the queue's heap holds slot numbers. Removal fills a gap with the
 * last slot's entry, so much of the checking is that these pointers follow an entry when it moves.
 */
#include "geometry/boolean/AVLTree.h"
#include "geometry/boolean/Shape.h"
#include "geometry/boolean/SweepEvent.h"
#include "geometry/boolean/SweepEventQueue.h"
#include "geometry/boolean/SweepTree.h"
#include "geometry/boolean/SweepTreeList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

// The tree does not compare keys itself; the test uses them to choose a position and to check the
// resulting order.
struct KeyedNode : AVLTree
{
    int key = 0;
};

// Returns the subtree's height, 0 when empty, and appends its nodes between the two recursive
// calls, which yields them in order. The balance is left height minus right height: a node with
// just a left leaf has 1 - 0 = 1, and 2 or -2 would be a missed rotation.
int checkSubtree(const AVLTree* n, const AVLTree* parent, std::vector<const AVLTree*>& inOrder)
{
    if (!n)
        return 0;
    EXPECT_EQ(n->parent, parent);
    const int l = checkSubtree(n->leftChild, n, inOrder);
    inOrder.push_back(n);
    const int r = checkSubtree(n->rightChild, n, inOrder);
    EXPECT_EQ(n->balance, l - r);
    EXPECT_LE(std::abs(l - r), 1);
    return 1 + std::max(l, r);
}

// Tree links, balances and the threaded list must all describe the same order.
void checkTree(const AVLTree* root, const std::vector<int>& expectedKeys)
{
    std::vector<const AVLTree*> inOrder;
    checkSubtree(root, nullptr, inOrder);
    // Must stop the test on a mismatch, because the loop below indexes expectedKeys by the tree's
    // own size.
    ASSERT_EQ(inOrder.size(), expectedKeys.size());
    for (size_t i = 0; i < inOrder.size(); ++i) {
        EXPECT_EQ(static_cast<const KeyedNode*>(inOrder[i])->key, expectedKeys[i]);
        EXPECT_EQ(inOrder[i]->prev, i ? inOrder[i - 1] : nullptr);
        EXPECT_EQ(inOrder[i]->next, i + 1 < inOrder.size() ? inOrder[i + 1] : nullptr);
        // The neighbours found through the tree links alone are the list's.
        auto* node = const_cast<AVLTree*>(inOrder[i]);
        EXPECT_EQ(node->NextInTree(0), node->prev);
        EXPECT_EQ(node->NextInTree(1), node->next);
        // With a right child, the leftmost node of that subtree is the in-order successor; without
        // one the call returns the node it started from.
        EXPECT_EQ(node->LeftmostOfRight(), node->rightChild ? node->next : node);
    }
}

// A shape whose edges the sweep nodes can name: points in sweep order, pointWork prepared.
struct SweepFixture
{
    Shape shape;
    SweepTreeList list{16};
    SweepEventQueue queue{16};

    // Adds two new points even where coordinates repeat, so edges that start at one place still
    // have separate end points and separate counters in pointWork.
    int edge(Geom::Point a, Geom::Point b)
    {
        const int p = shape.NewPoint(a);
        const int q = shape.NewPoint(b);
        const int e = shape.NewEdge(p, q);
        return e;
    }
    // Comes after a test's last edge() and before its first node(), which stores the new node in
    // sweepSource.
    void prepare()
    {
        shape.EnableSweepSource();
        shape.PreparePointWork();
        shape.PrepareSweepEdges();
    }
    SweepTree* node(int e)
    {
        SweepTree* n = list.NewNode(&shape, e);
        shape.sweepSource[e].treeNode = n;
        return n;
    }
    std::vector<int> lineEdges() const
    {
        std::vector<int> out;
        // The root can be anywhere in the line, so the walk first goes back to the head and then
        // reads forward. An empty line gives an empty list.
        const AVLTree* n = list.root;
        while (n && n->prev)
            n = n->prev;
        for (; n; n = n->next)
            out.push_back(static_cast<const SweepTree*>(n)->edge);
        return out;
    }
};

} // namespace

TEST(AVLTree, RandomInsertionsAndRemovalsStayBalancedAndThreaded)
{
    std::mt19937 rng(17);
    // Owns the nodes until the test ends, so a node taken out of the tree stays allocated. The map
    // beside it holds the nodes still linked, sorted by key, and so supplies the expected order.
    std::vector<std::unique_ptr<KeyedNode>> pool;
    std::map<int, KeyedNode*> live;
    AVLTree* root = nullptr;
    for (int step = 0; step < 2000; ++step) {
        // Below five live nodes a step inserts; otherwise about two steps in three do. The tree
        // therefore grows, and a removal has something to pick from.
        const bool insert = live.size() < 5 || rng() % 3 != 0;
        if (insert) {
            const int key = static_cast<int>(rng() % 100000);
            if (live.count(key))
                continue;
            pool.push_back(std::make_unique<KeyedNode>());
            KeyedNode* n = pool.back().get();
            n->key = key;
            AVLTree* left = nullptr;
            AVLTree* right = nullptr;
            int code = positionLeftmost;
            // Descends to the free child place where the key belongs. A missing left child makes
            // the node found the right neighbour and its prev the left one, and a missing right
            // child the reverse. A neighbour that is null makes the new node leftmost or
            // rightmost. In an empty tree the loop does not run and positionLeftmost stands.
            for (AVLTree* at = root; at;) {
                if (key < static_cast<KeyedNode*>(at)->key) {
                    if (!at->leftChild) {
                        right = at;
                        left = at->prev;
                        code = left ? positionBetween : positionLeftmost;
                        break;
                    }
                    at = at->leftChild;
                } else {
                    if (!at->rightChild) {
                        left = at;
                        right = at->next;
                        code = right ? positionBetween : positionRightmost;
                        break;
                    }
                    at = at->rightChild;
                }
            }
            ASSERT_EQ(n->Insert(root, code, left, right, true), avlOk);
            live[key] = n;
        } else {
            auto it = live.begin();
            std::advance(it, rng() % live.size());
            ASSERT_EQ(it->second->Remove(root, true), avlOk);
            live.erase(it);
        }
        if (step % 97 == 0 || step == 1999) {
            std::vector<int> keys;
            for (const auto& kv : live)
                keys.push_back(kv.first);
            checkTree(root, keys);
        }
    }
    // Removing every node leaves an empty tree.
    for (auto& kv : live)
        kv.second->Remove(root, true);
    EXPECT_EQ(root, nullptr);
}

TEST(AVLTree, LinkRefusesUnusablePositions)
{
    KeyedNode a, b, c;
    AVLTree* root = nullptr;
    EXPECT_EQ(a.Link(root, 99, nullptr, nullptr), avlOk); // an empty tree takes any code
    // A position between needs both neighbours, and a nonempty tree refuses unknown codes such as
    // 7. A refused link leaves b unlinked, so it can still go in as the right child of a.
    EXPECT_EQ(b.Link(root, positionBetween, &a, nullptr), avlBadPosition);
    EXPECT_EQ(b.Link(root, 7, &a, nullptr), avlBadPosition);
    EXPECT_EQ(b.Link(root, positionRightmost, &a, nullptr), avlOk);
    EXPECT_EQ(c.Link(root, positionRightmost, &a, nullptr), avlBadPosition); // a already has a right child
}

TEST(AVLTree, SpliceAndLinkNeighbours)
{
    KeyedNode a, b, c, d;
    b.SpliceBetween(&a, &c);
    EXPECT_EQ(a.next, &b);
    EXPECT_EQ(b.prev, &a);
    EXPECT_EQ(b.next, &c);
    EXPECT_EQ(c.prev, &b);
    d.SpliceBetween(&c, nullptr); // at the end of the list
    EXPECT_EQ(c.next, &d);
    EXPECT_EQ(d.next, nullptr);
    b.LeaveList();
    EXPECT_EQ(a.next, &c);
    EXPECT_EQ(c.prev, &a);
    // Side 0 sets prev and side 1 sets next, and the neighbour's opposite link is set with it.
    // With a null neighbour there is only the node's own link to write.
    b.LinkNeighbour(&a, 0);
    EXPECT_EQ(b.prev, &a);
    EXPECT_EQ(a.next, &b);
    b.LinkNeighbour(&c, 1);
    EXPECT_EQ(b.next, &c);
    EXPECT_EQ(c.prev, &b);
    d.LinkNeighbour(nullptr, 1);
    EXPECT_EQ(d.next, nullptr);
}

TEST(SweepTree, LocateBreaksTiesByDirection)
{
    SweepFixture f;
    const int vertical = f.edge({0, 0}, {0, 10});
    const int downRight = f.edge({0, 5}, {3, 8});
    const int downLeft = f.edge({0, 5}, {-3, 8});
    const int parallel = f.edge({0, 5}, {0, 9});
    const int degenerate = f.edge({0, 5}, {0, 5.0001});
    f.prepare();
    // Zeroed by hand after prepare(), as the short edge would otherwise still have a direction to
    // compare.
    f.shape.edgeGeometry[degenerate].rdx = Geom::Point(0, 0);
    SweepTree* n = f.node(vertical);
    // The one node is made root directly and the probes are located but not inserted, so each
    // result comes from a comparison with the vertical edge alone.
    f.list.root = n;
    SweepTree *l = nullptr, *r = nullptr;
    EXPECT_EQ(f.node(downRight)->Locate(f.list.root, {0, 5}, l, r, 1), positionRightmost);
    EXPECT_EQ(l, n);
    EXPECT_EQ(f.node(downLeft)->Locate(f.list.root, {0, 5}, l, r, 1), positionLeftmost);
    EXPECT_EQ(r, n);
    // Same direction: to the right of the existing node.
    EXPECT_EQ(f.node(parallel)->Locate(f.list.root, {0, 5}, l, r, 1), positionRightmost);
    // No direction to compare at all: right after the node found.
    EXPECT_EQ(f.node(degenerate)->Locate(f.list.root, {0, 5}, l, r, 1), positionAfterFound);
    EXPECT_EQ(l, n);
    EXPECT_EQ(r, nullptr);
    // Off the line the side product decides.
    EXPECT_EQ(f.node(downLeft)->Locate(f.list.root, {-1, 5}, l, r, 1), positionLeftmost);
}

TEST(SweepTree, LocateExactCountsOnlyPointsExactlyOnTheLine)
{
    SweepFixture f;
    const int vertical = f.edge({0, 0}, {0, 10});
    // The probe heads left, so at a point slightly right of the vertical edge its direction and
    // its side give opposite answers, which tells the two searches apart.
    const int downLeft = f.edge({0, 5}, {-3, 8});
    f.prepare();
    SweepTree* n = f.node(vertical);
    f.list.root = n;
    SweepTree* probe = f.node(downLeft);
    SweepTree *l = nullptr, *r = nullptr;
    // Exactly on the line: right after the node, whatever the new edge's direction.
    EXPECT_EQ(probe->LocateExact(f.list.root, {0, 5}, l, r), positionAfterFound);
    EXPECT_EQ(l, n);
    EXPECT_EQ(r, nullptr);
    // Within Locate's band but off the line: the side decides, not the direction.
    EXPECT_EQ(probe->Locate(f.list.root, {1e-9, 5}, l, r, 1), positionLeftmost);
    EXPECT_EQ(probe->LocateExact(f.list.root, {1e-9, 5}, l, r), positionRightmost);
    EXPECT_EQ(l, n);
}

TEST(SweepTree, DetachAndMoveToSlotKeepEventsAndLinksTrue)
{
    SweepFixture f;
    const int a = f.edge({0, 0}, {0, 10});
    const int b = f.edge({1, 0}, {1, 10});
    const int c = f.edge({2, 0}, {2, 10});
    f.prepare();
    SweepTree* na = f.node(a);
    SweepTree* nb = f.node(b);
    SweepTree* nc = f.node(c);
    ASSERT_EQ(na->InsertAtPoint(f.list, f.queue, &f.shape, f.shape.edges[a].st, true, 1), 0);
    ASSERT_EQ(nb->InsertAtPoint(f.list, f.queue, &f.shape, f.shape.edges[b].st, true, 1), 0);
    ASSERT_EQ(nc->InsertAtPoint(f.list, f.queue, &f.shape, f.shape.edges[c].st, true, 1), 0);
    // The middle node has an event on either side, so moving or detaching it must update one
    // event's right end and the other's left end.
    SweepEvent* ab = f.queue.Push(na, nb, {0.5, 5}, 0.5, 0.5);
    SweepEvent* bc = f.queue.Push(nb, nc, {1.5, 6}, 0.5, 0.5);

    // The middle node moves to a free slot: line place, edge and both events go with it.
    SweepTree* slot = f.list.NewNode(&f.shape, b);
    nb->MoveToSlot(f.list, slot);
    EXPECT_EQ(f.lineEdges(), (std::vector<int>{a, b, c}));
    EXPECT_EQ(slot->edge, b);
    EXPECT_EQ(f.shape.sweepSource[b].treeNode, slot);
    EXPECT_EQ(ab->right, slot);
    EXPECT_EQ(bc->left, slot);
    EXPECT_EQ(nb->leftEvent, nullptr);
    EXPECT_EQ(nb->next, nullptr);

    // Detached, it leaves the list (its neighbours joined) and its events no longer name it.
    slot->Detach();
    EXPECT_EQ(na->next, nc);
    EXPECT_EQ(nc->prev, na);
    EXPECT_EQ(ab->right, nullptr);
    EXPECT_EQ(bc->left, nullptr);
}

TEST(SweepTree, InsertNextToAndRemovalMovesTheLastSlot)
{
    SweepFixture f;
    const int a = f.edge({0, 0}, {-5, 10});
    const int b = f.edge({0, 0}, {0, 10});
    const int c = f.edge({0, 0}, {5, 10});
    const int d = f.edge({0, 0}, {0, 7});
    f.prepare();
    // Slots are handed out in the order of the node() calls: b gets 0, c 1, a 2 and d 3. Removing
    // b below therefore leaves a gap at slot 0 that d, the last, must fill.
    SweepTree* nb = f.node(b);
    ASSERT_EQ(nb->InsertAtPoint(f.list, f.queue, &f.shape, f.shape.edges[b].st, true, 1), 0);
    f.node(c)->InsertNextTo(f.list, f.queue, &f.shape, nb, f.shape.edges[b].st, true, 1);
    f.node(a)->InsertNextTo(f.list, f.queue, &f.shape, nb, f.shape.edges[b].st, true, 1);
    // A sibling with exactly the same direction: the new node goes right after it.
    f.node(d)->InsertNextTo(f.list, f.queue, &f.shape, nb, f.shape.edges[b].st, true, 1);
    EXPECT_EQ(f.lineEdges(), (std::vector<int>{a, b, d, c}));

    // An event between b and d, then b (slot 0) leaves: the last slot's node (edge d) moves into slot 0.
    SweepTree* nd = f.shape.sweepSource[d].treeNode;
    f.queue.Push(nb, nd, {0, 5}, 0.5, 0.5);
    SweepTree* nc = f.shape.sweepSource[c].treeNode;
    f.queue.Push(nd, nc, {1, 6}, 0.5, 0.5);
    // Read before the removal, because afterwards edge d has its node in another slot and nd no
    // longer names it.
    const int balanceOfD = nd->balance;
    nb->RemoveFromSweep(f.list, f.queue, true);
    EXPECT_EQ(f.list.count, 3);
    SweepTree* moved = &f.list.nodes[0];
    EXPECT_EQ(moved->edge, d);
    EXPECT_EQ(f.shape.sweepSource[d].treeNode, moved);
    // The d-c event (now in the queue's first slot, the b-d one having been erased) follows d.
    ASSERT_NE(moved->rightEvent, nullptr);
    EXPECT_EQ(moved->rightEvent, &f.queue.eventSlots[0]);
    EXPECT_EQ(moved->rightEvent->left, moved);
    // Node c stayed in slot 1, so the old pointer still names it; only the event's left end had to
    // change.
    EXPECT_EQ(moved->rightEvent->right, nc);
    EXPECT_EQ(moved->leftEvent, nullptr); // the event shared with b went with it
    EXPECT_EQ(moved->balance, balanceOfD);
    EXPECT_EQ(f.lineEdges(), (std::vector<int>{a, d, c}));
    EXPECT_EQ(f.queue.count, 1);

    // Removing the remaining nodes one by one ends with an empty line.
    while (f.list.count > 0)
        f.list.nodes[0].RemoveFromSweep(f.list, f.queue, true);
    // The loop above can keep removing slot 0 because each removal refills it from the last slot
    // until the count is 0.
    EXPECT_EQ(f.list.root, nullptr);
    EXPECT_EQ(f.queue.count, 0);
}

TEST(SweepEventQueue, SetAndMoveToSlotKeepNodesAndHeapPointingAtTheEvent)
{
    SweepFixture f;
    const int a = f.edge({0, 0}, {0, 10});
    const int b = f.edge({1, 0}, {1, 10});
    f.prepare();
    SweepTree* na = f.node(a);
    SweepTree* nb = f.node(b);
    SweepEvent loose;
    // Links both nodes to the event without putting it in a queue, which heapPos -1 records.
    loose.Set(na, nb, {0.5, 3}, 0.25, 0.75);
    EXPECT_EQ(loose.heapPos, -1);
    EXPECT_EQ(na->rightEvent, &loose);
    EXPECT_EQ(nb->leftEvent, &loose);
    EXPECT_EQ(loose.position, Geom::Point(0.5, 3));
    EXPECT_EQ(loose.tLeft, 0.25);
    EXPECT_EQ(loose.tRight, 0.75);
    loose.left = loose.right = nullptr; // not queued: nothing to unlink
    na->rightEvent = nb->leftEvent = nullptr;

    SweepEvent* queued = f.queue.Push(na, nb, {0.5, 4}, 0.5, 0.5);
    // The heap stores slot numbers, so its entry must change to 5, and both nodes must point at
    // the new slot. The old slot's node pointers are cleared so that it names no node.
    f.queue.MoveToSlot(queued, 5);
    SweepEvent* moved = &f.queue.eventSlots[5];
    EXPECT_EQ(f.queue.heap[moved->heapPos], 5);
    EXPECT_EQ(na->rightEvent, moved);
    EXPECT_EQ(nb->leftEvent, moved);
    EXPECT_EQ(moved->position, Geom::Point(0.5, 4));
    EXPECT_EQ(queued->left, nullptr);
    EXPECT_EQ(queued->right, nullptr);
}

TEST(SweepEventQueue, OrderDensityAndPendingCounters)
{
    SweepFixture f;
    std::vector<int> edges;
    for (int i = 0; i < 8; ++i)
        edges.push_back(f.edge({double(i), 0}, {double(i), 10 + i}));
    f.prepare();
    std::vector<SweepTree*> nodes;
    for (int e : edges)
        nodes.push_back(f.node(e));
    // Event i joins nodes i and i + 1; these places need not lie on the edges, as only their order
    // counts. Sorted by y, then x, they run (9, 1), (1, 2), (2, 2), (5, 2), (0, 5), (3, 5), (4,
    // 7), with ties at y = 2 and y = 5.
    const Geom::Point positions[] = {{3, 5}, {1, 2}, {0, 5}, {2, 2}, {9, 1}, {4, 7}, {5, 2}};
    std::vector<SweepEvent*> events;
    for (int i = 0; i < 7; ++i)
        events.push_back(f.queue.Push(nodes[i], nodes[i + 1], positions[i], 0, 0));
    // Each node's later end counts the events waiting on it.
    EXPECT_EQ(f.shape.pointWork[f.shape.edges[edges[1]].en].mergeIndex, 2);
    EXPECT_EQ(f.shape.pointWork[f.shape.edges[edges[0]].en].mergeIndex, 1);

    // Checks what must hold after each removal: the heap's entries name slots below count, an
    // event's heapPos leads back to its heap entry, and both nodes point at the slot where the
    // event now is.
    auto checkDense = [&f]() {
        for (int k = 0; k < f.queue.count; ++k) {
            const SweepEvent& e = f.queue.eventSlots[f.queue.heap[k]];
            EXPECT_EQ(e.heapPos, k);
            EXPECT_LT(f.queue.heap[k], f.queue.count);
            EXPECT_EQ(e.left->rightEvent, &e);
            EXPECT_EQ(e.right->leftEvent, &e);
        }
    };
    // Erase the heap's first event, one in the middle and the one in the last slot.
    f.queue.Erase(&f.queue.eventSlots[f.queue.heap[0]]);
    checkDense();
    f.queue.Erase(&f.queue.eventSlots[f.queue.heap[f.queue.count / 2]]);
    checkDense();
    // The last slot is the case with no gap to fill, so no other event has to change slots.
    f.queue.Erase(&f.queue.eventSlots[f.queue.count - 1]);
    checkDense();
    EXPECT_EQ(f.queue.count, 4);

    SweepTree *l = nullptr, *r = nullptr;
    Geom::Point at, previous(-1e9, -1e9);
    double tl = 0, tr = 0;
    while (f.queue.Pop(l, r, at, tl, tr)) {
        // Strictly increasing is the right test because no two positions are equal.
        EXPECT_TRUE(at[Geom::Y] > previous[Geom::Y]
                    || (at[Geom::Y] == previous[Geom::Y] && at[Geom::X] > previous[Geom::X]));
        previous = at;
        checkDense();
    }
    // Push counts an event at the later end of both its edges, and Erase and Pop must each take
    // that back, so no counter may be left above 0.
    for (int e : edges)
        EXPECT_EQ(f.shape.pointWork[f.shape.edges[e].en].mergeIndex, 0);
    for (SweepTree* n : nodes) {
        EXPECT_EQ(n->leftEvent, nullptr);
        EXPECT_EQ(n->rightEvent, nullptr);
    }
}
