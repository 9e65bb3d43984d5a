import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// Copies of the selection in rows and columns, or turned about a centre; all copies are one
// undo step. Lengths in millimetres, angles in degrees.
Dialog {
    id: dialog
    objectName: "arrayDialog"
    property VgCanvas canvas
    readonly property bool circular: kind.currentIndex === 1

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: false
    title: qsTr("Array")
    standardButtons: Dialog.Ok | Dialog.Cancel

    function openFor() {
        // The ring goes round a point below the selection by default.
        const box = canvas.getOriginRect(canvas.select.selectBoundingRect)
        centreX.value = box.x + box.width / 2
        centreY.value = box.y + box.height * 1.5
        open()
    }

    onAccepted: {
        if (circular)
            vgApplication.circularArray(Qt.point(centreX.value, centreY.value), startAngle.value, stepAngle.value, copies.value)
        else
            vgApplication.gridArray(rows.value, columns.value, rowSpacing.value, columnSpacing.value, 0, 0)
    }

    GridLayout {
        columns: 2

        Label { text: qsTr("Kind") }
        ChoiceBox {
            id: kind
            objectName: "arrayKind"
            context: "ArrayDialog"
            model: [QT_TR_NOOP("Grid"), QT_TR_NOOP("Circular")]
        }

        Label { text: qsTr("Rows"); visible: !dialog.circular }
        SpinBox { id: rows; objectName: "arrayRows"; visible: !dialog.circular; editable: true; from: 1; to: 50; value: 2 }
        Label { text: qsTr("Columns"); visible: !dialog.circular }
        SpinBox { id: columns; objectName: "arrayColumns"; visible: !dialog.circular; editable: true; from: 1; to: 50; value: 2 }
        Label { text: qsTr("Row spacing (mm)"); visible: !dialog.circular }
        NumberField { id: rowSpacing; objectName: "arrayRowSpacing"; visible: !dialog.circular; from: 0; to: 1000; value: 5; onEdited: rowSpacing.value = value }
        Label { text: qsTr("Column spacing (mm)"); visible: !dialog.circular }
        NumberField { id: columnSpacing; objectName: "arrayColumnSpacing"; visible: !dialog.circular; from: 0; to: 1000; value: 5; onEdited: columnSpacing.value = value }

        Label { text: qsTr("Copies"); visible: dialog.circular }
        SpinBox { id: copies; objectName: "arrayCopies"; visible: dialog.circular; editable: true; from: 2; to: 50; value: 6 }
        Label { text: qsTr("First angle"); visible: dialog.circular }
        SpinBox { id: startAngle; objectName: "arrayStartAngle"; visible: dialog.circular; editable: true; from: -360; to: 360; value: 60 }
        Label { text: qsTr("Angle between copies"); visible: dialog.circular }
        SpinBox { id: stepAngle; objectName: "arrayStepAngle"; visible: dialog.circular; editable: true; from: -360; to: 360; value: 60 }
        Label { text: qsTr("Centre X, Y (mm)"); visible: dialog.circular }
        RowLayout {
            visible: dialog.circular
            NumberField { id: centreX; objectName: "arrayCentreX"; onEdited: centreX.value = value }
            NumberField { id: centreY; objectName: "arrayCentreY"; onEdited: centreY.value = value }
        }
    }
}
