/*
 * Keeps nodes in a height-balanced tree and, at the same time, in a doubly linked list in the same
 * order. The nodes carry their own links, and the caller holds the root, which is passed by
 * reference because rotations and removals may replace it. Inserting and removing first change the
 * links and then walk up through the parents to restore the balance. A positive balance means the
 * left side is taller, a negative one the right; between operations it stays within -1 to 1 if
 * rebalancing is left on.
 */
#include "geometry/boolean/AVLTree.h"

// Mends just the list. Parent and children are not told, so a node still in a tree must be taken
// out with Remove first.
AVLTree::~AVLTree()
{
    LeaveList();
}

// Side 0 follows left children to the end, any other value right children.
AVLTree* AVLTree::Extreme(AVLTree* node, int side)
{
    if (!node)
        return nullptr;
    for (;;) {
        AVLTree* child = side == 0 ? node->leftChild : node->rightChild;
        if (!child)
            return node;
        node = child;
    }
}

AVLTree* AVLTree::LeftmostOfRight()
{
    return rightChild ? Extreme(rightChild, 0) : this;
}

// Finds the neighbour in order from the tree links alone, not the list: side 0 gives the one
// before, otherwise the one after. Without a subtree on that side it climbs until it leaves a
// subtree from the opposite side; past either end the result is null.
AVLTree* AVLTree::NextInTree(int side)
{
    AVLTree* towards = side == 0 ? leftChild : rightChild;
    if (towards)
        return Extreme(towards, side == 0 ? 1 : 0);
    AVLTree* node = this;
    while (node->parent && (side == 0 ? node->parent->leftChild : node->parent->rightChild) == node)
        node = node->parent;
    return node->parent;
}

// The two must be neighbours already, since nodes between them would drop out of the list. Null
// stands for an end of the list.
void AVLTree::SpliceBetween(AVLTree* before, AVLTree* after)
{
    prev = before;
    next = after;
    if (before)
        before->next = this;
    if (after)
        after->prev = this;
}

// Sets one side only; the former neighbour on that side keeps its pointer to this node.
void AVLTree::LinkNeighbour(AVLTree* other, int side)
{
    if (side == 0) {
        prev = other;
        if (other)
            other->next = this;
    } else {
        next = other;
        if (other)
            other->prev = this;
    }
}

// Clearing both pointers makes a second call harmless, as when a removed node is destroyed.
void AVLTree::LeaveList()
{
    if (prev)
        prev->next = next;
    if (next)
        next->prev = prev;
    prev = nullptr;
    next = nullptr;
}

// Unlike LeaveList, this tells no neighbour; they go on pointing here.
void AVLTree::ClearLinks()
{
    prev = next = leftChild = rightChild = parent = nullptr;
    balance = 0;
}

// Puts other in this node's place in both tree and list. This node keeps its own pointers, and no
// root is updated, so a caller replacing the root must do that itself.
void AVLTree::TransferLinks(AVLTree* other)
{
    if (prev)
        prev->next = other;
    if (next)
        next->prev = other;
    if (parent) {
        if (parent->leftChild == this)
            parent->leftChild = other;
        if (parent->rightChild == this)
            parent->rightChild = other;
    }
    if (leftChild)
        leftChild->parent = other;
    if (rightChild)
        rightChild->parent = other;
    other->prev = prev;
    other->next = next;
    other->parent = parent;
    other->leftChild = leftChild;
    other->rightChild = rightChild;
    other->balance = balance;
}

// Attaches the node as a leaf without touching balances. Each position is checked before the first
// pointer is written, so a refused insertion leaves tree and list as they were. The node must come
// with cleared links.
int AVLTree::Link(AVLTree*& root, int code, AVLTree* insertLeft, AVLTree* insertRight)
{
    // In an empty tree the code and both neighbours are ignored.
    if (!root) {
        root = this;
        return avlOk;
    }
    switch (code) {
    // Goes directly after insertLeft: as its right child, or else at the far left of its right
    // subtree.
    case positionAfterFound: {
        if (!insertLeft)
            return avlBadPosition;
        if (!insertLeft->rightChild) {
            insertLeft->rightChild = this;
            parent = insertLeft;
        } else {
            AVLTree* host = insertLeft->LeftmostOfRight();
            if (host->leftChild)
                return avlBadPosition;
            host->leftChild = this;
            parent = host;
        }
        SpliceBetween(insertLeft, insertLeft->next);
        return avlOk;
    }
    case positionLeftmost:
        if (!insertRight || insertRight->leftChild)
            return avlBadPosition;
        insertRight->leftChild = this;
        parent = insertRight;
        SpliceBetween(insertRight->prev, insertRight);
        return avlOk;
    case positionRightmost:
        if (!insertLeft || insertLeft->rightChild)
            return avlBadPosition;
        insertLeft->rightChild = this;
        parent = insertLeft;
        SpliceBetween(insertLeft, insertLeft->next);
        return avlOk;
    case positionBetween:
        if (!insertLeft || !insertRight)
            return avlBadPosition;
        // Of two neighbours one has the facing slot free. If 20 has a left subtree, its neighbour
        // 10 is the rightmost node there and has no right child.
        if (!insertRight->leftChild) {
            insertRight->leftChild = this;
            parent = insertRight;
        } else {
            if (insertLeft->rightChild)
                return avlBadPosition;
            insertLeft->rightChild = this;
            parent = insertLeft;
        }
        SpliceBetween(insertLeft, insertRight);
        return avlOk;
    default:
        return avlBadPosition;
    }
}

int AVLTree::Insert(AVLTree*& root, int code, AVLTree* insertLeft, AVLTree* insertRight, bool rebalance)
{
    int res = Link(root, code, insertLeft, insertRight);
    if (res != avlOk)
        return res;
    // The first node has no parent and needs no balancing.
    if (rebalance && parent)
        return parent->RebalanceAfterInsert(this, root);
    return avlOk;
}

// A null replacement simply empties the slot, as when a leaf is removed. This node's own parent
// pointer is left alone.
void AVLTree::replaceInParent(AVLTree* replacement, AVLTree*& root)
{
    if (parent) {
        if (parent->leftChild == this)
            parent->leftChild = replacement;
        else if (parent->rightChild == this)
            parent->rightChild = replacement;
    } else if (root == this) {
        root = replacement;
    }
    if (replacement)
        replacement->parent = parent;
}

// Needs a right child. That child's left subtree lies between the two in order, so it can move
// under p. Balances are left to the caller.
AVLTree* AVLTree::rotateLeft(AVLTree* p, AVLTree*& root)
{
    AVLTree* r = p->rightChild;
    p->rightChild = r->leftChild;
    if (r->leftChild)
        r->leftChild->parent = p;
    // Must come before p gets its new parent, because it reads the old one.
    p->replaceInParent(r, root);
    r->leftChild = p;
    p->parent = r;
    return r;
}

AVLTree* AVLTree::rotateRight(AVLTree* p, AVLTree*& root)
{
    AVLTree* l = p->leftChild;
    p->leftChild = l->rightChild;
    if (l->rightChild)
        l->rightChild->parent = p;
    p->replaceInParent(l, root);
    l->rightChild = p;
    p->parent = l;
    return l;
}

// Rotation through the inner grandchild g of the heavy side; g ends where p was.
AVLTree* AVLTree::doubleRotate(AVLTree* p, bool rightHeavy, AVLTree*& root)
{
    AVLTree* child = rightHeavy ? p->rightChild : p->leftChild;
    AVLTree* g = rightHeavy ? child->leftChild : child->rightChild;
    // Checked before the first rotation, so a failure here changes nothing.
    if (!g)
        return nullptr;
    const int old = g->balance;
    if (rightHeavy) {
        rotateRight(child, root);
        rotateLeft(p, root);
        // p receives g's left subtree and child its right one. If g leaned right (old is -1), p's
        // new right side is one short, giving p 1 and child 0.
        p->balance = old < 0 ? 1 : 0;
        child->balance = old > 0 ? -1 : 0;
    } else {
        rotateLeft(child, root);
        rotateRight(p, root);
        p->balance = old > 0 ? -1 : 0;
        child->balance = old < 0 ? 1 : 0;
    }
    g->balance = 0;
    return g;
}

// Climbs from the new node's parent for as long as the subtree has grown taller.
int AVLTree::RebalanceAfterInsert(AVLTree* from, AVLTree*& root)
{
    AVLTree* node = this;
    AVLTree* child = from;
    while (node) {
        const bool fromLeft = node->leftChild == child;
        // An even node now leans and is one taller, so its parent has to be looked at too.
        if (node->balance == 0) {
            node->balance = fromLeft ? 1 : -1;
            child = node;
            node = node->parent;
            continue;
        }
        // The shorter side caught up; the height is unchanged and the climb ends.
        if ((node->balance > 0 && !fromLeft) || (node->balance < 0 && fromLeft)) {
            node->balance = 0;
            return avlOk;
        }
        if (node->balance < 0) {
            AVLTree* r = node->rightChild;
            if (!r)
                return avlMissingChild;
            // A straight chain takes one rotation, a bent one two. Inserting 1, 2, 3 leaves 1
            // leaning right twice over, and rotating left puts 2 on top. Either way the old height
            // returns, so no ancestor needs a change.
            if (r->balance < 0) {
                rotateLeft(node, root);
                node->balance = 0;
                r->balance = 0;
            } else if (!doubleRotate(node, true, root)) {
                return avlMissingChild;
            }
        } else {
            AVLTree* l = node->leftChild;
            if (!l)
                return avlMissingChild;
            if (l->balance > 0) {
                rotateRight(node, root);
                node->balance = 0;
                l->balance = 0;
            } else if (!doubleRotate(node, false, root)) {
                return avlMissingChild;
            }
        }
        return avlOk;
    }
    return avlOk;
}

// Takes the node out and reports where balancing must begin: start is the lowest node that lost
// height on one side, side is -1 for its left and 1 for its right.
int AVLTree::Unlink(AVLTree*& root, AVLTree*& start, int& side)
{
    start = nullptr;
    side = 0;
    LeaveList();
    if (!leftChild || !rightChild) {
        AVLTree* replacement = leftChild ? leftChild : rightChild;
        start = parent;
        if (parent)
            side = parent->leftChild == this ? -1 : 1;
        replaceInParent(replacement, root);
    } else {
        // With two children, the node just before this one in order takes its place, which keeps
        // the order intact.
        AVLTree* r = Extreme(leftChild, 1);
        if (r->rightChild)
            return avlBrokenTree;
        if (r == leftChild) {
            replaceInParent(r, root);
            r->rightChild = rightChild;
            rightChild->parent = r;
            // The replacement moved up with its own left subtree, so its left side is the one that
            // shrank.
            start = r;
            side = -1;
        } else {
            // The replacement sat deeper, so its former parent loses height on the right. Removing
            // 20 above 10 and 30, where 10 has right child 15, puts 15 on top and starts at 10.
            AVLTree* rp = r->parent;
            rp->rightChild = r->leftChild;
            if (r->leftChild)
                r->leftChild->parent = rp;
            replaceInParent(r, root);
            r->leftChild = leftChild;
            leftChild->parent = r;
            r->rightChild = rightChild;
            rightChild->parent = r;
            start = rp;
            side = 1;
        }
        // It stands in the removed node's position and so takes over that balance; the climb from
        // start corrects it if needed.
        r->balance = balance;
    }
    if (root == this)
        root = nullptr;
    leftChild = rightChild = parent = nullptr;
    balance = 0;
    return avlOk;
}

// The node is not deleted; its links and balance are reset, so it can be inserted again.
int AVLTree::Remove(AVLTree*& root, bool rebalance)
{
    AVLTree* start = nullptr;
    int side = 0;
    int res = Unlink(root, start, side);
    if (res != avlOk)
        return res;
    if (rebalance && start)
        return start->RebalanceAfterRemove(side, root);
    return res;
}

// Unlike an insertion, a removal may need a rotation at several levels, since a rotation can
// itself leave the subtree shorter.
int AVLTree::RebalanceAfterRemove(int side, AVLTree*& root)
{
    AVLTree* node = this;
    while (node) {
        AVLTree* top = node;
        // Both sides were equal, so the height stays and the climb ends.
        if (node->balance == 0) {
            node->balance = side < 0 ? -1 : 1;
            return avlOk;
        }
        if ((node->balance > 0 && side < 0) || (node->balance < 0 && side > 0)) {
            // The taller side lost height: this subtree shrank.
            node->balance = 0;
        } else if (node->balance > 0) {
            AVLTree* s = node->leftChild;
            if (!s)
                return avlMissingChild;
            if (s->balance > 0) {
                top = rotateRight(node, root);
                node->balance = 0;
                s->balance = 0;
            } else if (s->balance == 0) {
                rotateRight(node, root);
                s->balance = -1;
                node->balance = 1;
                return avlOk;
            } else {
                top = doubleRotate(node, false, root);
                if (!top)
                    return avlMissingChild;
            }
        } else {
            AVLTree* s = node->rightChild;
            if (!s)
                return avlMissingChild;
            if (s->balance < 0) {
                top = rotateLeft(node, root);
                node->balance = 0;
                s->balance = 0;
            } else if (s->balance == 0) {
                rotateLeft(node, root);
                s->balance = 1;
                node->balance = -1;
                return avlOk;
            } else {
                top = doubleRotate(node, true, root);
                if (!top)
                    return avlMissingChild;
            }
        }
        // After a rotation top is the new head of the subtree, so the climb and the side are taken
        // from it rather than from node.
        AVLTree* up = top->parent;
        if (!up)
            return avlOk;
        side = up->rightChild == top ? 1 : -1;
        node = up;
    }
    return avlOk;
}
