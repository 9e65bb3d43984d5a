import QtQuick 2.15
import QtQuick.Controls 2.15
import org.Vg.qml 1.0

// File and Edit menus; their shortcuts work while the menus are closed.
MenuBar {
    id: bar
    objectName: "mainMenuBar"
    property VgCanvas canvas

    function localPath(url) {
        const text = url.toString()
        return text.startsWith("file://") ? decodeURIComponent(text.substring(7)) : text
    }

    function withSuffix(path, suffix) {
        return path.toLowerCase().endsWith(suffix) ? path : path + suffix
    }

    // Made on first use: most sessions never open a file dialog.
    property var fileDialog: null

    function askForFile(purpose) {
        if (fileDialog === null)
            fileDialog = fileDialogComponent.createObject(bar)
        fileDialog.ask(purpose)
    }

    // The file the design is saved to, as the project keeps it: set by an open that succeeded or
    // by a save, cleared by New. Empty also for the auto-save copy a design was restored from.
    function projectPath() {
        const project = canvas ? canvas.getCurrProject() : null
        const path = project ? project.savePath : ""
        return path === autoSave.getTmpFilePath() ? "" : path
    }

    // Takes a path or a file URL, as the command line and the other instances hand them in.
    function openProjectFile(pathOrUrl) {
        vgApplication.openProject(localPath(pathOrUrl))
    }

    function exportGCodeTo(path) {
        const started = vgApplication.execGenGCodeTask(function(lines) {
            if (!gcode.saveGCode(path, lines))
                vgApplication.requesShowToast(qsTr("The G-code could not be written to %1").arg(path), 3000)
        })
        if (!started)
            vgApplication.requesShowToast(qsTr("A G-code generation is still running; try again shortly."), 3000)
    }

    function fileChosen(purpose, chosenPath) {
        const path = localPath(chosenPath)
        if (purpose === "open") {
            openProjectFile(path)
        } else if (purpose === "save") {
            vgApplication.saveProject(withSuffix(path, ".vnx"))
        } else if (purpose === "gcode") {
            exportGCodeTo(withSuffix(path, ".gcode"))
        }
    }

    Component {
        id: fileDialogComponent
        ProjectFileDialog {
            onChosen: bar.fileChosen(purpose, path)
        }
    }

    Menu {
        objectName: "fileMenu"
        title: qsTr("&File")
        Action {
            objectName: "newAction"
            text: qsTr("&New")
            shortcut: "Ctrl+N"
            onTriggered: vgApplication.clearProject()
        }
        Action {
            objectName: "openAction"
            text: qsTr("&Open...")
            shortcut: "Ctrl+O"
            onTriggered: bar.askForFile("open")
        }
        Action {
            objectName: "saveAction"
            text: qsTr("&Save")
            shortcut: "Ctrl+S"
            onTriggered: {
                const path = bar.projectPath()
                if (path === "")
                    bar.askForFile("save")
                else
                    vgApplication.saveProject(path)
            }
        }
        Action {
            objectName: "saveAsAction"
            text: qsTr("Save &As...")
            shortcut: "Ctrl+Shift+S"
            onTriggered: bar.askForFile("save")
        }
        MenuSeparator {}
        Action {
            objectName: "exportGCodeAction"
            text: qsTr("&Export G-code...")
            onTriggered: bar.askForFile("gcode")
        }
    }

    Menu {
        objectName: "editMenu"
        title: qsTr("&Edit")
        Action {
            objectName: "undoAction"
            text: qsTr("&Undo")
            shortcut: "Ctrl+Z"
            enabled: vgApplication.isUndoEnable
            onTriggered: vgApplication.undoStack.undo()
        }
        Action {
            objectName: "redoAction"
            text: qsTr("&Redo")
            shortcut: "Ctrl+Y"
            enabled: vgApplication.isRedoEnable
            onTriggered: vgApplication.undoStack.redo()
        }
    }
}
