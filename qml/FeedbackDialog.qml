import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// User feedback: a problem report (engraver model, kind of problem) or a suggestion (title), each
// with an e-mail address, a text and up to five attached files, sent to the feedback service.
// A notice shows the sending and the dialog stays until the service answered: a success closes
// it, a failure says why and keeps the form. Each opening starts on a fresh form with the
// logged-in e-mail and the engraver chosen in the window.
Dialog {
    id: dialog
    objectName: "feedbackDialog"
    readonly property alias reporter: reporter
    readonly property bool problemChosen: tabs.currentIndex === 0

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 520
    modal: true
    title: qsTr("User feedback")
    // A running submission is ended by nothing but its answer: Escape closes only an idle form.
    closePolicy: Popup.NoAutoClose
    onAboutToShow: {
        if (reporter.submitting)
            return
        reporter.resetForm()
        tabs.currentIndex = 0
        if (user.loginStatus)
            reporter.email = user.email
        const chosen = reporter.deviceModel.findIndex(function(row) { return row.name === deviceCtl.displayName })
        if (chosen >= 0)
            reporter.deviceType = reporter.deviceModel[chosen].value
    }
    onOpened: (reporter.email === "" ? emailField : descriptionField).forceActiveFocus()

    FeedbackReporter {
        id: reporter
        onStatusMessageChanged: sending.text = statusMessage
        onFinished: {
            sending.close()
            vgApplication.requesShowToast(msg, 3000)
            if (result)
                dialog.close()
        }
    }

    // The first missing text, or "" when the form can go.
    function missingText() {
        if (reporter.email === "")
            return qsTr("Email cannot be empty")
        if (problemChosen)
            return reporter.description === "" ? qsTr("The specific description cannot be empty") : ""
        if (reporter.title === "")
            return qsTr("The title cannot be empty")
        return reporter.description === "" ? qsTr("Suggestion cannot be empty") : ""
    }

    function submit() {
        const missing = missingText()
        if (missing !== "") {
            vgApplication.requesShowToast(missing, 3000)
            return
        }
        sending.text = reporter.statusMessage
        sending.open()
        reporter.commit(problemChosen ? FeedbackReporter.ProblemReport : FeedbackReporter.FeatureRequest)
    }

    header: TabBar {
        id: tabs
        objectName: "feedbackTabs"
        TabButton { objectName: "feedbackProblemTab"; text: qsTr("Problem") }
        TabButton { objectName: "feedbackSuggestionTab"; text: qsTr("Suggestion") }
    }

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 6
        Keys.onEscapePressed: {
            if (!reporter.submitting)
                dialog.close()
        }

        GridLayout {
            columns: 2
            Layout.fillWidth: true

            Label { text: qsTr("Model"); visible: dialog.problemChosen }
            ComboBox {
                objectName: "feedbackModel"
                visible: dialog.problemChosen
                Layout.fillWidth: true
                model: reporter.deviceModel
                textRole: "name"
                valueRole: "value"
                currentIndex: reporter.deviceType
                onActivated: reporter.deviceType = currentValue
            }
            Label { text: qsTr("Email") }
            TextField {
                id: emailField
                objectName: "feedbackEmail"
                Layout.fillWidth: true
                placeholderText: qsTr("Please fill in")
                selectByMouse: true
                text: reporter.email
                onTextEdited: reporter.email = text
            }
            Label { text: qsTr("Problem category"); visible: dialog.problemChosen }
            ComboBox {
                objectName: "feedbackCategory"
                visible: dialog.problemChosen
                Layout.fillWidth: true
                model: reporter.issueModel
                textRole: "name"
                valueRole: "value"
                currentIndex: reporter.issueType
                onActivated: reporter.issueType = currentValue
            }
            Label { text: qsTr("Title"); visible: !dialog.problemChosen }
            TextField {
                objectName: "feedbackTitle"
                visible: !dialog.problemChosen
                Layout.fillWidth: true
                placeholderText: qsTr("Please fill in")
                selectByMouse: true
                text: reporter.title
                onTextEdited: reporter.title = text
            }
        }

        Label { text: dialog.problemChosen ? qsTr("Specific description") : qsTr("Suggestion") }
        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 110
            TextArea {
                id: descriptionField
                objectName: "feedbackDescription"
                placeholderText: qsTr("Please fill in")
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                text: reporter.description
                onTextChanged: if (text !== reporter.description) reporter.description = text
            }
        }

        Label { text: qsTr("Upload attachments") }
        Flow {
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: reporter.attachments
                // A click takes the file off the list.
                Button {
                    objectName: "feedbackAttachment" + index
                    text: modelData.name
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Remove")
                    onClicked: reporter.removeAttachmentAt(index)
                }
            }
            FileChooserButton {
                objectName: "feedbackAddAttachment"
                visible: reporter.attachments.length < reporter.maxAttachmentCount
                text: "+"
                chooserTitle: qsTr("Upload attachments")
                onChosen: reporter.appendAttachment(fileUrl)
            }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 11
            text: qsTr("Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos")
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "feedbackCancel"
            text: qsTr("Cancel")
            enabled: !reporter.submitting
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "feedbackSubmit"
            text: qsTr("Submit")
            enabled: !reporter.submitting
            // Submit checks the form first: the dialog stays open until the service took it.
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: dialog.submit()
        }
        onRejected: dialog.close()
    }

    // The notice of a running submission, with the reporter's last step.
    Popup {
        id: sending
        objectName: "feedbackSending"
        property alias text: sendingText.text
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        RowLayout {
            BusyIndicator { running: sending.visible }
            Label { id: sendingText; objectName: "feedbackSendingText" }
        }
    }
}
