#pragma once
// Switches a text's weld relative to the flag it had when the command was made.
#include <QUndoCommand>

class VgText;
class WkProject;

class VgTextWeldShapeCommand : public QUndoCommand
{
public:
    // The last argument is accepted for the callers' sake and not used.
    VgTextWeldShapeCommand(WkProject* project, VgText* text, void* unused);
    void undo() override;
    void redo() override;

private:
    WkProject* project;
    VgText* text;
    bool weld;
};
