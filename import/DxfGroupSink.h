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
    // Where the sink reads the value of groups of code as a number: true, with the number it
    // would read, worked out on whatever thread calls this (it changes nothing), so that the
    // group can come with it.
    virtual bool numberOf(int code, std::string_view value, double* number) const
    {
        (void)code;
        (void)value;
        (void)number;
        return false;
    }
    // group() for a value whose number numberOf gave.
    virtual void groupWithNumber(int code, std::string_view value, double number)
    {
        (void)number;
        group(code, value);
    }
};
