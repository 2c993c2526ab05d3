// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/DiaryChange.h"
#include "model/exchange/DiaryMerge.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/DiaryFile.h"
#include "model/store/Preferences.h"
#include "model/store/UserFoods.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include "StoreHolder.h"

namespace {

// One log entry in the form a day's array holds it: the food encoded with its amount and the unit
// set to grams. The name may be that of an own food such as "Stew", which is why the merge has to
// settle by name which food an entry means.
QByteArray entry(const QString &name, float amount = 100.0f)
{
    Food food(name, Bundle::mainBundle());
    food.setCuramount(amount);
    food.setCurunit(QStringLiteral("g"));
    return FoodArchive::encode(food);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Days as "2026_01_02=Bread,Egg;2026_01_03=Stew"; own foods as "Stew:1" (its energy per 100 g tells one from
// another) or "Shake:r(Stew)" (a recipe of those ingredients).
void writeDiary(const QString &path, const QString &days, const QString &foods, double rdas)
{
    Preferences store(path);
    // A QVERIFY that fails in here returns from this helper alone; the test that called it goes on
    // to its next statement, with the failure recorded.
    QVERIFY(store.open());
    // UseP follows from rdas, true only above 1. Diaries written with 1.0 and 2.0 thus differ in
    // both settings, so merge() can tell whether either was carried over.
    QList<std::pair<QString, QCborValue>> values { { QStringLiteral("RDAs"), QCborArray { rdas } },
        { QStringLiteral("UseP"), rdas > 1.0 } };
    // "2026_01_02=Bread,Egg" becomes the key 2026_01_02 and an array of two entries. "2026_01_01="
    // still writes its key, with an empty array: a day that is there but logs nothing. A comma
    // always ends a name, so catalogue names that contain one cannot be given in this notation.
    for (const QString &day : days.split(u';', Qt::SkipEmptyParts)) {
        QCborArray record;
        for (const QString &name : day.section(u'=', 1).split(u',', Qt::SkipEmptyParts))
            record.append(entry(name));
        values.append({ day.section(u'=', 0, 0), record });
    }
    QVERIFY(store.setObjectsForKeys(values));
    static const QRegularExpression recipeShape(QStringLiteral("^r\\((.*)\\)$"));
    // "Shake:r(Stew,Egg)" splits at the colon into Shake and r(Stew,Egg), and the pattern captures
    // "Stew,Egg". "Stew:1" does not match it, so the 1 is read as the amount of nutrient 0, which
    // is energy.
    for (const QString &food : foods.split(u';', Qt::SkipEmptyParts)) {
        const QString name = food.section(u':', 0, 0);
        const QString what = food.section(u':', 1);
        Preferences::FoodRow row { name, {}, std::nullopt, false };
        const QRegularExpressionMatch recipe = recipeShape.match(what);
        if (recipe.hasMatch()) {
            QCborArray ingredients;
            // Each ingredient is encoded like a log entry, at the default 100 g, so a merge that
            // renames a food has to look inside these bytes as well as in the days.
            for (const QString &ingredient : recipe.captured(1).split(u','))
                ingredients.append(entry(ingredient));
            QCborMap map;
            map.insert(QLatin1StringView("ingredients"), ingredients);
            map.insert(QLatin1StringView("servings"), 1.0);
            map.insert(QLatin1StringView("grams"), QCborValue(nullptr));
            // UseFloat stores a number in single precision where that loses nothing, as with the
            // 1.0 servings.
            row.recipe = map.toCborValue().toCbor(QCborValue::UseFloat);
            // A recipe's element gets no nutrients, so foodsOf() lists its ingredients in place of
            // an energy.
            row.xml = UserFoods::foodElement(name, {}, {});
        } else {
            row.xml = UserFoods::foodElement(name, {}, { { 0, what.toFloat() } });
        }
        QVERIFY(store.setFoodRow(row));
    }
}

// Puts the stored days back into the notation writeDiary() takes, so that a test can compare a
// whole diary with one string.
QString daysOf(Preferences &store)
{
    QStringList days;
    // ':' follows '9' in ASCII, so the range from "0" to ":" takes in the keys that begin with a
    // digit. Those are the days; RDAs and UseP begin with letters and stay out.
    for (const auto &[key, bytes] : store.rawValuesInRange(QStringLiteral("0"), QStringLiteral(":"))) {
        QStringList names;
        for (const DayRecord::Stored &e : DayRecord::stored(bytes))
            names << e.name;
        // A day without entries is left out, so "2026_01_01=" reads back as an empty string.
        if (!names.isEmpty())
            days << key + u'=' + names.join(u',');
    }
    return days.join(u';');
}

// The counterpart of daysOf() for own foods, in the order foodRows() gives them. A row whose data
// does not begin with its own name turns the whole result into a message, which then shows up in
// the failed comparison.
QString foodsOf(Preferences &store)
{
    QStringList foods;
    // The amount is captured as text, so "Stew:1" matches only if the element says exactly 1. The
    // pattern also counts on amount standing before name.
    static const QRegularExpression energy(QStringLiteral("<nutrient amount=\"([^\"]*)\" name=\"Energy\""));
    for (const Preferences::FoodRow &row : store.foodRows()) {
        // The data carries the food's own name, the new one after a rename.
        const QString xml = QString::fromUtf8(row.xml);
        // The name is an attribute value in the data, so it has to be escaped before the two are
        // compared.
        if (!xml.startsWith(QStringLiteral("<food name=\"%1\"").arg(row.name.toHtmlEscaped())))
            return QStringLiteral("wrong name in the data of ") + row.name + QStringLiteral(": ") + xml;
        if (row.recipe) {
            QCborStreamReader reader(*row.recipe);
            QStringList names;
            // The ingredients are decoded one by one and keep their stored order, so a test sees
            // both a renamed ingredient and its place.
            for (const QCborValue &ingredient :
                QCborValue::fromCbor(reader).toMap().value(QLatin1StringView("ingredients")).toArray())
                names << FoodArchive::decode(ingredient.toByteArray(), Bundle::mainBundle())->name();
            foods << row.name + QStringLiteral(":r(") + names.join(u',') + u')';
        } else {
            foods << row.name + u':' + energy.match(xml).captured(1);
        }
    }
    return foods.join(u';');
}

// This diary as a merge reads it, its weights and notes too.
DiaryMerge::Preview mergePlan(Preferences &store, const QString &otherPath)
{
    DiaryFile other;
    other.read(otherPath);
    // The rows are indexed by day once. A day without a row then gives a default DayRow, with no
    // weight and an empty note, which the merge can treat like any other.
    QHash<QString, Preferences::DayRow> rows;
    for (const Preferences::DayRow &row : store.dayRows())
        rows.insert(row.day, row);
    // The lookup holds the store by reference, so the store has to outlive the planning. The
    // returned preview is used after this Diary and the DiaryFile are gone.
    DiaryMerge::Diary diary { [&store](const QString &key) { return store.rawValueForKey(key); }, store.foodRows(),
        Bundle::mainBundle() };
    // The hash is captured by value: the lookup answers from the rows as they were before anything
    // was applied.
    diary.dayRow = [rows](const QString &key) { return rows.value(key); };
    return DiaryMerge::plan(other, diary);
}

} // namespace

// Each test writes its diaries into a temporary folder of its own and there are no fields to
// share, so the tests can run alone or in any order. The common course is writeDiary() for both
// sides, a plan that yields a preview, then apply() or revert() of its change and a comparison
// through daysOf() and foodsOf().
class TestDiaryMerge : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
    void undo();
    void refusesWhatItCannotMerge();
    void amountsTheLogRefuses_data();
    void amountsTheLogRefuses();
    void mergeTwiceIsMergeOnce();
    void weightsAndNotes();
    void mergedFileIsCompact();
};

// Each row gives this diary and the other in writeDiary()'s notation, then this diary as daysOf()
// and foodsOf() should read it after the merge. An empty string stands for no days or no own
// foods.
void TestDiaryMerge::merge_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("foods");
    QTest::addColumn<QString>("otherDays");
    QTest::addColumn<QString>("otherFoods");
    QTest::addColumn<QString>("daysAfter");
    QTest::addColumn<QString>("foodsAfter");
    // New days, days that get entries, entries added, entries here already.
    QTest::addColumn<QList<int>>("counts");

    QTest::addRow("a day only the other has is added") << "2026_01_01=Bread"
                                                       << ""
                                                       << "2026_01_02=Egg,Milk"
                                                       << ""
                                                       << "2026_01_01=Bread;2026_01_02=Egg,Milk"
                                                       << "" << QList<int> { 1, 0, 2, 0 };
    // Egg is in both and counts as here already. Milk and Apple go after Bread and Egg, so one day
    // is extended by two entries.
    QTest::addRow("a day both have gets the foods it lacks, in the other's order") << "2026_01_01=Bread,Egg"
                                                                                   << ""
                                                                                   << "2026_01_01=Milk,Egg,Apple"
                                                                                   << ""
                                                                                   << "2026_01_01=Bread,Egg,Milk,Apple"
                                                                                   << "" << QList<int> { 0, 1, 2, 1 };
    // Only the order differs. Entries are matched wherever they stand in the day, and this diary's
    // order stays.
    QTest::addRow("the same day in both adds nothing") << "2026_01_01=Bread,Egg"
                                                       << ""
                                                       << "2026_01_01=Egg,Bread"
                                                       << ""
                                                       << "2026_01_01=Bread,Egg"
                                                       << "" << QList<int> { 0, 0, 0, 2 };
    // The key exists here with an empty array, yet the day counts under new days and not under
    // extended ones.
    QTest::addRow("a day this diary shows but logs nothing on counts as new") << "2026_01_01="
                                                                              << ""
                                                                              << "2026_01_01=Egg"
                                                                              << ""
                                                                              << "2026_01_01=Egg"
                                                                              << "" << QList<int> { 1, 0, 1, 0 };
    QTest::addRow("a day the other logs nothing on is not added") << "2026_01_01=Bread"
                                                                  << ""
                                                                  << "2026_01_05="
                                                                  << ""
                                                                  << "2026_01_01=Bread"
                                                                  << "" << QList<int> { 0, 0, 0, 0 };
    QTest::addRow("an own food this diary lacks is added") << ""
                                                           << "Pie:5"
                                                           << "2026_01_02=Stew"
                                                           << "Stew:1"
                                                           << "2026_01_02=Stew"
                                                           << "Pie:5;Stew:1" << QList<int> { 1, 0, 1, 0 };
    // The name and the data are both equal, so the other's entry keeps the name Stew and no second
    // row appears.
    QTest::addRow("the same own food is not added again") << "2026_01_01=Stew"
                                                          << "Stew:1"
                                                          << "2026_01_02=Stew"
                                                          << "Stew:1"
                                                          << "2026_01_01=Stew;2026_01_02=Stew"
                                                          << "Stew:1" << QList<int> { 1, 0, 1, 0 };
    // The other's Stew holds 2 where this one holds 1, so its entry on the first day is not taken
    // for the Stew already there: 0 entries here, 2 added. One day is extended and one is new.
    QTest::addRow("one that differs under the same name is added as (2), and the other's entries use it")
        << "2026_01_01=Stew"
        << "Stew:1"
        << "2026_01_01=Stew;2026_01_02=Stew"
        << "Stew:2"
        << "2026_01_01=Stew,Stew (2);2026_01_02=Stew (2)"
        << "Stew:1;Stew (2):2" << QList<int> { 1, 1, 2, 0 };
    // The numbers are tried until one is free, even though the food that holds (2) has nothing to
    // do with the other diary.
    QTest::addRow("with (2) taken, (3)") << ""
                                         << "Stew:1;Stew (2):5"
                                         << "2026_01_01=Stew"
                                         << "Stew:2"
                                         << "2026_01_01=Stew (3)"
                                         << "Stew:1;Stew (2):5;Stew (3):2" << QList<int> { 1, 0, 1, 0 };
    // Shake keeps its own name, as nothing here clashes with it, but its ingredient Stew has to
    // become Stew (2), or the recipe would count this diary's Stew. The expected list is in name
    // order, with Shake ahead of the Stew that was here first.
    QTest::addRow("a recipe of a renamed food holds it under its new name")
        << ""
        << "Stew:1"
        << "2026_01_01=Shake"
        << "Shake:r(Stew,Egg);Stew:2"
        << "2026_01_01=Shake"
        << "Shake:r(Stew (2),Egg);Stew:1;Stew (2):2" << QList<int> { 1, 0, 1, 0 };
    // No own food here has this name. The clash is with the bundle's catalogue, which the plan is
    // given beside the food rows.
    QTest::addRow("a catalogue name among the other's foods is added under a name of its own")
        << ""
        << ""
        << "2026_01_01=Arrowroot flour"
        << "Arrowroot flour:3"
        << "2026_01_01=Arrowroot flour (2)"
        << "Arrowroot flour (2):3" << QList<int> { 1, 0, 1, 0 };
}

// Takes copies of all that must not change before the merge, then plans, applies and compares both
// diaries with what was expected.
void TestDiaryMerge::merge()
{
    QFETCH(QString, days);
    QFETCH(QString, foods);
    QFETCH(QString, otherDays);
    QFETCH(QString, otherFoods);
    QFETCH(QString, daysAfter);
    QFETCH(QString, foodsAfter);
    QFETCH(QList<int>, counts);

    QTemporaryDir dir;
    const QString here = dir.filePath(QStringLiteral("diary.sqlite3"));
    // The other diary gets a folder to itself, so the listing taken below would show any journal
    // or other file that reading it leaves behind.
    const QString there = dir.filePath(QStringLiteral("other/diary.sqlite3"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("other"))));
    writeDiary(here, days, foods, 1.0);
    // The catalogue's own name is no own food here; the other diary came from somewhere that had it as one.
    writeDiary(there, otherDays, otherFoods, 2.0);
    const QByteArray otherBytes = contents(there);
    const QStringList otherFolder = QDir(dir.filePath(QStringLiteral("other"))).entryList(QDir::Files);

    Preferences store(here);
    QVERIFY(store.open());
    const QByteArray rdas = store.rawValueForKey(QStringLiteral("RDAs"));
    const QByteArray useP = store.rawValueForKey(QStringLiteral("UseP"));
    DiaryFile other;
    // Two checks, as a file can be read and still be refused: refusesWhatItCannotMerge() has one
    // where read() returns true and refusal() is not empty.
    QVERIFY(other.read(there));
    QCOMPARE(other.refusal(), QString());
    // The plan gets a lookup, the food rows and the bundle, and no dayRow here, so this test is
    // about entries and own foods; weightsAndNotes() goes through mergePlan(), which sets it.
    const DiaryMerge::Preview preview = DiaryMerge::plan(other,
        { [&store](const QString &key) { return store.rawValueForKey(key); }, store.foodRows(), Bundle::mainBundle() });
    QCOMPARE((QList<int> { preview.newDays, preview.extendedDays, preview.entries, preview.entriesHere }), counts);
    QString error;
    QVERIFY2(preview.change.apply(store, &error), qPrintable(error));

    QCOMPARE(daysOf(store), daysAfter);
    QCOMPARE(foodsOf(store), foodsAfter);
    // Daily values and switches stay; the other file, and its folder, are only read.
    QCOMPARE(store.rawValueForKey(QStringLiteral("RDAs")), rdas);
    QCOMPARE(store.rawValueForKey(QStringLiteral("UseP")), useP);
    QCOMPARE(contents(there), otherBytes);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("other"))).entryList(QDir::Files), otherFolder);
}

// One merge that renames a food, extends a day and adds a day, so that the undo has all three to
// take back.
void TestDiaryMerge::undo()
{
    QTemporaryDir dir;
    const QString here = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString there = dir.filePath(QStringLiteral("other.sqlite3"));
    writeDiary(here, "2026_01_01=Stew", "Stew:1", 1.0);
    writeDiary(there, "2026_01_01=Stew,Egg;2026_01_02=Stew", "Stew:2", 2.0);
    Preferences store(here);
    QVERIFY(store.open());
    const DiaryMerge::Preview preview = mergePlan(store, there);
    QVERIFY(preview.change.apply(store));
    QCOMPARE(daysOf(store), QStringLiteral("2026_01_01=Stew,Stew (2),Egg;2026_01_02=Stew (2)"));
    // The same change object goes both ways: revert() has to restore the first day's single entry
    // and remove the second day and Stew (2).
    QVERIFY(preview.change.revert(store));
    QCOMPARE(daysOf(store), QStringLiteral("2026_01_01=Stew"));
    QCOMPARE(foodsOf(store), QStringLiteral("Stew:1"));
    QVERIFY(
        DiaryMerge::summary(preview).contains(QStringLiteral("“Stew” differs from yours and is added as “Stew (2)”")));
}

// A second merge of the same file changes nothing: the same rows, the same export, though its foods were renamed the
// first time.
void TestDiaryMerge::mergeTwiceIsMergeOnce()
{
    QTemporaryDir dir;
    const QString here = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString there = dir.filePath(QStringLiteral("other.sqlite3"));
    writeDiary(here, "2026_01_01=Bar,Egg", "Bar:1", 1.0);
    // Three kinds of own food: Bar clashes and is renamed, Shake holds the renamed Bar inside its
    // recipe, and Stew is added as it is. On the next merge Bar has to be recognised as the Bar
    // (2) already here, or it would come in again as Bar (3).
    writeDiary(there, "2026_01_01=Bar,Milk;2026_01_02=Bar,Shake;2026_01_03=Stew", "Bar:2;Shake:r(Bar,Egg);Stew:4", 2.0);
    {
        // The block ends the connection before the merge reads the file, since a diary with a -wal
        // beside it is refused.
        Preferences other(there);
        QVERIFY(other.open());
        QVERIFY(other.setDayRow({ QStringLiteral("2026_01_02"), 70.5f, QStringLiteral("long walk") }));
    }
    Preferences store(here);
    QVERIFY(store.open());
    const DiaryMerge::Preview first = mergePlan(store, there);
    QVERIFY(first.change.apply(store));
    QCOMPARE(daysOf(store), QStringLiteral("2026_01_01=Bar,Egg,Bar (2),Milk;2026_01_02=Bar (2),Shake;2026_01_03=Stew"));
    const QByteArray once = diarySnapshot(here);

    // Two more rounds, each planned afresh against the store as it now is. Applying an empty
    // change still has to succeed and leave the snapshot equal.
    for (int again = 0; again < 2; ++again) {
        const DiaryMerge::Preview preview = mergePlan(store, there);
        QVERIFY2(preview.change.isEmpty(), qPrintable(DiaryMerge::summary(preview)));
        QVERIFY(preview.change.apply(store));
        QCOMPARE(diarySnapshot(here), once);
    }
    QVERIFY(DiaryMerge::summary(mergePlan(store, there)).startsWith(QStringLiteral("Nothing to merge")));
}

// A day's weight and note come from the other diary where this one has none; where both have one that differs,
// this diary's stays and the preview says what the other's was. Undo puts back each day as it was.
void TestDiaryMerge::weightsAndNotes()
{
    QTemporaryDir dir;
    const QString here = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString there = dir.filePath(QStringLiteral("other.sqlite3"));
    writeDiary(here, "2026_01_01=Bread", "", 1.0);
    writeDiary(there, "2026_01_01=Egg;2026_01_03=Milk", "", 2.0);
    Preferences store(here);
    QVERIFY(store.open());
    // The five days cover the cases: on the first this diary has only a weight, on the second only
    // a note, on the third and fourth no row at all, and on the fifth both diaries have the same
    // weight.
    QVERIFY(store.setDayRow({ QStringLiteral("2026_01_01"), 70.0f, QString() }));
    QVERIFY(store.setDayRow({ QStringLiteral("2026_01_02"), std::nullopt, QStringLiteral("mine") }));
    {
        Preferences other(there);
        QVERIFY(other.open());
        QVERIFY(other.setDayRow({ QStringLiteral("2026_01_01"), 71.0f, QStringLiteral("theirs on the first") }));
        QVERIFY(other.setDayRow({ QStringLiteral("2026_01_02"), 60.0f, QStringLiteral("theirs on the second") }));
        QVERIFY(other.setDayRow({ QStringLiteral("2026_01_03"), 65.0f, QStringLiteral("third") }));
        QVERIFY(
            other.setDayRow({ QStringLiteral("2026_01_04"), std::nullopt, QStringLiteral("a day of a note alone") }));
        QVERIFY(other.setDayRow({ QStringLiteral("2026_01_05"), 70.0f, QString() }));
    }
    QVERIFY(store.setDayRow({ QStringLiteral("2026_01_05"), 70.0f, QString() }));
    const DiaryMerge::Preview preview = mergePlan(store, there);
    // The first four days each gain something; the fifth is equal in both and does not count. Kept
    // out are the other's 71 kg on the first day, against 70 here, and its note on the second,
    // against "mine".
    QCOMPARE(preview.notedDays, 4);
    QCOMPARE(preview.notesKeptOut.size(), 2);
    QVERIFY2(preview.notesKeptOut[0].contains(QStringLiteral("71 kg")), qPrintable(preview.notesKeptOut[0]));
    QVERIFY2(preview.notesKeptOut[1].contains(QStringLiteral("“theirs on the second”")),
        qPrintable(preview.notesKeptOut[1]));
    QVERIFY(DiaryMerge::summary(preview).contains(preview.notesKeptOut[1]));
    QVERIFY(preview.change.apply(store));

    // Weight and note are merged separately, so one day can end up with this diary's weight and
    // the other's note. A missing weight is written as "-", and an empty note leaves the space
    // before it, as in "2026_01_05 70 ".
    QStringList rows;
    for (const Preferences::DayRow &row : store.dayRows())
        rows << QStringLiteral("%1 %2 %3").arg(row.day, row.weight ? QString::number(*row.weight) : u"-"_qs, row.note);
    QCOMPARE(rows,
        QStringList({ u"2026_01_01 70 theirs on the first"_qs, u"2026_01_02 60 mine"_qs, u"2026_01_03 65 third"_qs,
            u"2026_01_04 - a day of a note alone"_qs, u"2026_01_05 70 "_qs }));
    QVERIFY(preview.change.revert(store));
    // Undoing does not use the change up: it still holds its four day rows.
    QVERIFY(preview.change.notes.size() == 4);
    QCOMPARE(daysOf(store), QStringLiteral("2026_01_01=Bread"));
    QStringList back;
    for (const Preferences::DayRow &row : store.dayRows())
        back << row.day;
    // The rows of the third and fourth day are gone altogether, not left behind blank.
    QCOMPARE(back, QStringList({ u"2026_01_01"_qs, u"2026_01_02"_qs, u"2026_01_05"_qs }));
    // With the rows put back as they were, a new plan finds the same four days to fill.
    QVERIFY(mergePlan(store, there).change.notes.size() == 4);
}

// A merge of many days and foods leaves a file no larger than 1.2 times a vacuumed copy of it.
void TestDiaryMerge::mergedFileIsCompact()
{
    QTemporaryDir dir;
    const QString here = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString there = dir.filePath(QStringLiteral("other.sqlite3"));
    writeDiary(here, "2026_01_01=Bread", "", 1.0);
    {
        Preferences other(there);
        QVERIFY(other.open());
        // All foods and days go into one batch and are written in one call, and not through
        // writeDiary(), whose notation could not hold the commas in these catalogue names.
        Preferences::Batch batch;
        const QStringList catalogue { QStringLiteral("Bananas, raw"), QStringLiteral("Apples, raw, with skin"),
            QStringLiteral("Milk, whole, 3.25% milkfat, with added vitamin D") };
        for (int k = 0; k < 1500; ++k) {
            const QString name = QStringLiteral("Own food number %1 of the other diary").arg(k);
            batch.addedFoods.append(
                { name, UserFoods::foodElement(name, {}, { { 0, float(k) } }), std::nullopt, false });
        }
        // 2,000 days in a row from the start of 2020 end in June 2025, so none of them meets the
        // one day this diary has.
        for (int d = 0; d < 2000; ++d) {
            QCborArray record;
            for (const QString &name : catalogue)
                record.append(entry(name, float(d % 300 + 1)));
            // Three neighbouring foods a day, moving on by 7: day 0 takes 0, 1 and 2, day 1 takes
            // 7, 8 and 9, and day 214 wraps round with 1498, 1499 and 0. The three are always
            // different, so no day holds the same entry twice.
            for (int k = 0; k < 3; ++k)
                record.append(entry(QStringLiteral("Own food number %1 of the other diary").arg((d * 7 + k) % 1500)));
            batch.values.append({ DayStore::dayKey(QDate(2020, 1, 1).addDays(d)), record });
            batch.dayRows.append({ DayStore::dayKey(QDate(2020, 1, 1).addDays(d)), 70.0f + float(d % 10),
                QStringLiteral("a note of day %1").arg(d) });
        }
        QVERIFY(other.writeBatch(batch));
    }
    {
        Preferences store(here);
        QVERIFY(store.open());
        const DiaryMerge::Preview preview = mergePlan(store, there);
        // Three catalogue foods and three own ones on each day, with none refused and none here
        // already.
        QCOMPARE(preview.entries, 2000 * 6);
        // The preview names the first foods, and counts the rest.
        const QString summary = DiaryMerge::summary(preview);
        QVERIFY2(summary.size() < 4000, qPrintable(summary.left(300)));
        // Of the 1,500 foods added 20 are named, which keeps the summary short however large the
        // other diary is.
        QVERIFY(summary.contains(QStringLiteral(" and 1480 more.")));
        QVERIFY(preview.change.apply(store));
    }
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(here).constData(), &db), SQLITE_OK);
    // Moves what is still in the write-ahead log into the main file and empties the log, so that
    // the size measured below is that of the whole diary.
    QCOMPARE(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    const QString vacuumed = dir.filePath(QStringLiteral("vacuumed.sqlite3"));
    // VACUUM INTO writes a compacted copy and leaves the source as it is, so both can be measured.
    // SQLite wants the target to be absent or empty.
    QCOMPARE(sqlite3_exec(
                 db, QStringLiteral("VACUUM INTO '%1'").arg(vacuumed).toUtf8().constData(), nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    const qint64 size = QFileInfo(here).size();
    const qint64 compact = QFileInfo(vacuumed).size();
    // The product comes first because these are integers: 12 / 10 alone would be 1. A compact size
    // of 1,000 bytes allows 1,200.
    QVERIFY2(size <= compact * 12 / 10, qPrintable(QStringLiteral("%1 bytes for %2 vacuumed").arg(size).arg(compact)));
}

void TestDiaryMerge::refusesWhatItCannotMerge()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.sqlite3"));
    writeDiary(path, "2026_01_01=Egg", "", 1.0);
    {
        // This store stays open throughout the block. SQLite removes the log when the last
        // connection closes, and there would be nothing left to refuse.
        Preferences store(path);
        QVERIFY(store.open());
        // A program that is still writing it: its journal is beside it.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        // With automatic checkpoints off, the inserted row stays in the -wal file and is not yet
        // in the database file itself.
        QCOMPARE(sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; INSERT INTO prefs VALUES ('Note', x'00')", nullptr,
                     nullptr, nullptr),
            SQLITE_OK);
        DiaryFile busy;
        QVERIFY(!busy.read(path));
        QVERIFY2(busy.refusal().contains(QStringLiteral("-wal is beside it")), qPrintable(busy.refusal()));
        sqlite3_close(db);
    }
    // Both connections of the block above are closed by now, so the file stands alone again and
    // only its version can be the reason for a refusal.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    DiaryFile newer;
    // Unlike the busy file, this one can be read; it is refusal() that says it must not be merged.
    // A caller has to ask for both.
    QVERIFY(newer.read(path));
    QVERIFY(newer.refusal().contains(QStringLiteral("newer version")));
}

// Each row is one entry of the other diary and whether the merge takes it.
void TestDiaryMerge::amountsTheLogRefuses_data()
{
    QTest::addColumn<QString>("food");
    QTest::addColumn<float>("amount");
    // The index of the food's unit ("1 cup" is milk's second, after grams), or -1 for grams.
    QTest::addColumn<int>("measure");
    QTest::addColumn<bool>("taken");

    const QString milk = QStringLiteral("Milk, whole, 3.25% milkfat, with added vitamin D");
    QTest::addRow("grams of a food without data") << "Egg" << 250.0f << -1 << true;
    QTest::addRow("less than nothing, as the log takes it") << "Egg" << -50.0f << -1 << true;
    // This still fits a float, whose largest value is about 3.4e38, so a check for finite grams
    // alone would let it through.
    QTest::addRow("3e38 g") << "Egg" << 3e38f << -1 << false;
    QTest::addRow("past a tonne") << "Egg" << 1.5e6f << -1 << false;
    QTest::addRow("two cups of milk") << milk << 2.0f << 1 << true;
    QTest::addRow("1e30 cups of milk") << milk << 1e30f << 1 << false;
    // The limit goes by weight and not by the number of units: 4,000 cups pass and 5,000 do not,
    // which puts a limit of one tonne between them for a cup of more than 200 g and at most 250 g.
    QTest::addRow("4,000 cups of milk") << milk << 4000.0f << 1 << true;
    QTest::addRow("5,000 cups of milk") << milk << 5000.0f << 1 << false;
    // The other diary's own food: 100 g of it hold 3e38 kcal, so a little is already past every number.
    QTest::addRow("an own food whose figures overflow") << "Stew" << 1000.0f << -1 << false;
}

void TestDiaryMerge::amountsTheLogRefuses()
{
    QFETCH(QString, food);
    QFETCH(float, amount);
    QFETCH(int, measure);
    QFETCH(bool, taken);

    QTemporaryDir dir;
    const QString here = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString there = dir.filePath(QStringLiteral("other.sqlite3"));
    writeDiary(here, "2026_01_01=Bread", "", 1.0);
    // The other diary starts with no days, only the own food. 1,000 g of it is ten times 3e38
    // kcal, which is 3e39 and more than a float holds.
    writeDiary(there, "", "Stew:3e38", 1.0);
    {
        Preferences store(there);
        QVERIFY(store.open());
        // Built by hand because the entry() helper knows only grams; within this block the
        // variable hides that helper.
        Food entry(food, Bundle::mainBundle());
        if (measure >= 0) {
            // A unit is set by name and by index, and the two have to point at the same one.
            entry.setCurunit(entry.getUnitNames().at(measure));
            entry.setCurunitidx(measure);
        } else {
            entry.setCurunit(QStringLiteral("g"));
        }
        entry.setCuramount(amount);
        // Bread stands beside the entry under test to show that a refusal drops that one entry and
        // not its whole day.
        QVERIFY(store.setObjectsForKeys({ { QStringLiteral("2026_01_02"),
            QCborArray { FoodArchive::encode(entry),
                FoodArchive::encode(Food(QStringLiteral("Bread"), Bundle::mainBundle())) } } }));
    }

    Preferences store(here);
    QVERIFY(store.open());
    DiaryFile other;
    QVERIFY(other.read(there));
    const DiaryMerge::Preview preview = DiaryMerge::plan(other,
        { [&store](const QString &key) { return store.rawValueForKey(key); }, store.foodRows(), Bundle::mainBundle() });
    // A refused entry is left out of the entries count: with Bread that makes 2 when the food is
    // taken and 1 when it is not.
    QCOMPARE(preview.entriesRefused, taken ? 0 : 1);
    QCOMPARE(preview.entries, taken ? 2 : 1);
    QCOMPARE(DiaryMerge::summary(preview).contains(QStringLiteral("does not take")), !taken);
}

QTEST_GUILESS_MAIN(TestDiaryMerge)
#include "tst_diarymerge.moc"
