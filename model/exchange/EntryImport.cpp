// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/EntryImport.h"

#include "model/base/DateParser.h"
#include "model/base/FloatValue.h"
#include "model/base/Format.h"
#include "model/day/DayTotals.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"
#include "model/food/FoodSource.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/UserFoods.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Reads a CSV export of diary entries back in and works out what it would add to a diary. A record
// reader splits the device's bytes into cells, and parsing checks the header and turns each record
// into a typed Row, refusing the whole file at the first malformed line. Planning then sorts the
// rows by day, skips with a reason those the diary cannot take, makes foods for unknown names, and
// builds each entry as a real Food before archiving it. Nothing is stored: the result is a
// Preview, which the summary puts into words.
const char *const leadingColumns[] = { "Date", "Food", "Amount", "Unit", "Grams" };
// One reason serves two checks in plan(): the first on the row's own figures, the second on the
// food built from them.
const QString notLoggable = QStringLiteral("its amount is not one the day log takes (not a finite number, more than a "
                                           "tonne, or its nutrients beyond any sum)");
// Must equal the number of names in leadingColumns. It is also the index of the first column that
// may hold a nutrient.
constexpr int leading = 5;

struct Record
{
    // The line the record starts on, counted from 1. Quoted cells may contain line breaks, so this
    // is not the number of the record.
    int line = 0;
    QList<QByteArray> cells;
};

// RFC 4180 read a record at a time: cells separated by commas, records by LF or CRLF, a quoted cell with its quotes
// doubled. A record that runs past `maxCells` stops the reading there, so a file of nothing but commas costs the few
// cells a header may have, not memory for every comma.
class Records
{
public:
    explicit Records(QIODevice &device)
        : m_device(device)
    {
    }

    // The next record; false at the end, or with *error set when the file breaks the format.
    bool next(Record &record, qsizetype maxCells, QString *error)
    {
        if (m_line == 0) {
            m_line = 1;
            if (peek() == 0xEF && peek(1) == 0xBB && peek(2) == 0xBF)
                m_at += 3;
        }
        // Tested before a record is begun, so a line break at the end of the file does not produce
        // an extra empty record.
        if (peek() < 0)
            return false;
        record.line = m_line;
        record.cells.clear();
        while (true) {
            QByteArray cell;
            // A quote opens a quoted cell only as its first character. In a cell such as 5" pan it
            // is ordinary text.
            if (peek() == '"') {
                get();
                while (true) {
                    const int c = get();
                    if (c < 0) {
                        *error = QCoreApplication::translate("EntryImport", "line %1: a quoted cell is not closed")
                                     .arg(record.line);
                        return false;
                    }
                    // A quote followed by another stands for one quote; a quote followed by
                    // anything else closes the cell. So "a ""b""" reads as a "b". Commas and line
                    // breaks in between are plain content, though the breaks are counted to keep
                    // later line numbers right.
                    if (c == '"') {
                        if (peek() != '"')
                            break;
                        get();
                    } else if (c == '\n') {
                        ++m_line;
                    }
                    cell += char(c);
                }
                // After the closing quote only a comma, LF, CRLF or the end of the input may
                // follow. The message gives the current line, which can lie below the one where
                // the record began.
                if (peek() >= 0 && peek() != ',' && peek() != '\n' && !(peek() == '\r' && peek(1) == '\n')) {
                    *error
                        = QCoreApplication::translate("EntryImport", "line %1: text after the closing quote of a cell")
                              .arg(m_line);
                    return false;
                }
            } else {
                // A CR ends the cell only when an LF follows; a lone CR is kept as text.
                for (int c = peek(); c >= 0 && c != ',' && c != '\n' && !(c == '\r' && peek(1) == '\n'); c = peek())
                    cell += char(get());
            }
            record.cells.append(cell);
            // A comma promises another cell, so "a," gives two cells, the second of them empty.
            if (peek() == ',') {
                get();
                // Reached when a comma follows the last cell allowed. With a limit of 5, the fifth
                // comma fails before a sixth cell is read.
                if (record.cells.size() >= maxCells) {
                    *error = QCoreApplication::translate("EntryImport", "line %1: more than %2 cells")
                                 .arg(record.line)
                                 .arg(maxCells);
                    return false;
                }
                continue;
            }
            // A CR seen here has an LF behind it, since both kinds of cell stop at a CR only in
            // that case.
            if (peek() == '\r')
                get();
            if (peek() == '\n') {
                get();
                ++m_line;
            }
            return true;
        }
    }
    // Whether the device could not be read to its end.
    QString readError() const { return m_readError; }

private:
    // Looks at a byte without consuming it, refilling the buffer when needed; -1 means there is
    // none that far ahead. A loop is used because one read may bring fewer bytes than `ahead` asks
    // for.
    int peek(qsizetype ahead = 0)
    {
        while (m_at + ahead >= m_buffer.size()) {
            if (m_ended)
                return -1;
            // Consumed bytes are dropped before each read, so the buffer holds only the unread
            // rest and the new block of at most 64 KiB.
            m_buffer.remove(0, m_at);
            m_at = 0;
            const QByteArray more = m_device.read(64 * 1024);
            if (more.isEmpty()) {
                // An empty read ends the input for good. If the device does not consider itself at
                // its end, the error is kept, because next() reports this like an ordinary end and
                // parse() has to ask readError().
                m_ended = true;
                if (m_device.bytesAvailable() == 0 && !m_device.atEnd())
                    m_readError = m_device.errorString();
                return -1;
            }
            m_buffer += more;
        }
        // Through uchar, so that bytes from 0x80 up come out as 128 to 255 and cannot be mistaken
        // for the -1 of the end.
        return uchar(m_buffer[m_at + ahead]);
    }
    // At the end the position stays put, so further calls keep returning -1.
    int get()
    {
        const int c = peek();
        if (c >= 0)
            ++m_at;
        return c;
    }

    QIODevice &m_device;
    QByteArray m_buffer;
    // Offset in m_buffer of the next unread byte; it goes back to 0 whenever the buffer is
    // refilled.
    qsizetype m_at = 0;
    int m_line = 0;
    bool m_ended = false;
    QString m_readError;
};

// A number as the export writes it; with `beyond`, one past a float's range, "inf" or "nan" reads as infinite or NaN.
std::optional<float> number(const QByteArray &cell, bool beyond = false)
{
    float value = 0.0f;
    const char *begin = cell.constData();
    const char *end = begin + cell.size();
    // from_chars does not depend on the locale and accepts no leading blank or plus sign. The test
    // on result.ptr also refuses trailing text, so "12 g" is no number.
    const auto result = std::from_chars(begin, end, value);
    if (beyond && result.ec == std::errc::result_out_of_range && result.ptr == end) {
        // The same error code covers values too large and too small, so the sign of the exponent
        // decides: "1e-60" becomes 0, "1e39" becomes infinity and "-1e39" minus infinity.
        if (cell.contains("e-") || cell.contains("E-"))
            return 0.0f;
        return cell.startsWith('-') ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    if (cell.isEmpty() || result.ec != std::errc() || result.ptr != end || (!beyond && !std::isfinite(value)))
        return std::nullopt;
    return value;
}

// The weight of one unit that makes `amount` of it weigh exactly `grams`, as the food computes it (weight × amount in
// single precision), or the nearest.
float unitWeightFor(float grams, float amount)
{
    // The quotient is rounded, so multiplying it back can miss `grams` slightly; the lambda
    // repeats the food's own multiplication for the search to test against. The amount must not be
    // zero, which plan() makes sure of before calling.
    return floatGiving(grams, grams / amount, [amount](float weight) { return weight * amount; });
}

// A name the own foods' table can take: what the food editor refuses is refused here too.
bool usableName(const QString &name)
{
    if (name.trimmed().isEmpty() || name != name.trimmed() || name == u"." || name == u"..")
        return false;
    // A quoted cell can bring line breaks or tabs into the middle of a name, where trimming does
    // not reach them.
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// The foods made by the import, read in front of the diary's own.
class NewFoods : public FoodSource
{
public:
    explicit NewFoods(const FoodSource *behind)
        : m_behind(behind)
    {
    }
    QByteArray foodXml(const QString &name) const override
    {
        // A food made by the import hides one of the same name behind it. With no source behind,
        // an unknown name gives empty data.
        const auto it = m_xml.constFind(name);
        if (it != m_xml.cend())
            return *it;
        return m_behind ? m_behind->foodXml(name) : QByteArray();
    }
    // Filled by plan() food by food, before any entry is built that reads from it.
    QHash<QString, QByteArray> m_xml;

private:
    const FoodSource *m_behind;
};

// What the rows say of a food the diary does not know.
struct FoodFacts
{
    // The first row that weighs something gives the nutrients.
    const EntryImport::Row *source = nullptr;
    QList<UserFoods::Measure> measures;
    // The full unit texts already turned into measures, so that many rows with the same unit give
    // the food just one.
    QSet<QString> labels;
};

} // namespace

// Takes off one leading apostrophe, and only before a character from the list below: "'-5 diet"
// becomes "-5 diet", while "'Tis tea" keeps its apostrophe because a letter follows.
QString EntryImport::unquoted(const QString &cell)
{
    if (cell.size() >= 2 && cell[0] == u'\'') {
        const QChar next = cell[1];
        if (next == u'=' || next == u'+' || next == u'-' || next == u'@' || next == u'\t' || next == u'\r')
            return cell.mid(1);
    }
    return cell;
}

std::optional<QList<EntryImport::Row>> EntryImport::parse(const QByteArray &csv, QString *error)
{
    QBuffer buffer;
    buffer.setData(csv);
    buffer.open(QIODevice::ReadOnly);
    return parse(buffer, error);
}

// Either every row is returned or none: the first malformed record fails the whole file. The
// device must already be open for reading, and `error` may be null.
std::optional<QList<EntryImport::Row>> EntryImport::parse(QIODevice &device, QString *error)
{
    auto fail = [&](const QString &message) -> std::optional<QList<Row>> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    Records records(device);
    QString why;
    Record header;
    // The header first, before anything else is read: a file that is no export is refused at its first line.
    if (!records.next(header, leading + 4 * NutrientTable::count, &why)) {
        // If reading broke off within the first five cells, that error is the one to report. With
        // five or more cells at hand, the column names are compared first, so a foreign file is
        // described as such, and the reading error comes up only after the names have matched.
        if (!why.isEmpty() && header.cells.size() < leading)
            return fail(why);
        if (why.isEmpty())
            return fail(QCoreApplication::translate("EntryImport", "the file is empty"));
    }
    bool entries = header.cells.size() >= leading;
    for (int k = 0; entries && k < leading; ++k)
        entries = header.cells[k] == leadingColumns[k];
    if (!entries)
        return fail(QStringLiteral("line 1: this is not an export of entries (its header does not begin with "
                                   "Date,Food,Amount,Unit,Grams)"));
    if (!why.isEmpty())
        return fail(why);
    // Each column of a nutrient, by its header; other columns are not read.
    QHash<QByteArray, int> nutrientOf;
    for (int i = 0; i < NutrientTable::count; ++i)
        nutrientOf.insert(QStringLiteral("%1 (%2)").arg(NutrientTable::name(i), NutrientTable::unit(i)).toUtf8(), i);
    // Holds for each column the index of its nutrient, or -1 for a column to pass over.
    QList<int> columnNutrient(header.cells.size(), -1);
    std::array<bool, NutrientTable::count> given {};
    for (qsizetype k = leading; k < header.cells.size(); ++k) {
        const int index = nutrientOf.value(header.cells[k], -1);
        // If a nutrient's header appears twice, the first column counts and later ones are
        // ignored.
        if (index >= 0 && !given[size_t(index)]) {
            columnNutrient[k] = index;
            given[size_t(index)] = true;
        }
    }

    QList<Row> rows;
    Record record;
    while (records.next(record, header.cells.size(), &why)) {
        // An empty line reads as one empty cell and is skipped, so blank lines do not fail the
        // check on the number of cells.
        if (record.cells.size() == 1 && record.cells[0].isEmpty())
            continue;
        // Only records that are too short get this far, since next() already stops at a surplus
        // cell.
        if (record.cells.size() != header.cells.size())
            return fail(QCoreApplication::translate("EntryImport", "line %1: %2 cells where the header has %3")
                            .arg(record.line)
                            .arg(record.cells.size())
                            .arg(header.cells.size()));
        Row row;
        row.line = record.line;
        // Which nutrients the file has is settled by its header, so each row gets the same flags.
        // They let plan() tell a missing column from a value of zero.
        row.given = given;
        const std::optional<QDate> day = DateParser::isoDate(QString::fromUtf8(record.cells[0]));
        if (!day)
            return fail(
                QCoreApplication::translate("EntryImport", "line %1: \"%2\" is not a date of the form YYYY-MM-DD")
                    .arg(record.line)
                    .arg(QString::fromUtf8(record.cells[0])));
        row.date = *day;
        row.food = unquoted(QString::fromUtf8(record.cells[1]));
        // An amount past what a float holds ("1e39", "inf") is a row the preview lists as left out, not a broken file.
        const std::optional<float> amount = number(record.cells[2], true);
        const std::optional<float> grams = number(record.cells[4], true);
        if (!amount || !grams)
            return fail(QCoreApplication::translate("EntryImport", "line %1: the %2 is not a number")
                            .arg(record.line)
                            .arg(amount ? QCoreApplication::translate("EntryImport", "weight in grams")
                                        : QStringLiteral("amount")));
        row.amount = *amount;
        row.grams = *grams;
        // An empty cell leaves the unit unset. plan() asks isNull() to tell this from a named
        // unit.
        if (!record.cells[3].isEmpty())
            row.unit = unquoted(QString::fromUtf8(record.cells[3]));
        for (qsizetype k = leading; k < record.cells.size(); ++k) {
            if (columnNutrient[k] < 0)
                continue;
            // Stricter than the amount and the weight: an empty cell, "inf" or "nan" in a
            // nutrient's column fails the file.
            const std::optional<float> value = number(record.cells[k]);
            if (!value)
                return fail(QCoreApplication::translate("EntryImport", "line %1: the value of %2 is not a number")
                                .arg(record.line)
                                .arg(QString::fromUtf8(header.cells[k])));
            row.values[size_t(columnNutrient[k])] = *value;
        }
        rows.append(std::move(row));
    }
    // The loop ends alike for the end of the file, a format error and a failed read. Both errors
    // have to be ruled out before the rows count as complete.
    if (!why.isEmpty())
        return fail(why);
    if (!records.readError().isEmpty())
        return fail(QCoreApplication::translate("EntryImport", "the file could not be read to its end: %1")
                        .arg(records.readError()));
    return rows;
}

EntryImport::Preview EntryImport::plan(const QList<Row> &rows, const Diary &diary)
{
    Preview preview;
    struct Day
    {
        QByteArray record;
        bool readable = true;
        DayRecord::Names names;
        QList<const Row *> added;
    };
    // Sorted maps, so the changes come out in the order of their day keys and the new foods in the
    // order of their names, whatever the order of the rows.
    QMap<QString, Day> days;
    QMap<QString, FoodFacts> unknown;
    auto known = [&diary](const QString &name) {
        return diary.ownFoods.contains(name)
            || !diary.bundle.pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml")).isNull();
    };

    for (const Row &row : rows) {
        const QString key = DayStore::dayKey(row.date);
        auto it = days.find(key);
        // A day's stored record is fetched once, at its first row, and its names then serve all
        // later rows of that day.
        if (it == days.end()) {
            Day day;
            day.record = diary.record ? diary.record(key) : QByteArray();
            day.names = DayRecord::Names(DayRecord::stored(day.record, &day.readable));
            it = days.insert(key, day);
        }
        if (!it->readable) {
            preview.skipped.append(
                { row, QCoreApplication::translate("EntryImport", "the day's stored record cannot be read") });
            continue;
        }
        // The names include those admitted from earlier rows, so a second row for the same food on
        // the same day is skipped as well.
        if (it->names.contains(row.food)) {
            preview.skipped.append({ row, QCoreApplication::translate("EntryImport", "the day already logs it") });
            continue;
        }
        // The day log's rule for a file's entries, first on what the row says; the entry is judged once it is made.
        if (!std::isfinite(row.amount) || !std::isfinite(row.grams)
            || std::fabs(row.grams) > DayTotals::largestEntryGrams) {
            preview.skipped.append({ row, notLoggable });
            continue;
        }
        if (!known(row.food)) {
            if (!usableName(row.food)) {
                preview.skipped.append(
                    { row, QCoreApplication::translate("EntryImport", "it cannot be the name of a food") });
                continue;
            }
            FoodFacts &facts = unknown[row.food];
            // Nutrients are scaled by the row's weight, so a row of zero or negative grams cannot
            // be their source.
            if (!facts.source && row.grams > 0.0f)
                facts.source = &row;
            // "<amount> <name>", as the window shows a measure ("2 slices", "½ cup, chopped"); "g" every food has.
            const qsizetype blank = row.unit.indexOf(u' ');
            // For unit "2 slices", amount 1.5 and 90 g, the blank is at 1, the count is 2, the
            // name is "slices" and one such unit weighs 90 / 1.5 = 60 g. Both figures must be
            // positive for the division to give a usable weight.
            if (!row.unit.isNull() && row.unit != u"g" && blank > 0 && row.amount > 0.0f && row.grams > 0.0f
                && !facts.labels.contains(row.unit)) {
                const std::optional<double> count = readMeasureAmount(QStringView(row.unit).left(blank));
                const QString name = row.unit.mid(blank + 1);
                const UserFoods::Measure measure { float(count.value_or(0.0)), name,
                    unitWeightFor(row.grams, row.amount) };
                // The measure is kept only if its count and name, written out again, give exactly
                // the text of the row; otherwise the food would show a different unit from the one
                // its entry names. The weight is tested as well, since dividing by a tiny amount
                // can overflow.
                if (count && formatMeasureAmount(*count) + u' ' + name == row.unit && std::isfinite(measure.grams)
                    && measure.grams > 0.0f) {
                    facts.labels.insert(row.unit);
                    facts.measures.append(measure);
                }
            }
        }
        it->names.admit(row.food);
        it->added.append(&row);
    }

    NewFoods made(diary.bundle.foodSource());
    for (auto it = unknown.cbegin(); it != unknown.cend(); ++it) {
        QList<std::pair<int, float>> per100;
        // A food none of whose rows weighs anything is still made, but without nutrients. Zero
        // values and columns the file lacks are left out of its data.
        if (const Row *source = it->source) {
            for (int i = 0; i < NutrientTable::count; ++i) {
                const float value = source->values[size_t(i)];
                if (source->given[size_t(i)] && value != 0.0f)
                    per100.append({ i, UserFoods::per100For(value, source->grams) });
            }
        }
        Preferences::FoodRow row { it.key(), UserFoods::foodElement(it.key(), it->measures, per100), std::nullopt,
            false };
        // The name and the XML are copied out here, before the row is moved into the change.
        made.m_xml.insert(row.name, row.xml);
        preview.newFoods.append(row.name);
        preview.change.addedFoods.append(std::move(row));
    }

    Bundle bundle = diary.bundle;
    // Entries are built against a copy of the bundle that also finds the foods just made, though
    // none of them is stored yet. The copy holds a pointer to `made`, which therefore has to
    // outlive it.
    bundle.setFoodSource(&made);
    // Unit names by food, kept across days so that a food logged on many days is asked for them
    // once.
    QHash<QString, QStringList> unitsOf;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        if (it->added.isEmpty())
            continue;
        QList<QByteArray> archives;
        for (const Row *row : it->added) {
            Food food(row->food, bundle);
            auto units = unitsOf.find(row->food);
            if (units == unitsOf.end())
                units = unitsOf.insert(row->food, food.getUnitNames());
            // A unit as the window shows it ("½ cup") is the measure whose label reads so ("0 cup").
            QString unit = row->unit;
            // Only a unit that is not among the food's own labels is searched for by the way it is
            // shown; the first label that matches replaces it.
            if (!unit.isNull() && !units->contains(unit)) {
                food.unitsAsRead();
                for (const QString &label : std::as_const(*units)) {
                    if (food.shownUnit(label) == unit) {
                        unit = label;
                        break;
                    }
                }
            }
            food.setCuramount(row->amount);
            food.setCurunit(unit);
            // A row without a unit gets index 0. So does one whose unit is still not found,
            // because indexOf() then gives -1 and qMax() raises it to 0.
            food.setCurunitidx(unit.isNull() ? 0 : qMax(0, int(units->indexOf(unit))));
            // The second check, on the finished food: its nutrients at this amount are known only
            // now. A refused row joins the skipped ones, while the day's other entries go on.
            if (!DayTotals::isLoggableFromFile(food)) {
                preview.skipped.append({ *row, notLoggable });
                continue;
            }
            archives.append(FoodArchive::encode(food));
        }
        // A day all of whose entries were refused gets no change and is not counted.
        if (archives.isEmpty())
            continue;
        const std::optional<QByteArray> after = DayRecord::appended(it->record, archives);
        if (!after)
            continue;
        ++preview.days;
        // New here means that no record is stored at all; in that case the change also carries no
        // value from before.
        if (it->record.isEmpty())
            ++preview.newDays;
        preview.entries += int(archives.size());
        preview.change.days.append(
            { it.key(), it->record.isEmpty() ? std::nullopt : std::optional<QByteArray>(it->record), *after });
    }
    return preview;
}

QString EntryImport::summary(const Preview &preview)
{
    const auto entries
        = [](qsizetype n) { return QCoreApplication::translate("EntryImport", "%n entries", nullptr, int(n)); };
    const auto days = [](int n) { return QCoreApplication::translate("EntryImport", "%n days", nullptr, n); };
    QStringList lines;
    // Depends on entries alone, so the lines below can still follow it and tell of rows that were
    // left out.
    if (preview.entries == 0)
        lines << QCoreApplication::translate(
            "EntryImport", "Nothing to import: the diary has every entry of the file already.");
    else
        lines << QCoreApplication::translate("EntryImport", "%1 to add on %2 (%3 new to this diary).")
                     .arg(entries(preview.entries), days(preview.days))
                     .arg(preview.newDays);
    if (!preview.skipped.isEmpty())
        lines << QCoreApplication::translate(
            "EntryImport", "%1 left out: the day logs that food already, or it cannot be read or logged.")
                     .arg(entries(preview.skipped.size()));
    if (!preview.newFoods.isEmpty())
        lines << QCoreApplication::translate("EntryImport", "Own foods made from the file: %1.")
                     .arg(preview.newFoods.join(QStringLiteral(", ")));
    return lines.join(u'\n');
}
