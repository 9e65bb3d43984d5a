import QtQuick 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "PicturePanel"
    width: 420
    height: 720
    visible: true
    when: windowShown

    Component {
        id: panelComponent
        PicturePanel {
            canvas: designCanvas
            project: designProject
        }
    }

    property var panel: null
    property var picture: null

    // A grey ramp from black to white over two thirds of the picture, white beyond, imported
    // alone (in millimetre lengths) and selected.
    function init() {
        vgApplication.clearProject()
        vgApplication.unit = 0
        verify(vgApplication.importUrl("file://" + fixtureDir + "/gradient.png"))
        // A picture is decoded in the background.
        tryCompare(vgApplication, "pictureImportProgress", -1, 20000)
        compare(designProject.selectedShapes.length, 1)
        picture = designProject.selectedShapes[0]
        panel = createTemporaryObject(panelComponent, testCase)
        verify(panel.visible)
    }

    function control(name) {
        const found = findChild(panel, name)
        verify(found, name)
        return found
    }
    function typeInto(name, text) {
        mouseClick(control(name))
        keyClick(Qt.Key_A, Qt.ControlModifier)
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
        keyClick(Qt.Key_Return)
    }
    function chooseMode(index) {
        const combo = control("pictureMode")
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        const entry = combo.popup.contentItem.itemAtIndex(index)
        verify(entry)
        mouseClick(entry)
        tryCompare(combo.popup, "visible", false)
    }
    function layerValue(role) {
        return layerModel.data(layerModel.index(designProject.getSelectedLayerIndex(), 0), role)
    }

    // The job's program, ordered and written as a job is, read back: the length burned (G1 moves
    // with power), the power levels used, the engraved rows and the width the head sweeps.
    function engraved() {
        const start = vgApplication.getStartPoint(designCanvas.startFrom, designCanvas.jobOrigin, Qt.rect(0, 0, 0, 0))
        vgApplication.orderShapes(start, vgApplication.pathPlanning)
        const lines = gcode.genGCodes(designProject, start, Qt.rect(0, 0, 0, 0), designCanvas.startFrom)
        verify(lines.length > 0)
        let absolute = true
        let x = 0
        let y = 0
        let s = 0
        let burnt = 0
        const levels = {}
        const rows = {}
        let left = Infinity
        let right = -Infinity
        for (let i = 0; i < lines.length; ++i) {
            const line = lines[i].trim()
            if (line === "G90" || line === "G91") {
                absolute = line === "G90"
                continue
            }
            const move = /^G([01])(?![0-9])/.exec(line)
            if (!move)
                continue
            const mx = /X(-?[0-9.]+)/.exec(line)
            const my = /Y(-?[0-9.]+)/.exec(line)
            const ms = /S([0-9]+)/.exec(line)
            const nx = mx ? (absolute ? Number(mx[1]) : x + Number(mx[1])) : x
            const ny = my ? (absolute ? Number(my[1]) : y + Number(my[1])) : y
            if (ms)
                s = Number(ms[1])
            if (move[1] === "1") {
                rows[ny.toFixed(3)] = true
                left = Math.min(left, x, nx)
                right = Math.max(right, x, nx)
                if (s > 0) {
                    burnt += Math.abs(nx - x)
                    levels[s] = true
                }
            }
            x = nx
            y = ny
        }
        const rowCount = Object.keys(rows).length
        const width = picture.boundingRect.width
        return {
            text: lines.join("\n"),
            share: rowCount > 0 ? burnt / (width * rowCount) : 0,
            levels: Object.keys(levels).map(Number).sort(function(a, b) { return a - b }),
            rows: rowCount,
            sweep: right - left,
        }
    }

    // Each entry of the mode menu is one undo step; the three dithered kinds burn at full power
    // or not at all, grey levels use many powers.
    function test_mode_data() {
        return [
            { tag: "black and white", index: 2, show: 2, mode: 0, levels: 1 },
            { tag: "jitter", index: 3, show: 2, mode: 1, levels: 1 },
            { tag: "stucco", index: 4, show: 2, mode: 2, levels: 1 },
            { tag: "grayscale", index: 1, show: 2, mode: 3, levels: 20 },
            { tag: "original image", index: 0, show: 0, mode: 3, levels: 20 },
        ]
    }
    function test_mode(data) {
        if (data.index === 1)
            chooseMode(2)
        const before = { show: picture.show, mode: picture.mode }
        chooseMode(data.index)
        compare(picture.show, data.show)
        compare(picture.mode, data.mode)
        compare(control("pictureMode").currentIndex, data.index)
        const job = engraved()
        if (data.levels === 1)
            compare(job.levels.length, 1, job.levels)
        else
            verify(job.levels.length >= data.levels, job.levels)
        // Half of the ramp is dark: a third of the picture.
        if (data.mode !== 3)
            fuzzyCompare(job.share, 1 / 3, 0.08)

        vgApplication.undo()
        compare(picture.show, before.show)
        compare(picture.mode, before.mode)
        compare(control("pictureMode").currentIndex, panel.filterIndex())
    }

    // Tone settings in black and white, each one undo step, moving the threshold along the ramp.
    function test_tone_data() {
        return [
            { tag: "contrast up", control: "pictureContrast", text: "70", property: "contrastRatio", value: 70, share: 0.11 },
            { tag: "contrast down", control: "pictureContrast", text: "-70", property: "contrastRatio", value: -70, share: 1 },
            { tag: "brighter", control: "pictureBrightness", text: "35", property: "brightness", value: 35, share: 0.02 },
            { tag: "darker", control: "pictureBrightness", text: "-35", property: "brightness", value: -35, share: 0.65 },
            { tag: "gamma 3", control: "pictureGamma", text: "3", property: "grayscale", value: 3, share: 0.53 },
            { tag: "gamma 0", control: "pictureGamma", text: "0", property: "grayscale", value: 0, share: 0 },
            { tag: "invert", control: "pictureInvert", property: "isInvert", value: true, share: 2 / 3 },
        ]
    }
    function test_tone(data) {
        chooseMode(2)
        const before = picture[data.property]
        if (data.text === undefined)
            mouseClick(control(data.control))
        else
            typeInto(data.control, data.text)
        compare(picture[data.property], data.value)
        compare(picture.mode, 0)
        fuzzyCompare(engraved().share, data.share, 0.08)

        // One step: undone, the picture and the panel show the value before.
        vgApplication.undo()
        compare(picture[data.property], before)
        compare(control(data.control)[data.text === undefined ? "checked" : "value"], before)
    }

    // The sharpness evens out no contrast until it has an amount.
    function test_sharpeningNeedsItsAmount() {
        chooseMode(2)
        const plain = engraved().text
        typeInto("pictureSharpness", "8")
        compare(picture.enhancedRadius, 8)
        compare(engraved().text, plain)
        typeInto("pictureSharpeningAmount", "10")
        compare(picture.enhancementQuantity, 10)
        compare(picture.enhancedRadius, 8)
        verify(engraved().text !== plain)
    }

    // The picture's layer sets the lines and the head's run-out.
    function test_layerValue_data() {
        return [
            { tag: "fill interval", control: "pictureFillInterval", text: "0.2", role: VgLayerModel.FillInterval, value: 0.2 },
            { tag: "resolution", control: "pictureDpi", text: "127", role: VgLayerModel.FillInterval, value: 0.2 },
            { tag: "over-scan", control: "pictureOverScan", text: "20", role: VgLayerModel.OverScan, value: 20 },
        ]
    }
    function test_layerValue(data) {
        const before = engraved()
        const overScan = layerValue(VgLayerModel.OverScan)
        typeInto(data.control, data.text)
        fuzzyCompare(layerValue(data.role), data.value, 0.001)
        const after = engraved()
        if (data.role === VgLayerModel.FillInterval) {
            fuzzyCompare(picture.dpiZoom, 127, 0.01)
            fuzzyCompare(after.rows, picture.boundingRect.height / 0.2, 1.5)
            verify(after.rows < before.rows * 0.6, before.rows + " then " + after.rows)
        } else {
            const speed = layerValue(VgLayerModel.Speed)
            fuzzyCompare(after.sweep - before.sweep, 2 * speed / 60 * (20 - overScan) / 100, 0.5)
        }
    }

    // White burns at the minimum power, which only grey levels have.
    function test_minimumPower() {
        chooseMode(2)
        verify(!control("pictureMinPower").enabled)
        chooseMode(1)
        verify(control("pictureMinPower").enabled)
        typeInto("pictureMinPower", "30")
        compare(picture.minPower, 30)
        const levels = engraved().levels
        fuzzyCompare(levels[0] / levels[levels.length - 1], 0.3, 0.02)
    }

    // Only one selected picture shows the panel.
    function test_panelFollowsTheSelection() {
        designCanvas.select.clear()
        verify(!panel.visible)
        verify(vgApplication.importUrl("file://" + fixtureDir + "/square.svg"))
        verify(!panel.visible)
        designCanvas.select.selectAll()
        verify(!panel.visible)
    }
}
