// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"
#include "StoreHolder.h"

#include <QCborMap>
#include <QDateEdit>
#include <QSignalSpy>

namespace {

// Writes damaged or mistyped values straight into a store file, starts the controller on it, and
// checks what is shown, saved and kept aside. The helpers build raw bytes, and store() puts them
// in the file through a Preferences of its own, so it has to run before the fixture opens the
// store. Afterwards the tests read the file through another Preferences, comparing raw bytes where
// a value must survive unchanged. The last test keeps the store busy during start-up instead of
// damaging it.
const QDateTime day(QDate(2019, 7, 14), QTime(12, 0));

// Encodes a hand-made value as one entry, so a row can mix fields and types freely instead of
// taking what Food::encodeWithCoder gives.
QByteArray archive(const QCborValue &value)
{
    return value.toCbor();
}

QByteArray apple()
{
    return Food(QStringLiteral("Apple"), DiaryFixture::bundle()).encodeWithCoder();
}

// Each archive goes in as a byte string, so a broken one still leaves the list around it well
// formed.
QByteArray recordOf(const QList<QByteArray> &archives)
{
    QCborArray record;
    for (const QByteArray &a : archives)
        record.append(a);
    return QCborValue(record).toCbor();
}

// Gives name and amount together, such as "Apple 100", so one comparison covers the entries, their
// order and their amounts.
QStringList shown(const AppDelegate &c)
{
    QStringList list;
    for (const auto &food : c.foods)
        list.append(QStringLiteral("%1 %2").arg(food->name()).arg(double(food->curamount())));
    return list;
}

void store(const DiaryFixture &f, const QByteArray &bytes, const QString &key)
{
    Preferences prefs(f.storePath());
    // A failing QVERIFY returns from this helper only; the test is marked as failed, but its body
    // runs on.
    QVERIFY(prefs.open());
    QVERIFY(prefs.setRawValueForKey(bytes, key));
}

} // namespace

// Qt Test runs a slot once for each row of its _data partner, and each run builds a new
// DiaryFixture, so no row sees another's store.
class TestBadStore : public QObject
{
    Q_OBJECT

private slots:
    void dayRecord_data();
    void dayRecord();
    void dailyValuesNotAList_data();
    void dailyValuesNotAList();
    void lastDateNotADate_data();
    void lastDateNotADate();
    void damagedValueKeptAside_data();
    void damagedValueKeptAside();
    void busyAtStartKeepsTargetsAndDay();
};

void TestBadStore::dayRecord_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("readable");
    // True where writing the day back would lose something: the original bytes are then expected
    // under the key with "~unreadable" added.
    QTest::addColumn<bool>("keptAside");

    const QCborMap noName { { QStringLiteral("amount"), 5.0 } };
    const QCborMap numberName { { QStringLiteral("name"), 7 }, { QStringLiteral("amount"), 5.0 } };
    // Only the name has its proper type. The text "12" is still expected to read as the amount 12.
    const QCborMap mistyped { { QStringLiteral("name"), QStringLiteral("Apple") },
        { QStringLiteral("amount"), QStringLiteral("12") }, { QStringLiteral("unit"), 5 },
        { QStringLiteral("unitidx"), QStringLiteral("x") } };
    const QCborMap nonFinite { { QStringLiteral("name"), QStringLiteral("Bread") },
        { QStringLiteral("amount"), qInf() } };
    const QCborMap unknown { { QStringLiteral("name"), QStringLiteral("Unobtainium") },
        { QStringLiteral("amount"), 3.0 } };

    QTest::addRow("text") << QCborValue(QStringLiteral("Apple")).toCbor() << QStringList() << true;
    QTest::addRow("map") << QCborValue(QCborMap { { QStringLiteral("name"), QStringLiteral("Apple") } }).toCbor()
                         << QStringList() << true;
    QTest::addRow("array of integers") << QCborValue(QCborArray { 1, 2, 3 }).toCbor() << QStringList() << true;
    // The Egg map names a food but is not wrapped in a byte string as entries are, so only the
    // Apple counts.
    QTest::addRow("null and a map beside an entry") << QCborValue(
        QCborArray { QCborValue(nullptr), QCborMap { { QStringLiteral("name"), QStringLiteral("Egg") } }, apple() })
                                                           .toCbor()
                                                    << QStringList { "Apple 100" } << true;
    QTest::addRow("archive without name")
        << recordOf({ archive(noName), apple() }) << QStringList { "Apple 100" } << true;
    QTest::addRow("name not a text") << recordOf({ archive(numberName) }) << QStringList() << true;
    QTest::addRow("archive not a map") << recordOf({ archive(QCborArray { QStringLiteral("Apple") }) }) << QStringList()
                                       << true;
    // The archive itself is whole; the one byte after it is enough to make the entry unreadable.
    QTest::addRow("archive with trailing bytes") << recordOf({ apple() + '\0' }) << QStringList() << true;
    QTest::addRow("nested a hundred thousand deep") << QByteArray(100000, '\x81') + '\x01' << QStringList() << true;
    QTest::addRow("byte string longer than the file")
        << QByteArray("\x81\x5b\xff\xff\xff\xff\xff\xff\xff\xff", 10) << QStringList() << true;
    // Entries that read, with what they hold put right, are the day; nothing is lost in writing them back.
    QTest::addRow("mistyped amount, unit and index")
        << recordOf({ archive(mistyped) }) << QStringList { "Apple 12" } << false;
    QTest::addRow("infinite amount") << recordOf({ archive(nonFinite) }) << QStringList { "Bread 0" } << false;
    QTest::addRow("food not in the catalogue")
        << recordOf({ archive(unknown) }) << QStringList { "Unobtainium 3" } << false;
    QTest::addRow("empty list") << QCborValue(QCborArray()).toCbor() << QStringList() << false;
}

void TestBadStore::dayRecord()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, readable);
    QFETCH(bool, keptAside);
    DiaryFixture f;
    const QString key = AppDelegate::dayKey(day);
    // Makes start-up show this day, so that it reads the bytes under test and not today's record.
    store(f, QCborValue(day).toCbor(), QStringLiteral("LastDate"));
    store(f, bytes, key);

    AppDelegate &c = f.start();
    QCOMPARE(AppDelegate::dayKey(c.curdate), key);
    QCOMPARE(shown(c), readable);
    f.add({ "Milk" });
    c.paste();

    QCOMPARE(shown(c), readable + QStringList { "Milk 100" });
    // The controller has not quit yet, so the addition alone must have written the day. With one
    // readable entry beside a null and a map, the new record holds two: Apple and Milk.
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)).size(), readable.size() + 1);
    Preferences after(f.storePath());
    QVERIFY(after.open());
    QCOMPARE(after.rawValueForKey(key + QStringLiteral("~unreadable")), keptAside ? bytes : QByteArray());
}

void TestBadStore::dailyValuesNotAList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("text") << QCborValue(QStringLiteral("1,2,3")).toCbor();
    QTest::addRow("number") << QCborValue(2000).toCbor();
    QTest::addRow("map") << QCborValue(QCborMap { { 0, 2000 } }).toCbor();
    // The length is given because the bytes include a zero, at which a plain C string would end.
    QTest::addRow("garbage bytes") << QByteArray("\xff\x00\x9f\x9f", 4);
    // A double takes nine bytes in CBOR, so dropping four cuts into the third number.
    QTest::addRow("list cut short") << QCborValue(QCborArray { 1.0, 2.0, 3.0 }).toCbor().chopped(4);
}

void TestBadStore::dailyValuesNotAList()
{
    QFETCH(QByteArray, bytes);
    DiaryFixture f;
    store(f, bytes, QStringLiteral("RDAs"));
    AppDelegate &c = f.start();
    for (int k = 0; k < NutrientTable::count; ++k)
        QCOMPARE(c.rdas[k], float(NutrientTable::defaultDailyValue(k)));
    // Quitting writes the defaults as a full list over the value that did not read.
    c.applicationWillTerminate();
    QCOMPARE(f.onDisk(QStringLiteral("RDAs")).toArray().size(), NutrientTable::count);
}

void TestBadStore::lastDateNotADate_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("text") << QCborValue(QStringLiteral("2019-07-14")).toCbor();
    // The number carries no time tag, so it must not be taken for a date.
    QTest::addRow("integer") << QCborValue(1563105600).toCbor();
    QTest::addRow("garbage bytes") << QByteArray("\xc1\xff\x00", 3);
    QTest::addRow("date text that is no date")
        << QCborValue(QCborKnownTags::DateTimeString, QStringLiteral("the fourteenth")).toCbor();
    QTest::addRow("epoch seconds past any calendar")
        << QCborValue(QCborKnownTags::UnixTime_t, std::numeric_limits<qint64>::max()).toCbor();
    QTest::addRow("epoch seconds as text")
        << QCborValue(QCborKnownTags::UnixTime_t, QStringLiteral("1563105600")).toCbor();
}

// What does not read as a date shows today, as on a first start.
void TestBadStore::lastDateNotADate()
{
    QFETCH(QByteArray, bytes);
    DiaryFixture f;
    // A readable record on another day, to show at the end that a bad last date leaves the diary
    // reachable.
    store(f, recordOf({ apple() }), AppDelegate::dayKey(day));
    store(f, bytes, QStringLiteral("LastDate"));
    AppDelegate &c = f.start();
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(AppDelegate::dayKey(c.curdate), AppDelegate::dayKey(now));
    QCOMPARE(c.datepicker->date(), now.date());
    // Checked before quitting: start-up itself has already put a real date in place of the bad
    // value.
    QVERIFY(f.onDisk(QStringLiteral("LastDate")).isDateTime());
    c.setDate(day);
    QCOMPARE(shown(c), QStringList { "Apple 100" });
}

void TestBadStore::damagedValueKeptAside_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("bytes");
    QCborArray targets;
    for (int k = 0; k < NutrientTable::count; ++k)
        targets.append(double(k + 1));
    QTest::addRow("daily values cut short") << QStringLiteral("RDAs") << QCborValue(targets).toCbor().chopped(1);
    // The date is stored as tagged text; without its last byte, the text is shorter than its
    // stated length.
    QTest::addRow("last date cut short") << QStringLiteral(
        "LastDate") << QCborValue(QDateTime(day.date(), QTime(9, 30), Qt::UTC)).toCbor().chopped(1);
}

// A stored value that does not read is kept, byte for byte, before the value shown in its place is written; the
// user hears once that the daily values are the defaults.
void TestBadStore::damagedValueKeptAside()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, bytes);
    DiaryFixture f;
    store(f, bytes, key);
    const QString aside = key + QStringLiteral("~unreadable");
    // The first start sets the damaged bytes aside and saves a replacement. The second reads that
    // replacement, so it must give no notice and make no second copy under "-2".
    for (int start = 0; start < 2; ++start) {
        // The controller holds a plain pointer to the store, so it has to go before the store is
        // replaced.
        f.stop();
        f.store = std::make_unique<Preferences>(f.storePath());
        f.store->open();
        // make() rather than start(), so the spy is connected before start-up can send its notice.
        f.make();
        QSignalSpy notices(f.controller.get(), &AppDelegate::storeNotice);
        f.controller->applicationDidFinishLaunching();
        f.controller->applicationWillTerminate();
        // Only the daily values are announced, and only on the first start; a damaged last date is
        // replaced without a notice.
        QCOMPARE(notices.count(), key == u"RDAs" && start == 0 ? 1 : 0);
        if (!notices.isEmpty())
            QVERIFY2(notices.at(0).at(0).toString().contains(aside), qPrintable(notices.at(0).at(0).toString()));
        Preferences after(f.storePath());
        QVERIFY(after.open());
        QCOMPARE(after.rawValueForKey(aside), bytes);
        QVERIFY(after.rawValueForKey(aside + QStringLiteral("-2")).isEmpty());
        QVERIFY(after.rawValueForKey(key) != bytes);
    }
}

// The daily values and the day shown cannot be read while another program holds the store: nothing shown in their
// place is saved over them.
void TestBadStore::busyAtStartKeepsTargetsAndDay()
{
    DiaryFixture f;
    QCborArray targets;
    // Targets 1, 2, 3 and so on; the first differs from its default of 2000, so the two cannot be
    // confused below.
    for (int k = 0; k < NutrientTable::count; ++k)
        targets.append(double(k + 1));
    store(f, QCborValue(targets).toCbor(), QStringLiteral("RDAs"));
    store(f, recordOf({ apple() }), AppDelegate::dayKey(QDateTime::currentDateTime()));
    // Holds the record's bytes and hides the date of the same name above. The inner block closes
    // its Preferences before the holder takes the file.
    QByteArray day;
    {
        Preferences before(f.storePath());
        QVERIFY(before.open());
        day = before.rawValueForKey(AppDelegate::dayKey(QDateTime::currentDateTime()));
    }

    auto holder = std::make_unique<StoreHolder>(f.storePath(), StoreHolder::RollbackJournal);
    QVERIFY(holder->ok());
    f.store = std::make_unique<Preferences>(f.storePath());
    // A short wait, so that open() gives up quickly while the holder keeps the store.
    f.store->setBusyTimeout(100);
    QVERIFY(!f.store->open());
    f.make();
    QSignalSpy notices(f.controller.get(), &AppDelegate::storeNotice);
    f.controller->applicationDidFinishLaunching();
    QVERIFY(notices.count() >= 1);
    // The default is shown, not the stored 1, and the stored Apple is missing from the day.
    QCOMPARE(f.controller->rdas[0], 2000.0f);
    QVERIFY(f.controller->foods.empty());
    // Released before quitting, so that saving is possible again. With the store still held, the
    // checks below would pass merely because nothing could be written.
    holder.reset();
    f.controller->applicationWillTerminate();

    Preferences after(f.storePath());
    QVERIFY(after.open());
    QCOMPARE(after.objectForKey(QStringLiteral("RDAs")), QCborValue(targets));
    QCOMPARE(after.rawValueForKey(AppDelegate::dayKey(QDateTime::currentDateTime())), day);
}

QTEST_MAIN(TestBadStore)
#include "tst_badstore.moc"
