import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The File menu's file prompt, set up for what the user is choosing a file for.
Dialog {
    id: dialog
    objectName: "projectFileDialog"
    property string purpose: ""
    signal chosen(string purpose, string path)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: 480
    standardButtons: Dialog.Ok | Dialog.Cancel

    function ask(forPurpose) {
        purpose = forPurpose
        title = ({ gcode: qsTr("Export G-code"), open: qsTr("Open project"), import: qsTr("Import"),
                   save: qsTr("Save project") })[forPurpose]
        open()
        pathField.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        Label {
            text: ({ gcode: qsTr("G-code file (.gcode)"), import: qsTr("SVG, DXF or picture file") })[dialog.purpose]
                  || qsTr("Project file (.vnx)")
        }
        TextField {
            id: pathField
            objectName: "filePathField"
            Layout.fillWidth: true
            selectByMouse: true
            onAccepted: dialog.accept()
        }
    }

    onAccepted: {
        if (pathField.text.trim() !== "")
            chosen(purpose, pathField.text.trim())
    }
}
