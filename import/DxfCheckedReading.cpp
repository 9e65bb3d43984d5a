#include "import/DxfCheckedReading.h"

#include "import/DxfGroupSink.h"
#include "import/DxfInputCheck.h"
#include "app/shell/SecondProcessor.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace dxfcheckedreading {

// A run of groups on their way from the checking thread. A value lies in the file's bytes,
// which outlive the reading; any other (a restated count) is copied into the batch's own text.
struct Batch
{
    struct Group
    {
        int code;
        // In the file, or null for a text of the batch's own at offset: that text may move as
        // it grows.
        const char* data;
        size_t offset;
        size_t size;
        // The value's number as the reader reads it, where it reads one.
        bool hasNumber;
        double number;
    };
    std::vector<Group> groups;
    std::string texts;

    void clear()
    {
        groups.clear();
        texts.clear();
    }
};

// Hands full batches from the checking thread to the reading one, recycled. The reader is the
// slower side: the checker, once it has filled every batch, is woken when half are free again
// instead of for every one, as each wake-up costs the reader a system call.
class Pipe
{
public:
    static constexpr size_t kGroupsPerBatch = 4096;
    static constexpr size_t kBatches = 8;

    Pipe()
    {
        for (size_t i = 0; i < kBatches; ++i) {
            m_free.emplace_back();
            m_free.back().groups.reserve(kGroupsPerBatch);
        }
    }

    // Checking side: an empty batch to fill, or none when the reader has stopped.
    bool takeFree(Batch* batch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stopped && m_free.empty()) {
            m_checkerWaits = true;
            m_room.wait(lock);
        }
        m_checkerWaits = false;
        if (m_stopped)
            return false;
        *batch = std::move(m_free.front());
        m_free.pop_front();
        return true;
    }

    void pushFull(Batch&& batch)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_full.push_back(std::move(batch));
        if (m_readerWaits)
            m_ready.notify_one();
    }

    void finish(bool passed, const QString& problem, std::exception_ptr failure)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_finished = true;
        m_passed = passed;
        m_problem = problem;
        m_failure = failure;
        m_ready.notify_one();
    }

    // Reading side: the next full batch, or false once the check has finished and all are read.
    bool takeFull(Batch* batch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_finished && m_full.empty()) {
            m_readerWaits = true;
            m_ready.wait(lock);
        }
        m_readerWaits = false;
        if (m_full.empty())
            return false;
        *batch = std::move(m_full.front());
        m_full.pop_front();
        return true;
    }

    void giveBack(Batch&& batch)
    {
        batch.clear();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_free.push_back(std::move(batch));
        if (m_checkerWaits && m_free.size() >= kBatches / 2)
            m_room.notify_one();
    }

    void stop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_room.notify_one();
    }

    // After the checking thread has ended.
    bool passed() const { return m_passed; }
    const QString& problem() const { return m_problem; }
    std::exception_ptr failure() const { return m_failure; }

private:
    std::mutex m_mutex;
    std::condition_variable m_room;
    std::condition_variable m_ready;
    std::deque<Batch> m_free;
    std::deque<Batch> m_full;
    bool m_checkerWaits = false;
    bool m_readerWaits = false;
    bool m_stopped = false;
    bool m_finished = false;
    bool m_passed = false;
    QString m_problem;
    std::exception_ptr m_failure;
};

// The check's sink on the checking thread: fills batches and passes them on.
class BatchingSink : public DxfGroupSink
{
public:
    BatchingSink(Pipe& pipe, std::string_view file, const DxfGroupSink& reader)
        : m_pipe(pipe)
        , m_file(file)
        , m_reader(reader)
    {
    }

    void group(int code, std::string_view value) override
    {
        // Once the reader has stopped, the rest of the check finds nothing to hand on.
        if (!m_open && (m_readerStopped || !open()))
            return;
        const bool inFile = value.data() >= m_file.data() && value.data() + value.size() <= m_file.data() + m_file.size();
        double number = 0;
        const bool hasNumber = m_reader.numberOf(code, value, &number);
        if (inFile) {
            m_batch.groups.push_back({code, value.data(), 0, value.size(), hasNumber, number});
        } else {
            m_batch.groups.push_back({code, nullptr, m_batch.texts.size(), value.size(), hasNumber, number});
            m_batch.texts.append(value);
        }
        if (m_batch.groups.size() == Pipe::kGroupsPerBatch)
            flush();
    }

    void flush()
    {
        if (m_open && !m_batch.groups.empty())
            m_pipe.pushFull(std::move(m_batch));
        m_open = false;
    }

private:
    bool open()
    {
        m_open = m_pipe.takeFree(&m_batch);
        m_readerStopped = !m_open;
        return m_open;
    }

    Pipe& m_pipe;
    std::string_view m_file;
    const DxfGroupSink& m_reader;
    Batch m_batch;
    bool m_open = false;
    bool m_readerStopped = false;
};

void readBatch(const Batch& batch, DxfGroupSink* sink)
{
    for (const Batch::Group& g : batch.groups) {
        const char* data = g.data ? g.data : batch.texts.data() + g.offset;
        if (g.hasNumber)
            sink->groupWithNumber(g.code, std::string_view(data, g.size), g.number);
        else
            sink->group(g.code, std::string_view(data, g.size));
    }
}

// Stops and joins the checking thread however the reading ends.
struct Joiner
{
    Pipe& pipe;
    std::thread& thread;
    ~Joiner()
    {
        pipe.stop();
        thread.join();
    }
};

} // namespace dxfcheckedreading

bool DxfCheckedReading::check(const QByteArray& bytes, DxfGroupSink* sink, QString* error)
{
    using namespace dxfcheckedreading;
    if (!secondProcessorFree())
        return DxfInputCheck::check(bytes, sink, error);
    Pipe pipe;
    std::thread checking([&pipe, &bytes, sink] {
        QString problem;
        try {
            BatchingSink batches(pipe, std::string_view(bytes.constData(), size_t(bytes.size())), *sink);
            const bool passed = DxfInputCheck::check(bytes, &batches, &problem);
            batches.flush();
            pipe.finish(passed, problem, nullptr);
        } catch (...) {
            pipe.finish(false, problem, std::current_exception());
        }
    });
    {
        Joiner joiner{pipe, checking};
        Batch batch;
        while (pipe.takeFull(&batch)) {
            readBatch(batch, sink);
            pipe.giveBack(std::move(batch));
        }
    }
    if (pipe.failure())
        std::rethrow_exception(pipe.failure());
    if (!pipe.passed() && error)
        *error = pipe.problem();
    return pipe.passed();
}
