#pragma once
// Changes the arc angle a text is set on.
#include <QUndoCommand>

class VgText;

class VgTextCurveAngleShapeCommand : public QUndoCommand
{
public:
    VgTextCurveAngleShapeCommand(VgText* text, int previousAngle, int angle, double previousTop, double top);
    void undo() override;
    void redo() override;

private:
    VgText* text;
    int previousAngle;
    int angle;
    // The top edge of the text's box before and after; kept with the edit.
    double previousTop;
    double top;
};
