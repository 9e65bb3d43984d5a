import QtQuick 2.15
import QtTest 1.15
import "qrc:/"

TestCase {
    id: testCase
    name: "PreviewDialog"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: dialogComponent
        PreviewDialog {
            canvas: designCanvas
            project: designProject
        }
    }

    function test_duration_data() {
        return [
            { tag: "nothing", seconds: 0, text: "00:00:00" },
            { tag: "rounded down", seconds: 59.9, text: "00:00:59" },
            { tag: "a minute", seconds: 60, text: "00:01:00" },
            { tag: "all parts", seconds: 3723.5, text: "01:02:03" },
            { tag: "a day", seconds: 86400, text: "24:00:00" },
            { tag: "past 99 hours", seconds: 360000, text: "100:00:00" },
        ]
    }
    function test_duration(data) {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        compare(dialog.formatDuration(data.seconds), data.text)
    }

    function test_speedStep_data() {
        const scales = [0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 40]
        return scales.map(function(scale, step) { return { tag: scale + "x", step: step, scale: scale } })
    }
    function test_speedStep(data) {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        const slider = findChild(dialog.contentItem, "previewSpeed")
        const view = findChild(dialog.contentItem, "previewView")
        compare(view.speedScale, 1, "the play starts at the job's own pace")
        slider.value = data.step
        compare(view.speedScale, data.scale)
        compare(findChild(dialog.contentItem, "previewSpeedLabel").text, data.tag)
    }

    function test_figures() {
        const dialog = createTemporaryObject(dialogComponent, testCase)
        const view = findChild(dialog.contentItem, "previewView")
        view.setGcodes(["M4", "; Layer cut", "G0X50Y0", "G1X50Y30S500F6000", "; Layer mark", "G1X40S300", "M5"])
        view.parsingGCode()
        // Until the estimate is made the times say so; the lengths wait with them.
        compare(findChild(dialog.contentItem, "previewTotalTime").text, "Time: estimating…")
        tryCompare(view, "estimating", false, 10000)
        compare(findChild(dialog.contentItem, "previewTotalTime").text, "Time: " + dialog.formatDuration(view.totalTime))
        compare(findChild(dialog.contentItem, "previewCutFigures").text,
                "Cutting: " + dialog.formatDuration(view.cuttingTime) + ", 40 mm")
        compare(findChild(dialog.contentItem, "previewTravelFigures").text,
                "Travel: " + dialog.formatDuration(view.moveTime) + ", 50 mm")
        const layers = findChild(dialog.contentItem, "previewLayerTimes")
        tryVerify(function() { return layers.children.length >= 2 })
        var texts = []
        for (var i = 0; i < layers.children.length; ++i) {
            if (layers.children[i].objectName === "previewLayerTime")
                texts.push(layers.children[i].text)
        }
        compare(texts.length, 2)
        verify(texts[0].startsWith("Layer cut: "), texts[0])
        verify(texts[1].startsWith("Layer mark: "), texts[1])
    }
}
