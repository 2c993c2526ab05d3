// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary report`: the period's intake against the daily values as a two-page PDF, without a window or a
// display, beside a running program.
#include "app/cli/Command.h"

#include "app/history/HistoryMenu.h"
#include "model/day/DailyValues.h"
#include "model/day/History.h"
#include "model/exchange/CsvExport.h"
#include "model/food/FoodXmlTable.h"
#include "model/report/ReportFigures.h"
#include "model/search/NutrientRanking.h"
#include "model/store/StoreReader.h"
#include "views/ReportChart.h"
#include "views/ReportDocument.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace CommandLine {
namespace {

// The chart is drawn by the history module, looked for beside the program and then in the build's folder for it.
int run(const Invocation &invocation)
{
    StoreReader reader(invocation.store);
    QHash<QString, QByteArray> ownFoods;
    DailyValues::Values targets {};
    DailyValues dailyValues(targets);
    if (!reader.open() || !reader.ownFoods(ownFoods) || !dailyValues.read(reader))
        return invocation.fail(exitStore, reader.errorString());

    // The user's own foods are read behind the catalogue, as in the program.
    const FoodXmlTable own(std::move(ownFoods));
    Bundle bundle = Bundle::mainBundle();
    bundle.setFoodSource(&own);
    // The figures are gathered as the days are read, a batch at a time: thirty years take the memory of a week.
    const DayFeed days = [&reader, &invocation](const std::function<bool(QList<DayValue> &)> &take, QString *) {
        return reader.eachDayValues(invocation.from, invocation.to, History::batchDays, take);
    };
    const std::optional<ReportFigures> figures = ReportFigures::gather(days, 0, invocation.from, invocation.to, bundle,
        { targets, dailyValues.preset(), &DailyValuePresets::standard(), dailyValues.aims(),
            ReportDocument::chartedTotals({}) });
    if (!figures)
        return invocation.fail(exitStore, reader.errorString());

    ReportDocument document(*figures, QDate::currentDate());
    QString moduleErrors;
    const auto chart = reinterpret_cast<ReportChart::Function>(
        HistoryMenu::resolve(ReportChart::functionName, invocation.program.historyModuleDir, &moduleErrors));
    if (!chart)
        invocation.tell(QCoreApplication::translate("CommandLine", "the chart is left out: %1").arg(moduleErrors));
    document.setChartPainter(chart, QCoreApplication::translate("CommandLine", "the history module is missing"));
    document.setRichFoods([](int nutrient) { return NutrientRanking::everydayFoodsRichIn(nutrient, 3); });
    const QByteArray pdf = document.pdf(ReportDocument::pageSizeFor(ReportDocument::paperLocale()));

    if (!invocation.toStandardOutput) {
        QString error;
        if (!CsvExport::save(invocation.output, pdf, &error))
            return invocation.fail(exitUsage, error);
        return 0;
    }
    if (std::fwrite(pdf.constData(), 1, size_t(pdf.size()), stdout) != size_t(pdf.size()) || std::fflush(stdout) != 0)
        return invocation.fail(exitUsage,
            QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return 0;
}

} // namespace

// The command's row in the table of commands (CommandLine.cpp). Every row has this shape, the fields of Command.h in
// their order, as the rows of a table do.
Command reportCommand()
{
    return {
        .name = QStringLiteral("report"),
        .arguments
        = QCoreApplication::translate("CommandLine", "[--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]"),
        .summary
        = QCoreApplication::translate("CommandLine", "write the period's intake against the daily values as a PDF"),
        .help = QCoreApplication::translate("CommandLine",
            "Usage: nutrient-diary report [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]\n"
            "Writes a two-page PDF of the period's intake against the daily values: averages, days at or above,\n"
            "upper limits, the lowest nutrients and the foods that gave most. The last 30 days unless --from or --to\n"
            "say otherwise; report.pdf unless --output names another file (- for standard output).\n"),
        .dates = true,
        // The last 30 days, today included.
        .period = 30,
        .output = Output::FileOrStandardOutput,
        .defaultOutput = QStringLiteral("report.pdf"),
        // The chart is a widget.
        .widgets = true,
        .run = run,
    };
}

} // namespace CommandLine
