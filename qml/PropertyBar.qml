import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// Position, size, angle, corner radius and layer of the selection, in millimetres or inches.
// Every edit moves or scales the whole selection as one undoable step.
ToolBar {
    id: bar
    objectName: "propertyBar"
    property VgCanvas canvas
    readonly property VgSelect select: canvas ? canvas.select : null
    property var project: null
    readonly property bool hasSelection: project !== null && project.selectedShapes.length > 0
    // The selection's box in work-area millimetres.
    readonly property rect work: select && hasSelection ? canvas.getOriginRect(select.selectBoundingRect) : Qt.rect(0, 0, 0, 0)
    readonly property int unit: vgApplication.unit
    readonly property string unitName: unit === 1 ? qsTr("in") : qsTr("mm")

    function shown(mm) { return vgApplication.getMm2Unit(mm, unit) }
    function typed(value) { return vgApplication.getUnit2Mm(unit, value) }
    // The selection mapped onto a box given in work-area millimetres.
    function place(x, y, width, height) {
        select.setSelectBoundingRect(canvas.getTransformRect(Qt.rect(x, y, width, height)))
    }
    function resize(width, height) {
        if (lockRatio.checked && work.width > 0 && work.height > 0) {
            if (width !== work.width)
                height = work.height * width / work.width
            else
                width = work.width * height / work.height
        }
        place(work.x, work.y, width, height)
    }

    // The selection's layer and the radius offer follow the selection and every undo step.
    property int selectionLayer: -1
    property bool radiusOffered: false
    property int radius: 0
    function refresh() {
        selectionLayer = hasSelection ? project.getSelectedLayerIndex() : -1
        radiusOffered = hasSelection && vgApplication.checkSelectShapesEnableCornerRadius()
        // A rectangle shows its radius when all four corners share it.
        radius = vgApplication.checkRectangleRadius() ? vgApplication.getRectangleRadius()[0] : 0
    }
    onHasSelectionChanged: refresh()
    Connections {
        target: bar.select
        function onSelectedChanged() { bar.refresh() }
    }
    Connections {
        target: vgApplication
        function onIsUndoEnableChanged() { bar.refresh() }
    }
    Connections {
        target: layerModel
        function onModelReset() { bar.refresh() }
        function onRowsMoved() { bar.refresh() }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 6

        ComboBox {
            objectName: "unitSelector"
            model: [qsTr("mm"), qsTr("inch")]
            currentIndex: bar.unit
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Unit of lengths")
            onActivated: vgApplication.unit = index
        }

        RowLayout {
            enabled: bar.hasSelection
            spacing: 4

            Label { text: "X" }
            NumberField {
                objectName: "propX"
                value: bar.shown(bar.work.x)
                onEdited: bar.place(bar.typed(value), bar.work.y, bar.work.width, bar.work.height)
            }
            Label { text: "Y" }
            NumberField {
                objectName: "propY"
                value: bar.shown(bar.work.y)
                onEdited: bar.place(bar.work.x, bar.typed(value), bar.work.width, bar.work.height)
            }
            Label { text: qsTr("W") }
            NumberField {
                objectName: "propWidth"
                from: 0.01
                value: bar.shown(bar.work.width)
                onEdited: bar.resize(bar.typed(value), bar.work.height)
            }
            ToolButton {
                id: lockRatio
                objectName: "lockRatio"
                checkable: true
                checked: true
                icon.source: checked ? "image/property/lock.svg" : "image/property/unlock.svg"
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Keep the ratio of width and height")
            }
            Label { text: qsTr("H") }
            NumberField {
                objectName: "propHeight"
                from: 0.01
                value: bar.shown(bar.work.height)
                onEdited: bar.resize(bar.work.width, bar.typed(value))
            }
            Label { text: bar.unitName }

            ToolSeparator {}

            Label { text: qsTr("Angle") }
            NumberField {
                objectName: "propAngle"
                implicitWidth: 60
                from: -360
                to: 360
                decimals: 1
                value: bar.select ? bar.select.selectedAngle : 0
                onEdited: bar.select.selectedAngle = value
            }

            Label {
                text: qsTr("Radius")
                visible: bar.radiusOffered
            }
            SpinBox {
                objectName: "propRadius"
                visible: bar.radiusOffered
                editable: true
                from: 0
                to: 100
                value: bar.radius
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Corner radius in millimetres")
                onValueModified: vgApplication.setRadiusOfSelectShapes(value)
            }

            ToolSeparator {}

            Label { text: qsTr("Layer") }
            ComboBox {
                objectName: "propLayer"
                model: layerModel
                textRole: "Name"
                currentIndex: bar.selectionLayer
                Layout.preferredWidth: 130
                onActivated: vgApplication.switchLayer(index)
            }
        }

        Item { Layout.fillWidth: true }
    }
}
