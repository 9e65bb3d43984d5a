import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/FirmwareFlasher"

// The provisioning dialog's camera item hands the station over to the camera calibration in its
// firmware mode.
TestCase {
    id: testCase
    name: "FirmwareFlasherCameraItem"
    width: 1200
    height: 700
    visible: true
    when: windowShown

    QtObject {
        id: vgApplication
        readonly property string appDir: ""
        property var messages: []
        function requesShowToast(text, holdMs) { messages = messages.concat([text]) }
        function isExists(url, number) { return 0 }
        function getBackPhoto(number) { return false }
        function getMaterialThickness() { return 0 }
    }
    QtObject {
        id: deviceCtl
        property var currDevice: QtObject { property int status: 1 }
    }
    QtObject {
        id: cameraPosition
        property int exposure: 0
        property string deviceName: ""
        property var calls: []
        signal signal_ImageCaptured(int number)
        signal signalCameraError(string message)
        function setExposure(value) { calls = calls.concat(["exposure " + value]); return true }
        function exitCalibrationModifyExposure() { calls = calls.concat(["exit exposure"]) }
    }
    QtObject {
        id: cameraManager
        property int cameraStatus: CameraManager.Disconnected
        function initConfigs() {}
    }
    QtObject {
        id: vgCamera
        property var calibMarks: ({})
        signal setFirmwareFinished(int result)
        signal getFirmwareAllFinished(int result)
        function isCalibrationConfigParams1Valid() { return false }
    }

    Component {
        id: dialogComponent
        FirmwareFlasherDialog {}
    }

    function test_cameraItemOpensTheCalibration() {
        station.reset()
        const flasherDialog = createTemporaryObject(dialogComponent, testCase)
        flasherDialog.open()
        tryCompare(flasherDialog, "opened", true)
        tryCompare(flasherDialog, "busy", false, 10000)

        const list = findChild(flasherDialog.contentItem, "calibrationItems")
        tryCompare(list, "count", 2)
        let button = null
        for (let i = 0; i < list.count; ++i) {
            if (list.model[i].action === "camera")
                button = findChild(list.itemAtIndex(i), "itemButton")
        }
        verify(button !== null)
        button.clicked()

        tryCompare(flasherDialog, "visible", false)
        const calibration = findChild(flasherDialog, "cameraCalibrationLoader").item
        verify(calibration !== null)
        tryCompare(calibration, "opened", true)
        verify(calibration.firmwareMode)
        // The firmware mode pins the exposure for the card and keeps it when the view closes.
        calibration.close()
        tryCompare(calibration, "visible", false)
        compare(cameraPosition.calls, ["exposure 10"])
    }
}
