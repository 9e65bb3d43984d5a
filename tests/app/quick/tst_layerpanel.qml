import QtQuick 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "LayerPanel"
    width: 360
    height: 640
    visible: true
    when: windowShown

    Component {
        id: panelComponent
        LayerPanel {
            width: 340
            height: 600
            canvas: designCanvas
            project: designProject
        }
    }

    property var panel: null

    function init() {
        vgApplication.clearProject()
        panel = createTemporaryObject(panelComponent, testCase)
        waitForRendering(panel)
    }

    function layerValue(row, role) {
        return layerModel.data(layerModel.index(row, 0), role)
    }

    function typeInto(item, text) {
        mouseClick(item)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
        keyClick(Qt.Key_Return)
    }

    function test_typedField_data() {
        return [
            { tag: "speed", control: "layerSpeed", text: "1500", role: VgLayerModel.Speed, expected: 1500 },
            { tag: "power", control: "layerPower", text: "30", role: VgLayerModel.Power, expected: 30 },
            { tag: "passes", control: "layerPasses", text: "4", role: VgLayerModel.WorkNum, expected: 4 },
            { tag: "power above the range", control: "layerPower", text: "150", role: VgLayerModel.Power, expected: 100 },
        ]
    }
    function test_typedField(data) {
        typeInto(findChild(panel, data.control), data.text)
        compare(layerValue(0, data.role), data.expected)
    }

    function test_switch_data() {
        return [
            { tag: "output", control: "layerOutput", role: VgLayerModel.Output },
            { tag: "show", control: "layerShow", role: VgLayerModel.Show },
            { tag: "air", control: "layerAir", role: VgLayerModel.Air },
        ]
    }
    function test_switch(data) {
        const before = layerValue(0, data.role)
        mouseClick(findChild(panel, data.control))
        compare(layerValue(0, data.role), !before)
        mouseClick(findChild(panel, data.control))
        compare(layerValue(0, data.role), before)
    }

    function test_mode_data() {
        return [
            { tag: "fill", index: 1 },
            { tag: "cut", index: 2 },
            { tag: "image", index: 3 },
            { tag: "line", index: 0 },
        ]
    }
    function test_mode(data) {
        findChild(panel, "layerMode").activated(data.index)
        compare(layerValue(0, VgLayerModel.Mode), data.index)
    }

    // Each button is one undo step; the buttons only offer valid rows.
    function test_layerButtons_data() {
        return [
            { tag: "add", setup: 1, current: 0, button: "layerAdd", after: ["A", "B", "C"] },
            { tag: "up", setup: 1, current: 1, button: "layerUp", after: ["B", "A"] },
            { tag: "down", setup: 1, current: 0, button: "layerDown", after: ["B", "A"] },
            { tag: "delete", setup: 1, current: 1, button: "layerDelete", after: ["A"] },
        ]
    }
    function test_layerButtons(data) {
        for (let i = 0; i < data.setup; ++i)
            vgApplication.insertLayerAction(layerModel.rowCount())
        const names = []
        for (let row = 0; row < layerModel.rowCount(); ++row)
            names.push(layerValue(row, VgLayerModel.Name))
        const letter = function(name) { return String.fromCharCode(65 + names.indexOf(name)) }
        vgApplication.setCurrLayer(data.current)
        const button = findChild(panel, data.button)
        verify(button.enabled)
        mouseClick(button)
        const after = []
        for (let row = 0; row < layerModel.rowCount(); ++row) {
            const name = layerValue(row, VgLayerModel.Name)
            after.push(names.indexOf(name) >= 0 ? letter(name) : "C")
        }
        compare(after, data.after)
        vgApplication.undoStack.undo()
        compare(layerModel.rowCount(), names.length)
        for (let row = 0; row < names.length; ++row)
            compare(layerValue(row, VgLayerModel.Name), names[row])
    }

    function test_buttonsOfferValidRowsOnly_data() {
        return [
            { tag: "one layer", layers: 1, current: 0, up: false, down: false, remove: false },
            { tag: "first of two", layers: 2, current: 0, up: false, down: true, remove: true },
            { tag: "last of two", layers: 2, current: 1, up: true, down: false, remove: true },
        ]
    }
    function test_buttonsOfferValidRowsOnly(data) {
        for (let i = 1; i < data.layers; ++i)
            vgApplication.insertLayerAction(layerModel.rowCount())
        vgApplication.setCurrLayer(data.current)
        compare(findChild(panel, "layerUp").enabled, data.up)
        compare(findChild(panel, "layerDown").enabled, data.down)
        compare(findChild(panel, "layerDelete").enabled, data.remove)
    }

    // A picture brings its own layer; undoing the import removes that row again without a warning.
    function test_pictureLayerComesAndGoesWithItsImport() {
        const before = layerModel.rowCount()
        verify(vgApplication.importUrl("file://" + fixtureDir + "/picture.png"))
        // A picture is decoded in the background.
        tryCompare(vgApplication, "pictureImportProgress", -1, 20000)
        compare(layerModel.rowCount(), before + 1)
        waitForRendering(panel)
        while (vgApplication.undoStack.canUndo)
            vgApplication.undoStack.undo()
        compare(layerModel.rowCount(), before)
        waitForRendering(panel)
        vgApplication.clearProject()
        waitForRendering(panel)
    }
}
