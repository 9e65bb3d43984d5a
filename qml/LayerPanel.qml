import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// The processing layers of the design, each row editing its layer through layerModel; the
// buttons add a layer and move or delete the current one, each as one undo step.
Pane {
    id: panel
    objectName: "layerPanel"
    padding: 6
    property VgCanvas canvas
    property var project: null

    // The current layer's row: new shapes go there and the buttons act on it.
    property int currentRow: -1
    property int rowCount: 0
    function refresh() {
        currentRow = project ? project.currLayerIndex() : -1
        rowCount = layerModel.rowCount()
    }
    onProjectChanged: refresh()
    Connections {
        target: panel.project
        function onCurrLayerChanged() { panel.refresh() }
    }
    Connections {
        target: layerModel
        function onModelReset() { panel.refresh() }
        function onRowsInserted() { panel.refresh() }
        function onRowsRemoved() { panel.refresh() }
        function onRowsMoved() { panel.refresh() }
        // Shown layers and their colours are drawn by the canvas.
        function onDataChanged() { if (panel.canvas) panel.canvas.update() }
    }

    // Made on first use.
    property var parametersDialog: null
    function editParameters(entry) {
        if (parametersDialog === null)
            parametersDialog = Qt.createComponent("LayerParametersDialog.qml").createObject(panel)
        parametersDialog.edit(entry)
    }

    // As tall as the header and every row, so that a column can size it to its layers.
    contentHeight: header.implicitHeight + content.spacing + layerList.contentHeight

    ColumnLayout {
        id: content
        anchors.fill: parent
        spacing: Theme.spacing

        RowLayout {
            id: header
            Layout.fillWidth: true
            Label {
                text: qsTr("Layers")
                font.bold: true
                Layout.fillWidth: true
            }
            ToolTipButton {
                objectName: "layerAdd"
                icon.source: "image/layer/add.svg"
                tip: qsTr("Add a layer")
                onClicked: vgApplication.insertLayerAction(panel.rowCount)
            }
            ToolTipButton {
                objectName: "layerUp"
                icon.source: "image/layer/up.svg"
                enabled: panel.currentRow > 0
                tip: qsTr("Move the current layer up")
                onClicked: vgApplication.upLayerAction(panel.currentRow)
            }
            ToolTipButton {
                objectName: "layerDown"
                icon.source: "image/layer/down.svg"
                enabled: panel.currentRow >= 0 && panel.currentRow < panel.rowCount - 1
                tip: qsTr("Move the current layer down")
                onClicked: vgApplication.downLayerAction(panel.currentRow)
            }
            ToolTipButton {
                objectName: "layerDelete"
                icon.source: "image/layer/delete.svg"
                enabled: panel.currentRow >= 0 && panel.rowCount > 1
                tip: qsTr("Delete the current layer and its shapes")
                onClicked: vgApplication.deleteLayerAction(panel.currentRow)
            }
        }

        ListView {
            id: layerList
            objectName: "layerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: layerModel
            delegate: LayerRow {
                width: ListView.view.width
                current: index === panel.currentRow
                onChosen: vgApplication.setCurrLayer(index)
                onFlashRequested: panel.canvas.flashingCurrLayerShapes(index)
                onParametersRequested: panel.editParameters(entry)
            }
        }
    }
}
