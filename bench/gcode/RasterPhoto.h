#pragma once
// The raster job the benchmarks share: a 4000 x 4001 photograph's stand-in, engraved at 10
// lines/mm as a 400 mm square, and the straightforward writer that is their reference.
#include <QImage>

#include <cstddef>
#include <string>

namespace rasterphoto {

// A diagonal gradient with soft blobs and pixel noise, so that nearly every pixel starts a new
// power run, as dithered-free greyscale photographs do.
QImage photoPicture();

// The reference: one pass over the picture writing relative power runs into one buffer with
// to_chars, then one write of the file at path; the bytes written.
size_t writeStraightforward(const QImage& image, const std::string& path);

} // namespace rasterphoto
