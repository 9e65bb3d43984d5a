import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "DeviceRules.js" as Rules

// The connected engraver: what it is and does, moving its head by hand (the pad, a typed
// position or a click on the canvas), the laser's fire and light, and its settings.
ColumnLayout {
    id: panel
    property var side
    readonly property var device: side.device
    readonly property var rules: side.rules
    spacing: 4

    GridLayout {
        columns: 2
        columnSpacing: 8
        Label { text: qsTr("Status") }
        Label { objectName: "deviceStatus"; text: Rules.statusText(side.status) }
        Label { text: qsTr("Firmware") }
        Label { objectName: "firmwareVersion"; text: panel.device ? panel.device.firmwareVersion : "" }
        Label { text: qsTr("Serial number") }
        Label { objectName: "serialNumber"; text: deviceController.model ? deviceController.model.SN : "" }
    }

    JogPad { side: panel.side; Layout.fillWidth: true }

    RowLayout {
        enabled: panel.rules.jog
        Label { text: "X" }
        TextField {
            id: moveX
            objectName: "moveX"
            Layout.preferredWidth: 60
            validator: DoubleValidator {}
            text: "0"
        }
        Label { text: "Y" }
        TextField {
            id: moveY
            objectName: "moveY"
            Layout.preferredWidth: 60
            validator: DoubleValidator {}
            text: "0"
        }
        Button {
            objectName: "moveTo"
            text: qsTr("Move")
            onClicked: deviceController.movingCoordinates(["X", "Y"], [Rules.numberOr(moveX.text, 0), Rules.numberOr(moveY.text, 0)], true)
        }
        Button {
            objectName: "laserMove"
            text: qsTr("Click to place")
            checkable: true
            checked: side.canvas ? side.canvas.state === "LaserMove" : false
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Click on the canvas to move the laser head there")
            onToggled: vgApplication.setState(checked ? "LaserMove" : "Select")
        }
    }

    RowLayout {
        Button {
            id: fireButton
            objectName: "fireButton"
            text: checked ? qsTr("Laser off") : qsTr("Fire")
            checkable: true
            // Switching the laser off stays possible whatever happens meanwhile.
            enabled: checked || panel.rules.fire
            onToggled: deviceController.fire(checked, systemConfigCtl.laserFirePower)
        }
        Switch {
            objectName: "assistLight"
            text: qsTr("Light")
            visible: panel.device !== null && side.status !== Rules.Disconnected && Rules.hasAssistLight(panel.device.deviceType())
            onToggled: deviceController.setAssistLight(0, checked)
        }
    }

    DeviceSettings { side: panel.side; Layout.fillWidth: true }
}
