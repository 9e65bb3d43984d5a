import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import QWindowKit 1.0

ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"
    visible: true
    width: Math.min(1440, Screen.desktopAvailableWidth)
    height: Math.min(1000, Screen.desktopAvailableHeight)
    // The bars fit on one line and the engraver's job stays in sight down to here.
    minimumWidth: 1024
    minimumHeight: 680
    title: "Scorvane"
    color: Theme.window

    menuBar: WindowTitleBar {
        id: titleBar
        window: mainWindow
        reporter: reporter
        projectTitle: mainWindow.project ? mainWindow.project.title : ""
        onMinimizeRequested: windowAgent.showMinimized()

        MainMenuBar {
            id: mainMenu
            canvas: designCanvas
            project: mainWindow.project
            reporter: reporter
            height: titleBar.height
        }
    }

    // The application's one project, known once the canvas has been handed over.
    property var project: null

    // The unsaved mark follows every undo step, every edit outside the history and every save.
    function refreshModified() { titleBar.modified = vgApplication.isModified() }
    Connections {
        target: vgApplication
        function onIsUndoEnableChanged() { mainWindow.refreshModified() }
        function onIsRedoEnableChanged() { mainWindow.refreshModified() }
        function onChangedOutsideHistory() { mainWindow.refreshModified() }
    }
    Connections {
        target: mainWindow.project
        // The clean state is recorded just after the save reports.
        function onManualSaveFinish() { Qt.callLater(mainWindow.refreshModified) }
        function onSavePathChanged() { Qt.callLater(mainWindow.refreshModified) }
    }

    // The system frame is replaced by the title bar above.
    WindowAgent {
        id: windowAgent
    }
    // At the end of start-up the auto-save copy of a design that was not saved is offered back;
    // then the copies start.
    function offerRecovery() {
        if (autoSave.getTmpFile() !== 1) {
            autoSave.start()
            return
        }
        mainMenu.confirm(qsTr("Recover"), qsTr("Your last file was not saved. Do you wish to recover it?"),
                         function() {
                             vgApplication.openProject(autoSave.getTmpFilePath())
                             autoSave.start()
                         },
                         function() { autoSave.start() })
    }

    // The release check waits for the window to be shown, out of the first frame's own turn:
    // the window comes before the network.
    Connections {
        target: vgApplication
        function onWindowShownChanged() {
            if (vgApplication.windowShown)
                mainMenu.checkForUpdates(false)
        }
    }

    Component.onCompleted: {
        // The interface's texts are English; another language is loaded as the settings name it.
        if (vgApplication.transString !== "en")
            vgApplication.changeLang(vgApplication.transString)
        Qt.callLater(offerRecovery)
        windowAgent.setup(mainWindow)
        windowAgent.setTitleBar(titleBar)
        windowAgent.setHitTestVisible(titleBar.menuArea)
        windowAgent.setHitTestVisible(titleBar.accountButton)
        windowAgent.setSystemButton(WindowAgent.Minimize, titleBar.minimizeButton)
        windowAgent.setSystemButton(WindowAgent.Maximize, titleBar.maximizeButton)
        windowAgent.setSystemButton(WindowAgent.Close, titleBar.closeButton)
    }

    // Closing offers to save unsaved changes first; the answer closes again.
    property bool closeConfirmed: false
    onClosing: function(close) {
        if (closeConfirmed || !vgApplication.isModified()) {
            // A normal end: the recovery copy is not wanted any more.
            autoSave.deleteTmpFile()
            return
        }
        close.accepted = false
        mainMenu.offerSave(function() {
            mainWindow.closeConfirmed = true
            mainWindow.close()
        })
    }

    header: ColumnLayout {
        spacing: 0
        DesignToolBar {
            Layout.fillWidth: true
            canvas: designCanvas
            reporter: reporter
        }
        PropertyBar {
            Layout.fillWidth: true
            canvas: designCanvas
            project: mainWindow.project
            reporter: reporter
        }
    }

    RowLayout {
        id: windowBody
        anchors.fill: parent
        spacing: 0

        VgCanvas {
            id: designCanvas
            objectName: "designCanvas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // Until an engraver is chosen the work area is a common 400 x 400 mm bed.
            backgroundRect: Qt.rect(0, 0, 400, 400)
            // The settings at start; the settings dialog writes later changes to both.
            arrow: systemConfigCtl.arrow
            ctrlArrow: systemConfigCtl.ctrlArrow
            shiftArrow: systemConfigCtl.shiftArrow
            continuousDrawing: systemConfigCtl.continuousDrawing
            // Jobs and frames are placed as the settings say; the job panel changes both.
            startFrom: systemConfigCtl.startFrom
            jobOrigin: systemConfigCtl.jobOrigin
            Component.onCompleted: {
                vgApplication.setCanvas(designCanvas)
                mainWindow.project = designCanvas.getCurrProject()
                // Entered once the canvas has its project, so that the selection item gets it.
                designCanvas.state = "Select"
            }
            onMouseRightPress: canvasContextMenu.made().openAt(pointF)

            FirstUse {
                id: canvasContextMenu
                document: "CanvasContextMenu.qml"
                settings: ({ canvas: designCanvas, reporter: reporter })
            }

            // Rulers along the top and left edges in the display unit, following zoom and pan.
            VgTickMark {
                id: rulers
                objectName: "rulers"
                anchors.fill: parent
                originCanvasIndex: designCanvas.originCanvasIndex
                originCanvas: designCanvas.originCanvas
                // Pixels per display unit.
                transformScale: designCanvas.transformScale * (vgApplication.unit === 1 ? 25.4 : 1)
                interval: vgApplication.unit === 1 ? 0.5 : 10
                Component.onCompleted: updateMark()
                onTransformScaleChanged: updateMark()
                Connections {
                    target: vgApplication
                    function onUnitChanged() { rulers.updateMark() }
                }
            }

            TextEntry {
                canvas: designCanvas
            }

            // Made when a picture is first chosen alone (the panel's own test); it then shows and
            // hides itself with the choice.
            Loader {
                objectName: "picturePanelLoader"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 8
                // Below the ruler.
                anchors.topMargin: 32
                z: 1
                active: false
                readonly property bool chosen: mainWindow.project !== null && mainWindow.project.selectedShapes.length === 1
                                               && vgApplication.currImage === mainWindow.project.selectedShapes[0]
                onChosenChanged: {
                    if (!chosen || active)
                        return
                    setSource("PicturePanel.qml", { canvas: designCanvas, project: mainWindow.project })
                    active = true
                }
            }

            // The camera panel, once the application hands the camera objects over.
            Loader {
                objectName: "cameraPanelLoader"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 8
                z: 1
                active: typeof cameraPosition !== "undefined" && cameraPosition !== null
                source: "CameraModule/CameraPanelButton.qml"
            }

            // Files dropped on the canvas are imported where they fall.
            DropArea {
                objectName: "importDropArea"
                anchors.fill: parent
                keys: ["text/uri-list"]
                onDropped: {
                    for (const url of drop.urls)
                        vgApplication.importUrl(url.toString())
                    drop.acceptProposedAction()
                }
            }
        }

        ColumnLayout {
            id: rightPanelColumn
            objectName: "rightPanelColumn"
            Layout.preferredWidth: 330
            Layout.maximumWidth: 330
            Layout.fillHeight: true
            spacing: 0

            LayerPanel {
                canvas: designCanvas
                project: mainWindow.project
                Layout.fillWidth: true
                // As tall as its layers while the engraver's side keeps its least height; more
                // layers scroll.
                Layout.preferredHeight: Math.min(implicitHeight, windowBody.height - engraverPanel.leastHeight)
            }

            // The engraver's side of the window (device, connection, job, material) mounts its
            // panels here, below the layers, in the rest of the column.
            ColumnLayout {
                id: engraverPanels
                objectName: "engraverPanels"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                EngraverPanel {
                    id: engraverPanel
                    canvas: designCanvas
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: leastHeight
                }
            }
        }
    }

    BusyIndicator {
        objectName: "previewWaiting"
        anchors.centerIn: parent
        running: mainMenu.previewDialog !== null && mainMenu.previewDialog.generating
    }

    // A picture being imported is decoded in the background.
    ProgressBar {
        objectName: "pictureImportProgress"
        anchors.centerIn: parent
        width: 240
        visible: vgApplication.pictureImportProgress >= 0
        from: 0
        to: 100
        value: Math.max(0, vgApplication.pictureImportProgress)
    }

    // A DXF file being imported is read in the background and can be given up, also by Escape.
    Row {
        objectName: "dxfImportProgress"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 48
        spacing: 8
        visible: vgApplication.dxfImportProgress >= 0

        ProgressBar {
            anchors.verticalCenter: parent.verticalCenter
            width: 240
            from: 0
            to: 100
            value: Math.max(0, vgApplication.dxfImportProgress)
        }
        Button {
            objectName: "cancelDxfImport"
            text: qsTr("Cancel")
            onClicked: vgApplication.cancelDxfImports()
        }
    }

    // A file that a link of the web site opens, or the cloud hands over, is downloaded with the
    // window already shown.
    Pane {
        id: downloadNote
        objectName: "downloadNote"
        property bool downloading: false
        visible: downloading
        anchors.centerIn: parent
        RowLayout {
            BusyIndicator { running: downloadNote.downloading }
            Label { text: qsTr("Downloading the file…") }
        }
    }
    Connections {
        target: webCommon
        function onDownloadBegin() { downloadNote.downloading = true }
        function onDownloadEnd() { downloadNote.downloading = false }
    }

    // Usage events of the window, the import and the canvas tools; the application and the canvas
    // reach the reporter through the application object.
    AnalyticsReporter {
        id: reporter
        appDir: vgApplication.appDir
        sessionId: user.sessionId
        windowActive: mainWindow.active
        Component.onCompleted: vgApplication.injectAnalyticsReporter(reporter)
        Component.onDestruction: vgApplication.injectAnalyticsReporter(null)
    }

    Toast {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
    }

    Connections {
        target: vgApplication
        function onPathChanged(path) {
            console.info("open project requested:", path)
            mainMenu.openProjectFile(path)
        }
        function onActivateWindow() { mainWindow.raise(); mainWindow.requestActivate() }
        function onOnSvgAddToMineSuccess() { vgApplication.requesShowToast(qsTr("Image added successfully"), 5000) }
    }

    // A material code read by the camera on the bed: the engraver beeps and the material is offered,
    // unless an offer is already open.
    FirstUse {
        id: materialCodeDialog
        document: "MaterialCodeDialog.qml"
    }
    Connections {
        target: vgApplication
        function onNewQRCode(json, code, name) {
            if (materialCodeDialog.item && materialCodeDialog.item.visible)
                return
            if (deviceCtl.currDevice)
                deviceCtl.currDevice.req("$B1,500,500")
            materialCodeDialog.made().offer(json, code, name)
        }
    }

    // A login comes back from the browser through the program's link, with a code or a session id.
    // The dialog is made when the account service first answers a request for the login page (or
    // a login comes back first); from then on it follows the account itself.
    FirstUse {
        id: loginDialog
        document: "LoginDialog.qml"
        settings: ({ reporter: reporter })
    }
    Connections {
        target: user
        enabled: !loginDialog.item
        function onLoginUrlReceived(url) { loginDialog.made().open() }
        function onLoginUrlFailed(error) { loginDialog.made().showNetworkError() }
    }
    function loginBack(code) {
        console.info("login code received")
        loginDialog.made().complete(code)
    }
    function loginIn(sessionId) {
        console.info("session id received")
        loginDialog.made().complete(sessionId)
    }
    function cppClose() { mainWindow.close() }
}
