import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// One layer: colour and mode on the first line, speed, power and passes below.
Frame {
    id: row
    objectName: "layerRow" + index
    // The delegate's model object; named so that the controls' own model properties do not hide it.
    readonly property var entry: model
    padding: 4

    GridLayout {
        anchors.fill: parent
        columns: 3
        columnSpacing: 4
        rowSpacing: 2

        RowLayout {
            Layout.columnSpan: 3
            Rectangle {
                objectName: "layerColor"
                width: 18
                height: 18
                radius: 3
                color: row.entry.Color
            }
            Label {
                text: row.entry.Name
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
            ComboBox {
                objectName: "layerMode"
                model: [qsTr("Line"), qsTr("Fill"), qsTr("Cut"), qsTr("Image")]
                currentIndex: row.entry.Mode
                onActivated: row.entry.Mode = index
            }
        }

        Label { text: qsTr("Speed") }
        Label { text: qsTr("Power %") }
        Label { text: qsTr("Passes") }

        SpinBox {
            objectName: "layerSpeed"
            Layout.fillWidth: true
            editable: true
            from: 0
            to: 60000
            value: row.entry.Speed
            onValueModified: row.entry.Speed = value
        }
        SpinBox {
            objectName: "layerPower"
            Layout.fillWidth: true
            editable: true
            from: 0
            to: 100
            value: row.entry.Power
            onValueModified: row.entry.Power = value
        }
        SpinBox {
            objectName: "layerPasses"
            Layout.fillWidth: true
            editable: true
            from: 1
            to: 100
            value: row.entry.WorkNum
            onValueModified: row.entry.WorkNum = value
        }
    }
}
