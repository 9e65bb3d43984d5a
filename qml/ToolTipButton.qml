import QtQuick 2.15
import QtQuick.Controls 2.15

// A tool button that says what it does in a tool tip while the pointer rests on it.
ToolButton {
    property string tip
    ToolTip.visible: hovered
    ToolTip.text: tip
}
