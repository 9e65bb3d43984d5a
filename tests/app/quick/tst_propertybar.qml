import QtQuick 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "PropertyBar"
    width: 1100
    height: 80
    visible: true
    when: windowShown

    Component {
        id: barComponent
        PropertyBar {
            width: 1100
            canvas: designCanvas
            project: designProject
        }
    }

    property var bar: null

    // A 20 x 10 mm rectangle, selected.
    function init() {
        vgApplication.clearProject()
        vgApplication.unit = 0
        verify(vgApplication.importUrl("file://" + fixtureDir + "/square.svg"))
        designCanvas.state = "Select"
        designCanvas.select.selectAll()
        compare(designProject.selectedShapes.length, 1)
        bar = createTemporaryObject(barComponent, testCase)
        // Clicks go where the laid-out bar shows its fields.
        waitForRendering(bar)
    }
    function cleanup() {
        vgApplication.unit = 0
    }

    function selectionBox() {
        return designCanvas.getOriginRect(designCanvas.select.selectBoundingRect)
    }

    function typeInto(item, text) {
        mouseClick(item)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
        keyClick(Qt.Key_Return)
    }

    // Typed values in the display unit move and resize the selection in millimetres.
    function test_typedValue_data() {
        return [
            { tag: "x in mm", unit: 0, field: "propX", text: "50", read: "x", expected: 50 },
            { tag: "y in mm", unit: 0, field: "propY", text: "35.5", read: "y", expected: 35.5 },
            { tag: "width in mm, ratio kept", unit: 0, field: "propWidth", text: "40", read: "height", expected: 20 },
            { tag: "height in mm, ratio kept", unit: 0, field: "propHeight", text: "5", read: "width", expected: 10 },
            { tag: "x in inches", unit: 1, field: "propX", text: "2", read: "x", expected: 50.8 },
            { tag: "width in inches", unit: 1, field: "propWidth", text: "1", read: "width", expected: 25.4 },
            { tag: "width unlocked", unit: 0, field: "propWidth", text: "40", read: "height", expected: 10, unlocked: true },
        ]
    }
    function test_typedValue(data) {
        vgApplication.unit = data.unit
        if (data.unlocked)
            mouseClick(findChild(bar, "lockRatio"))
        typeInto(findChild(bar, data.field), data.text)
        fuzzyCompare(selectionBox()[data.read], data.expected, 0.01)
    }

    function test_shownValue_data() {
        return [
            { tag: "width in mm", unit: 0, field: "propWidth", text: "20.00" },
            { tag: "width in inches", unit: 1, field: "propWidth", text: "0.79" },
            { tag: "height in inches", unit: 1, field: "propHeight", text: "0.39" },
        ]
    }
    function test_shownValue(data) {
        vgApplication.unit = data.unit
        compare(findChild(bar, data.field).text, data.text)
    }

    function test_eachEditIsOneUndoStep() {
        const before = selectionBox()
        typeInto(findChild(bar, "propX"), "80")
        typeInto(findChild(bar, "propAngle"), "45")
        fuzzyCompare(designCanvas.select.selectedAngle, 45, 0.1)
        vgApplication.undoStack.undo()
        vgApplication.undoStack.undo()
        designCanvas.select.updateSelected()
        fuzzyCompare(selectionBox().x, before.x, 0.01)
    }

    // The radius box, made when a shape that can be rounded is first chosen, rounds it in one step.
    function test_radiusBoxRoundsTheSelection() {
        const box = findChild(bar, "propRadius")
        verify(box)
        tryVerify(function() { return box.visible })
        typeInto(box, "3")
        compare(vgApplication.undoStack.undoText, "Corner radius")
    }

    function test_emptySelectionDisablesTheFields() {
        designCanvas.select.clear()
        verify(!findChild(bar, "propX").enabled)
        verify(findChild(bar, "unitSelector").enabled)
    }
}
