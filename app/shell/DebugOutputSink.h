#pragma once
// The debugger-output sink of the program log. On Linux the debugger output is standard error;
// the coloured range of each record is wrapped in the level's terminal colour codes.
#include <spdlog/details/log_msg.h>
#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace spdlog::sinks {

class windows_sink : public base_sink<std::mutex>
{
protected:
    void sink_it_(const details::log_msg& msg) override;
    void flush_() override {}
};

} // namespace spdlog::sinks
