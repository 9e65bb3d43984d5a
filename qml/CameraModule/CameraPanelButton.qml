import QtQuick 2.15
import QtQuick.Controls 2.15

// The way to the camera panel from the canvas corner: the panel opens above the button and keeps
// the side column's room for the layers and the engraver.
Button {
    id: button
    objectName: "cameraPanelButton"
    text: qsTr("Camera")
    checkable: true
    checked: panelPopup.visible
    onClicked: panelPopup.visible ? panelPopup.close() : panelPopup.open()

    Popup {
        id: panelPopup
        objectName: "cameraPanelPopup"
        x: button.width - width
        y: -height - 6
        width: 330
        height: 240
        padding: 0
        closePolicy: Popup.CloseOnEscape
        VgCameraControl {
            anchors.fill: parent
        }
    }
}
