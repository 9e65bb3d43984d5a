/*
 * Checks laser and lens names against two fixed lists through one shared lookup.
 */
#include "LaserAndFieldLens.h"

#include <algorithm>
#include <array>

namespace laserAndFieldLens {

namespace {
// N is deduced, so lists of different lengths share this code. Comparing a const char* with a
// std::string goes by content, not by pointer.
template <std::size_t N>
std::string knownOrUnknown(const std::array<const char*, N>& known, const std::string& name)
{
    return std::find(known.begin(), known.end(), name) != known.end() ? name : std::string("UNKNOWN");
}
} // namespace

std::string getLaserType(const std::string& name)
{
    static const std::array<const char*, 5> lasers = {"RED-20W-FIBER", "RED-60W-MOPA", "BLUE-20W-DIODE", "BLUE-40W-DIODE", "PURPLE-5W-SOLID"};
    return knownOrUnknown(lasers, name);
}

std::string getFieldLensType(const std::string& name)
{
    static const std::array<const char*, 3> lenses = {"FLT_Red_Blue", "FLT_Ultraviolet_F254", "FLT_Ultraviolet_F130"};
    return knownOrUnknown(lenses, name);
}

} // namespace laserAndFieldLens
