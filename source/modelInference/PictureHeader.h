#pragma once
// The size a PNG or JPEG file says its picture has, read from its header alone: a reply can be
// refused before decoding makes a picture of whatever size a few bytes claim.
#include <string>

namespace modelInference {

struct PictureSize
{
    int width = 0;
    int height = 0;
};

// False when the bytes are neither a PNG nor a JPEG with a frame header.
bool readPictureSize(const std::string& bytes, PictureSize& size);

} // namespace modelInference
