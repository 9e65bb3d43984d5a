#pragma once
// Logs how long a block took, in wall-clock milliseconds, when it is left.
#include "vxtools_export.h"

#include <chrono>
#include <string>

namespace af {

class VXTOOLS_EXPORT ScopedTimer
{
public:
    explicit ScopedTimer(const std::string& name);
    ~ScopedTimer();
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;

private:
    std::chrono::steady_clock::time_point m_start;
    std::string m_name;
};

} // namespace af
