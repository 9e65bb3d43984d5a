// The beginner's guide video: plays with sound, pauses, seeks, steps and changes speed, and
// starts again at its end. A double click moves the picture to a full-window overlay and back.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import QtMultimedia 5.15
import org.Vg.qml 1.0

Item {
    id: root
    property alias player: player
    property bool fullScreen: false
    readonly property var speeds: [0.5, 1.0, 1.25, 1.5, 2.0]

    implicitWidth: 800
    implicitHeight: 520

    function open(path) {
        player.source = path
        player.play()
    }

    function timeText(ms) {
        var seconds = Math.floor(ms / 1000)
        var minutes = Math.floor(seconds / 60)
        seconds = seconds % 60
        return (minutes < 10 ? "0" : "") + minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    CMediaPlayer {
        id: player
        autoLoad: true
        autoPlay: false
        autoStop: true
        // The end of the video starts it again; a stop does not.
        onFinished: if (!isExternallyAborted) player.play()
    }
    CAudioOutput {
        id: audioOutput
        source: player
    }
    CVideoOutput {
        id: videoOutput
        source: player
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.videoFrame
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Item {
            id: videoFrame
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: videoArea
                parent: root.fullScreen && root.Window.window ? root.Window.window.contentItem : videoFrame
                anchors.fill: parent
                z: root.fullScreen ? 1000 : 0
                onParentChanged: videoOutput.refreshLastFrame()

                Rectangle {
                    anchors.fill: parent
                    color: Theme.video
                }
                VideoOutput {
                    anchors.fill: parent
                    source: videoOutput
                    flushMode: VideoOutput.LastFrame
                    fillMode: VideoOutput.PreserveAspectFit
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: player.paused ? player.play() : player.pause()
                    onDoubleClicked: root.fullScreen = !root.fullScreen
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 6

            Button {
                text: player.paused || !player.running ? qsTr("Play") : qsTr("Pause")
                onClicked: player.paused || !player.running ? player.play() : player.pause()
            }
            Button {
                text: "<"
                enabled: player.paused && player.hasVideo
                onClicked: player.playPrevOneFrame()
            }
            Button {
                text: ">"
                enabled: player.paused && player.hasVideo
                onClicked: player.playNextOneFrame()
            }
            Label {
                color: Theme.textOnDark
                text: root.timeText(player.position)
            }
            Slider {
                id: slider
                Layout.fillWidth: true
                from: 0
                to: 1
                enabled: player.seekable
                onMoved: player.seek(value)
            }
            Binding {
                target: slider
                property: "value"
                value: player.duration > 0 ? player.position / player.duration : 0
                when: !slider.pressed
            }
            Label {
                color: Theme.textOnDark
                text: root.timeText(player.duration)
            }
            ComboBox {
                model: root.speeds.map(function (speed) { return speed + "x" })
                currentIndex: 1
                enabled: player.seekable
                onActivated: player.speed = root.speeds[index]
            }
        }
    }
}
