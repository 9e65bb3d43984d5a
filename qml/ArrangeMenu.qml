import QtQuick 2.15
import QtQuick.Controls 2.15

// Aligns, spreads, mirrors and turns the selection, each as one undo step.
LazyMenu {
    objectName: "arrangeMenu"
    title: qsTr("&Arrange")

    Action { objectName: "alignLeftAction"; text: qsTr("Align &Left"); onTriggered: vgApplication.alignLeft() }
    Action { objectName: "alignHCenterAction"; text: qsTr("Align Centres &Horizontally"); onTriggered: vgApplication.alignHCenter() }
    Action { objectName: "alignRightAction"; text: qsTr("Align &Right"); onTriggered: vgApplication.alignRight() }
    Action { objectName: "alignTopAction"; text: qsTr("Align &Top"); onTriggered: vgApplication.alignTop() }
    Action { objectName: "alignVCenterAction"; text: qsTr("Align Centres &Vertically"); onTriggered: vgApplication.alignVCenter() }
    Action { objectName: "alignBottomAction"; text: qsTr("Align &Bottom"); onTriggered: vgApplication.alignBottom() }
    Action { objectName: "alignCenterAction"; text: qsTr("Align &Centres"); onTriggered: vgApplication.alignCenter() }
    MenuSeparator {}
    Action { objectName: "spreadHorizontallyAction"; text: qsTr("Spread Hori&zontally"); onTriggered: vgApplication.moveHTogether() }
    Action { objectName: "spreadVerticallyAction"; text: qsTr("Spread V&ertically"); onTriggered: vgApplication.moveVTogether() }
    MenuSeparator {}
    Action { objectName: "flipHorizontalAction"; text: qsTr("&Mirror Horizontally"); onTriggered: vgApplication.flipHorizontal() }
    Action { objectName: "flipVerticalAction"; text: qsTr("Mirror Verticall&y"); onTriggered: vgApplication.flipVerical() }
    Action { objectName: "rotateRightAction"; text: qsTr("Turn 90° Clock&wise"); onTriggered: vgApplication.rotateSelectedShape(90) }
    Action { objectName: "rotateLeftAction"; text: qsTr("Turn 90° C&ounter-clockwise"); onTriggered: vgApplication.rotateSelectedShape(-90) }
}
