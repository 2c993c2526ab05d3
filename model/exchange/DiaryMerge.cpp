// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/DiaryMerge.h"

#include "model/base/CborItem.h"
#include "model/day/BodyWeight.h"
#include "model/day/DayTotals.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"
#include "model/food/FoodXmlTable.h"
#include "model/store/DayNotes.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace {

// Works out what merging another diary would add to this one, without storing anything: the
// outcome is a Preview with counts, names and a DiaryChange. Names are settled first, since a food
// of the other diary may need a new one; the resulting rename map then steers the copying of foods
// and recipes, the naming of entries and the check for entries a day already has. Days, then
// weights and notes, follow in passes of their own. The summary is built from the finished Preview
// alone.
const Bundle &noFiles()
{
    static const Bundle bundle(QStringLiteral("/nonexistent"));
    return bundle;
}

// The archive under its new name when its food was renamed; unchanged otherwise.
QByteArray renamedArchive(const QByteArray &archive, const QHash<QString, QString> &renamed)
{
    std::unique_ptr<Food> food = FoodArchive::decode(archive, noFiles());
    // An archive that does not decode, or whose food keeps its name, goes back byte for byte.
    // renamedRecipe() detects a change by comparing bytes, so encoding an unrenamed food again
    // could pass for a rename.
    if (!food || !renamed.contains(food->name()))
        return archive;
    food->setName(renamed.value(food->name()));
    return FoodArchive::encode(*food);
}

// A recipe whose ingredients include renamed foods names them anew.
QByteArray renamedRecipe(const QByteArray &recipe, const QHash<QString, QString> &renamed)
{
    const std::optional<QCborValue> value = CborItem::decode(recipe);
    if (!value || !value->isMap())
        return recipe;
    QCborMap map = value->toMap();
    QCborArray ingredients;
    bool changed = false;
    for (const QCborValue &ingredient : map.value(QLatin1StringView("ingredients")).toArray()) {
        // Anything that is not an archive is carried over in its place, so the order and number of
        // ingredients stay as they were.
        if (!ingredient.isByteArray()) {
            ingredients.append(ingredient);
            continue;
        }
        const QByteArray archive = renamedArchive(ingredient.toByteArray(), renamed);
        changed = changed || archive != ingredient.toByteArray();
        ingredients.append(archive);
    }
    // The original bytes are returned rather than a fresh encoding, because plan() compares
    // recipes byte by byte and a different encoding of the same map would count as a different
    // recipe.
    if (!changed)
        return recipe;
    map.insert(QLatin1StringView("ingredients"), ingredients);
    return map.toCborValue().toCbor(QCborValue::UseFloat);
}

} // namespace

// Copies the document token by token, rewriting only the root element: its other attributes keep
// their order and the new name goes last. Start and end of document are dropped, so the result
// carries no XML declaration. XML that does not parse is returned unchanged. plan() compares this
// output byte for byte with foods already stored, so a change to how it is written would stop
// foods of earlier merges from being recognised.
QByteArray DiaryMerge::renamedXml(const QByteArray &xml, const QString &name)
{
    QXmlStreamReader reader(xml);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    bool root = true;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return xml;
        // Only the first start element is the root; a name attribute on a nested element is copied
        // as it is.
        if (reader.isStartElement() && root) {
            root = false;
            writer.writeStartElement(reader.name().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                if (attribute.name() != u"name")
                    writer.writeAttribute(attribute.name().toString(), attribute.value().toString());
            }
            writer.writeAttribute(QStringLiteral("name"), name);
        } else if (!reader.isStartDocument() && !reader.isEndDocument()) {
            writer.writeCurrentToken(reader);
        }
    }
    return out;
}

DiaryMerge::Preview DiaryMerge::plan(const DiaryFile &other, const Diary &diary)
{
    Preview preview;
    QHash<QString, const Preferences::FoodRow *> here;
    for (const Preferences::FoodRow &row : diary.foods)
        here.insert(row.name, &row);
    // Names of both diaries are barred from new use. If the other diary has its own "Rice" and
    // "Rice (2)" and its "Rice" must be renamed, "Rice (2)" is passed over even when this diary
    // lacks it, and "Rice (3)" is tried next.
    QSet<QString> taken(here.keyBegin(), here.keyEnd());
    for (const Preferences::FoodRow &row : other.foods())
        taken.insert(row.name);
    auto isCatalogue = [&diary](const QString &name) {
        return !diary.bundle.pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml")).isNull();
    };

    // First the names: a recipe of the other diary may hold a food renamed after it in name order.
    QHash<QString, QString> renamed;
    // These point at rows of other.foods(), which must stay in place until the loop below has
    // copied them.
    QList<const Preferences::FoodRow *> added;
    // Foods first, then recipes, whose ingredients may be renamed foods: a recipe is the same as this diary's when it
    // is once its ingredients carry their names here.
    const auto sameRecipe = [&renamed](const std::optional<QByteArray> &mine, const std::optional<QByteArray> &theirs) {
        // The rename map is captured by reference, so the pass over recipes sees the names given
        // in the pass over plain foods. Two foods without a recipe count as the same here; one
        // with and one without do not.
        return mine.has_value() == theirs.has_value() && (!theirs || *mine == renamedRecipe(*theirs, renamed));
    };
    for (const bool recipes : { false, true }) {
        for (const Preferences::FoodRow &row : other.foods()) {
            if (row.recipe.has_value() != recipes)
                continue;
            const auto mine = here.constFind(row.name);
            if (mine != here.cend() && (*mine)->xml == row.xml && sameRecipe((*mine)->recipe, row.recipe))
                continue;
            // A name that is free here is kept. One the catalogue uses is not free, even if this
            // diary has no own food of that name, and the food goes on to be renamed.
            if (mine == here.cend() && !isCatalogue(row.name)) {
                added.append(&row);
                continue;
            }
            // A food this diary has under "<name> (k)" with the same data came from an earlier merge: its entries take
            // that name, and nothing is added.
            QString name;
            bool known = false;
            // Ends in one of two ways: at an own food here with the same data, or at the first
            // name nobody uses. In the first case `continue` still leads to the loop's test, which
            // stops with `name` holding the match.
            for (int n = 2; !known; ++n) {
                name = QStringLiteral("%1 (%2)").arg(row.name).arg(n);
                const auto earlier = here.constFind(name);
                if (earlier != here.cend()) {
                    known = (*earlier)->xml == renamedXml(row.xml, name) && sameRecipe((*earlier)->recipe, row.recipe);
                    continue;
                }
                if (!taken.contains(name) && !isCatalogue(name))
                    break;
            }
            // Entered for a known food too: nothing is added for it, but the entries and recipes
            // that use it must still take its name here.
            renamed.insert(row.name, name);
            if (known)
                continue;
            added.append(&row);
            taken.insert(name);
            preview.renamedFoods.append({ row.name, name });
        }
    }
    // Copies are made only now that the rename map is complete. A renamed row changes in two
    // places, its name and the name inside its XML, and the two must agree.
    for (const Preferences::FoodRow *row : added) {
        Preferences::FoodRow copy = *row;
        if (renamed.contains(row->name)) {
            copy.name = renamed.value(row->name);
            copy.xml = renamedXml(row->xml, copy.name);
        }
        if (copy.recipe)
            copy.recipe = renamedRecipe(*copy.recipe, renamed);
        preview.addedFoods.append(copy.name);
        preview.change.addedFoods.append(std::move(copy));
    }

    // An entry of the other diary reads its food there: the catalogue's, else the other's own food of its name, else
    // this diary's (an entry may log a food the other diary lost).
    QHash<QString, QByteArray> xmlOfTheirs;
    for (const Preferences::FoodRow &row : diary.foods)
        xmlOfTheirs.insert(row.name, row.xml);
    // Inserted second on purpose: a later insert replaces an earlier one of the same key, so the
    // other diary's food wins over this diary's food of the same name.
    for (const Preferences::FoodRow &row : other.foods())
        xmlOfTheirs.insert(row.name, row.xml);
    const FoodXmlTable theirFoods(std::move(xmlOfTheirs));
    Bundle theirBundle = diary.bundle;
    // The source is set on a copy of the bundle and passed by pointer, so `theirFoods` has to
    // outlive every use of `theirBundle`.
    theirBundle.setFoodSource(&theirFoods);

    for (auto it = other.days().cbegin(); it != other.days().cend(); ++it) {
        const QList<DayRecord::Stored> theirs = DayRecord::stored(it.value());
        if (theirs.isEmpty())
            continue;
        const QByteArray record = diary.record ? diary.record(it.key()) : QByteArray();
        bool readable = true;
        const QList<DayRecord::Stored> ours = DayRecord::stored(record, &readable);
        // A day that does not read here is left for the user to see to; nothing is written over it.
        if (!readable)
            continue;
        DayRecord::Names names(ours);
        QList<QByteArray> archives;
        for (const DayRecord::Stored &entry : theirs) {
            // The day log's rule on an amount, as an import keeps it: finite figures, and no more than a file may
            // bring.
            const std::unique_ptr<Food> food = FoodArchive::decode(entry.archive, theirBundle);
            // Judged before its name is admitted, so a refused entry does not take up the name. An
            // entry that does not decode cannot be judged here and goes on to the name check.
            if (food && !DayTotals::isLoggableFromFile(*food)) {
                ++preview.entriesRefused;
                continue;
            }
            // The check uses the name the entry will carry here. If "Rice" became "Rice (2)", a
            // day that logs this diary's "Rice" still takes the entry, while a day that logs "Rice
            // (2)" does not, which is what makes a second merge of the same file add nothing.
            if (!names.admit(renamed.value(entry.name, entry.name))) {
                ++preview.entriesHere;
                continue;
            }
            archives.append(renamedArchive(entry.archive, renamed));
        }
        if (archives.isEmpty())
            continue;
        // The day is counted only once its new record exists, so the figures for days and entries
        // agree with change.days.
        const std::optional<QByteArray> after = DayRecord::appended(record, archives);
        if (!after)
            continue;
        // A day this diary shows but logs nothing on is new to it as well.
        const bool newDay = ours.isEmpty();
        ++(newDay ? preview.newDays : preview.extendedDays);
        if (newDay)
            preview.newDayEntries += int(archives.size());
        preview.entries += int(archives.size());
        preview.change.days.append(
            { it.key(), record.isEmpty() ? std::nullopt : std::optional<QByteArray>(record), *after });
    }

    for (const Preferences::DayRow &row : other.dayRows()) {
        Preferences::DayRow mine = diary.dayRow ? diary.dayRow(row.day) : Preferences::DayRow();
        // A day without a row here comes back empty, so the key is set by hand; both the before
        // and after rows need it.
        mine.day = row.day;
        Preferences::DayRow after = mine;
        const QDate day = DayStore::dayOfKey(row.day);
        const QString date = day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : row.day;
        // A weight that is missing, not finite, zero or negative counts as none: it is neither
        // taken nor listed as a difference.
        const bool weighs = row.weight && std::isfinite(*row.weight) && *row.weight > 0.0f;
        // The second branch may read mine.weight because the first has already taken the case
        // where there is none. Equal weights match neither branch, so nothing is reported.
        if (weighs && !mine.weight)
            after.weight = row.weight;
        else if (weighs && *mine.weight != *row.weight)
            preview.notesKeptOut << QCoreApplication::translate("DiaryMerge", "%1: the other's weight %2")
                                        .arg(
                                            date, BodyWeight::formatWithUnit(*row.weight, BodyWeight::Unit::Kilograms));
        // The other's note is cleaned before it is looked at, so one of nothing but blanks counts
        // as no note.
        const QString note = DayNotes::cleaned(row.note).trimmed();
        if (!note.isEmpty() && mine.note.isEmpty())
            after.note = note;
        else if (!note.isEmpty() && note != mine.note)
            preview.notesKeptOut << QCoreApplication::translate("DiaryMerge", "%1: the other's note “%2”")
                                        .arg(date, DayNotes::shortened(note, 80));
        // A day goes into the change only if something differs, with its row before and after. On
        // a repeated merge the values taken earlier are equal, and the day drops out here.
        if (after.weight != mine.weight || after.note != mine.note) {
            ++preview.notedDays;
            preview.change.notes.append({ mine, after });
        }
    }
    return preview;
}

QString DiaryMerge::summary(const Preview &preview)
{
    if (preview.change.isEmpty())
        return QCoreApplication::translate(
            "DiaryMerge", "Nothing to merge: this diary already has every day, entry and food of the other.");
    const auto entries = [](int n) { return QCoreApplication::translate("DiaryMerge", "%n entries", nullptr, n); };
    const auto days = [](int n) { return QCoreApplication::translate("DiaryMerge", "%n days", nullptr, n); };
    // A list of thousands of names is no preview: the first ones are named, and how many more.
    constexpr qsizetype named = 20;
    // With 23 items the first 20 are joined and " and 3 more" follows; with 20 or fewer all are
    // shown.
    const auto some = [](const QStringList &items, const QString &separator) {
        if (items.size() <= named)
            return items.join(separator);
        return items.first(named).join(separator)
            + QCoreApplication::translate("DiaryMerge", " and %1 more").arg(items.size() - named);
    };
    QStringList lines;
    if (preview.newDays > 0)
        lines << QCoreApplication::translate("DiaryMerge", "%1 that only the other diary has, with %2.")
                     .arg(days(preview.newDays), entries(preview.newDayEntries));
    // The entries on shared days are what is left of the total. With 3 entries on a new day and 2
    // on a shared one, entries is 5 and newDayEntries 3, so this line says 2.
    if (preview.extendedDays > 0)
        lines << QCoreApplication::translate("DiaryMerge", "%1 more on %2 that both diaries have.")
                     .arg(entries(preview.entries - preview.newDayEntries), days(preview.extendedDays));
    if (preview.entriesHere > 0)
        lines << QCoreApplication::translate(
            "DiaryMerge", "%n entries of the other diary are here already.", nullptr, preview.entriesHere);
    if (preview.entriesRefused > 0)
        lines << QCoreApplication::translate("DiaryMerge",
            "%n entries of the other diary left out: the day log does not take their amount.", nullptr,
            preview.entriesRefused);
    if (preview.notedDays > 0)
        lines << QCoreApplication::translate(
            "DiaryMerge", "Weights or notes of the other diary on %1 that have none here.")
                     .arg(days(preview.notedDays));
    if (!preview.notesKeptOut.isEmpty())
        lines << QCoreApplication::translate("DiaryMerge", "Kept as they are here, where both diaries differ: %1.")
                     .arg(some(preview.notesKeptOut, QStringLiteral("; ")));
    if (!preview.addedFoods.isEmpty())
        lines << QCoreApplication::translate("DiaryMerge", "Own foods of the other diary: %1.")
                     .arg(some(preview.addedFoods, QStringLiteral(", ")));
    // first() must not be asked for more items than the list has, hence the min(). Each of these
    // renames gets its own line, and those past the limit share the one below.
    for (const auto &[from, to] : preview.renamedFoods.first(std::min(named, preview.renamedFoods.size())))
        lines
            << QCoreApplication::translate("DiaryMerge", "“%1” differs from yours and is added as “%2”.").arg(from, to);
    if (preview.renamedFoods.size() > named)
        lines << QCoreApplication::translate(
            "DiaryMerge", "%1 more of the other's foods differ from yours and are added as “Name (2)” or the like.")
                     .arg(preview.renamedFoods.size() - named);
    return lines.join(u'\n');
}
