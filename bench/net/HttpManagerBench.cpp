// 10,000 small GET requests through the HTTP manager to the loopback fake server, all issued at
// once from one caller thread: requests per second, and what the process holds afterwards.
#include "net/HttpManager.h"
#include "net/HttpManagerReplyWrapper.h"
#include "tests/fakes/FakeHttpServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkReply>
#include <QThread>
#include <atomic>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_net";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own teardown at exit must not find it gone.
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    benchmark::DoNotOptimize(application);
}

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * 4096.0 / (1024.0 * 1024.0);
}

void BM_HttpManagerSmallRequests(benchmark::State& state)
{
    ensureApplication();
    fakes::FakeHttpServer server;
    server.setKeepingRequests(false);
    server.start();
    server.route("/ping", fakes::HttpReply{200, "pong"});
    HttpManager manager;
    manager.start();
    const int total = int(state.range(0));
    const QString url = server.url("/ping");
    const double residentBefore = residentMegabytes();
    std::atomic<int> failed{0};
    std::vector<std::weak_ptr<HttpManagerReplyWrapper>> issued;
    for (auto _ : state) {
        std::atomic<int> done{0};
        issued.clear();
        issued.reserve(total);
        for (int i = 0; i < total; ++i) {
            const auto wrapper = manager.get(url);
            wrapper->onFinished([&](QNetworkReply* reply) {
                if (reply->error() != QNetworkReply::NoError)
                    ++failed;
                ++done;
            });
            issued.push_back(wrapper);
        }
        while (done.load() < total)
            QThread::msleep(1);
    }
    // Give the manager's thread a moment to release what the finished requests held.
    QThread::msleep(200);
    int alive = 0;
    for (const auto& wrapper : issued)
        alive += wrapper.expired() ? 0 : 1;
    state.counters["requests_per_s"] =
        benchmark::Counter(double(total) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["failed"] = failed.load();
    state.counters["wrappers_alive_after"] = alive;
    state.counters["rss_after_MB"] = residentMegabytes();
    state.counters["rss_growth_MB"] = residentMegabytes() - residentBefore;
}

} // namespace

BENCHMARK(BM_HttpManagerSmallRequests)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
