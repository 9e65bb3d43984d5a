import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A layer's finer settings: over-cut and cut offset of its outlines, over-scan and interval of
// its fill lines. Outline lengths in the display unit; each value reaches the layer when it is entered.
Dialog {
    id: dialog
    objectName: "layerParametersDialog"
    property var entry: null
    readonly property string unitName: vgApplication.unit === 1 ? qsTr("in") : qsTr("mm")

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    standardButtons: Dialog.Close

    function edit(layerEntry) {
        layerModel.setOverCutFlag(vgApplication.unit)
        entry = layerEntry
        title = qsTr("Layer %1").arg(layerEntry.Name)
        open()
    }
    function shown(mm) { return vgApplication.getMm2Unit(mm, vgApplication.unit) }
    function typed(value) { return vgApplication.getUnit2Mm(vgApplication.unit, value) }

    GridLayout {
        columns: 3
        columnSpacing: 8

        Label { text: qsTr("Over-cut") }
        NumberField {
            objectName: "layerOverCut"
            from: 0
            to: 10
            decimals: 3
            // Kept by the layer in the display unit itself.
            value: dialog.entry ? dialog.entry.OverCut : 0
            onEdited: dialog.entry.OverCut = value
        }
        Label { text: dialog.unitName }

        Label { text: qsTr("Cut offset") }
        NumberField {
            objectName: "layerCutOffset"
            from: -10
            to: 10
            decimals: 3
            value: dialog.entry ? dialog.shown(dialog.entry.CutOffset) : 0
            onEdited: dialog.entry.CutOffset = dialog.typed(value)
        }
        Label { text: dialog.unitName }

        Label { text: qsTr("Over-scan") }
        NumberField {
            objectName: "layerOverScan"
            from: 0
            to: 50
            // A share of the head's run-out at the layer's speed, not a length.
            value: dialog.entry ? dialog.entry.OverScan : 0
            onEdited: dialog.entry.OverScan = value
        }
        Label { text: "" }

        Label { text: qsTr("Fill interval") }
        NumberField {
            objectName: "layerFillInterval"
            from: 0.02
            to: 10
            decimals: 3
            value: dialog.entry ? dialog.entry.FillInterval : 0.1
            onEdited: dialog.entry.FillInterval = value
        }
        Label { text: qsTr("mm") }
    }
}
