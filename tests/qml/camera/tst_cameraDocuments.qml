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
        property var holds: []
        function requesShowToast(text, holdMs) { messages = messages.concat([text]); holds = holds.concat([holdMs]) }
        function getMaterialThickness() { return 3 }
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
        // The record in use is calibrated and has its world matrix.
        property bool workStatus: true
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
        function getCameraWorkStatus() { return workStatus }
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
        property int changeCount: 0
        function initConfigs() { initCount += 1 }
        function changeConfigs() { changeCount += 1 }
    }
    QtObject {
        id: vgCamera
        property var calibMarks: ({})
        // The record in use is calibrated, and what the next lens solve answers.
        property bool calibrated: false
        property bool solves: true
        property bool lensValid: false
        property bool rectifies: true
        property int pointOrder: 0
        property bool worldSolves: true
        property int importResult: 0
        property var calls: []
        signal setFirmwareFinished(int result)
        signal getFirmwareAllFinished(int result)
        signal oldVersionWarning()
        signal sigMachineIDIsEmpty()
        function record(call) { calls = calls.concat([call]) }
        function calibrateImage(index, image) { record("calibrate " + index + " " + image); return true }
        function genCamerMatirx(done) { record("solve"); done(solves) }
        function getCalibration() { return calibrated }
        function isCalibrationConfigParams1Valid() { return lensValid }
        function getCrrConfig() { return "record in use" }
        function setCalibrationConfig(config) { record("calibrate " + config) }
        function transNowPicToWorld(image, camera, width, height, thickness) {
            record(["rectify", image, camera, width, height, thickness].join(" "))
            return rectifies ? "top view" : undefined
        }
        function corectImage(image, camera) { return "corrected " + image }
        function setPielPos(index, point) { record("mark " + index + " " + point.x + "," + point.y) }
        function checkPoints() { return pointOrder }
        function genWorldMatirx(width, height, thickness) { record(["world", width, height, thickness].join(" ")); return worldSolves }
        function exportDotPng(path) { record("card " + path) }
        function setFirmware() { record("write") }
        function getFirmwareAll(machine, camera) { record("read " + machine + " " + camera) }
        function getCrrMachineId() { return "M1" }
        function getCrrDeviceName() { return "Bed camera" }
        function getCrrPlateName() { return "Standard Plate" }
        function setCrrPlateName(name) { record("plate " + name) }
        function reSetCrrConfig() { record("reset") }
        function genInitConfig() { record("first range") }
        function readTest(machine, camera, plate, path) { record("import " + path); return importResult }
        function saveTest(camera, path) { record("export " + path) }
    }
    QtObject {
        id: deviceCtl
        property size size: Qt.size(400, 300)
        property string displayName: "Brimlode Vektan Q7"
        property var currDevice: QtObject {
            property int status: 1
            property real devicePower: 10
            property var gCodes: []
            property int startFrom: 0
        }
    }
    QtObject {
        id: gcode
        function genCalibationPathProgram(width, height, scale, power) { return ["pattern " + [width, height, scale, power].join(" ")] }
    }
    QtObject {
        id: deviceController
        property int starts: 0
        function startEngrave() { starts += 1 }
    }
    QtObject {
        id: systemConfigCtl
        property string defaultOpenSavePath: "file://" + testAppDir
    }
    ListModel {
        id: cameraConfigModel
        property var plateList: ["Standard Plate", "Honeycomb Plate"]
        property int plateIndex: 0
        property int selectIndex: -1
        property int confirmResult: 0
        property var calls: []
        function record(call) { calls = calls.concat([call]) }
        function configsSize() { return count }
        function insertPlate(name) { record("insert " + name); plateList = plateList.concat([name]) }
        function confirmItem(index) { record("confirm " + index); return confirmResult }
        function initCalibration(camera, index) { record("calibrate row " + index) }
        function calibration() { record("calibrated") }
        function inserItem() { record("add range") }
        function deleteIndex(index) { record("delete " + index) }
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
        cameraPosition.workStatus = true
        cameraManager.cameraStatus = 1
        cameraManager.calibrationStatus = 0
        cameraManager.cameraIndex = 1
        cameraManager.initCount = 0
        cameraManager.changeCount = 0
        vgCamera.calls = []
        vgCamera.calibMarks = ({})
        vgCamera.calibrated = false
        vgCamera.solves = true
        vgCamera.lensValid = false
        vgCamera.rectifies = true
        vgCamera.pointOrder = 0
        vgCamera.worldSolves = true
        vgCamera.importResult = 0
        deviceCtl.currDevice.status = 1
        deviceController.starts = 0
        cameraConfigModel.clear()
        cameraConfigModel.plateList = ["Standard Plate", "Honeycomb Plate"]
        cameraConfigModel.confirmResult = 0
        cameraConfigModel.calls = []
        vgApplication.holds = []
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
    QtObject {
        id: calibrationStandIn
        property int calibratedRow: -1
        property int opens: 0
        signal calibrated(int row)
        function open() { opens += 1 }
    }
    Component {
        id: settingsComponent
        VgCameraArgumentSetting { calibrationDialog: calibrationStandIn }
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
            // Made once: opened again, the panel keeps what it showed.
            const made = findChild(popup.contentItem, "cameraControl")
            button.clicked()
            tryCompare(popup, "visible", false)
            button.clicked()
            tryCompare(popup, "opened", true)
            compare(findChild(popup.contentItem, "cameraControl"), made)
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
            const recalibrate = "Failed to obtain the photo, please refer to the camera calibration guide and recalibrate!"
            return [
                { tag: "rectified", connected: 1, error: "", work: true, rectifies: true,
                  calls: ["take", "load " + path, "show top view"], rectified: 1, toasts: [] },
                { tag: "not rectified", connected: 1, error: "", work: true, rectifies: false,
                  calls: ["take", "load " + path], rectified: 1, toasts: [recalibrate] },
                { tag: "no calibration", connected: 1, error: "", work: false, rectifies: true,
                  calls: ["take", "load " + path], rectified: 0, toasts: [recalibrate] },
                { tag: "capture error", connected: 1, error: "Camera busy", work: true, rectifies: true,
                  calls: ["take"], rectified: 0, toasts: ["Camera busy"] },
                { tag: "no camera", connected: 0, error: "", work: true, rectifies: true,
                  calls: [], rectified: 0, toasts: ["Please connect the camera first"] },
            ]
        }
        function test_photo(data) {
            cameraManager.cameraStatus = data.connected
            cameraPosition.workStatus = data.work
            vgCamera.rectifies = data.rectifies
            control("photoButton").clicked()
            // A calibration photo is not the canvas photo.
            cameraPosition.signal_ImageCaptured(3)
            if (data.error !== "")
                cameraPosition.signalCameraError(data.error)
            else
                cameraPosition.signal_ImageCaptured(10)
            compare(cameraPosition.calls, data.calls)
            // The photo goes through the record in use, at the work area and the material's thickness.
            compare(vgCamera.calls, data.rectified ? ["rectify picture Bed camera 400 300 3"] : [])
            compare(vgApplication.messages, data.toasts)
            verify(!panel.waitingForPhoto)
            // A photo nobody waits for is not placed again.
            cameraPosition.signal_ImageCaptured(10)
            compare(cameraPosition.calls, data.calls)
        }

        // The corner button tells the camera's warnings, whether its panel was ever made or not.
        function test_calibrationWarnings() {
            const button = createTemporaryObject(cornerButtonComponent, root)
            vgCamera.oldVersionWarning()
            vgCamera.sigMachineIDIsEmpty()
            cameraManager.signCloseCameraUserArgument()
            compare(vgApplication.messages, ["The current camera calibration parameter version is outdated, which may "
                                             + "cause deviations during use. Please recalibrate",
                                             "The engraver reports neither its serial number nor its device number, so "
                                             + "its camera calibration may go wrong. Please have them written to the engraver.",
                                             "Please connect the camera and the device for use!"])
            // The outdated record is told longer than the other messages.
            compare(vgApplication.holds, [10000, 3000, 3000])
            compare(findChild(button, "cameraControl"), null)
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
            // From the panel the record in use is calibrated again.
            compare(vgCamera.calls, data.opened ? ["calibrate record in use"] : [])
            control("settingsButton").clicked()
            tryCompare(panel.settingsDialog, "opened", data.opened)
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
            // The alignment photo is shown as the lens corrects it, without marks.
            compare(findChild(dialog, "markView").calls, data.number === 9 && data.id >= 0
                    ? ["clear", "show corrected picture", "clear"] : ["clear"])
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
            // The row that now shows is laid out before it is pressed.
            waitForRendering(control("exposureRow"))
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
                { tag: "solved", solves: true, inUse: false, step: 1, toasts: ["Lens calibration done"] },
                { tag: "failed", solves: false, inUse: true, step: 0, toasts: ["Lens calibration failed"] },
            ]
        }
        function test_lensSolve(data) {
            openDialog(false)
            const next = control("calibrateButton")
            verify(!next.enabled, "not before the card is found in all nine photos")
            vgApplication.found = [0, 1, 2, 3, 4, 5, 6, 7, 8]
            vgCamera.calibMarks = ({ "0": 80, "1": 80, "2": 80, "3": 80, "4": 80, "5": 80, "6": 80, "7": 80, "8": 80 })
            dialog.refreshThumbnails()
            verify(next.enabled)
            // The solve's own outcome is told, whatever the record in use says.
            vgCamera.calibrated = data.inUse
            vgCamera.solves = data.solves
            next.clicked()
            compare(vgCamera.calls, ["solve"])
            compare(vgApplication.messages, data.toasts)
            compare(findChild(dialog, "alignmentTab").TabBar.tabBar.currentIndex, data.step)
        }

        function test_engravePattern_data() {
            return [
                { tag: "ready", status: 1, starts: 1, toasts: [] },
                { tag: "busy", status: 2, starts: 0, toasts: ["Please connect the camera and the device for use!"] },
            ]
        }
        function test_engravePattern(data) {
            deviceCtl.currDevice.status = data.status
            vgCamera.lensValid = true
            openDialog(false)
            control("alignmentTab").clicked()
            control("engravePatternButton").clicked()
            compare(deviceController.starts, data.starts)
            compare(vgApplication.messages, data.toasts)
            if (data.starts > 0) {
                compare(deviceCtl.currDevice.gCodes, ["pattern 400 300 1 10"])
                compare(deviceCtl.currDevice.startFrom, 1)
            }
        }

        function test_alignment_data() {
            return [
                { tag: "complete", order: 0, solves: true, world: true, calibrated: [-1], opened: false,
                  toasts: ["Camera calibration complete"] },
                { tag: "out of order", order: 1, solves: true, world: false, calibrated: [], opened: true,
                  toasts: ["Coordinates were not clicked in order, please reset the coordinates and click again"] },
                { tag: "no transform", order: 0, solves: false, world: true, calibrated: [], opened: true,
                  toasts: ["The alignment could not be computed, please take the photo again"] },
            ]
        }
        function test_alignment(data) {
            vgCamera.lensValid = true
            vgCamera.pointOrder = data.order
            vgCamera.worldSolves = data.solves
            const calibrated = []
            dialog.calibrated.connect(function(row) { calibrated.push(row) })
            openDialog(false)
            control("alignmentTab").clicked()
            const view = control("markView")
            const complete = control("completeButton")
            for (let i = 0; i < 4; ++i)
                view.doubleClickImagePos(Qt.point(10 * i, 20))
            // A right click takes the last mark back; a fifth is not taken.
            view.rightClickImagePos()
            verify(!complete.enabled)
            view.doubleClickImagePos(Qt.point(99, 99))
            view.doubleClickImagePos(Qt.point(77, 77))
            compare(control("markCountLabel").text, "Marks: 4 of 4")
            compare(vgCamera.calls, ["mark 0 0,20", "mark 1 10,20", "mark 2 20,20", "mark 3 30,20", "mark 3 99,99"])
            vgCamera.calls = []
            complete.clicked()
            compare(vgCamera.calls, data.world ? ["world 400 300 3"] : [])
            compare(calibrated, data.calibrated)
            compare(vgApplication.messages, data.toasts)
            tryCompare(dialog, "opened", data.opened)
        }

        function test_cardDownload() {
            openDialog(false)
            control("downloadCardButton").clicked()
            const chooser = findChild(dialog, "cameraFilePath")
            verify(chooser !== null)
            compare(chooser.text, testAppDir + "/")
            chooser.text = testAppDir + "/cards/card"
            chooser.accepted()
            compare(vgCamera.calls, ["card " + testAppDir + "/cards/card.pdf"])
            compare(systemConfigCtl.defaultOpenSavePath, "file://" + testAppDir + "/cards")
        }

        function test_firmwareRecords_data() {
            return [
                { tag: "written and read back", firmware: true, write: 1, read: 0, calls: ["write", "read Brimlode Vektan Q7 Bed camera"],
                  inits: 1, toasts: ["The calibration is stored on the engraver"] },
                { tag: "write fails", firmware: true, write: 0, read: 0, calls: ["write"],
                  inits: 0, toasts: ["Writing the calibration to the engraver failed"] },
                { tag: "read back fails", firmware: true, write: 1, read: 1, calls: ["write", "read Brimlode Vektan Q7 Bed camera"],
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
            vgCamera.setFirmwareFinished(data.write)
            if (data.write === 1)
                vgCamera.getFirmwareAllFinished(data.read)
            compare(vgCamera.calls, data.calls)
            compare(cameraManager.initCount, data.inits)
            compare(vgApplication.messages, data.toasts)
        }
    }

    TestCase {
        id: settingsCase
        name: "CameraSettingsDialog"
        when: windowShown
        property var settings: null

        function init() {
            root.resetCamera()
            calibrationStandIn.opens = 0
            calibrationStandIn.calibratedRow = -1
            settings = createTemporaryObject(settingsComponent, root)
        }
        function control(name) { return findChild(settings, name) }
        // The list makes its rows once it is laid out.
        function row(index) {
            let found = null
            tryVerify(function() { found = findChild(control("rangeList"), "range" + index); return found !== null })
            return found
        }
        function openSettings(rows) {
            for (let i = 0; i < rows; ++i)
                cameraConfigModel.append({ From: 3 * i, To: 3 * i + 2, FromPrev: i === 0 ? 0 : 3 * i, IsCalibration: false,
                                           SaveTime: "", IsConfirm: false, Selected: false })
            settings.open()
            tryCompare(settings, "opened", true)
        }

        function test_opensOnTheCurrentPlate_data() {
            return [
                { tag: "no ranges yet", rows: 0, calls: ["first range"] },
                { tag: "ranges", rows: 2, calls: [] },
            ]
        }
        function test_opensOnTheCurrentPlate(data) {
            openSettings(data.rows)
            compare(cameraManager.changeCount, 1)
            compare(vgCamera.calls, data.calls)
        }

        function test_addPlate_data() {
            const five = ["Standard Plate", "Honeycomb Plate", "A", "B", "C"]
            return [
                { tag: "new", plates: [], name: " Glass ", inserted: ["insert Glass"], toasts: [] },
                { tag: "empty", plates: [], name: "  ", inserted: [], toasts: ["Please enter a plate name"] },
                { tag: "known", plates: [], name: "Honeycomb Plate", inserted: [], toasts: ["This plate exists already"] },
                { tag: "full", plates: five, name: "Glass", inserted: [], toasts: ["At most five plates can be kept"] },
            ]
        }
        function test_addPlate(data) {
            if (data.plates.length > 0)
                cameraConfigModel.plateList = data.plates
            openSettings(1)
            settings.addPlate(data.name)
            compare(cameraConfigModel.calls, data.inserted)
            compare(vgApplication.messages, data.toasts)
        }

        function test_passRefused_data() {
            return [ { tag: "passed", result: 0, dialog: false }, { tag: "refused", result: 1, dialog: true } ]
        }
        function test_passRefused(data) {
            cameraConfigModel.confirmResult = data.result
            openSettings(1)
            findChild(row(0), "passButton").clicked()
            compare(cameraConfigModel.calls, ["confirm 0"])
            tryCompare(findChild(settings, "notPassedDialog"), "opened", data.dialog)
        }

        function test_calibrateRow() {
            openSettings(2)
            findChild(row(1), "calibrateRowButton").clicked()
            compare(cameraConfigModel.calls, ["calibrate row 1"])
            compare(calibrationStandIn.calibratedRow, 1)
            compare(calibrationStandIn.opens, 1)
            // Only a calibration of a row fills the row.
            calibrationStandIn.calibrated(-1)
            calibrationStandIn.calibrated(1)
            compare(cameraConfigModel.calls, ["calibrate row 1", "calibrated"])
        }

        function test_engraverAnswers_data() {
            return [
                { tag: "written", write: 1, toasts: ["Write complete: 1"] },
                { tag: "not passed", write: 0, toasts: ["Writing failed: please check that the calibration parameters have passed"] },
                { tag: "no engraver", write: -1, toasts: ["Firmware injection failed, please check whether the printer is connected"] },
                { tag: "read", read: 0, toasts: ["The calibration was read from the engraver"] },
                { tag: "read fails", read: 1, toasts: ["Reading the calibration from the engraver failed"] },
            ]
        }
        function test_engraverAnswers(data) {
            openSettings(1)
            // An answer to another's request is not told here.
            vgCamera.setFirmwareFinished(1)
            vgCamera.getFirmwareAllFinished(0)
            const writing = data.write !== undefined
            control(writing ? "writeEngraverButton" : "readEngraverButton").clicked()
            compare(vgCamera.calls, [writing ? "write" : "read Brimlode Vektan Q7 Bed camera"])
            verify(!control("writeEngraverButton").enabled)
            if (writing)
                vgCamera.setFirmwareFinished(data.write)
            else
                vgCamera.getFirmwareAllFinished(data.read)
            compare(vgApplication.messages, data.toasts)
            verify(control("readEngraverButton").enabled)
        }

        function test_import_data() {
            return [
                { tag: "imported", result: 0, toasts: ["Calibration parameters imported"] },
                { tag: "refused", result: 1, toasts: ["Failed to import parameters. Please check the file format"] },
            ]
        }
        function test_import(data) {
            vgCamera.importResult = data.result
            openSettings(1)
            settings.importFile("/data/calibration.txt")
            compare(vgCamera.calls, ["import /data/calibration.txt"])
            compare(vgApplication.messages, data.toasts)
            // The list is read again either way.
            compare(cameraManager.changeCount, 2)
            compare(cameraManager.initCount, 1)
        }
    }
}
