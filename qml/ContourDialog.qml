import QtQuick 2.15
import org.Vg.qml 1.0

// Finds the outlines along a picture shape's edges, previewed over the picture while the
// settings change (each run off the GUI thread); Confirm drops near-duplicate outlines and adds
// the rest, grouped, in the picture's place as one undo step. The settings stay as the user left
// them for the next picture, but for the threshold, which Cancel sets back to 0.
TracePreviewDialog {
    objectName: "contourDialog"
    namePrefix: "contour"
    preview.objectName: "contourPreview"
    title: qsTr("Extract contours")
    // The threshold and the high threshold are the edge finder's two; the smoothness lets the
    // curves through the edge points stray further.
    settings: [
        { name: "contourThreshold", label: qsTr("Threshold"), key: "minThreshold", to: 255 },
        { name: "contourHighThreshold", label: qsTr("High Threshold"), key: "maxThreshold", to: 255 },
        { name: "contourNoiseIgnore", label: qsTr("Noise ignore"), key: "denoisingStrength", to: 100 },
        { name: "contourSmoothness", label: qsTr("Smoothness"), key: "maxerr", to: 100 }
    ]

    function openFor(picture) {
        preview.image = picture.showGrayImage
        open()
        preview.fitToScreen()
        preview.updateImagePath()
    }

    onSettingChanged: preview.updateImagePath()
    onAccepted: {
        preview.filterContours()
        canvas.extractingContours(preview.contours)
    }
}
