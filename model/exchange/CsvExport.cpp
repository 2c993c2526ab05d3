// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/CsvExport.h"

#include "model/base/Parallel.h"
#include "model/base/WholeFile.h"
#include "model/food/NutrientTable.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace CsvExport {
namespace {

// Room enough for any float that std::to_chars writes (at most 15 characters).
constexpr qsizetype numberRoom = 24;

// The rows of a block, written in place: each writer first makes room for the longest form of what it writes.
class Rows
{
public:
    explicit Rows(qsizetype capacity) { m_bytes.resize(capacity); }

    char *room(qsizetype bytes)
    {
        if (m_bytes.size() - m_size < bytes)
            m_bytes.resize(std::max(m_size + bytes, 2 * m_bytes.size()));
        return m_bytes.data() + m_size;
    }
    void grewTo(const char *end) { m_size = end - m_bytes.constData(); }
    void append(QByteArrayView bytes)
    {
        char *at = room(bytes.size());
        std::memcpy(at, bytes.data(), size_t(bytes.size()));
        grewTo(at + bytes.size());
    }
    void append(char c)
    {
        char *at = room(1);
        *at = c;
        grewTo(at + 1);
    }

    qsizetype size() const { return m_size; }
    QByteArrayView bytes() const { return { m_bytes.constData(), m_size }; }
    // Keeps the memory for the next block.
    void clear() { m_size = 0; }

private:
    QByteArray m_bytes;
    qsizetype m_size = 0;
};

// Whole numbers below 100,000, zero among them, are the most common values and need no search for their shortest
// form: their digits are it (std::to_chars prefers the fixed form on a tie, and the scientific one has five
// characters at least). Every other value goes through std::to_chars.
char *writeNumber(char *at, float value, bool exact = true)
{
    if (std::fabs(value) < 100000.0f && value == float(int(value)) && !(value == 0.0f && std::signbit(value))) {
        int whole = int(value);
        if (whole < 0) {
            *at++ = '-';
            whole = -whole;
        }
        char digits[8];
        int count = 0;
        do {
            digits[count++] = char('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        while (count > 0)
            *at++ = digits[--count];
        return at;
    }
    // Six significant digits hide the noise of single precision (138.90001 is 138.9), as a spreadsheet would show it.
    if (!exact)
        return std::to_chars(at, at + numberRoom, value, std::chars_format::general, 6).ptr;
    return std::to_chars(at, at + numberRoom, value).ptr;
}

void appendNumber(Rows &out, float value, bool exact)
{
    out.grewTo(writeNumber(out.room(numberRoom), value, exact));
}

void appendAmounts(Rows &out, const NutrientAmounts &amounts, bool exact, bool endOfRow = true)
{
    char *at = out.room(qsizetype(amounts.size()) * (numberRoom + 1) + 1);
    for (float value : amounts) {
        *at++ = ',';
        at = writeNumber(at, value, exact);
    }
    if (endOfRow)
        *at++ = '\n';
    out.grewTo(at);
}

// The text as a field, written in place: plain ASCII, as almost every name is, straight from its UTF-16; anything
// else through field().
void appendField(Rows &out, QStringView text)
{
    char *at = out.room(text.size());
    bool plain
        = text.isEmpty() || std::string_view("=+-@\t\r").find(char(text.front().unicode())) == std::string_view::npos;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        plain = plain && unit < 0x80 && unit != ',' && unit != '"' && unit != '\n' && unit != '\r';
        *at++ = char(unit);
    }
    if (plain)
        out.grewTo(at);
    else
        out.append(field(text.toString()));
}

void appendDate(Rows &out, QDate day)
{
    out.append(day.toString(Qt::ISODate).toLatin1());
}

void totalsRow(Rows &out, const DayValue &value, const QList<HistoryEntry> &entries, const Options &options)
{
    // Showing a day stores its empty record: that is no logged day, unless the day has a weight or a note.
    if (entries.isEmpty() && !value.weight && value.note.isEmpty() && !options.includeEmpty)
        return;
    appendDate(out, value.date);
    out.append(',');
    out.append(QByteArray::number(entries.size()));
    appendAmounts(out, History::totalsOf(entries), options.exact, false);
    if (options.known) {
        const NutrientCoverage coverage = History::coverageOf(entries);
        NutrientAmounts known {};
        for (int i = 0; i < NutrientTable::count; ++i)
            known[size_t(i)] = float(coverage.knownPercent(i));
        appendAmounts(out, known, options.exact, false);
    }
    out.append(',');
    if (value.weight)
        appendNumber(out, *value.weight, options.exact);
    out.append(',');
    appendField(out, value.note);
    out.append('\n');
}

void entryRows(Rows &out, const DayValue &value, const QList<HistoryEntry> &entries, bool exact)
{
    const QByteArray date = value.date.toString(Qt::ISODate).toLatin1();
    for (const HistoryEntry &entry : entries) {
        out.append(date);
        out.append(',');
        appendField(out, entry.name);
        char *at = out.room(2 * numberRoom + 3);
        *at++ = ',';
        at = writeNumber(at, entry.amount, exact);
        *at++ = ',';
        out.grewTo(at);
        if (!entry.unit.isNull())
            appendField(out, entry.shownUnit);
        at = out.room(numberRoom + 1);
        *at++ = ',';
        out.grewTo(writeNumber(at, entry.grams, exact));
        appendAmounts(out, entry.amounts, exact);
    }
}

// Makes the rows into a buffer that is handed to `flush` whenever it has grown past a block, and once at the end;
// false when the callback stopped the work or `flush` refused. The days go by a batch at a time, nothing of a batch
// kept once its rows are made; the rows of each day are made on several threads, and joined in date order.
bool generate(Kind kind, const DayFeed &feed, qsizetype total, History &history,
    const std::function<bool(qsizetype done, qsizetype total)> &progress, const Options &options,
    const std::function<bool(QByteArrayView)> &flush, QString *readError)
{
    constexpr qsizetype block = 256 * 1024;
    Rows out(block + 64 * 1024);
    out.append(header(kind, options));
    std::vector<Rows> rowsOfDay;
    const auto rowsOfBatch = [&](const QList<DayValue> &days, const QList<QList<HistoryEntry>> &entries) {
        while (rowsOfDay.size() < size_t(entries.size()))
            rowsOfDay.emplace_back(4096);
        Parallel::forEach(entries.size(), 4, [&](qsizetype d) {
            Rows &rows = rowsOfDay[size_t(d)];
            rows.clear();
            if (kind == Kind::Totals)
                totalsRow(rows, days.at(d), entries.at(d), options);
            else
                entryRows(rows, days.at(d), entries.at(d), options.exact);
        });
        for (qsizetype d = 0; d < entries.size(); ++d) {
            out.append(rowsOfDay[size_t(d)].bytes());
            if (out.size() >= block) {
                const bool taken = flush(out.bytes());
                out.clear();
                if (!taken)
                    return false;
            }
        }
        return true;
    };
    return history.forEachBatch(feed, total, rowsOfBatch, progress, readError) && flush(out.bytes());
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

QByteArray number(float value, bool exact)
{
    Rows out(0);
    appendNumber(out, value, exact);
    return out.bytes().toByteArray();
}

QByteArray csv(Kind kind, const QList<DayValue> &values, History &history,
    const std::function<bool(qsizetype done, qsizetype total)> &progress, const Options &options)
{
    QByteArray whole;
    const bool done = generate(
        kind, History::feedOf(values), values.size(), history, progress, options,
        [&whole](QByteArrayView out) {
            whole += out;
            return true;
        },
        nullptr);
    return done ? whole : QByteArray();
}

bool write(Kind kind, const QList<DayValue> &values, History &history, QIODevice &device, QString *error,
    const std::function<bool(qsizetype done, qsizetype total)> &progress, const Options &options)
{
    return write(kind, History::feedOf(values), values.size(), history, device, error, progress, options);
}

bool write(Kind kind, const DayFeed &days, qsizetype total, History &history, QIODevice &device, QString *error,
    const std::function<bool(qsizetype done, qsizetype total)> &progress, const Options &options)
{
    bool refused = false;
    QString readError;
    const bool done = generate(
        kind, days, total, history, progress, options,
        [&](QByteArrayView out) {
            refused = device.write(out.data(), out.size()) != out.size();
            return !refused;
        },
        &readError);
    if (!done && error)
        *error = refused           ? device.errorString()
            : !readError.isEmpty() ? readError
                                   : QCoreApplication::translate("CsvExport", "the export was stopped");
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
    return QCoreApplication::translate("CsvExport", "cannot write %1: %2").arg(path, reason);
}

} // namespace CsvExport
