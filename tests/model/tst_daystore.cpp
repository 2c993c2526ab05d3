// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"
#include "StoreHolder.h"
#include "model/food/Catalogue.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"

#include <QCborArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <dlfcn.h>

// Every sync that SQLite (or the store) asks the kernel for, counted on its way through.
static std::atomic<int> syncs { 0 };

extern "C" int fsync(int fd)
{
    ++syncs;
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

extern "C" int fdatasync(int fd)
{
    ++syncs;
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return real(fd);
}

// The store's policy without a window: day keys, what a record that does not read whole leaves behind, and what a
// failed write keeps.
class TestDayStore : public QObject
{
    Q_OBJECT

private slots:
    void dayKeys_data();
    void dayKeys();
    void unreadableEntryIsKeptAside();
    void sameFoodTwiceIsKeptAside();
    void failedWriteIsKept();
    void storedValueIsNotWrittenAgain();
    void lastDateAloneWaitsForNoSync();
    void readAheadLoadsTheSameDay();
    void readAheadGivesWayToWhatWasSaved();
    void busyDayIsNotWrittenOver_data();
    void busyDayIsNotWrittenOver();

private:
    static Bundle bundle() { return Bundle(QStringLiteral(ND_FIXTURES "/diary")); }
};

void TestDayStore::dayKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("isDay");

    QTest::addRow("a day") << DayStore::dayKey(QDate(2024, 3, 9)) << true;
    QTest::addRow("first of the range") << DayStore::dayKey(QDate(1900, 1, 1)) << true;
    QTest::addRow("daily values") << QStringLiteral("RDAs") << false;
    // The copy kept aside lives under the day's key plus a suffix. If that passed as a day key,
    // the copy would count as a day of its own.
    QTest::addRow("kept aside") << QStringLiteral("2024_03_09~unreadable") << false;
    QTest::addRow("dashes") << QStringLiteral("2024-03-09") << false;
    QTest::addRow("short") << QStringLiteral("24_03_09") << false;
    // Full-width digits are digits to Unicode, so a check by character class would let them
    // through. A day key takes ASCII digits.
    QTest::addRow("other digits") << QStringLiteral("２０２４_03_09") << false;
}

void TestDayStore::dayKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, isDay);
    QCOMPARE(DayStore::isDayKey(key), isDay);
    // Month and day are padded with zeros, so the keys have one length and sort as text in date
    // order.
    QCOMPARE(DayStore::dayKey(QDate(2024, 3, 9)), QStringLiteral("2024_03_09"));
}

void TestDayStore::unreadableEntryIsKeptAside()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString key = QStringLiteral("2024_03_09");
    Food apple(QStringLiteral("Apple"), bundle());
    QByteArray raw;
    {
        // The inner scope ends this store before the one under test opens the same file.
        Preferences store(path);
        QVERIFY(store.open());
        // The second element is a byte string like a real archive, so the record itself parses and
        // a single entry fails.
        QVERIFY(store.setObjectForKey(QCborArray { apple.encodeWithCoder(), QByteArray("not a food") }, key));
        // The bytes are taken as the file holds them, because the copy kept aside is compared byte
        // for byte and not by its decoded value.
        raw = store.rawValueForKey(key);
    }
    Preferences store(path);
    QVERIFY(store.open());
    // DayStore works through the pointer, so the store is declared first and outlives it.
    DayStore days(&store, bundle());
    const std::vector<DayStore::Entry> entries = days.loadDay(key);
    QCOMPARE(entries.size(), size_t(1));
    QCOMPARE(entries.front().food->name(), QStringLiteral("Apple"));
    QCOMPARE(entries.front().archive, apple.encodeWithCoder());

    // This save replaces a record of two elements with one. By the time it returns, the full
    // original has to be under the suffixed key, or the unread element would be lost.
    QVERIFY(days.saveDay(key, { entries.front().archive }));
    QCOMPARE(store.rawValueForKey(key + QStringLiteral("~unreadable")), raw);
    QCOMPARE(store.objectForKey(key).toArray().size(), 1);
}

void TestDayStore::sameFoodTwiceIsKeptAside()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString key = QStringLiteral("2024_03_09");
    Food apple(QStringLiteral("Apple"), bundle());
    Food bread(QStringLiteral("Bread"), bundle());
    Food moreApple(QStringLiteral("Apple"), bundle());
    // A different amount tells the two Apples apart. The first is left at the amount a new Food
    // starts with, 100, which is checked after loading.
    moreApple.setCuramount(250.0f);
    QByteArray raw;
    {
        Preferences store(path);
        QVERIFY(store.open());
        QVERIFY(store.setObjectForKey(
            QCborArray { apple.encodeWithCoder(), bread.encodeWithCoder(), moreApple.encodeWithCoder() }, key));
        raw = store.rawValueForKey(key);
    }
    Preferences store(path);
    QVERIFY(store.open());
    DayStore days(&store, bundle());
    // A spy records from its construction on, so it has to exist before the first load.
    QSignalSpy told(&days, &DayStore::dayPartlyRead);
    std::vector<DayStore::Entry> entries = days.loadDay(key);
    QCOMPARE(entries.size(), size_t(2));
    QCOMPARE(entries.front().food->curamount(), 100.0f);
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.at(0).at(0).toString(), key);
    QVERIFY(told.at(0).at(1).toString().contains(key + QStringLiteral("~unreadable")));
    // Told once a run, however often the day is shown.
    entries = days.loadDay(key);
    QCOMPARE(told.size(), 1);

    QVERIFY(days.saveDay(key, { entries.at(0).archive, entries.at(1).archive }));
    QCOMPARE(store.rawValueForKey(key + QStringLiteral("~unreadable")), raw);
    QCOMPARE(store.objectForKey(key).toArray().size(), 2);
    // What the program wrote itself is whole: nothing more is kept aside.
    QCOMPARE(days.loadDay(key).size(), size_t(2));
    // This record differs from the last one, so it replaces a stored day again. If that day still
    // counted as partly read, a second copy would turn up under the key checked next.
    QVERIFY(days.saveDay(key, { entries.at(0).archive }));
    QVERIFY(store.rawValueForKey(key + QStringLiteral("~unreadable-2")).isEmpty());
}

void TestDayStore::failedWriteIsKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString key = QStringLiteral("2024_03_09");
    const QByteArray archive = Food(QStringLiteral("Apple"), bundle()).encodeWithCoder();
    // A day holds one entry of a name.
    const QByteArray second = Food(QStringLiteral("Bread"), bundle()).encodeWithCoder();
    Preferences store(path);
    QVERIFY(store.open());
    DayStore days(&store, bundle());
    // A write that succeeds before the disk fills shows that the store works, so the failures
    // below come from FullDisk.
    QVERIFY(days.setValue(QStringLiteral("UseP"), QCborValue(true)));
    QSignalSpy failures(&days, &DayStore::writeFailed);

    FullDisk full;
    QVERIFY(!days.saveDay(key, { archive }));
    // The second save of the same day takes the place of the first one waiting: the day is listed
    // once below and loads with two entries. The failure is signalled once for both saves.
    QVERIFY(!days.saveDay(key, { archive, second }));
    QCOMPARE(failures.count(), 1);
    QVERIFY(days.hasUnsavedChanges());
    QCOMPARE(days.unsavedDays(), QStringList { key });
    // A day left while writes fail is shown again from memory.
    QCOMPARE(days.loadDay(key).size(), size_t(2));

    full.lift();
    // Called without values, write() sends out what is still waiting.
    QVERIFY(days.write());
    QVERIFY(!days.hasUnsavedChanges());
    // A second connection shows what reached the file, apart from anything the first store holds
    // in memory.
    Preferences other(path);
    QVERIFY(other.open());
    QCOMPARE(other.objectForKey(key).toArray().size(), 2);
}

// What the file holds byte for byte already is not written again: no transaction, so a full disk cannot fail it.
void TestDayStore::storedValueIsNotWrittenAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString key = QStringLiteral("2024_03_09");
    const QByteArray archive = Food(QStringLiteral("Apple"), bundle()).encodeWithCoder();
    // A fixed time in UTC encodes to the same bytes on each run and in both writes. The current
    // time would differ between them and defeat the comparison.
    const QCborValue lastDate(QDateTime(QDate(2024, 3, 9), QTime(12, 0), Qt::UTC));
    Preferences store(path);
    QVERIFY(store.open());
    DayStore days(&store, bundle());
    // Both values have to be in the file before the disk fills, since the calls repeated below
    // succeed by finding them there.
    QVERIFY(days.write({ { QStringLiteral("LastDate"), lastDate } }));
    QVERIFY(days.saveDay(key, { archive }));
    QSignalSpy failures(&days, &DayStore::writeFailed);

    FullDisk full;
    QVERIFY(days.write({ { QStringLiteral("LastDate"), lastDate } }));
    QVERIFY(days.saveDay(key, { archive }));
    QVERIFY(!days.hasUnsavedChanges());
    QCOMPARE(failures.count(), 0);
    // A value that differs still goes to the file, and fails here.
    const QCborValue nextDay(QDateTime(QDate(2024, 3, 10), QTime(12, 0), Qt::UTC));
    // A failed value is kept under its own key in unsavedValues(), as a failed day is in
    // unsavedDays().
    QVERIFY(!days.write({ { QStringLiteral("LastDate"), nextDay } }));
    QCOMPARE(days.unsavedValues(), QStringList { QStringLiteral("LastDate") });
    QCOMPARE(failures.count(), 1);
}

// The day last shown, written alone, is committed without waiting for the disk, and is in the file for any reader;
// what the diary holds is synced as before, the last date with it, and so is the next write after an unsynced one.
void TestDayStore::lastDateAloneWaitsForNoSync()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString key = QStringLiteral("2024_03_09");
    const auto noon = [](int day) { return QCborValue(QDateTime(QDate(2024, 3, day), QTime(12, 0), Qt::UTC)); };
    Preferences store(path);
    QVERIFY(store.open());
    DayStore days(&store, bundle());
    QVERIFY(days.write({ { QStringLiteral("RDAs"), QCborValue(1.0) } }));

    syncs = 0;
    QVERIFY(days.setValue(QStringLiteral("LastDate"), noon(10)));
    QCOMPARE(syncs.load(), 0);
    {
        Preferences reader(path);
        QVERIFY(reader.open());
        QCOMPARE(reader.dateForKey(QStringLiteral("LastDate")), noon(10).toDateTime());
    }
    QVERIFY(days.saveDay(key, { Food(QStringLiteral("Apple"), bundle()).encodeWithCoder() }));
    QVERIFY(syncs.load() > 0);
    syncs = 0;
    QVERIFY(days.saveDay(key, {}, false));
    QVERIFY(days.setValue(QStringLiteral("LastDate"), noon(11)));
    QVERIFY(syncs.load() > 0);
    syncs = 0;
    QVERIFY(days.write({ { QStringLiteral("RDAs"), QCborValue(2.0) } }));
    QVERIFY(syncs.load() > 0);
}

namespace {

// Everything an entry of a loaded day shows and sums, read as the day log reads it.
QStringList described(std::vector<DayStore::Entry> &entries)
{
    std::vector<Food *> foods;
    for (DayStore::Entry &entry : entries)
        foods.push_back(entry.food.get());
    Food::readXMLOfEach(foods);
    QStringList lines;
    for (DayStore::Entry &entry : entries) {
        Food &food = *entry.food;
        QString line = food.name() + u'|' + QString::fromLatin1(entry.archive.toHex()) + u'|'
            + QString::number(food.hasReadXML()) + u'|' + QString::number(std::bit_cast<quint32>(food.getGrams()));
        for (const auto &[label, grams] : food.units())
            line += u'|' + label + u'=' + QString::number(std::bit_cast<quint32>(grams));
        for (const float amount : food.getAmountsOfNutrients())
            line += u' ' + QString::number(std::bit_cast<quint32>(amount), 16);
        lines.append(line);
    }
    return lines;
}

} // namespace

// A day read ahead on its thread is the day loadDay() reads itself: the same entries, archives, units and amounts bit
// for bit, the duplicate rule applied, the same message, and the stored bytes kept aside at the next write.
void TestDayStore::readAheadLoadsTheSameDay()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString key = QStringLiteral("2024_03_09");
    const Bundle &bundle = Bundle::mainBundle();
    const QStringList names = Catalogue::names();
    QCborArray record;
    for (int i = 0; i < 40; ++i) {
        Food food(names.at((i * 211) % names.size()), bundle);
        food.setCuramount(float(i) * 1.25f + 0.1f);
        if (i % 3 == 1) {
            food.readXML();
            const auto &units = food.units();
            food.setCurunit(units.at(qsizetype(i) % units.size()).first);
            food.setCurunitidx(qint32(qsizetype(i) % units.size()));
        }
        record.append(food.encodeWithCoder());
    }
    // A name of no catalogue food, the same food twice, and an element that is no archive.
    record.append(Food(QStringLiteral("Not in the catalogue"), bundle).encodeWithCoder());
    record.append(record.at(3));
    record.append(QCborValue(7));
    QVERIFY(record.toCborValue().toCbor().size() >= DayStore::readAheadFrom);
    QStringList shown[2];
    QByteArray keptAside[2];
    for (const bool ahead : { false, true }) {
        Preferences store(path + QString::number(ahead));
        QVERIFY(store.open());
        QVERIFY(store.setObjectForKey(record, key));
        DayStore days(&store, bundle);
        QSignalSpy partly(&days, &DayStore::dayPartlyRead);
        if (ahead)
            days.readAhead(key);
        std::vector<DayStore::Entry> entries = days.loadDay(key);
        QCOMPARE(entries.size(), size_t(41));
        QCOMPARE(partly.count(), 1);
        // Read from the table on the thread, or left for the file: as a food reads itself.
        QCOMPARE(entries.front().food->hasReadXML(), ahead);
        shown[ahead] = described(entries);
        QList<QByteArray> archives;
        for (const DayStore::Entry &entry : entries)
            archives.append(entry.archive);
        QVERIFY(days.saveDay(key, archives));
        keptAside[ahead] = store.rawValueForKey(key + QStringLiteral("~unreadable"));
    }
    QCOMPARE(shown[true], shown[false]);
    QCOMPARE(keptAside[true], keptAside[false]);
    QCOMPARE(keptAside[true], record.toCborValue().toCbor());
}

// What is saved for the day after it was read ahead is what it shows; a day read ahead for another key is dropped.
void TestDayStore::readAheadGivesWayToWhatWasSaved()
{
    QTemporaryDir dir;
    Preferences store(dir.filePath(QStringLiteral("diary.sqlite3")));
    QVERIFY(store.open());
    const Bundle &bundle = Bundle::mainBundle();
    const QString key = QStringLiteral("2024_03_09");
    const QString other = QStringLiteral("2024_03_10");
    const QByteArray apples = Food(QStringLiteral("Apples, raw, with skin"), bundle).encodeWithCoder();
    const QByteArray milk = Food(QStringLiteral("Milk, whole, 3.25% milkfat"), bundle).encodeWithCoder();
    // Long enough to be read ahead.
    QList<QByteArray> longDay { apples };
    const QStringList names = Catalogue::names();
    for (int i = 1; longDay.size() < 60; ++i)
        longDay.append(Food(names.at(i * 97), bundle).encodeWithCoder());
    QVERIFY(store.setObjectForKey(DayRecord::encode(longDay), key));
    QVERIFY(store.rawValueForKey(key).size() >= DayStore::readAheadFrom);
    QVERIFY(store.setObjectForKey(DayRecord::encode({ milk }), other));
    DayStore days(&store, bundle);

    days.readAhead(key);
    QVERIFY(days.saveDay(key, { milk }));
    std::vector<DayStore::Entry> entries = days.loadDay(key);
    QCOMPARE(entries.size(), size_t(1));
    QCOMPARE(entries.front().archive, milk);

    days.readAhead(key);
    entries = days.loadDay(other);
    QCOMPARE(entries.size(), size_t(1));
    QCOMPARE(entries.front().archive, milk);
    // Dropped: the next load reads the day itself.
    QVERIFY(store.setObjectForKey(DayRecord::encode({ apples, milk }), key));
    QCOMPARE(days.loadDay(key).size(), size_t(2));
    // A write of anything drops it too.
    QVERIFY(store.setObjectForKey(DayRecord::encode(longDay), key));
    days.readAhead(key);
    QVERIFY(days.setValue(QStringLiteral("RDAs"), QCborValue(1.0)));
    QVERIFY(store.setObjectForKey(DayRecord::encode({ milk }), key));
    QCOMPARE(days.loadDay(key).size(), size_t(1));
}

void TestDayStore::busyDayIsNotWrittenOver_data()
{
    // The mode travels through the data table as an int and is cast back where the holder is made.
    QTest::addColumn<int>("mode");
    QTest::addRow("rollback journal") << int(StoreHolder::RollbackJournal);
    QTest::addRow("exclusive locking") << int(StoreHolder::ExclusiveLocking);
}

// A day read while another program holds the store is not an empty day: what is saved for it meanwhile waits, and
// goes after the stored entries once they read.
void TestDayStore::busyDayIsNotWrittenOver()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    const QString key = QStringLiteral("2024_03_09");
    const QByteArray apple = Food(QStringLiteral("Apple"), bundle()).encodeWithCoder();
    const QByteArray bread = Food(QStringLiteral("Bread"), bundle()).encodeWithCoder();
    {
        Preferences store(path);
        QVERIFY(store.open());
        QVERIFY(store.setObjectForKey(QCborArray { apple }, key));
    }
    Preferences store(path);
    QVERIFY(store.open());
    // The load and the save below run into the held store, so a short timeout keeps them from
    // waiting long.
    store.setBusyTimeout(100);
    DayStore days(&store, bundle());
    QSignalSpy readFailures(&days, &DayStore::readFailed);
    QSignalSpy merged(&days, &DayStore::dayMerged);

    // The holder is on the heap so that reset() can release the store in the middle of the test.
    auto holder = std::make_unique<StoreHolder>(path, StoreHolder::Mode(mode));
    QVERIFY(holder->ok());
    // The result is empty as for a day without entries; the readFailed signal is what tells the
    // two apart.
    QVERIFY(days.loadDay(key).empty());
    QCOMPARE(readFailures.count(), 1);
    // Written as it stands, this list would replace the stored Apple with Bread alone. It has to
    // wait until the stored record can be read.
    days.saveDay(key, { bread });
    QVERIFY(days.hasUnsavedChanges());
    holder.reset();

    // Setting an unrelated value is enough to send out the waiting day: the store is free now, so
    // the day is read, merged and written along with it.
    QVERIFY(days.setValue(QStringLiteral("UseP"), QCborValue(true)));
    QCOMPARE(merged.count(), 1);
    QCOMPARE(merged.at(0).at(0).toString(), key);
    QVERIFY(!days.hasUnsavedChanges());
    Preferences other(path);
    QVERIFY(other.open());
    // The whole value is compared, so the order counts too: the stored Apple first, then Bread.
    QCOMPARE(other.objectForKey(key), QCborValue(QCborArray { apple, bread }));
    const std::vector<DayStore::Entry> entries = days.loadDay(key);
    QCOMPARE(entries.size(), size_t(2));
}

QTEST_GUILESS_MAIN(TestDayStore)
#include "tst_daystore.moc"
