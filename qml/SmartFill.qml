import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "LoginPrompt.js" as LoginPrompt

// The smart fill, for a logged-in account: the workpieces are photographed on the bed, the design
// is placed on one of them, and that workpiece is framed on a live view of the canvas; then a copy
// of the design goes on every workpiece that looks like it, found by the account's filling service
// ("Cloud model") or on this computer ("Local model"), all of them as one undo step.
Item {
    id: flow
    objectName: "smartFill"
    property VgCanvas canvas
    // Told why a login is asked for and that the fill was started; none in a window without it.
    property AnalyticsReporter reporter: null
    readonly property var account: user
    readonly property bool modelChoice: typeof disableTovrin === "undefined" || !disableTovrin
    // The filling service finds the workpieces, else this computer's matcher.
    property bool cloudModel: modelChoice
    // A photo was asked for and has not come yet.
    property bool waitingForPhoto: false
    // The fill received a photo since the steps were opened.
    property bool photoTaken: false
    // The run's answer (-1 until it came) and whether the progress box stood its least time.
    property int runCode: -1
    property bool runCloud: false
    property bool shownLongEnough: false
    readonly property bool hasCamera: typeof cameraManager !== "undefined" && cameraManager !== null
                                      && typeof cameraPosition !== "undefined" && cameraPosition !== null

    function start() {
        if (!account.loginStatus) {
            LoginPrompt.ask(account, reporter, AnalyticsReporter.TriggerLoginReasonAutoFill)
            return
        }
        if (reporter)
            reporter.reportCommonEvent(AnalyticsReporter.SmartFillEvent)
        photoTaken = false
        steps.open()
    }

    function takePhoto() {
        if (!hasCamera || cameraManager.cameraStatus !== CameraManager.Connected) {
            vgApplication.requesShowToast(qsTr("Please connect the camera first"), 5000)
            return
        }
        waitingForPhoto = true
        cameraPosition.onCameraTakeClicked()
    }

    function openSample() {
        steps.close()
        canvas.select.clear()
        canvas.state = "Select"
        sample.open()
    }

    function fill() {
        const rect = overlay.getRect()
        runCode = -1
        runCloud = modelChoice && cloudModel
        shownLongEnough = false
        sample.close()
        progress.open()
        leastTime.restart()
        canvas.autoFillAll(runCloud, rect, function(code) {
            flow.runCode = code
            flow.showResult()
        })
    }

    // Once both the answer came and the progress box stood its least time.
    function showResult() {
        if (runCode < 0 || !shownLongEnough)
            return
        progress.close()
        if (runCode === 0) {
            canvas.state = "Select"
            return
        }
        result.text = resultText(runCode, runCloud)
        result.open()
    }

    function resultText(code, cloud) {
        switch (code) {
        case 1: return qsTr("Please select a template first!")
        case 2: return qsTr("The selected area is out of range!")
        case 3: return qsTr("The selected area does not contain the complete filled shape!")
        case 5: return qsTr("Please take a photo first!")
        }
        if (cloud)
            return qsTr("The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.")
        switch (code) {
        case 4: return qsTr("Matching result error. Please ensure adequate lighting and maintain a distance between different objects!")
        case 7: return qsTr("Object not found in the template, please check the selection position!")
        }
        return qsTr("Match failed, please check if the background color is too similar!")
    }

    Connections {
        target: flow.canvas ? flow.canvas.autoFill : null
        function onPictureChanged() {
            flow.waitingForPhoto = false
            if (steps.visible)
                flow.photoTaken = true
        }
    }
    Connections {
        target: flow.hasCamera ? cameraPosition : null
        ignoreUnknownSignals: true
        function onSignal_ImageCaptured(number) {
            if (number === 10)
                flow.waitingForPhoto = false
        }
        function onSignalCameraError(message) {
            if (!flow.waitingForPhoto)
                return
            flow.waitingForPhoto = false
            vgApplication.requesShowToast(message, 5000)
        }
    }

    // Steps 1 and 2 stand over the canvas without blocking it, so that the design can be placed
    // on a workpiece of the photo.
    Popup {
        id: steps
        objectName: "smartFillSteps"
        parent: flow.canvas
        x: 12
        y: 12
        modal: false
        closePolicy: Popup.CloseOnEscape
        padding: 12

        ColumnLayout {
            spacing: 8
            Label { text: qsTr("Smart fill"); font.bold: true }
            Label {
                Layout.preferredWidth: 380
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Step 1: Put the workpieces on the bed and take a photo")
            }
            RowLayout {
                Button {
                    objectName: "smartFillTakePhoto"
                    text: qsTr("Take a photo")
                    enabled: !flow.waitingForPhoto
                    onClicked: flow.takePhoto()
                }
                BusyIndicator {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    running: flow.waitingForPhoto
                    visible: running
                }
            }
            Label {
                Layout.preferredWidth: 380
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Step 2: Place the design on one of the workpieces in the photo")
            }
            Button {
                objectName: "smartFillNext"
                Layout.fillWidth: true
                text: qsTr("Next step")
                highlighted: true
                enabled: flow.photoTaken
                onClicked: flow.openSample()
            }
            Button {
                objectName: "smartFillDirect"
                Layout.fillWidth: true
                text: qsTr("I have added a graphic, select it directly")
                onClicked: flow.openSample()
            }
            Button {
                objectName: "smartFillStepsCancel"
                Layout.fillWidth: true
                text: qsTr("Cancel")
                onClicked: steps.close()
            }
        }
    }

    // Step 3: the canvas shown live with the sample frame over it.
    Dialog {
        id: sample
        objectName: "smartFillDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(1308, parent.width - 80)
        height: Math.min(809, parent.height - 80)
        modal: true
        closePolicy: Popup.CloseOnEscape

        header: Pane {
            RowLayout {
                anchors.fill: parent
                spacing: 12
                Label { text: qsTr("Smart fill"); font.bold: true }
                Label {
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: qsTr("Step 3: Select the sample material and fill it")
                    ToolTip.visible: truncated && stepHover.hovered
                    ToolTip.text: text
                    HoverHandler { id: stepHover }
                }
                ButtonGroup { id: models }
                Repeater {
                    model: flow.modelChoice ? [
                        { name: "smartFillCloudModel", label: QT_TR_NOOP("Cloud model"), cloud: true },
                        { name: "smartFillLocalModel", label: QT_TR_NOOP("Local model"), cloud: false }
                    ] : []
                    Button {
                        objectName: modelData.name
                        text: qsTr(modelData.label)
                        checkable: true
                        checked: flow.cloudModel === modelData.cloud
                        ButtonGroup.group: models
                        onClicked: flow.cloudModel = modelData.cloud
                    }
                }
            }
        }

        footer: DialogButtonBox {
            Button {
                objectName: "smartFillCancel"
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "smartFillRun"
                text: qsTr("Smart fill")
                highlighted: true
                DialogButtonBox.buttonRole: DialogButtonBox.ApplyRole
                onClicked: flow.fill()
            }
            onRejected: sample.close()
        }

        onOpened: {
            flow.canvas.fitToTarget(Qt.rect(0, 0, liveCanvas.width, liveCanvas.height - 48))
            overlay.enter(flow.hasCamera ? cameraManager.cameraName : "")
        }
        onClosed: {
            overlay.exit()
            flow.canvas.fitToScreen()
        }

        Item {
            id: liveArea
            objectName: "smartFillLiveArea"
            anchors.fill: parent
            clip: true

            // The canvas as drawn at its own size and origin, so that a point here is the same
            // point on the canvas.
            ShaderEffectSource {
                id: liveCanvas
                width: Math.min(liveArea.width, flow.canvas.width)
                height: Math.min(liveArea.height, flow.canvas.height)
                sourceItem: sample.visible ? flow.canvas : null
                sourceRect: Qt.rect(0, 0, width, height)

                EventForwarder {
                    anchors.fill: parent
                    target: flow.canvas
                }

                VgSmartFill {
                    id: overlay
                    objectName: "smartFillOverlay"
                    anchors.fill: parent
                    visible: false
                    // The sample frame: 250 mm square at most, in the middle of the work area.
                    rectBackground: {
                        const r = flow.canvas.backgroundRect
                        const w = Math.min(250, r.width)
                        const h = Math.min(250, r.height)
                        return Qt.rect(r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h)
                    }
                    transformCanvas: flow.canvas.transformWork
                    // Panning and zooming here move the canvas's view with it.
                    onTransformCanvasChanged: flow.canvas.transformWork = transformCanvas
                }
            }
        }
    }

    Timer {
        id: leastTime
        interval: 1000
        onTriggered: {
            flow.shownLongEnough = true
            flow.showResult()
        }
    }

    Dialog {
        id: progress
        objectName: "smartFillProgress"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        RowLayout {
            spacing: 12
            BusyIndicator { running: progress.visible }
            Label { text: qsTr("Smart Fill in progress, please wait...") }
        }
    }

    Dialog {
        id: result
        objectName: "smartFillResult"
        property alias text: resultLabel.text
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Theme.dialogWidth
        modal: true
        title: qsTr("Smart fill")
        standardButtons: Dialog.Yes
        Label {
            id: resultLabel
            objectName: "smartFillResultText"
            width: result.availableWidth
            wrapMode: Text.Wrap
        }
    }
}
