import QtQuick 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "PictureTools"
    width: 1200
    height: 800
    visible: true
    when: windowShown

    AnalyticsReporter { id: testReporter }

    Component {
        id: barComponent
        PropertyBar {
            width: 1200
            canvas: designCanvas
            project: designProject
            reporter: testReporter
        }
    }

    SignalSpy { id: loginAsked; target: user; signalName: "loginUrlReceived" }
    SignalSpy { id: loginFailed; target: user; signalName: "loginUrlFailed" }

    property var bar: null
    property var original: null

    // A 40 x 30 picture, a dark square on white, imported alone and selected.
    function init() {
        vgApplication.clearProject()
        verify(vgApplication.importUrl("file://" + fixtureDir + "/picture.png"))
        // A picture is decoded in the background.
        tryCompare(vgApplication, "pictureImportProgress", -1, 20000)
        compare(designProject.selectedShapes.length, 1)
        original = designProject.selectedShapes[0]
        bar = createTemporaryObject(barComponent, testCase)
    }

    function openDialog(button, name) {
        const tools = findChild(bar, "pictureTools")
        verify(tools.visible)
        mouseClick(findChild(tools, button))
        const dialog = bar.pictureDialogs[name]
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function undoSteps() {
        let steps = 0
        while (vgApplication.undoStack.canUndo) {
            vgApplication.undoStack.undo()
            ++steps
        }
        return steps
    }

    function compareBox(actual, expected) {
        fuzzyCompare(actual.x, expected.x, 0.01)
        fuzzyCompare(actual.y, expected.y, 0.01)
        fuzzyCompare(actual.width, expected.width, 0.01)
        fuzzyCompare(actual.height, expected.height, 0.01)
    }

    // Logged out, background removal asks for the login page instead of sending the picture.
    function test_cutoutBackgroundRemovalAsksALoggedOutUserToLogIn() {
        verify(!user.loginStatus)
        loginAsked.clear()
        loginFailed.clear()
        const dialog = openDialog("smartCutoutButton", "cutout")
        mouseClick(findChild(dialog.contentItem, "cutoutRemoveBackground"))
        tryVerify(function() { return loginAsked.count + loginFailed.count === 1 }, 5000)
        verify(!dialog.waiting)
        dialog.close()
    }

    // A wand click on the white background, then Confirm: a new picture of the same size just
    // right of the original, one undo step of its own.
    function test_cutoutConfirmAddsAPictureBeside() {
        const r = original.boundingRect
        const dialog = openDialog("smartCutoutButton", "cutout")
        const tool = findChild(dialog.contentItem, "cutoutTool")
        verify(!tool.canUndo)
        // The left panel shows the picture fitted and centred; (2, 2) is background.
        const panelWidth = tool.width / 2 - 1
        const fit = Math.min(panelWidth / 40, tool.height / 30)
        mouseClick(tool, (panelWidth - 40 * fit) / 2 + 2 * fit, (tool.height - 30 * fit) / 2 + 2 * fit)
        tryCompare(tool, "canUndo", true)
        mouseClick(findChild(dialog.footer, "cutoutConfirm"))
        tryCompare(dialog, "visible", false)

        const added = designProject.selectedShapes[0]
        verify(added !== original)
        compare(added.type, "Image")
        compareBox(added.boundingRect, Qt.rect(r.x + r.width, r.y, r.width, r.height))
        compare(undoSteps(), 2)
    }

    // The cropped region keeps its ratio: as tall as the original when that is not wider, else
    // as wide.
    function test_cropConfirmAddsTheRegionBeside_data() {
        return [
            { tag: "1:1", ratio: "1:1" },
            { tag: "16:9", ratio: "16:9" },
            { tag: "9:16", ratio: "9:16" },
        ]
    }
    function test_cropConfirmAddsTheRegionBeside(data) {
        const r = original.boundingRect
        const dialog = openDialog("imageCroppingButton", "crop")
        const tool = findChild(dialog.contentItem, "cropTool")
        mouseClick(findChild(dialog.contentItem, "cropRatio" + data.ratio))
        const w = tool.cropWidth
        const h = tool.cropHeight
        verify(w > 0 && h > 0)
        const rw = r.height * w / h
        const expected = rw <= r.height ? Qt.rect(r.x + r.width, r.y, rw, r.height)
                                        : Qt.rect(r.x + r.width, r.y, r.width, r.width * h / w)
        mouseClick(findChild(dialog.footer, "cropConfirm"))
        tryCompare(dialog, "visible", false)

        const added = designProject.selectedShapes[0]
        verify(added !== original)
        compareBox(added.boundingRect, expected)
        compare(undoSteps(), 2)
    }

    // The zoom box steps the view on the way: the small picture fills it beyond the 400 % the box
    // offers, and its minus steps to 390 %.
    function test_cancelAddsNothing_data() {
        return [
            { tag: "cutout", button: "smartCutoutButton", dialog: "cutout", tool: "cutoutTool", cancel: "cutoutCancel" },
            { tag: "crop", button: "imageCroppingButton", dialog: "crop", tool: "cropTool", cancel: "cropCancel" },
        ]
    }
    function test_cancelAddsNothing(data) {
        const dialog = openDialog(data.button, data.dialog)
        const tool = findChild(dialog.contentItem, data.tool)
        const box = findChild(dialog.contentItem, "zoomPercent")
        verify(tool.scale > 4)
        compare(box.value, 400)
        mouseClick(box.down.indicator)
        fuzzyCompare(tool.scale, 3.9, 0.005)
        compare(box.value, 390)
        mouseClick(findChild(dialog.contentItem, "zoomFitButton"))
        verify(tool.scale > 4)

        mouseClick(findChild(dialog.footer, data.cancel))
        tryCompare(dialog, "visible", false)
        compare(designProject.selectedShapes.length, 1)
        verify(designProject.selectedShapes[0] === original)
        compare(undoSteps(), 1)
    }

    // Only a single picture offers the tools.
    function test_toolsFollowTheSelection() {
        verify(findChild(bar, "pictureTools").visible)
        designCanvas.select.clear()
        verify(!findChild(bar, "pictureTools").visible)
        verify(vgApplication.importUrl("file://" + fixtureDir + "/square.svg"))
        verify(!findChild(bar, "pictureTools").visible)
    }
}
