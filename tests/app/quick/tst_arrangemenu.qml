import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "ArrangeAndOutlines"
    width: 900
    height: 600
    visible: true
    when: windowShown

    Component {
        id: menuComponent
        MainMenuBar {
            width: 800
            canvas: designCanvas
            project: designProject
        }
    }

    property var bar: null
    property var shapes: []

    function init() {
        vgApplication.clearProject()
        vgApplication.unit = 0
        designCanvas.state = "Select"
        bar = createTemporaryObject(menuComponent, testCase)
    }

    // A drawing imported and moved to a box given in work-area millimetres.
    function addAt(file, box) {
        verify(vgApplication.importUrl("file://" + fixtureDir + "/" + file))
        const shape = designProject.selectedShapes[0]
        designCanvas.select.setSelectBoundingRect(designCanvas.getTransformRect(box))
        return shape
    }
    function select(list) {
        designProject.selectedShapes = list
        designCanvas.select.updateSelected()
    }
    // Picks an entry of a menu of the bar as a user does: its title, then the entry.
    function choose(menuName, actionName) {
        let menu = null
        for (let i = 0; i < bar.count; ++i) {
            if (bar.menuAt(i).objectName === menuName) {
                menu = bar.menuAt(i)
                mouseClick(bar.itemAt(i))
            }
        }
        verify(menu, menuName)
        tryCompare(menu, "opened", true)
        let entry = null
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.action && item.action.objectName === actionName)
                entry = item
        }
        verify(entry, actionName)
        verify(entry.enabled, actionName)
        mouseClick(entry)
        tryCompare(menu, "visible", false)
    }
    function boxes() {
        return shapes.map(function(shape) { const r = shape.boundingRect; return Qt.rect(r.x, r.y, r.width, r.height) })
    }
    function joint(list) {
        let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity
        list.forEach(function(r) {
            left = Math.min(left, r.x); top = Math.min(top, r.y)
            right = Math.max(right, r.x + r.width); bottom = Math.max(bottom, r.y + r.height)
        })
        return Qt.rect(left, top, right - left, bottom - top)
    }
    function same(values) {
        for (let i = 1; i < values.length; ++i)
            fuzzyCompare(values[i], values[0], 0.01)
    }

    // Three rectangles in a diagonal, the last selected the reference of the alignments; each entry
    // is one undo step.
    function test_arrange_data() {
        const left = function(r) { return r.x }
        const right = function(r) { return r.x + r.width }
        const centreX = function(r) { return r.x + r.width / 2 }
        const top = function(r) { return r.y }
        const bottom = function(r) { return r.y + r.height }
        const centreY = function(r) { return r.y + r.height / 2 }
        const aligned = function(edge) {
            return function(before, after) {
                same(after.map(edge))
                compare(edge(after[2]), edge(before[2]))
            }
        }
        const spread = function(start, size) {
            return function(before, after) {
                const order = after.slice().sort(function(a, b) { return start(a) - start(b) })
                fuzzyCompare(start(order[1]) - start(order[0]) - size(order[0]),
                             start(order[2]) - start(order[1]) - size(order[1]), 0.01)
            }
        }
        const mirrored = function(low, high) {
            return function(before, after) {
                const from = joint(before)
                for (let i = 0; i < 3; ++i)
                    fuzzyCompare(low(after[i]) - low(from), high(from) - high(before[i]), 0.01)
            }
        }
        const turned = function(before, after) {
            const from = joint(before)
            const to = joint(after)
            fuzzyCompare(to.width, from.height, 0.01)
            fuzzyCompare(to.height, from.width, 0.01)
        }
        return [
            { tag: "align left", action: "alignLeftAction", check: aligned(left) },
            // In a horizontal row: the vertical centres meet.
            { tag: "align centres horizontally", action: "alignHCenterAction", check: aligned(centreY) },
            { tag: "align right", action: "alignRightAction", check: aligned(right) },
            { tag: "align top", action: "alignTopAction", check: aligned(top) },
            { tag: "align centres vertically", action: "alignVCenterAction", check: aligned(centreX) },
            { tag: "align bottom", action: "alignBottomAction", check: aligned(bottom) },
            { tag: "align centres", action: "alignCenterAction",
              check: function(before, after) { aligned(centreX)(before, after); aligned(centreY)(before, after) } },
            { tag: "spread horizontally", action: "spreadHorizontallyAction",
              check: spread(left, function(r) { return r.width }) },
            { tag: "spread vertically", action: "spreadVerticallyAction",
              check: spread(top, function(r) { return r.height }) },
            { tag: "mirror horizontally", action: "flipHorizontalAction", check: mirrored(left, right) },
            { tag: "mirror vertically", action: "flipVerticalAction", check: mirrored(top, bottom) },
            { tag: "turn clockwise", action: "rotateRightAction", check: turned },
            { tag: "turn counter-clockwise", action: "rotateLeftAction", check: turned },
        ]
    }
    function test_arrange(data) {
        shapes = [addAt("square.svg", Qt.rect(10, 10, 20, 10)), addAt("square.svg", Qt.rect(60, 40, 30, 15)),
                  addAt("square.svg", Qt.rect(25, 90, 20, 10))]
        select(shapes)
        const before = boxes()
        choose("arrangeMenu", data.action)
        const after = boxes()
        data.check(before, after)
        vgApplication.undo()
        const undone = boxes()
        for (let i = 0; i < 3; ++i) {
            fuzzyCompare(undone[i].x, before[i].x, 0.01)
            fuzzyCompare(undone[i].y, before[i].y, 0.01)
        }
    }

    // An outline with a small gap is closed, and a rectangle is split into its four sides; each
    // is one undo step.
    function test_closeOutlines() {
        addAt("open.svg", Qt.rect(10, 10, 20, 10))
        verify(!vgApplication.checkSelectShapesIsClose())
        choose("shapeMenu", "closeOutlinesAction")
        designCanvas.select.selectAll()
        verify(vgApplication.checkSelectShapesIsClose())
        vgApplication.undo()
        designCanvas.select.selectAll()
        verify(!vgApplication.checkSelectShapesIsClose())
    }
    function test_splitOutlines() {
        addAt("square.svg", Qt.rect(10, 10, 20, 10))
        choose("shapeMenu", "splitOutlinesAction")
        designCanvas.select.selectAll()
        compare(designProject.selectedShapes.length, 4)
        vgApplication.undo()
        designCanvas.select.selectAll()
        compare(designProject.selectedShapes.length, 1)
    }
}
