#pragma once
// The pen tool's join: a newly drawn vector (second) and an existing shape (first) are replaced
// by the joined vector, directly in the project's top-level list.
#include <QUndoCommand>

class VgShape;
class WkProject;

class VgConnectVecorsCommand : public QUndoCommand
{
public:
    VgConnectVecorsCommand(WkProject* project, VgShape* first, VgShape* second, VgShape* joined);
    void undo() override;
    void redo() override;

private:
    WkProject* project;
    VgShape* first;
    VgShape* second;
    VgShape* joined;
};
