// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DayTotals.h"
#include "model/day/History.h"
#include "model/exchange/CsvExport.h"
#include "model/exchange/DiaryChange.h"
#include "model/exchange/EntryImport.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"
#include "model/food/FoodXmlTable.h"
#include "model/food/NutrientTable.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"
#include "model/store/StoreReader.h"
#include "model/store/UserFoods.h"

#include <QBuffer>
#include <QCborArray>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// The food names and the measure label must match the catalogue's spelling exactly. A name that is
// not found there would be planned as a new food and break the checks on newFoods.
const QString banana = QStringLiteral("Bananas, raw");
const QString milk = QStringLiteral("Milk, whole, 3.25% milkfat, with added vitamin D");
const QString medium = QStringLiteral("1 medium (7\" to 7-7/8\" long)");
const QString broccoli = QStringLiteral("Broccoli, raw");

// Builds one archived food in the form that both a day record and a recipe's ingredient list take.
// The index goes with the unit label and is not derived from it, so callers pass a matching pair,
// such as the medium banana with 5.
QByteArray entry(const QString &name, float amount, const QString &unit, qint32 index = 0)
{
    Food food(name, Bundle::mainBundle());
    food.setCuramount(amount);
    food.setCurunit(unit);
    food.setCurunitidx(index);
    return FoodArchive::encode(food);
}

// Turns a nutrient name into its position in the table, which serves both as the key of a food's
// amounts and as the nutrient's column offset in a CSV row.
int nutrient(const char *name)
{
    return NutrientTable::indexOf(QString::fromLatin1(name));
}

// A store in a folder of its own, with its own foods.
struct Diary
{
    // Members are built in this order and destroyed in reverse. The folder must exist before the
    // store takes a path in it, and the store must exist before the foods take a pointer to it.
    // The folder goes last.
    QTemporaryDir dir;
    Preferences store { dir.filePath(QStringLiteral("diary.sqlite3")) };
    UserFoods foods { &store, Bundle::mainBundle() };

    Diary()
    {
        // On failure QVERIFY records the error and returns from this constructor alone, so the
        // foods are not loaded and the calling test runs on.
        QVERIFY(store.open());
        foods.load();
    }
    // Writes the archives as they are, without decoding or checking them, which lets a test store
    // entries the log itself would refuse. Keys join the date with underscores, 2026_02_01, where
    // the CSV has 2026-02-01.
    void logDay(const QString &key, const QList<QByteArray> &entries)
    {
        QCborArray record;
        for (const QByteArray &archive : entries)
            record.append(archive);
        QVERIFY(store.setObjectForKey(record, key));
    }
    // Gathers what the planner needs to know of this diary: a reader of stored days, the names of
    // the own foods and a bundle to look foods up in.
    EntryImport::Diary forImport()
    {
        // An applied change is written to the store and not through this object, so the foods are
        // loaded again before their bundle is handed out. Otherwise a second import would work
        // from the earlier list.
        foods.load();
        QSet<QString> names;
        for (const Preferences::FoodRow &row : store.foodRows())
            names.insert(row.name);
        // The lambda captures this object and reads days when called, so the returned value must
        // not outlive the diary.
        return { [this](const QString &key) { return store.rawValueForKey(key); }, names, foods.bundle() };
    }
    // The export as the command writes it, through a reader of the file: with --exact unless asked otherwise.
    QByteArray csv(CsvExport::Kind kind, bool exact = true)
    {
        // Opens the store's file by its path instead of using the open store, so the export shows
        // what has reached the file.
        StoreReader reader(store.path());
        QList<DayValue> values;
        QHash<QString, QByteArray> own;
        // The two null dates leave the range open, so each stored day is exported. The steps stop
        // at the first failure, and the caller then gets an empty array and has to notice it in
        // its own checks.
        if (!reader.open() || !reader.dayValues(QDate(), QDate(), values) || !reader.ownFoods(own))
            return QByteArray();
        const FoodXmlTable table(std::move(own));
        Bundle bundle = Bundle::mainBundle();
        // The bundle keeps a pointer to the table, so the table is declared first and outlives it.
        // With it, own foods resolve alongside those of the main bundle.
        bundle.setFoodSource(&table);
        History history(bundle);
        CsvExport::Options options;
        options.exact = exact;
        return CsvExport::csv(kind, values, history, {}, options);
    }
    // Returns a day's archives in their stored order, so that two diaries can be compared entry by
    // entry.
    QList<QByteArray> archives(const QString &key)
    {
        QList<QByteArray> list;
        for (const DayRecord::Stored &e : DayRecord::stored(store.rawValueForKey(key)))
            list << e.archive;
        return list;
    }
};

// Parses and plans, but writes nothing: the caller decides whether to apply the change in the
// preview. A file that fails to parse is reported as a warning and planned as an empty list of
// rows, which leaves it to the caller's checks to fail.
EntryImport::Preview importInto(Diary &diary, const QByteArray &csv)
{
    QString error;
    const std::optional<QList<EntryImport::Row>> rows = EntryImport::parse(csv, &error);
    if (!rows)
        qWarning("%s", qPrintable(error));
    return EntryImport::plan(rows.value_or(QList<EntryImport::Row>()), diary.forImport());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row. Tests that need a diary build their
// own, so they do not depend on each other's order.
class TestEntryImport : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void duplicateRule();
    void unknownFoodGivesBackItsValues_data();
    void unknownFoodGivesBackItsValues();
    void formulaQuote_data();
    void formulaQuote();
    void refusedFiles_data();
    void refusedFiles();
    void headerFirst();
    void amountsTheLogRefuses_data();
    void amountsTheLogRefuses();
    void exportOfAnyStoredData();
    void undo();
};

// A diary of catalogue foods in several units, an own food and a recipe, exported and imported into an empty diary:
// the export of the new diary is the same file, byte for byte, so every entry, amount, unit, gram and value is.
void TestEntryImport::roundTrip()
{
    Diary source;
    UserFoods::FoodInput bar;
    bar.name = QStringLiteral("Granola bar");
    // One bar weighs 40 g and becomes the unit \"1 bar\" at index 1, so the 1.3 bars logged below
    // stand for 52 g.
    bar.serving = UserFoods::Measure { 1.0f, QStringLiteral("bar"), 40.0f };
    bar.amounts = { { nutrient("Energy"), 190.0f }, { nutrient("Protein"), 9.0f }, { nutrient("Fat"), 7.1f } };
    QVERIFY(source.foods.saveFood(bar));
    UserFoods::RecipeInput shake;
    shake.name = QStringLiteral("Banana shake");
    shake.ingredients = { entry(banana, 1.0f, medium, 5), entry(milk, 250.0f, QStringLiteral("g")) };
    shake.servings = 3.0f;
    QVERIFY2(source.foods.saveRecipe(shake), qPrintable(source.foods.errorString()));

    // The milk has a null unit, which is not the same as \"g\" and has to survive the trip as
    // null.
    source.logDay(QStringLiteral("2026_01_02"),
        { entry(banana, 1.5f, medium, 5), entry(QStringLiteral("Granola bar"), 1.3f, QStringLiteral("1 bar"), 1),
            entry(milk, 0.1f, QString()) });
    // These amounts are hard to carry as text: two thirds has no exact float, and an entry of zero
    // must still be exported and imported. The broccoli label begins with 0 where the export shows
    // ½.
    source.logDay(QStringLiteral("2026_01_03"),
        { entry(QStringLiteral("Banana shake"), 2.0f / 3.0f, QStringLiteral("1 serving"), 1),
            entry(QStringLiteral("Granola bar"), 77.7f, QStringLiteral("g")), entry(banana, 0.0f, medium, 5),
            entry(broccoli, 1.5f, QStringLiteral("0 cup, chopped or diced"), 5) });
    const QByteArray exported = source.csv(CsvExport::Kind::Entries);
    // Eight line breaks are the header, three rows of the first day and four of the second. Fewer
    // would mean that an entry was dropped.
    QVERIFY(exported.count('\n') == 8);
    // The measure as the window shows it; the import takes it back to its label.
    QVERIFY(exported.contains(",1.5,\"½ cup, chopped or diced\","));

    Diary target;
    const EntryImport::Preview preview = importInto(target, exported);
    QCOMPARE(preview.days, 2);
    QCOMPARE(preview.newDays, 2);
    QCOMPARE(preview.entries, 7);
    QCOMPARE(preview.skipped.size(), 0);
    // The comparison depends on order: the shake comes first although the bar is logged on the
    // earlier day. Banana, milk and broccoli must not appear, as the catalogue has them.
    QCOMPARE(preview.newFoods, QStringList({ QStringLiteral("Banana shake"), QStringLiteral("Granola bar") }));
    QString error;
    QVERIFY2(preview.change.apply(target.store, &error), qPrintable(error));

    QCOMPARE(target.csv(CsvExport::Kind::Entries), exported);
    QCOMPARE(target.csv(CsvExport::Kind::Totals), source.csv(CsvExport::Kind::Totals));
    for (const QString &key : { QStringLiteral("2026_01_02"), QStringLiteral("2026_01_03") }) {
        const QList<QByteArray> before = source.archives(key);
        const QList<QByteArray> after = target.archives(key);
        QCOMPARE(after.size(), before.size());
        for (qsizetype k = 0; k < before.size(); ++k) {
            // The main bundle is enough for decoding here, since only what the entry itself
            // carries is compared: name, amount, unit and index.
            const auto a = FoodArchive::decode(before[k], Bundle::mainBundle());
            const auto b = FoodArchive::decode(after[k], Bundle::mainBundle());
            QCOMPARE(b->name(), a->name());
            // QCOMPARE on floats accepts values that are merely close, so the bit patterns are
            // compared to demand the identical amount.
            QCOMPARE(std::bit_cast<quint32>(b->curamount()), std::bit_cast<quint32>(a->curamount()));
            QCOMPARE(b->curunit(), a->curunit());
            // A null and an empty QString compare equal, so the check above would not notice a
            // null unit that came back as an empty one.
            QCOMPARE(b->curunit().isNull(), a->curunit().isNull());
            QCOMPARE(b->curunitidx(), a->curunitidx());
        }
    }

    // Without --exact the numbers come back to their six digits.
    const QByteArray six = source.csv(CsvExport::Kind::Entries, false);
    Diary fromSix;
    QVERIFY(importInto(fromSix, six).change.apply(fromSix.store));
    const QList<QByteArray> was = six.split('\n');
    const QList<QByteArray> is = fromSix.csv(CsvExport::Kind::Entries, false).split('\n');
    QCOMPARE(is.size(), was.size());
    for (qsizetype r = 0; r < was.size(); ++r) {
        // Splitting at each comma also cuts quoted names and units apart, but both files are cut
        // alike, so the cells still line up. Pieces that do not read as numbers are passed over
        // below.
        const QList<QByteArray> a = was[r].split(',');
        const QList<QByteArray> b = is[r].split(',');
        QCOMPARE(b.size(), a.size());
        for (qsizetype k = 0; k < a.size(); ++k) {
            bool number = false;
            const double x = a[k].toDouble(&number);
            if (!number || a[k] == b[k])
                continue;
            // One step in the sixth digit is at most 1e-5 of the value. For 123.456 the limit is
            // about 0.00123, so 123.457 passes and 123.458 does not. A zero allows no difference
            // at all.
            QVERIFY2(std::fabs(b[k].toDouble() - x) <= 1e-5 * std::fabs(x), a[k] + " came back as " + b[k]);
        }
    }
}

// One entry per food on a day: what the day logs already, and a second row of a food on the same day, stay out.
void TestEntryImport::duplicateRule()
{
    Diary diary;
    diary.logDay(QStringLiteral("2026_02_01"), { entry(banana, 50.0f, QStringLiteral("g")) });
    QByteArray csv = CsvExport::header(CsvExport::Kind::Entries);
    QByteArray zeros;
    for (int i = 0; i < NutrientTable::count; ++i)
        zeros += ",0";
    for (const char *row : { "2026-02-01,\"Bananas, raw\",20,g,20", "2026-02-01,Bread,1,,1", "2026-02-01,Bread,2,,2",
             "2026-02-02,\"Bananas, raw\",30,g,30" })
        csv += QByteArray(row) + zeros + '\n';
    const EntryImport::Preview preview = importInto(diary, csv);
    QCOMPARE(preview.entries, 2);
    QCOMPARE(preview.days, 2);
    QCOMPARE(preview.newDays, 1);
    QCOMPARE(preview.skipped.size(), 2);
    QCOMPARE(preview.skipped[0].row.line, 2);
    QCOMPARE(preview.skipped[0].reason, QStringLiteral("the day already logs it"));
    QCOMPARE(preview.skipped[1].row.line, 4);
    QVERIFY(preview.change.apply(diary.store));
    QCOMPARE(diary.archives(QStringLiteral("2026_02_01")).size(), 2);
    // The entry logged before the import keeps its place at the front and its 50 g.
    QCOMPARE(DayRecord::stored(diary.store.rawValueForKey(QStringLiteral("2026_02_01")))[0].archive,
        entry(banana, 50.0f, QStringLiteral("g")));

    // The same file again adds nothing.
    const EntryImport::Preview again = importInto(diary, csv);
    // Now all four rows find their food already logged on their day, including the second Bread,
    // and the change is empty.
    QCOMPARE(again.entries, 0);
    QCOMPARE(again.skipped.size(), 4);
    QVERIFY(again.change.isEmpty());
}

void TestEntryImport::unknownFoodGivesBackItsValues_data()
{
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QByteArray>("grams");
    QTest::addColumn<QByteArray>("energy");
    QTest::addColumn<QByteArray>("iron");
    QTest::addRow("grams") << QByteArray("37.5") << QByteArray("g") << QByteArray("37.5") << QByteArray("123.4")
                           << QByteArray("0.0071");
    QTest::addRow("no unit") << QByteArray("215") << QByteArray() << QByteArray("215") << QByteArray("98.33")
                             << QByteArray("3.3e-05");
    // The weight of one measure follows from grams ÷ amount: 361.35 ÷ 1.5 = 240.9 g for a cup.
    QTest::addRow("a measure") << QByteArray("1.5") << QByteArray("1 cup") << QByteArray("361.35")
                               << QByteArray("612.9") << QByteArray("1.7");
    // 0.33333334 is the float nearest to a third, and 19.666668 g for it puts the measure at about
    // 59 g. Neither number may lose a digit on the way.
    QTest::addRow("a third of a serving") << QByteArray("0.33333334") << QByteArray("2 slices")
                                          << QByteArray("19.666668") << QByteArray("51.23") << QByteArray("0.333");
    // The unit holds a comma and is therefore quoted in the row.
    QTest::addRow("half a cup, as the window shows it") << QByteArray("2") << QByteArray("\"½ cup, chopped\"")
                                                        << QByteArray("91") << QByteArray("30.94") << QByteArray("0.6");
    // With zero grams there is nothing to divide by, so the values per 100 g cannot be derived.
    // The zeros must still come back as zeros.
    QTest::addRow("nothing of it") << QByteArray("0") << QByteArray("1 cup") << QByteArray("0") << QByteArray("0")
                                   << QByteArray("0");
}

// per 100 g = value ÷ grams × 100, chosen so that the food reader gives the exported value back.
void TestEntryImport::unknownFoodGivesBackItsValues()
{
    QFETCH(QByteArray, amount);
    QFETCH(QByteArray, unit);
    QFETCH(QByteArray, grams);
    QFETCH(QByteArray, energy);
    QFETCH(QByteArray, iron);
    QByteArray row = "2026-03-01,Aunt's stew," + amount + ',' + unit + ',' + grams;
    // Fills each nutrient column in table order, with zero for those the test does not name, so
    // that the row is as wide as the header.
    for (int i = 0; i < NutrientTable::count; ++i)
        row += ',' + (i == nutrient("Energy") ? energy : i == nutrient("Iron") ? iron : QByteArray("0"));
    Diary diary;
    const EntryImport::Preview preview = importInto(diary, CsvExport::header(CsvExport::Kind::Entries) + row + '\n');
    QCOMPARE(preview.newFoods, QStringList { QStringLiteral("Aunt's stew") });
    QVERIFY(preview.change.apply(diary.store));
    // Date, food, amount, unit and grams as they were; each value as it was, or where the reading rule (÷ 100 in
    // single precision, then × the grams) cannot give it, the float next to it.
    const QList<QByteArray> back = diary.csv(CsvExport::Kind::Entries).split('\n').value(1).split(',');
    const QList<QByteArray> cells = row.split(',');
    QCOMPARE(back.size(), cells.size());
    // Where the quoted unit holds a comma, it is cut into two cells. The first five then end
    // within the unit, and the grams are compared as a number in the loop below.
    QCOMPARE(back.mid(0, 5), cells.mid(0, 5));
    for (qsizetype k = 5; k < cells.size(); ++k) {
        const float was = cells[k].toFloat();
        const float is = back[k].toFloat();
        // Accepts the same float or its direct neighbour. For 123.4 in 37.5 g the food holds about
        // 329.067 per 100 g, and ÷ 100 × 37.5 in single precision may land one float beside 123.4.
        QVERIFY2(is == was || std::nextafter(is, was) == was, back[k] + " for " + cells[k]);
    }
}

// In these rows a leading quote is dropped only when =, +, -, @ or a tab follows it. In 'Nduja it
// belongs to the name and stays, as does a quote with nothing behind it.
void TestEntryImport::formulaQuote_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addRow("equals") << QStringLiteral("'=1+2") << QStringLiteral("=1+2");
    QTest::addRow("plus") << QStringLiteral("'+33 bar") << QStringLiteral("+33 bar");
    QTest::addRow("minus") << QStringLiteral("'-free") << QStringLiteral("-free");
    QTest::addRow("at") << QStringLiteral("'@home") << QStringLiteral("@home");
    QTest::addRow("tab") << QStringLiteral("'\tx") << QStringLiteral("\tx");
    QTest::addRow("a name's own quote") << QStringLiteral("'Nduja") << QStringLiteral("'Nduja");
    QTest::addRow("a quote alone") << QStringLiteral("'") << QStringLiteral("'");
    QTest::addRow("none") << QStringLiteral("=x") << QStringLiteral("=x");
}

void TestEntryImport::formulaQuote()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QCOMPARE(EntryImport::unquoted(cell), text);
}

void TestEntryImport::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("error");
    QByteArray header = CsvExport::header(CsvExport::Kind::Entries);
    QByteArray zeros;
    for (int i = 0; i < NutrientTable::count; ++i)
        zeros += ",0";
    // The expected texts are beginnings of messages, so a row may stop before the part that is of
    // no interest.
    QTest::addRow("empty") << QByteArray() << QStringLiteral("the file is empty");
    QTest::addRow("totals") << CsvExport::header(CsvExport::Kind::Totals)
                            << QStringLiteral("line 1: this is not an export of entries");
    QTest::addRow("short row") << header + "2026-01-01,Bread,1,,1\n" << QStringLiteral("line 2: 5 cells where");
    // The date has the right shape, but February has no 30th day.
    QTest::addRow("bad date") << header + "2026-02-30,Bread,1,,1" + zeros + '\n'
                              << QStringLiteral("line 2: \"2026-02-30\" is not a date");
    QTest::addRow("bad amount") << header + "2026-02-03,Bread,1x,,1" + zeros + '\n'
                                << QStringLiteral("line 2: the amount is not a number");
    // The inf takes the first nutrient's cell. Dropping two characters from the zeros removes one
    // \",0\", which keeps the number of cells right, so the value is what gets refused and not the
    // width.
    QTest::addRow("infinite value") << header + "2026-02-03,Bread,1,,1,inf" + zeros.mid(2) + '\n'
                                    << QStringLiteral("line 2: the value of Energy (kcal) is not a number");
    // 66 is the width of the header: five leading cells and one per nutrient. The number in this
    // text has to change whenever the nutrient table does.
    QTest::addRow("row of commas") << header + "2026-02-03" + QByteArray(100000, ',') + '\n'
                                   << QStringLiteral("line 2: more than 66 cells");
    QTest::addRow("open quote") << header + "2026-02-03,\"Bread,1,,1" + zeros + '\n'
                                << QStringLiteral("line 2: a quoted cell is not closed");
    QTest::addRow("line counted in a quoted cell")
        << header + "2026-02-03,\"Bread\nwith a line\",1,,1" + zeros + "\n2026-02-03,Bread,x,,1" + zeros + '\n'
        << QStringLiteral("line 4: the amount");
}

void TestEntryImport::refusedFiles()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, error);
    QString why;
    // A refused file gives an empty optional and puts the reason in the string.
    QVERIFY(!EntryImport::parse(csv, &why));
    QVERIFY2(why.startsWith(error), qPrintable(why));
}

// Commas without end, as a file of 400 MB of them: the header is judged after a few of them, and nothing more is read.
void TestEntryImport::headerFirst()
{
    // A sequential device has no size that could be checked beforehand, so the parser has to stop
    // by itself while reading.
    class Commas : public QIODevice
    {
    public:
        qint64 given = 0;
        bool isSequential() const override { return true; }

    protected:
        qint64 readData(char *data, qint64 size) override
        {
            // Each request is filled completely and the end is never reported. A parser that first
            // read the whole input would not come back from here.
            std::memset(data, ',', size_t(size));
            given += size;
            return size;
        }
        qint64 writeData(const char *, qint64) override { return -1; }
    };
    for (const QByteArray &start : { QByteArray(), CsvExport::header(CsvExport::Kind::Entries) + "2026-01-01" }) {
        Commas commas;
        QVERIFY(commas.open(QIODevice::ReadOnly));
        // QBuffer works on the array it points to and needs one that is not const, so the loop's
        // value is copied into a local that outlives the buffer.
        QByteArray prefix = start;
        QBuffer front(&prefix);
        QVERIFY(front.open(QIODevice::ReadOnly));
        QString why;
        if (start.isEmpty()) {
            QVERIFY(!EntryImport::parse(commas, &why));
            QVERIFY2(why.startsWith(QStringLiteral("line 1: this is not an export of entries")), qPrintable(why));
        } else {
            // The header, then a row that runs on: refused once it has more cells than the header.
            class Joined : public QIODevice
            {
            public:
                Joined(QIODevice &a, QIODevice &b)
                    : m_a(a)
                    , m_b(b)
                {
                }
                bool isSequential() const override { return true; }

            protected:
                qint64 readData(char *data, qint64 size) override
                {
                    // Reads the front device until it has nothing more and then goes on with the
                    // commas, so the parser sees one continuous stream. Both devices are only
                    // referenced and must outlive this object.
                    const qint64 n = m_a.read(data, size);
                    return n > 0 ? n : m_b.read(data, size);
                }
                qint64 writeData(const char *, qint64) override { return -1; }

            private:
                QIODevice &m_a;
                QIODevice &m_b;
            } joined(front, commas);
            QVERIFY(joined.open(QIODevice::ReadOnly));
            QVERIFY(!EntryImport::parse(joined, &why));
            QVERIFY2(why.startsWith(QStringLiteral("line 2: more than 66 cells")), qPrintable(why));
        }
        // Sixty-odd cells need far less than this, and the rest of the 1 MiB leaves room for
        // reading ahead in blocks.
        QVERIFY2(commas.given < 1024 * 1024, qPrintable(QString::number(commas.given)));
    }
}

void TestEntryImport::amountsTheLogRefuses_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<bool>("taken");
    // 3e38 still fits a float, whose largest value is about 3.4e38, while the 1e39 further down
    // does not. Both must be refused.
    QTest::addRow("3e38 g") << QByteArray("\"Bananas, raw\",3e38,g,3e38") << false;
    // The amount of 1 is ordinary here. It is the weight of the cup, 1e30 g, that rules the entry
    // out.
    QTest::addRow("a cup of 1e30 g of an unknown food") << QByteArray("Stew,1,1 cup,1e30") << false;
    QTest::addRow("two tonnes") << QByteArray("\"Bananas, raw\",2000000,g,2000000") << false;
    // Infinity and NaN in the amount pass the parser and are refused row by row in the plan,
    // unlike an infinite nutrient value, which refuses the whole file.
    QTest::addRow("infinite") << QByteArray("\"Bananas, raw\",inf,g,inf") << false;
    QTest::addRow("beyond a float") << QByteArray("\"Bananas, raw\",1e39,g,1e39") << false;
    QTest::addRow("not a number") << QByteArray("\"Bananas, raw\",nan,g,nan") << false;
    QTest::addRow("negative, a correction") << QByteArray("\"Bananas, raw\",-50,g,-50") << true;
    QTest::addRow("a large meal") << QByteArray("\"Bananas, raw\",2000,g,2000") << true;
}

// The day log's own rule on amounts holds for imported entries: what it refuses is listed as left out, and the rest
// of the file comes in.
void TestEntryImport::amountsTheLogRefuses()
{
    QFETCH(QByteArray, row);
    QFETCH(bool, taken);
    Diary diary;
    QByteArray values;
    for (int i = 0; i < NutrientTable::count; ++i)
        values += ",1";
    const QByteArray csv = CsvExport::header(CsvExport::Kind::Entries) + "2026-02-01," + row + values
        + "\n2026-02-01,Soup,1,g,1" + values + '\n';
    QString why;
    const std::optional<QList<EntryImport::Row>> rows = EntryImport::parse(csv, &why);
    QVERIFY2(rows, qPrintable(why));
    const EntryImport::Preview preview = EntryImport::plan(*rows, diary.forImport());
    QCOMPARE(preview.entries, taken ? 2 : 1);
    QCOMPARE(preview.skipped.size(), taken ? 0 : 1);
    if (!taken) {
        QCOMPARE(preview.skipped[0].row.line, 2);
        QVERIFY2(preview.skipped[0].reason.contains(QStringLiteral("not one the day log takes")),
            qPrintable(preview.skipped[0].reason));
        QVERIFY(!preview.newFoods.contains(QStringLiteral("Stew")) || preview.entries == 1);
    }
    QVERIFY(preview.change.apply(diary.store));
    const QList<QByteArray> logged = diary.archives(QStringLiteral("2026_02_01"));
    QCOMPARE(logged.size(), taken ? 2 : 1);
    for (const QByteArray &archive : logged) {
        // Decoding can yield null, so the pointer is tested before the food is checked against the
        // log's own rule.
        const std::unique_ptr<Food> food = FoodArchive::decode(archive, diary.foods.bundle());
        QVERIFY(food && DayTotals::isLoggableFromFile(*food));
    }
}

// Whatever a day holds (amounts past a float, NaN, a unit index out of range, a name with a comma, a quote and a line
// break, an element that is no food), every exported row has every column, and the file reads back.
void TestEntryImport::exportOfAnyStoredData()
{
    Diary diary;
    QByteArray nan = entry(banana, std::numeric_limits<float>::quiet_NaN(), QStringLiteral("g"));
    // logDay stores these without checking, which is how values the log would not take get into
    // the day.
    diary.logDay(QStringLiteral("2026_02_01"),
        { entry(banana, 3e38f, QStringLiteral("g")), nan,
            entry(milk, -std::numeric_limits<float>::infinity(), QStringLiteral("1 cup"), 99),
            entry(QStringLiteral("Odd, \"name\"\nwith a break"), 1.0f, QString(), -5),
            QByteArray("\xff\x00 no food") });
    const QByteArray csv = diary.csv(CsvExport::Kind::Entries);
    const QList<QByteArray> lines = csv.split('\n');
    // Counts pieces between line breaks and not rows, since the odd name has a break inside its
    // quotes. It shows only that something follows the header.
    QVERIFY(lines.size() > 2);
    QString why;
    const std::optional<QList<EntryImport::Row>> rows = EntryImport::parse(csv, &why);
    // The message carries the start of the export, cut at 2000 bytes to keep the output readable.
    QVERIFY2(rows, qPrintable(why + u'\n' + QString::fromUtf8(csv.left(2000))));
    QVERIFY(rows->size() >= 3);
}

// Undone, the days are as they were and the foods the import made are gone.
void TestEntryImport::undo()
{
    Diary diary;
    diary.logDay(QStringLiteral("2026_02_01"), { entry(banana, 50.0f, QStringLiteral("g")) });
    const QByteArray before = diary.store.rawValueForKey(QStringLiteral("2026_02_01"));
    QByteArray csv = CsvExport::header(CsvExport::Kind::Entries);
    QByteArray zeros;
    for (int i = 0; i < NutrientTable::count; ++i)
        zeros += ",1";
    // Stew is new and appears on a day that has entries and on one that has none, so undoing has
    // to restore the first and empty the second.
    csv += "2026-02-01,Stew,100,,100" + zeros + "\n2026-02-05,Stew,10,,10" + zeros + '\n';
    const EntryImport::Preview preview = importInto(diary, csv);
    QVERIFY(preview.change.apply(diary.store));
    // Two rows name Stew, but only one food is made for them.
    QCOMPARE(diary.store.foodRows().size(), 1);
    QVERIFY(preview.change.revert(diary.store));
    // Compares the raw stored value, so the restored day must match in its bytes and not just in
    // its entries.
    QCOMPARE(diary.store.rawValueForKey(QStringLiteral("2026_02_01")), before);
    QVERIFY(DayRecord::stored(diary.store.rawValueForKey(QStringLiteral("2026_02_05"))).isEmpty());
    QCOMPARE(diary.store.foodRows().size(), 0);
}

// The tests use no windows, so the main function sets up a core application without a GUI. The moc
// output is included below because the class with Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestEntryImport)
#include "tst_entryimport.moc"
