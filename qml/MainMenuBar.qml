import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import org.Vg.qml 1.0
import "FileUrls.js" as FileUrls
import "DeviceRules.js" as Rules

// File, Edit, Arrange, Shape and Help menus; their shortcuts work while the menus are closed.
MenuBar {
    id: bar
    objectName: "mainMenuBar"
    property VgCanvas canvas
    property var project: null
    // Told why a login is asked for, and of each cloud save.
    property AnalyticsReporter reporter: null
    readonly property bool hasSelection: project !== null && project.selectedShapes.length > 0

    function withSuffix(path, suffix) {
        return path.toLowerCase().endsWith(suffix) ? path : path + suffix
    }

    // Escape deselects only while no dialog is open: this shortcut, unlike a menu's, gives way to
    // an open dialog, whose own Escape then closes it.
    Shortcut {
        sequence: "Escape"
        onActivated: deselectAction.trigger()
    }

    // Made on first use: most sessions never open a file dialog or a question.
    property var fileDialog: null
    property var confirmDialog: null

    function askForFile(purpose) {
        if (fileDialog === null) {
            fileDialog = Qt.createComponent("ProjectFileDialog.qml").createObject(bar)
            fileDialog.chosen.connect(bar.fileChosen)
        }
        fileDialog.ask(purpose)
    }

    function confirm(heading, question, action, declined) {
        if (confirmDialog === null)
            confirmDialog = Qt.createComponent("ConfirmDialog.qml").createObject(bar)
        confirmDialog.ask(heading, question, action, declined)
    }

    // The release check: a newer version is always offered; that this one is the newest, or
    // that the check failed, is told only to a user who asked.
    property bool updateCheckAsked: false
    // A question of its own: a start-up answer must not take the place of another question.
    property var updateDialog: null
    function checkForUpdates(asked) {
        updateCheckAsked = asked
        vgApplication.checkUpdateAction()
    }
    Connections {
        target: vgApplication
        function onFindNewVersion(version, releaseNote) {
            if (bar.updateDialog === null)
                bar.updateDialog = Qt.createComponent("ConfirmDialog.qml").createObject(bar, { objectName: "updateDialog" })
            bar.updateDialog.ask(qsTr("Check Update"),
                        qsTr("%1 %2 is available. Open its download page?").arg(Qt.application.name).arg(version)
                        + (releaseNote === "" ? "" : "\n\n" + qsTr("Update log:") + "\n" + releaseNote),
                        function() { Qt.openUrlExternally(webCommon.getBaseUrl() + "download") })
        }
        function onAlreadyLatest() {
            if (bar.updateCheckAsked)
                vgApplication.requesShowToast(qsTr("This is the latest version!"), 3000)
        }
        function onCheckError(error) {
            if (bar.updateCheckAsked)
                vgApplication.requesShowToast(qsTr("The update check failed: the update service cannot be reached."), 4000)
        }
    }

    // A saved design says its job's estimated time, as the G-code export does.
    Connections {
        target: bar.project
        function onManualSaveFinish(path) { bar.reportSaved(qsTr("Design saved to %1").arg(path)) }
        function onManualSaveFailed(path) {
            vgApplication.requesShowToast(qsTr("The design could not be saved to %1").arg(path), 5000)
        }
    }
    // The save is told at once; the job's time follows once the model has it (none for a design
    // with no job), since a large job takes a while to be made again for its estimate.
    function reportSaved(text) {
        vgApplication.requesShowToast(text, 3000)
        vgApplication.estimateJobTime(function(seconds) {
            if (seconds >= 0)
                vgApplication.requesShowToast(qsTr("%1. Estimated time: %2").arg(text).arg(Rules.restTimeText(seconds)), 4000)
        })
    }

    // Imported shapes larger than the work area wait for this answer.
    Connections {
        target: bar.canvas
        function onOpenReszieWarDlg() {
            bar.confirm(qsTr("Import"), qsTr("The imported design is larger than the work area. Scale it down to fit?"),
                        function() { vgApplication.resizeImg(true) }, function() { vgApplication.resizeImg(false) })
        }
    }

    // The file the design is saved to, as the project keeps it: set by an open that succeeded or
    // by a save, cleared by New. Empty also for the auto-save copy a design was restored from.
    function projectPath() {
        const path = project ? project.savePath : ""
        return path === autoSave.getTmpFilePath() ? "" : path
    }

    // Saving to the project's file, or to one asked for; then runs afterwards once nothing is
    // left unsaved (a declined file prompt or a failed save leaves it waiting for the next save).
    property var afterSave: null
    function save(afterwards) {
        afterSave = afterwards || null
        const path = projectPath()
        if (path === "")
            askForFile("save")
        else
            saveTo(path)
    }
    function saveTo(path) {
        vgApplication.saveProject(path)
        const next = afterSave
        if (next && !vgApplication.isModified()) {
            afterSave = null
            next()
        }
    }

    // What would drop unsaved changes (new, open, closing the window) asks first.
    property var saveOffer: null
    property var afterOffer: null
    function offerSave(then) {
        if (!vgApplication.isModified()) {
            then()
            return
        }
        if (saveOffer === null) {
            saveOffer = Qt.createComponent("SaveOfferDialog.qml").createObject(bar)
            saveOffer.saveChosen.connect(function() { bar.save(bar.afterOffer) })
            saveOffer.discardChosen.connect(function() { bar.afterOffer() })
        }
        afterOffer = then
        saveOffer.open()
    }

    // Takes a path or a file URL, as the command line and the other instances hand them in.
    function openProjectFile(pathOrUrl) {
        forgetCloudCopy()
        vgApplication.openProject(FileUrls.localPath(pathOrUrl))
    }

    // Another design takes the project's place: its first cloud save makes a copy of its own.
    function forgetCloudCopy() {
        cloudUploader.resetFileId()
        cloudUploader.resetTargetId()
    }

    // A listed file may have gone since the menu opened.
    function openRecent(path) {
        if (systemConfigCtl.checkRecentFile(path))
            openProjectFile(path)
        else
            vgApplication.requesShowToast(qsTr("%1 no longer exists").arg(path), 3000)
    }

    // The job checks come first: nothing to cut, or at absolute coordinates nothing inside the
    // work area, ends here; shapes reaching outside it are pointed out before going on. A job
    // from the head's place may reach anywhere.
    function checkJob(heading, proceed) {
        const area = canvas.backgroundRect
        const boundaries = vgApplication.checkCutShapes() === 0 ? -1
                : canvas.startFrom === Design.CurrentPosition ? 0 : vgApplication.checkBoundaries(Qt.rect(0, 0, area.width, area.height), project)
        if (boundaries === -1)
            confirm(heading, qsTr("There is no shape to process in the work area."))
        else if (boundaries !== 0)
            confirm(heading, qsTr("Cutting beyond the canvas boundary will be ignored. Do you want to continue?"), proceed)
        else
            proceed()
    }

    property var previewDialog: null
    property var settingsDialog: null
    property var guideVideoWindow: null
    property var cloudSaveDialog: null
    property var feedbackDialog: null
    function preview() {
        if (previewDialog === null)
            previewDialog = Qt.createComponent("PreviewDialog.qml").createObject(bar, { canvas: bar.canvas, project: bar.project })
        if (!previewDialog.show())
            vgApplication.requesShowToast(qsTr("A G-code generation is still running; try again shortly."), 3000)
    }

    function exportGCodeTo(path) {
        const started = vgApplication.saveGCodeFile(path, function(written) {
            if (!written)
                vgApplication.requesShowToast(qsTr("The G-code could not be written to %1").arg(path), 3000)
            else
                vgApplication.requesShowToast(qsTr("G-code saved to %1").arg(path), 3000)
        }, function(estimatedSeconds) {
            if (estimatedSeconds >= 0)
                vgApplication.requesShowToast(qsTr("G-code saved to %1. Estimated time: %2").arg(path).arg(Rules.restTimeText(estimatedSeconds)), 4000)
        })
        if (!started)
            vgApplication.requesShowToast(qsTr("A G-code generation is still running; try again shortly."), 3000)
    }

    function fileChosen(purpose, chosenPath) {
        const path = FileUrls.localPath(chosenPath)
        if (purpose === "open") {
            openProjectFile(path)
        } else if (purpose === "save") {
            saveTo(withSuffix(path, ".vnx"))
        } else if (purpose === "gcode") {
            exportGCodeTo(withSuffix(path, ".gcode"))
        } else if (purpose === "import") {
            vgApplication.importChosen(path, systemConfigCtl.svgImport)
        }
    }

    LazyMenu {
        objectName: "fileMenu"
        title: qsTr("&File")
        Action {
            objectName: "newAction"
            text: qsTr("&New")
            shortcut: "Ctrl+N"
            onTriggered: bar.offerSave(function() {
                bar.forgetCloudCopy()
                vgApplication.clearProject()
            })
        }
        Action {
            objectName: "openAction"
            text: qsTr("&Open...")
            shortcut: "Ctrl+O"
            onTriggered: bar.offerSave(function() { bar.askForFile("open") })
        }
        Menu {
            id: recentMenu
            objectName: "recentMenu"
            title: qsTr("Open &Recent")
            // Files deleted or moved since are not offered.
            onAboutToShow: systemConfigCtl.dropMissingRecentFiles()

            Instantiator {
                model: systemConfigCtl.recentFiles
                delegate: MenuItem {
                    objectName: "recentFile" + index
                    text: modelData.substring(modelData.lastIndexOf("/") + 1)
                    ToolTip.visible: hovered
                    ToolTip.text: modelData
                    onTriggered: bar.offerSave(function() { bar.openRecent(modelData) })
                }
                onObjectAdded: recentMenu.insertItem(index, object)
                onObjectRemoved: recentMenu.removeItem(object)
            }
            MenuSeparator {}
            Action {
                objectName: "clearRecentAction"
                text: qsTr("&Clear List")
                enabled: systemConfigCtl.recentFiles.length > 0
                onTriggered: systemConfigCtl.clearRecentFiles()
            }
        }
        Action {
            objectName: "saveAction"
            text: qsTr("&Save")
            shortcut: "Ctrl+S"
            onTriggered: bar.save()
        }
        Action {
            objectName: "saveAsAction"
            text: qsTr("Save &As...")
            shortcut: "Ctrl+Shift+S"
            onTriggered: {
                bar.afterSave = null
                bar.askForFile("save")
            }
        }
        Action {
            objectName: "cloudSaveAction"
            text: qsTr("Save to &Cloud...")
            onTriggered: {
                if (bar.cloudSaveDialog === null)
                    bar.cloudSaveDialog = Qt.createComponent("CloudSaveDialog.qml").createObject(bar, { project: bar.project, reporter: bar.reporter, tellSaved: bar.reportSaved })
                bar.cloudSaveDialog.start()
            }
        }
        MenuSeparator {}
        Action {
            objectName: "importAction"
            text: qsTr("&Import...")
            shortcut: "Ctrl+I"
            onTriggered: bar.askForFile("import")
        }
        Action {
            objectName: "exportGCodeAction"
            text: qsTr("&Export G-code...")
            onTriggered: bar.checkJob(qsTr("Export G-code"), function() { bar.askForFile("gcode") })
        }
        Action {
            objectName: "previewAction"
            text: qsTr("&Preview...")
            onTriggered: bar.checkJob(qsTr("Preview"), bar.preview)
        }
        MenuSeparator {}
        Action {
            objectName: "settingsAction"
            text: qsTr("Se&ttings...")
            onTriggered: {
                if (bar.settingsDialog === null)
                    bar.settingsDialog = Qt.createComponent("SettingsDialog.qml").createObject(bar, { canvas: bar.canvas })
                bar.settingsDialog.open()
            }
        }
    }

    LazyMenu {
        objectName: "editMenu"
        title: qsTr("&Edit")
        Action {
            objectName: "undoAction"
            text: qsTr("&Undo")
            shortcut: "Ctrl+Z"
            enabled: vgApplication.isUndoEnable
            onTriggered: vgApplication.undo()
        }
        Action {
            objectName: "redoAction"
            text: qsTr("&Redo")
            shortcut: "Ctrl+Y"
            enabled: vgApplication.isRedoEnable
            onTriggered: vgApplication.redo()
        }
        MenuSeparator {}
        Action {
            objectName: "cutAction"
            text: qsTr("Cu&t")
            shortcut: "Ctrl+X"
            enabled: bar.hasSelection
            onTriggered: vgApplication.cutItem()
        }
        Action {
            objectName: "copyAction"
            text: qsTr("&Copy")
            shortcut: "Ctrl+C"
            enabled: bar.hasSelection
            onTriggered: vgApplication.copyItem()
        }
        Action {
            objectName: "pasteAction"
            text: qsTr("&Paste")
            shortcut: "Ctrl+V"
            onTriggered: vgApplication.pasteItem(false)
        }
        Action {
            objectName: "pasteInPlaceAction"
            text: qsTr("Paste in P&lace")
            shortcut: "Ctrl+Shift+V"
            onTriggered: vgApplication.pasteItem(true)
        }
        Action {
            objectName: "duplicateAction"
            text: qsTr("D&uplicate")
            shortcut: "Ctrl+D"
            enabled: bar.hasSelection
            // A copy over the original, through the clipboard as a copy and paste would go.
            onTriggered: {
                vgApplication.copyItem()
                vgApplication.pasteItem(true)
            }
        }
        Action {
            objectName: "deleteAction"
            text: qsTr("&Delete")
            shortcut: StandardKey.Delete
            enabled: bar.hasSelection
            onTriggered: vgApplication.deleteSelectedShapes()
        }
        MenuSeparator {}
        Action {
            objectName: "selectAllAction"
            text: qsTr("Select &All")
            shortcut: "Ctrl+A"
            onTriggered: {
                canvas.state = "Select"
                canvas.select.selectAll()
            }
        }
        Action {
            id: deselectAction
            objectName: "deselectAction"
            text: qsTr("Dese&lect")
            // A DXF import under way is given up first.
            onTriggered: {
                if (vgApplication.dxfImportProgress >= 0) {
                    vgApplication.cancelDxfImports()
                    return
                }
                canvas.state = "Select"
                vgApplication.clearselect()
            }
        }
    }

    ArrangeMenu {
        enabled: bar.hasSelection
    }

    ShapeMenu {
        canvas: bar.canvas
        dialogParent: bar
        hasSelection: bar.hasSelection
    }

    LazyMenu {
        objectName: "helpMenu"
        title: qsTr("&Help")
        Action {
            objectName: "guideVideoAction"
            text: qsTr("Beginner's &Guide...")
            onTriggered: {
                if (bar.guideVideoWindow === null)
                    bar.guideVideoWindow = Qt.createComponent("GuideVideoWindow.qml").createObject(bar)
                bar.guideVideoWindow.open()
            }
        }
        Action {
            objectName: "checkUpdatesAction"
            text: qsTr("Check for &Updates...")
            onTriggered: bar.checkForUpdates(true)
        }
        Action {
            objectName: "feedbackAction"
            text: qsTr("&Feedback...")
            onTriggered: {
                if (bar.feedbackDialog === null)
                    bar.feedbackDialog = Qt.createComponent("FeedbackDialog.qml").createObject(bar)
                bar.feedbackDialog.open()
            }
        }
    }
}
