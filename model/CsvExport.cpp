// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CsvExport.h"

#include "model/NutrientTable.h"
#include "model/WholeFile.h"

#include <QIODevice>

#include <charconv>
#include <string_view>

namespace CsvExport {
namespace {

// The ISO form (2024-03-05) is plain ASCII, so Latin-1 loses nothing.
void appendDate(QByteArray &out, QDate day)
{
    out += day.toString(Qt::ISODate).toLatin1();
}

// Without a precision, to_chars writes the shortest text that reads back as the same float, with a
// point in every locale: 0.1f gives "0.1". It sets no terminating NUL, so the length comes from
// result.ptr.
void appendNumber(QByteArray &out, float value)
{
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr - digits);
}

// Each value brings its own leading comma, so a cell must already stand before it. With endOfRow
// false the row stays open for more columns.
void appendAmounts(QByteArray &out, const NutrientAmounts &amounts, bool endOfRow = true)
{
    for (float value : amounts) {
        out += ',';
        appendNumber(out, value);
    }
    if (endOfRow)
        out += '\n';
}

// Makes the rows into a buffer that is handed to `flush` whenever it has grown past a block, and once at the end;
// false when the callback stopped the work or `flush` refused. The days go by one at a time: nothing of a day is
// kept once its rows are made.
bool generate(Kind kind, const QList<DayValue> &values, History &history,
    const std::function<bool(qsizetype done, qsizetype total)> &progress, const Options &options,
    const std::function<bool(QByteArray &)> &flush)
{
    // The size is looked at only after a whole day, so the buffer may pass the block by that day's
    // rows.
    constexpr qsizetype block = 256 * 1024;
    QByteArray out = header(kind, options);
    out.reserve(block + 4096);
    // True means "go on": below a block nothing is flushed, otherwise the answer is that of flush,
    // which also has to empty the buffer.
    const auto full = [&] { return out.size() < block || flush(out); };
    // Writes one row for a day. The cells must come in the order in which header() names them:
    // date, entry count, nutrients, known shares if asked for, weight, note.
    const auto totalsRow = [&](const DayValue &value, const QList<HistoryEntry> &entries) {
        // Showing a day stores its empty record: that is no logged day, unless the day has a weight or a note.
        if (entries.isEmpty() && !value.weight && value.note.isEmpty() && !options.includeEmpty)
            return true;
        appendDate(out, value.date);
        out += ',';
        out += QByteArray::number(entries.size());
        appendAmounts(out, History::totalsOf(entries), false);
        if (options.known) {
            const NutrientCoverage coverage = History::coverageOf(entries);
            NutrientAmounts known {};
            for (int i = 0; i < NutrientTable::count; ++i)
                known[size_t(i)] = float(coverage.knownPercent(i));
            appendAmounts(out, known, false);
        }
        out += ',';
        // A day without a weight gets an empty cell, not a 0; the commas around it keep the note
        // in its column.
        if (value.weight)
            appendNumber(out, *value.weight);
        out += ',';
        out += field(value.note);
        out += '\n';
        return full();
    };
    // Writes one row for each entry, so a day without entries leaves no trace in this kind. The
    // date text is made once and shared by the day's rows.
    const auto entryRows = [&](const DayValue &value, const QList<HistoryEntry> &entries) {
        const QByteArray date = value.date.toString(Qt::ISODate).toLatin1();
        for (const HistoryEntry &entry : entries) {
            out += date;
            out += ',';
            out += field(entry.name);
            out += ',';
            appendNumber(out, entry.amount);
            out += ',';
            // A missing unit leaves its cell empty, while both commas stay so that the grams do
            // not move a column to the left.
            if (!entry.unit.isNull())
                out += field(entry.unit);
            out += ',';
            appendNumber(out, entry.grams);
            appendAmounts(out, entry.amounts);
        }
        return full();
    };
    if (kind == Kind::Totals ? !history.forEachDay(values, totalsRow, progress)
                             : !history.forEachDay(values, entryRows, progress))
        return false;
    // Sends what came after the last full block. With no rows at all this is the header alone.
    return flush(out);
}

} // namespace

// The column names, in the order in which generate() fills the cells. A column added here needs
// its cell there, under the same conditions.
QByteArray header(Kind kind, const Options &options)
{
    QByteArray out = kind == Kind::Entries ? QByteArray("Date,Food,Amount,Unit,Grams") : QByteArray("Date,Entries");
    for (int i = 0; i < NutrientTable::count; ++i) {
        out += ',';
        out += field(QStringLiteral("%1 (%2)").arg(NutrientTable::name(i), NutrientTable::unit(i)));
    }
    if (kind == Kind::Totals && options.known) {
        for (int i = 0; i < NutrientTable::count; ++i) {
            out += ',';
            // Only a % followed by a digit is a place for arg(), so the "(%)" comes out as it
            // stands.
            out += field(QStringLiteral("%1 known (%)").arg(NutrientTable::name(i)));
        }
    }
    if (kind == Kind::Totals)
        out += ",Weight (kg),Note";
    out += '\n';
    return out;
}

// Makes a text into one CSV cell. The apostrophe goes in before the quoting, so it ends up inside
// the quotes: =a,b becomes "'=a,b". A note such as "-5" also gets one, being text.
QByteArray field(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    // A spreadsheet would take such a cell for a formula (a name like =HYPERLINK(...) would run): the quote keeps it
    // text. Numbers are never written through here.
    static constexpr std::string_view formulaStarts = "=+-@\t\r";
    if (!utf8.isEmpty() && formulaStarts.find(utf8.front()) != std::string_view::npos)
        utf8.prepend('\'');
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n') && !utf8.contains('\r'))
        return utf8;
    // Quotes inside are doubled before the outer pair is added; the other way round, the outer
    // ones would be doubled too.
    utf8.replace("\"", "\"\"");
    return '"' + utf8 + '"';
}

QByteArray number(float value)
{
    QByteArray out;
    appendNumber(out, value);
    return out;
}

// Gathers the blocks in memory. A finished export holds at least the header line, so an empty
// result means that the work was stopped.
QByteArray csv(Kind kind, const QList<DayValue> &values, History &history,
    const std::function<bool(qsizetype done, qsizetype total)> &progress, const Options &options)
{
    QByteArray whole;
    const bool done = generate(kind, values, history, progress, options, [&whole](QByteArray &out) {
        whole += out;
        out.clear();
        return true;
    });
    return done ? whole : QByteArray();
}

// Sends each block to the device as it fills up. When this returns false, earlier blocks may
// already have been written.
bool write(Kind kind, const QList<DayValue> &values, History &history, QIODevice &device, QString *error,
    const std::function<bool(qsizetype done, qsizetype total)> &progress, const Options &options)
{
    // Tells a device that failed from a callback that stopped the work, as generate() returns
    // false for both.
    bool refused = false;
    const bool done = generate(kind, values, history, progress, options, [&](QByteArray &out) {
        // A short write counts as a failure just like -1: the rest is not tried again.
        refused = device.write(out) != out.size();
        out.clear();
        return !refused;
    });
    if (!done && error)
        *error = refused ? device.errorString() : QStringLiteral("the export was stopped");
    return done;
}

bool save(const QString &path, const QByteArray &bytes, QString *error)
{
    QString reason;
    if (WholeFile::write(path, bytes, &reason))
        return true;
    if (error)
        *error = cannotWrite(path, reason);
    return false;
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot write %1: %2").arg(path, reason);
}

} // namespace CsvExport
