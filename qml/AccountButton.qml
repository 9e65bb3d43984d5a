import QtQuick 2.15
import QtQuick.Controls 2.15
import org.Vg.qml 1.0
import "LoginPrompt.js" as LoginPrompt

// The account in the title bar: logged out, a click asks for the login; logged in, it shows the
// account's picture and name, and its menu logs out.
ToolButton {
    id: button
    objectName: "accountButton"
    // Told why a login is asked for.
    property AnalyticsReporter reporter: null

    display: AbstractButton.TextBesideIcon
    icon.source: user.loginStatus && user.avatar !== "" ? user.avatar : "image/window/account.svg"
    // The account's picture as it is, not tinted like a symbol.
    icon.color: Theme.clear
    icon.width: 18
    icon.height: 18
    text: !user.loginStatus ? qsTr("Log in") : user.userName !== "" ? user.userName : user.email
    ToolTip.visible: hovered && user.loginStatus && user.email !== ""
    ToolTip.text: user.email

    onClicked: {
        if (user.loginStatus)
            accountMenu.made().open()
        else
            LoginPrompt.ask(user, reporter, AnalyticsReporter.TriggerLoginReasonLogin)
    }

    // Made when first opened.
    FirstUse {
        id: accountMenu
        sourceComponent: Component {
            Menu {
                objectName: "accountMenu"
                y: button.height

                MenuItem {
                    objectName: "accountEmail"
                    enabled: false
                    text: user.email
                }
                MenuSeparator {}
                // The account service is told; the program forgets the session at once either way.
                Action {
                    objectName: "logoutAction"
                    text: qsTr("Log out")
                    onTriggered: {
                        webCommon.loginOut()
                        user.clearLogin()
                    }
                }
            }
        }
    }
}
