import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "steps.js" as Steps

// The material list shows a library material's picture from the material picture cache, which
// holds Slate's picture since before the window opened; and the application's project index and
// settings object as the window reads them.
TestCase {
    id: testCase
    name: "MaterialPicture"
    when: windowShown

    function initTestCase() {
        Steps.prepareWindow(testCase)
    }

    function test_aLibraryMaterialShowsItsCachedPicture() {
        const category = Steps.windowItem(testCase, "materialCategory")
        Steps.bringIntoView(testCase, category)
        Steps.chooseInCombo(testCase, category, "Stone")
        Steps.chooseInCombo(testCase, Steps.windowItem(testCase, "materialName"), "Slate")
        const picture = Steps.windowItem(testCase, "materialPicture")
        const cached = materialImageCache.getLocalImagePath("石板")
        verify(cached.indexOf("/offline-data/material-images/") > 0, cached)
        compare(picture.source.toString(), cached)
        tryCompare(picture, "status", Image.Ready)
        verify(picture.visible)
    }

    function test_theApplicationKeepsOneProjectAndItsSettings() {
        compare(vgApplication.projectIndex, 0)
        vgApplication.projectIndex = 3
        compare(vgApplication.projectIndex, 0)
        verify(vgApplication.getSystemConfigCtl() === systemConfigCtl)
        // Handed to QML, the settings object still is the program's: a collection leaves it.
        gc()
        wait(0)
        verify(systemConfigCtl !== null)
        verify(vgApplication.getSystemConfigCtl() === systemConfigCtl)
    }
}
