import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/"

// The window's messages stay long enough to be read, and one does not cut another short.
TestCase {
    id: testCase
    name: "Toast"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: toastComponent
        Toast {}
    }

    function test_aShortHoldIsReadingTimeAndALaterMessageWaits() {
        const toast = createTemporaryObject(toastComponent, testCase)
        const shown = Date.now()
        vgApplication.requesShowToast("Saved to the cloud", 500)
        verify(toast.visible)
        vgApplication.requesShowToast("The design could not be written", 500)
        compare(toast.text, "Saved to the cloud")
        tryCompare(toast, "text", "The design could not be written", 6000)
        verify(Date.now() - shown >= 2900, Date.now() - shown)
        verify(toast.visible)
        tryCompare(toast, "visible", false, 6000)
    }

    function test_aLongTextStaysLonger() {
        const toast = createTemporaryObject(toastComponent, testCase)
        const longText = "x".repeat(100)
        vgApplication.requesShowToast(longText, 1000)
        compare(toast.readingTime(longText, 1000), 6000)
        compare(toast.readingTime("short", 1000), 3000)
        compare(toast.readingTime("short", 8000), 8000)
    }
}
