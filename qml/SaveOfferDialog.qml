import QtQuick 2.15
import QtQuick.Controls 2.15

// Offered before unsaved changes would be lost: Save, Don't Save or Cancel.
Dialog {
    id: dialog
    objectName: "saveOfferDialog"
    signal saveChosen()
    signal discardChosen()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Theme.dialogWidth
    title: qsTr("Unsaved changes")
    standardButtons: Dialog.Save | Dialog.Discard | Dialog.Cancel

    Label {
        width: dialog.availableWidth
        wrapMode: Text.WordWrap
        text: qsTr("The design has changes that are not saved. Save them first?")
    }

    onAccepted: saveChosen()
    onDiscarded: {
        close()
        discardChosen()
    }
}
