import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// Where jobs and frames are placed: at the work area's own coordinates, or from where the laser
// head stands, which meets one of nine points of the design's box. The settings keep both and
// the canvas follows them.
ColumnLayout {
    id: placement
    objectName: "jobPlacement"
    property var canvas: null
    readonly property bool fromHead: systemConfigCtl.startFrom === Design.CurrentPosition
    // The settings do not announce a new origin: the chooser keeps its own copy.
    property int origin: systemConfigCtl.jobOrigin
    spacing: Theme.spacing

    function setStartFrom(value) {
        systemConfigCtl.startFrom = value
        systemConfigCtl.saveConfig()
    }
    function setOrigin(value) {
        origin = value
        systemConfigCtl.jobOrigin = value
        systemConfigCtl.saveConfig()
        if (canvas) {
            canvas.jobOrigin = value
            canvas.update()
        }
    }

    // Whatever changed the start (this chooser, or a rotary kit, which starts at the head), the
    // shapes' marks of the last work-area check no longer hold and the origin marker moves.
    Connections {
        target: systemConfigCtl
        function onOnStartFromChanged() {
            vgApplication.unSetWidthIn()
            if (placement.canvas)
                placement.canvas.update()
        }
    }

    // The box has the column's whole width, which every language's entries fit.
    Label { text: qsTr("Start from") }
    ChoiceBox {
        objectName: "jobStartFrom"
        Layout.fillWidth: true
        context: "JobPlacement"
        model: [QT_TR_NOOP("Current position"), QT_TR_NOOP("Absolute coordinates")]
        currentIndex: placement.fromHead ? 0 : 1
        onActivated: placement.setStartFrom(index)
    }

    RowLayout {
        Layout.fillWidth: true
        // At absolute coordinates the work area's origin places the job.
        enabled: placement.fromHead
        Label {
            Layout.fillWidth: true
            text: qsTr("Job origin")
        }
        Grid {
            objectName: "jobOriginChooser"
            columns: 3
            spacing: 2
            Repeater {
                model: 9
                delegate: Button {
                    objectName: "jobOrigin" + index
                    width: 22
                    height: 22
                    padding: 0
                    checked: placement.origin === index
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("The point of the design that starts where the laser head stands")
                    onClicked: placement.setOrigin(index)
                }
            }
        }
    }
}
