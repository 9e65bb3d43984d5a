import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15

ApplicationWindow {
    id: mainWindow
    visible: true
    width: 1280
    height: 800
    title: "Scorvane"

    Connections {
        target: vgApplication
        function onPathChanged(path) { console.info("open project requested:", path) }
        function onActivateWindow() { mainWindow.raise(); mainWindow.requestActivate() }
    }

    function loginBack(code) { console.info("login code received") }
    function loginIn(sessionId) { console.info("session id received") }
    function cppClose() { mainWindow.close() }
}
