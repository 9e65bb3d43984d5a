import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// Connecting an engraver: by machine (the manager finds its port), by a typed address, or from
// the engravers found on the network; the laser power of the connected machine; disconnecting.
ColumnLayout {
    id: connect
    property var side
    // The address typed last, until it connected or was given up.
    property string pendingAddress
    spacing: Theme.spacing

    function toast(text) { vgApplication.requesShowToast(text, 2500) }

    // An opened project brings back the machine and the laser power it was made for; an engraver
    // that is connected stays the machine, with its own power.
    function followProject(machine, power) {
        if (side.status !== Device.DISCONNECT)
            return
        const machineIndex = deviceCtl.getDeviceConfigIndex(machine)
        if (machineIndex >= 0)
            deviceCtl.currConfigIdx = machineIndex
        const powerIndex = deviceCtl.getPowerIndex(power)
        if (powerIndex >= 0)
            deviceCtl.setPowerIndex(powerIndex)
    }
    Connections {
        target: vgApplication
        function onProjectImport(devicename, power) { connect.followProject(devicename, power) }
    }

    Label { text: qsTr("Engraver"); font.bold: true }

    RowLayout {
        Layout.fillWidth: true
        ChoiceBox {
            id: machineChooser
            objectName: "machineChooser"
            Layout.fillWidth: true
            model: deviceModel
            textRole: "DisplayName"
            currentIndex: deviceCtl.currConfigIdx
            onActivated: {
                // Not there yet: the manager goes on looking for it.
                if (!deviceCtl.setCurrConfigIdxByQml(index))
                    connect.toast(qsTr("Looking for the %1…").arg(currentText))
                // The camera's calibration records follow the chosen engraver.
                if (typeof cameraManager !== "undefined" && cameraManager) {
                    cameraManager.initFirmware()
                    cameraManager.initConfigs()
                }
                currentIndex = Qt.binding(function() { return deviceCtl.currConfigIdx })
            }
        }
        Button {
            objectName: "disconnectButton"
            text: qsTr("Disconnect")
            enabled: side.rules.disconnect
            onClicked: deviceCtl.tryDisconnect()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        ComboBox {
            id: addressBox
            objectName: "addressBox"
            Layout.fillWidth: true
            editable: true
            model: deviceManager.ipList
            validator: RegularExpressionValidator { regularExpression: /^[0-9.]{0,15}$/ }
            onAccepted: connectAddress.clicked()
        }
        Button {
            id: connectAddress
            objectName: "connectAddress"
            text: qsTr("Connect")
            enabled: addressBox.editText.length > 0
            onClicked: {
                connect.pendingAddress = addressBox.editText
                connect.toast(qsTr("Connecting to %1…").arg(addressBox.editText))
                deviceCtl.tryConnectByIP(addressBox.editText)
            }
        }
    }

    Button {
        id: findButton
        objectName: "findEngravers"
        Layout.fillWidth: true
        checkable: true
        text: checked ? qsTr("Stop looking") : qsTr("Find engravers on the network")
        // Cut in some languages: the whole of it on hover.
        ToolTip.visible: hovered && implicitContentWidth > availableWidth
        ToolTip.text: text
    }

    // Made when first shown.
    WhenShown {
        Layout.fillWidth: true
        Layout.preferredHeight: 100
        visible: findButton.checked
        sourceComponent: Component {
            ListView {
                id: discoveredList
                objectName: "discoveredList"
                clip: true
                model: deviceCtl.wifiInfoModel
                // The network is searched only while the list is shown (it is made shown).
                onVisibleChanged: visible ? deviceCtl.startWifiScan() : deviceCtl.stopWifiScan()
                Component.onCompleted: if (visible) deviceCtl.startWifiScan()
                Component.onDestruction: if (visible) deviceCtl.stopWifiScan()
                delegate: ItemDelegate {
                    objectName: "discovered_" + index
                    width: ListView.view.width
                    text: model.Name + "  " + model.Info
                    onClicked: {
                        connect.toast(qsTr("Connecting to %1…").arg(model.Info))
                        deviceCtl.tryConnectByWifi(index)
                    }
                }
                Label {
                    anchors.centerIn: parent
                    visible: discoveredList.count === 0
                    text: qsTr("Looking for engravers…")
                    opacity: 0.7
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Label { text: qsTr("Laser power") }
        ChoiceBox {
            objectName: "powerChooser"
            Layout.fillWidth: true
            model: devicePowerModel
            textRole: "displayText"
            currentIndex: deviceCtl.powerIndex
            onActivated: {
                deviceCtl.setPowerIndex(index)
                vgApplication.updateProjectPower(index, false)
                currentIndex = Qt.binding(function() { return deviceCtl.powerIndex })
            }
        }
    }

    Connections {
        target: deviceCtl
        function onTryConnectByIPError() {
            connect.toast(qsTr("No engraver answered at %1.").arg(connect.pendingAddress))
            connect.pendingAddress = ""
        }
        function onOpenWifiToUsbDlg() { usbQuestion.made().open() }
    }
    Connections {
        target: side
        function onStatusChanged() {
            if (connect.pendingAddress !== "" && side.status !== Device.DISCONNECT) {
                connect.toast(qsTr("Connected to %1.").arg(connect.pendingAddress))
                connect.pendingAddress = ""
            }
        }
    }

    FirstUse {
        id: usbQuestion
        sourceComponent: Component {
            Dialog {
                id: question
                objectName: "wifiToUsbDialog"
                parent: Overlay.overlay
                anchors.centerIn: parent
                modal: true
                title: qsTr("Engraver plugged in")
                standardButtons: Dialog.Yes | Dialog.No
                width: Theme.dialogWidth
                Label { width: question.availableWidth; wrapMode: Text.Wrap; text: qsTr("The engraver is connected over the network and now also by USB.\nSwitch to the USB connection?") }
                onAccepted: deviceCtl.tryWifiToUsb()
                onRejected: deviceCtl.tryCancelWifiToUsb()
            }
        }
    }
}
