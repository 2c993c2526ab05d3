// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CsvExport.h"

#include "model/NutrientTable.h"
#include "model/WholeFile.h"

#include <charconv>
#include <string_view>

namespace CsvExport {
namespace {

void appendDate(QByteArray &out, QDate day)
{
    out += day.toString(Qt::ISODate).toLatin1();
}

void appendNumber(QByteArray &out, float value)
{
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr - digits);
}

void appendAmounts(QByteArray &out, const NutrientAmounts &amounts, bool endOfRow = true)
{
    for (float value : amounts) {
        out += ',';
        appendNumber(out, value);
    }
    if (endOfRow)
        out += '\n';
}

} // namespace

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
            out += field(QStringLiteral("%1 known (%)").arg(NutrientTable::name(i)));
        }
    }
    if (kind == Kind::Totals)
        out += ",Weight (kg),Note";
    out += '\n';
    return out;
}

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
    utf8.replace("\"", "\"\"");
    return '"' + utf8 + '"';
}

QByteArray number(float value)
{
    QByteArray out;
    appendNumber(out, value);
    return out;
}

QByteArray csv(Kind kind, const QList<DayValue> &values, History &history,
    const std::function<bool(qsizetype done, qsizetype total)> &progress, const Options &options)
{
    // The history reads every food of the range first, on several threads; the rows then find them read.
    if (!history.load(QDate(), QDate(), values, progress))
        return QByteArray();

    QByteArray out = header(kind, options);
    if (kind == Kind::Totals) {
        for (const HistoryDay &day : history.days()) {
            // Showing a day stores its empty record: that is no logged day, unless the day has a weight or a note.
            if (day.entries == 0 && !day.weight && day.note.isEmpty() && !options.includeEmpty)
                continue;
            appendDate(out, day.date);
            out += ',';
            out += QByteArray::number(day.entries);
            if (options.known) {
                NutrientAmounts known {};
                for (int i = 0; i < NutrientTable::count; ++i)
                    known[size_t(i)] = float(day.coverage.knownPercent(i));
                appendAmounts(out, day.totals, false);
                appendAmounts(out, known, false);
            } else {
                appendAmounts(out, day.totals, false);
            }
            out += ',';
            if (day.weight)
                appendNumber(out, *day.weight);
            out += ',';
            out += field(day.note);
            out += '\n';
        }
        return out;
    }
    for (const DayValue &value : values) {
        const QByteArray date = value.date.toString(Qt::ISODate).toLatin1();
        for (const HistoryEntry &entry : history.dayEntries(value.value)) {
            out += date;
            out += ',';
            out += field(entry.name);
            out += ',';
            appendNumber(out, entry.amount);
            out += ',';
            if (!entry.unit.isNull())
                out += field(entry.unit);
            out += ',';
            appendNumber(out, entry.grams);
            appendAmounts(out, entry.amounts);
        }
    }
    return out;
}

bool save(const QString &path, const QByteArray &bytes, QString *error)
{
    QString reason;
    if (WholeFile::write(path, bytes, &reason))
        return true;
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
    return false;
}

} // namespace CsvExport
