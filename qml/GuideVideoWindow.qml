import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The beginner's guide: plays the video once the application has it verified on disk, and until
// then shows how far its download is, or that it failed (the next start tries again).
Dialog {
    id: dialog
    objectName: "guideVideoWindow"
    // 0 not decided yet, 1..99 downloading, 100 ready, -1 failed.
    property int percent: vgApplication.videoDownloadPercent
    property string videoPath: vgApplication.getVideoPath()
    readonly property bool ready: percent === 100

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(900, parent.width - 80)
    height: Math.min(640, parent.height - 80)
    modal: true
    title: qsTr("Beginner's guide")
    standardButtons: Dialog.Close

    // The player exists only while the video is shown, so closing stops it. Its libraries are
    // loaded the first time it plays.
    Loader {
        id: playerLoader
        objectName: "guideVideoPlayer"
        anchors.fill: parent
        active: dialog.visible && dialog.ready && vgApplication.loadMediaPlayer()
        source: "GuideVideoDialog.qml"
        onLoaded: item.open(dialog.videoPath)
    }

    ColumnLayout {
        objectName: "guideVideoProgress"
        anchors.centerIn: parent
        width: Math.min(parent.width, 360)
        visible: !dialog.ready
        spacing: 10

        Label {
            objectName: "guideVideoState"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: dialog.percent < 0 ? Theme.warningText : palette.windowText
            text: dialog.percent < 0 ? qsTr("The guide video could not be downloaded. It is tried again at the next start.")
                : dialog.percent === 0 ? qsTr("Checking the guide video...")
                : qsTr("Downloading the guide video: %1%").arg(dialog.percent)
        }
        ProgressBar {
            objectName: "guideVideoDownload"
            Layout.fillWidth: true
            visible: dialog.percent >= 0
            indeterminate: dialog.percent === 0
            from: 0
            to: 100
            value: dialog.percent
        }
    }
}
