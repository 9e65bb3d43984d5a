import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "steps.js" as Steps

// The release check from the Help menu: a newer version is offered with its notes and its
// download page; the newest version and a failed check are told in a notice.
TestCase {
    id: testCase
    name: "UpdateCheck"
    when: windowShown

    SignalSpy { id: toasts; target: vgApplication; signalName: "showToastMessage" }

    function initTestCase() {
        Steps.prepareWindow(testCase)
    }

    function init() {
        cloud.reset()
        toasts.clear()
        browser.forget()
    }

    function test_askedFromTheHelpMenu_data() {
        return [
            { tag: "newer", code: 1, data: { latestVersion: "99.0", note: "Faster fills" } },
            { tag: "the newest", code: 1, data: { latestVersion: "1.0" }, notice: "This is the latest version!" },
            { tag: "refused", code: 0, data: null,
              notice: "The update check failed: the update service cannot be reached." },
        ]
    }
    function test_askedFromTheHelpMenu(data) {
        cloud.answer("/pc-api/pcVersion/latestVersion", data.code, data.data, "")
        Steps.chooseFromMenuBar(testCase, "helpMenu", "checkUpdatesAction")
        tryVerify(function() { return cloud.requestCount("/pc-api/pcVersion/latestVersion") === 1 }, 10000)
        if (data.notice) {
            tryVerify(function() { return Steps.toastShown(toasts, data.notice) }, 10000)
            verify(Steps.findInWindow(testCase, "updateDialog") === null || !Steps.windowItem(testCase, "updateDialog").visible)
            return
        }
        const offer = Steps.openedPopup(testCase, "updateDialog")
        verify(offer.text.indexOf("99.0") >= 0, offer.text)
        verify(offer.text.indexOf("Faster fills") >= 0, offer.text)
        offer.accept()
        tryVerify(function() { return browser.openedUrls.some(function(url) { return url.endsWith("download") }) })
        compare(toasts.count, 0)
    }
}
