#pragma once
// Collects the records that reach the program log (Logger::log and Qt messages through it) while
// it lives, in place of the default logger.
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace mediatest {

class LogCapture
{
public:
    LogCapture()
        : m_sink(std::make_shared<Sink>()),
          m_previous(spdlog::default_logger()),
          m_logger(std::make_shared<spdlog::logger>("capture", m_sink))
    {
        m_logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(m_logger);
    }
    ~LogCapture() { spdlog::set_default_logger(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Records as (program level 0 trace … 5 critical, text).
    std::vector<std::pair<int, QString>> records() const
    {
        std::lock_guard<std::mutex> lock(m_sink->recordsMutex);
        return m_sink->records;
    }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex>
    {
        void sink_it_(const spdlog::details::log_msg& message) override
        {
            std::lock_guard<std::mutex> lock(recordsMutex);
            records.emplace_back(int(message.level),
                                 QString::fromUtf8(message.payload.data(), int(message.payload.size())));
        }
        void flush_() override {}
        mutable std::mutex recordsMutex;
        std::vector<std::pair<int, QString>> records;
    };

    std::shared_ptr<Sink> m_sink;
    std::shared_ptr<spdlog::logger> m_previous;
    std::shared_ptr<spdlog::logger> m_logger;
};

} // namespace mediatest
