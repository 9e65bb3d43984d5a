import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "steps.js" as Steps

// Save to cloud from the File menu: the design goes up with a thumbnail and its program and is
// recorded in the account's cloud space and recent files, under a name asked for at the first save.
TestCase {
    id: testCase
    name: "CloudSave"
    when: windowShown

    SignalSpy { id: toasts; target: vgApplication; signalName: "showToastMessage" }
    SignalSpy { id: finished; target: cloudUploader; signalName: "uploadFinished" }
    SignalSpy { id: progressShown; signalName: "opened" }

    function initTestCase() {
        Steps.prepareWindow(testCase)
    }

    function init() {
        cloud.reset()
        toasts.clear()
        finished.clear()
        progressShown.clear()
        vgApplication.clearProject()
        cloudUploader.resetFileId()
        cloudUploader.resetTargetId()
        verify(vgApplication.importUrl("file://" + fixtureDir + "/square.svg"))
    }

    function cleanup() {
        if (user.loginStatus)
            Steps.logOut(testCase)
        Steps.closeLoginDialog(testCase)
    }

    function toastShown(text) { return Steps.toastShown(toasts, text) }
    // A save is told at once; the job's estimated time follows in a notice of its own.
    function savedShown() {
        for (let i = 0; i < toasts.count; ++i) {
            if (String(toasts.signalArguments[i][0]).startsWith("Saved to the cloud"))
                return true
        }
        return false
    }

    // Save to Cloud with the name typed into the dialog it asks with.
    function saveAs(name) {
        Steps.chooseFromMenuBar(testCase, "fileMenu", "cloudSaveAction")
        const dialog = Steps.openedPopup(testCase, "cloudSaveDialog")
        progressShown.target = Steps.windowItem(testCase, "cloudSaveProgress")
        Steps.typeInto(testCase, Steps.inPopup(testCase, dialog, "cloudFileName"), name)
        mouseClick(findChild(dialog.footer, "cloudSaveConfirm"))
        tryCompare(finished, "count", 1, 20000)
        return dialog
    }

    function test_theFirstSaveAsksForANameAndLaterSavesReplaceThatCopy() {
        Steps.logIn(testCase)
        const dialog = saveAs("Coaster")
        verify(progressShown.count >= 1)
        verify(!Steps.windowItem(testCase, "cloudSaveProgress").visible)
        tryVerify(savedShown, 10000)
        compare(cloudUploader.fileId, 77)
        // The project, its thumbnail and its program, then the cloud space and the recent files.
        compare(cloud.requestCount("/file-api/operation/upload"), 3)
        compare(cloud.parts("/file-api/operation/upload", 0).file, "Coaster.vnx")
        compare(cloud.parts("/file-api/operation/upload", 0).userId, cloud.loginCode)
        compare(cloud.json("/pc-api/space-files/upload", 0).scene, "draft")
        compare(cloud.json("/pc-api/space-files/upload", 0).fileName, "Coaster.vnx")
        compare(cloud.json("/pc-api/space-files/upload", 1).scene, "recent")

        Steps.chooseFromMenuBar(testCase, "fileMenu", "cloudSaveAction")
        tryCompare(finished, "count", 2, 20000)
        verify(!dialog.visible)
        compare(cloud.json("/pc-api/space-files/upload", 2).fileId, 77)
        compare(cloud.json("/pc-api/space-files/upload", 2).fileName, "Coaster.vnx")
    }

    // Another design in the window is another copy in the cloud: its first save asks for a name.
    function test_aNewDesignIsSavedAsANewCopy() {
        Steps.logIn(testCase)
        saveAs("Coaster")
        compare(cloudUploader.fileId, 77)
        Steps.chooseFromMenuBar(testCase, "fileMenu", "newAction")
        const offer = Steps.openedPopup(testCase, "saveOfferDialog")
        mouseClick(offer.standardButton(Dialog.Discard))
        compare(cloudUploader.fileId, 0)
        Steps.chooseFromMenuBar(testCase, "fileMenu", "cloudSaveAction")
        const dialog = Steps.openedPopup(testCase, "cloudSaveDialog")
        dialog.close()
    }

    function test_aFailedSaveSaysSo_data() {
        return [
            { tag: "name taken", path: "/pc-api/space-files/upload",
              msg: "The file name already exists,please change the file name",
              toast: "The file name already exists,please change the file name" },
            { tag: "upload refused", path: "/file-api/operation/upload", msg: "no room",
              toast: "The design was not saved to the cloud" },
        ]
    }
    function test_aFailedSaveSaysSo(data) {
        cloud.answer(data.path, 0, null, data.msg)
        Steps.logIn(testCase)
        saveAs("Coaster")
        verify(toastShown(data.toast), data.toast)
        verify(!savedShown())
        compare(cloudUploader.fileId, 0)
    }

    // A project opened from the web stays that cloud file: it is listed among the account's recent
    // files at once, and a save to the cloud updates its entry instead of making a copy.
    function test_aProjectOpenedFromTheWebStaysItsCloudFile() {
        Steps.logIn(testCase)
        // As the web's link hands it over: fetched already, into a file of its own.
        const path = fixtureDir + "/../../data/vnx/seed-design.vnx"
        browser.handOverMessage({ type: "openFile", projectId: "p1", fileUrl: "file://" + path, fileId: 41,
                                  fileName: "seed-design.vnx", vnxPath: "v", vnxImage: "i", gcodePath: "g",
                                  deviceType: "", targetDraftFileId: 7, sourceType: 1 })
        tryCompare(finished, "count", 1, 20000)
        compare(cloud.json("/pc-api/space-files/upload", 0).scene, "recent")
        compare(cloud.json("/pc-api/space-files/upload", 0).fileId, 41)
        verify(!toastShown("The design was not saved to the cloud"))

        finished.clear()
        saveAs("web")
        tryVerify(savedShown, 10000)
        compare(cloud.json("/pc-api/space-files/upload", 1).scene, "draft")
        compare(cloud.json("/pc-api/space-files/upload", 1).fileId, 41)
        compare(cloud.json("/pc-api/space-files/upload", 1).targetDraftFileId, 7)
    }

    function test_aLoggedOutSaveAsksForTheLogin() {
        verify(!user.loginStatus)
        Steps.chooseFromMenuBar(testCase, "fileMenu", "cloudSaveAction")
        Steps.openedPopup(testCase, "loginDialog")
        compare(cloud.requestCount("/file-api/operation/upload"), 0)
    }
}
