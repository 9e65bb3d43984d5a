import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "FileUrls.js" as FileUrls

// The File menu's file prompt, set up for what the user is choosing a file for: a path typed or
// browsed to with the system's chooser, confirmed with OK.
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
        // Each prompt starts in the folder of the last path, selected: typing replaces it, End keeps it.
        const folder = FileUrls.localPath(FileUrls.folderOf(pathField.text.trim()))
        pathField.text = folder === "" ? "" : folder.endsWith("/") ? folder : folder + "/"
        open()
        pathField.forceActiveFocus()
        pathField.selectAll()
    }

    ColumnLayout {
        anchors.fill: parent
        Label {
            text: ({ gcode: qsTr("G-code file (.gcode)"), import: qsTr("SVG, DXF or picture file") })[dialog.purpose]
                  || qsTr("Project file (.vnx)")
        }
        RowLayout {
            Layout.fillWidth: true
            TextField {
                id: pathField
                objectName: "filePathField"
                Layout.fillWidth: true
                selectByMouse: true
                onAccepted: dialog.accept()
            }
            FileChooserButton {
                objectName: "browseFile"
                text: qsTr("Browse…")
                chooserTitle: dialog.title
                existing: dialog.purpose === "open" || dialog.purpose === "import"
                fileTypes: [({ gcode: qsTr("G-code files (*.gcode)"),
                               import: qsTr("SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)") })[dialog.purpose]
                            || qsTr("Project files (*.vnx)")]
                startFolder: FileUrls.folderOf(pathField.text.trim())
                onChosen: {
                    pathField.text = FileUrls.localPath(fileUrl)
                    pathField.forceActiveFocus()
                }
            }
        }
    }

    onAccepted: {
        if (pathField.text.trim() !== "")
            chosen(purpose, pathField.text.trim())
    }
}
