import QtQuick 2.15
import QtQuick.Controls 2.15

// A number entry for a narrow panel: slim step buttons leave the digits room to show.
SpinBox {
    id: box
    editable: true
    implicitWidth: 92
    leftPadding: 24
    rightPadding: 24

    component StepButton: Rectangle {
        property alias sign: label.text
        property bool pressed: false
        property bool available: true
        height: parent.height
        implicitWidth: 22
        color: pressed ? Theme.stepButtonPressed : Theme.stepButton
        opacity: available && box.enabled ? 1 : 0.35
        Text {
            id: label
            anchors.centerIn: parent
            font.pixelSize: 15
            color: Theme.textOnLight
        }
    }

    down.indicator: StepButton {
        x: box.mirrored ? box.width - width : 0
        sign: "\u2212"
        pressed: box.down.pressed
        available: box.value > box.from
    }
    up.indicator: StepButton {
        x: box.mirrored ? 0 : box.width - width
        sign: "+"
        pressed: box.up.pressed
        available: box.value < box.to
    }
}
