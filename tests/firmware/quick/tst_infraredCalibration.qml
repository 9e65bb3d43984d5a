import QtQuick 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/CameraModule"

// The factory station's focus calibration dialog over the fake engraver.
TestCase {
    id: testCase
    name: "InfraredCalibration"
    width: 800
    height: 700
    visible: true
    when: windowShown

    Component {
        id: dialogComponent
        InfraredCalibration {}
    }

    property var dialog: null

    function init() {
        station.reset()
        dialog = createTemporaryObject(dialogComponent, testCase)
        dialog.open()
        tryCompare(dialog, "opened", true)
    }

    function rows() {
        return findChild(dialog.contentItem, "thicknessRows")
    }
    function messages() {
        return findChild(dialog, "messageText").text
    }

    function test_showsTheConfiguredSettings() {
        compare(rows().count, 6)
        compare(findChild(rows().itemAt(2), "thicknessField").text, "6")
        compare(findChild(dialog.contentItem, "exposureField").text, "300")
        compare(dialog.rowStates, [0, 0, 0, 0, 0, 0])
        // Opening the dialog sends nothing.
        wait(50)
        compare(station.engraverRequests("/media/setExposure"), 0)
    }

    function test_exposureSwitchesTheLightOffAndStartsAfresh() {
        dialog.rowStates = [1, 2, 0, 0, 0, 0]
        const field = findChild(dialog.contentItem, "exposureField")
        field.text = "500"
        mouseClick(findChild(dialog.contentItem, "setExposure"))
        compare(dialog.rowStates, [0, 0, 0, 0, 0, 0])
        tryVerify(function() { return messages().indexOf("Exposure set") >= 0 && messages().indexOf("Light off") >= 0 })
        compare(station.exposure(), 500)
        compare(station.lightDuty(), 0)
    }

    function test_rowPhotographsItsTypedThickness() {
        const row = rows().itemAt(2)
        findChild(row, "thicknessField").text = "5"
        station.serveSpotPhoto(5)
        mouseClick(findChild(row, "calibrateButton"))
        tryCompare(row, "calibrationState", 1, 20000)
        verify(findChild(dialog, "messageBox").visible)
        verify(messages().indexOf("Calibrated") >= 0)
    }

    function test_upload_data() {
        return [
            { tag: "fitted file", fitted: true, sent: ["focus"], message: "Uploaded" },
            { tag: "file that fails", fitted: false, sent: [], message: "The calibration parameters are wrong. Please calibrate again!" },
        ]
    }
    function test_upload(data) {
        station.writeFocusFile(data.fitted)
        mouseClick(findChild(dialog.contentItem, "uploadFile"))
        tryVerify(function() { return messages().indexOf(data.message) >= 0 }, 10000)
        compare(station.uploads(), data.sent)
    }

    function test_progressFollowsTheOnlineFocus() {
        const bar = findChild(dialog.contentItem, "focusProgress")
        dialog.calib.updateFocusProgress(50)
        compare(bar.value, 50)
        dialog.calib.focusError()
        compare(bar.value, 0)
        mouseClick(findChild(dialog.contentItem, "onlineFocus"))
        tryVerify(function() { return messages().indexOf("Move the Z axis on the machine's screen, with the multi-level focus bar, to adjust the focus!") >= 0 })
        compare(bar.value, 0)
        compare(station.engraverRequests("/work/probe"), 1)
    }
}
