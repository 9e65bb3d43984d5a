import QtQuick 2.15

// A part of a scrolled column made when its top first comes into the view (a part not made yet
// has no height: at the end of the column its top is the view's edge), or on the next turn
// after the window's first frame: parts below the view's edge cost the first frame nothing and
// are there to scroll to right after it. Named by its `document`, not even its type is loaded
// before then; `settings` are the properties it is made with (Qt.binding() keeps one bound).
// Made once, a part stays.
FirstUse {
    id: part
    // Unlike a dialog, a part takes its room in the column once made.
    visible: true
    // The scrolled view's flickable and the panel it is laid out in: while the view is taller
    // than the panel, the panel's own layout has not placed it yet.
    property Flickable view: null
    property Item panel: null
    // The item just above this part in the column: until the column has placed this part below
    // it (below a part once that is made), the part's place is unknown.
    property Item above: null
    readonly property bool placed: above !== null && above.height > 0 && y >= above.y + above.height
    readonly property bool inView: placed && view !== null && panel !== null && view.height <= panel.height
                                   && y <= view.contentY + view.height
    // Once the window has shown its first frame, every part is made.
    property bool firstFrameShown: vgApplication.windowShown
    readonly property bool wanted: inView || firstFrameShown

    onWantedChanged: if (wanted) made()
    Component.onCompleted: if (wanted) made()
}
