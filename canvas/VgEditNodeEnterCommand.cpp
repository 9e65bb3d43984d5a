/*
 * Calls the editor's enter on redo and exit on undo; both raw pointers must outlive the command.
 */
#include "canvas/VgEditNodeEnterCommand.h"

#include "canvas/VgEditNode.h"

VgEditNodeEnterCommand::VgEditNodeEnterCommand(VgEditNode* editor, VgShape* shape)
    : editor(editor), shape(shape)
{
}

VgEditNodeEnterCommand::~VgEditNodeEnterCommand() = default;

void VgEditNodeEnterCommand::undo()
{
    editor->exit();
}

void VgEditNodeEnterCommand::redo()
{
    editor->enter(shape);
}
