import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// One layer: colour, name, mode and switches on the first line, speed, power and passes below.
// A click makes it current, a right click flashes its shapes on the canvas.
Frame {
    id: row
    objectName: "layerRow" + index
    // The delegate's model object; named so that the controls' own model properties do not hide it.
    readonly property var entry: model
    property bool current: false
    signal chosen()
    signal flashRequested()
    signal parametersRequested()
    padding: 4

    // A switch of the layer, faded while off. The fade is in the icon's own colour and the
    // background's opacity, not the button's: a picture drawn at part opacity is another drawing
    // state, which software OpenGL compiles on the window's first frame.
    component LayerSwitch: ToolTipButton {
        Layout.preferredWidth: Theme.layerButtonWidth
        checkable: true
        readonly property real fade: checked ? 1 : 0.4
        readonly property color shade: visualFocus ? palette.highlight : palette.buttonText
        icon.color: Theme.faded(shade, fade)
        background.opacity: (down ? 1 : 0.5) * fade
    }

    // Painted, not a rounded Rectangle, for the drawing state the first frame would compile.
    background: RoundedBox {
        color: Theme.clear
        radius: 3
        borderWidth: row.current ? 2 : 1
        borderColor: row.current ? Theme.accent : Theme.outline
    }

    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onTapped: eventPoint.event.button === Qt.RightButton ? row.flashRequested() : row.chosen()
    }

    GridLayout {
        anchors.fill: parent
        columns: 3
        columnSpacing: 4
        rowSpacing: 2

        RowLayout {
            Layout.columnSpan: 3
            Layout.fillWidth: true
            spacing: 2
            RoundedBox {
                objectName: "layerColor"
                implicitWidth: 18
                implicitHeight: 18
                radius: 3
                color: row.entry.Color
            }
            Label {
                id: layerName
                text: row.entry.Name
                Layout.fillWidth: true
                // The mode takes the room its name needs; a long layer name is cut, whole on hover.
                Layout.minimumWidth: 24
                elide: Text.ElideRight
                HoverHandler { id: nameHover }
                ToolTip.visible: nameHover.hovered && truncated
                ToolTip.text: text
            }
            ChoiceBox {
                objectName: "layerMode"
                // Every mode's name whole, in every language.
                Layout.preferredWidth: entriesWidth()
                Layout.minimumWidth: 60
                context: "LayerRow"
                model: [QT_TR_NOOP("Line"), QT_TR_NOOP("Fill"), QT_TR_NOOP("Cut"), QT_TR_NOOP("Image")]
                currentIndex: row.entry.Mode
                onActivated: row.entry.Mode = index
            }
            LayerSwitch {
                objectName: "layerOutput"
                checked: row.entry.Output
                icon.source: "image/layer/output.svg"
                tip: qsTr("Engrave this layer")
                onToggled: row.entry.Output = checked
            }
            LayerSwitch {
                objectName: "layerShow"
                checked: row.entry.Show
                icon.source: "image/layer/show.svg"
                tip: qsTr("Show this layer on the canvas")
                onToggled: row.entry.Show = checked
            }
            LayerSwitch {
                objectName: "layerAir"
                checked: row.entry.Air
                icon.source: "image/layer/air.svg"
                tip: qsTr("Air assist while this layer is worked")
                onToggled: row.entry.Air = checked
            }
            ToolTipButton {
                objectName: "layerParameters"
                Layout.preferredWidth: Theme.layerButtonWidth
                icon.source: "image/layer/parameters.svg"
                tip: qsTr("Over-cut, cut offset, over-scan and fill interval")
                onClicked: row.parametersRequested()
            }
        }

        Label { text: qsTr("Speed") }
        Label { text: qsTr("Power %") }
        Label { text: qsTr("Passes") }

        CompactSpinBox {
            objectName: "layerSpeed"
            Layout.fillWidth: true
            from: 0
            to: 60000
            value: row.entry.Speed
            onValueModified: row.entry.Speed = value
        }
        CompactSpinBox {
            objectName: "layerPower"
            Layout.fillWidth: true
            from: 0
            to: 100
            value: row.entry.Power
            onValueModified: row.entry.Power = value
        }
        CompactSpinBox {
            objectName: "layerPasses"
            Layout.fillWidth: true
            from: 1
            to: 100
            value: row.entry.WorkNum
            onValueModified: row.entry.WorkNum = value
        }
    }
}
