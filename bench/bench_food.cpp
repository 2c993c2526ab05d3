// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"

#include <QFile>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <expat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// Splits the cost of reading a food file into stages: the path look-up, the bytes, the parse by
// two XML libraries and the whole read through Food. These stages go through perFile, which hands
// each catalogue index to a step and times it by itself. Two further benchmarks read a day's foods
// together and measure the heap that read foods keep. The name list and the files' bytes are
// static, loaded on first use and shared from then on.
const QString xmlType = QStringLiteral("xml");
const QString xmlFolder = QStringLiteral("Database.xml");

const QStringList &catalogue()
{
    static const QStringList names = Catalogue::names();
    return names;
}

// A file that cannot be opened gives an empty array, the same as an empty file, and no error is
// raised.
QByteArray fileBytes(const QString &name)
{
    QFile file(Bundle::mainBundle().pathForResource(name, xmlType, xmlFolder));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Entry i belongs to name i of catalogue(); an unreadable file keeps its place as an empty array,
// so the indices stay in step.
const std::vector<QByteArray> &catalogueBytes()
{
    static const std::vector<QByteArray> bytes = [] {
        std::vector<QByteArray> list;
        for (const QString &name : catalogue())
            list.push_back(fileBytes(name));
        return list;
    }();
    return bytes;
}

// One iteration visits every catalogue file once; the counter is the median over the files, in microseconds.
void perFile(benchmark::State &state, const std::function<void(qsizetype)> &step)
{
    const qsizetype count = catalogue().size();
    std::vector<double> micros;
    micros.reserve(size_t(count));
    for (auto _ : state) {
        // Only the last iteration's times reach the counters, so they describe a single pass
        // however many are run.
        micros.clear();
        for (qsizetype i = 0; i < count; ++i) {
            const auto start = std::chrono::steady_clock::now();
            step(i);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["files"] = double(count);
    // The position is rounded down after multiplying: with 10 files the median is the sixth time
    // and the p90 the tenth, the slowest. The list must not be empty, as at() throws on a missing
    // index.
    state.counters["median_us"] = micros.at(micros.size() / 2);
    state.counters["p90_us"] = micros.at(micros.size() * 9 / 10);
}

void pathLookup(benchmark::State &state)
{
    perFile(state, [](qsizetype i) {
        const QString path = Bundle::mainBundle().pathForResource(catalogue().at(i), xmlType, xmlFolder);
        benchmark::DoNotOptimize(path.constData());
    });
}

// Includes the path look-up, which fileBytes does for each file; comparing it with pathLookup
// shows what opening and reading add.
void readBytes(benchmark::State &state)
{
    perFile(state, [](qsizetype i) {
        const QByteArray bytes = fileBytes(catalogue().at(i));
        benchmark::DoNotOptimize(bytes.constData());
    });
}

// The two parsers over bytes already in memory, each handing the start tags and their attributes to no one.
void parseQXmlStreamReader(benchmark::State &state)
{
    // Fills the shared bytes before any timing; otherwise the step for file 0 would be charged
    // with reading the whole catalogue.
    catalogueBytes();
    perFile(state, [](qsizetype i) {
        QXmlStreamReader reader(catalogueBytes()[size_t(i)]);
        // Matches the Expat run, whose XML_ParserCreate makes a parser without namespace handling
        // as well.
        reader.setNamespaceProcessing(false);
        // atEnd() is also true after a parse error, so a malformed file ends the loop early
        // instead of hanging it.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement) {
                const QXmlStreamAttributes attributes = reader.attributes();
                benchmark::DoNotOptimize(attributes.constData());
            }
        }
        benchmark::DoNotOptimize(reader.hasError());
    });
}

void parseExpat(benchmark::State &state)
{
    catalogueBytes();
    perFile(state, [](qsizetype i) {
        const QByteArray &bytes = catalogueBytes()[size_t(i)];
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
        // The lambda captures nothing, so it converts to the plain function pointer that the C
        // interface takes.
        XML_SetStartElementHandler(parser, [](void *, const XML_Char *name, const XML_Char **attributes) {
            benchmark::DoNotOptimize(name);
            benchmark::DoNotOptimize(attributes);
        });
        // XML_TRUE marks this as the last piece, so the whole file is parsed in one call. The
        // status is kept from being optimised away but not checked.
        const XML_Status status = XML_Parse(parser, bytes.constData(), int(bytes.size()), XML_TRUE);
        benchmark::DoNotOptimize(status);
        XML_ParserFree(parser);
    });
}

// The catalogue's data folder without the build's table: every food reads its own file.
const Bundle &filesOnly()
{
    static const Bundle bundle = [] {
        Bundle files = Bundle::mainBundle();
        files.setNutrientValues(nullptr);
        return files;
    }();
    return bundle;
}

// The whole read of a file as a food does it: look-up, bytes, parse and the start-tag handler filling the maps.
void foodReadXML(benchmark::State &state)
{
    perFile(state, [](qsizetype i) {
        Food food(catalogue().at(i), filesOnly());
        benchmark::DoNotOptimize(food.readXML());
    });
}

// The same food's data from the build's table, as the program reads a catalogue food: its record and the copy.
void foodFromTable(benchmark::State &state)
{
    perFile(state, [](qsizetype i) {
        Food food(catalogue().at(i), Bundle::mainBundle());
        benchmark::DoNotOptimize(food.readXML());
    });
}

// The files of a day's foods, each food reading its own: one after the other, or through Food::readXMLOfEach.
void readDay(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const bool atOnce = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<Food>> foods;
        std::vector<Food *> list;
        for (qsizetype i = 0; i < count; ++i) {
            foods.push_back(std::make_unique<Food>(catalogue().at(i * 104729 % catalogue().size()), filesOnly()));
            list.push_back(foods.back().get());
        }
        state.ResumeTiming();
        if (atOnce) {
            Food::readXMLOfEach(list);
        } else {
            for (Food *food : list)
                food->readXML();
        }
        benchmark::DoNotOptimize(list.data());
    }
}
// The heap that each read food holds: every catalogue food made and read, one by one.
void foodMemory(benchmark::State &state)
{
    const QStringList names = Catalogue::names();
    for (auto _ : state) {
        malloc_trim(0);
        const double before = double(mallinfo2().uordblks);
        std::vector<std::unique_ptr<Food>> foods;
        foods.reserve(size_t(names.size()));
        for (const QString &name : names) {
            foods.push_back(std::make_unique<Food>(name, filesOnly()));
            foods.back()->readXML();
        }
        state.counters["bytes_per_food"] = (double(mallinfo2().uordblks) - before) / double(names.size());
        state.counters["sizeof"] = double(sizeof(Food));
    }
}
BENCHMARK(foodMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Six runs: each of the three counts, read one by one (0) and together (1).
BENCHMARK(readDay)->ArgsProduct({ { 50, 200, 7000 }, { 0, 1 } })->Unit(benchmark::kMillisecond);

BENCHMARK(pathLookup)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(readBytes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(parseQXmlStreamReader)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(parseExpat)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(foodReadXML)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(foodFromTable)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
