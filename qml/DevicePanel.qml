import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "DeviceRules.js" as Rules

// The connected engraver: what it is and does, moving its head by hand (the pad, a typed
// position or a click on the canvas), the laser's fire and light, automatic focus, and the way to
// the machine's and the engraver's settings.
ColumnLayout {
    id: panel
    property var side
    readonly property var device: side.device
    readonly property var rules: side.rules
    spacing: Theme.spacing

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 8
        Label { text: qsTr("Status") }
        Label { objectName: "deviceStatus"; Layout.fillWidth: true; elide: Text.ElideRight; text: Rules.statusText(side.status) }
        Label { text: qsTr("Firmware") }
        Label { objectName: "firmwareVersion"; Layout.fillWidth: true; elide: Text.ElideRight; text: panel.device ? panel.device.firmwareVersion : "" }
        Label { text: qsTr("Serial number") }
        Label { objectName: "serialNumber"; Layout.fillWidth: true; elide: Text.ElideRight; text: deviceController.model ? deviceController.model.SN : "" }
        Label { text: qsTr("Position (mm)"); visible: panel.rules.connected }
        Label {
            objectName: "headPosition"
            Layout.fillWidth: true
            elide: Text.ElideRight
            visible: panel.rules.connected
            // A tenth of a millimetre: short enough for the column in every language.
            text: panel.device ? "X %1 Y %2 Z %3".arg(panel.device.posX.toFixed(1)).arg(panel.device.posY.toFixed(1))
                                                 .arg(panel.device.posZ.toFixed(1))
                               : ""
        }
    }

    // A resting engraver reports its head's position only when asked to; it keeps reporting
    // through jobs and frames until it disconnects.
    readonly property bool resting: panel.rules.connected && side.status === Device.READY
    function askForPosition() {
        if (resting)
            deviceController.coordinateRequest(true)
    }
    onRestingChanged: askForPosition()
    onDeviceChanged: askForPosition()
    // Made after the window's first frame, the panel may find an engraver resting already.
    Component.onCompleted: askForPosition()

    JogPad { side: panel.side; Layout.fillWidth: true }

    RowLayout {
        Layout.fillWidth: true
        enabled: panel.rules.jog
        Label { text: "X" }
        TextField {
            id: moveX
            objectName: "moveX"
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            validator: DoubleValidator {}
            text: "0"
        }
        Label { text: "Y" }
        TextField {
            id: moveY
            objectName: "moveY"
            Layout.fillWidth: true
            Layout.preferredWidth: 60
            validator: DoubleValidator {}
            text: "0"
        }
        Button {
            objectName: "moveTo"
            Layout.fillWidth: true
            text: qsTr("Move")
            onClicked: deviceController.movingCoordinates(["X", "Y"], [Rules.numberOr(moveX.text, 0), Rules.numberOr(moveY.text, 0)], true)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Button {
            objectName: "laserMove"
            Layout.fillWidth: true
            enabled: panel.rules.jog
            text: qsTr("Click to place")
            checkable: true
            checked: side.canvas ? side.canvas.state === "LaserMove" : false
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Click on the canvas to move the laser head there")
            onToggled: vgApplication.setState(checked ? "LaserMove" : "Select")
        }
        Button {
            id: fireButton
            objectName: "fireButton"
            // As wide as its words, leaving the room to the placing button.
            Layout.preferredWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
            text: checked ? qsTr("Laser off") : qsTr("Fire")
            checkable: true
            // Switching the laser off stays possible whatever happens meanwhile.
            enabled: checked || panel.rules.fire
            onToggled: deviceController.fire(checked, systemConfigCtl.laserFirePower)
        }
    }
    // A line of its own, leaving the placing button its room.
    Switch {
        objectName: "assistLight"
        text: qsTr("Light")
        visible: panel.device !== null && side.status !== Device.DISCONNECT && Rules.hasAssistLight(panel.device.deviceType())
        onToggled: deviceController.setAssistLight(0, checked)
    }

    AutoFocusButton { side: panel.side; Layout.fillWidth: true }

    Button {
        objectName: "deviceSettingsButton"
        Layout.fillWidth: true
        text: qsTr("Device settings")
        onClicked: settingsDialog.made().open()
    }
    FirstUse {
        id: settingsDialog
        document: "DeviceSettingsDialog.qml"
        settings: ({ side: panel.side })
    }
}
