#pragma once
// One node edit: the edited shape's path and node selection before and after, and the shape's
// node kinds kept in step with the path's elements.
#include <QList>
#include <QPainterPath>
#include <QUndoCommand>

class VgEditNode;
class VgShape;

class VgEditNodeCommand : public QUndoCommand
{
public:
    VgEditNodeCommand(VgEditNode* editor, VgShape* shape, const QPainterPath& pathBefore,
                      const QPainterPath& pathAfter, const QList<int>& selectionBefore,
                      const QList<int>& selectionAfter);
    ~VgEditNodeCommand() override;
    void undo() override;
    void redo() override;

    // The first index at which the paths' elements differ, or the last index both share.
    static int firstDifferentElement(const QPainterPath& a, const QPainterPath& b);
    static bool sameElement(const QPainterPath::Element& a, const QPainterPath::Element& b);

private:
    // Brings the shape's node kinds in line with the path after.
    void remapNodeModes();
    // Sets the editor's selection and refreshes the editor and the enclosing group.
    void refresh(const QList<int>& selection);

    VgEditNode* editor;
    VgShape* shape;
    QPainterPath pathBefore;
    QPainterPath pathAfter;
    QList<int> selectionBefore;
    QList<int> selectionAfter;
    QList<int> nodeModesBefore;
    // The kind asked for by the action that made this edit, taken from the editor on the first
    // redo so that a later redo records the same kinds; -2 until then.
    int nodeMode = -2;
    // Where the shape stood when an edit down to one point removed it, so undo keeps the order.
    int removedAt = -1;
};
