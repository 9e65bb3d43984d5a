import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "DeviceRules.js" as Rules

// The connected engraver: what it is and does, and moving its head by hand (jog pad, home,
// origin, Z, a typed position or a click on the canvas), the laser's fire, light, air and fan.
ColumnLayout {
    id: panel
    property var side
    readonly property var device: side.device
    readonly property var rules: side.rules
    spacing: 4

    function number(text, fallback) {
        var value = Number(text)
        return isFinite(value) && text !== "" ? value : fallback
    }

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

    RowLayout {
        Label { text: qsTr("Step (mm)") }
        TextField {
            id: stepField
            objectName: "jogStep"
            Layout.preferredWidth: 60
            validator: DoubleValidator { bottom: 0.01; top: 1000 }
            text: panel.device ? String(panel.device.distance) : "10"
            onEditingFinished: if (panel.device) panel.device.distance = panel.number(text, 10)
        }
        Label { text: qsTr("Feed (mm/min)") }
        TextField {
            id: feedField
            objectName: "jogFeed"
            Layout.preferredWidth: 70
            validator: IntValidator { bottom: 1; top: 100000 }
            text: panel.device ? String(panel.device.speed) : "6000"
            onEditingFinished: if (panel.device) panel.device.speed = panel.number(text, 6000)
        }
    }

    RowLayout {
        GridLayout {
            columns: 3
            rowSpacing: 2
            columnSpacing: 2
            enabled: panel.rules.jog
            readonly property real step: panel.number(stepField.text, 10)
            readonly property real feed: panel.number(feedField.text, 6000)
            Item { width: 1; height: 1 }
            Button { objectName: "jogUp"; text: "▲"; onClicked: deviceController.upToolButton(false, false, parent.step, parent.feed) }
            Item { width: 1; height: 1 }
            Button { objectName: "jogLeft"; text: "◀"; onClicked: deviceController.leftToolButton(false, false, parent.step, parent.feed) }
            Button {
                objectName: "goToOrigin"
                text: "⌂"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Go to the origin")
                onClicked: deviceController.originToolButton(true)
            }
            Button { objectName: "jogRight"; text: "▶"; onClicked: deviceController.rightToolButton(false, false, parent.step, parent.feed) }
            Item { width: 1; height: 1 }
            Button { objectName: "jogDown"; text: "▼"; onClicked: deviceController.downToolButton(false, false, parent.step, parent.feed) }
            Item { width: 1; height: 1 }
        }
        ColumnLayout {
            enabled: panel.rules.home
            Button { objectName: "homeButton"; text: qsTr("Home"); onClicked: deviceController.originToolButton(false) }
            Button { objectName: "zUp"; text: qsTr("Z +"); onClicked: deviceController.ZUpButton(1.0) }
            Button { objectName: "zDown"; text: qsTr("Z −"); onClicked: deviceController.ZDownButton(1.0) }
        }
    }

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
            onClicked: deviceController.movingCoordinates(["X", "Y"], [panel.number(moveX.text, 0), panel.number(moveY.text, 0)], true)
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

    GridLayout {
        id: airGrid
        objectName: "airSettings"
        columns: 2
        visible: panel.device !== null && (panel.device.strongAir >= 0 || panel.device.fanSpeedHigh >= 0)
        enabled: panel.rules.air
        readonly property int airStep: panel.device ? Math.max(1, panel.device.airStep) : 1
        Label { text: qsTr("Air strong / weak"); visible: panel.device && panel.device.strongAir >= 0 }
        RowLayout {
            visible: panel.device && panel.device.strongAir >= 0
            SpinBox { id: strongAir; objectName: "strongAir"; from: 0; to: 1000; editable: true; value: panel.device ? panel.device.strongAir / airGrid.airStep : 0 }
            SpinBox { id: weakAir; objectName: "weakAir"; from: 0; to: 1000; editable: true; value: panel.device ? panel.device.weakAir / airGrid.airStep : 0 }
        }
        Label { text: qsTr("Fan high / low"); visible: panel.device && panel.device.fanSpeedHigh >= 0 }
        RowLayout {
            visible: panel.device && panel.device.fanSpeedHigh >= 0
            SpinBox { id: fanHigh; objectName: "fanHigh"; from: 0; to: 100; editable: true; value: panel.device ? panel.device.fanSpeedHigh : 0 }
            SpinBox { id: fanLow; objectName: "fanLow"; from: 0; to: 100; editable: true; value: panel.device ? panel.device.fanSpeedLow : 0 }
        }
        Item { width: 1; height: 1 }
        Button {
            objectName: "applyAir"
            text: qsTr("Apply")
            onClicked: {
                var d = panel.device
                var step = airGrid.airStep
                if (d.strongAir >= 0) {
                    d.strongAir = strongAir.value * step
                    d.weakAir = weakAir.value * step
                }
                if (d.fanSpeedHigh >= 0) {
                    d.fanSpeedHigh = fanHigh.value
                    d.fanSpeedLow = fanLow.value
                }
                d.setAirSetting()
            }
        }
    }
}
