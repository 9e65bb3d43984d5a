import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/FirmwareFlasher"

// The provisioning dialog's focus item opens the focus calibration, and its closing brings the
// provisioning dialog back up to date or away when the engraver went.
TestCase {
    id: testCase
    name: "FirmwareFlasherFocusItem"
    width: 1200
    height: 700
    visible: true
    when: windowShown

    QtObject {
        id: vgApplication
        property var messages: []
        function requesShowToast(text, holdMs) { messages = messages.concat([text]) }
    }
    QtObject {
        id: deviceCtl
        property var currDevice: QtObject { property int status: 1 }
    }

    Component {
        id: dialogComponent
        FirmwareFlasherDialog {}
    }

    property var flasherDialog: null

    function init() {
        station.reset()
        vgApplication.messages = []
        deviceCtl.currDevice.status = 1
        flasherDialog = createTemporaryObject(dialogComponent, testCase)
        flasherDialog.open()
        tryCompare(flasherDialog, "opened", true)
        tryCompare(flasherDialog, "busy", false, 10000)
    }

    function itemButton(action) {
        const list = findChild(flasherDialog.contentItem, "calibrationItems")
        tryCompare(list, "count", 2)
        for (let i = 0; i < list.count; ++i) {
            if (list.model[i].action === action)
                return findChild(list.itemAtIndex(i), "itemButton")
        }
        return null
    }

    function test_focusItemOpensTheCalibration_data() {
        return [
            { tag: "engraver still there", status: 1, refreshes: 1, open: true, toasts: [] },
            { tag: "engraver gone", status: 0, refreshes: 0, open: false, toasts: ["Please connect the device first"] },
        ]
    }
    function test_focusItemOpensTheCalibration(data) {
        // The provisioning dialog is wider than the offscreen screen: the button is pressed
        // without a pointer.
        itemButton("QM22PROFocus").clicked()
        const focusDialog = findChild(flasherDialog, "infraredCalibrationDialog")
        tryCompare(focusDialog, "opened", true)
        compare(focusDialog.title, "Autofocus Calibration Tool")

        const before = station.engraverRequests("/system/basicInfo")
        deviceCtl.currDevice.status = data.status
        focusDialog.close()
        tryCompare(focusDialog, "visible", false)
        tryCompare(flasherDialog, "visible", data.open)
        tryCompare(flasherDialog, "busy", false, 10000)
        compare(station.engraverRequests("/system/basicInfo") - before, data.refreshes)
        compare(vgApplication.messages, data.toasts)
    }
}
