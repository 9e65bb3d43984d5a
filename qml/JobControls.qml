import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "DeviceRules.js" as Rules

// Framing and the job: start (checks, generation, hand-over to the engraver), pause and resume,
// stop, with the progress, the remaining time and the engraver's waiting shown.
ColumnLayout {
    id: job
    property var side
    readonly property var device: side.device
    readonly property int status: side.status
    readonly property bool running: status === Device.TASK || status === Device.PAUSE
    // From the click on start until the engraver runs the job or refused it: a second click waits.
    property bool starting: false
    property bool waiting: false
    // The last job ran to its end: its progress stays at 100 % until the next one.
    property bool finished: false
    // Lines of the finished job that the engraver refused.
    property int finishedErrors: 0
    property bool stoppedByUser: false
    property bool troubleDuringJob: false
    property bool waitingSeen: false
    property int previousStatus: Device.DISCONNECT
    spacing: Theme.spacing

    readonly property bool absolutePlacement: side.canvas ? side.canvas.startFrom !== Design.CurrentPosition
                                                     : systemConfigCtl.startFrom !== Design.CurrentPosition
    readonly property int shownPercent: finished ? 100 : (running && device ? Rules.progressPercent(device.process) : 0)

    function failStart(text) {
        starting = false
        side.generating = false
        if (text)
            side.report(qsTr("Job not started"), text)
    }

    function startJob() {
        if (starting || !side.rules.start)
            return
        starting = true
        if (vgApplication.checkCutShapes() !== 1)
            return failStart(qsTr("There is nothing to engrave: no shape lies on a layer that is output."))
        if (absolutePlacement) {
            var inside = vgApplication.checkBoundaries(Qt.rect(0, 0, deviceCtl.size.width, deviceCtl.size.height), null)
            if (inside === -1)
                return failStart(qsTr("No shape lies inside the work area."))
            if (inside !== 0) {
                outsideQuestion.made().open()
                return
            }
        }
        checkAndGenerate()
    }

    function checkAndGenerate() {
        if (!vgApplication.checkLayerArgs())
            return failStart(qsTr("A layer to engrave has no power, speed or passes."))
        if (!deviceCtl.checkEngraveReady())
            return failStart("")
        side.generating = true
        // The program comes as one value; the engraver takes it as it is.
        var taken = vgApplication.execGenGCodeTask(function(program, total) {
            side.generating = false
            if (!job.starting)
                return
            if (!program || program.isEmpty || !job.device)
                return job.failStart(qsTr("The job could not be prepared."))
            job.handOver(program)
        })
        if (!taken)
            failStart(qsTr("A job is being prepared already."))
    }

    function handOver(program) {
        finished = false
        finishedErrors = 0
        stoppedByUser = false
        troubleDuringJob = false
        waitingSeen = false
        // The engraver records a job for a re-cut only when it runs at machine coordinates.
        device.startFrom = absolutePlacement ? Design.AbsoluteCoordinates : Design.CurrentPosition
        device.gCodes = program
        deviceController.startEngrave()
        // A serial engraver starts at once or not at all; a networked one answers later.
        if (starting && !waitingSeen && status === Device.READY)
            failStart(qsTr("The engraver did not take the job."))
    }

    function startFrame() {
        if (!side.rules.frame || !device)
            return
        // The fixed rectangle's size is made with its choice, and read only for it.
        var fixed = fixedSize.item
        var lines = Rules.frameProgram(gcode, frameKind.currentIndex, systemConfigCtl.laserFirePower,
                                       !absolutePlacement, fixed ? fixed.frameWidth : 0, fixed ? fixed.frameHeight : 0)
        if (lines.length === 0) {
            side.report(qsTr("Nothing to frame"), qsTr("Add a shape on a layer that is output, then frame again."))
            return
        }
        // A frame from where the head stands returns there when it is stopped.
        device.startFrom = absolutePlacement ? Design.AbsoluteCoordinates : Design.CurrentPosition
        device.borderGCodes = lines
        deviceController.startBorder(frameRepeat.checked)
    }

    onStatusChanged: {
        if (status === Device.TASK || status === Device.BUSY)
            starting = false
        if (status === Device.READY && (previousStatus === Device.TASK || previousStatus === Device.PAUSE))
            finished = !stoppedByUser && !troubleDuringJob
        if (status === Device.DISCONNECT)
            starting = false
        previousStatus = status
    }
    onDeviceChanged: {
        waiting = false
        starting = false
        finished = false
        finishedErrors = 0
    }

    Connections {
        target: job.device
        ignoreUnknownSignals: true
        function onSigStartWaiting(kind) { job.waiting = true; job.waitingSeen = true }
        function onSigStopWaiting() {
            job.waiting = false
            // A networked engraver took the job and reports it running over its status channel.
            if (job.starting && !side.generating)
                startReport.restart()
        }
        function onSigOperationFailed(kind, message) { job.starting = false; job.troubleDuringJob = true }
        function onHappenError(number) { job.starting = false; job.troubleDuringJob = true }
        function onTriggerAlarm(number) { job.troubleDuringJob = true }
        function onSigSerialError(error) { job.troubleDuringJob = true }
        function onNotResponding() { job.troubleDuringJob = true }
        // The job ran to its end, refused lines or not.
        function onJobFinished(errors) {
            job.finished = true
            job.finishedErrors = errors
        }
    }

    // An engraver that took the job but never reports it running does not keep start locked.
    Timer {
        id: startReport
        interval: 30000
        onTriggered: if (job.starting && job.status === Device.READY) job.starting = false
    }

    Label { text: qsTr("Frame"); font.bold: true }
    RowLayout {
        Layout.fillWidth: true
        ChoiceBox {
            id: frameKind
            objectName: "frameKind"
            Layout.fillWidth: true
            context: "JobControls"
            model: [QT_TR_NOOP("Rectangle"), QT_TR_NOOP("Hull"), QT_TR_NOOP("Contour"), QT_TR_NOOP("Fixed rectangle")]
        }
        CheckBox { id: frameRepeat; objectName: "frameRepeat"; text: qsTr("Repeat") }
    }
    // Made when the fixed rectangle is first chosen.
    WhenShown {
        id: fixedSize
        Layout.fillWidth: true
        visible: frameKind.currentIndex === Rules.FrameFixed
        sourceComponent: Component {
            RowLayout {
                readonly property real frameWidth: Number(fixedWidth.text)
                readonly property real frameHeight: Number(fixedHeight.text)
                Label { text: qsTr("Width × height (mm)") }
                TextField { id: fixedWidth; objectName: "fixedWidth"; Layout.fillWidth: true; Layout.preferredWidth: 60; text: "100"; validator: DoubleValidator { bottom: 1 } }
                TextField { id: fixedHeight; objectName: "fixedHeight"; Layout.fillWidth: true; Layout.preferredWidth: 60; text: "100"; validator: DoubleValidator { bottom: 1 } }
            }
        }
    }
    RowLayout {
        Button {
            objectName: "frameButton"
            text: qsTr("Frame")
            enabled: side.rules.frame && !job.starting
            onClicked: job.startFrame()
        }
        WhenShown {
            visible: job.status === Device.HOLD
            sourceComponent: Component {
                Button {
                    objectName: "restartFrame"
                    text: qsTr("Continue frame")
                    enabled: side.rules.restartFrame
                    onClicked: deviceController.restartBorder()
                }
            }
        }
    }

    Label { text: qsTr("Job"); font.bold: true }
    RowLayout {
        Layout.fillWidth: true
        Button {
            objectName: "startButton"
            Layout.fillWidth: true
            text: qsTr("Start")
            highlighted: true
            enabled: side.rules.start && !job.starting
            onClicked: job.startJob()
        }
        Button {
            objectName: "pauseButton"
            Layout.fillWidth: true
            text: job.status === Device.PAUSE ? qsTr("Resume") : qsTr("Pause")
            enabled: side.rules.pause || side.rules.resume
            onClicked: deviceController.pauseEngrave(job.status === Device.TASK)
        }
        Button {
            objectName: "stopButton"
            Layout.fillWidth: true
            text: qsTr("Stop")
            enabled: side.rules.stop
            onClicked: {
                job.stoppedByUser = true
                if (job.status === Device.BUSY || job.status === Device.HOLD)
                    deviceController.stopBorder()
                else
                    deviceController.stopEngrave()
            }
        }
        WhenShown {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            visible: job.waiting || side.generating
            sourceComponent: Component {
                BusyIndicator {
                    objectName: "waitingIndicator"
                    running: job.waiting || side.generating
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        ProgressBar {
            objectName: "jobProgress"
            Layout.fillWidth: true
            from: 0
            to: 100
            value: job.shownPercent
            indeterminate: job.running && job.device !== null && !job.device.isEnableProgress
        }
        Label {
            objectName: "progressText"
            text: job.shownPercent + " %"
            visible: !(job.running && job.device !== null && !job.device.isEnableProgress)
        }
        Label {
            objectName: "restTime"
            text: job.finished || !job.device ? Rules.restTimeText(0) : Rules.restTimeText(job.device.restTime)
        }
    }
    Label {
        objectName: "jobOutcome"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.bad
        visible: job.finished && job.finishedErrors > 0
        text: qsTr("Finished with %n error(s)", "", job.finishedErrors)
    }

    FirstUse {
        id: outsideQuestion
        sourceComponent: Component {
            Dialog {
                id: question
                objectName: "outsideQuestion"
                parent: Overlay.overlay
                anchors.centerIn: parent
                modal: true
                title: qsTr("Outside the work area")
                standardButtons: Dialog.Yes | Dialog.No
                width: Theme.dialogWidth
                Label { width: question.availableWidth; wrapMode: Text.Wrap; text: qsTr("Parts of the design lie outside the work area and will be left out.\nEngrave anyway?") }
                onAccepted: job.checkAndGenerate()
                onRejected: job.failStart("")
            }
        }
    }
}
