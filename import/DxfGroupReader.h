#pragma once
// Reads the groups of a DXF file as DxfInputCheck::check hands them on, and calls a dxflib creation
// interface as dxflib's own reader calls it for what the import draws: header variables, layers,
// blocks, lines, arcs, circles, ellipses, polylines and their vertices, splines, inserts, texts,
// each with its attributes and extrusion set first, and endEntity where dxflib calls it (also
// after leaders, hatches and images, which are otherwise skipped, as are points, dimensions,
// extended data and the other tables). dxflib copies the file into a string stream, allocates
// per line, keeps each entity's values in a map of strings and parses every number through a
// fresh string stream; this reader takes the lines in place and plain numbers with from_chars.
#include "import/DxfGroupSink.h"

#include <memory>
#include <string_view>

class DL_CreationInterface;

namespace dxfgroupreader {
class Reader;
}

class DxfGroupReader : public DxfGroupSink
{
public:
    // Reads the groups handed to group(), as DxfInputCheck::check hands them on; a value that
    // may hold a NUL is cut there, as dxflib reads it.
    DxfGroupReader(DL_CreationInterface* sink, bool valuesMayHoldNul);
    ~DxfGroupReader() override;
    void group(int code, std::string_view value) override;
    // Coordinates, lengths, angles and the extrusion are read as numbers.
    bool numberOf(int code, std::string_view value, double* number) const override;
    void groupWithNumber(int code, std::string_view value, double number) override;

    // Reads the text DxfInputCheck::prepare makes, as dxflib reads it: the tests hold both
    // readings to each other.
    static void read(std::string_view prepared, DL_CreationInterface* sink);

private:
    std::string_view valueOf(std::string_view value) const;

    std::unique_ptr<dxfgroupreader::Reader> m_reader;
    bool m_valuesMayHoldNul;
};
