#pragma once
// Leaves node editing of a shape; undoing edits the shape again.
#include <QUndoCommand>

class VgEditNode;
class VgShape;

class VgEditNodeExitCommand : public QUndoCommand
{
public:
    VgEditNodeExitCommand(VgEditNode* editor, VgShape* shape);
    ~VgEditNodeExitCommand() override;
    void undo() override;
    void redo() override;

private:
    VgEditNode* editor;
    VgShape* shape;
};
