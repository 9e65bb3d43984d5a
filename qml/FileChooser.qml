import QtQuick 2.15
import QtQuick.Dialogs 1.3

// The system's file chooser for one file. A document of its own so that it is made only when
// asked: where the system offers no chooser the type cannot be made.
FileDialog {
    objectName: "fileChooser"
    // The kinds of file offered, each "Name (*.a *.b)"; any file may be chosen as well.
    property var fileTypes: []
    selectMultiple: false
    selectFolder: false
    nameFilters: fileTypes.concat([qsTr("All files (*)")])
}
