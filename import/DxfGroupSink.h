#pragma once
// Takes the groups of a checked DXF file one by one, as its prepared text holds them: each
// entity's counts restated at its start, a bulge before the first vertex left out, the code
// as a number and the value as the text of its line without the line end.
#include <string_view>

class DxfGroupSink
{
public:
    virtual ~DxfGroupSink() = default;
    virtual void group(int code, std::string_view value) = 0;
};
