import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "DeviceRules.js" as Rules

// After a recorded cutting job the engraver reports the places it may not have cut through; this
// dialog follows the report and its analysis and starts the re-cut program made of them.
Dialog {
    id: supCut
    objectName: "supCutDialog"
    property var side
    readonly property var device: side.device
    property int progress: 0
    property string stage: ""
    property string failure: ""
    readonly property bool programReady: progress >= 100 && failure === ""
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    title: qsTr("Re-cut missed places")
    width: Theme.dialogWidth

    function begin() {
        progress = 0
        stage = ""
        failure = ""
        open()
    }

    function report(text) { stage = text }
    function advance(value) {
        progress = value
        // Closed while the report came in: the finished program is offered again.
        if (value >= 100 && !opened)
            open()
    }
    function fail(message) {
        failure = message
        if (!opened)
            open()
    }

    Connections {
        target: supCut.device
        ignoreUnknownSignals: true
        function onSigOpenSupCutDlg() { supCut.begin() }
        function onSigSupCutProgress(text) { supCut.report(text) }
        function onSigSupCutCurProgress(value) { supCut.advance(value) }
        function onSigSupCutErrMsg(message) { supCut.fail(message) }
    }

    ColumnLayout {
        width: supCut.availableWidth
        Label {
            objectName: "supCutText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: supCut.failure !== "" ? Rules.supCutFailureText(supCut.failure)
                : supCut.programReady ? qsTr("The re-cut program is ready. Leave the work in place and start it.")
                : qsTr("The engraver reports the places it may not have cut through…")
        }
        Label {
            objectName: "supCutStage"
            Layout.fillWidth: true
            visible: supCut.failure === "" && !supCut.programReady
            color: palette.mid
            text: supCut.stage
        }
        ProgressBar {
            objectName: "supCutProgress"
            Layout.fillWidth: true
            visible: supCut.failure === ""
            from: 0
            to: 100
            value: supCut.progress
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "supCutStart"
                text: qsTr("Cut again")
                highlighted: true
                visible: supCut.programReady
                enabled: supCut.side.rules.start
                onClicked: {
                    supCut.device.startOnlineSupCut()
                    supCut.close()
                }
            }
            Button {
                objectName: "supCutClose"
                text: supCut.programReady || supCut.failure !== "" ? qsTr("Close") : qsTr("Hide")
                onClicked: supCut.close()
            }
        }
    }
}
