// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/ExportCommand.h"

#include "app/cli/CommandLine.h"

#include "model/exchange/CsvExport.h"
#include "model/exchange/DiaryExport.h"
#include "model/food/FoodXmlTable.h"
#include "model/day/History.h"
#include "model/store/Preferences.h"
#include "model/store/StoreReader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>
#include <optional>

namespace ExportCommand {
namespace {

using CommandLine::exitStore;
using CommandLine::exitUsage;

int fail(int status, const QString &message)
{
    return CommandLine::fail("export", status, message);
}

} // namespace

std::optional<QDate> parseDate(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid())
        return std::nullopt;
    return day;
}

namespace {

// Where a write to the path lands: links followed, even to a file that does not exist yet, and the folder made
// canonical. A missing file has no canonical path of its own, and its name is all a journal-to-be has.
QString landingPlace(const QString &path)
{
    QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = QDir::cleanPath(info.symLinkTarget());
    }
    const QFileInfo info(target);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? target : QDir::cleanPath(folder + u'/' + info.fileName());
}

} // namespace

// The diary itself, its journals and its backups are never an output: writing there would destroy what is being
// exported, or have SQLite take the CSV for a journal to replay.
bool isPartOfStore(const QString &output, const QString &store)
{
    const QString target = landingPlace(output);
    for (const char *suffix : { "", "-wal", "-shm", "-journal" }) {
        if (landingPlace(store + QLatin1String(suffix)) == target)
            return true;
    }
    // Nor the running program's lock and socket beside it, which keep a second program off the diary.
    const QString folder = QFileInfo(store).absolutePath();
    for (const char *name : { "/diary.lock", "/diary.socket" }) {
        if (landingPlace(folder + QLatin1String(name)) == target)
            return true;
    }
    const QString backups = landingPlace(folder + QStringLiteral("/backups"));
    return target == backups || target.startsWith(backups + u'/');
}

QString usage()
{
    return QStringLiteral(
        "Usage: nutrient-diary export [--entries | --totals] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE]\n"
        "       nutrient-diary export --totals [--known] [--include-empty] [--from ...] [--to ...] [--output ...]\n"
        "Writes the diary as CSV: one row per logged entry (--entries, the default), or one row of totals per\n"
        "day that logs something (--totals; --include-empty: also the days only looked at, whose record is\n"
        "empty). --known adds per nutrient the share of the day's grams whose food data has a value for it.\n"
        "Every stored day unless --from or --to limit them; standard output unless --output names a file,\n"
        "which is then written whole or not at all. The program may be running meanwhile.\n");
}

int run(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    QList<QCommandLineOption> kinds;
    for (const DiaryExport::Format &format : DiaryExport::formats())
        kinds.append(QCommandLineOption(QString::fromLatin1(format.option)));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption output(QStringLiteral("output"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    const QCommandLineOption known(QStringLiteral("known"));
    const QCommandLineOption includeEmpty(QStringLiteral("include-empty"));
    parser.addOptions(kinds);
    parser.addOptions({ known, includeEmpty, from, to, output, help });
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    if (!parser.parse(app.arguments()))
        return fail(exitUsage, parser.errorText() + QStringLiteral(" (see --help)"));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usage()), stdout);
        return 0;
    }
    if (parser.positionalArguments() != QStringList { QStringLiteral("export") })
        return fail(exitUsage,
            QStringLiteral("unexpected argument \"%1\" (see --help)").arg(parser.positionalArguments().value(1)));
    // The first kind is the default; at most one may be asked for.
    DiaryExport::Kind kind = DiaryExport::formats().constFirst().kind;
    QStringList asked;
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        if (parser.isSet(kinds.at(k))) {
            asked.append(QStringLiteral("--") + kinds.at(k).names().constFirst());
            kind = DiaryExport::formats().at(k).kind;
        }
    }
    if (asked.size() > 1)
        return fail(exitUsage, QStringLiteral("%1 exclude each other").arg(asked.join(QStringLiteral(" and "))));
    DiaryExport::Options options;
    options.known = parser.isSet(known);
    options.includeEmpty = parser.isSet(includeEmpty);
    for (const QCommandLineOption *option : { &known, &includeEmpty }) {
        if (parser.isSet(*option) && kind != DiaryExport::Kind::Totals)
            return fail(exitUsage, QStringLiteral("--%1 goes with --totals only").arg(option->names().constFirst()));
    }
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
        const std::optional<QDate> parsed = parseDate(text);
        if (!parsed)
            return fail(exitUsage,
                QStringLiteral("--%1: \"%2\" is not a date of the form YYYY-MM-DD")
                    .arg(option->names().constFirst(), text));
        *day = *parsed;
    }
    if (first.isValid() && last.isValid() && first > last)
        return fail(exitUsage,
            QStringLiteral("--from %1 is after --to %2").arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate)));

    const QString storePath = Preferences::defaultPath();
    const QString outputPath = parser.value(output);
    const bool toFile = parser.isSet(output) && outputPath != QStringLiteral("-");
    if (toFile && outputPath.isEmpty())
        return fail(exitUsage, QStringLiteral("--output needs a file name"));
    if (toFile && isPartOfStore(outputPath, storePath))
        return fail(exitUsage,
            QStringLiteral("cannot write %1: it is the diary itself or one of its own files").arg(outputPath));

    StoreReader reader(storePath);
    QHash<QString, QByteArray> ownFoods;
    if (!reader.open() || !reader.ownFoods(ownFoods))
        return fail(exitStore, reader.errorString());

    // The user's own foods are read behind the catalogue, as in the program.
    const FoodXmlTable own(std::move(ownFoods));
    Bundle bundle = Bundle::mainBundle();
    bundle.setFoodSource(&own);
    History history(bundle);
    // The days are read as they are written, a batch at a time: a long diary is never held whole, nor its export.
    const DayFeed days = [&](const std::function<bool(QList<DayValue> &)> &take, QString *error) {
        const bool read = reader.eachDayValues(first, last, History::batchDays, take);
        if (!read && error)
            *error = reader.errorString();
        return read;
    };
    const qsizetype total = reader.dayCount(first, last);
    QString error;
    if (toFile) {
        if (!DiaryExport::save(kind, days, total, history, outputPath, &error, options))
            return reader.errorString().isEmpty() ? fail(exitUsage, error) : fail(exitStore, reader.errorString());
        return 0;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) || !DiaryExport::write(kind, days, total, history, out, &error, options)
        || !out.flush()) {
        if (!reader.errorString().isEmpty())
            return fail(exitStore, reader.errorString());
        return fail(exitUsage,
            QStringLiteral("cannot write to standard output: %1").arg(error.isEmpty() ? out.errorString() : error));
    }
    return 0;
}

} // namespace ExportCommand
