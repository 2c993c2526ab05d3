// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CsvExport.h"

#include "model/NutrientTable.h"

#include <QSaveFile>

#include <charconv>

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

void appendAmounts(QByteArray &out, const NutrientAmounts &amounts)
{
    for (float value : amounts) {
        out += ',';
        appendNumber(out, value);
    }
    out += '\n';
}

} // namespace

QByteArray header(Kind kind)
{
    QByteArray out = kind == Kind::Entries ? QByteArray("Date,Food,Amount,Unit,Grams") : QByteArray("Date,Entries");
    for (int i = 0; i < NutrientTable::count; ++i) {
        out += ',';
        out += field(QStringLiteral("%1 (%2)").arg(NutrientTable::name(i), NutrientTable::unit(i)));
    }
    if (kind == Kind::Totals)
        out += ",Weight (kg),Note";
    out += '\n';
    return out;
}

QByteArray field(const QString &text)
{
    QByteArray utf8 = text.toUtf8();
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
    const std::function<bool(qsizetype done, qsizetype total)> &progress)
{
    // The history reads every food of the range first, on several threads; the rows then find them read.
    if (!history.load(QDate(), QDate(), values, progress))
        return QByteArray();

    QByteArray out = header(kind);
    if (kind == Kind::Totals) {
        for (const HistoryDay &day : history.days()) {
            appendDate(out, day.date);
            out += ',';
            out += QByteArray::number(day.entries);
            for (float value : day.totals) {
                out += ',';
                appendNumber(out, value);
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace CsvExport
