import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// The job as the engraver will run it: its toolpath read back from the generated G-code, played
// along a timeline at a chosen speed, with its lengths and estimated duration.
Dialog {
    id: dialog
    objectName: "previewDialog"
    property VgCanvas canvas
    property var project: null
    // Asked for and not yet answered: the opener shows that it waits.
    property bool generating: false
    readonly property var speedSteps: [0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 40]
    readonly property bool inch: vgApplication.unit === 1

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width * 0.85 : 800
    height: parent ? parent.height * 0.85 : 600
    modal: true
    title: qsTr("Preview")
    standardButtons: Dialog.Close

    // Whole seconds as hh:mm:ss; hours go past 99 rather than wrap.
    function formatDuration(seconds) {
        const whole = Math.max(0, Math.floor(seconds))
        const pad = function(n) { return n < 10 ? "0" + n : String(n) }
        return pad(Math.floor(whole / 3600)) + ":" + pad(Math.floor(whole % 3600 / 60)) + ":" + pad(whole % 60)
    }

    // A time of the estimate, or that it is still being made.
    function timeText(seconds) {
        return view.estimating ? qsTr("estimating…") : formatDuration(seconds)
    }

    // Millimetres, or inches in an inch design.
    function lengthText(millimetres) {
        return inch ? qsTr("%1 in").arg((millimetres / 25.4).toFixed(1)) : qsTr("%1 mm").arg(millimetres.toFixed(0))
    }

    // Generates the job and opens when it has been read back; false while another generation runs.
    function show() {
        const area = canvas.backgroundRect
        grid.width = vgApplication.getMm2Unit(area.width, vgApplication.unit)
        grid.height = vgApplication.getMm2Unit(area.height, vgApplication.unit)
        const interval = canvas.backgroundGrid ? canvas.backgroundGrid.interval : 10
        grid.interval = inch ? interval / 25.4 : interval
        grid.genPath()
        view.setStartFrom(canvas.startFrom)
        view.setJobOrigin(canvas.jobOrigin)
        view.setIsmm(!inch)
        generating = view.updatePreview(function() {
            dialog.generating = false
            dialog.open()
        })
        return generating
    }

    onClosed: {
        view.stop()
        playButton.playing = false
        view.reset()
    }

    VgBackgroundGrid {
        id: grid
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        VgPreviewView {
            id: view
            objectName: "previewView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currProject: dialog.project
            backgroundGrid: grid
            jobService: vgApplication.jobService
            speedScale: dialog.speedSteps[speedSlider.value]
            // The reading fits the job before the dialog has its size; it fits again once laid out.
            onWidthChanged: fitToScreen()
            onHeightChanged: fitToScreen()
            onCurrPosChanged: if (currPos >= totalLength) playButton.playing = false
        }

        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                id: playButton
                objectName: "previewPlay"
                property bool playing: false
                text: playing ? qsTr("Pause") : qsTr("Play")
                onClicked: {
                    playing = !playing
                    if (playing)
                        view.run()
                    else
                        view.stop()
                }
            }
            Slider {
                objectName: "previewTimeline"
                Layout.fillWidth: true
                from: 0
                to: Math.max(view.totalLength, 1)
                stepSize: 1
                value: view.currPos
                onMoved: view.currPos = value
            }
            Switch {
                objectName: "previewMovePath"
                text: qsTr("Move path")
                checked: view.isShowTrajectory !== 0
                onToggled: {
                    view.isShowTrajectory = checked ? 1 : 0
                    view.update()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Label {
                objectName: "previewTotalTime"
                text: qsTr("Time: %1").arg(dialog.timeText(view.totalTime))
            }
            Label {
                objectName: "previewCutFigures"
                text: qsTr("Cutting: %1, %2").arg(dialog.timeText(view.cuttingTime)).arg(dialog.lengthText(view.cuttingDist))
            }
            Label {
                objectName: "previewTravelFigures"
                text: qsTr("Travel: %1, %2").arg(dialog.timeText(view.moveTime)).arg(dialog.lengthText(view.moveDist))
            }
            Item { Layout.fillWidth: true }
            Label { text: qsTr("Play speed") }
            Slider {
                id: speedSlider
                objectName: "previewSpeed"
                from: 0
                to: dialog.speedSteps.length - 1
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: dialog.speedSteps.indexOf(1)
            }
            Label {
                objectName: "previewSpeedLabel"
                text: dialog.speedSteps[speedSlider.value] + "x"
                Layout.preferredWidth: 36
            }
        }

        Flow {
            objectName: "previewLayerTimes"
            Layout.fillWidth: true
            spacing: 16
            visible: !view.estimating && view.layerTimes.length > 0
            Repeater {
                model: view.estimating ? [] : view.layerTimes
                Label {
                    objectName: "previewLayerTime"
                    text: qsTr("Layer %1: %2").arg(modelData.name).arg(dialog.formatDuration(modelData.seconds))
                }
            }
        }
    }
}
