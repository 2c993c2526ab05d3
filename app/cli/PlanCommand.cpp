// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary plan`: the foods and amounts that close the day's gaps at once, as CSV, without a window or a
// display, beside a running program.
#include "app/cli/Command.h"

#include "app/desktop/ProgramModule.h"
#include "model/day/DailyValues.h"
#include "model/day/DayTotals.h"
#include "model/exchange/CsvExport.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/FoodXmlTable.h"
#include "model/food/NutrientValues.h"
#include "model/plan/DayPlan.h"
#include "model/search/NutrientRanking.h"
#include "model/search/SearchTerms.h"
#include "model/store/DayRecord.h"
#include "model/store/StoreReader.h"

#include <cstdio>

namespace CommandLine {
namespace {

// check, run and the option table in planCommand share these names, so a renamed option stays the
// same in all three.
const QString dayOption = QStringLiteral("day");
const QString fromOption = QStringLiteral("from");
const QString maxFoodsOption = QStringLiteral("max-foods");
const QString excludeOption = QStringLiteral("exclude");
// check both tests against this bound and quotes it in its message. The help text spells out "1 to
// 50" by itself and has to be changed along with it.
constexpr int mostFoods = 50;

// Returns the message for the first option value that cannot be used, or a null string when there
// is nothing to object to. run converts the same values again without testing them, so whatever it
// relies on has to be refused here.
QString check(const Invocation &invocation)
{
    if (invocation.isSet(fromOption) && !DayPlan::sourceFromKey(invocation.value(fromOption)))
        return QCoreApplication::translate("CommandLine", "--from: \"%1\" is none of everyday, recent, all")
            .arg(invocation.value(fromOption));
    if (invocation.isSet(maxFoodsOption)) {
        // toInt gives 0 and clears ok for text such as "5x", so both the flag and the range are
        // tested: "0" and "51" convert well but fall outside 1 to 50.
        bool ok = false;
        const int n = invocation.value(maxFoodsOption).toInt(&ok);
        if (!ok || n < 1 || n > mostFoods)
            return QCoreApplication::translate("CommandLine", "--max-foods: \"%1\" is not a number from 1 to %2")
                .arg(invocation.value(maxFoodsOption))
                .arg(mostFoods);
    }
    return QString();
}

// Six significant digits, as the export writes by default: 114.8 kcal, not the float's 114.799995.
QByteArray planNumber(float value)
{
    // QByteArray::number writes a point as the decimal sign in every locale, so a number cannot
    // bring a stray comma into the CSV. From a million on, six digits turn to exponent form:
    // 1234567 is written 1.23457e+06.
    return QByteArray::number(double(value), 'g', 6);
}

// Reads everything from the store first, then loads the solver, builds the catalogue with the
// user's own foods, sums the day and asks DayPlan for the plan. The CSV is put together in memory
// and written at the end, so a run that fails on the way leaves standard output empty.
int run(const Invocation &invocation)
{
    const QDate day = invocation.isSet(dayOption) ? invocation.date(dayOption) : QDate::currentDate();
    DayPlan::Options options;
    options.source = DayPlan::sourceFromKey(invocation.value(fromOption)).value_or(DayPlan::Source::Everyday);
    // Without the option, maxFoods keeps the default that DayPlan::Options gives it.
    if (invocation.isSet(maxFoodsOption))
        options.maxFoods = invocation.value(maxFoodsOption).toInt();

    StoreReader reader(invocation.store);
    QList<DayValue> days;
    QHash<QString, QByteArray> ownXml;
    QSet<QString> hidden;
    DailyValues::Values targets {};
    DailyValues dailyValues(targets);
    // The first day is counted so that the window includes the planned day: with 30 recent days
    // and a plan for 30 March, the reading starts at 1 March. The chain stops at the first call
    // that fails. targets is the array handed to DailyValues, so it holds the daily values only
    // after read has succeeded.
    if (!reader.open() || !reader.dayValues(day.addDays(1 - DayPlan::recentDays), day, days)
        || !reader.ownFoods(ownXml, &hidden) || !dailyValues.read(reader))
        return invocation.fail(exitStore, reader.errorString());

    QString moduleErrors;
    // The solver is found by name at run time and cast to its type, which the compiler cannot
    // check: PlanSolver::Function has to match the function the module exports.
    const auto solve = reinterpret_cast<PlanSolver::Function>(ProgramModule::resolve(
        PlanSolver::moduleName, PlanSolver::functionName, invocation.program.historyModuleDir, &moduleErrors));
    if (!solve)
        return invocation.fail(exitStore,
            QCoreApplication::translate("CommandLine", "the plan's solver cannot be loaded:%1").arg(moduleErrors));

    std::vector<NutrientRanking::Food> ownFoods;
    for (auto food = ownXml.cbegin(); food != ownXml.cend(); ++food) {
        // Foods the store reports as hidden are never offered in a plan. They stay in ownXml, so a
        // day that already has one as an entry can still look it up.
        if (hidden.contains(food.key()))
            continue;
        if (std::optional<NutrientRanking::Food> own = NutrientRanking::ownFoodOf(food.key(), food.value()))
            ownFoods.push_back(std::move(*own));
    }
    // The same foods in the same order at every run, whatever order the store gave them in.
    std::sort(ownFoods.begin(), ownFoods.end(), [](const auto &a, const auto &b) { return a.name < b.name; });
    // The table takes over ownXml, so this has to come after the loop above has read it. bundle is
    // given only the address of the table, which is declared first and so outlives it.
    const FoodXmlTable own(std::move(ownXml));
    Bundle bundle = Bundle::mainBundle();
    bundle.setFoodSource(&own);

    DayPlan::Day planned;
    planned.targets = targets;
    planned.aims = dailyValues.aims();
    planned.upperLimits = DayPlan::upperLimits([&](int n) { return dailyValues.upperLimit(n); });
    QSet<QString> recent;
    std::vector<std::unique_ptr<Food>> entries;
    for (const DayValue &value : std::as_const(days)) {
        // Names are collected from every day in the window, the planned day included, while only
        // the planned day is decoded and added to the totals.
        for (const QString &name : DayRecord::names(value.value))
            recent.insert(name);
        if (value.date != day)
            continue;
        for (DayRecord::Entry &entry : DayRecord::decode(value.value, bundle).entries) {
            const DayTotals::Amounts amounts = DayTotals::summedAmounts(*entry.food);
            for (int n = 0; n < NutrientTable::count; ++n)
                planned.totals[size_t(n)] += amounts[size_t(n)];
            entries.push_back(std::move(entry.food));
        }
    }

    const NutrientRanking ranking(
        NutrientValues::main(), std::move(ownFoods), SearchTerms::load(Bundle::mainBundle()).staples);
    // This is where --from and --exclude take effect: the solver sees only the foods left after
    // the source, the recent names and the excluded words have been applied.
    const std::vector<DayPlan::Candidate> candidates
        = DayPlan::candidates(ranking.foods(), options.source, recent, invocation.values(excludeOption));
    const DayPlan::Result result = DayPlan::plan(planned, candidates, options, solve);
    if (!result.hasPlan())
        return invocation.fail(
            exitStore, QCoreApplication::translate("CommandLine", "no plan: %1").arg(result.statusText()));

    QByteArray csv = "Food,Amount,Unit,Grams,Energy (kcal)\n";
    for (const DayPlan::Item &item : result.items) {
        // The unit as the window shows it ("½ cup, chopped").
        Food food(item.name, bundle);
        food.getUnitNames();
        csv += CsvExport::field(item.name) + ',' + planNumber(item.amount) + ','
            + CsvExport::field(food.shownUnit(item.unit)) + ',' + planNumber(item.grams) + ',' + planNumber(item.kcal)
            + '\n';
    }
    // The empty line separates the two tables, which have different columns.
    csv += "\nNutrient,Day,With plan,Daily value,Aim\n";
    for (int n = 0; n < NutrientTable::count; ++n) {
        csv += CsvExport::field(QStringLiteral("%1 (%2)").arg(NutrientTable::name(n), NutrientTable::unit(n))) + ','
            + planNumber(planned.totals[size_t(n)]) + ',' + planNumber(result.withPlan[size_t(n)]) + ','
            + planNumber(targets[size_t(n)]) + ',' + DailyValueAims::key(planned.aims[size_t(n)]).toUtf8() + '\n';
    }
    std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
    std::fflush(stdout);
    // A plan that was not proved optimal is still printed and still ends with status 0; only this
    // message tells it apart.
    if (result.status != PlanSolution::Status::Optimal)
        invocation.tell(
            QCoreApplication::translate("CommandLine", "best found: the optimum was not proved in the time limit"));
    for (const QString &note : result.overAlready + result.unreachable)
        invocation.tell(note);
    return 0;
}

} // namespace

// The command's row in the table of commands (CommandLine.cpp). Every row has this shape, the fields of Command.h in
// their order, as the rows of a table do.
Command planCommand()
{
    // exclude is the one option marked true here: it may be given several times, and run reads it
    // with values() instead of value().
    return {
        .name = QStringLiteral("plan"),
        .arguments = QCoreApplication::translate(
            "CommandLine", "[--day YYYY-MM-DD] [--from everyday|recent|all] [--max-foods N] [--exclude WORD]..."),
        .summary
        = QCoreApplication::translate("CommandLine", "print the foods and amounts that close the day's gaps, as CSV"),
        .help = QCoreApplication::translate("CommandLine",
            "Usage: nutrient-diary plan [--day YYYY-MM-DD] [--from everyday|recent|all] [--max-foods N]\n"
            "                           [--exclude WORD]...\n"
            "Prints a plan of the rest of the day (today unless --day names another) as CSV: the foods and amounts\n"
            "that bring the day closest to every daily value at once without passing a limit (Food, Amount, Unit,\n"
            "Grams, Energy), then each nutrient's value for the day, with the plan, its daily value and its aim.\n"
            "  --from       the foods to choose from: everyday (the default: the foods of the last 30 days, your own\n"
            "               foods and the staples), recent (the last 30 days only) or all (the whole catalogue)\n"
            "  --max-foods  at most N foods (6 unless given; 1 to 50)\n"
            "  --exclude    leave out the foods whose name has a word beginning so, in any case (\"fish\"); again\n"
            "               for more words\n"
            "What the foods cannot reach, a limit the day has passed already and a plan not proved optimal in the\n"
            "time limit (\"best found\") are said on standard error. The plan is a guide, not medical advice.\n"),
        .options = { { dayOption, dateValue }, { fromOption, QStringLiteral("SOURCE") },
            { maxFoodsOption, QStringLiteral("N") }, { excludeOption, QStringLiteral("WORD"), true } },
        .check = check,
        .run = run,
    };
}

} // namespace CommandLine
