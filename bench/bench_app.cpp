// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "bench/DiaryStore.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"
#include "model/food/FoodReader.h"
#include "model/food/NutrientValues.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <expat.h>

#include <chrono>
#include <malloc.h>
#include <memory>

namespace {

const QDate emptyDay(2001, 1, 1);

QDate dayOf(int entries)
{
    return QDate(2001, 2, 1).addDays(entries);
}

QDateTime noonOf(QDate day)
{
    return QDateTime(day, QTime(12, 0));
}

// One store and one running controller for the whole binary; the days with 10, 50 and 200 entries are written
// before the controller starts.
struct Fixture
{
    QTemporaryDir dir;
    Preferences store { DiaryStore::storePath(dir.path()) };
    std::unique_ptr<AppDelegate> controller;
    std::unique_ptr<WindowLayout> layout;

    Fixture()
    {
        store.open();
        for (int entries : { 8, 10, 50, 200 })
            store.setObjectForKey(DiaryStore::dayRecord(entries, entries), DiaryStore::dayKey(dayOf(entries)));
        controller = std::make_unique<AppDelegate>(&store, Bundle::mainBundle());
        layout = std::make_unique<WindowLayout>(controller.get());
        controller->applicationDidFinishLaunching();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The heap's bytes in use, every arena counted.
double heapBytes()
{
    return double(mallinfo2().uordblks);
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From an empty day to the day of N entries: new foods, each reading its own file (the file cache is warm). The
// time includes the durable write that a change of day makes (the day left and the last date, one transaction).
void showDay(benchmark::State &state)
{
    AppDelegate &controller = *fixture().controller;
    const int entries = int(state.range(0));
    const QDateTime target = noonOf(entries ? dayOf(entries) : emptyDay.addDays(1));
    for (auto _ : state) {
        controller.setDate(noonOf(emptyDay));
        const auto start = std::chrono::steady_clock::now();
        controller.setDate(target);
        state.SetIterationTime(secondsSince(start));
    }
    if (controller.foods.size() != size_t(entries))
        state.SkipWithError("the day did not show all its entries");
}
BENCHMARK(showDay)->Arg(0)->Arg(10)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// An amount changed on a shown day of 50 entries, through the log's cell as the user's edit ends, until both tables
// have repainted what changed; the durable write of the day is in the figure.
void amountChange(benchmark::State &state)
{
    AppDelegate &controller = *fixture().controller;
    controller.setDate(noonOf(dayOf(50)));
    controller.window()->resize(1080, 700);
    controller.window()->show();
    QApplication::processEvents();
    int k = 0;
    double call = 0;
    for (auto _ : state) {
        const QString amount = QString::number(100 + (k++ % 2));
        const auto start = std::chrono::steady_clock::now();
        controller.setObjectValueForTableColumn(controller.logtable, amount, QStringLiteral("Amount"), 7);
        call += secondsSince(start);
        QApplication::processEvents();
        state.SetIterationTime(secondsSince(start));
    }
    // The call alone, its durable write included; the rest is the repaint.
    state.counters["call_ms"] = call * 1000 / double(std::max(1, k));
    controller.window()->hide();
}
BENCHMARK(amountChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// The same files through the same parser with no handler: look-up, bytes and parse only.
void bareParse(benchmark::State &state)
{
    const int entries = int(state.range(0));
    QStringList names;
    for (const QCborValue &archive : DiaryStore::dayRecord(entries, entries))
        names.append(Food::initWithCoder(archive.toByteArray(), Bundle::mainBundle())->name());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const QString &name : std::as_const(names)) {
            QFile file(
                Bundle::mainBundle().pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml")));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            XML_Parser parser = XML_ParserCreate(nullptr);
            XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
            benchmark::DoNotOptimize(XML_Parse(parser, bytes.constData(), int(bytes.size()), XML_TRUE));
            XML_ParserFree(parser);
        }
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(bareParse)->Arg(10)->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// 10,000 foods of their own, each with its own data file: copies of the catalogue's files under their names and,
// for the rest, under names of their own, with a table of their data made as the build makes the catalogue's, so
// that every entry reads as a catalogue food does. The day is written before its controller starts.
struct LongDay
{
    static constexpr int entries = 10000;
    QTemporaryDir dir;
    Bundle bundle { dir.path() };
    std::unique_ptr<NutrientValues> table;
    Preferences store { DiaryStore::storePath(dir.path()) };
    std::unique_ptr<AppDelegate> controller;
    std::unique_ptr<WindowLayout> layout;
    bool ready = false;

    LongDay()
    {
        const QStringList names = Catalogue::names();
        const QString xml = QStringLiteral("xml");
        const QString folder = QStringLiteral("Database.xml");
        if (!QDir().mkpath(dir.path() + u'/' + folder))
            return;
        QCborArray record;
        std::vector<NutrientValues::Entry> tableEntries;
        for (int i = 0; i < entries; ++i) {
            const QString &original = names.at(i % names.size());
            const QString name = i < names.size() ? original : original + QStringLiteral(" (%1)").arg(i / names.size());
            if (!QFile::copy(Bundle::mainBundle().pathForResource(original, xml, folder),
                    bundle.resourcePath(name, xml, folder)))
                return;
            FoodData data;
            FoodReader reader(data);
            if (!reader.readFood(bundle, name))
                return;
            tableEntries.push_back(NutrientValues::entryOf(name, data));
            Food food(name, bundle);
            food.setCuramount(float(1 + i % 300));
            record.append(food.encodeWithCoder());
        }
        QFile tableFile(dir.filePath(QStringLiteral("nutrient-values.bin")));
        if (!tableFile.open(QIODevice::WriteOnly) || tableFile.write(NutrientValues::encode(tableEntries)) < 0)
            return;
        tableFile.close();
        table = std::make_unique<NutrientValues>(tableFile.fileName());
        if (table->size() != entries)
            return;
        bundle.setNutrientValues(table.get());
        store.open();
        if (!store.setObjectForKey(record, DiaryStore::dayKey(dayOf(entries))))
            return;
        controller = std::make_unique<AppDelegate>(&store, bundle);
        layout = std::make_unique<WindowLayout>(controller.get());
        controller->applicationDidFinishLaunching();
        controller->window()->resize(1080, 700);
        controller->window()->show();
        QApplication::processEvents();
        ready = true;
    }
};

std::unique_ptr<LongDay> &longDay()
{
    static std::unique_ptr<LongDay> day;
    return day;
}

// From an empty day to one of 10,000 entries, until the window has painted it.
void showLongDay(benchmark::State &state)
{
    if (!longDay())
        longDay() = std::make_unique<LongDay>();
    LongDay &day = *longDay();
    if (!day.ready) {
        state.SkipWithError("the long day could not be set up");
        return;
    }
    AppDelegate &controller = *day.controller;
    double heldPerEntry = 0;
    for (auto _ : state) {
        controller.setDate(noonOf(emptyDay));
        QApplication::processEvents();
        malloc_trim(0);
        const double before = heapBytes();
        const auto start = std::chrono::steady_clock::now();
        controller.setDate(noonOf(dayOf(LongDay::entries)));
        const QPixmap painted = controller.window()->grab();
        state.SetIterationTime(secondsSince(start));
        benchmark::DoNotOptimize(painted.cacheKey());
        // What the shown day holds on the heap, the painted pixmap left out.
        heldPerEntry = (heapBytes() - before - double(painted.width()) * painted.height() * 4) / LongDay::entries;
    }
    state.counters["kB_per_entry"] = heldPerEntry / 1024;
    if (controller.foods.size() != size_t(LongDay::entries))
        state.SkipWithError("the day did not show all its entries");
}
BENCHMARK(showLongDay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The nutrient summary of an 8-entry day, all 61 rows with their bars, rendered offscreen into an image.
void paintNutrientTable(benchmark::State &state)
{
    AppDelegate &controller = *fixture().controller;
    controller.setDate(noonOf(dayOf(8)));
    controller.window()->resize(1000, 2400);
    controller.window()->show();
    QApplication::processEvents();
    QTableView *table = controller.nutrienttable;
    QImage image(table->size(), QImage::Format_ARGB32_Premultiplied);
    // The first render into the image is reported apart; the timed loop repeats it, so its median is a warm repaint.
    const auto cold = std::chrono::steady_clock::now();
    table->render(&image);
    state.counters["first_ms"] = secondsSince(cold) * 1000;
    for (auto _ : state) {
        table->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    const int shown = table->rowAt(table->viewport()->height() - 1);
    state.counters["rows_shown"] = shown < 0 ? table->model()->rowCount() : shown + 1;
    controller.window()->hide();
}
BENCHMARK(paintNutrientTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The windows go first, then their controller, all before the application object.
    fixture().layout.reset();
    fixture().controller.reset();
    if (longDay()) {
        longDay()->layout.reset();
        longDay()->controller.reset();
    }
    longDay().reset();
    return 0;
}
