import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "CameraModule"
import "DeviceRules.js" as Rules

// The machine and the connected engraver: the chosen machine's work area, laser origin and
// pointer offset (kept with the machine), the engraver's own settings, its firmware update, and
// for the models that focus by themselves the calibration of the focus probe and the repair of
// the focus data. Each label stands above its controls, so that both have the width in every
// language.
Dialog {
    id: dialog
    objectName: "deviceSettingsDialog"
    property var side
    readonly property var device: side.device
    readonly property bool connected: side.rules.connected
    readonly property bool networked: connected && device !== null && Rules.isNetworked(device.deviceType())
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTr("Device settings")
    standardButtons: Dialog.Close
    width: Theme.wideDialogWidth
    // As tall as the settings; they scroll in a window too low for them.
    height: Math.min(scroll.contentHeight + topPadding + bottomPadding + implicitHeaderHeight + implicitFooterHeight + 2 * spacing,
                     parent ? parent.height - 40 : Infinity)

    LaserAutoFocus { id: focus; objectName: "settingsAutoFocus" }
    AfCalibrationDialog { id: afCalibration; autoFocus: focus; device: dialog.device; connected: dialog.connected }
    // Made on first use: the repair's controller starts its calibration file afresh. It then
    // stays, so that the files it sends to the cloud as it closes get there.
    property var repairWizard: null
    Component { id: repairWizardComponent; UserInfraredCalibration {} }

    ScrollView {
        id: scroll
        anchors.fill: parent
        clip: true
        // The scroll bar stands beside the settings, never over them.
        rightPadding: ScrollBar.vertical.width
        contentWidth: availableWidth

        ColumnLayout {
            id: content
            width: scroll.availableWidth
            spacing: Theme.spacing

            Label { text: qsTr("Machine"); font.bold: true }
            Label { text: qsTr("Work area (mm)") }
            RowLayout {
                Layout.fillWidth: true
                NumberField {
                    objectName: "workAreaWidth"
                    Layout.fillWidth: true
                    from: 1
                    to: 5000
                    decimals: 1
                    value: deviceCtl.size.width
                    onEdited: deviceCtl.size = Qt.size(value, deviceCtl.size.height)
                }
                Label { text: "×" }
                NumberField {
                    objectName: "workAreaHeight"
                    Layout.fillWidth: true
                    from: 1
                    to: 5000
                    decimals: 1
                    value: deviceCtl.size.height
                    onEdited: deviceCtl.size = Qt.size(deviceCtl.size.width, value)
                }
            }
            Button {
                objectName: "workAreaFromEngraver"
                Layout.fillWidth: true
                text: qsTr("Take the work area from the engraver")
                enabled: dialog.connected
                onClicked: deviceCtl.resetSize()
            }

            Label { text: qsTr("Laser origin") }
            ChoiceBox {
                objectName: "laserOrigin"
                Layout.fillWidth: true
                context: "DeviceSettingsDialog"
                model: [QT_TR_NOOP("Top left"), QT_TR_NOOP("Top right"), QT_TR_NOOP("Bottom left"), QT_TR_NOOP("Bottom right")]
                currentIndex: deviceCtl.laserOriginIndex
                onActivated: {
                    deviceCtl.laserOriginIndex = index
                    currentIndex = Qt.binding(function() { return deviceCtl.laserOriginIndex })
                }
            }

            Switch {
                id: offsetSwitch
                objectName: "laserOffsetEnabled"
                Layout.fillWidth: true
                text: qsTr("Laser pointer offset (mm)")
                checked: deviceCtl.laserOffsetEnabled
                onToggled: deviceCtl.laserOffsetEnabled = checked
            }
            RowLayout {
                Layout.fillWidth: true
                enabled: offsetSwitch.checked
                Label { text: "X" }
                NumberField {
                    objectName: "laserOffsetX"
                    Layout.fillWidth: true
                    from: -1000
                    to: 1000
                    value: deviceCtl.laserOffset.x
                    onEdited: deviceCtl.laserOffset = Qt.point(value, deviceCtl.laserOffset.y)
                }
                Label { text: "Y" }
                NumberField {
                    objectName: "laserOffsetY"
                    Layout.fillWidth: true
                    from: -1000
                    to: 1000
                    value: deviceCtl.laserOffset.y
                    onEdited: deviceCtl.laserOffset = Qt.point(deviceCtl.laserOffset.x, value)
                }
            }

            Label { text: qsTr("Engraver"); font.bold: true; visible: dialog.connected; Layout.topMargin: 8 }
            DeviceSettings { side: dialog.side; Layout.fillWidth: true }

            Label {
                objectName: "settingsFirmware"
                Layout.fillWidth: true
                visible: dialog.connected
                wrapMode: Text.Wrap
                text: qsTr("Firmware %1").arg(dialog.device ? dialog.device.firmwareVersion : "")
            }
            Button {
                objectName: "firmwareUpgrade"
                Layout.fillWidth: true
                visible: dialog.connected && dialog.device.hasNewFirmware
                enabled: dialog.side.rules.air
                text: qsTr("Update the firmware")
                onClicked: {
                    dialog.close()
                    dialog.side.offerFirmware()
                }
            }

            Button {
                objectName: "afCalibrationButton"
                Layout.fillWidth: true
                visible: dialog.networked && focus.supportAutoFocus === 1
                enabled: dialog.side.rules.jog
                text: qsTr("AF calibration")
                onClicked: {
                    afCalibration.calibrationState = 0
                    afCalibration.open()
                }
            }
            Button {
                objectName: "focusRepairButton"
                Layout.fillWidth: true
                visible: dialog.connected && dialog.device.isSupportAutoFocus
                         && dialog.device.deviceType() === Engraver.VektanQ7Pro
                enabled: dialog.side.rules.air
                text: qsTr("Autofocus data repair")
                onClicked: {
                    dialog.close()
                    // In the window's overlay: the settings dialog is closed meanwhile.
                    if (!dialog.repairWizard)
                        dialog.repairWizard = repairWizardComponent.createObject(dialog.parent)
                    dialog.repairWizard.open()
                }
            }

            // Last and folded: the estimate's settings are looked at rarely.
            Button {
                id: motionToggle
                objectName: "motionSettingsToggle"
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: dialog.connected
                flat: true
                checkable: true
                text: (checked ? "▾ " : "▸ ") + qsTr("Job-time estimate")
            }
            MotionSettingsTable {
                objectName: "motionSettings"
                Layout.fillWidth: true
                visible: dialog.connected && motionToggle.checked
                device: dialog.device
            }
        }
    }
}
