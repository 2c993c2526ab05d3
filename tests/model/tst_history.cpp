// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/store/DayStore.h"
#include "model/food/Food.h"
#include "model/day/History.h"
#include "model/food/NutrientTable.h"
#include "model/store/Preferences.h"
#include "model/store/StoreReader.h"

#include <QCborArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

// Built on the first call and then shared by the tests, so the fixture foods must be treated as
// read-only. ND_FIXTURES has to be a string literal, since it is joined to the path at compile
// time.
const Bundle &fixtures()
{
    static const Bundle bundle(QStringLiteral(ND_FIXTURES "/diary"));
    return bundle;
}

// The name must match the table exactly: indexOf gives -1 for an unknown one, and the tests use
// the result directly as an index.
int nutrient(const char *name)
{
    return int(NutrientTable::names().indexOf(QLatin1StringView(name)));
}

// Goes through a real Food, so the records hold the same encoding that Food::initWithCoder reads
// back further down.
QByteArray archive(const QString &name, float amount, const QString &unit)
{
    Food food(name, fixtures());
    food.setCuramount(amount);
    food.setCurunit(unit);
    return food.encodeWithCoder();
}

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Tests the way from stored day records to period figures: StoreReader takes the raw values out of
// the file, and History decodes and sums them. Most tests work on the store that init writes; the
// streaming test builds its own beside it. Expected numbers are worked out by hand from the
// fixture foods.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, so no test sees
    // what another one wrote.
    void init();

    void dayKeys_data();
    void dayKeys();
    void rangeTotalsAndAverages();
    void rangeBounds_data();
    void rangeBounds();
    void dayEntriesAsTheDayLogLoadsThem();
    void cancelLeavesNothing();

    void readerLeavesTheFileAlone_data();
    void readerLeavesTheFileAlone();
    void readerRefusesANewerStore();
    void readerStreamsTheSameDays_data();
    void readerStreamsTheSameDays();

private:
    QString storePath() const { return m_dir->filePath(QStringLiteral("diary.sqlite3")); }
    // A failure is only logged, and what was gathered so far is returned; callers notice it by the
    // days they miss.
    QList<DayValue> read(QDate from, QDate to);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHistory::init()
{
    // Replacing the pointer destroys the former directory object, which removes its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());

    // 1 March: three entries in grams, a household measure and no unit; 2 March: an empty record (the day was only
    // shown); 3 March: no record; 4 March: a cup of milk, a name without data, a second milk (which the day log
    // refuses) and a blob that is no food.
    QCborArray first { archive(u"Apple"_qs, 200, u"g"_qs), archive(u"Bread"_qs, 2, u"1 slice"_qs),
        archive(u"Egg"_qs, 50, QString()) };
    // Only the first two of these four archives are to count, which is what the totals and entries
    // of 4 March check.
    QCborArray fourth { archive(u"Milk"_qs, 1, u"1 cup"_qs), archive(u"Mystery food"_qs, 100, u"g"_qs),
        archive(u"Milk"_qs, 500, u"g"_qs), QByteArray("not a food") };
    Preferences store(storePath());
    QVERIFY(store.open());
    QVERIFY(store.setObjectsForKeys({
        { u"2024_02_29"_qs, QCborArray { archive(u"Cheese"_qs, 100, u"g"_qs) } },
        { u"2024_03_01"_qs, first },
        { u"2024_03_02"_qs, QCborArray() },
        { u"2024_03_04"_qs, fourth },
        { u"2024_03_05"_qs, QCborArray { archive(u"Cheese"_qs, 10, u"g"_qs) } },
        { u"RDAs"_qs, QCborArray { 1.0, 2.0 } },
        { u"LastDate"_qs, QCborValue(QDateTime::currentDateTimeUtc()) },
    }));
    // What the program keeps aside and what it never writes: neither is a day.
    QVERIFY(store.setRawValueForKey(QByteArray("\xff\x00", 2), u"2024_03_02~unreadable"_qs));
    // Read loosely as numbers, both keys would mean 3 March, the day that must have no record.
    // Accepting either would add a day to the range tests.
    QVERIFY(store.setObjectForKey(QCborArray { archive(u"Cheese"_qs, 1, u"g"_qs) }, u"2024_3_3"_qs));
    QVERIFY(store.setObjectForKey(QCborArray { archive(u"Cheese"_qs, 1, u"g"_qs) }, u"02024_03_03"_qs));
}

QList<DayValue> TestHistory::read(QDate from, QDate to)
{
    StoreReader reader(storePath());
    QList<DayValue> values;
    // The values are asked for only if the store opened; either failure leaves its reason in
    // errorString.
    if (!reader.open() || !reader.dayValues(from, to, values))
        qWarning() << reader.errorString();
    return values;
}

// An invalid QDate in the last column means that the key is no day.
void TestHistory::dayKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QDate>("day");
    QTest::addRow("plain") << u"2013_04_07"_qs << QDate(2013, 4, 7);
    QTest::addRow("leap day") << u"2024_02_29"_qs << QDate(2024, 2, 29);
    QTest::addRow("no leap day") << u"2023_02_29"_qs << QDate();
    QTest::addRow("kept aside") << u"2024_01_02~unreadable"_qs << QDate();
    QTest::addRow("unpadded") << u"2024_1_2"_qs << QDate();
    QTest::addRow("padded year") << u"02024_01_02"_qs << QDate();
    QTest::addRow("other key") << u"RDAs"_qs << QDate();
    // A lenient number parser would take "+1" for 1 and so accept a second spelling of the same
    // day.
    QTest::addRow("signs") << u"2024_+1_02"_qs << QDate();
    QTest::addRow("empty") << QString() << QDate();
}

void TestHistory::dayKeys()
{
    QFETCH(QString, key);
    QFETCH(QDate, day);
    QCOMPARE(DayStore::dayOfKey(key), day);
    // The way back must give the same text, so that a day has exactly one key. Invalid dates have
    // no key to compare.
    if (day.isValid())
        QCOMPARE(DayStore::dayKey(day), key);
}

void TestHistory::rangeTotalsAndAverages()
{
    History history(fixtures());
    // The bounds are passed beside the values because the values alone cannot tell how many days
    // of the range have no record.
    QVERIFY(history.load(QDate(2024, 3, 1), QDate(2024, 3, 4), read(QDate(2024, 3, 1), QDate(2024, 3, 4))));

    // Three different counts: four calendar days, three with a record, and two whose record has
    // entries.
    QCOMPARE(history.daysInRange(), 4);
    QCOMPARE(history.days().size(), 3);
    QCOMPARE(history.loggedDays(), 2);
    const HistoryDay &first = history.days().at(0);
    const HistoryDay &empty = history.days().at(1);
    const HistoryDay &fourth = history.days().at(2);
    QCOMPARE(first.date, QDate(2024, 3, 1));
    QCOMPARE(empty.date, QDate(2024, 3, 2));
    QCOMPARE(fourth.date, QDate(2024, 3, 4));
    QCOMPARE(first.entries, 3);
    QCOMPARE(empty.entries, 0);
    // The second milk and the blob are dropped, leaving the cup of milk and the food without data.
    QCOMPARE(fourth.entries, 2);

    // By hand: apple 200 g, two slices of bread of 28 g, 50 g of egg; then a cup of milk of 244 g.
    const int energy = nutrient("Energy");
    const int protein = nutrient("Protein");
    const int calcium = nutrient("Calcium");
    const int sodium = nutrient("Sodium");
    // The parts add up to 324.46. QCOMPARE on floats allows a small relative difference, so the
    // order of summing does not matter here.
    QCOMPARE(first.totals[energy], 104.0f + 148.96f + 71.5f);
    QCOMPARE(first.totals[protein], 0.52f + 4.956f + 6.28f);
    QCOMPARE(first.totals[sodium], 274.96f);
    // A total of zero may also mean that nothing is known; the coverage checks below tell the two
    // apart.
    QCOMPARE(first.totals[calcium], 0.0f);
    QCOMPARE(fourth.totals[energy], 148.84f);
    QCOMPARE(fourth.totals[calcium], 275.72f);
    for (float total : empty.totals)
        QCOMPARE(total, 0.0f);

    // The empty record and the missing day are left out: the means are over two days, not four.
    QCOMPARE(history.averages()[energy], (324.46f + 148.84f) / 2);
    // 1 March counts in the divisor although no calcium is known for it: 275.72 / 2 = 137.86.
    QCOMPARE(history.averages()[calcium], 275.72f / 2);
    QCOMPARE(history.averages()[sodium], 274.96f / 2);
    QCOMPARE(history.averages()[nutrient("Vitamin D")], 0.0f);
    // Only 1 March, with 324.46, reaches 200.
    QCOMPARE(history.daysAtOrAbove(energy, 200), 1);
    // The threshold itself counts: 4 March has just 148.84.
    QCOMPARE(history.daysAtOrAbove(energy, 148.84f), 2);
    // A threshold of zero still gives two, not three, as the day with an empty record is not a
    // logged one.
    QCOMPARE(history.daysAtOrAbove(calcium, 0), 2);

    // What the data has no value for, by hand: apple 200 g, bread 56 g and egg 50 g give no calcium, nor does the
    // food without data (100 g, nothing known), beside 244 g of milk. Iron is in every file there is.
    const int iron = nutrient("Iron");
    QCOMPARE(first.coverage.entries(), 3);
    QCOMPARE(first.coverage.unknownCount(calcium), 3);
    QCOMPARE(first.coverage.knownPercent(calcium), 0.0);
    QCOMPARE(fourth.coverage.entries(), 2);
    // Only the 100 g without data are unknown; the 244 g of milk bring the weight to 344 g.
    QCOMPARE(fourth.coverage.unknownGrams(calcium), 100.0);
    QCOMPARE(fourth.coverage.grams(), 344.0);
    QCOMPARE(empty.coverage.entries(), 0);
    const NutrientCoverage &period = history.coverage();
    QCOMPARE(period.entries(), 5);
    // 306 g on 1 March and 344 g on 4 March.
    QCOMPARE(period.grams(), 650.0);
    QCOMPARE(period.unknownCount(calcium), 4);
    // The 306 g of 1 March, whose three foods lack calcium, and the 100 g without data.
    QCOMPARE(period.unknownGrams(calcium), 406.0);
    QCOMPARE(period.unknownCount(iron), 1);
    QCOMPARE(period.unknownGrams(iron), 100.0);
    QCOMPARE(period.unknownCount(energy), 1);
}

void TestHistory::rangeBounds_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("days");
    const QStringList all { u"2024_02_29"_qs, u"2024_03_01"_qs, u"2024_03_02"_qs, u"2024_03_04"_qs, u"2024_03_05"_qs };
    // An invalid date leaves that side of the range open.
    QTest::addRow("open") << QDate() << QDate() << all;
    QTest::addRow("one day") << QDate(2024, 3, 1) << QDate(2024, 3, 1) << QStringList { u"2024_03_01"_qs };
    QTest::addRow("bounds included") << QDate(2024, 3, 2) << QDate(2024, 3, 4)
                                     << QStringList { u"2024_03_02"_qs, u"2024_03_04"_qs };
    QTest::addRow("from only") << QDate(2024, 3, 4) << QDate() << QStringList { u"2024_03_04"_qs, u"2024_03_05"_qs };
    QTest::addRow("to only") << QDate() << QDate(2024, 2, 29) << QStringList { u"2024_02_29"_qs };
    QTest::addRow("only the missing day") << QDate(2024, 3, 3) << QDate(2024, 3, 3) << QStringList();
    // As text "999_01_01" sorts after the 2024 keys and "10000_01_01" before them, so comparing
    // keys as strings would find nothing.
    QTest::addRow("years that do not sort as text") << QDate(999, 1, 1) << QDate(10000, 1, 1) << all;
}

void TestHistory::rangeBounds()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, days);
    QStringList keys;
    for (const DayValue &value : read(from, to))
        keys.append(DayStore::dayKey(value.date));
    // Comparing lists checks the ascending order of the days as well as which ones are found.
    QCOMPARE(keys, days);
}

void TestHistory::dayEntriesAsTheDayLogLoadsThem()
{
    History history(fixtures());
    const QList<DayValue> values = read(QDate(2024, 3, 4), QDate(2024, 3, 4));
    QCOMPARE(values.size(), 1);
    const QList<HistoryEntry> entries = history.dayEntries(values.first().value);
    // Of two entries with the same name the first is kept: the cup of 244 g, not the 500 g.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].name, u"Milk"_qs);
    QCOMPARE(entries[0].unit, u"1 cup"_qs);
    QCOMPARE(entries[0].grams, 244.0f);
    QCOMPARE(entries[1].name, u"Mystery food"_qs);
    QCOMPARE(entries[1].grams, 100.0f);
    for (float amount : entries[1].amounts)
        QCOMPARE(amount, 0.0f);

    // Each amount is the very float that the food itself answers.
    const QList<DayValue> first = read(QDate(2024, 3, 1), QDate(2024, 3, 1));
    // The same bytes are decoded here independently, to set the foods themselves against the
    // entries.
    QCborArray record = QCborValue::fromCbor(first.first().value).toArray();
    const QList<HistoryEntry> logged = history.dayEntries(first.first().value);
    QCOMPARE(logged.size(), 3);
    QVERIFY(logged[2].unit.isNull());
    // One index serves both lists because no archive of 1 March is dropped; with a refused one the
    // entries would no longer line up with the record.
    for (qsizetype k = 0; k < logged.size(); ++k) {
        auto food = Food::initWithCoder(record.at(k).toByteArray(), fixtures());
        QCOMPARE(logged[k].grams, food->getGrams());
        // Compared as bits, since QCOMPARE on floats would accept values that are merely close.
        for (int i = 0; i < NutrientTable::count; ++i)
            QCOMPARE(std::bit_cast<quint32>(logged[k].amounts[i]),
                std::bit_cast<quint32>(food->getAmountOfNutrient(NutrientTable::name(i))));
    }

    // Whatever a value holds that is not a list of food archives gives no entries.
    QVERIFY(history.dayEntries(QByteArray()).isEmpty());
    QVERIFY(history.dayEntries(QByteArray("\xff\x00", 2)).isEmpty());
    // This one is well-formed CBOR, but a string where an array is expected.
    QVERIFY(history.dayEntries(QCborValue(u"text"_qs).toCbor()).isEmpty());
}

// Returning false from the progress callback stops the load. It is heard once, with 0 done, so it
// can refuse before the first day is counted, and the history stays empty.
void TestHistory::cancelLeavesNothing()
{
    History history(fixtures());
    QList<qsizetype> heard;
    const bool done = history.load(QDate(), QDate(), read(QDate(), QDate()), [&](qsizetype done, qsizetype total) {
        heard.append(done);
        Q_UNUSED(total);
        return false;
    });
    QVERIFY(!done);
    QCOMPARE(heard, QList<qsizetype> { 0 });
    QVERIFY(history.days().isEmpty());
    QCOMPARE(history.loggedDays(), 0);
}

void TestHistory::readerLeavesTheFileAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::addRow("text") << QByteArray("just some text\n") << false;
    // SQLite takes a file of no bytes for an empty database, so this opens and has no days.
    QTest::addRow("empty") << QByteArray() << true;
}

void TestHistory::readerLeavesTheFileAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    const QString path = m_dir->filePath(u"other.sqlite3"_qs);
    {
        // The inner scope closes the file, so that its content is on disk before it is hashed.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QByteArray before = hashOf(path);
    StoreReader reader(path);
    QCOMPARE(reader.open(), readable);
    if (!readable)
        QVERIFY(!reader.errorString().isEmpty());
    QList<DayValue> values;
    // Asking a reader that failed to open must fail too, and add nothing to the list.
    QCOMPARE(reader.dayValues(QDate(), QDate(), values), readable);
    QVERIFY(values.isEmpty());
    QCOMPARE(hashOf(path), before);
    // The pattern would also catch a journal or similar file left beside the database.
    QCOMPARE(QDir(m_dir->path()).entryList({ u"other*"_qs }, QDir::Files), QStringList { u"other.sqlite3"_qs });

    // A store that is not there stays so.
    StoreReader missing(m_dir->filePath(u"none.sqlite3"_qs));
    // A missing file counts as a store without days, not as an error, and reading must not create
    // it.
    QVERIFY(missing.open());
    QVERIFY(missing.dayValues(QDate(), QDate(), values));
    QVERIFY(values.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"none.sqlite3"_qs)));

    // Nor is a store of ours written: its bytes are the same after a read.
    const QByteArray store = hashOf(storePath());
    // Requiring some days proves that the store was really read between the two hashes.
    QVERIFY(!read(QDate(), QDate()).isEmpty());
    QCOMPARE(hashOf(storePath()), store);
}

void TestHistory::readerRefusesANewerStore()
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(storePath()).constData(), &db), SQLITE_OK);
    // user_version is a number in the database header that SQLite leaves to the application; here
    // it is set above what the reader accepts.
    QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    StoreReader reader(storePath());
    QVERIFY(!reader.open());
    QVERIFY2(reader.errorString().contains(u"newer"_qs), qPrintable(reader.errorString()));
}

// The macro needs only the class declaration, so the member functions defined after it still
// belong to this program.
QTEST_GUILESS_MAIN(TestHistory)
void TestHistory::readerStreamsTheSameDays_data()
{
    QTest::addColumn<QString>("oddKey");
    // Keys whose years have four digits come in date order; any other makes the reader sort the days whole.
    QTest::addRow("four-digit years") << QString();
    // Sorts last as text although it is the earliest day.
    QTest::addRow("a year of three digits") << u"999_12_31"_qs;
    // Sorts before the 2024 keys as text although it is the latest day.
    QTest::addRow("a year of five digits") << u"10000_01_01"_qs;
}

void TestHistory::readerStreamsTheSameDays()
{
    QFETCH(QString, oddKey);
    const QString path = m_dir->filePath(u"days.sqlite3"_qs);
    {
        Preferences store(path);
        QVERIFY(store.open());
        const QCborArray cheese { archive(u"Cheese"_qs, 100, u"g"_qs) };
        // The last two keys are no days and must not turn up in either way of reading.
        for (const char *key : { "2024_02_28", "2024_03_01", "2024_03_02", "2024_03_04", "2024_03_07",
                 "2024_03_02~unreadable", "2024_3_3" })
            QVERIFY(store.setObjectForKey(cheese, QString::fromLatin1(key)));
        if (!oddKey.isEmpty())
            QVERIFY(store.setObjectForKey(cheese, oddKey));
        // A weight and a note with a record, alone before, between and after the records, a row of neither, and
        // one out of every range below.
        QVERIFY(store.setDayRow({ u"2024_03_01"_qs, 71.5f, u"ran"_qs }));
        QVERIFY(store.setDayRow({ u"2024_02_27"_qs, 70.0f, QString() }));
        QVERIFY(store.setDayRow({ u"2024_03_03"_qs, std::nullopt, u"out"_qs }));
        QVERIFY(store.setDayRow({ u"2024_03_05"_qs, std::nullopt, QString() }));
        QVERIFY(store.setDayRow({ u"2024_03_09"_qs, 69.0f, QString() }));
    }
    // The last range starts in a year of three digits, so the bound itself does not sort as text
    // either.
    const QList<std::pair<QDate, QDate>> ranges { { QDate(), QDate() }, { QDate(2024, 3, 2), QDate() },
        { QDate(), QDate(2024, 3, 4) }, { QDate(2024, 3, 1), QDate(2024, 3, 3) }, { QDate(998, 1, 1), QDate() } };
    for (const auto &[from, to] : ranges) {
        StoreReader reader(path);
        QVERIFY(reader.open());
        QList<DayValue> whole;
        QVERIFY(reader.dayValues(from, to, whole));
        // With at least two days, the stop after a batch of one further down really leaves
        // something unread.
        QVERIFY(whole.size() >= 2);
        // Batches of one day, batches that may end in a partly filled one, and one large enough
        // for the whole range.
        for (const qsizetype batch : { 1, 2, 100 }) {
            QList<DayValue> streamed;
            qsizetype batches = 0;
            QVERIFY(reader.eachDayValues(from, to, batch, [&](QList<DayValue> &days) {
                ++batches;
                streamed += days;
                // Too large a batch answers false, which stops the reading and fails the QVERIFY
                // around it.
                return days.size() <= batch;
            }));
            // Division rounded up: five days in batches of two give (5 + 1) / 2 = 3. An extra
            // empty batch at the end would fail here.
            QCOMPARE(batches, (whole.size() + batch - 1) / batch);
            // Checked first, as the loop indexes both lists by the same position.
            QCOMPARE(streamed.size(), whole.size());
            for (qsizetype d = 0; d < whole.size(); ++d) {
                QCOMPARE(streamed[d].date, whole[d].date);
                QCOMPARE(streamed[d].value, whole[d].value);
                QCOMPARE(streamed[d].weight, whole[d].weight);
                QCOMPARE(streamed[d].note, whole[d].note);
            }
        }
        // Stopped by its taker after the first batch.
        qsizetype taken = 0;
        // The first call raises taken to 1, and 1 < 1 is false, so the taker refuses at once.
        QVERIFY(!reader.eachDayValues(from, to, 1, [&](QList<DayValue> &) { return ++taken < 1; }));
        QCOMPARE(taken, 1);
        // A stop by the taker also returns false; the empty error text is what sets it apart from
        // a failed read.
        QVERIFY(reader.errorString().isEmpty());
    }
}

#include "tst_history.moc"
