import QtQuick 2.15
import QtQuick.Dialogs 1.3

// The system's file chooser for a material's picture. A file of its own so that the material
// dialog makes it only when asked: where the system offers no chooser the type cannot be made.
FileDialog {
    title: qsTr("Choose a picture")
    selectExisting: true
    selectMultiple: false
    nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)"), qsTr("All files (*)")]
}
