import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Fit, and a zoom box whose minus and plus step by 10 %, for a picture tool with scale,
// minScale, maxScale and fitToScreen; further buttons of the tool go after these.
RowLayout {
    id: bar
    property var tool: null
    spacing: Theme.spacing

    function zoomTo(percentValue) {
        const limited = Math.max(tool.minScale * 100, Math.min(tool.maxScale * 100, percentValue))
        tool.scale = limited / 100
    }

    ToolButton {
        objectName: "zoomFitButton"
        text: qsTr("Fit")
        onClicked: bar.tool.fitToScreen()
    }
    SpinBox {
        objectName: "zoomPercent"
        editable: true
        from: bar.tool ? Math.round(bar.tool.minScale * 100) : 1
        to: bar.tool ? Math.round(bar.tool.maxScale * 100) : 400
        stepSize: 10
        value: bar.tool ? Math.round(bar.tool.scale * 100) : 100
        textFromValue: function(value) { return value + "%" }
        valueFromText: function(text) { return parseInt(text) }
        onValueModified: bar.zoomTo(value)
    }
}
