import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/"

Item {
    width: 300
    height: 200

    ToolTipButton {
        id: button
        x: 20
        y: 20
        text: "+"
        tip: "Zoom in"
        // Hover effects follow the platform, which offscreen has none of.
        hoverEnabled: true
        // The one tool tip the window's controls share.
        readonly property var sharedTip: ToolTip.toolTip
    }

    TestCase {
        name: "ToolTipButton"
        when: windowShown

        function test_hoverShowsTheTip() {
            mouseMove(button, 1, 1)
            mouseMove(button, button.width / 2, button.height / 2)
            tryCompare(button.sharedTip, "visible", true)
            compare(button.sharedTip.text, "Zoom in")
            mouseMove(button.parent, 290, 190)
            tryCompare(button.sharedTip, "visible", false)
        }
    }
}
