import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import org.Vg.qml 1.0
import "qrc:/"

TestCase {
    id: testCase
    name: "GuideVideo"
    width: 1000
    height: 700
    visible: true
    when: windowShown

    Component {
        id: menuComponent
        MainMenuBar {
            width: 600
            canvas: designCanvas
            project: designProject
        }
    }
    Component {
        id: windowComponent
        GuideVideoWindow {}
    }

    function menuNamed(bar, name) {
        for (let i = 0; i < bar.count; ++i) {
            if (bar.menuAt(i).objectName === name)
                return i
        }
        return -1
    }

    // The Help menu's entry opens the guide, which shows the application's own download state:
    // this build publishes no video, so the guide says it failed and offers no player.
    function test_helpMenuOpensTheGuide() {
        const bar = createTemporaryObject(menuComponent, testCase)
        const index = menuNamed(bar, "helpMenu")
        verify(index >= 0)
        mouseClick(bar.itemAt(index))
        const menu = bar.menuAt(index)
        tryCompare(menu, "opened", true)
        mouseClick(menu.itemAt(0))
        verify(bar.guideVideoWindow !== null)
        tryCompare(bar.guideVideoWindow, "opened", true)
        const window = bar.guideVideoWindow
        compare(window.percent, vgApplication.videoDownloadPercent)
        verify(!findChild(window.contentItem, "guideVideoPlayer").active)
        const state = findChild(window.contentItem, "guideVideoState")
        verify(state.visible)
        if (window.percent < 0)
            verify(state.text.indexOf("could not be downloaded") >= 0)
        mouseClick(window.footer.itemAt(0))
        tryCompare(window, "visible", false)
    }

    function test_downloadState_data() {
        return [
            { tag: "deciding", percent: 0, text: "Checking", bar: true },
            { tag: "downloading", percent: 42, text: "42%", bar: true },
            { tag: "failed", percent: -1, text: "could not be downloaded", bar: false },
        ]
    }
    function test_downloadState(data) {
        const window = createTemporaryObject(windowComponent, testCase, { percent: data.percent, videoPath: guideClip })
        window.open()
        tryCompare(window, "opened", true)
        const state = findChild(window.contentItem, "guideVideoState")
        verify(state.text.indexOf(data.text) >= 0, state.text)
        compare(findChild(window.contentItem, "guideVideoDownload").visible, data.bar)
        verify(!findChild(window.contentItem, "guideVideoPlayer").active)
    }

    // A download reaching 100 while the guide is open starts the clip; closing the guide ends the player.
    function test_readyVideoPlays() {
        const window = createTemporaryObject(windowComponent, testCase, { percent: 57, videoPath: guideClip })
        window.open()
        tryCompare(window, "opened", true)
        window.percent = 100
        const loader = findChild(window.contentItem, "guideVideoPlayer")
        tryCompare(loader, "status", Loader.Ready)
        verify(!findChild(window.contentItem, "guideVideoProgress").visible)
        compare(loader.item.player.source, guideClip)
        tryCompare(loader.item.player, "hasVideo", true, 10000)
        tryCompare(loader.item.player, "running", true)
        window.close()
        tryCompare(loader, "active", false)
    }
}
