import QtQuick 2.15
import QtQuick.Controls 2.15

// A button that opens the system's file chooser, made on the first click and set up at each
// click for what the file is for; the chosen file comes out as chosen(fileUrl).
Button {
    id: button
    property string chooserTitle: ""
    property var fileTypes: []
    // An existing file (to open or read) or a new or overwritten one (to write).
    property bool existing: true
    // A folder URL to start in; empty keeps the chooser's own.
    property string startFolder: ""
    signal chosen(url fileUrl)

    onClicked: {
        loader.active = true
        const chooser = loader.item
        if (!chooser)
            return
        chooser.title = chooserTitle
        chooser.fileTypes = fileTypes
        chooser.selectExisting = existing
        if (startFolder !== "")
            chooser.folder = startFolder
        chooser.open()
    }

    Loader {
        id: loader
        active: false
        source: "FileChooser.qml"
        onLoaded: item.accepted.connect(function() { button.chosen(item.fileUrl) })
        onStatusChanged: {
            if (status === Loader.Error)
                vgApplication.requesShowToast(qsTr("This system offers no file chooser."), 3000)
        }
    }
}
