/*
 * Calls exit on redo and enters the remembered shape again on undo, so that shape must still
 * exist.
 */
#include "canvas/VgEditNodeExitCommand.h"

#include "canvas/VgEditNode.h"

VgEditNodeExitCommand::VgEditNodeExitCommand(VgEditNode* editor, VgShape* shape)
    : editor(editor), shape(shape)
{
}

VgEditNodeExitCommand::~VgEditNodeExitCommand() = default;

void VgEditNodeExitCommand::undo()
{
    editor->enter(shape);
}

void VgEditNodeExitCommand::redo()
{
    editor->exit();
}
