import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "steps.js" as Steps

// One feature of each kind that needs the account, reached from the window once the account has
// logged in through the browser: an own material's cloud copy, the account's own images in the
// library, adding the selection to them, and the AI cut-out's background removal.
TestCase {
    id: testCase
    name: "AccountFeatures"
    when: windowShown

    SignalSpy { id: toasts; target: vgApplication; signalName: "showToastMessage" }

    function initTestCase() {
        Steps.prepareWindow(testCase)
        cloud.reset()
        Steps.logIn(testCase)
    }

    function cleanupTestCase() {
        Steps.logOut(testCase)
    }

    function init() {
        toasts.clear()
        vgApplication.clearProject()
    }

    // A failed test leaves no dialog in the way of the next.
    function cleanup() {
        for (const name of ["customMaterialDialog", "imageLibraryPanel", "smartCutoutDialog"]) {
            const popup = findChild(mainWindow, name)
            if (popup && popup.visible) {
                popup.close()
                tryCompare(popup, "visible", false)
            }
        }
    }

    function test_anOwnMaterialGetsACloudCopy() {
        const create = Steps.windowItem(testCase, "newMaterial")
        Steps.bringIntoView(testCase, create)
        mouseClick(create)
        const dialog = Steps.openedPopup(testCase, "customMaterialDialog")
        const fields = [["customName", "Cork"], ["customThickness", "4"], ["customCutPower_0", "80"],
                        ["customCutSpeed_0", "400"], ["customCutPasses_0", "3"], ["customEngravePower_0", "30"],
                        ["customEngraveSpeed_0", "2000"], ["customEngravePasses_0", "1"]]
        for (const field of fields)
            Steps.typeInto(testCase, Steps.inPopup(testCase, dialog, field[0]), field[1])
        mouseClick(Steps.inPopup(testCase, dialog, "customSave"))
        tryCompare(dialog, "visible", false)
        tryVerify(function() { return cloud.requestCount("/pc-api/materialUsers/save") === 1 })
        compare(cloud.json("/pc-api/materialUsers/save").materialName, "Cork")
        compare(cloud.header("/pc-api/materialUsers/save", "sessionId"), cloud.loginCode)
    }

    // A changed own material goes to the cloud once its dialog has closed; the window tells how
    // that went.
    function test_aChangedMaterialsCloudUpdateIsTold_data() {
        return [
            { tag: "taken", code: 1, notice: "The material is updated in the cloud" },
            { tag: "refused", code: 0, notice: "The cloud refused the changed material" },
        ]
    }
    function test_aChangedMaterialsCloudUpdateIsTold(data) {
        cloud.answer("/pc-api/materialUsers/updateById", data.code, null, "")
        webCommon.updateCustomMaterial({ id: 9, materialName: "Cork" })
        tryVerify(function() { return Steps.toastShown(toasts, data.notice) }, 10000)
    }

    function test_theAccountsOwnImagesAreListedAndImported() {
        mouseClick(Steps.windowItem(testCase, "imageLibraryButton"))
        const panel = Steps.openedPopup(testCase, "imageLibraryPanel")
        mouseClick(Steps.inPopup(testCase, panel, "libraryMine"))
        const grid = Steps.inPopup(testCase, panel, "myImagesGrid")
        tryVerify(function() { return findChild(grid, "myImageTile0") !== null }, 10000)
        compare(grid.count, 1)
        const star = findChild(grid, "myImageTile0")
        compare(star.name, "Star")
        Steps.settle(testCase)
        mouseClick(findChild(star, "tileImport"))
        tryCompare(designProject.selectedShapes, "length", 1)
    }

    // A rectangle drawn with the mouse is selected; a right click on it offers the selection's menu.
    function test_theSelectionIsAddedToTheAccountsImages() {
        const canvas = Steps.windowItem(testCase, "designCanvas")
        mouseClick(Steps.windowItem(testCase, "toolRectangle"))
        const x = canvas.width / 2
        const y = canvas.height / 2
        mousePress(canvas, x - 70, y - 45)
        mouseMove(canvas, x, y)
        mouseMove(canvas, x + 70, y + 45)
        mouseRelease(canvas, x + 70, y + 45)
        mouseClick(Steps.windowItem(testCase, "toolSelect"))
        compare(designProject.selectedShapes.length, 1)
        mouseClick(canvas, x - 60, y - 35, Qt.RightButton)
        Steps.chooseFromMenu(testCase, Steps.windowItem(testCase, "selectionContextMenu"), "contextAddToLibraryAction")
        tryVerify(function() { return Steps.toastShown(toasts, "Image added successfully") }, 30000)
        compare(cloud.requestCount("/pc-api/imageUsers/uploadIamge"), 1)
        compare(cloud.parts("/file-api/operation/upload").userId, cloud.loginCode)
        verify(cloud.json("/pc-api/imageUsers/uploadIamge").imageUrl.length > 0)
    }

    function test_theCutoutRemovesTheBackgroundThroughTheService() {
        verify(vgApplication.importUrl("file://" + fixtureDir + "/picture.png"))
        // A picture is decoded in the background.
        tryCompare(vgApplication, "pictureImportProgress", -1, 20000)
        mouseClick(Steps.windowItem(testCase, "smartCutoutButton"))
        const dialog = Steps.openedPopup(testCase, "smartCutoutDialog")
        const tool = Steps.inPopup(testCase, dialog, "cutoutTool")
        verify(!tool.canUndo)
        mouseClick(Steps.inPopup(testCase, dialog, "cutoutRemoveBackground"))
        tryCompare(tool, "canUndo", true, 20000)
        tryCompare(dialog, "waiting", false)
        compare(cloud.removalRequests(), 1)
    }
}
