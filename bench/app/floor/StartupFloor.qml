import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// What any design program's window shows at least, in plain Qt Quick Controls 2: a menu bar, a
// tool bar of ten buttons and a list of four rows of spin boxes.
ApplicationWindow {
    visible: true
    width: 1280
    height: 800
    title: "Start-up floor"

    menuBar: MenuBar {
        Menu {
            title: "&File"
            Action { text: "&New" }
            Action { text: "&Open..." }
            Action { text: "&Save" }
            MenuSeparator {}
            Action { text: "&Quit" }
        }
        Menu {
            title: "&Edit"
            Action { text: "&Undo" }
            Action { text: "&Redo" }
        }
        Menu {
            title: "&Help"
            Action { text: "&About" }
        }
    }

    header: ToolBar {
        RowLayout {
            Repeater {
                model: 10
                ToolButton { text: "Tool " + (index + 1) }
            }
        }
    }

    ListView {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4
        model: 4
        delegate: RowLayout {
            Label { text: "Row " + (index + 1) }
            SpinBox { value: 10 }
            SpinBox { value: 20 }
            SpinBox { value: 30 }
        }
    }
}
