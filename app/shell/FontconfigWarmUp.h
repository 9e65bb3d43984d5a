#pragma once
// Reads the system's font configuration and font list on a thread of its own from the start of
// the program, while the window's documents load, instead of on the GUI thread when the first
// text is laid out. The font database then finds them read. Joined when it goes.
#include <thread>

class FontconfigWarmUp
{
public:
    FontconfigWarmUp();
    ~FontconfigWarmUp();
    FontconfigWarmUp(const FontconfigWarmUp&) = delete;
    FontconfigWarmUp& operator=(const FontconfigWarmUp&) = delete;

private:
    std::thread reader;
};
