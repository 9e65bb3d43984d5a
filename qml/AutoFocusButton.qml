import QtQuick 2.15
import QtQuick.Controls 2.15
import org.Vg.qml 1.0

// Automatic focusing from the engraver panel: shown for the models that focus by themselves,
// usable while the head may move, and followed in its own dialog.
Button {
    id: button
    objectName: "autoFocusButton"
    property var side
    readonly property alias autoFocus: focus
    text: qsTr("Autofocus")
    visible: side.rules.connected && side.device !== null && side.device.isSupportAutoFocus && focus.supportAutoFocus === 1
    enabled: side.rules.jog
    onClicked: dialog.made().start()

    LaserAutoFocus { id: focus; objectName: "laserAutoFocus" }
    FirstUse {
        id: dialog
        document: "AutoFocusDialog.qml"
        settings: ({
            autoFocus: button.autoFocus,
            device: Qt.binding(function() { return button.side.device }),
            connected: Qt.binding(function() { return button.side.rules.connected })
        })
    }
}
