// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <optional>
#include <tuple>

// Runs every benchmark and prints one table: each figure, its median, its target and whether it holds.
namespace {

// Passed to the Google Benchmark binaries as the number of repetitions their medians are taken
// over. main replaces it from the first argument before anything runs; the start-up driver gets
// four times it plus one, so 21 by default.
int repetitions = 5;

// Median aggregates of one Google Benchmark binary, by run name: the real time in its unit and the counters.
QHash<QString, QJsonObject> runBenchmark(const QString &program)
{
    // Runs the whole binary and blocks until it ends, so two benchmarks never compete for the
    // machine.
    QProcess process;
    // The child's error output goes straight to the terminal, which shows its messages as they
    // come and leaves only the JSON on the captured standard output.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program,
        { QStringLiteral("--benchmark_format=json"), QStringLiteral("--benchmark_repetitions=%1").arg(repetitions),
            QStringLiteral("--benchmark_report_aggregates_only=true") });
    // -1 waits without limit. QProcess would otherwise give up after 30 seconds, sooner than a
    // long benchmark may need.
    process.waitForFinished(-1);
    QHash<QString, QJsonObject> medians;
    // A program that did not start, or output that is not JSON, gives an empty array here and so
    // an empty hash. Look-ups in it then return an empty object, which millis() turns into a "not
    // run" row.
    const QJsonArray runs = QJsonDocument::fromJson(process.readAllStandardOutput())[u"benchmarks"].toArray();
    for (const QJsonValue &run : runs) {
        const QJsonObject object = run.toObject();
        // The report also holds the mean and the deviation of a run under the same run_name, so
        // without this test they would overwrite the median. run_name, unlike name, carries no
        // "_median" suffix, so main can ask for the plain run.
        if (object[u"aggregate_name"].toString() == u"median")
            medians.insert(object[u"run_name"].toString(), object);
    }
    return medians;
}

// "name value..." lines of a driver.
QHash<QString, QList<double>> runDriver(const QString &program, const QStringList &arguments)
{
    // Unlike runBenchmark, nothing is picked out or reduced here: what the driver prints is taken
    // as the final figure.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    process.waitForFinished(-1);
    QHash<QString, QList<double>> values;
    // A line "peak 10 20" gives the key "peak" the list 10, 20, and a second line of that name
    // would add to the same list. The empty piece after the last newline has a single field, so
    // the inner loop does not run and no key is made.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        for (qsizetype i = 1; i < fields.size(); ++i)
            values[QString::fromLatin1(fields.first())].append(fields.at(i).toDouble());
    }
    return values;
}

// Not a number when the run is missing (skipped with an error, or not built).
double millis(const QJsonObject &run)
{
    // An absent real_time would read as 0 and pass under a time target. NaN keeps that apart from
    // a real figure, and add() looks for it first.
    if (run.isEmpty())
        return std::nan("");
    const double time = run[u"real_time"].toDouble();
    const QString unit = run[u"time_unit"].toString();
    // The benchmarks choose their own units, so all times are brought to milliseconds: 2,500,000
    // ns and 2,500 us both give 2.5, and 0.3 s gives 300. A run already in ms falls through to the
    // last return.
    if (unit == u"ns")
        return time / 1e6;
    if (unit == u"us")
        return time / 1e3;
    if (unit == u"s")
        return time * 1e3;
    return time;
}

// One line of the table, held as finished text because print() needs the length of each cell
// before it can write the first line.
struct Row
{
    // Two leading spaces mark a figure that belongs to the one above it.
    QString figure;
    QString median;
    QString target;
    // "yes" or "NO" against the target, "-" for a figure that has no target.
    QString holds;
};

// Filled by add() and written out by print() in the same order, so the order of the calls in main
// is the order of the table.
QList<Row> rows;

// The limit is an upper bound, itself still allowed. Without one the figure is only shown, not
// judged.
void add(const QString &figure, double value, const QString &unit, std::optional<double> limit = std::nullopt)
{
    // A figure that could not be measured still gets its row, and with a target it counts as "NO",
    // so a benchmark that fails cannot make the table look better.
    if (std::isnan(value)) {
        rows.append({ figure, QStringLiteral("not run"),
            limit ? QStringLiteral("<= %1 %2").arg(*limit).arg(unit) : QStringLiteral("-"),
            limit ? QStringLiteral("NO") : QStringLiteral("-") });
        return;
    }
    // Two decimals below 10 and one from there on: 0.834 shows as 0.83, 12.34 as 12.3.
    const QString shown = QString::number(value, 'f', value < 10 ? 2 : 1) + u' ' + unit;
    if (!limit) {
        rows.append({ figure, shown, QStringLiteral("-"), QStringLiteral("-") });
        return;
    }
    // The comparison takes the unrounded value, so 1.004 ms against a limit of 1 shows as "1.00
    // ms" and yet does not hold.
    rows.append({ figure, shown, QStringLiteral("<= %1 %2").arg(*limit).arg(unit),
        value <= *limit ? QStringLiteral("yes") : QStringLiteral("NO") });
}

// Goes over the rows twice: once for the widest cell of the first three columns, once to print
// them padded to it. The last column has nothing after it and needs no width.
void print()
{
    // Six is the length of "figure", "median" and "target", so the header fits even when the cells
    // under it are shorter.
    int widths[3] = { 6, 6, 6 };
    for (const Row &row : std::as_const(rows)) {
        widths[0] = std::max(widths[0], int(row.figure.size()));
        widths[1] = std::max(widths[1], int(row.median.size()));
        widths[2] = std::max(widths[2], int(row.target.size()));
    }
    const auto line = [&](const Row &row) {
        // The padded strings are temporaries whose bytes live until the end of this statement,
        // long enough for printf. Medians are set to the right so that their units line up.
        std::printf("%s | %s | %s | %s\n", qPrintable(row.figure.leftJustified(widths[0])),
            qPrintable(row.median.rightJustified(widths[1])), qPrintable(row.target.leftJustified(widths[2])),
            qPrintable(row.holds));
    };
    line({ QStringLiteral("figure"), QStringLiteral("median"), QStringLiteral("target"), QStringLiteral("holds") });
    // Three separators of 3 characters and "holds" with 5 make 14, so 15 beyond the widths covers
    // the header: at the narrowest 18 + 15 = 33 dashes over 32 characters.
    std::printf("%s\n", QByteArray(widths[0] + widths[1] + widths[2] + 15, '-').constData());
    for (const Row &row : std::as_const(rows))
        line(row);
}

} // namespace

// Runs the benchmark programs one after another, adds their rows as it goes and prints at the end.
// The exit status is 0 whatever the rows say, so a caller has to read the "holds" column.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        repetitions = std::max(1, atoi(argv[1]));
    // QStringLiteral needs a string literal, so ND_BENCH_DIR, like ND_PROGRAM and ND_BARE below,
    // has to be defined as a quoted string when this is compiled.
    const QString dir = QStringLiteral(ND_BENCH_DIR);

    // Start-up: the program beside the bare Qt window, in alternating runs; ratios are medians of paired runs.
    const auto startup = runDriver(dir + QStringLiteral("/bench_startup"),
        { QStringLiteral(ND_PROGRAM), QStringLiteral(ND_BARE), QString::number(repetitions * 4 + 1) });
    const auto first = [&](const char *name) { return startup.value(QLatin1StringView(name)).value(0); };
    add(QStringLiteral("start-up to first paint, bare Qt window (61-row table)"), first("startup_bare_ms"),
        QStringLiteral("ms"));
    add(QStringLiteral("start-up to first paint, existing store"), first("startup_existing_ms"), QStringLiteral("ms"));
    // Ratios are judged where plain times are not, since a time depends on the machine while both
    // sides of a ratio come from the same one.
    add(QStringLiteral("  existing store / bare window"), first("startup_existing_to_bare"), QStringLiteral("x"), 1.20);
    add(QStringLiteral("start-up to first paint, no store yet"), first("startup_empty_ms"), QStringLiteral("ms"));
    add(QStringLiteral("start-up to first paint, a shown day of 200 entries"), first("startup_longday_ms"),
        QStringLiteral("ms"));
    add(QStringLiteral("start-up to first paint, an empty store (its shown day has no entry)"),
        first("startup_emptyday_ms"), QStringLiteral("ms"));
    add(QStringLiteral("  200-entry day / empty store"), first("startup_longday_to_emptyday"), QStringLiteral("x"),
        1.05);
    add(QStringLiteral("  200-entry day / no store (the new store's syncs in it)"), first("startup_longday_to_empty"),
        QStringLiteral("x"));
    // The driver gives kB: 51,200 becomes 50.0 MB.
    add(QStringLiteral("peak memory at first paint, bare window"), first("peak_bare_kB") / 1024, QStringLiteral("MB"));
    add(QStringLiteral("peak memory at first paint, existing store"), first("peak_existing_kB") / 1024,
        QStringLiteral("MB"));
    add(QStringLiteral("  existing store / bare window"), first("peak_existing_to_bare"), QStringLiteral("x"));
    add(QStringLiteral("peak memory after start-up and three foods added through the sheet"),
        first("peak_added_kB") / 1024, QStringLiteral("MB"));
    add(QStringLiteral("  beside the bare window at its first paint"), first("peak_added_to_bare"), QStringLiteral("x"),
        1.25);

    auto app_ = runBenchmark(dir + QStringLiteral("/bench_app"));
    // Google Benchmark appends the argument and the kind of timing to the name, so show(50) looks
    // up "showDay/50/manual_time".
    const auto show = [&](int n) { return millis(app_.value(QStringLiteral("showDay/%1/manual_time").arg(n))); };
    add(QStringLiteral("change of day, to 0 entries (its write of the last date)"), show(0), QStringLiteral("ms"));
    add(QStringLiteral("change of day, to 10 entries"), show(10), QStringLiteral("ms"));
    add(QStringLiteral("change of day, to 50 entries, its write included"), show(50), QStringLiteral("ms"), 1.0);
    // Kept as an object because two rows read it: its real time, and the counter call_ms, which
    // Google Benchmark writes as a field beside the time.
    const QJsonObject change = app_.value(QStringLiteral("amountChange/iterations:200/manual_time"));
    add(QStringLiteral("an amount change on a 50-entry day until both tables have repainted"), millis(change),
        QStringLiteral("ms"), 1.0);
    add(QStringLiteral("  the call alone, its durable write included"), change[u"call_ms"].toDouble(),
        QStringLiteral("ms"));
    add(QStringLiteral("change of day, to 200 entries"), show(200), QStringLiteral("ms"));
    const QJsonObject longDay = app_.value(QStringLiteral("showLongDay/iterations:1/manual_time"));
    add(QStringLiteral("a day of 10,000 entries shown and painted"), millis(longDay), QStringLiteral("ms"), 60);
    add(QStringLiteral("  the heap it holds per entry"), longDay[u"kB_per_entry"].toDouble(), QStringLiteral("kB"),
        1.5);
    add(QStringLiteral("paint the nutrient summary (61 rows), warm"),
        millis(app_.value(QStringLiteral("paintNutrientTable"))), QStringLiteral("ms"), 1);
    add(QStringLiteral("  its first render into the image"),
        app_.value(QStringLiteral("paintNutrientTable"))[u"first_ms"].toDouble(), QStringLiteral("ms"));

    const auto food = runBenchmark(dir + QStringLiteral("/bench_food"));
    // Reads the counter median_us instead of the run's own time, so the figure shown is the median
    // over the repetitions of a median the benchmark worked out itself.
    const auto perFile = [&](const char *name) {
        return food.value(QStringLiteral("%1/iterations:1").arg(QLatin1StringView(name)))[u"median_us"].toDouble();
    };
    add(QStringLiteral("read one food's data from the build's table (Food::readXML of a catalogue food)"),
        perFile("foodFromTable"), QStringLiteral("us"));
    add(QStringLiteral("read one food file (Food::readXML of a food not in the table)"), perFile("foodReadXML"),
        QStringLiteral("us"));
    add(QStringLiteral("  the heap a read food holds"),
        food.value(QStringLiteral("foodMemory/iterations:1"))[u"bytes_per_food"].toDouble() / 1024,
        QStringLiteral("kB"));
    add(QStringLiteral("  path look-up"), perFile("pathLookup"), QStringLiteral("us"));
    add(QStringLiteral("  bare read of its bytes"), perFile("readBytes"), QStringLiteral("us"));
    add(QStringLiteral("  parse, QXmlStreamReader"), perFile("parseQXmlStreamReader"), QStringLiteral("us"));
    add(QStringLiteral("  parse, expat (in use)"), perFile("parseExpat"), QStringLiteral("us"));
    // The second argument in the run's name picks the way of reading: 0 one by one, 1 through
    // Food::readXMLOfEach.
    for (int n : { 50, 200, 7000 }) {
        add(QStringLiteral("read the files of %1 foods, one by one / Food::readXMLOfEach").arg(n),
            millis(food.value(QStringLiteral("readDay/%1/0").arg(n))), QStringLiteral("ms"));
        // Joins the second way's time to the row just added, giving a cell such as "12.3 ms / 4.56
        // ms". It must directly follow add(), which appends exactly one row on each of its paths;
        // print() measures the cells later, so the longer text still lines up.
        rows.last().median += QStringLiteral(" / ")
            + QString::number(millis(food.value(QStringLiteral("readDay/%1/1").arg(n))), 'f', 2)
            + QStringLiteral(" ms");
    }

    const auto search = runBenchmark(dir + QStringLiteral("/bench_search"));
    // Three counters of one run, each held to 1000 us. They are medians over the repetitions too:
    // max_us values of 800, 900, 950, 1100 and 1300 show as 950 and hold, though two of the five
    // went over.
    const auto keystroke = search.value(QStringLiteral("searchPerKeystroke"));
    add(QStringLiteral("search per keystroke (slips, other names on)"), keystroke[u"median_us"].toDouble(),
        QStringLiteral("us"), 1000);
    add(QStringLiteral("  slowest tenth of keystrokes"), keystroke[u"p90_us"].toDouble(), QStringLiteral("us"), 1000);
    add(QStringLiteral("  slowest keystroke"), keystroke[u"max_us"].toDouble(), QStringLiteral("us"), 1000);
    add(QStringLiteral("search index built (catalogue, other names, staples)"),
        millis(search.value(QStringLiteral("buildIndex"))), QStringLiteral("ms"));
    add(QStringLiteral("first keystroke, the build's index read from its file"),
        millis(search.value(QStringLiteral("firstKeystrokeKeptIndex"))), QStringLiteral("ms"), 10);
    add(QStringLiteral("first keystroke, index made from the names"),
        millis(search.value(QStringLiteral("firstKeystrokeUnbuilt"))), QStringLiteral("ms"));
    add(QStringLiteral("first keystroke, index built in idle time"),
        millis(search.value(QStringLiteral("firstKeystrokeBuilt"))), QStringLiteral("ms"), 1);
    add(QStringLiteral("keystroke after an own food is saved (index updated)"),
        millis(search.value(QStringLiteral("keystrokeAfterOwnFoodSaved"))), QStringLiteral("ms"), 5);

    const auto finder = runBenchmark(dir + QStringLiteral("/bench_finder"));
    add(QStringLiteral("foods rich in a nutrient: table mapped, ranking made, first list"),
        millis(finder.value(QStringLiteral("openFinder"))), QStringLiteral("ms"), 300);
    // The number after "rerank/" selects the case, and only the wording here tells what it means,
    // so the two must be changed together.
    add(QStringLiteral("  re-ranking, per 100 g"), millis(finder.value(QStringLiteral("rerank/0"))),
        QStringLiteral("ms"), 50);
    add(QStringLiteral("  re-ranking, per 100 kcal"), millis(finder.value(QStringLiteral("rerank/1"))),
        QStringLiteral("ms"), 50);
    add(QStringLiteral("  re-ranking, per measure, with the day's gap"),
        millis(finder.value(QStringLiteral("rerank/2"))), QStringLiteral("ms"), 50);
    add(QStringLiteral("  re-ranking, filtered by a word"), millis(finder.value(QStringLiteral("rerank/3"))),
        QStringLiteral("ms"), 50);
    const auto finderWindow = runBenchmark(dir + QStringLiteral("/bench_finderwindow"));
    add(QStringLiteral("Day > Foods Rich In... opened cold and painted"),
        millis(finderWindow.value(QStringLiteral("openWindow"))), QStringLiteral("ms"), 300);
    add(QStringLiteral("  a choice changed: ranked again and painted"),
        millis(finderWindow.value(QStringLiteral("rerankWindow"))), QStringLiteral("ms"), 50);
    // Comes from bench_finder, run earlier, although it stands among the window's rows.
    add(QStringLiteral("  the first word filter (names folded)"), millis(finder.value(QStringLiteral("firstFilter"))),
        QStringLiteral("ms"), 50);

    // The plan of the rest of the day: its time, and whether the solver proved the optimum in it.
    const auto plan = runBenchmark(dir + QStringLiteral("/bench_plan"));
    // Both tuples must deduce to one type for the loop to compile: writing just one of the limits
    // as an int, 200 beside 2000.0, would break it.
    for (const auto &[run, words, limit] : { std::tuple { "planRest/0/iterations:3", "everyday foods", 200.0 },
             std::tuple { "planRest/1/iterations:3", "the whole catalogue", 2000.0 } }) {
        const QJsonObject figures = plan.value(QLatin1StringView(run));
        // The counter is a median over the repetitions, hence the threshold: with values of 1 or
        // 0, three proofs in five give 1 and "proved", while two in four give 0.5 and "not
        // proved".
        add(QStringLiteral("plan of the rest of the day, %1 (%2 candidates, optimum %3)")
                .arg(QLatin1StringView(words))
                .arg(figures[u"candidates"].toDouble())
                .arg(figures[u"proved"].toDouble() > 0.5 ? QStringLiteral("proved") : QStringLiteral("not proved")),
            millis(figures), QStringLiteral("ms"), limit);
    }

    const auto planWindow = runBenchmark(dir + QStringLiteral("/bench_planwindow"));
    for (const auto &[run, words] : { std::pair { "planInWindow/0/iterations:3/manual_time", "everyday foods" },
             std::pair { "planInWindow/1/iterations:3/manual_time", "the whole catalogue" } }) {
        const QJsonObject figures = planWindow.value(QLatin1StringView(run));
        add(QStringLiteral("Day > Plan the Rest of the Day..., %1: planned and shown").arg(QLatin1StringView(words)),
            millis(figures), QStringLiteral("ms"));
        // The empty run is tested here because only millis() does that by itself; a counter that
        // is absent reads as 0, which would meet the limit of 50 ms.
        add(QStringLiteral("  the longest pause of the GUI thread meanwhile"),
            figures.isEmpty() ? std::nan("") : figures[u"pause_ms"].toDouble(), QStringLiteral("ms"), 50);
    }

    const auto stall = runBenchmark(dir + QStringLiteral("/bench_stall"));
    // The first of each pair must equal the benchmark's full run name, its fixed iterations
    // included; the second is only the wording of the row.
    for (const auto &[run, words] :
        { std::pair { "historyWholeDiary/iterations:3/manual_time", "History, the whole of a 30-year diary" },
            std::pair { "historyResize/iterations:6/manual_time", "History of 30 years, a resize step" },
            std::pair { "historyChangeOfPeriod/iterations:3/manual_time", "History, 30 years to the last 365 days" },
            std::pair { "reportCount/iterations:3/manual_time", "File > Report..., 30 years: the days counted" },
            std::pair { "savePdf/iterations:3/manual_time", "File > Report..., 30 years: Save PDF" },
            std::pair { "mergePreview/iterations:3/manual_time", "File > Merge Diary..., 10 years into 30: preview" },
            std::pair { "mergeApply/iterations:3/manual_time", "File > Merge Diary..., 10 years into 30: apply" },
            std::pair { "syncNothingNew/iterations:5/manual_time", "Sync of two 10-year diaries: a pass, nothing new" },
            std::pair { "syncShownDayChanged/iterations:5/manual_time",
                "Sync of two 10-year diaries: the shown day changed" } }) {
        // Gives two rows, and a third only for a run that reports the counter progress. That one
        // is turned round to fit an upper bound: progress 1 becomes 0 and meets the limit of 0,
        // progress 0 becomes 1 and does not.
        const QJsonObject figures = stall.value(QLatin1StringView(run));
        add(QStringLiteral("%1: done").arg(QLatin1StringView(words)), millis(figures), QStringLiteral("ms"));
        add(QStringLiteral("  the longest GUI-thread stall meanwhile"),
            figures.isEmpty() ? std::nan("") : figures[u"stall_ms"].toDouble(), QStringLiteral("ms"), 50);
        // 1 where the action took no more than 300 ms or showed its progress.
        if (figures.contains(u"progress"))
            add(QStringLiteral("  past 300 ms, progress not shown (0: shown or not needed)"),
                1.0 - figures[u"progress"].toDouble(), QStringLiteral(""), 0);
    }
    const QJsonObject memory = stall.value(QStringLiteral("reportMemory/iterations:1"));
    // The two peaks stand in the label for reference, and only their ratio is judged: thirty years
    // may take at most 1.2 times the memory of a week.
    add(QStringLiteral("report command, 30 years: peak memory (%1 MiB) / a week's (%2 MiB)")
            .arg(memory[u"thirty_MiB"].toDouble(), 0, 'f', 1)
            .arg(memory[u"week_MiB"].toDouble(), 0, 'f', 1),
        memory.isEmpty() ? std::nan("") : memory[u"ratio"].toDouble(), QStringLiteral("x"), 1.2);

    const auto recent = runBenchmark(dir + QStringLiteral("/bench_recent"));
    add(QStringLiteral("recent foods at the sheet's opening, ten-year store"),
        millis(recent.value(QStringLiteral("recentFoods/iterations:30/manual_time"))), QStringLiteral("ms"), 20);

    const auto store = runBenchmark(dir + QStringLiteral("/bench_store"));
    // The key repeats what bench_store.cpp registers: the capture "empty" of writeDay with
    // Iterations(50) and UseManualTime(). Changing the iterations there without changing them here
    // turns the row into "not run". The captures tenYearsChanging and syncState run as well but
    // get no row.
    add(QStringLiteral("write one day record, empty store"),
        millis(store.value(QStringLiteral("writeDay/empty/iterations:50/manual_time"))), QStringLiteral("ms"), 1);
    add(QStringLiteral("write one day record, ten-year store"),
        millis(store.value(QStringLiteral("writeDay/tenYears/iterations:50/manual_time"))), QStringLiteral("ms"), 1);

    // Sync between two ten-year diaries of different foods through one folder.
    const auto sync = runBenchmark(dir + QStringLiteral("/bench_sync"));
    // Times the desk's pass alone; the laptop's change and its own pass before it are outside the
    // clock.
    add(QStringLiteral("sync pass between two ten-year diaries, a day changed on the other"),
        millis(sync.value(QStringLiteral("syncPass/oneDayChanged/iterations:5/manual_time"))), QStringLiteral("ms"),
        300);
    // This run has a single iteration, since only the first pass finds all ten years new. Further
    // samples come from the repetitions, which each build two fresh diaries.
    add(QStringLiteral("  the first pass: the other's ten years all come in"),
        millis(sync.value(QStringLiteral("syncPass/first/iterations:1/manual_time"))), QStringLiteral("ms"), 300);
    // The time covers encoding the state and publishing it; reading it from the store is done once
    // before the loop.
    const QJsonObject file = sync.value(QStringLiteral("writeFile/iterations:5/manual_time"));
    add(QStringLiteral("write this device's file, ten years (%1 MB)").arg(file[u"file_MB"].toDouble(), 0, 'f', 1),
        millis(file), QStringLiteral("ms"), 100);
    const QJsonObject passMemory = sync.value(QStringLiteral("passMemory/iterations:1/manual_time"));
    // The ratio sets the peak above the resident memory held before the pass against the size of
    // the desk's store file: 30,000 kB over a store of 25 MB is 1.17 and holds. The three medians
    // are taken separately, so dividing the two sizes in the label may not give exactly the ratio
    // shown.
    add(QStringLiteral("memory of a first pass above the baseline, to the diary's size (%1 MB of %2 MB)")
            .arg(passMemory[u"above_baseline_MB"].toDouble(), 0, 'f', 1)
            .arg(passMemory[u"diary_MB"].toDouble(), 0, 'f', 1),
        passMemory.isEmpty() ? std::nan("") : passMemory[u"ratio"].toDouble(), QStringLiteral("x"), 1.5);

    const auto history = runBenchmark(dir + QStringLiteral("/bench_history"));
    add(QStringLiteral("history of a year of 10 entries a day, a food of its own each"),
        millis(history.value(QStringLiteral("historyOfAYear/spread"))), QStringLiteral("ms"), 150);
    add(QStringLiteral("history of a year of 10 entries a day, 150 foods that come back"),
        millis(history.value(QStringLiteral("historyOfAYear/repertoire"))), QStringLiteral("ms"), 150);
    // The word serves both as the capture in the run's name and as the option shown in the label,
    // so "entries" reads "exportTenYears/entries/iterations:3" and is shown as "--entries".
    for (const char *kind : { "entries", "totals" }) {
        const QJsonObject run
            = history.value(QStringLiteral("exportTenYears/%1/iterations:3").arg(QLatin1StringView(kind)));
        add(QStringLiteral("export ten years of 8 entries a day, --%1 (%2 MB)")
                .arg(QLatin1StringView(kind))
                .arg(run[u"MB"].toDouble(), 0, 'f', 1),
            millis(run), QStringLiteral("ms"), 2000);
        add(QStringLiteral("  its peak heap, the day records read included"), run[u"peak_heap_MB"].toDouble(),
            QStringLiteral("MB"));
    }

    const QJsonObject thirty = history.value(QStringLiteral("exportThirtyYears/iterations:3"));
    add(QStringLiteral("export --entries of thirty years, streamed (%1 MB)").arg(thirty[u"MB"].toDouble(), 0, 'f', 1),
        millis(thirty), QStringLiteral("ms"), 1000);
    add(QStringLiteral("  its peak heap, the day records read included"), thirty[u"peak_heap_MB"].toDouble(),
        QStringLiteral("MB"));

    const auto report = runBenchmark(dir + QStringLiteral("/bench_report"));
    const QJsonObject year = report.value(QStringLiteral("reportOfAYear/iterations:5/manual_time"));
    // The size in the label is rounded to whole kB by the precision of 0.
    add(QStringLiteral("report of a year, 10 foods of their own a day, command to PDF (%1 kB)")
            .arg(year[u"kB"].toDouble(), 0, 'f', 0),
        millis(year), QStringLiteral("ms"), 1000);
    add(QStringLiteral("  its two pages alone, figures to PDF bytes"),
        millis(report.value(QStringLiteral("pagesOfAYear"))), QStringLiteral("ms"));

    // Has to come last, as the column widths depend on all the rows. Until here only the
    // children's error output has reached the terminal.
    print();
    return 0;
}
