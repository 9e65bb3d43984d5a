import QtQuick 2.15
import org.Vg.qml 1.0

// Traces a picture shape's dark areas into outlines, previewed over the picture while the
// settings change; Confirm adds the outlines, grouped, in the picture's place as one undo step.
TracePreviewDialog {
    objectName: "traceImageDialog"
    namePrefix: "trace"
    preview.objectName: "tracePreview"
    title: qsTr("Trace Image")
    settings: [
        { name: "traceThreshold", label: qsTr("Threshold"), key: "threshold", to: 255 },
        { name: "traceNoiseIgnore", label: qsTr("Noise ignore"), key: "turdsize", to: 1000 },
        { name: "traceAlphamax", label: "alphamax", key: "alphamax", to: 100 },
        { name: "traceOpttolerance", label: "opttolerance", key: "opttolerance", to: 100 }
    ]

    function openFor(picture) {
        preview.image = picture.showGrayImage
        for (const setting of settings)
            preview[setting.key] = 0
        open()
        preview.fitToScreen()
        preview.clearPath()
        preview.updatePath()
    }

    onSettingChanged: preview.updatePath()
    onAccepted: canvas.extractingContours(preview.contours)
}
