import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "DeviceRules.js" as Rules

// The engraver side of the window: connection, the device and its head, material, where jobs
// start, and pinned below them framing and the job.
// Every control follows one table of the engraver's state and lid (DeviceRules.js).
Pane {
    id: engraver
    objectName: "engraverPanel"
    // The design canvas, for the head positioning tool and the job's placement; may be null.
    property var canvas: null
    readonly property var device: deviceCtl.currDevice
    readonly property int status: device ? device.status : Device.DISCONNECT
    readonly property bool lidOpen: device ? device.isOpenDoor : false
    // A G-code generation for a job runs.
    property bool generating: false
    readonly property var rules: Rules.controls(status, lidOpen, generating)
    padding: 6
    // The least height that keeps framing and the job in sight with some of the scrolled controls
    // above them.
    readonly property real leastHeight: topPadding + bottomPadding + jobControls.implicitHeight + sides.spacing + 160

    function report(title, text) { dialogs.show(title, text) }

    ColumnLayout {
        id: sides
        anchors.fill: parent
        spacing: 8

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The scroll bar stands beside the controls, never over them.
            rightPadding: ScrollBar.vertical.width
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth
                spacing: 10
                ConnectPanel { id: connectPanel; side: engraver; Layout.fillWidth: true }
                // What lies below the view's edge at start is made just after the first frame.
                ScrolledPart {
                    id: devicePart
                    view: scroll.contentItem
                    panel: engraver
                    above: connectPanel
                    document: "DevicePanel.qml"
                    settings: ({ side: engraver })
                    Layout.fillWidth: true
                }
                ScrolledPart {
                    id: materialPart
                    view: scroll.contentItem
                    panel: engraver
                    above: devicePart
                    document: "MaterialPanel.qml"
                    Layout.fillWidth: true
                }
                // Where jobs and frames start scrolls with the settings: the pinned part below
                // keeps to its buttons, so the layers above keep their room at every window size.
                ScrolledPart {
                    view: scroll.contentItem
                    panel: engraver
                    above: materialPart
                    document: "JobPlacement.qml"
                    settings: ({ canvas: Qt.binding(function() { return engraver.canvas }) })
                    Layout.fillWidth: true
                }
            }
        }

        // Framing and the job stay in sight below whatever scrolls, aligned with it.
        JobControls { id: jobControls; side: engraver; Layout.fillWidth: true; Layout.rightMargin: scroll.rightPadding }
    }

    DeviceDialogs { id: dialogs; objectName: "deviceDialogs"; device: engraver.device }
    // The firmware offer and the re-cut dialog are made when the engraver first asks for them;
    // each then follows the engraver itself.
    FirstUse {
        id: firmwareUpdate
        document: "FirmwareUpdateDialog.qml"
        settings: ({ side: engraver })
    }
    // The user asked for the update: offered whatever was put off before.
    function offerFirmware() { firmwareUpdate.made().offer() }
    onDeviceChanged: {
        if (device && device.hasNewFirmware && !firmwareUpdate.item)
            firmwareUpdate.made().offerIfDue()
    }
    Connections {
        target: engraver.device
        enabled: !firmwareUpdate.item
        ignoreUnknownSignals: true
        function onSigFirmwareUpdateShow() { firmwareUpdate.made().offerIfDue() }
        function onHasNewfirmwareChanged(hasNew) {
            if (hasNew)
                firmwareUpdate.made().offerIfDue()
        }
    }
    FirstUse {
        id: supCut
        document: "SupCutDialog.qml"
        settings: ({ side: engraver })
    }
    Connections {
        target: engraver.device
        enabled: !supCut.item
        ignoreUnknownSignals: true
        function onSigOpenSupCutDlg() { supCut.made().begin() }
        function onSigSupCutProgress(text) { supCut.made().report(text) }
        function onSigSupCutCurProgress(value) { supCut.made().advance(value) }
        function onSigSupCutErrMsg(message) { supCut.made().fail(message) }
    }
}
