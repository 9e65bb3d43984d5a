import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "DeviceRules.js" as Rules

// Moving the head by hand: the pad (Shift held moves five steps, Ctrl a fifth of one), home, the
// origin, the Z axis and its home, and the networked engravers' work-frame reset.
ColumnLayout {
    id: pad
    property var side
    readonly property var device: side.device
    readonly property var rules: side.rules
    readonly property real step: Rules.numberOr(stepField.text, 10)
    readonly property real feed: Rules.numberOr(feedField.text, 6000)
    spacing: Theme.spacing

    // A pad button: move(shift, ctrl, step, feed) with the keys held when it was pressed.
    component JogButton: Button {
        id: jogButton
        property var move
        property int modifiers: Qt.NoModifier
        Layout.preferredWidth: 40
        // Sees the press for its keys and lets the button have it.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onPressed: {
                jogButton.modifiers = mouse.modifiers
                mouse.accepted = false
            }
        }
        onClicked: {
            move((modifiers & Qt.ShiftModifier) !== 0, (modifiers & Qt.ControlModifier) !== 0, pad.step, pad.feed)
            modifiers = Qt.NoModifier
        }
        ToolTip.visible: hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Shift: five steps; Ctrl: a fifth of a step")
    }

    // One line each, so that the labels have room in every language.
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: 4
        Label { text: qsTr("Step (mm)"); Layout.fillWidth: true }
        TextField {
            id: stepField
            objectName: "jogStep"
            Layout.preferredWidth: 90
            validator: DoubleValidator { bottom: 0.01; top: 1000 }
            text: pad.device ? String(pad.device.distance) : "10"
            onEditingFinished: if (pad.device) pad.device.distance = Rules.numberOr(text, 10)
        }
        Label { text: qsTr("Feed (mm/min)"); Layout.fillWidth: true }
        TextField {
            id: feedField
            objectName: "jogFeed"
            Layout.preferredWidth: 90
            validator: IntValidator { bottom: 1; top: 100000 }
            text: pad.device ? String(pad.device.speed) : "6000"
            onEditingFinished: if (pad.device) pad.device.speed = Rules.numberOr(text, 6000)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        GridLayout {
            Layout.alignment: Qt.AlignTop
            columns: 3
            rowSpacing: 2
            columnSpacing: 2
            enabled: pad.rules.jog
            Item { width: 1; height: 1 }
            JogButton { objectName: "jogUp"; text: "▲"; move: deviceController.upToolButton }
            Item { width: 1; height: 1 }
            JogButton { objectName: "jogLeft"; text: "◀"; move: deviceController.leftToolButton }
            Button {
                objectName: "goToOrigin"
                text: "⌂"
                Layout.preferredWidth: 40
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Go to the origin")
                onClicked: deviceController.originToolButton(true)
            }
            JogButton { objectName: "jogRight"; text: "▶"; move: deviceController.rightToolButton }
            Item { width: 1; height: 1 }
            JogButton { objectName: "jogDown"; text: "▼"; move: deviceController.downToolButton }
            Item { width: 1; height: 1 }
        }
        // Beside the pad: the short Z steps share a line, the longer words have one of their own.
        GridLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            columns: 2
            rowSpacing: 2
            enabled: pad.rules.home
            Button { objectName: "homeButton"; Layout.fillWidth: true; Layout.columnSpan: 2; text: qsTr("Home"); onClicked: deviceController.originToolButton(false) }
            Button { objectName: "zUp"; Layout.fillWidth: true; text: qsTr("Z +"); onClicked: deviceController.ZUpButton(1.0) }
            Button { objectName: "zDown"; Layout.fillWidth: true; text: qsTr("Z −"); onClicked: deviceController.ZDownButton(1.0) }
            Button {
                objectName: "zHome"
                Layout.fillWidth: true
                Layout.columnSpan: 2
                text: qsTr("Z home")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Home the Z axis")
                onClicked: deviceController.zReset()
            }
        }
    }
    // Below the pad, as wide as the column: its words are long in most languages; where they are
    // still cut, the tool tip holds them whole.
    Button {
        objectName: "workframeReset"
        Layout.fillWidth: true
        enabled: pad.rules.home
        text: qsTr("Reset work frame")
        ToolTip.visible: hovered && implicitContentWidth > availableWidth
        ToolTip.text: text
        visible: pad.device !== null && side.status !== Device.DISCONNECT && Rules.isNetworked(pad.device.deviceType())
        onClicked: deviceController.workframeReset()
    }
}
