// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/EntryImport.h"

#include "model/base/DateParser.h"
#include "model/base/FloatValue.h"
#include "model/base/Format.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"
#include "model/food/FoodSource.h"
#include "model/store/DayStore.h"
#include "model/store/UserFoods.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

const char *const leadingColumns[] = { "Date", "Food", "Amount", "Unit", "Grams" };
constexpr int leading = 5;

struct Record
{
    int line = 0;
    QList<QByteArray> cells;
};

// RFC 4180: cells separated by commas, records by LF or CRLF, a quoted cell with its quotes doubled.
std::optional<QList<Record>> records(const QByteArray &csv, QString *error)
{
    QList<Record> out;
    qsizetype i = csv.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype n = csv.size();
    int line = 1;
    while (i < n) {
        Record record;
        record.line = line;
        while (true) {
            QByteArray cell;
            if (i < n && csv[i] == '"') {
                ++i;
                while (true) {
                    if (i >= n) {
                        *error = QStringLiteral("line %1: a quoted cell is not closed").arg(record.line);
                        return std::nullopt;
                    }
                    if (csv[i] == '"') {
                        if (i + 1 < n && csv[i + 1] == '"') {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (csv[i] == '\n')
                        ++line;
                    cell += csv[i++];
                }
                if (i < n && csv[i] != ',' && csv[i] != '\n' && !(csv[i] == '\r' && i + 1 < n && csv[i + 1] == '\n')) {
                    *error = QStringLiteral("line %1: text after the closing quote of a cell").arg(line);
                    return std::nullopt;
                }
            } else {
                while (i < n && csv[i] != ',' && csv[i] != '\n' && !(csv[i] == '\r' && i + 1 < n && csv[i + 1] == '\n'))
                    cell += csv[i++];
            }
            record.cells.append(cell);
            if (i < n && csv[i] == ',') {
                ++i;
                continue;
            }
            if (i < n && csv[i] == '\r')
                ++i;
            if (i < n && csv[i] == '\n') {
                ++i;
                ++line;
            }
            break;
        }
        out.append(std::move(record));
    }
    return out;
}

std::optional<float> number(const QByteArray &cell)
{
    float value = 0.0f;
    const char *begin = cell.constData();
    const char *end = begin + cell.size();
    const auto result = std::from_chars(begin, end, value);
    if (cell.isEmpty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The weight of one unit that makes `amount` of it weigh exactly `grams`, as the food computes it (weight × amount in
// single precision), or the nearest.
float unitWeightFor(float grams, float amount)
{
    const float start = grams / amount;
    float best = start;
    float bestError = std::fabs(start * amount - grams);
    float down = start;
    float up = start;
    for (int step = 0; step <= 16 && bestError != 0.0f; ++step) {
        for (float candidate : { down, up }) {
            const float error = std::fabs(candidate * amount - grams);
            if (error < bestError) {
                best = candidate;
                bestError = error;
            }
        }
        down = std::nextafter(down, 0.0f);
        up = std::nextafter(up, std::numeric_limits<float>::max());
    }
    return best;
}

// A name the own foods' table can take: what the food editor refuses is refused here too.
bool usableName(const QString &name)
{
    if (name.trimmed().isEmpty() || name != name.trimmed() || name == u"." || name == u"..")
        return false;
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
        const auto it = m_xml.constFind(name);
        if (it != m_xml.cend())
            return *it;
        return m_behind ? m_behind->foodXml(name) : QByteArray();
    }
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
    QSet<QString> labels;
};

} // namespace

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
    QString why;
    const std::optional<QList<Record>> all = records(csv, &why);
    auto fail = [&](const QString &message) -> std::optional<QList<Row>> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (!all)
        return fail(why);
    if (all->isEmpty())
        return fail(QStringLiteral("the file is empty"));

    const Record &header = all->constFirst();
    bool entries = header.cells.size() >= leading;
    for (int k = 0; entries && k < leading; ++k)
        entries = header.cells[k] == leadingColumns[k];
    if (!entries)
        return fail(QStringLiteral("line 1: this is not an export of entries (its header does not begin with "
                                   "Date,Food,Amount,Unit,Grams)"));
    // Each column of a nutrient, by its header; other columns are not read.
    QHash<QByteArray, int> nutrientOf;
    for (int i = 0; i < NutrientTable::count; ++i)
        nutrientOf.insert(QStringLiteral("%1 (%2)").arg(NutrientTable::name(i), NutrientTable::unit(i)).toUtf8(), i);
    QList<int> columnNutrient(header.cells.size(), -1);
    std::array<bool, NutrientTable::count> given {};
    for (qsizetype k = leading; k < header.cells.size(); ++k) {
        const int index = nutrientOf.value(header.cells[k], -1);
        if (index >= 0 && !given[size_t(index)]) {
            columnNutrient[k] = index;
            given[size_t(index)] = true;
        }
    }

    QList<Row> rows;
    for (qsizetype r = 1; r < all->size(); ++r) {
        const Record &record = all->at(r);
        if (record.cells.size() == 1 && record.cells[0].isEmpty())
            continue;
        if (record.cells.size() != header.cells.size())
            return fail(QStringLiteral("line %1: %2 cells where the header has %3")
                            .arg(record.line)
                            .arg(record.cells.size())
                            .arg(header.cells.size()));
        Row row;
        row.line = record.line;
        row.given = given;
        const std::optional<QDate> day = DateParser::isoDate(QString::fromUtf8(record.cells[0]));
        if (!day)
            return fail(QStringLiteral("line %1: \"%2\" is not a date of the form YYYY-MM-DD")
                            .arg(record.line)
                            .arg(QString::fromUtf8(record.cells[0])));
        row.date = *day;
        row.food = unquoted(QString::fromUtf8(record.cells[1]));
        const std::optional<float> amount = number(record.cells[2]);
        const std::optional<float> grams = number(record.cells[4]);
        if (!amount || !grams)
            return fail(QStringLiteral("line %1: the %2 is not a number")
                            .arg(record.line)
                            .arg(amount ? QStringLiteral("weight in grams") : QStringLiteral("amount")));
        row.amount = *amount;
        row.grams = *grams;
        if (!record.cells[3].isEmpty())
            row.unit = unquoted(QString::fromUtf8(record.cells[3]));
        for (qsizetype k = leading; k < record.cells.size(); ++k) {
            if (columnNutrient[k] < 0)
                continue;
            const std::optional<float> value = number(record.cells[k]);
            if (!value)
                return fail(QStringLiteral("line %1: the value of %2 is not a number")
                                .arg(record.line)
                                .arg(QString::fromUtf8(header.cells[k])));
            row.values[size_t(columnNutrient[k])] = *value;
        }
        rows.append(std::move(row));
    }
    return rows;
}

EntryImport::Preview EntryImport::plan(const QList<Row> &rows, const Diary &diary)
{
    Preview preview;
    struct Day
    {
        QByteArray record;
        bool readable = true;
        QSet<QString> names;
        QList<const Row *> added;
    };
    QMap<QString, Day> days;
    QMap<QString, FoodFacts> unknown;
    auto known = [&diary](const QString &name) {
        return diary.ownFoods.contains(name)
            || !diary.bundle.pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml")).isNull();
    };

    for (const Row &row : rows) {
        const QString key = DayStore::dayKey(row.date);
        auto it = days.find(key);
        if (it == days.end()) {
            Day day;
            day.record = diary.record ? diary.record(key) : QByteArray();
            for (const DiaryChange::Entry &entry : DiaryChange::entriesOf(day.record, &day.readable))
                day.names.insert(entry.name);
            it = days.insert(key, day);
        }
        if (!it->readable) {
            preview.skipped.append({ row, QStringLiteral("the day's stored record cannot be read") });
            continue;
        }
        if (it->names.contains(row.food)) {
            preview.skipped.append({ row, QStringLiteral("the day already logs it") });
            continue;
        }
        if (!known(row.food)) {
            if (!usableName(row.food)) {
                preview.skipped.append({ row, QStringLiteral("it cannot be the name of a food") });
                continue;
            }
            FoodFacts &facts = unknown[row.food];
            if (!facts.source && row.grams > 0.0f)
                facts.source = &row;
            // "<amount> <name>", as the window shows a measure ("2 slices", "½ cup, chopped"); "g" every food has.
            const qsizetype blank = row.unit.indexOf(u' ');
            if (!row.unit.isNull() && row.unit != u"g" && blank > 0 && row.amount > 0.0f && row.grams > 0.0f
                && !facts.labels.contains(row.unit)) {
                const std::optional<double> count = readMeasureAmount(QStringView(row.unit).left(blank));
                const QString name = row.unit.mid(blank + 1);
                const UserFoods::Measure measure { float(count.value_or(0.0)), name,
                    unitWeightFor(row.grams, row.amount) };
                if (count && formatMeasureAmount(*count) + u' ' + name == row.unit && std::isfinite(measure.grams)
                    && measure.grams > 0.0f) {
                    facts.labels.insert(row.unit);
                    facts.measures.append(measure);
                }
            }
        }
        it->names.insert(row.food);
        it->added.append(&row);
    }

    NewFoods made(diary.bundle.foodSource());
    for (auto it = unknown.cbegin(); it != unknown.cend(); ++it) {
        QList<std::pair<int, float>> per100;
        if (const Row *source = it->source) {
            for (int i = 0; i < NutrientTable::count; ++i) {
                const float value = source->values[size_t(i)];
                if (source->given[size_t(i)] && value != 0.0f)
                    per100.append({ i, UserFoods::per100For(value, source->grams) });
            }
        }
        Preferences::FoodRow row { it.key(), UserFoods::foodElement(it.key(), it->measures, per100), std::nullopt,
            false };
        made.m_xml.insert(row.name, row.xml);
        preview.newFoods.append(row.name);
        preview.change.addedFoods.append(std::move(row));
    }

    Bundle bundle = diary.bundle;
    bundle.setFoodSource(&made);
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
            food.setCurunitidx(unit.isNull() ? 0 : qMax(0, int(units->indexOf(unit))));
            archives.append(FoodArchive::encode(food));
        }
        const std::optional<QByteArray> after = DiaryChange::appended(it->record, archives);
        if (!after)
            continue;
        ++preview.days;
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
        = [](qsizetype n) { return n == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(n); };
    const auto days = [](int n) { return n == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(n); };
    QStringList lines;
    if (preview.entries == 0)
        lines << QStringLiteral("Nothing to import: the diary has every entry of the file already.");
    else
        lines << QStringLiteral("%1 to add on %2 (%3 new to this diary).")
                     .arg(entries(preview.entries), days(preview.days))
                     .arg(preview.newDays);
    if (!preview.skipped.isEmpty())
        lines << QStringLiteral("%1 left out: the day logs that food already, or it cannot be read.")
                     .arg(entries(preview.skipped.size()));
    if (!preview.newFoods.isEmpty())
        lines << QStringLiteral("Own foods made from the file: %1.").arg(preview.newFoods.join(QStringLiteral(", ")));
    return lines.join(u'\n');
}
