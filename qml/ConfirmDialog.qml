import QtQuick 2.15
import QtQuick.Controls 2.15

// A message with OK, or a question with OK and Cancel whose answers run the asker's functions.
Dialog {
    id: dialog
    objectName: "confirmDialog"
    property var confirmedAction: null
    property var declinedAction: null
    property alias text: message.text

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: Theme.dialogWidth

    // Without an action it only informs.
    function ask(heading, question, action, declined) {
        title = heading
        text = question
        confirmedAction = action || null
        declinedAction = declined || null
        standardButtons = confirmedAction ? (Dialog.Ok | Dialog.Cancel) : Dialog.Ok
        open()
    }

    Label {
        id: message
        width: dialog.availableWidth
        wrapMode: Text.WordWrap
    }

    function answer(action) {
        confirmedAction = null
        declinedAction = null
        if (action)
            action()
    }
    onAccepted: answer(confirmedAction)
    // Escape and Cancel both decline.
    onRejected: answer(declinedAction)
}
