// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/History.h"
#include "model/store/StoreReader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QIODevice;

// The diary as CSV (RFC 4180, UTF-8, LF line ends, "." as the decimal point): one row per entry, or one row of
// totals per day that logs something. Every number has at most six significant digits, or with Options::exact is the
// shortest text that reads back as the same float.
namespace CsvExport {

enum class Kind { Entries, Totals };

// What a totals file may hold beyond its rows of logged days: after the nutrients, per nutrient the share of the
// day's grams whose food data has a value for it ("<name> known (%)"); and a row for each day whose record has no
// entries (a day only looked at), which is left out otherwise.
struct Options
{
    bool known = false;
    bool includeEmpty = false;
    // Every number as the shortest text that reads back as the same float, bit for bit; else at most six
    // significant digits, which is what single precision means of them.
    bool exact = false;
};

// "Date,Food,Amount,Unit,Grams," or "Date,Entries,", then "<name> (<unit>)" of each nutrient in table order; for
// totals with `known`, then "<name> known (%)" of each; the totals end with "Weight (kg)" and "Note", empty where
// the day has none.
QByteArray header(Kind kind, const Options &options = {});
// The text as one field: quoted, with its quotes doubled, when it holds a comma, a quote or a line break; with a
// leading ' when it begins with =, +, -, @, a tab or a carriage return.
QByteArray field(const QString &text);
// std::to_chars of the float: the shortest form that reads back as the same value; or, not `exact`, the shortest
// of at most six significant digits.
QByteArray number(float value, bool exact = true);

// The whole file for the days given (in date order). The callback hears of progress and stops the work by
// returning false, which gives an empty result.
QByteArray csv(Kind kind, const QList<DayValue> &values, History &history,
    const std::function<bool(qsizetype done, qsizetype total)> &progress = {}, const Options &options = {});

// The same file written to an open device as it is made, a block at a time, so that a long diary is never held whole;
// false, with *error, when the device refused a block or the callback stopped the work.
bool write(Kind kind, const QList<DayValue> &values, History &history, QIODevice &device, QString *error,
    const std::function<bool(qsizetype done, qsizetype total)> &progress = {}, const Options &options = {});

// The same of days that come a batch at a time as they are read (about `total` of them, for progress); *error also
// says why the days could not all be read.
bool write(Kind kind, const DayFeed &days, qsizetype total, History &history, QIODevice &device, QString *error,
    const std::function<bool(qsizetype done, qsizetype total)> &progress = {}, const Options &options = {});

// Writes the file whole or not at all: into a temporary file beside it, renamed over it at the end.
bool save(const QString &path, const QByteArray &bytes, QString *error);
// The message of a file that could not be written, with the system's reason.
QString cannotWrite(const QString &path, const QString &reason);

} // namespace CsvExport
