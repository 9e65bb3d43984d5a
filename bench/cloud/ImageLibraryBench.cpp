// The image library panel's query over a large library: filter by name and categories, sort,
// and hand out the entries as the panel reads them.
#include "cloud/ImageDataManager.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

const QStringList libraryCategories{"Basic shape", "Animal", "Plant", "Fruit and vegetables",
                                    "Food", "pattern", "Other", "Decorative Frame"};

// A library of count drawings with spread names, categories, counts and dates.
QJsonObject library(int count)
{
    const QStringList words{"star", "cat", "leaf", "apple", "cake", "wave", "frame", "heart", "moon", "fish"};
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0));
    QJsonArray data;
    for (int i = 0; i < count; ++i) {
        data.append(QJsonObject{
            {"id", i + 1},
            {"imageName", QStringLiteral("%1 %2 %3").arg(words[i % words.size()], words[(i / 10) % words.size()]).arg(i)},
            {"category", libraryCategories[(i * 7) % libraryCategories.size()]},
            {"collectCount", (i * 7919) % 5000},
            {"createTime", start.addSecs(qint64(i) * 3607 % (86400 * 1500)).toString("yyyy-MM-dd hh:mm:ss")},
            {"imageUrl", QStringLiteral("https://files.example/svg/%1.svg").arg(i + 1)},
            {"label", "l"},
        });
    }
    return {{"code", 1}, {"data", data}};
}

// Arguments: sort type (0 newest, 1 most collected), whether to search, whether to filter by
// categories.
void BM_LibraryQuery(benchmark::State& state)
{
    ImageDataManager model;
    model.loadImagesFromJsonObject(library(20000));
    const int sortType = int(state.range(0));
    const QString search = state.range(1) ? QStringLiteral("STAR") : QString();
    const QString categories = state.range(2) ? QStringLiteral("Animal&Plant&Basic shape") : QString();
    qint64 shown = 0;
    for (auto _ : state) {
        model.queryImages(sortType, 0, search, categories);
        const QVariantList list = model.getImagesList();
        shown = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["shown"] = double(shown);
}
BENCHMARK(BM_LibraryQuery)
    ->ArgNames({"sort", "search", "categories"})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Args({1, 0, 1})
    ->Args({0, 1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
