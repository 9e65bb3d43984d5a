#pragma once
// Starts node editing of a shape; undoing leaves it.
#include <QUndoCommand>

class VgEditNode;
class VgShape;

class VgEditNodeEnterCommand : public QUndoCommand
{
public:
    VgEditNodeEnterCommand(VgEditNode* editor, VgShape* shape);
    ~VgEditNodeEnterCommand() override;
    void undo() override;
    void redo() override;

private:
    VgEditNode* editor;
    VgShape* shape;
};
