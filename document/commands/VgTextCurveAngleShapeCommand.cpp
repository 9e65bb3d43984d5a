/*
 * Switches a text between two stored curve angles. The angle is set before genPath in both
 * directions, because the path has to be generated from the new value.
 */
#include "document/commands/VgTextCurveAngleShapeCommand.h"

#include "document/VgText.h"

VgTextCurveAngleShapeCommand::VgTextCurveAngleShapeCommand(VgText* text, int previousAngle, int angle,
                                                           double previousTop, double top)
    : text(text), previousAngle(previousAngle), angle(angle), previousTop(previousTop), top(top)
{
}

void VgTextCurveAngleShapeCommand::redo()
{
    text->setCurveAngle(angle);
    text->genPath();
}

void VgTextCurveAngleShapeCommand::undo()
{
    text->setCurveAngle(previousAngle);
    text->genPath();
}
