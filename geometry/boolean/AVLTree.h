#pragma once
// A threaded AVL node: tree links plus an in-order doubly linked list, so that a node's
// neighbours on the sweep line are read in constant time.

// Where a new node goes relative to the nodes the search found.
enum SweepPositionCode : int {
    positionAfterFound = 1,
    positionLeftmost = 2,
    positionRightmost = 3,
    positionBetween = 4,
};

// Non-zero results of the tree operations.
enum AVLResult : int { avlOk = 0, avlMissingChild = 1, avlBrokenTree = 2, avlBadPosition = 3 };

class AVLTree
{
public:
    AVLTree() = default;
    virtual ~AVLTree();
    AVLTree(const AVLTree&) = delete;
    AVLTree& operator=(const AVLTree&) = delete;

    AVLTree* prev = nullptr;
    AVLTree* next = nullptr;
    AVLTree* leftChild = nullptr;
    AVLTree* rightChild = nullptr;
    AVLTree* parent = nullptr;
    int balance = 0;

    int Link(AVLTree*& root, int code, AVLTree* insertLeft, AVLTree* insertRight);
    int Insert(AVLTree*& root, int code, AVLTree* insertLeft, AVLTree* insertRight, bool rebalance);
    // Called on the node reached from `from` (one of its children) after an insertion below it.
    int RebalanceAfterInsert(AVLTree* from, AVLTree*& root);
    int Unlink(AVLTree*& root, AVLTree*& start, int& side);
    int Remove(AVLTree*& root, bool rebalance);
    // Called on the node whose `side` (-1 left, +1 right) may have lost height.
    int RebalanceAfterRemove(int side, AVLTree*& root);
    static AVLTree* Extreme(AVLTree* node, int side);
    // The leftmost node of the right subtree, or this node when it has no right child.
    AVLTree* LeftmostOfRight();
    // The in-order neighbour on one side (0 left, 1 right) found through the tree links alone;
    // null at that end of the tree.
    AVLTree* NextInTree(int side);
    void TransferLinks(AVLTree* other);
    // Puts this node into the in-order list between two nodes (either may be null).
    void SpliceBetween(AVLTree* before, AVLTree* after);
    // Makes other this node's list neighbour on one side (0: other comes before, 1: after).
    void LinkNeighbour(AVLTree* other, int side);
    void LeaveList();
    void ClearLinks();

private:
    void replaceInParent(AVLTree* replacement, AVLTree*& root);
    static AVLTree* rotateLeft(AVLTree* p, AVLTree*& root);
    static AVLTree* rotateRight(AVLTree* p, AVLTree*& root);
    static AVLTree* doubleRotate(AVLTree* p, bool rightHeavy, AVLTree*& root);
};
