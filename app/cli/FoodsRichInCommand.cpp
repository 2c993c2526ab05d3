// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary foods-rich-in NUTRIENT`: the list of Day > Foods Rich In... for a day, as CSV, without a window or a
// display, beside a running program: each food with its amount per the basis, the grams that supply what the day
// lacks of a target and the kcal they cost.
#include "app/cli/Command.h"

#include "model/day/DailyValues.h"
#include "model/day/History.h"
#include "model/exchange/CsvExport.h"
#include "model/food/Bundle.h"
#include "model/food/FoodXmlTable.h"
#include "model/food/NutrientValues.h"
#include "model/search/NutrientRanking.h"
#include "model/search/RecentFoods.h"
#include "model/search/SearchTerms.h"
#include "model/store/StoreReader.h"

#include <QHash>

#include <cstdio>

namespace CommandLine {
namespace {

// Ranks foods for one nutrient on one day and prints them as CSV. choiceOf reads the nutrient,
// basis and row count twice: as the check, where its error ends the command, and again in run,
// which relies on that and uses the nutrient as an index. run then reads a span of days, the
// user's own foods and the targets from the store, and has History total the one day.
// optionsForDay turns that total and the target into the way of ranking, which also settles the
// basis named in the header and whether grams and kcal are filled in.
constexpr int defaultCount = 20;

// The nutrient by its name, without case, or by the start of one name only ("vitamin c", "b12" is no start, "folate").
int nutrientNamed(const QString &text, QStringList *candidates)
{
    const QString wanted = text.trimmed();
    // Starts are only collected while the loop goes on, so a full match further down the table
    // still wins over an earlier name that merely begins with the text. `candidates` may therefore
    // hold names even when a nutrient is returned.
    QList<int> starts;
    for (int n = 0; n < NutrientTable::count; ++n) {
        if (NutrientTable::name(n).compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
        // Every name starts with an empty text, so blank input is kept out here; it ends as -1
        // without candidates.
        if (!wanted.isEmpty() && NutrientTable::name(n).startsWith(wanted, Qt::CaseInsensitive)) {
            starts.append(n);
            candidates->append(NutrientTable::name(n));
        }
    }
    // Two or more starts are ambiguous and give -1, with the names in `candidates` for the
    // message.
    return starts.size() == 1 ? starts.front() : -1;
}

// Six significant digits, as the export writes them unless asked for the exact float.
QByteArray figure(float value)
{
    // 12.345678 becomes 12.3457, and 1234567 becomes 1.23457e+06. The decimal sign is a point in
    // every locale, so a figure never brings a comma into the CSV.
    return QByteArray::number(double(value), 'g', 6);
}

QString basisText(NutrientRanking::Basis basis)
{
    // There is no default label, so a compiler can warn when a basis is added without a text.
    switch (basis) {
    case NutrientRanking::Basis::Per100Kcal:
        return QStringLiteral("per 100 kcal");
    case NutrientRanking::Basis::PerMeasure:
        return QStringLiteral("per first measure");
    case NutrientRanking::Basis::Per100Grams:
        break;
    }
    return QStringLiteral("per 100 g");
}

// The nutrient, the basis and the count the options give; the error when they give none.
struct Choice
{
    // -1 means no nutrient; the other two fields start as what holds when --per or -n is not
    // given.
    int nutrient = -1;
    NutrientRanking::Basis basis = NutrientRanking::Basis::Per100Grams;
    int rows = defaultCount;
};

Choice choiceOf(const Invocation &invocation, QString *error)
{
    Choice choice;
    QStringList candidates;
    // There is exactly one positional argument: the row sets `needs`, and execute refuses none or
    // several before it calls the check.
    const QString named = invocation.positional.constFirst();
    choice.nutrient = nutrientNamed(named, &candidates);
    // Returns at once, so that a later complaint about --per or -n cannot replace this one. More
    // than one candidate means the text was ambiguous, otherwise nothing matched.
    if (choice.nutrient < 0) {
        *error = candidates.size() > 1
            ? QCoreApplication::translate("CommandLine", "\"%1\" could be %2")
                  .arg(named, candidates.join(QStringLiteral(", ")))
            : QCoreApplication::translate("CommandLine", "no nutrient is called \"%1\"").arg(named);
        return choice;
    }
    if (invocation.isSet(u"per"_qs)) {
        const QString text = invocation.value(u"per"_qs);
        // The spelling is compared with case: "100KCAL" is refused.
        if (text == u"100kcal"_qs)
            choice.basis = NutrientRanking::Basis::Per100Kcal;
        else if (text == u"measure"_qs)
            choice.basis = NutrientRanking::Basis::PerMeasure;
        else if (text != u"100g"_qs)
            *error = QCoreApplication::translate("CommandLine", "--per: \"%1\" is none of 100g, 100kcal, measure")
                         .arg(text);
    }
    if (invocation.isSet(u"n"_qs)) {
        bool ok = false;
        choice.rows = invocation.value(u"n"_qs).toInt(&ok);
        // "abc" and 3000000000, which does not fit an int, fail in toInt; 0 converts but is no
        // count.
        if (!ok || choice.rows < 1)
            *error = QCoreApplication::translate("CommandLine", "-n: \"%1\" is not a count of rows")
                         .arg(invocation.value(u"n"_qs));
    }
    return choice;
}

int run(const Invocation &invocation)
{
    QString error;
    const Choice choice = choiceOf(invocation, &error);
    const int nutrient = choice.nutrient;
    const NutrientRanking::Basis basis = choice.basis;
    const int rows = choice.rows;
    // execute has already refused a --day that is no date, so an invalid one does not get here.
    const QDate date = invocation.isSet(u"day"_qs) ? invocation.date(u"day"_qs) : QDate::currentDate();

    // The day's totals, the daily values and the recent foods, as the program would have them.
    StoreReader reader(invocation.store);
    QList<DayValue> values;
    QHash<QString, QByteArray> ownXml;
    DailyValues::Values targets {};
    DailyValues dailyValues(targets);
    // The span counts the day itself, hence 1 minus the number of days: a defaultDays of 7 would
    // start six days before `date`.
    if (!reader.open() || !reader.dayValues(date.addDays(1 - RecentFoods::defaultDays), date, values)
        || !reader.ownFoods(ownXml) || !dailyValues.read(reader))
        return invocation.fail(exitStore, reader.errorString());
    QHash<QDate, QByteArray> records;
    for (const DayValue &value : values)
        records.insert(value.date, value.value);
    // A day without a record gives an empty byte array, the hash's default.
    const QStringList recent = RecentFoods::fromRecords([&records](QDate d) { return records.value(d); }, date);

    // The table gets a copy because ownXml is gone through again below for the ranking.
    const FoodXmlTable own { QHash<QString, QByteArray>(ownXml) };
    Bundle bundle = Bundle::mainBundle();
    bundle.setFoodSource(&own);
    History history(bundle);
    QList<DayValue> shown;
    // The earlier days served only the recent foods; the total must come from this day alone.
    for (const DayValue &value : values) {
        if (value.date == date)
            shown.append(value);
    }
    history.load(date, date, shown);
    // A day that is not stored counts as nothing eaten, so its total is 0.
    const float total = history.days().isEmpty() ? 0.0f : history.days().front().totals[size_t(nutrient)];

    std::vector<NutrientRanking::Food> ownFoods;
    for (auto it = ownXml.cbegin(); it != ownXml.cend(); ++it) {
        // An own food from which ownFoodOf makes no entry is left out of the ranking without a
        // message.
        if (std::optional<NutrientRanking::Food> food = NutrientRanking::ownFoodOf(it.key(), it.value()))
            ownFoods.push_back(std::move(*food));
    }
    const NutrientValues &table = NutrientValues::main();
    if (!table.errorString().isEmpty())
        return invocation.fail(exitStore, table.errorString());
    // ownFoods is moved away here. Rows refer to foods by their index in ranking.foods(), not in
    // this vector.
    const NutrientRanking ranking(table, std::move(ownFoods), SearchTerms::load(Bundle::mainBundle()).staples);
    const NutrientRanking::Options options = NutrientRanking::optionsForDay(basis, dailyValues.aim(nutrient),
        targets[size_t(nutrient)], total, QSet<QString>(recent.cbegin(), recent.cend()));
    const QList<NutrientRanking::Row> ranked = ranking.rank(nutrient, options);

    // A limit is ranked per 100 kcal whatever --per says, and the header must name the basis the
    // figures really have.
    const NutrientRanking::Basis shownBasis = options.leastFirst ? NutrientRanking::Basis::Per100Kcal : basis;
    QByteArray csv = "Food,"
        + CsvExport::field(
            QStringLiteral("%1 (%2 %3)")
                .arg(NutrientTable::name(nutrient), NutrientTable::unit(nutrient), basisText(shownBasis)))
        + ",Grams,kcal\n";
    // Stops at whichever ends first: with 5 ranked foods and -n 20 there are 5 rows, and with none
    // just the header.
    for (qsizetype k = 0; k < ranked.size() && k < rows; ++k) {
        const NutrientRanking::Row &row = ranked.at(k);
        csv += CsvExport::field(ranking.foods().at(size_t(row.food)).name) + ',' + figure(row.value) + ',';
        // Without a shortfall the last two columns stay empty but keep their commas: a value of
        // 120 gives "Name,120,,", four fields like the header.
        if (options.missing)
            csv += figure(row.grams) + ',' + figure(row.kcal);
        else
            csv += ',';
        csv += '\n';
    }
    // Output starts only here, after every exit for a diary or table error, so such a run prints
    // no CSV.
    std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : exitUsage;
}

} // namespace

// The command's row in the table of commands (CommandLine.cpp). Every row has this shape, the fields of Command.h in
// their order, as the rows of a table do.
Command foodsRichInCommand()
{
    // `day` carries dateValue, which makes execute check its form; the one-letter name `n` is
    // typed as -n.
    return {
        .name = QStringLiteral("foods-rich-in"),
        .arguments
        = QCoreApplication::translate("CommandLine", "NUTRIENT [--day YYYY-MM-DD] [--per 100g|100kcal|measure] [-n N]"),
        .summary
        = QCoreApplication::translate("CommandLine", "the foods that make up a day's shortfall of a nutrient, as CSV"),
        .help = QCoreApplication::translate("CommandLine",
            "Usage: nutrient-diary foods-rich-in NUTRIENT [--day YYYY-MM-DD] [--per 100g|100kcal|measure] [-n N]\n"
            "Prints the foods of Day > Foods Rich In... for the day (today unless --day) as CSV: the food, its amount\n"
            "per the basis (per 100 g unless --per), and while the day is short of a target the grams that supply\n"
            "what is missing and the kcal they cost, fewest kcal first. Your everyday foods (recent, your own,\n"
            "staples) come first, ingredients nobody eats as such last; a food counts for a gap only when the grams\n"
            "fit a portion. A limit lists the foods with the least of it per 100 kcal. The first N rows (20 unless\n"
            "-n). NUTRIENT is a name of the daily-value table (\"Vitamin C\", \"Calcium\") or the start of one.\n"),
        .options = { { u"day"_qs, dateValue }, { u"per"_qs, u"BASIS"_qs }, { u"n"_qs, u"N"_qs } },
        .needs = QCoreApplication::translate("CommandLine", "a nutrient"),
        .check = checkedBy<choiceOf>,
        .run = run,
    };
}

} // namespace CommandLine
