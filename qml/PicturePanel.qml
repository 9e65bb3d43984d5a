import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// How the one selected picture is engraved: its processing (each change one undo step, shown on
// the canvas at once), and the resolution, over-scan and fill interval of its layer, which every
// picture of that layer shares, and the minimum power of its grey levels.
Pane {
    id: panel
    objectName: "picturePanel"
    property VgCanvas canvas
    property var project: null
    readonly property var picture: project !== null && project.selectedShapes.length === 1
                                   && vgApplication.currImage === project.selectedShapes[0] ? project.selectedShapes[0] : null
    visible: picture !== null
    padding: 8

    // The filter menu's entries, each a show and mode pair of the picture.
    readonly property var filters: [
        { text: QT_TR_NOOP("Original image"), show: Design.OriginalPicture, mode: Design.Grayscale },
        { text: QT_TR_NOOP("Grayscale"), show: Design.ProcessedPicture, mode: Design.Grayscale },
        { text: QT_TR_NOOP("Black and white"), show: Design.ProcessedPicture, mode: Design.Threshold },
        { text: QT_TR_NOOP("Jitter"), show: Design.ProcessedPicture, mode: Design.StuckiDither },
        { text: QT_TR_NOOP("Stucco"), show: Design.ProcessedPicture, mode: Design.AtkinsonDither },
    ]
    // Folded to its heading, it leaves the canvas under it free.
    property bool collapsed: false
    function filterIndex() {
        if (!picture)
            return -1
        if (picture.show === Design.OriginalPicture)
            return 0
        for (let i = 1; i < filters.length; ++i) {
            if (filters[i].mode === picture.mode)
                return i
        }
        return -1
    }
    readonly property bool greyLevels: picture !== null && picture.show === Design.ProcessedPicture && picture.mode === Design.Grayscale

    function shown() {
        if (canvas)
            canvas.update()
    }
    // Tone and sharpening go together, as one step.
    function setTone(contrast, brightness, gamma, sharpness, amount) {
        vgApplication.setCurrImageAction(contrast, brightness, gamma, sharpness, amount)
        shown()
    }

    // The picture's layer, read again whenever the layers change.
    property int layerRow: -1
    property int layerRevision: 0
    function refreshLayer() {
        layerRow = picture ? project.getSelectedLayerIndex() : -1
        layerRevision += 1
    }
    function layerValue(role, fallback) {
        return layerRevision >= 0 && layerRow >= 0 ? layerModel.data(layerModel.index(layerRow, 0), role) : fallback
    }
    function setLayerValue(role, value) {
        layerModel.setData(layerModel.index(layerRow, 0), value, role)
    }
    // The engraving lines of the layer and the resolution its pictures are shown at follow each other.
    function setFillInterval(interval) {
        setLayerValue(VgLayerModel.FillInterval, interval)
        vgApplication.setCurrLayer(layerRow)
        vgApplication.updateCurrImageDpi()
        shown()
    }
    onPictureChanged: refreshLayer()
    Connections {
        target: layerModel
        function onDataChanged() { panel.refreshLayer() }
        function onModelReset() { panel.refreshLayer() }
        function onRowsMoved() { panel.refreshLayer() }
    }

    ColumnLayout {
        spacing: 4

        ToolButton {
            objectName: "pictureCollapse"
            text: (panel.collapsed ? "\u25b8 " : "\u25be ") + qsTr("Picture")
            font.bold: true
            flat: true
            ToolTip.visible: hovered
            ToolTip.text: panel.collapsed ? qsTr("Show the picture's settings") : qsTr("Fold the picture's settings away")
            onClicked: panel.collapsed = !panel.collapsed
        }

        GridLayout {
            visible: !panel.collapsed
            columns: 2
            columnSpacing: 8
            rowSpacing: 4

            Label { text: qsTr("Mode") }
            ChoiceBox {
                id: filter
                objectName: "pictureMode"
                Layout.preferredWidth: 190
                context: "PicturePanel"
                model: panel.filters
                textRole: "text"
                currentIndex: panel.filterIndex()
                onActivated: {
                    vgApplication.setCurrImageAction(panel.filters[index].show, panel.filters[index].mode)
                    panel.shown()
                    currentIndex = Qt.binding(panel.filterIndex)
                }
            }

            Label { text: qsTr("Contrast") }
            CompactSpinBox {
                id: contrast
                objectName: "pictureContrast"
                from: -70
                to: 70
                value: panel.picture ? panel.picture.contrastRatio : 0
                onValueModified: panel.setTone(value, brightness.value, gamma.value, sharpness.value, amount.value)
            }

            Label { text: qsTr("Brightness") }
            CompactSpinBox {
                id: brightness
                objectName: "pictureBrightness"
                from: -70
                to: 70
                value: panel.picture ? panel.picture.brightness : 0
                onValueModified: panel.setTone(contrast.value, value, gamma.value, sharpness.value, amount.value)
            }

            Label { text: qsTr("Gamma") }
            NumberField {
                id: gamma
                objectName: "pictureGamma"
                from: 0
                to: 3
                value: panel.picture ? panel.picture.grayscale : 1
                onEdited: panel.setTone(contrast.value, brightness.value, value, sharpness.value, amount.value)
            }

            Label { text: qsTr("Sharpness") }
            CompactSpinBox {
                id: sharpness
                objectName: "pictureSharpness"
                from: 0
                to: 100
                value: panel.picture ? panel.picture.enhancedRadius : 0
                ToolTip.visible: hovered
                ToolTip.text: qsTr("How strongly the picture's edges are sharpened; 0 for none")
                onValueModified: panel.setTone(contrast.value, brightness.value, gamma.value, value, amount.value)
            }

            Label { text: qsTr("Sharpening amount") }
            CompactSpinBox {
                id: amount
                objectName: "pictureSharpeningAmount"
                from: 0
                to: 100
                value: panel.picture ? panel.picture.enhancementQuantity : 0
                onValueModified: panel.setTone(contrast.value, brightness.value, gamma.value, sharpness.value, value)
            }

            Label { text: qsTr("Invert") }
            Switch {
                objectName: "pictureInvert"
                checked: panel.picture ? panel.picture.isInvert : false
                onToggled: {
                    vgApplication.setCurrImageAction(checked)
                    panel.shown()
                }
            }

            Label { text: qsTr("Resolution (DPI)") }
            NumberField {
                objectName: "pictureDpi"
                from: 1
                to: 1270
                decimals: 0
                value: 25.4 / panel.layerValue(VgLayerModel.FillInterval, 0.1)
                onEdited: panel.setFillInterval(25.4 / value)
            }

            Label { text: qsTr("Fill interval (mm)") }
            NumberField {
                objectName: "pictureFillInterval"
                from: 0.02
                to: 10
                decimals: 3
                value: panel.layerValue(VgLayerModel.FillInterval, 0.1)
                onEdited: panel.setFillInterval(value)
            }

            Label { text: qsTr("Over-scan") }
            NumberField {
                objectName: "pictureOverScan"
                from: 0
                to: 50
                value: panel.layerValue(VgLayerModel.OverScan, 0)
                onEdited: panel.setLayerValue(VgLayerModel.OverScan, value)
            }

            Label { text: qsTr("Minimum power (%)") }
            CompactSpinBox {
                objectName: "pictureMinPower"
                from: 0
                to: 99
                // Only grey levels have a range to start from.
                enabled: panel.greyLevels
                value: panel.picture ? panel.picture.minPower : 0
                ToolTip.visible: hovered
                ToolTip.text: qsTr("The power that white is engraved with; in the Grayscale mode only")
                onValueModified: {
                    vgApplication.setCurrLayer(panel.layerRow)
                    vgApplication.setMinPowerChanged(value)
                    panel.shown()
                }
            }
        }
    }
}
