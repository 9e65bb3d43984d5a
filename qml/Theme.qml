pragma Singleton
import QtQml 2.15

// The window's colours and the sizes its controls share: a change of look is made here once.
QtObject {
    // The main window and its title bar.
    readonly property color window: "#2b2b2b"
    readonly property color titleBar: "#1f1f1f"
    readonly property color titleText: "#d0d0d0"

    // Outlines; the current row's stands out.
    readonly property color accent: "#3d8ee0"
    readonly property color outline: "#4a4a4a"
    // A list row on a light page, and the chosen one.
    readonly property color rowBorder: "#BDBDBD"
    readonly property color selectedRow: "#E3F2FD"
    // No fill; as an icon's colour, the picture keeps its own colours instead of being tinted.
    readonly property color clear: "transparent"

    // How a step or a peer stands: done or connected, failed or lost, not yet.
    readonly property color good: "#4CAF50"
    readonly property color bad: "#F44336"
    // A score between good and bad.
    readonly property color middling: "#9E9E9E"
    readonly property color failedButton: "#E53935"
    readonly property color pendingButton: "#E0E0E0"
    readonly property color pendingText: "#AAA"
    readonly property color warningText: "red"
    readonly property color problemText: "firebrick"
    readonly property color connectedText: "green"
    readonly property color disconnectedText: "grey"

    // Light surfaces: tiles, empty pages, the spin box's step buttons, choice buttons.
    readonly property color page: "#f5f5f5"
    readonly property color tileHover: "#e8eefc"
    readonly property color tileBorder: "#d0d0d0"
    readonly property color stepButton: "#e4e4e4"
    readonly property color stepButtonPressed: "#c8c8c8"
    readonly property color textOnLight: "#202020"
    readonly property color choice: "#F1F3F6"
    readonly property color choiceChecked: "#FFF"
    readonly property color choiceText: "black"

    // Dark surfaces: the guide video and the toast.
    readonly property color videoFrame: "#202020"
    readonly property color video: "black"
    readonly property color toast: "#cc202020"
    readonly property color textOnDark: "white"

    // The combo box's arrows as the style's picture draws them: that colour needs no tinting.
    readonly property color comboArrows: "#353637"
    // A colour at part opacity, for a picture faded in its own pixels rather than by its item's
    // opacity (a picture drawn at part opacity is a drawing state of its own for software OpenGL).
    function faded(colour, opacity) { return Qt.rgba(colour.r, colour.g, colour.b, colour.a * opacity) }

    // Sizes the documents share.
    readonly property int spacing: 4
    readonly property int dialogWidth: 420
    readonly property int wideDialogWidth: 460
    readonly property int layerButtonWidth: 28
    readonly property int coordinateFieldWidth: 52
}
