import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtTest 1.15
import "qrc:/"

// Parts of the window made when they first show: a scrolled column's parts as they come into the
// view or once the window's first frame is shown, and hidden controls when first shown.
TestCase {
    id: testCase
    name: "LazyParts"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: columnComponent
        // A panel as high as the view, which scrolls a block of 170 px, then two parts.
        Item {
            id: panel
            width: 330
            height: 200
            property var canvas: null
            property bool shown: false
            readonly property alias view: scroll.contentItem
            readonly property alias first: first
            readonly property alias second: second
            ScrollView {
                id: scroll
                anchors.fill: parent
                contentWidth: availableWidth
                ColumnLayout {
                    width: scroll.availableWidth
                    spacing: 6
                    Rectangle { id: block; implicitHeight: 170; Layout.fillWidth: true }
                    ScrolledPart {
                        id: first
                        view: scroll.contentItem
                        panel: panel
                        above: block
                        firstFrameShown: panel.shown
                        document: "qrc:/JobPlacement.qml"
                        settings: ({ canvas: Qt.binding(function() { return panel.canvas }) })
                        Layout.fillWidth: true
                    }
                    ScrolledPart {
                        id: second
                        view: scroll.contentItem
                        panel: panel
                        above: first
                        firstFrameShown: panel.shown
                        document: "qrc:/JobPlacement.qml"
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    Component {
        id: shownComponent
        WhenShown {
            visible: false
            sourceComponent: Component { SpinBox { from: 0; to: 10 } }
        }
    }

    function test_partsAreMadeAsTheyComeIntoTheView() {
        const panel = createTemporaryObject(columnComponent, testCase)
        waitForRendering(panel)
        // Its top lies in the view: the frame shows it whole where it starts.
        verify(panel.first.item !== null)
        tryVerify(function() { return panel.first.height > 0 })
        verify(panel.second.item === null, "below the view's edge")

        panel.canvas = designCanvas
        compare(panel.first.item.canvas, designCanvas, "a setting made a binding follows")

        panel.view.contentY = panel.view.contentHeight - panel.view.height
        verify(panel.second.item !== null, "scrolled into the view")
        compare(panel.second.item.objectName, "jobPlacement")
    }

    function test_partsBelowTheViewAreMadeOnceTheWindowIsShown() {
        const panel = createTemporaryObject(columnComponent, testCase)
        waitForRendering(panel)
        verify(panel.second.item === null)
        panel.shown = true
        verify(panel.second.item !== null)
        tryVerify(function() { return panel.second.y >= panel.first.y + panel.first.height && panel.second.height > 0 })
    }

    function test_hiddenContentsAreMadeWhenFirstShownAndKept() {
        const part = createTemporaryObject(shownComponent, testCase)
        verify(part.item === null)
        part.visible = true
        verify(part.item !== null)
        part.item.value = 7
        part.visible = false
        part.visible = true
        compare(part.item.value, 7, "shown again, it keeps its state")
    }
}
