import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "steps.js" as Steps

// The login from the title bar: the account service names the login page, the browser opens it
// and comes back with the code through the program's link, and the account is shown; a login
// the program did not start is refused.
TestCase {
    id: testCase
    name: "Login"
    when: windowShown

    SignalSpy { id: toasts; target: vgApplication; signalName: "showToastMessage" }

    function initTestCase() {
        Steps.prepareWindow(testCase)
    }

    function init() {
        cloud.reset()
        browser.forget()
        browser.followsLogin = true
        toasts.clear()
    }

    function cleanup() {
        if (user.loginStatus)
            Steps.logOut(testCase)
        // A login asked for and never completed would take the next test's code.
        user.clearLogin()
        Steps.closeLoginDialog(testCase)
    }

    function toastShown(text) { return Steps.toastShown(toasts, text) }

    function askForTheLogin() {
        mouseClick(Steps.windowItem(testCase, "accountButton"))
        const dialog = Steps.openedPopup(testCase, "loginDialog")
        mouseClick(Steps.inPopup(testCase, dialog, "webLoginButton"))
        tryVerify(function() { return browser.openedUrls.length === 1 })
        return dialog
    }

    function test_browserLoginShowsTheAccountAndLogsOut() {
        const button = Steps.windowItem(testCase, "accountButton")
        compare(button.text, "Log in")
        Steps.logIn(testCase)

        compare(browser.openedUrls, [cloud.baseUrl + "login"])
        // The code came back as the session the account's details were asked with.
        compare(cloud.header("/account-api/user/getUserInfo", "sessionId"), cloud.loginCode)
        compare(user.sessionId, cloud.loginCode)
        compare(user.email, cloud.account.email)
        compare(button.text, cloud.account.userName)
        tryCompare(Steps.windowItem(testCase, "loginDialog"), "visible", false)

        // Logouts of earlier tests may still be arriving.
        const logouts = cloud.requestCount("/account-api/user/logout")
        mouseClick(button)
        const menu = Steps.openedPopup(testCase, "accountMenu")
        compare(Steps.inPopup(testCase, menu, "accountEmail").text, cloud.account.email)
        Steps.chooseFromMenu(testCase, menu, "logoutAction")
        tryCompare(user, "loginStatus", false)
        compare(button.text, "Log in")
        // The service forgets the session the program held, and so does the program.
        tryVerify(function() { return cloud.requestCount("/account-api/user/logout") === logouts + 1 })
        compare(cloud.header("/account-api/user/logout", "sessionId"), cloud.loginCode)
        compare(user.sessionId, "")
    }

    // Any program can open a "vektan://" link: without a login asked for here it logs no one in.
    function test_aLoginThisProgramDidNotAskForIsRefused_data() {
        return [
            { tag: "login code", link: "vektan://login?code=" },
            { tag: "session id", link: "vektan://login?sessionId=" },
        ]
    }
    function test_aLoginThisProgramDidNotAskForIsRefused(data) {
        browser.handOver(data.link + cloud.loginCode)
        tryVerify(function() { return toastShown("Failed to get user information: No browser login is pending") })
        verify(!user.loginStatus)
        compare(cloud.requestCount("/account-api/user/getUserInfo"), 0)
    }

    // A code the account service does not know logs no one in; the login asked for still waits.
    function test_anUnknownCodeLeavesTheLoginWaiting() {
        browser.followsLogin = false
        const dialog = askForTheLogin()
        compare(Steps.inPopup(testCase, dialog, "loginExplanation").text,
                "Finish the login in your web browser; the program takes it over from there.")
        browser.handOver("vektan://login?code=guessed")
        tryVerify(function() { return toastShown("Failed to get user information: Getting the account failed: 0 - invalid session") })
        verify(!user.loginStatus)
        browser.handOver("vektan://login?code=" + cloud.loginCode)
        tryCompare(user, "loginStatus", true)
    }

    // Only a web page is handed to the system, whatever the service names.
    function test_aLoginPageThatIsNoWebPageIsNotOpened() {
        mouseClick(Steps.windowItem(testCase, "accountButton"))
        const dialog = Steps.openedPopup(testCase, "loginDialog")
        cloud.answer("/account-api/user/loginUrl", 1, "file:///etc/passwd", "")
        mouseClick(Steps.inPopup(testCase, dialog, "webLoginButton"))
        tryVerify(function() { return toastShown("Network error. Please try again later") })
        compare(browser.openedUrls, [])
    }

    function test_anUnreachableLoginPageIsANetworkError() {
        cloud.answer("/account-api/user/loginUrl", 0, null, "down")
        mouseClick(Steps.windowItem(testCase, "accountButton"))
        tryVerify(function() { return toastShown("Network error. Please try again later") })
        verify(!Steps.windowItem(testCase, "loginDialog").visible)
    }

    function test_theAccountSitesPagesOpenInTheBrowser_data() {
        return [
            { tag: "forgot password", link: "forgotPasswordLink", page: "forgot-password" },
            { tag: "sign up", link: "signUpLink", page: "sign-up" },
        ]
    }
    function test_theAccountSitesPagesOpenInTheBrowser(data) {
        mouseClick(Steps.windowItem(testCase, "accountButton"))
        const dialog = Steps.openedPopup(testCase, "loginDialog")
        mouseClick(Steps.inPopup(testCase, dialog, data.link))
        compare(browser.openedUrls, [cloud.baseUrl + data.page])
        verify(!user.loginStatus)
    }
}
