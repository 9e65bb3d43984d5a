/*
 * Undo and redo are the same operation on different snapshots, applied through one shared routine.
 */
#include "document/commands/VgTextSettingsCommand.h"

#include "document/VgText.h"

VgTextSettingsCommand::Settings VgTextSettingsCommand::Settings::of(const VgText* text)
{
    // The order must follow the field order of Settings; swapped spacings would still compile.
    return {text->getFont(), text->getLetterSpace(), text->getLineSpace()};
}

void VgTextSettingsCommand::Settings::applyTo(VgText* text) const
{
    text->setFont(font);
    text->setLetterSpace(letterSpace);
    text->setLineSpace(lineSpace);
    // Runs last, once the three values are all in place.
    text->genPath();
}

VgTextSettingsCommand::VgTextSettingsCommand(VgText* text, const Settings& before, const Settings& after)
    : text(text), before(before), after(after)
{
}

void VgTextSettingsCommand::redo()
{
    after.applyTo(text);
}

void VgTextSettingsCommand::undo()
{
    before.applyTo(text);
}
