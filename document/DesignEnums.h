#pragma once
// The design numbers that the document, the canvas, the writers and QML share. The properties
// that carry them stay int; these name the values. (A layer's mode is VgLayer::Mode.)
#include <QObject>

namespace vg::design {
Q_NAMESPACE

// How an image shape turns grey into laser power.
enum ImageMode {
    Threshold = 0,
    StuckiDither = 1,
    AtkinsonDither = 2,
    Grayscale = 3,
};
Q_ENUM_NS(ImageMode)

// Which picture of an image shape the canvas shows: the source, its grey levels, or the one
// processed in the image's mode.
enum ImageShow {
    OriginalPicture = 0,
    GreyPicture = 1,
    ProcessedPicture = 2,
};
Q_ENUM_NS(ImageShow)

// Where a job starts: where the laser head stands, or at the machine's own coordinates.
enum StartFrom {
    CurrentPosition = 0,
    AbsoluteCoordinates = 1,
};
Q_ENUM_NS(StartFrom)

} // namespace vg::design
