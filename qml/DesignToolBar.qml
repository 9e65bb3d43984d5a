import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// One button per drawing tool of the canvas, the zoom buttons, the image library and the smart fill.
ToolBar {
    id: toolBar
    objectName: "designToolBar"
    property VgCanvas canvas
    // Told of the smart fill; none in a window without usage reporting.
    property AnalyticsReporter reporter: null

    readonly property var tools: [
        { state: "Select", label: qsTr("Select"), tip: qsTr("Select and transform shapes") },
        { state: "Drag", label: qsTr("Drag"), tip: qsTr("Move the view") },
        { state: "Line", label: qsTr("Line"), tip: qsTr("Draw a line") },
        { state: "Rectangle", label: qsTr("Rectangle"), tip: qsTr("Draw a rectangle") },
        { state: "Ellipse", label: qsTr("Ellipse"), tip: qsTr("Draw an ellipse") },
        { state: "Polygon", label: qsTr("Polygon"), tip: qsTr("Draw a polygon") },
        { state: "Vector", label: qsTr("Pen"), tip: qsTr("Draw a path point by point") },
        { state: "Text", label: qsTr("Text"), tip: qsTr("Place a text") },
        { state: "Measure", label: qsTr("Measure"), tip: qsTr("Measure a distance") },
        { state: "Split", label: qsTr("Split"), tip: qsTr("Split an outline along a line") }
    ]

    // One line where there is room; in a narrow window or a language of long words the buttons
    // go on to a second line instead of leaving the window.
    contentHeight: tools.implicitHeight
    Flow {
        id: tools
        width: parent.width
        spacing: 2

        Repeater {
            model: toolBar.tools
            ToolTipButton {
                objectName: "tool" + modelData.state
                text: modelData.label
                highlighted: toolBar.canvas !== null && toolBar.canvas.state === modelData.state
                tip: modelData.tip
                onClicked: toolBar.canvas.state = modelData.state
            }
        }

        WhenShown {
            visible: toolBar.canvas !== null && toolBar.canvas.state === "Polygon"
            sourceComponent: Component {
                SpinBox {
                    objectName: "polygonEdges"
                    from: 3
                    to: 50
                    value: 6
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Edges of the polygon")
                    onValueModified: toolBar.canvas.setPolygonEdgeNumber(value)
                }
            }
        }

        ToolSeparator {}

        ToolTipButton {
            objectName: "zoomIn"
            text: "+"
            tip: qsTr("Zoom in")
            onClicked: toolBar.canvas.zoomBy(1.25)
        }
        ToolTipButton {
            objectName: "zoomOut"
            text: "\u2212"
            tip: qsTr("Zoom out")
            onClicked: toolBar.canvas.zoomBy(0.8)
        }
        ToolTipButton {
            objectName: "zoomFit"
            text: qsTr("Fit")
            tip: qsTr("Show the whole work area")
            onClicked: toolBar.canvas.fitToScreen()
        }

        ToolSeparator {}

        ToolTipButton {
            objectName: "imageLibraryButton"
            text: qsTr("Library")
            tip: qsTr("Drawings of the image library")
            onClicked: {
                if (toolBar.imageLibrary === null)
                    toolBar.imageLibrary = Qt.createComponent("ImageLibraryPanel.qml").createObject(toolBar)
                toolBar.imageLibrary.openPanel()
            }
        }

        ToolTipButton {
            objectName: "smartFillButton"
            text: qsTr("Smart fill")
            tip: qsTr("Put a copy of the design on every workpiece like it in the camera photo")
            onClicked: smartFill.made().start()
        }

        // The factory station's provisioning, only in factory mode.
        WhenShown {
            visible: typeof openFactoryModel !== "undefined" && openFactoryModel
            sourceComponent: Component {
                ToolButton {
                    objectName: "firmwareFlasherButton"
                    text: qsTr("Firmware Flashing")
                    onClicked: {
                        firmwareFlasherLoader.active = true
                        firmwareFlasherLoader.item.open()
                    }
                }
            }
        }
    }

    // Made on first use.
    property var imageLibrary: null

    FirstUse {
        id: smartFill
        document: "SmartFill.qml"
        settings: ({ canvas: toolBar.canvas, reporter: toolBar.reporter })
    }

    Loader {
        id: firmwareFlasherLoader
        active: false
        source: "FirmwareFlasher/FirmwareFlasherDialog.qml"
    }
}
