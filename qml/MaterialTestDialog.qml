import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// A grid of copies of the one selected shape on a layer of its own, power rising from the left
// column to the right one and speed falling from the top row to the bottom one, to find the
// values for a material. The labels take the layer's speed and power.
Dialog {
    id: dialog
    objectName: "materialTestDialog"
    property VgCanvas canvas
    readonly property var modeNames: [QT_TR_NOOP("Line"), QT_TR_NOOP("Fill"), QT_TR_NOOP("Cut")]

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTr("Material Test")
    standardButtons: Dialog.Ok | Dialog.Cancel

    function openFor() { open() }

    onAccepted: vgApplication.materialTestArray(rows.value, columns.value, spacing.value, spacing.value,
                                                minPower.value, maxPower.value, minSpeed.value, maxSpeed.value,
                                                mode.currentIndex, -1, qsTr(modeNames[mode.currentIndex]),
                                                qsTr("Material test"), mode.currentIndex, 0, 0)

    GridLayout {
        columns: 2
        Label { text: qsTr("Mode") }
        ChoiceBox { id: mode; objectName: "materialTestMode"; context: "MaterialTestDialog"; model: dialog.modeNames }
        Label { text: qsTr("Rows (speed)") }
        SpinBox { id: rows; objectName: "materialTestRows"; editable: true; from: 2; to: 100; value: 5 }
        Label { text: qsTr("Columns (power)") }
        SpinBox { id: columns; objectName: "materialTestColumns"; editable: true; from: 2; to: 100; value: 5 }
        Label { text: qsTr("Spacing (mm)") }
        NumberField { id: spacing; objectName: "materialTestSpacing"; from: 0; to: 100; value: 5; onEdited: spacing.value = value }
        Label { text: qsTr("Power % from, to") }
        RowLayout {
            SpinBox { id: minPower; objectName: "materialTestMinPower"; editable: true; from: 1; to: 100; value: 10 }
            SpinBox { id: maxPower; objectName: "materialTestMaxPower"; editable: true; from: 1; to: 100; value: 100 }
        }
        Label { text: qsTr("Speed (mm/min) bottom, top") }
        RowLayout {
            SpinBox { id: minSpeed; objectName: "materialTestMinSpeed"; editable: true; from: 10; to: 10000; value: 200 }
            SpinBox { id: maxSpeed; objectName: "materialTestMaxSpeed"; editable: true; from: 10; to: 99999; value: 13000 }
        }
    }
}
