import QtQuick 2.15
import QtQuick.Controls 2.15
import org.Vg.qml 1.0
import "LoginPrompt.js" as LoginPrompt
import "ShapeKinds.js" as ShapeKinds

// The canvas's right-click menus: one for the selection, one for the empty canvas. The entries
// call what the Edit and Shape menus call, so both roads act alike.
Item {
    id: menus
    property VgCanvas canvas
    property AnalyticsReporter reporter
    // How many shapes are selected, and their kind ("Image", "VgGroup", "Invalid", ...).
    readonly property int count: vgApplication.selectedCount
    readonly property string type: vgApplication.selectedType

    // The picture dialogs, made on first use.
    property var pictureDialogs: ({})
    function openPictureDialog(name, component) {
        if (!pictureDialogs[name])
            pictureDialogs[name] = component.createObject(menus, { canvas: menus.canvas })
        pictureDialogs[name].openFor(menus.canvas.getCurrProject().selectedShapes[0])
    }
    Component {
        id: traceDialogComponent
        TraceImageDialog {}
    }
    Component {
        id: contourDialogComponent
        ContourDialog {}
    }

    // point: where the right press was, in canvas coordinates.
    function openAt(point) {
        const menu = count > 0 ? selectionMenu : canvasMenu
        menu.popup(canvas, point.x, point.y)
    }

    // The outcome of adding the selection to the account's images.
    Connections {
        target: webCommon
        function onUploadSVGToImageLibrarySuccess(imageName) {
            vgApplication.requesShowToast(qsTr("Image added successfully"), 3000)
        }
        function onUploadSVGToImageLibraryFailed(error) {
            vgApplication.requesShowToast(qsTr("The image could not be added: %1").arg(error), 5000)
        }
    }

    Menu {
        id: selectionMenu
        objectName: "selectionContextMenu"

        Action { objectName: "contextCopyAction"; text: qsTr("Copy"); onTriggered: vgApplication.copyItem() }
        Action { objectName: "contextCutAction"; text: qsTr("Cut"); onTriggered: vgApplication.cutItem() }
        Action {
            objectName: "contextCopyAndPasteAction"
            text: qsTr("Copy and paste")
            onTriggered: {
                vgApplication.copyItem()
                vgApplication.pasteItem(false)
            }
        }
        Action { objectName: "contextDeleteAction"; text: qsTr("Delete"); onTriggered: vgApplication.deleteSelectedShapes() }
        MenuSeparator {}
        Action {
            objectName: "contextGroupAction"
            text: qsTr("Merge group")
            enabled: menus.count >= 2 && menus.type !== "Invalid"
            onTriggered: vgApplication.groupShape()
        }
        Action {
            objectName: "contextUngroupAction"
            text: qsTr("Ungroup")
            enabled: menus.type === "VgGroup"
            onTriggered: vgApplication.ungroupShape()
        }
        // A picture has no outline of its own: its outlines are traced instead.
        Action {
            objectName: "contextEditNodesAction"
            text: menus.type === "Image" ? qsTr("Trace image") : qsTr("Edit nodes")
            enabled: ShapeKinds.nodesCanBeEdited(menus.count, menus.type)
            onTriggered: {
                if (menus.type === "Image")
                    menus.openPictureDialog("trace", traceDialogComponent)
                else
                    menus.canvas.onEnterEditNode(menus.canvas.getCurrProject().selectedShapes[0])
            }
        }
        // Tracing follows a picture's dark areas; this follows the edges between its tones.
        Action {
            objectName: "contextExtractContoursAction"
            text: qsTr("Extract contours")
            enabled: menus.count === 1 && menus.type === "Image"
            onTriggered: menus.openPictureDialog("contours", contourDialogComponent)
        }
        MenuSeparator {}
        // Only an account has a library; without one the login is offered instead.
        Action {
            objectName: "contextAddToLibraryAction"
            text: qsTr("Add to image library")
            onTriggered: {
                if (user.loginStatus)
                    userService.addSvgToCollect()
                else
                    LoginPrompt.ask(user, menus.reporter, AnalyticsReporter.TriggerLoginReasonImages)
            }
        }
    }

    Menu {
        id: canvasMenu
        objectName: "canvasContextMenu"

        Action { objectName: "contextPasteAction"; text: qsTr("Paste"); onTriggered: vgApplication.pasteItem(false) }
        Action {
            objectName: "contextSelectAllAction"
            text: qsTr("Select all")
            onTriggered: {
                menus.canvas.state = "Select"
                menus.canvas.select.selectAll()
            }
        }
    }
}
