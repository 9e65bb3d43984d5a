/*
 * Finds the width and height in PNG or JPEG bytes without decoding pixels. PNG is tried first,
 * then JPEG, and each reader starts by checking its own signature. Lengths are checked before
 * bytes are read, so a truncated header gives false, and size is written only on success.
 */
#include "PictureHeader.h"

#include <cstdint>

namespace modelInference {

namespace {

// The caller ensures that at + count stays within bytes and that count is at most 4. The bytes 01
// 2C give 1 * 256 + 44 = 300.
uint32_t bigEndian(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool readPngSize(const std::string& bytes, PictureSize& size)
{
    // The signature, then the IHDR chunk: length, type, width, height.
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // 8 bytes of signature, 4 of length, 4 of type and 4 each of width and height make 24, which
    // covers the reads at 16 and 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    const uint32_t width = bigEndian(bytes, 16, 4);
    const uint32_t height = bigEndian(bytes, 20, 4);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        return false;
    size = {int(width), int(height)};
    return true;
}

bool isFrameHeader(unsigned char marker)
{
    // SOF0–SOF15 but DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool readJpegSize(const std::string& bytes, PictureSize& size)
{
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return false;
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return false;
        const unsigned char marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            // Moves one byte only, since the next FF may itself begin the marker.
            ++at;
            continue;
        }
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const uint32_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2)
            return false;
        if (isFrameHeader(marker)) {
            // Length, precision, height, width.
            if (at + 9 > bytes.size() || length < 7)
                return false;
            // Marker, length and precision take 2 + 2 + 1 bytes, which puts the height at offset
            // 5.
            const int height = int(bigEndian(bytes, at + 5, 2));
            const int width = int(bigEndian(bytes, at + 7, 2));
            if (width == 0 || height == 0)
                return false;
            size = {width, height};
            return true;
        }
        if (marker == 0xDA || marker == 0xD9) // the scan or the end before any frame header
            return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // ends at 20, where the next marker is expected.
        at += 2 + length;
    }
    return false;
}

} // namespace

bool readPictureSize(const std::string& bytes, PictureSize& size)
{
    return readPngSize(bytes, size) || readJpegSize(bytes, size);
}

} // namespace modelInference
