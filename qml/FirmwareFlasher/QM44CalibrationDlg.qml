import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import ".."

// The QM44 engraver's self-calibrations, one page at a time: laser head, auto-focus, field lens
// and surface. The steps' messages are shown for 8 seconds.
Dialog {
    id: dialog
    objectName: "qm44CalibrationDialog"
    property QM44Calib calib
    readonly property string defaultTitle: qsTr("QM44 Calibration")
    readonly property var info: calib ? calib.calibInfo : ({})

    title: defaultTitle
    width: 800
    height: 600
    modal: true
    parent: Overlay.overlay
    anchors.centerIn: parent

    function switchCalibration(type, name) {
        title = name && name.length > 0 ? name : defaultTitle
        stack.clear()
        switch (type) {
        case FirmwareFlasher.LaserHead: stack.push(laserHeadPage); break
        case FirmwareFlasher.QM44Focus: stack.push(focusPage); break
        case FirmwareFlasher.Fieldlens: stack.push(fieldLensPage); break
        case FirmwareFlasher.Surfacecalibration: stack.push(surfacePage); break
        default: stack.push(emptyPage); break
        }
    }
    function resetCalibration() {
        title = defaultTitle
        stack.pop(null)
    }
    onClosed: stack.clear()

    Connections {
        target: dialog.calib
        function onErrorStep(str) { vgApplication.requesShowToast(str, 8000) }
        function onSuccessStep(str) { vgApplication.requesShowToast(str, 8000) }
    }

    StackView {
        id: stack
        objectName: "calibrationPages"
        anchors.fill: parent
    }

    Component {
        id: emptyPage
        Rectangle {
            color: Theme.page
            Label { anchors.centerIn: parent; text: qsTr("Choose the calibration to run"); font.pixelSize: 16 }
        }
    }
    Component {
        id: laserHeadPage
        ColumnLayout {
            objectName: "laserHeadPage"
            Label {
                font.pixelSize: 30
                text: dialog.info.laserHeadStep1IsDoing ? qsTr("Starting calibration...")
                    : dialog.info.laserHeadStep2IsDoing ? qsTr("Working...") : ""
            }
            RowLayout {
                Button {
                    text: qsTr("Start Calibration")
                    enabled: !dialog.info.laserHeadStep1IsDoing && !dialog.info.laserHeadStep1
                    onClicked: dialog.calib.laserHeadStep(1)
                }
                Button {
                    text: qsTr("Next")
                    enabled: !!dialog.info.laserHeadStep1 && !dialog.info.laserHeadStep1IsDoing
                             && !dialog.info.laserHeadStep2IsDoing
                    onClicked: dialog.calib.laserHeadStep(2)
                }
            }
        }
    }
    Component {
        id: focusPage
        ColumnLayout {
            objectName: "focusPage"
            Label {
                font.pixelSize: 30
                text: dialog.info.focusCalibIsDoing ? qsTr("Calibrating...") : dialog.info.focusIsDoing ? qsTr("Focusing...") : ""
            }
            RowLayout {
                Button {
                    text: qsTr("Autofocus Calibration")
                    enabled: !dialog.info.focusCalibIsDoing && !dialog.info.focusCalib
                    onClicked: dialog.calib.focusCalibStep()
                }
                Button {
                    text: qsTr("Autofocus")
                    enabled: !!dialog.info.focusCalib && !dialog.info.focusCalibIsDoing && !dialog.info.focusIsDoing
                    onClicked: dialog.calib.focusdStep()
                }
            }
        }
    }
    Component {
        id: fieldLensPage
        RowLayout {
            objectName: "fieldLensPage"
            Button { text: "step1" }
            Button { text: "step2" }
            Button { text: "step3" }
        }
    }
    Component {
        id: surfacePage
        ColumnLayout {
            objectName: "surfacePage"
            Button { text: qsTr("Start") }
            ProgressBar { Layout.fillWidth: true }
            Label { text: qsTr("Live progress") }
        }
    }
}
