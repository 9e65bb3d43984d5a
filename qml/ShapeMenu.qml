import QtQuick 2.15
import QtQuick.Controls 2.15
import org.Vg.qml 1.0
import "ShapeKinds.js" as ShapeKinds

// Combines, closes, splits and groups the selected outlines, edits their nodes, and makes offsets, arrays and material tests of
// the selection; each result is one undo step. The dialogs are made on first use.
LazyMenu {
    id: menu
    objectName: "shapeMenu"
    title: qsTr("S&hape")
    property VgCanvas canvas
    property bool hasSelection: false
    // An item of the window, which the dialogs need to open in.
    property Item dialogParent

    property var dialogs: ({})
    function openDialog(name, document) {
        if (!dialogs[name])
            dialogs[name] = Qt.createComponent(document).createObject(menu.dialogParent, { canvas: menu.canvas })
        dialogs[name].openFor()
    }

    Action {
        objectName: "groupAction"
        text: qsTr("&Group")
        shortcut: "Ctrl+G"
        onTriggered: vgApplication.groupShape()
    }
    Action {
        objectName: "ungroupAction"
        text: qsTr("&Ungroup")
        shortcut: "Ctrl+Shift+G"
        onTriggered: vgApplication.ungroupShape()
    }
    MenuSeparator {}
    Action { objectName: "uniteAction"; text: qsTr("U&nite"); enabled: menu.hasSelection; onTriggered: vgApplication.booleanOperation(0) }
    Action { objectName: "subtractTopAction"; text: qsTr("Subtract the &Top"); enabled: menu.hasSelection; onTriggered: vgApplication.booleanOperation(1) }
    Action { objectName: "subtractBottomAction"; text: qsTr("Subtract the &Bottom"); enabled: menu.hasSelection; onTriggered: vgApplication.booleanOperation(2) }
    Action { objectName: "intersectAction"; text: qsTr("&Intersect"); enabled: menu.hasSelection; onTriggered: vgApplication.booleanOperation(3) }
    Action { objectName: "excludeAction"; text: qsTr("E&xclude"); enabled: menu.hasSelection; onTriggered: vgApplication.booleanOperation(4) }
    MenuSeparator {}
    Action {
        objectName: "closeOutlinesAction"
        text: qsTr("&Close Open Outlines")
        enabled: menu.hasSelection
        onTriggered: shapeOperation.closeShapes()
    }
    Action {
        objectName: "splitOutlinesAction"
        text: qsTr("&Split Into Segments")
        enabled: menu.hasSelection
        onTriggered: shapeOperation.splitShapes()
    }
    Action {
        objectName: "editNodesAction"
        text: qsTr("&Edit Nodes")
        // The selected outline's own nodes: the canvas state alone gave the node editor no shape.
        enabled: ShapeKinds.nodesCanBeEdited(vgApplication.selectedCount, vgApplication.selectedType)
                 && vgApplication.selectedType !== "Image"
        onTriggered: menu.canvas.onEnterEditNode(menu.canvas.getCurrProject().selectedShapes[0])
    }
    MenuSeparator {}
    Action {
        objectName: "offsetAction"
        text: qsTr("&Offset...")
        enabled: menu.hasSelection
        onTriggered: menu.openDialog("offset", "OffsetDialog.qml")
    }
    Action {
        objectName: "arrayAction"
        text: qsTr("&Array...")
        enabled: menu.hasSelection
        onTriggered: menu.openDialog("array", "ArrayDialog.qml")
    }
    Action {
        objectName: "materialTestAction"
        text: qsTr("&Material Test...")
        enabled: menu.hasSelection
        onTriggered: menu.openDialog("materialTest", "MaterialTestDialog.qml")
    }
}
