/*
 * Reads the weld flag once, at construction, and sets it or its opposite, so repeated runs cannot
 * drift as toggling the live flag could.
 */
#include "document/commands/VgTextWeldShapeCommand.h"

#include "app/shell/LogPrefix.h"
#include "document/VgText.h"

#include <QDebug>

VgTextWeldShapeCommand::VgTextWeldShapeCommand(WkProject* project, VgText* text, void*)
    : project(project), text(text), weld(text->getWeld())
{
    qInfo().noquote() << VG_LOG_PREFIX << "TextWeldShape";
}

void VgTextWeldShapeCommand::redo()
{
    text->setWeld(!weld);
    text->genPath();
}

void VgTextWeldShapeCommand::undo()
{
    text->setWeld(weld);
    text->genPath();
}
