// SPDX-License-Identifier: GPL-3.0-or-later
// `nutrient-diary export`: the stored diary as CSV, without a window or a display, beside a running program.
#include "app/cli/Command.h"

#include "model/day/History.h"
#include "model/exchange/CsvExport.h"
#include "model/exchange/DiaryExport.h"
#include "model/food/FoodXmlTable.h"
#include "model/store/StoreReader.h"

#include <QFile>

namespace CommandLine {
namespace {

// Turns the switches of one command line into a format and its options, then streams the stored
// days through DiaryExport as CSV. The row built by exportCommand hands over two functions:
// execute calls check first, which refuses switches that do not go together, and run only after
// it, so run takes the choice as settled. Both read the format through kindOf and so agree on it.
// In run, the StoreReader feeds days in batches to the writer, and its error text decides between
// exit status 1 and 2 when the writing fails.
const QString known = QStringLiteral("known");
const QString includeEmpty = QStringLiteral("include-empty");
const QString exact = QStringLiteral("exact");

// The formats asked for; the first of all is the default.
QList<const DiaryExport::Format *> asked(const Invocation &invocation)
{
    // The pointers lead into the list that formats() hands out and hold only as long as that list
    // lives. They stand in its order, not in the order typed.
    QList<const DiaryExport::Format *> formats;
    for (const DiaryExport::Format &format : DiaryExport::formats()) {
        if (invocation.isSet(QString::fromLatin1(format.option)))
            formats.append(&format);
    }
    return formats;
}

// Without a format switch the first entry of formats() decides. With one, constLast is that one:
// check turns away two or more before it calls this, and run comes after check.
DiaryExport::Kind kindOf(const Invocation &invocation)
{
    const QList<const DiaryExport::Format *> formats = asked(invocation);
    return formats.isEmpty() ? DiaryExport::formats().constFirst().kind : formats.constLast()->kind;
}

// Runs before execute looks at dates and --output, so a clash of switches is reported ahead of a
// bad date.
QString check(const Invocation &invocation)
{
    if (const QList<const DiaryExport::Format *> formats = asked(invocation); formats.size() > 1) {
        // For --entries with --totals the message reads "--entries and --totals exclude each
        // other".
        QStringList options;
        for (const DiaryExport::Format *format : formats)
            options.append(QStringLiteral("--") + QLatin1String(format->option));
        return QCoreApplication::translate("CommandLine", "%1 exclude each other")
            .arg(options.join(QCoreApplication::translate("CommandLine", " and ")));
    }
    // Tests the kind and not the --totals switch, so a plain `export --known` is judged by the
    // default kind: as that is entries, it is refused instead of --known being dropped silently.
    for (const QString &option : { known, includeEmpty }) {
        if (invocation.isSet(option) && kindOf(invocation) != DiaryExport::Kind::Totals)
            return QCoreApplication::translate("CommandLine", "--%1 goes with --totals only").arg(option);
    }
    return QString();
}

int run(const Invocation &invocation)
{
    const DiaryExport::Kind kind = kindOf(invocation);
    DiaryExport::Options options;
    options.known = invocation.isSet(known);
    options.includeEmpty = invocation.isSet(includeEmpty);
    options.exact = invocation.isSet(exact);

    StoreReader reader(invocation.store);
    QHash<QString, QByteArray> ownFoods;
    // The order matters: ownFoods is asked only once the store is open, and either failure leaves
    // its text in the reader.
    if (!reader.open() || !reader.ownFoods(ownFoods))
        return invocation.fail(exitStore, reader.errorString());

    // The user's own foods are read behind the catalogue, as in the program.
    const FoodXmlTable own(std::move(ownFoods));
    // The bundle is given the address of `own`, which is declared before bundle and history and is
    // therefore destroyed after them.
    Bundle bundle = Bundle::mainBundle();
    bundle.setFoodSource(&own);
    History history(bundle);
    // The days are read as they are written, a batch at a time: a long diary is never held whole, nor its export.
    const QDate first = invocation.from;
    // The row leaves `period` at 0, so an end that was not given is still an invalid date here and
    // leaves that side open.
    const QDate last = invocation.to;
    // Captures reader, first and last by reference, so it may be called only while run is active.
    // The error pointer may be null; when it is not, a failed read leaves the reader's text in it.
    const DayFeed days = [&](const std::function<bool(QList<DayValue> &)> &take, QString *error) {
        const bool read = reader.eachDayValues(first, last, History::batchDays, take);
        if (!read && error)
            *error = reader.errorString();
        return read;
    };
    const qsizetype total = reader.dayCount(first, last);
    QString error;
    if (!invocation.toStandardOutput) {
        // A failed save can come from either side. Text in the reader means that the diary could
        // not be read (status 1); with none, the output is at fault (status 2).
        if (!DiaryExport::save(kind, days, total, history, invocation.output, &error, options))
            return reader.errorString().isEmpty() ? invocation.fail(exitUsage, error)
                                                  : invocation.fail(exitStore, reader.errorString());
        return 0;
    }
    QFile out;
    // flush belongs to the condition because written bytes may still sit in a buffer: a full disk
    // may show only there. `error` can be empty when open or flush fails, hence the fallback to
    // out.errorString() below.
    if (!out.open(stdout, QIODevice::WriteOnly) || !DiaryExport::write(kind, days, total, history, out, &error, options)
        || !out.flush()) {
        if (!reader.errorString().isEmpty())
            return invocation.fail(exitStore, reader.errorString());
        return invocation.fail(exitUsage,
            QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
                .arg(error.isEmpty() ? out.errorString() : error));
    }
    return 0;
}

} // namespace

// The command's row in the table of commands (CommandLine.cpp). Every row has this shape, the fields of Command.h in
// their order, as the rows of a table do.
Command exportCommand()
{
    // Each format becomes a switch without a value, so a new entry in formats() is accepted here
    // by itself; the usage and help texts below name the switches by hand.
    QList<Option> options;
    for (const DiaryExport::Format &format : DiaryExport::formats())
        options.append({ QString::fromLatin1(format.option) });
    options << Option { known } << Option { includeEmpty } << Option { exact };
    return {
        .name = QStringLiteral("export"),
        .arguments = QCoreApplication::translate("CommandLine",
            "[--entries | --totals [--known] [--include-empty]] [--exact] [--from YYYY-MM-DD] [--to YYYY-MM-DD] "
            "[--output FILE]"),
        .summary = QCoreApplication::translate("CommandLine", "write the diary as CSV"),
        .help = QCoreApplication::translate("CommandLine",
            "Usage: nutrient-diary export [--entries | --totals] [--exact] [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
            "                             [--output FILE]\n"
            "       nutrient-diary export --totals [--known] [--include-empty] [--exact] [--from ...] [--to ...] ...\n"
            "Writes the diary as CSV: one row per logged entry (--entries, the default), or one row of totals per\n"
            "day that logs something (--totals; --include-empty: also the days only looked at, whose record is\n"
            "empty). --known adds per nutrient the share of the day's grams whose food data has a value for it.\n"
            "Every stored day unless --from or --to limit them; standard output unless --output names a file,\n"
            "which is then written whole or not at all. The program may be running meanwhile. Numbers have at most\n"
            "six significant digits; --exact writes each as the shortest text that reads back as the stored value.\n"),
        .options = options,
        .dates = true,
        .output = Output::FileOrStandardOutput,
        .defaultOutput = QStringLiteral("-"),
        .check = check,
        .run = run,
    };
}

} // namespace CommandLine
