import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import ".."
import "../FileUrls.js" as FileUrls

// A file for the camera calibration: typed or browsed to with the system's chooser, confirmed with
// OK; the path starts in the settings' folder for opening and saving, which follows the choice.
Dialog {
    id: fileDialog
    // An existing file (to read) or a new or overwritten one (to write).
    property bool existing: true
    property var fileTypes: []
    // Added to a typed name that has no suffix of its own.
    property string defaultSuffix: ""
    signal chosen(string path)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: 480
    standardButtons: Dialog.Ok | Dialog.Cancel

    function ask() {
        const folder = systemConfigCtl.defaultOpenSavePath
        pathField.text = folder === "" ? "" : FileUrls.localPath(folder).replace(/\/?$/, "/")
        open()
        pathField.forceActiveFocus()
    }

    function chosenPath() {
        let path = pathField.text.trim()
        const name = path.substring(path.lastIndexOf("/") + 1)
        if (defaultSuffix !== "" && name !== "" && name.indexOf(".") < 0)
            path += "." + defaultSuffix
        return path
    }

    RowLayout {
        anchors.fill: parent
        TextField {
            id: pathField
            objectName: "cameraFilePath"
            Layout.fillWidth: true
            selectByMouse: true
            onAccepted: fileDialog.accept()
        }
        FileChooserButton {
            objectName: "browseCameraFile"
            text: qsTr("Browse…")
            chooserTitle: fileDialog.title
            existing: fileDialog.existing
            fileTypes: fileDialog.fileTypes
            startFolder: FileUrls.folderOf(pathField.text.trim())
            onChosen: pathField.text = FileUrls.localPath(fileUrl)
        }
    }

    onAccepted: {
        const path = chosenPath()
        const name = path.substring(path.lastIndexOf("/") + 1)
        if (name === "")
            return
        systemConfigCtl.defaultOpenSavePath = FileUrls.folderOf(path)
        chosen(path)
    }
}
