// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/search/FoodSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

const QStringList &typicalQueries()
{
    static const QStringList queries { "banana", "carrot", "apple", "egg", "milk", "rice", "chicken breast", "oats",
        "broccoli", "spinach", "salmon", "almonds", "butter", "cheddar cheese", "coffee", "orange juice",
        "sweet potato", "avocado", "peanut butter", "2% milk", "courgete", "porridge", "bananna", "prawns",
        "semi skimmed milk", "chiken breast", "mozarella" };
    return queries;
}

// Every text the search field holds while the queries are typed letter by letter.
const QStringList &keystrokes()
{
    static const QStringList texts = [] {
        QStringList list;
        for (const QString &query : typicalQueries()) {
            for (qsizetype length = 1; length <= query.size(); ++length)
                list += query.left(length);
        }
        return list;
    }();
    return texts;
}

// One iteration types all the queries, one search per keystroke over the whole catalogue, with slips and other
// names on. The counters give the median, the slowest tenth and the slowest of the single keystrokes, in
// microseconds.
void searchPerKeystroke(benchmark::State &state)
{
    const FoodSearch search(Catalogue::names(), SearchTerms::load(Bundle::mainBundle()));
    const QStringList &texts = keystrokes();
    std::vector<double> micros;
    qsizetype hits = 0;
    for (auto _ : state) {
        for (const QString &text : texts) {
            const auto start = std::chrono::steady_clock::now();
            const QList<int> result = search.match(text);
            benchmark::DoNotOptimize(result.constData());
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            hits += result.size();
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["keystrokes"] = double(texts.size());
    state.counters["hits"] = double(hits) / double(micros.size());
    state.counters["median_us"] = micros.at(micros.size() / 2);
    state.counters["p90_us"] = micros.at(micros.size() * 9 / 10);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(searchPerKeystroke)->Unit(benchmark::kMillisecond);

void buildIndex(benchmark::State &state)
{
    const QStringList names = Catalogue::names();
    const SearchTerms terms = SearchTerms::load(Bundle::mainBundle());
    for (auto _ : state) {
        FoodSearch search(names, terms);
        benchmark::DoNotOptimize(&search);
    }
}
BENCHMARK(buildIndex)->Unit(benchmark::kMillisecond);

// The first keystroke of a sheet that has to index the names itself (the build's index missing, or a content that is
// not the catalogue): the index, then the search of one letter.
void firstKeystrokeUnbuilt(benchmark::State &state)
{
    const QStringList names = Catalogue::names();
    const SearchTerms terms = SearchTerms::load(Bundle::mainBundle());
    for (auto _ : state) {
        const FoodSearch search(names, terms);
        const QList<int> result = search.match(QStringLiteral("b"));
        benchmark::DoNotOptimize(result.constData());
    }
}
BENCHMARK(firstKeystrokeUnbuilt)->Unit(benchmark::kMillisecond);

// The first keystroke as the sheet takes it: the index that the build keeps for the catalogue read from its file
// (the key checked), then the search of one letter.
void firstKeystrokeKeptIndex(benchmark::State &state)
{
    for (auto _ : state) {
        const std::unique_ptr<FoodSearch> search = FoodSearch::readCatalogueIndex(Bundle::mainBundle());
        if (!search) {
            state.SkipWithError("the build's search index is missing");
            return;
        }
        const QList<int> result = search->match(QStringLiteral("b"));
        benchmark::DoNotOptimize(result.constData());
    }
}
BENCHMARK(firstKeystrokeKeptIndex)->Unit(benchmark::kMillisecond);

// The first keystroke once the index was built in idle time: the search of one letter alone.
void firstKeystrokeBuilt(benchmark::State &state)
{
    const FoodSearch search(Catalogue::names(), SearchTerms::load(Bundle::mainBundle()));
    for (auto _ : state) {
        const QList<int> result = search.match(QStringLiteral("b"));
        benchmark::DoNotOptimize(result.constData());
    }
}
BENCHMARK(firstKeystrokeBuilt)->Unit(benchmark::kMillisecond);

// An own food saved: the index keeps the catalogue and takes the new list of own foods (here 100 of them), then
// the next keystroke.
void keystrokeAfterOwnFoodSaved(benchmark::State &state)
{
    const QStringList names = Catalogue::names();
    QStringList own;
    for (int i = 0; i < 100; ++i)
        own += QStringLiteral("My food %1, homemade").arg(i);
    FoodSearch search(names + own, SearchTerms::load(Bundle::mainBundle()));
    int saved = 0;
    for (auto _ : state) {
        own[saved % 100] = QStringLiteral("Saved food %1, with oats").arg(saved);
        ++saved;
        search.replaceNamesFrom(names.size(), own);
        const QList<int> result = search.match(QStringLiteral("oat"));
        benchmark::DoNotOptimize(result.constData());
    }
}
BENCHMARK(keystrokeAfterOwnFoodSaved)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
