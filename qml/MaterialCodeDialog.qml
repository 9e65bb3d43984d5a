import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A material whose code the camera read on the bed, offered for the current layer or for all
// layers. Scanning waits for the answer; Yes applies the material, No or closing refuses it.
Dialog {
    id: dialog
    objectName: "materialCodeDialog"
    property string record: ""
    property string materialCode: ""
    property string materialName: ""

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Theme.dialogWidth
    title: qsTr("Automatic Material Identification")
    standardButtons: Dialog.Yes | Dialog.No

    function offer(json, code, name) {
        record = json
        materialCode = code
        materialName = name
        currentLayer.checked = true
        open()
    }

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 8
        Label {
            objectName: "materialCodeMessage"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("The material “%1” (code %2) was found on the bed. Use its settings?")
                  .arg(dialog.materialName).arg(dialog.materialCode)
        }
        RadioButton {
            id: currentLayer
            objectName: "materialCodeCurrentLayer"
            text: qsTr("For the current layer")
            checked: true
        }
        RadioButton {
            id: allLayers
            objectName: "materialCodeAllLayers"
            text: qsTr("For all layers")
        }
    }

    // Yes, No, Escape and the close all end in closed, which may come before accepted.
    property bool applied: false
    onAccepted: {
        applied = true
        vgApplication.setBtnStatus(1)
        vgApplication.setFlagstatus(1)
        vgApplication.startTimerqrurl()
        vgApplication.updateQRMaterial(record, allLayers.checked ? 1 : 0)
    }
    onClosed: Qt.callLater(function() {
        if (!dialog.applied) {
            vgApplication.setBtnStatus(0)
            vgApplication.setFlagstatus(1)
            // The refused sticker is not offered again while it stays on the bed.
            vgApplication.startTimerqrurl()
        }
        dialog.applied = false
    })
}
