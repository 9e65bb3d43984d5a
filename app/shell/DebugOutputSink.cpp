/*
 * Formats each record, colours its marked part and writes it to standard error in a single call.
 */
#include "app/shell/DebugOutputSink.h"

#include <array>
#include <cstdio>
#include <string>

namespace spdlog::sinks {

namespace {
// Indexed by level, so the order must follow spdlog's enum from trace to off.
const std::array<std::string, level::n_levels>& colourCodes()
{
    static const std::array<std::string, level::n_levels> codes = {
        "\033[37m", "\033[36m", "\033[32m", "\033[33m\033[1m", "\033[31m\033[1m", "\033[1m\033[41m", "\033[m"};
    return codes;
}
const char* const resetCode = "\033[m";
} // namespace

void windows_sink::sink_it_(const details::log_msg& msg)
{
    memory_buf_t formatted;
    // Formatting has to come first, as the formatter sets the record's colour range; an empty
    // range leaves the text plain.
    formatter_->format(msg, formatted);
    std::string text;
    if (msg.color_range_end > msg.color_range_start) {
        text.append(formatted.data(), msg.color_range_start);
        text += colourCodes()[static_cast<size_t>(msg.level)];
        text.append(formatted.data() + msg.color_range_start, msg.color_range_end - msg.color_range_start);
        text += resetCode;
        text.append(formatted.data() + msg.color_range_end, formatted.size() - msg.color_range_end);
    } else {
        text.assign(formatted.data(), formatted.size());
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace spdlog::sinks
