import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.Vg.qml 1.0

// The login. A feature that needs an account asks the account service for the login page
// (LoginPrompt.js); once it answers, this dialog offers the login in the system browser, which
// hands the login back to the program through its link, and the account's details are fetched
// with it. The program has no page of its own to show the login in.
Dialog {
    id: dialog
    objectName: "loginDialog"
    // Told when a login has come through.
    property AnalyticsReporter reporter: null
    // The login page is open in the browser and the program waits for it to come back.
    property bool waitingForBrowser: false

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 400
    modal: true
    title: qsTr("Log in")
    standardButtons: Dialog.Cancel
    onClosed: waitingForBrowser = false

    // The browser came back with the login's code or session id: the account service names the
    // account it belongs to (and refuses one this program did not ask for).
    function complete(credential) {
        close()
        user.getUserInfo(credential)
    }

    function showNetworkError() {
        vgApplication.requesShowToast(qsTr("Network error. Please try again later"), 5000)
    }

    Connections {
        target: user
        function onLoginUrlReceived(url) {
            dialog.waitingForBrowser = false
            dialog.open()
        }
        function onLoginUrlFailed(error) { dialog.showNetworkError() }
        // The address comes from the network: only a web page is handed to the system.
        function onLoginBrowserUrlReceived(url) {
            if (!/^https?:\/\//i.test(url)) {
                console.warn("the login page's address is no web address; it is not opened")
                dialog.showNetworkError()
                return
            }
            dialog.waitingForBrowser = true
            Qt.openUrlExternally(url)
        }
        function onLoginBrowserUrlFailed(error) { dialog.showNetworkError() }
        function onUserInfoReceived(userInfo) {
            console.info("account logged in")
            if (dialog.reporter)
                dialog.reporter.reportCommonEvent(AnalyticsReporter.LoginSuccessEvent)
        }
        function onUserInfoFailed(error) {
            vgApplication.requesShowToast(qsTr("Failed to get user information: ") + error, 5000)
        }
    }

    ColumnLayout {
        width: dialog.availableWidth
        spacing: 12

        Label {
            objectName: "loginExplanation"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: dialog.waitingForBrowser
                  ? qsTr("Finish the login in your web browser; the program takes it over from there.")
                  : qsTr("Log in to your account in your web browser.")
        }
        Button {
            objectName: "webLoginButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Web login")
            highlighted: true
            onClicked: user.getBrowserLoginUrl()
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Button {
                objectName: "forgotPasswordLink"
                flat: true
                text: qsTr("Forgot password?")
                onClicked: Qt.openUrlExternally(webCommon.getForgotPasswordUrl())
            }
            Button {
                objectName: "signUpLink"
                flat: true
                text: qsTr("Sign up")
                onClicked: Qt.openUrlExternally(webCommon.getRegisterUrl())
            }
        }
    }
}
