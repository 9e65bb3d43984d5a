import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0
import "LoginPrompt.js" as LoginPrompt

// Saves the design to the account's cloud space: the design is written to the staging file (the
// auto-save copy), then uploaded with a thumbnail and its program and recorded in the cloud space
// and the recent files. The first cloud save of a design asks for its name in the cloud; later
// ones replace that copy. A notice shows the upload while it runs, and a message its result.
Dialog {
    id: dialog
    objectName: "cloudSaveDialog"
    property var project: null
    // Told why a login is asked for, and of each save that went through.
    property AnalyticsReporter reporter: null
    // Tells the user the upload went through; the menu's form adds the job's estimated time.
    property var tellSaved: function(message) { vgApplication.requesShowToast(message, 3000) }
    // The design is being written for the upload; the name it goes up under ("" keeps the last).
    property bool staging: false
    property string stagedName: ""
    // What the running upload has told the user so far.
    property bool resultShown: false
    // From the staging to the upload's end; the uploader's other flows are not this dialog's to tell.
    property bool saving: false

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 400
    modal: true
    title: qsTr("Save to cloud")

    function start() {
        if (!user.loginStatus) {
            LoginPrompt.ask(user, reporter, AnalyticsReporter.TriggerLoginReasonSaveCloud)
            return
        }
        if (staging || progress.opened) {
            vgApplication.requesShowToast(qsTr("A cloud save is still running"), 3000)
            return
        }
        if (cloudUploader.fileId !== 0) {
            stage("")
            return
        }
        nameField.text = project && project.title !== "" ? project.title : qsTr("Untitled")
        open()
        nameField.selectAll()
        nameField.forceActiveFocus()
    }

    function stage(name) {
        stagedName = name
        saving = true
        staging = true
        resultShown = false
        progress.text = qsTr("Preparing the design…")
        progress.open()
        project.saveAutomaticCloud(autoSave.getTmpFilePath())
    }

    function acceptName() {
        const name = nameField.text.trim()
        if (name === "")
            return
        close()
        stage(name.endsWith(".vnx") ? name : name + ".vnx")
    }

    Connections {
        target: dialog.project
        enabled: dialog.staging
        function onAutoSaveFinish() {
            dialog.staging = false
            const path = autoSave.getTmpFilePath()
            if (dialog.stagedName === "")
                cloudUploader.uploadProjectFile(path)
            else
                cloudUploader.uploadProjectFile(path, dialog.stagedName)
        }
        function onAutoSaveFailed() {
            dialog.staging = false
            dialog.saving = false
            progress.close()
            vgApplication.requesShowToast(qsTr("The design could not be written for the upload"), 5000)
        }
    }

    Connections {
        target: cloudUploader
        enabled: dialog.saving
        function onUploadStarted(message) {
            progress.text = message
            progress.open()
        }
        function onUploadError(errorStr) {
            dialog.resultShown = true
            vgApplication.requesShowToast(errorStr, 5000)
        }
        function onUploadSuccess(message) {
            dialog.resultShown = true
            dialog.tellSaved(message)
            if (dialog.reporter)
                dialog.reporter.reportCommonEvent(AnalyticsReporter.SaveCloudEvent)
        }
        // A failure the uploader names no text for still ends with a word to the user.
        function onUploadFinished() {
            progress.close()
            if (!dialog.resultShown)
                vgApplication.requesShowToast(qsTr("The design was not saved to the cloud"), 5000)
            dialog.resultShown = false
            dialog.saving = false
        }
    }

    ColumnLayout {
        width: dialog.availableWidth
        Label { text: qsTr("Name in the cloud") }
        TextField {
            id: nameField
            objectName: "cloudFileName"
            Layout.fillWidth: true
            selectByMouse: true
            onAccepted: dialog.acceptName()
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "cloudSaveConfirm"
            text: qsTr("Save")
            enabled: nameField.text.trim() !== ""
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "cloudSaveCancel"
            text: qsTr("Cancel")
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        onAccepted: dialog.acceptName()
        onRejected: dialog.close()
    }

    // The busy notice of a running save.
    Popup {
        id: progress
        objectName: "cloudSaveProgress"
        property alias text: progressText.text
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        RowLayout {
            BusyIndicator { running: progress.visible }
            Label { id: progressText; objectName: "cloudSaveProgressText" }
        }
    }
}
