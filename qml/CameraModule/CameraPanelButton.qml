import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."

// The way to the camera panel from the canvas corner: the panel opens above the button and keeps
// the side column's room for the layers and the engraver. The panel is made when it first opens;
// the camera's warnings are told from here, whether it was ever opened or not.
Button {
    id: button
    objectName: "cameraPanelButton"
    text: qsTr("Camera")
    checkable: true
    checked: panelPopup.visible
    onClicked: {
        if (panelPopup.visible) {
            panelPopup.close()
        } else {
            control.made()
            panelPopup.open()
        }
    }

    function toast(text) { vgApplication.requesShowToast(text, 3000) }

    Popup {
        id: panelPopup
        objectName: "cameraPanelPopup"
        x: button.width - width
        y: -height - 6
        width: 330
        height: 240
        padding: 0
        closePolicy: Popup.CloseOnEscape
        FirstUse {
            id: control
            anchors.fill: parent
            visible: true
            document: "VgCameraControl.qml"
        }
    }

    Connections {
        target: cameraManager
        function onSignCloseCameraUserArgument() { button.toast(qsTr("Please connect the camera and the device for use!")) }
    }

    Connections {
        target: vgCamera
        function onOldVersionWarning() {
            vgApplication.requesShowToast(qsTr("The current camera calibration parameter version is outdated, which may "
                                                + "cause deviations during use. Please recalibrate"), 10000)
        }
        function onSigMachineIDIsEmpty() {
            button.toast(qsTr("The engraver reports neither its serial number nor its device number, so its camera "
                              + "calibration may go wrong. Please have them written to the engraver."))
        }
    }
}
