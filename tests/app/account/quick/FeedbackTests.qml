import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "steps.js" as Steps

// Feedback from the Help menu: a problem report with an attachment or a suggestion goes to the
// feedback service; a form without its texts goes nowhere.
TestCase {
    id: testCase
    name: "Feedback"
    when: windowShown

    SignalSpy { id: toasts; target: vgApplication; signalName: "showToastMessage" }
    SignalSpy { id: sendingShown; signalName: "opened" }

    property var dialog: null

    function initTestCase() {
        Steps.prepareWindow(testCase)
    }

    function init() {
        cloud.reset()
        toasts.clear()
        sendingShown.clear()
        Steps.chooseFromMenuBar(testCase, "helpMenu", "feedbackAction")
        dialog = Steps.openedPopup(testCase, "feedbackDialog")
        cloud.takeFeedbackOf(dialog.reporter)
        sendingShown.target = Steps.windowItem(testCase, "feedbackSending")
    }

    function cleanup() {
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function field(name) {
        return Steps.inPopup(testCase, dialog, name)
    }

    function chooseTab(name) {
        mouseClick(findChild(dialog.header, name))
        Steps.settle(testCase)
    }

    function submit() {
        mouseClick(findChild(dialog.footer, "feedbackSubmit"))
    }

    function test_aProblemReportGoesWithItsAttachment() {
        Steps.typeInto(testCase, field("feedbackEmail"), "ada@example.com")
        Steps.chooseInCombo(testCase, field("feedbackModel"), "Brimlode Vektan2")
        Steps.chooseInCombo(testCase, field("feedbackCategory"), "Unable to log in")
        Steps.typeInto(testCase, field("feedbackDescription"), "No code")
        // What the system's file chooser answers.
        field("feedbackAddAttachment").chosen("file://" + fixtureDir + "/picture.png")
        compare(field("feedbackAttachment0").text, "picture.png")
        submit()
        tryVerify(function() { return Steps.toastShown(toasts, "Submit successfully") }, 10000)
        tryCompare(dialog, "visible", false)
        verify(sendingShown.count >= 1)
        verify(!Steps.windowItem(testCase, "feedbackSending").visible)

        const upload = cloud.parts("/file-api/operation/upload")
        compare(upload.module, "opinion")
        compare(upload.file, "picture.png")
        const report = cloud.json("/pc-api/vektanPcOpinion/subProblem")
        compare(report.email, "ada@example.com")
        compare(report.opContent, "No code")
        compare(report.opType, "Unable to log in")
        compare(report.deviceType, "Brimlode Vektan2")
        compare(report.files, [cloud.baseUrl + "files/up"])
        // The next opening starts from an empty form.
        compare(dialog.reporter.email, "")
        compare(dialog.reporter.attachments.length, 0)
    }

    function test_aSuggestionGoesWithItsTitle() {
        chooseTab("feedbackSuggestionTab")
        verify(!field("feedbackModel").visible)
        Steps.typeInto(testCase, field("feedbackEmail"), "ada@example.com")
        Steps.typeInto(testCase, field("feedbackTitle"), "Dark mode")
        Steps.typeInto(testCase, field("feedbackDescription"), "Please")
        submit()
        tryVerify(function() { return Steps.toastShown(toasts, "Submit successfully") }, 10000)
        const suggestion = cloud.json("/pc-api/vektanPcOpinion/subOpinion")
        compare(suggestion.title, "Dark mode")
        compare(suggestion.opContent, "Please")
        compare(suggestion.files, [])
        compare(cloud.requestCount("/pc-api/vektanPcOpinion/subProblem"), 0)
    }

    function test_aFormWithoutItsTextsStays_data() {
        return [
            { tag: "no e-mail", description: "x", notice: "Email cannot be empty" },
            { tag: "no description", email: "a@b.c", notice: "The specific description cannot be empty" },
            { tag: "suggestion without title", suggestion: true, email: "a@b.c", description: "x",
              notice: "The title cannot be empty" },
            { tag: "suggestion without text", suggestion: true, email: "a@b.c", title: "t",
              notice: "Suggestion cannot be empty" },
        ]
    }
    function test_aFormWithoutItsTextsStays(data) {
        if (data.suggestion)
            chooseTab("feedbackSuggestionTab")
        const texts = [["feedbackEmail", data.email], ["feedbackTitle", data.title], ["feedbackDescription", data.description]]
        for (const text of texts) {
            if (text[1])
                Steps.typeInto(testCase, field(text[0]), text[1])
        }
        submit()
        verify(Steps.toastShown(toasts, data.notice))
        verify(dialog.visible)
        compare(cloud.requestCount("/pc-api/vektanPcOpinion/subProblem")
                + cloud.requestCount("/pc-api/vektanPcOpinion/subOpinion"), 0)
    }

    // The form starts with what the window knows: the logged-in e-mail and the chosen engraver,
    // under the name the engraver chooser shows; the dialog waits for the service's answer.
    function test_aLoggedInReportStartsFilledAndWaitsForItsAnswer() {
        dialog.close()
        tryCompare(dialog, "visible", false)
        Steps.logIn(testCase)
        const shownModel = deviceCtl.displayName
        deviceCtl.displayName = "Brimlode Vektan2 Pro"
        Steps.chooseFromMenuBar(testCase, "helpMenu", "feedbackAction")
        tryCompare(dialog, "opened", true)
        compare(field("feedbackEmail").text, "ada@example.com")
        compare(field("feedbackModel").currentText, "Brimlode Vektan2 Pro")
        tryCompare(field("feedbackDescription"), "activeFocus", true)
        keyClick("N")
        keyClick("o")
        submit()
        verify(dialog.reporter.submitting)
        verify(dialog.visible)
        tryVerify(function() { return Steps.toastShown(toasts, "Submit successfully") }, 10000)
        verify(!Steps.toastShown(toasts, "Submission cancelled"))
        compare(cloud.json("/pc-api/vektanPcOpinion/subProblem").deviceType, "Brimlode Vektan2 Pro")
        compare(cloud.json("/pc-api/vektanPcOpinion/subProblem").opContent, "No")
        deviceCtl.displayName = shownModel
        Steps.logOut(testCase)
    }

    // A refused report says why and keeps the form for another try.
    function test_aRefusedReportKeepsTheForm() {
        cloud.answer("/pc-api/vektanPcOpinion/subProblem", 0, null, "busy")
        Steps.typeInto(testCase, field("feedbackEmail"), "ada@example.com")
        Steps.typeInto(testCase, field("feedbackDescription"), "No code")
        submit()
        tryVerify(function() { return Steps.toastShown(toasts, "Submit failed:busy") }, 10000)
        verify(dialog.visible)
        compare(dialog.reporter.email, "ada@example.com")
    }
}
