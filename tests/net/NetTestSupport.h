#pragma once
// What the network tests share: a capture of the log, a generous "eventually", and a record of
// the finished callbacks that run on the HTTP manager's thread.
#include "app/shell/ThreadHandOver.h"
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"
#include "tests/fakes/FakeHttpServer.h"

#include <QMutex>
#include <QNetworkReply>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>

namespace nettest {

// Long enough for a loaded machine; a passing test never waits this long.
constexpr int eventuallyMs = 10000;

inline bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, eventuallyMs);
}

// Every log message of every thread while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        {
            const std::lock_guard<std::mutex> lock(guard());
            current() = this;
        }
        previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        // A thread inside handle() finishes its line before the capture goes.
        const std::lock_guard<std::mutex> lock(guard());
        current() = nullptr;
    }

    QStringList lines() const
    {
        const std::lock_guard<std::mutex> lock(guard());
        return captured;
    }
    QStringList linesContaining(const QString& text) const { return lines().filter(text); }

private:
    // Held by whichever thread logs, and by the capture as it comes and goes.
    static std::mutex& guard()
    {
        static std::mutex mutex;
        return mutex;
    }
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        const std::lock_guard<std::mutex> lock(guard());
        if (LogCapture* capture = current())
            capture->captured.append(message);
    }

    QtMessageHandler previous = nullptr;
    QStringList captured;
};

// What the finished callbacks of one request saw.
class FinishedRecord
{
public:
    HttpManagerReplyWrapper::ReplyCallback callback()
    {
        return [this](QNetworkReply* reply) {
            vg::VisibleMutexLocker lock(&mutex);
            ++runs;
            error = reply ? reply->error() : QNetworkReply::UnknownNetworkError;
            status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
            thread = QThread::currentThread();
        };
    }
    int count() const
    {
        vg::VisibleMutexLocker lock(&mutex);
        return runs;
    }
    QNetworkReply::NetworkError lastError() const
    {
        vg::VisibleMutexLocker lock(&mutex);
        return error;
    }
    int lastStatus() const
    {
        vg::VisibleMutexLocker lock(&mutex);
        return status;
    }
    QThread* lastThread() const
    {
        vg::VisibleMutexLocker lock(&mutex);
        return thread;
    }

private:
    mutable QMutex mutex;
    int runs = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QThread* thread = nullptr;
};

// A started manager and a loopback server that answers "/ok" with "fine" and never answers "/silent".
class ManagerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        server.route("/ok", fakes::HttpReply{200, "fine"});
        fakes::HttpReply silent;
        silent.delayMs = 600000;
        server.route("/silent", silent);
        manager.start();
    }

    fakes::FakeHttpServer server;
    HttpManager manager;
};

} // namespace nettest
