import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "JobPlacement"
    width: 700
    height: 500
    visible: true
    when: windowShown

    Component {
        id: placementComponent
        JobPlacement {
            width: 320
            canvas: designCanvas
        }
    }
    Component {
        id: menuComponent
        MainMenuBar {
            width: 600
            canvas: designCanvas
            project: designProject
        }
    }

    property var placement: null

    // A 20 x 10 mm rectangle inside the work area, placed at absolute coordinates.
    function init() {
        vgApplication.clearProject()
        vgApplication.unit = 0
        systemConfigCtl.startFrom = 1
        verify(vgApplication.importUrl("file://" + fixtureDir + "/square.svg"))
        placement = createTemporaryObject(placementComponent, testCase)
    }
    function cleanup() {
        systemConfigCtl.startFrom = 1
        systemConfigCtl.jobOrigin = 6
        designCanvas.jobOrigin = 6
    }

    function chooseStart(text) {
        const combo = findChild(placement, "jobStartFrom")
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        const list = combo.popup.contentItem
        for (let i = 0; i < combo.count; ++i) {
            if (combo.textAt(i) === text) {
                mouseClick(list.itemAtIndex(i))
                tryCompare(combo.popup, "visible", false)
                return
            }
        }
        fail("no entry " + text)
    }

    // The job's program, ordered and written as a job is.
    function program() {
        const start = vgApplication.getStartPoint(designCanvas.startFrom, designCanvas.jobOrigin, Qt.rect(0, 0, 0, 0))
        vgApplication.orderShapes(start, vgApplication.pathPlanning)
        return gcode.genGCodes(designProject, start, Qt.rect(0, 0, 0, 0), designCanvas.startFrom)
    }
    // The box the header gives: "; Bounds: X.. Y.. to X.. Y..".
    function bounds(lines) {
        for (let i = 0; i < lines.length; ++i) {
            const found = /^; Bounds: X(-?[0-9.]+) Y(-?[0-9.]+) to X(-?[0-9.]+) Y(-?[0-9.]+)/.exec(lines[i])
            if (found)
                return { left: Number(found[1]), top: Number(found[2]), right: Number(found[3]), bottom: Number(found[4]) }
        }
        fail("no bounds in the header")
    }

    // The choice reaches the settings and the canvas, and the program's header says it.
    function test_startFrom_data() {
        return [
            { tag: "current location", text: "Current position", value: 0, mode: "G91", comment: "current position" },
            { tag: "absolute coordinates", text: "Absolute coordinates", value: 1, mode: "G90", comment: "absolute coords" },
        ]
    }
    function test_startFrom(data) {
        if (data.value === 1)
            chooseStart("Current position")
        chooseStart(data.text)
        compare(systemConfigCtl.startFrom, data.value)
        compare(designCanvas.startFrom, data.value)
        compare(findChild(placement, "jobOrigin4").enabled, data.value === 0)
        const lines = program()
        verify(lines.indexOf(data.mode) >= 0, lines.slice(0, 8).join(" | "))
        verify(lines.join("\n").indexOf(data.comment) >= 0)
    }

    // From the head, the chosen point of the design's box starts where the head stands (the
    // machine's y grows upwards).
    function test_origin_data() {
        return [
            { tag: "centre", origin: 4, box: [-10, -5, 10, 5] },
            { tag: "top left", origin: 0, box: [0, -10, 20, 0] },
            { tag: "bottom right", origin: 8, box: [-20, 0, 0, 10] },
        ]
    }
    function test_origin(data) {
        chooseStart("Current position")
        mouseClick(findChild(placement, "jobOrigin" + data.origin))
        compare(systemConfigCtl.jobOrigin, data.origin)
        compare(designCanvas.jobOrigin, data.origin)
        verify(findChild(placement, "jobOrigin" + data.origin).checked)
        // The canvas takes the origin's point when it paints.
        waitForRendering(designCanvas)
        const box = bounds(program())
        fuzzyCompare(box.left, data.box[0], 0.05)
        fuzzyCompare(box.top, data.box[1], 0.05)
        fuzzyCompare(box.right, data.box[2], 0.05)
        fuzzyCompare(box.bottom, data.box[3], 0.05)
    }

    // At absolute coordinates a design off the bed is refused before the program is written; from
    // the head it may lie anywhere.
    function test_designOffTheBed_data() {
        return [
            { tag: "absolute coordinates", text: "Absolute coordinates", refused: true },
            { tag: "current location", text: "Current position", refused: false },
        ]
    }
    function test_designOffTheBed(data) {
        designCanvas.state = "Select"
        designCanvas.select.selectAll()
        designCanvas.select.setSelectBoundingRect(designCanvas.getTransformRect(Qt.rect(-300, -300, 20, 10)))
        chooseStart(data.text)
        const bar = createTemporaryObject(menuComponent, testCase)
        let fileMenu = -1
        for (let i = 0; i < bar.count; ++i) {
            if (bar.menuAt(i).objectName === "fileMenu")
                fileMenu = i
        }
        mouseClick(bar.itemAt(fileMenu))
        const menu = bar.menuAt(fileMenu)
        tryCompare(menu, "opened", true)
        let exportEntry = null
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (entry && entry.action && entry.action.objectName === "exportGCodeAction")
                exportEntry = entry
        }
        verify(exportEntry)
        mouseClick(exportEntry)
        if (data.refused) {
            tryVerify(function() { return bar.confirmDialog !== null && bar.confirmDialog.opened })
            compare(bar.confirmDialog.text, "There is no shape to process in the work area.")
            verify(bar.fileDialog === null || !bar.fileDialog.visible)
            bar.confirmDialog.close()
        } else {
            tryVerify(function() { return bar.fileDialog !== null && bar.fileDialog.opened })
            verify(bar.confirmDialog === null || !bar.confirmDialog.visible)
            bar.fileDialog.close()
        }
    }
}
