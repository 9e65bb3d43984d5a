import QtQuick 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/CameraModule"

// The user's focus repair wizard over the fake engraver and cloud.
TestCase {
    id: testCase
    name: "UserInfraredCalibration"
    width: 800
    height: 640
    visible: true
    when: windowShown

    QtObject {
        id: vgApplication
        property var messages: []
        function requesShowToast(text, holdMs) { messages = messages.concat([text]) }
    }
    QtObject {
        id: deviceCtl
        property var currDevice: QtObject {
            property int status: 1
            property bool isOpenDoor: false
        }
    }

    Component {
        id: wizardComponent
        UserInfraredCalibration {}
    }

    property var wizard: null

    function init() {
        station.reset()
        vgApplication.messages = []
        deviceCtl.currDevice.status = 1
        deviceCtl.currDevice.isOpenDoor = false
        wizard = createTemporaryObject(wizardComponent, testCase)
        wizard.open()
        tryCompare(wizard, "opened", true)
    }

    function rowButton(index) {
        return findChild(findChild(wizard.contentItem, "thicknessRows").itemAt(index), "calibrateButton")
    }
    function rowsEnabled() {
        return [0, 1, 2, 3].map(function(index) { return rowButton(index).enabled })
    }
    function box(name) {
        return findChild(wizard, name)
    }

    function test_openingReadsTheEngraver() {
        tryVerify(function() { return wizard.fileTool.deviceInfo.serialNumber === "SN20240001" })
        compare(station.engraverRequests("/system/basicInfo"), 1)
        compare(wizard.title, "Autofocus Data Repair")
        compare(rowsEnabled(), [true, false, false, false])
    }

    // The first row sets the exposure, switches the light off and only then takes its photo.
    function test_firstRowPhotographsOnceTheLightIsOff() {
        station.serveSpotPhoto(0)
        mouseClick(rowButton(0))
        tryVerify(function() { return wizard.rowStates[0] === 1 }, 20000)
        compare(station.exposure(), 150)
        compare(station.lightDuty(), 0)
        compare(station.engraverRequests("/media/getCapturePhoto"), 1)
        compare(rowsEnabled(), [true, true, false, false])
        verify(box("messageBox").visible)
    }

    function test_rowOutcome_data() {
        return [
            { tag: "spot found", index: 1, result: 0, state: 1, enablesNext: true, shown: true },
            { tag: "spot missing", index: 1, result: 1, state: 2, enablesNext: false, shown: true },
            { tag: "last row, silent", index: 3, result: 0, state: 1, enablesNext: false, shown: false },
        ]
    }
    function test_rowOutcome(data) {
        wizard.calib.errorCalbrationString("measured", data.index, data.result)
        compare(wizard.rowStates[data.index], data.state)
        if (data.index < 3)
            compare(rowButton(data.index + 1).enabled, data.enablesNext)
        compare(box("messageBox").visible, data.shown)
    }

    function test_onlineFocusWaitsForTheAcceptedFile() {
        const focus = findChild(wizard.contentItem, "onlineFocus")
        verify(!focus.enabled)
        wizard.calib.allCalibrationDone(false)
        verify(!focus.enabled)
        wizard.calib.allCalibrationDone(true)
        verify(focus.enabled)

        deviceCtl.currDevice.isOpenDoor = true
        mouseClick(focus)
        compare(vgApplication.messages.length, 1)
        deviceCtl.currDevice.isOpenDoor = false
        mouseClick(focus)
        tryVerify(function() { return findChild(wizard.contentItem, "focusDone").visible })
        compare(station.engraverRequests("/work/probe"), 1)

        wizard.calib.focusError()
        compare(vgApplication.messages[vgApplication.messages.length - 1], "Online focus failed")
    }

    function test_generationRefusedIsShown() {
        wizard.calib.generateFileError()
        verify(box("messageBox").visible)
        compare(findChild(wizard, "messageText").text, "Calibration parameters are incorrect. Please recalibrate")
    }

    function test_done_data() {
        return [
            { tag: "fitted file", fitted: true, uploadsOk: true, sent: ["focus"], reports: 1, toast: "Upload successful" },
            { tag: "upload refused", fitted: true, uploadsOk: false, sent: ["focus"], reports: 0, toast: "The upload answer is not valid JSON" },
            { tag: "file that fails", fitted: false, uploadsOk: true, sent: [], reports: 0, toast: "" },
        ]
    }
    function test_done(data) {
        station.writeFocusFile(data.fitted)
        station.answerUploads(data.uploadsOk)
        findChild(wizard.contentItem, "pages").currentIndex = 2
        mouseClick(findChild(wizard.contentItem, "done"))
        tryCompare(wizard, "visible", false)
        compare(box("errorBox").visible, !data.fitted)
        if (data.fitted) {
            tryVerify(function() { return station.cloudRequests("/file-api/operation/upload") === 1 }, 10000)
            tryVerify(function() { return vgApplication.messages.indexOf(data.toast) >= 0 }, 10000)
        }
        tryVerify(function() { return station.uploads().length === data.sent.length })
        compare(station.uploads(), data.sent)
        tryVerify(function() { return station.cloudRequests("/pc-api/ota/focusFiles/save") === data.reports }, 10000)
    }

    function test_closingLightsUpAndStartsAfresh() {
        wizard.calib.errorCalbrationString("measured", 0, 0)
        wizard.close()
        tryCompare(wizard, "visible", false)
        compare(wizard.rowStates, [0, 0, 0, 0])
        tryVerify(function() { return station.lightDuty() === 100 })
    }
}
