import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/CameraModule"

// The camera panel and the calibration dialog against scripted camera objects: what each control
// asks of them, and what the documents make of their answers and signals.
Item {
    id: root
    width: 1200
    height: 800

    QtObject {
        id: vgApplication
        readonly property string appDir: testAppDir
        property var messages: []
        // The photo positions with a file on disk, and those whose card was found.
        property var files: []
        property var found: []
        property var deleted: []
        function requesShowToast(text, holdMs) { messages = messages.concat([text]) }
        function isExists(url, number) { return url === "file://" + appDir + "/image/" + number + ".jpg" && files.indexOf(number) >= 0 ? 1 : 0 }
        function getBackPhoto(number) { return found.indexOf(number) >= 0 }
        function deletefilephoto(number) {
            deleted = deleted.concat([number])
            files = files.filter(function(n) { return n !== number })
        }
    }
    QtObject {
        id: cameraPosition
        property var camerasModel: ["None", "Bed camera"]
        property bool enableConnect: true
        property int exposure: 0
        property string deviceName: "Bed camera"
        property bool connectResult: true
        property bool calibrationRefused: false
        // The request id captureImage answers; -1 refuses.
        property int nextId: 7
        property var calls: []
        signal signal_ImageCaptured(int number)
        signal signalCameraError(string message)
        function record(call) { calls = calls.concat([call]) }
        function onCamerasComboBoxClicked(value) { record("choose " + value) }
        function onCameraConnectClicked() { record("connect"); return connectResult }
        function onCameraTakeClicked() { record("take") }
        function setCameraX(x) { record("x " + x) }
        function setCameraY(y) { record("y " + y) }
        function getImage(path) { record("load " + path); return "picture" }
        function updateImage(image) { record("show " + image) }
        function cameraCalibration() { return calibrationRefused }
        function captureImage(path) { record("capture " + path); return nextId }
        function setExposure(value) { record("exposure " + value); return true }
        function exitCalibrationModifyExposure() { record("exit exposure") }
    }
    QtObject {
        id: cameraManager
        property int cameraStatus: 1
        property int calibrationStatus: 0
        property int cameraIndex: 1
        property int initCount: 0
        signal signCloseCameraUserArgument()
        signal signUpdateImageShow()
        function initConfigs() { initCount += 1 }
    }
    QtObject {
        id: vgCamera
        property var calibMarks: ({})
        property bool calibrated: false
        property var calls: []
        signal setFirmwareAllFinished(int result)
        signal getFirmwareAllFinished(int result)
        function record(call) { calls = calls.concat([call]) }
        function calibrateImage(index, image) { record("calibrate " + index + " " + image); return true }
        function genCamerMatirx(done) { record("solve"); done() }
        function getCalibration() { return calibrated }
        function setFirmwareAll() { record("write") }
        function getFirmwareAll(machine, camera) { record("read " + machine + " " + camera) }
        function getCrrMachineId() { return "M1" }
    }

    function resetCamera() {
        vgApplication.messages = []
        vgApplication.files = []
        vgApplication.found = []
        vgApplication.deleted = []
        cameraPosition.calls = []
        cameraPosition.camerasModel = ["None", "Bed camera"]
        cameraPosition.enableConnect = true
        cameraPosition.exposure = 0
        cameraPosition.connectResult = true
        cameraPosition.calibrationRefused = false
        cameraPosition.nextId = 7
        cameraManager.cameraStatus = 1
        cameraManager.calibrationStatus = 0
        cameraManager.cameraIndex = 1
        cameraManager.initCount = 0
        vgCamera.calls = []
        vgCamera.calibrated = false
    }

    Component {
        id: panelComponent
        VgCameraControl { width: 330; height: 200 }
    }
    Component {
        id: cornerButtonComponent
        CameraPanelButton { x: 600; y: 600 }
    }
    Component {
        id: dialogComponent
        VgCameraCalibrationDlg {}
    }

    TestCase {
        id: panelCase
        name: "CameraPanel"
        when: windowShown
        property var panel: null

        function init() {
            root.resetCamera()
            panel = createTemporaryObject(panelComponent, root)
        }
        function control(name) { return findChild(panel, name) }

        function test_cornerButtonOpensThePanel() {
            const button = createTemporaryObject(cornerButtonComponent, root)
            button.clicked()
            const popup = findChild(button, "cameraPanelPopup")
            tryCompare(popup, "opened", true)
            verify(findChild(popup.contentItem, "cameraControl") !== null)
            button.clicked()
            tryCompare(popup, "visible", false)
        }

        function test_status_data() {
            return [
                { tag: "disconnected", camera: 0, calibration: 1, texts: ["Disconnected", "Uncalibrated"] },
                { tag: "connected, uncalibrated", camera: 1, calibration: 0, texts: ["Connected", "Uncalibrated"] },
                { tag: "connected, calibrated", camera: 1, calibration: 1, texts: ["Connected", "Calibrated"] },
            ]
        }
        function test_status(data) {
            cameraManager.cameraStatus = data.camera
            // The manager reports the calibration lost whenever the camera goes.
            cameraManager.calibrationStatus = data.camera === 0 ? 0 : data.calibration
            compare([control("cameraStatusLabel").text, control("calibrationStatusLabel").text], data.texts)
        }

        function test_cameraChoice() {
            const choice = control("cameraChoice")
            compare(choice.currentIndex, 1)
            cameraManager.cameraIndex = 0
            compare(choice.currentText, "None")
            choice.activated(1)
            compare(cameraPosition.calls, ["choose Bed camera"])
        }

        function test_connect_data() {
            return [
                { tag: "first entry", index: 0, result: true, calls: [],
                  toasts: ["Camera connection failed: please choose a camera"] },
                { tag: "camera opens", index: 1, result: true, calls: ["connect"], toasts: [] },
                { tag: "camera refuses", index: 1, result: false, calls: ["connect"], prefix: "The camera failed to load. This might be due to insufficient permissions." },
            ]
        }
        function test_connect(data) {
            cameraManager.cameraIndex = data.index
            cameraPosition.connectResult = data.result
            control("connectButton").clicked()
            compare(cameraPosition.calls, data.calls)
            if (data.prefix) {
                compare(vgApplication.messages.length, 1)
                verify(vgApplication.messages[0].startsWith(data.prefix), vgApplication.messages[0])
            } else {
                compare(vgApplication.messages, data.toasts)
            }
            // An engraver's own camera has no connect button.
            cameraPosition.enableConnect = false
            verify(!control("connectButton").visible)
        }

        function test_photo_data() {
            const path = testAppDir + "/image/10.jpg"
            return [
                { tag: "photo saved", connected: 1, error: "", calls: ["take", "load " + path, "show picture"], toasts: [] },
                { tag: "capture error", connected: 1, error: "Camera busy", calls: ["take"], toasts: ["Camera busy"] },
                { tag: "no camera", connected: 0, error: "", calls: [], toasts: ["Please connect the camera first"] },
            ]
        }
        function test_photo(data) {
            cameraManager.cameraStatus = data.connected
            control("photoButton").clicked()
            // A calibration photo is not the canvas photo.
            cameraPosition.signal_ImageCaptured(3)
            if (data.error !== "")
                cameraPosition.signalCameraError(data.error)
            else
                cameraPosition.signal_ImageCaptured(10)
            compare(cameraPosition.calls, data.calls)
            compare(vgApplication.messages, data.toasts)
            verify(!panel.waitingForPhoto)
            // A photo nobody waits for is not placed again.
            cameraPosition.signal_ImageCaptured(10)
            compare(cameraPosition.calls, data.calls)
        }

        function test_calibrationButton_data() {
            return [
                { tag: "refused", refused: true, opened: false, toasts: ["Please connect the camera and the device for use!"] },
                { tag: "ready", refused: false, opened: true, toasts: [] },
            ]
        }
        function test_calibrationButton(data) {
            cameraPosition.calibrationRefused = data.refused
            control("calibrationButton").clicked()
            tryCompare(panel.calibrationDialog, "opened", data.opened)
            compare(vgApplication.messages, data.toasts)
        }

        function test_cameraLostClosesParameters() {
            control("adjustButton").clicked()
            const popup = control("cameraParameterPopup")
            tryCompare(popup, "opened", true)
            control("cameraXField").edited(1.5)
            control("cameraYField").edited(-2)
            compare(cameraPosition.calls, ["x 1.5", "y -2"])
            cameraManager.signCloseCameraUserArgument()
            tryCompare(popup, "visible", false)
            compare(vgApplication.messages, ["Please connect the camera and the device for use!"])
        }
    }

    TestCase {
        id: dialogCase
        name: "CameraCalibrationDialog"
        when: windowShown
        property var dialog: null

        function init() {
            root.resetCamera()
            dialog = createTemporaryObject(dialogComponent, root)
        }
        function control(name) { return findChild(dialog, name) }
        function openDialog(firmware) {
            dialog.firmwareMode = firmware
            dialog.open()
            tryCompare(dialog, "opened", true)
        }
        function closeDialog() {
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        function test_openAndClose_data() {
            return [
                { tag: "camera connected", connected: 1, firmware: false, live: [true, false], calls: ["exit exposure"] },
                { tag: "no camera", connected: 0, firmware: false, live: [false, false], calls: ["exit exposure"] },
                { tag: "firmware mode", connected: 1, firmware: true, live: [true, false], calls: ["exposure 10"] },
            ]
        }
        function test_openAndClose(data) {
            cameraManager.cameraStatus = data.connected
            openDialog(data.firmware)
            const live = control("liveView")
            compare(live.visible, data.connected === 1)
            compare(live.start, data.connected === 1)
            closeDialog()
            compare(live.calls, data.live)
            compare(live.start, false)
            compare(cameraPosition.calls, data.calls)
        }

        function test_getImage_data() {
            return [
                { tag: "card photo", number: 0, id: 7, calibrations: ["calibrate 0 " + testAppDir + "/image/0.jpg"], toasts: [] },
                { tag: "last card photo", number: 8, id: 7, calibrations: ["calibrate 8 " + testAppDir + "/image/8.jpg"], toasts: [] },
                { tag: "alignment photo", number: 9, id: 7, calibrations: [], toasts: [] },
                { tag: "refused", number: 0, id: -1, calibrations: [], toasts: ["Please connect the camera first"] },
            ]
        }
        function test_getImage(data) {
            openDialog(false)
            const live = control("liveView")
            cameraPosition.nextId = data.id
            const steps = control("lensSteps")
            const button = data.number === 9 ? control("getImage9")
                                             : findChild(steps.itemAt(data.number), "getImage" + data.number)
            button.clicked()
            // The live view pauses for the photo and runs again.
            compare(live.calls, [true, false, true])
            compare(cameraPosition.calls, ["capture " + testAppDir + "/image/" + data.number + ".jpg"])
            // A photo the dialog did not ask for changes nothing.
            cameraPosition.signal_ImageCaptured(data.number === 0 ? 1 : 0)
            cameraPosition.signal_ImageCaptured(data.number)
            compare(vgCamera.calls, data.calibrations)
            compare(vgApplication.messages, data.toasts)
            if (data.number === 9 && data.id >= 0)
                tryCompare(control("alignmentPhoto"), "status", Image.Ready)
        }

        function test_earlierPhotosShowAndCanBeDeleted() {
            vgApplication.files = [2, 9]
            vgApplication.found = [2]
            openDialog(false)
            const steps = control("lensSteps")
            const shown = []
            for (let n = 0; n <= 8; ++n) {
                if (findChild(steps.itemAt(n), "deleteImage" + n).visible)
                    shown.push(n)
            }
            compare(shown, [2])
            verify(findChild(steps.itemAt(2), "mark2").text.startsWith("✓"))
            compare(findChild(steps.itemAt(3), "mark3").text, "")
            tryCompare(control("alignmentPhoto"), "status", Image.Ready)

            findChild(steps.itemAt(2), "deleteImage2").clicked()
            compare(vgApplication.deleted, [2])
            verify(!findChild(steps.itemAt(2), "deleteImage2").visible)
        }

        function test_exposure() {
            openDialog(false)
            verify(!control("exposureRow").visible)
            cameraPosition.exposure = 40
            const slider = control("exposureSlider")
            verify(control("exposureRow").visible)
            compare(slider.value, 40)
            mousePress(slider, slider.width * 0.75, slider.height / 2)
            mouseRelease(slider, slider.width * 0.75, slider.height / 2)
            const chosen = Math.round(slider.value)
            verify(chosen > 40, chosen)
            // Sent only once the user let go, and a moment after.
            compare(cameraPosition.calls, [])
            tryCompare(cameraPosition, "calls", ["exposure " + chosen])
        }

        function test_lensSolve_data() {
            return [
                { tag: "solved", calibrated: true, inits: 1, toasts: ["Lens calibration done"] },
                { tag: "failed", calibrated: false, inits: 0, toasts: ["Lens calibration failed"] },
            ]
        }
        function test_lensSolve(data) {
            openDialog(false)
            vgCamera.calibrated = data.calibrated
            control("calibrateButton").clicked()
            compare(vgCamera.calls, ["solve"])
            compare(cameraManager.initCount, data.inits)
            compare(vgApplication.messages, data.toasts)
        }

        function test_firmwareRecords_data() {
            return [
                { tag: "written and read back", firmware: true, write: 1, read: 0, calls: ["write", "read M1 Bed camera"],
                  inits: 1, toasts: ["The calibration is stored on the engraver"] },
                { tag: "write fails", firmware: true, write: 0, read: 0, calls: ["write"],
                  inits: 0, toasts: ["Writing the calibration to the engraver failed"] },
                { tag: "read back fails", firmware: true, write: 1, read: 1, calls: ["write", "read M1 Bed camera"],
                  inits: 0, toasts: ["Reading the calibration back from the engraver failed"] },
                { tag: "outside firmware mode", firmware: false, write: 1, read: 0, calls: [], inits: 0, toasts: [] },
            ]
        }
        function test_firmwareRecords(data) {
            openDialog(data.firmware)
            const button = control("writeButton")
            compare(button.visible, data.firmware)
            if (data.firmware)
                button.clicked()
            vgCamera.setFirmwareAllFinished(data.write)
            if (data.write === 1)
                vgCamera.getFirmwareAllFinished(data.read)
            compare(vgCamera.calls, data.calls)
            compare(cameraManager.initCount, data.inits)
            compare(vgApplication.messages, data.toasts)
        }
    }
}
