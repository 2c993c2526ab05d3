// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/DiaryExport.h"

#include "model/base/WholeFile.h"

#include <QIODevice>

// Turns the days of a diary into an export: as bytes, onto an open device or into a file, with
// CsvExport doing the formatting. The overloads that take a list wrap it as a feed of days and
// pass it to those that take a feed, so both share one streaming path. Saving runs that same
// device write between the open and the commit of a WholeFile.
const QList<DiaryExport::Format> &DiaryExport::formats()
{
    static const QList<Format> list {
        { Kind::Entries, "entries", QT_TRANSLATE_NOOP("DiaryExport", "One row per entry"), "nutrient-diary.csv" },
        { Kind::Totals, "totals", QT_TRANSLATE_NOOP("DiaryExport", "One row of totals per day"),
            "nutrient-diary-totals.csv" },
    };
    return list;
}

const DiaryExport::Format &DiaryExport::format(Kind kind)
{
    for (const Format &f : formats()) {
        if (f.kind == kind)
            return f;
    }
    // A kind without a row falls back to the first one, so the table must keep at least one row.
    return formats().constFirst();
}

QString DiaryExport::label(Kind kind)
{
    // The table holds the untranslated text; looking it up on each call lets the label follow the
    // translator installed at that moment.
    return tr(format(kind).label);
}

QByteArray DiaryExport::bytes(Kind kind, const QList<DayValue> &values, History &history, const Options &options)
{
    switch (kind) {
    case Kind::Entries:
    case Kind::Totals:
        return CsvExport::csv(kind, values, history, {}, options);
    }
    return {};
}

bool DiaryExport::write(Kind kind, const QList<DayValue> &values, History &history, QIODevice &device, QString *error,
    const Options &options, const Progress &progress)
{
    return write(kind, History::feedOf(values), values.size(), history, device, error, options, progress);
}

bool DiaryExport::save(Kind kind, const QList<DayValue> &values, History &history, const QString &path, QString *error,
    const Options &options, const Progress &progress)
{
    return save(kind, History::feedOf(values), values.size(), history, path, error, options, progress);
}

bool DiaryExport::write(Kind kind, const DayFeed &days, qsizetype total, History &history, QIODevice &device,
    QString *error, const Options &options, const Progress &progress)
{
    switch (kind) {
    case Kind::Entries:
    case Kind::Totals:
        return CsvExport::write(kind, days, total, history, device, error, progress, options);
    }
    return false;
}

bool DiaryExport::save(Kind kind, const DayFeed &days, qsizetype total, History &history, const QString &path,
    QString *error, const Options &options, const Progress &progress)
{
    WholeFile file(path);
    QString reason;
    // The write runs only after a good open, the commit only after a complete write. Where no
    // reason was given by then, the file's own error is read, before cancel() is called.
    if (!file.open())
        reason = file.errorString();
    else if (write(kind, days, total, history, file, &reason, options, progress) && file.commit())
        return true;
    else if (reason.isEmpty())
        reason = file.errorString();
    file.cancel();
    if (error)
        *error = CsvExport::cannotWrite(path, reason);
    return false;
}
