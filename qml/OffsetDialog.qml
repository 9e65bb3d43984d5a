import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// Offset outlines of the selection, shown on the canvas while the values are chosen; OK adds
// them beside the selection.
Dialog {
    id: dialog
    objectName: "offsetDialog"
    property VgCanvas canvas
    readonly property var preview: canvas ? canvas.previewOffset : null

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: false
    title: qsTr("Offset")
    standardButtons: Dialog.Ok | Dialog.Cancel

    function openFor() {
        canvas.setPreviewShapes("offset")
        preview.offset = distance.value
        open()
    }

    // The preview goes with the dialog, once its outline has been taken.
    function endPreview() {
        preview.offset = 0
        canvas.update()
    }
    onAccepted: {
        vgApplication.genOffset_Test()
        endPreview()
    }
    onRejected: endPreview()

    GridLayout {
        columns: 2
        Label { text: qsTr("Distance (mm)") }
        NumberField {
            id: distance
            objectName: "offsetDistance"
            from: -100
            to: 100
            value: 2
            onEdited: {
                distance.value = value
                dialog.preview.offset = value
            }
        }
        Label { text: qsTr("Corners") }
        ChoiceBox {
            objectName: "offsetCorners"
            context: "OffsetDialog"
            model: [QT_TR_NOOP("Round"), QT_TR_NOOP("Square")]
            onActivated: dialog.preview.offsetType = index === 0 ? VgPreviewOffset.ROUND : VgPreviewOffset.SQUARE
        }
    }
}
