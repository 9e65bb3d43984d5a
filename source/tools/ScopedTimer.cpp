/*
 * Takes the time at construction and reports the difference from the destructor, to both the print
 * and the file log.
 */
#include "ScopedTimer.h"

#include "source/logger/Logger.h"

namespace af {

ScopedTimer::ScopedTimer(const std::string& name)
    : m_start(std::chrono::steady_clock::now())
    , m_name(name)
{
}

ScopedTimer::~ScopedTimer()
{
    // steady_clock never runs backwards, so setting the system clock cannot distort the result.
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
    logger::logPrint() << m_name << " running time: " << milliseconds << " ms";
    logger::logFile() << m_name << " running time: " << milliseconds << " ms";
}

} // namespace af
