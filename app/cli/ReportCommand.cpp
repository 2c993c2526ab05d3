// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ReportCommand.h"

#include "app/cli/CommandLine.h"

#include "app/cli/ExportCommand.h"
#include "app/history/HistoryMenu.h"
#include "model/exchange/CsvExport.h"
#include "model/day/DailyValues.h"
#include "model/food/FoodXmlTable.h"
#include "model/day/History.h"
#include "model/search/NutrientRanking.h"
#include "model/store/Preferences.h"
#include "model/report/ReportFigures.h"
#include "model/store/StoreReader.h"
#include "views/ReportChart.h"
#include "views/ReportDocument.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace ReportCommand {
namespace {

using CommandLine::exitStore;
using CommandLine::exitUsage;
// The period when none is given: the last 30 days, today included.
constexpr int defaultDays = 30;

int fail(int status, const QString &message)
{
    return CommandLine::fail("report", status, message);
}

} // namespace

QString usage()
{
    return QStringLiteral(
        "Usage: nutrient-diary report [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]\n"
        "Writes a two-page PDF of the period's intake against the daily values: averages, days at or above,\n"
        "upper limits, the lowest nutrients and the foods that gave most. The last 30 days unless --from or --to\n"
        "say otherwise; report.pdf unless --output names another file (- for standard output).\n");
}

int run(int argc, char **argv, const QString &moduleFolder)
{
    // The chart is a widget, drawn without a screen: no display is needed, nor used when there is one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    parser.addOptions({ from, to, output, help });
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    if (!parser.parse(app.arguments()))
        return fail(exitUsage, parser.errorText() + QStringLiteral(" (see --help)"));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usage()), stdout);
        return 0;
    }
    if (parser.positionalArguments() != QStringList { QStringLiteral("report") })
        return fail(exitUsage,
            QStringLiteral("unexpected argument \"%1\" (see --help)").arg(parser.positionalArguments().value(1)));
    for (const QCommandLineOption *option : { &from, &to, &output }) {
        if (parser.values(*option).size() > 1)
            return fail(exitUsage, QStringLiteral("--%1 is given more than once").arg(option->names().constFirst()));
    }

    QDate first;
    QDate last;
    for (const auto &[option, day] : { std::pair { &from, &first }, std::pair { &to, &last } }) {
        if (!parser.isSet(*option))
            continue;
        const QString text = parser.value(*option);
        const std::optional<QDate> parsed = ExportCommand::parseDate(text);
        if (!parsed)
            return fail(exitUsage,
                QStringLiteral("--%1: \"%2\" is not a date of the form YYYY-MM-DD")
                    .arg(option->names().constFirst(), text));
        *day = *parsed;
    }
    // An open end is the 30 days before or after the given one, and never past today when --to is not given.
    if (!last.isValid())
        last = first.isValid() ? std::min(first.addDays(defaultDays - 1), QDate::currentDate()) : QDate::currentDate();
    if (!first.isValid())
        first = last.addDays(1 - defaultDays);
    if (first > last)
        return fail(exitUsage,
            QStringLiteral("--from %1 is after --to %2").arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate)));

    const QString storePath = Preferences::defaultPath();
    const QString outputPath = parser.isSet(output) ? parser.value(output) : QStringLiteral("report.pdf");
    const bool toStdout = outputPath == QStringLiteral("-");
    if (outputPath.isEmpty())
        return fail(exitUsage, QStringLiteral("--output needs a file name"));
    if (!toStdout && ExportCommand::isPartOfStore(outputPath, storePath))
        return fail(exitUsage, QStringLiteral("cannot write %1: it is the diary itself").arg(outputPath));

    StoreReader reader(storePath);
    QList<DayValue> values;
    QHash<QString, QByteArray> ownFoods;
    DailyValues::Values targets {};
    DailyValues dailyValues(targets);
    if (!reader.open() || !reader.dayValues(first, last, values) || !reader.ownFoods(ownFoods)
        || !dailyValues.read(reader))
        return fail(exitStore, reader.errorString());

    // The user's own foods are read behind the catalogue, as in the program.
    const FoodXmlTable own(std::move(ownFoods));
    Bundle bundle = Bundle::mainBundle();
    bundle.setFoodSource(&own);
    History history(bundle);
    history.load(first, last, values);

    ReportDocument document(ReportFigures(history, targets, dailyValues.preset()), QDate::currentDate());
    QString moduleErrors;
    const auto chart = reinterpret_cast<ReportChart::Function>(
        HistoryMenu::resolve(ReportChart::functionName, moduleFolder, &moduleErrors));
    if (!chart)
        std::fprintf(stderr, "nutrient-diary report: the chart is left out: %s\n", qPrintable(moduleErrors));
    document.setChartPainter(chart, QStringLiteral("the history module is missing"));
    document.setRichFoods([](int nutrient) { return NutrientRanking::everydayFoodsRichIn(nutrient, 3); });
    const QByteArray pdf = document.pdf(ReportDocument::pageSizeFor(ReportDocument::paperLocale()));

    if (!toStdout) {
        QString error;
        if (!CsvExport::save(outputPath, pdf, &error))
            return fail(exitUsage, error);
        return 0;
    }
    if (std::fwrite(pdf.constData(), 1, size_t(pdf.size()), stdout) != size_t(pdf.size()) || std::fflush(stdout) != 0)
        return fail(exitUsage,
            QStringLiteral("cannot write to standard output: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 0;
}

} // namespace ReportCommand
