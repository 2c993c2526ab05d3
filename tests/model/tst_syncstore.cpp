// SPDX-License-Identifier: GPL-3.0-or-later
// The diary's side of sync: every write stamps what it changes, the stamped state read whole and a merged one
// written back, this device's id and clock, the upgrade to the tables that hold them, and a restore as a change.
#include "KilledOpen.h"
#include "model/food/NutrientTable.h"
#include "model/store/Backups.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"
#include "model/store/StoreFile.h"
#include "model/store/SyncStore.h"

#include <QCborArray>
#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sqlite3.h>

namespace {

QByteArray archive(const QString &name, float amount, const QString &unit = {}, int unitidx = 0)
{
    QCborMap map;
    map.insert(QLatin1StringView("name"), name);
    map.insert(QLatin1StringView("amount"), QCborValue(double(amount)));
    map.insert(QLatin1StringView("unit"), unit.isEmpty() ? QCborValue(nullptr) : QCborValue(unit));
    map.insert(QLatin1StringView("unitidx"), unitidx);
    return QCborValue(map).toCbor();
}

QCborArray record(const QList<QByteArray> &archives)
{
    return DayRecord::encode(archives);
}

// Every row of every table, as text: what a write that changes nothing must leave.
QStringList rowsOf(const QString &path, const QString &except = {})
{
    QStringList rows;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *tables = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &tables, nullptr);
    while (sqlite3_step(tables) == SQLITE_ROW) {
        const QByteArray table(reinterpret_cast<const char *>(sqlite3_column_text(tables, 0)));
        if (QString::fromUtf8(table) == except)
            continue;
        sqlite3_stmt *select = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM " + table + " ORDER BY 1, 2", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            QStringList columns { QString::fromUtf8(table) };
            for (int c = 0; c < sqlite3_column_count(select); ++c) {
                const QByteArray bytes(
                    static_cast<const char *>(sqlite3_column_blob(select, c)), sqlite3_column_bytes(select, c));
                columns << (sqlite3_column_type(select, c) == SQLITE_NULL ? u"null"_qs
                                                                          : QString::fromLatin1(bytes.toHex()));
            }
            rows << columns.join(u'|');
        }
        sqlite3_finalize(select);
    }
    sqlite3_finalize(tables);
    sqlite3_close_v2(db);
    return rows;
}

bool exec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A diary in a folder of its own, whose wall clock the test sets.
struct Diary
{
    explicit Diary(const QString &folder = {})
        : path((folder.isEmpty() ? dir.path() : folder) + u"/diary.sqlite3"_qs)
        , store(std::make_unique<Preferences>(path))
    {
        reopen();
    }
    void reopen()
    {
        store = std::make_unique<Preferences>(path);
        QVERIFY(store->open());
        store->setWallClock([this] { return now; });
    }
    SyncState state()
    {
        QString error;
        std::optional<SyncState> state = SyncStore(*store).state(&error);
        if (!state)
            qWarning("state: %s", qPrintable(error));
        return state.value_or(SyncState());
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Preferences> store;
    qint64 now = 1'700'000'000'000;
};

template <typename Item, typename Match> const Item *find(const QList<Item> &items, Match match)
{
    for (const Item &item : items) {
        if (match(item))
            return &item;
    }
    return nullptr;
}

const SyncState::Entry *entryOf(const SyncState &state, const QString &day, const QString &name)
{
    return find(state.entries, [&](const SyncState::Entry &e) { return e.day == day && e.name == name; });
}

const SyncState::Setting *settingOf(const SyncState &state, const QString &key)
{
    return find(state.settings, [&](const SyncState::Setting &s) { return s.key == key; });
}

const SyncState::Food *foodOf(const SyncState &state, const QString &name)
{
    return find(state.foods, [&](const SyncState::Food &f) { return f.name == name; });
}

SyncStamp stampAt(qint64 wall, quint32 counter, const QString &device)
{
    return { wall, counter, device };
}

const QString day1 = u"2024_03_01"_qs;
const QString day2 = u"2024_03_02"_qs;

} // namespace

class TestSyncStore : public QObject
{
    Q_OBJECT

private slots:
    void dayWriteStamps_data();
    void dayWriteStamps();
    void weightAndNoteApart();
    void ownFoods();
    void settingsByItem_data();
    void settingsByItem();
    void clockNeverRunsBack();
    void deviceIdFollowsTheFile();
    void upgradeKeepsEveryRow();
    void killedDuringUpgrade();
    void roundTripChangesNothing();
    void mergedStateIsWritten();
    void mergedStateIsChecked();
    void storedAimsTravel();
    void mergedStateReadsBack();
    void restoreIsAChangeMadeNow_data();
    void restoreIsAChangeMadeNow();
};

void TestSyncStore::dayWriteStamps_data()
{
    QTest::addColumn<QList<QByteArray>>("after");
    // The names stamped anew by the second write, and those it leaves a tombstone of.
    QTest::addColumn<QStringList>("stamped");
    QTest::addColumn<QStringList>("removed");
    const QByteArray apple = archive(u"Apple"_qs, 100);
    const QByteArray bread = archive(u"Bread"_qs, 60);
    const QByteArray milk = archive(u"Milk"_qs, 200, u"cup"_qs, 1);
    QTest::addRow("the same again") << QList { apple, bread, milk } << QStringList() << QStringList();
    QTest::addRow("an entry added") << QList { apple, bread, milk, archive(u"Egg"_qs, 50) } << QStringList { u"Egg"_qs }
                                    << QStringList();
    QTest::addRow("an amount changed") << QList { apple, archive(u"Bread"_qs, 61), milk } << QStringList { u"Bread"_qs }
                                       << QStringList();
    QTest::addRow("a unit changed") << QList { apple, bread, archive(u"Milk"_qs, 200, u"glass"_qs, 1) }
                                    << QStringList { u"Milk"_qs } << QStringList();
    QTest::addRow("a unit index changed") << QList { apple, bread, archive(u"Milk"_qs, 200, u"cup"_qs, 2) }
                                          << QStringList { u"Milk"_qs } << QStringList();
    QTest::addRow("an entry removed") << QList { apple, milk } << QStringList { u"Bread"_qs }
                                      << QStringList { u"Bread"_qs };
    QTest::addRow("the day emptied") << QList<QByteArray>() << QStringList { u"Apple"_qs, u"Bread"_qs, u"Milk"_qs }
                                     << QStringList { u"Apple"_qs, u"Bread"_qs, u"Milk"_qs };
}

// A day written again stamps, in the same transaction, exactly the entries whose archive it changed, adds a tombstone
// with the last archive of each one it dropped, and keeps each entry's stamp of first addition.
void TestSyncStore::dayWriteStamps()
{
    QFETCH(QList<QByteArray>, after);
    QFETCH(QStringList, stamped);
    QFETCH(QStringList, removed);
    Diary diary;
    const QList<QByteArray> before { archive(u"Apple"_qs, 100), archive(u"Bread"_qs, 60),
        archive(u"Milk"_qs, 200, u"cup"_qs, 1) };
    QVERIFY(diary.store->setObjectForKey(record(before), day1));
    const SyncState first = diary.state();
    QCOMPARE(first.entries.size(), 3);
    for (const SyncState::Entry &entry : first.entries) {
        QCOMPARE(entry.stamp.wall, diary.now);
        QCOMPARE(entry.born, entry.stamp);
        QCOMPARE(entry.stamp.device, first.device);
    }
    // Added in one write, each has a stamp of its own, in the day's order.
    QVERIFY(first.entries[0].born < first.entries[1].born && first.entries[1].born < first.entries[2].born);

    diary.now += 60'000;
    QVERIFY(diary.store->setObjectForKey(record(after), day1));
    const SyncState second = diary.state();
    for (const QString &name : { u"Apple"_qs, u"Bread"_qs, u"Milk"_qs, u"Egg"_qs }) {
        const SyncState::Entry *was = entryOf(first, day1, name);
        const SyncState::Entry *now = entryOf(second, day1, name);
        if (!now) {
            QVERIFY(!was);
            continue;
        }
        QCOMPARE(now->stamp.wall == diary.now, stamped.contains(name));
        QCOMPARE(now->removed, removed.contains(name));
        if (was) {
            QCOMPARE(now->born, was->born);
            if (now->removed)
                QCOMPARE(now->archive, was->archive);
        }
    }
    if (stamped.isEmpty())
        QCOMPARE(second.clock, first.clock);

    // Written back as it was (an undo), an entry that was removed takes its place again; added anew at the end, it is
    // born now.
    diary.now += 60'000;
    QVERIFY(diary.store->setObjectForKey(record(before), day1));
    const SyncState third = diary.state();
    for (qsizetype k = 1; k < third.entries.size(); ++k)
        QVERIFY(third.entries[k - 1].born < third.entries[k].born);
    for (const QString &name : removed) {
        QCOMPARE(entryOf(third, day1, name)->born, entryOf(first, day1, name)->born);
        QCOMPARE(entryOf(third, day1, name)->stamp.wall, diary.now);
    }
}

// A day's weight and its note are stamped each on its own: changing one leaves the other's stamp.
void TestSyncStore::weightAndNoteApart()
{
    Diary diary;
    QVERIFY(diary.store->setDayRow({ day1, 70.5f, u"ran"_qs }));
    const SyncState first = diary.state();
    QCOMPARE(first.weights.size(), 1);
    QCOMPARE(first.notes.size(), 1);
    QCOMPARE(first.weights[0].stamp.wall, diary.now);

    diary.now += 1000;
    QVERIFY(diary.store->setDayRow({ day1, 70.5f, u"ran far"_qs }));
    SyncState second = diary.state();
    QCOMPARE(second.weights[0].stamp, first.weights[0].stamp);
    QCOMPARE(second.notes[0].stamp.wall, diary.now);
    QCOMPARE(second.notes[0].note, u"ran far"_qs);

    // A removed weight is a value too, with its stamp; the note's stays.
    diary.now += 1000;
    QVERIFY(diary.store->setDayRow({ day1, std::nullopt, u"ran far"_qs }));
    const SyncState third = diary.state();
    QCOMPARE(third.weights.size(), 1);
    QVERIFY(!third.weights[0].weight);
    QCOMPARE(third.weights[0].stamp.wall, diary.now);
    QCOMPARE(third.notes[0].stamp, second.notes[0].stamp);

    // Through a batch (an import, a merge) the same.
    diary.now += 1000;
    Preferences::Batch batch;
    batch.dayRows = { { day1, std::nullopt, QString() }, { day2, 80.0f, QString() } };
    QVERIFY(diary.store->writeBatch(batch));
    const SyncState fourth = diary.state();
    QCOMPARE(fourth.notes.size(), 1);
    QCOMPARE(fourth.notes[0].stamp.wall, diary.now);
    QVERIFY(fourth.notes[0].note.isEmpty());
    QCOMPARE(fourth.weights.size(), 2);
    QCOMPARE(fourth.weights[0].stamp, third.weights[0].stamp);
    QCOMPARE(fourth.weights[1].stamp.wall, diary.now);
}

// An own food by name: added, edited, hidden, removed (a tombstone that keeps its data), renamed (the new name added,
// the old one removed with its data); writing a row as it is stamps nothing.
void TestSyncStore::ownFoods()
{
    Diary diary;
    const Preferences::FoodRow bar { u"Oat bar"_qs, "<food name=\"Oat bar\"/>", std::nullopt, false };
    QVERIFY(diary.store->setFoodRow(bar));
    SyncStamp last = foodOf(diary.state(), bar.name)->stamp;
    QCOMPARE(last.wall, diary.now);

    auto changes = [&](const std::function<bool()> &write, const QString &name) {
        diary.now += 1000;
        if (!write())
            return false;
        const SyncState state = diary.state();
        const SyncState::Food *food = foodOf(state, name);
        const bool stamped = food && food->stamp.wall == diary.now;
        if (food)
            last = food->stamp;
        return stamped;
    };
    QVERIFY(!changes([&] { return diary.store->setFoodRow(bar, bar.name); }, bar.name));
    Preferences::FoodRow edited = bar;
    edited.xml = "<food name=\"Oat bar\"><nutrient name=\"Fat\" amount=\"3\"/></food>";
    QVERIFY(changes([&] { return diary.store->setFoodRow(edited, bar.name); }, bar.name));
    QVERIFY(changes([&] { return diary.store->setFoodHidden(bar.name, true); }, bar.name));
    QVERIFY(!changes([&] { return diary.store->setFoodHidden(bar.name, true); }, bar.name));
    QVERIFY(changes([&] { return diary.store->setFoodHidden(bar.name, false); }, bar.name));

    QVERIFY(changes([&] { return diary.store->removeFoodRow(bar.name); }, bar.name));
    const SyncState removed = diary.state();
    const SyncState::Food *tombstone = foodOf(removed, bar.name);
    QVERIFY(tombstone->removed);
    QCOMPARE(tombstone->xml, edited.xml);

    // Added again, it is a food again.
    QVERIFY(changes([&] { return diary.store->setFoodRow(bar); }, bar.name));
    QVERIFY(!foodOf(diary.state(), bar.name)->removed);

    Preferences::FoodRow renamed = bar;
    renamed.name = u"Oat bar, crunchy"_qs;
    QVERIFY(changes([&] { return diary.store->setFoodRow(renamed, bar.name); }, renamed.name));
    const SyncState after = diary.state();
    QVERIFY(!foodOf(after, renamed.name)->removed);
    QVERIFY(foodOf(after, bar.name)->removed);
    QCOMPARE(foodOf(after, bar.name)->xml, bar.xml);
    QCOMPARE(foodOf(after, bar.name)->stamp.wall, diary.now);

    // A batch that removes a food and adds it back as it was changes nothing of it.
    Preferences::Batch batch;
    batch.removedFoods = { renamed.name };
    batch.addedFoods = { renamed };
    QVERIFY(!changes([&] { return diary.store->writeBatch(batch); }, renamed.name));
}

void TestSyncStore::settingsByItem_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QCborValue>("before");
    QTest::addColumn<QCborValue>("after");
    // The items the second value stamps; none for a key that stays on this computer.
    QTest::addColumn<QStringList>("stamped");
    QCborArray targets;
    for (int n = 0; n < NutrientTable::count; ++n)
        targets.append(double(NutrientTable::defaultDailyValue(n)));
    QCborArray moreProtein = targets;
    const int protein = NutrientTable::indexOf(u"Protein"_qs);
    moreProtein[protein] = 80.0;
    QTest::addRow("one daily value") << PreferenceKey::RDAs << QCborValue(targets) << QCborValue(moreProtein)
                                     << QStringList { u"RDAs/Protein"_qs };
    // What a program quitting with the built-in values writes over none: no choice of the user's, not stamped, and
    // not part of the state, so that another device's values win.
    QTest::addRow("the built-in daily values over none")
        << PreferenceKey::RDAs << QCborValue() << QCborValue(targets) << QStringList();
    QTest::addRow("one daily value over none")
        << PreferenceKey::RDAs << QCborValue() << QCborValue(moreProtein) << QStringList { u"RDAs/Protein"_qs };
    QTest::addRow("the same daily values")
        << PreferenceKey::RDAs << QCborValue(targets) << QCborValue(targets) << QStringList();
    QTest::addRow("an aim") << PreferenceKey::Aims << QCborValue(QCborMap { { u"Fat"_qs, u"about"_qs } })
                            << QCborValue(QCborMap { { u"Fat"_qs, u"about"_qs }, { u"Fiber"_qs, u"at most"_qs } })
                            << QStringList { u"DailyValueAims/Fiber"_qs };
    QTest::addRow("an aim given back") << PreferenceKey::Aims << QCborValue(QCborMap { { u"Fat"_qs, u"about"_qs } })
                                       << QCborValue(QCborMap()) << QStringList { u"DailyValueAims/Fat"_qs };
    // An empty map stored says the built-in aims, where no map leaves the preset's: that it is stored travels too.
    QTest::addRow("the built-in aims stored")
        << PreferenceKey::Aims << QCborValue() << QCborValue(QCborMap()) << QStringList { PreferenceKey::Aims };
    QTest::addRow("the preset") << PreferenceKey::DailyValuePreset << QCborValue(u"adult"_qs)
                                << QCborValue(u"pregnancy"_qs) << QStringList { PreferenceKey::DailyValuePreset };
    QTest::addRow("the body profile") << PreferenceKey::BodyProfile << QCborValue(QCborMap { { u"height"_qs, 170 } })
                                      << QCborValue(QCborMap { { u"height"_qs, 171 } })
                                      << QStringList { PreferenceKey::BodyProfile };
    QTest::addRow("a switch") << PreferenceKey::UseP << QCborValue(true) << QCborValue(false)
                              << QStringList { PreferenceKey::UseP };
    QTest::addRow("the weight unit") << PreferenceKey::WeightUnit << QCborValue(u"kg"_qs) << QCborValue(u"lb"_qs)
                                     << QStringList { PreferenceKey::WeightUnit };
    for (const QString &local : { PreferenceKey::LastDate, PreferenceKey::FirstLaunch, PreferenceKey::SyncFolder,
             PreferenceKey::SyncDeviceName, u"SyncPublished"_qs, u"RDAs~unreadable"_qs, u"2024_03_01~unreadable"_qs })
        QTest::addRow("%s, local", qPrintable(local)) << local << QCborValue(1) << QCborValue(2) << QStringList();
}

// Each synced setting is stamped by item (a daily value and an aim per nutrient), and only where it changed; the keys
// that stay on this computer are never stamped nor part of the state.
void TestSyncStore::settingsByItem()
{
    QFETCH(QString, key);
    QFETCH(QCborValue, before);
    QFETCH(QCborValue, after);
    QFETCH(QStringList, stamped);
    Diary diary;
    if (!before.isUndefined())
        QVERIFY(diary.store->setObjectForKey(before, key));
    const SyncState first = diary.state();
    diary.now += 1000;
    QVERIFY(diary.store->setObjectsForKeys({ { key, after } }));
    const SyncState second = diary.state();
    QStringList now;
    for (const SyncState::Setting &setting : second.settings) {
        QVERIFY2(PreferenceKey::travelOf(setting.key.section(u'/', 0, 0)) != PreferenceKey::Travel::Local,
            qPrintable(setting.key));
        if (setting.stamp.wall == diary.now)
            now.append(setting.key);
    }
    QCOMPARE(now, stamped);
    if (stamped.isEmpty())
        QCOMPARE(second.clock, first.clock);
    if (before.isUndefined())
        QCOMPARE(second.settings.size(), stamped.size());
    for (const QString &item : stamped) {
        const SyncState::Setting *setting = settingOf(second, item);
        const QCborValue value = after.isArray()   ? after.toArray().at(NutrientTable::indexOf(item.section(u'/', 1)))
            : after.isMap() && item.contains(u'/') ? after.toMap().value(item.section(u'/', 1))
                                                   : after;
        QCOMPARE(setting->value, value.isUndefined() ? QByteArray() : value.toCbor());
    }
}

// The clock: a later stamp for every change, when the wall clock stands still or runs back an hour.
void TestSyncStore::clockNeverRunsBack()
{
    Diary diary;
    QList<SyncStamp> stamps;
    const qint64 base = diary.now;
    const QList<qint64> walls { 5000, 5000, -3'600'000, 1000, 9000 };
    for (qsizetype k = 0; k < walls.size(); ++k) {
        diary.now = base + walls[k];
        QVERIFY(diary.store->setDayRow({ day1, float(60 + k), QString() }));
        stamps.append(diary.state().weights.at(0).stamp);
    }
    for (qsizetype k = 1; k < stamps.size(); ++k)
        QVERIFY2(stamps[k - 1] < stamps[k], qPrintable(QString::number(k)));
    QCOMPARE(stamps[1].counter, 1u);
    QCOMPARE(stamps[2].wall, stamps[1].wall);
    // Persisted: a store opened again goes on from there.
    diary.reopen();
    diary.now = 0;
    QVERIFY(diary.store->setDayRow({ day1, 1.0f, QString() }));
    QVERIFY(stamps.back() < diary.state().weights.at(0).stamp);
}

// The device id: 32 hex digits, kept with the store; a copy in another folder is another device, one moved back
// into the same place the same.
void TestSyncStore::deviceIdFollowsTheFile()
{
    Diary diary;
    QVERIFY(diary.store->setDayRow({ day1, 70.0f, QString() }));
    const QString id = SyncStore(*diary.store).deviceId();
    QCOMPARE(id.size(), 32);
    QVERIFY(QRegularExpression(u"^[0-9a-f]{32}$"_qs).match(id).hasMatch());
    QCOMPARE(SyncStore(*diary.store).deviceId(), id);
    diary.reopen();
    QCOMPARE(SyncStore(*diary.store).deviceId(), id);

    QTemporaryDir other;
    diary.store.reset();
    QVERIFY(QFile::copy(diary.path, other.filePath(u"diary.sqlite3"_qs)));
    Preferences copy(other.filePath(u"diary.sqlite3"_qs));
    QVERIFY(copy.open());
    const QString copied = SyncStore(copy).deviceId();
    QCOMPARE(copied.size(), 32);
    QVERIFY(copied != id);
    // Its data from before carries the stamps it had; what it changes now carries its own id.
    const std::optional<SyncState> state = SyncStore(copy).state();
    QCOMPARE(state->device, copied);
    QCOMPARE(state->weights.at(0).stamp.device, id);
    QVERIFY(copy.setDayRow({ day1, 71.0f, QString() }));
    QCOMPARE(SyncStore(copy).state()->weights.at(0).stamp.device, copied);

    diary.reopen();
    QCOMPARE(SyncStore(*diary.store).deviceId(), id);
}

// A version-3 diary gains the tables of sync in one idempotent step and keeps every row; its data carries the
// lowest stamp of this device.
void TestSyncStore::upgradeKeepsEveryRow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    {
        Diary diary(dir.path());
        QVERIFY(diary.store->setObjectForKey(record({ archive(u"Apple"_qs, 100), archive(u"Bread"_qs, 60) }), day1));
        QVERIFY(diary.store->setDayRow({ day1, 70.5f, u"ran"_qs }));
        QVERIFY(diary.store->setFoodRow({ u"Oat bar"_qs, "<food/>", QByteArray("\xa0"), true }));
        QVERIFY(diary.store->setObjectForKey(QCborValue(true), PreferenceKey::UseP));
    }
    QVERIFY(exec(path,
        "DROP TABLE sync_entries; DROP TABLE sync_values; DROP TABLE sync_foods; DROP TABLE sync_device; "
        "PRAGMA user_version = 3"));
    const QStringList version3 = rowsOf(path);
    QCOMPARE(StoreFile::judge(path, 1000, nullptr), StoreFile::Kind::NeedsUpgrade);

    Diary diary(dir.path());
    QCOMPARE(StoreFile::judge(path, 1000, nullptr), StoreFile::Kind::Ours);
    QCOMPARE(rowsOf(path), version3);
    const SyncState state = diary.state();
    QCOMPARE(state.entries.size(), 2);
    QCOMPARE(state.entries[0].stamp, stampAt(0, 0, state.device));
    QCOMPARE(state.entries[1].born, stampAt(0, 1, state.device));
    QCOMPARE(state.weights.at(0).stamp, stampAt(0, 0, state.device));
    QCOMPARE(foodOf(state, u"Oat bar"_qs)->stamp, stampAt(0, 0, state.device));
    QVERIFY(settingOf(state, PreferenceKey::UseP)->stamp.isPresync());

    // The step again keeps what is there.
    const QStringList upgraded = rowsOf(path);
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY(StoreFile::upgrade(db));
        QCOMPARE(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    QCOMPARE(rowsOf(path), upgraded);
    // A later change of one entry gives the day's others their place, so that the order stays.
    diary.now += 1000;
    QVERIFY(diary.store->setObjectForKey(record({ archive(u"Bread"_qs, 60) }), day1));
    const SyncState later = diary.state();
    QCOMPARE(entryOf(later, day1, u"Bread"_qs)->born, stampAt(0, 1, state.device));
    QVERIFY(entryOf(later, day1, u"Apple"_qs)->removed);
}

// Killed at any moment of its start on a version-3 diary, the program leaves version 3 as it was or a whole version 4.
void TestSyncStore::killedDuringUpgrade()
{
    QTemporaryDir seed;
    const QString source = seed.filePath(u"diary.sqlite3"_qs);
    {
        Diary diary(seed.path());
        for (int d = 0; d < 200; ++d) {
            QVERIFY(diary.store->setObjectForKey(
                record({ archive(u"Apple"_qs, float(d)) }), DayStore::dayKey(QDate(2024, 1, 1).addDays(d))));
        }
    }
    QVERIFY(exec(source,
        "DROP TABLE sync_entries; DROP TABLE sync_values; DROP TABLE sync_foods; DROP TABLE sync_device; "
        "PRAGMA user_version = 3; PRAGMA wal_checkpoint(TRUNCATE)"));
    const QStringList version3 = rowsOf(source);
    QRandomGenerator rng(QRandomGenerator::global()->generate());
    int left = 0;
    int upgraded = 0;
    for (int run = 0; run < 16; ++run) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"diary.sqlite3"_qs);
        QVERIFY(QFile::copy(source, path));
        QVERIFY(openKilledAfter(path, int(rng.bounded(5000))));
        const StoreFile::Kind kind = StoreFile::judge(path, 1000, nullptr);
        QStringList rows = rowsOf(path);
        if (kind == StoreFile::Kind::NeedsUpgrade) {
            ++left;
        } else {
            QCOMPARE(kind, StoreFile::Kind::Ours);
            ++upgraded;
        }
        QCOMPARE(rows, version3);
    }
    qInfo("%d runs left version 3, %d upgraded", left, upgraded);
}

// The state read and handed back unchanged writes not a byte: no row, no stamp, no clock.
void TestSyncStore::roundTripChangesNothing()
{
    Diary diary;
    QVERIFY(diary.store->setObjectForKey(record({ archive(u"Apple"_qs, 100), archive(u"Bread"_qs, 60) }), day1));
    QVERIFY(diary.store->setObjectForKey(record({ archive(u"Milk"_qs, 200), archive(u"Apple"_qs, 10) }), day2));
    QVERIFY(diary.store->setObjectForKey(record({ archive(u"Milk"_qs, 200) }), day2));
    QVERIFY(diary.store->setDayRow({ day1, 70.5f, u"ran"_qs }));
    QVERIFY(diary.store->setDayRow({ day2, 70.0f, QString() }));
    QVERIFY(diary.store->setDayRow({ day2, std::nullopt, QString() }));
    QVERIFY(diary.store->setFoodRow({ u"Oat bar"_qs, "<food/>", std::nullopt, false }));
    QVERIFY(diary.store->setFoodRow({ u"Stew"_qs, "<food/>", QByteArray("\xa0"), false }));
    QVERIFY(diary.store->removeFoodRow(u"Stew"_qs));
    QVERIFY(diary.store->setObjectForKey(QCborValue(QCborArray { 1800.0, 50.0 }), PreferenceKey::RDAs));
    QVERIFY(diary.store->setObjectForKey(QCborValue(QCborMap { { u"Fat"_qs, u"about"_qs } }), PreferenceKey::Aims));
    QVERIFY(diary.store->setObjectForKey(QCborValue(true), PreferenceKey::UseP));
    // Data from before any stamp too.
    QVERIFY(exec(diary.path,
        "DELETE FROM sync_values WHERE kind = 'setting'; DELETE FROM sync_entries WHERE day = "
        "'2024_03_01'"));
    diary.reopen();
    const QStringList before = rowsOf(diary.path);
    int calls = 0;
    SyncState seen;
    QVERIFY(SyncStore(*diary.store).update([&](const SyncState &current) {
        ++calls;
        seen = current;
        return std::optional<SyncState>(current);
    }));
    QCOMPARE(calls, 1);
    QCOMPARE(rowsOf(diary.path), before);
    QVERIFY(entryOf(seen, day2, u"Apple"_qs)->removed);
    QVERIFY(foodOf(seen, u"Stew"_qs)->removed);
    QCOMPARE(seen.weights.size(), 2);
    QVERIFY(settingOf(seen, u"RDAs/Energy"_qs));
    QCOMPARE(settingOf(seen, u"RDAs/Energy"_qs)->value, QCborValue(1800.0).toCbor());
    // None from merge: nothing is written either.
    QVERIFY(SyncStore(*diary.store).update([](const SyncState &) { return std::optional<SyncState>(); }));
    QCOMPARE(rowsOf(diary.path), before);
}

// A merged state goes back as rows and stamps, without new stamps: a day's entries by first addition, a removed food
// hidden with its data where a day logs it and gone where none does, settings into their keys, the clock past all.
void TestSyncStore::mergedStateIsWritten()
{
    Diary diary;
    // What the record holds beside its entries is kept aside before the day is written anew.
    const QByteArray stored
        = QCborValue(QCborArray { archive(u"Apple"_qs, 100), QByteArray("not a food"), archive(u"Apple"_qs, 5) })
              .toCbor();
    QVERIFY(diary.store->setRawValueForKey(stored, day1));
    QVERIFY(diary.store->setFoodRow({ u"Oat bar"_qs, "<food name=\"Oat bar\"/>", std::nullopt, false }));
    QVERIFY(diary.store->setFoodRow({ u"Soup"_qs, "<food name=\"Soup\"/>", std::nullopt, false }));
    // A recipe of this diary holds Broth: removed elsewhere, it stays hidden here.
    QVERIFY(diary.store->setFoodRow({ u"Broth"_qs, "<food name=\"Broth\"/>", std::nullopt, false }));
    const QCborMap stew { { u"ingredients"_qs, QCborArray { archive(u"Broth"_qs, 300) } }, { u"servings"_qs, 2.0 },
        { u"grams"_qs, nullptr } };
    QVERIFY(diary.store->setFoodRow({ u"Stew"_qs, "<food name=\"Stew\"/>", QCborValue(stew).toCbor(), false }));
    QVERIFY(diary.store->setObjectForKey(record({ archive(u"Oat bar"_qs, 30) }), day2));
    const QString other = u"ffffffffffffffffffffffffffffffff"_qs;
    const qint64 later = diary.now + 10'000;
    QVERIFY(SyncStore(*diary.store).update([&](const SyncState &current) {
        SyncState merged = current;
        const SyncState::Entry *apple = entryOf(current, day1, u"Apple"_qs);
        // Born before Apple on the other device, and one after it.
        merged.entries.append({ day1, u"Egg"_qs, stampAt(later, 0, other), stampAt(apple->born.wall - 1, 0, other),
            false, archive(u"Egg"_qs, 50) });
        merged.entries.append(
            { day1, u"Tea"_qs, stampAt(later, 1, other), stampAt(later, 1, other), false, archive(u"Tea"_qs, 250) });
        for (SyncState::Food &food : merged.foods) {
            if (food.name == u"Stew")
                continue;
            food.removed = true;
            food.stamp = stampAt(later, 2, other);
        }
        merged.settings.append({ u"RDAs/Protein"_qs, stampAt(later, 3, other), QCborValue(90.0).toCbor() });
        merged.settings.append({ u"LastDate"_qs, stampAt(later, 4, other), QCborValue(1).toCbor() });
        merged.clock = stampAt(later + 5000, 0, other);
        return std::optional<SyncState>(merged);
    }));
    diary.reopen();
    QCOMPARE(DayRecord::names(diary.store->rawValueForKey(day1)), (QStringList { u"Egg"_qs, u"Apple"_qs, u"Tea"_qs }));
    QCOMPARE(diary.store->rawValueForKey(day1 + u"~unreadable"_qs), stored);
    const QList<Preferences::FoodRow> foods = diary.store->foodRows();
    QCOMPARE(foods.size(), 3);
    QCOMPARE(foods[0].name, u"Broth"_qs);
    QVERIFY(foods[0].hidden);
    QCOMPARE(foods[1].name, u"Oat bar"_qs);
    QVERIFY(foods[1].hidden);
    QCOMPARE(foods[1].xml, QByteArray("<food name=\"Oat bar\"/>"));
    QCOMPARE(foods[2].name, u"Stew"_qs);
    QVERIFY(!foods[2].hidden);
    const QCborArray targets = diary.store->objectForKey(PreferenceKey::RDAs).toArray();
    QCOMPARE(targets.size(), NutrientTable::count);
    QCOMPARE(targets.at(NutrientTable::indexOf(u"Protein"_qs)).toDouble(), 90.0);
    QCOMPARE(targets.at(0).toDouble(), double(NutrientTable::defaultDailyValue(0)));
    QVERIFY(diary.store->rawValueForKey(u"LastDate"_qs).isEmpty());

    const SyncState state = diary.state();
    QCOMPARE(entryOf(state, day1, u"Egg"_qs)->stamp, stampAt(later, 0, other));
    QVERIFY(foodOf(state, u"Oat bar"_qs)->removed);
    QVERIFY(foodOf(state, u"Soup"_qs)->removed);
    QCOMPARE(foodOf(state, u"Soup"_qs)->xml, QByteArray("<food name=\"Soup\"/>"));
    QCOMPARE(settingOf(state, u"RDAs/Protein"_qs)->stamp, stampAt(later, 3, other));
    // The next change here is later than all it took in.
    QVERIFY(diary.store->setDayRow({ day1, 60.0f, QString() }));
    QVERIFY(stampAt(later + 5000, 0, other) < diary.state().weights.at(0).stamp);
}

// Random merged states, each written and read back: the diary then holds exactly what the state says, item by item
// with its stamps, each day's entries in the order of their first addition; and handing it back writes nothing more.
void TestSyncStore::mergedStateReadsBack()
{
    QRandomGenerator rng(QRandomGenerator::global()->generate());
    const QStringList names { u"Apple"_qs, u"Bread"_qs, u"Milk"_qs, u"Egg"_qs, u"Tea"_qs, u"Oat bar"_qs };
    const QStringList days { day1, day2, u"2024_03_03"_qs };
    const QStringList others { u"11111111111111111111111111111111"_qs, u"eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee"_qs };
    Diary diary;
    QVERIFY(diary.store->setObjectForKey(record({ archive(u"Apple"_qs, 1), archive(u"Bread"_qs, 2) }), day1));
    QVERIFY(diary.store->setFoodRow({ u"Oat bar"_qs, "<food/>", std::nullopt, false }));
    for (int round = 0; round < 30; ++round) {
        qint64 wall = diary.now + 1000 * round;
        auto stamp = [&] { return stampAt(wall += qint64(rng.bounded(3)), rng.bounded(3), others[rng.bounded(2)]); };
        SyncState merged = diary.state();
        for (int change = 0; change < 6; ++change) {
            const QString day = days[rng.bounded(days.size())];
            const QString name = names[rng.bounded(names.size())];
            auto found = std::find_if(merged.entries.begin(), merged.entries.end(),
                [&](const SyncState::Entry &e) { return e.day == day && e.name == name; });
            const SyncStamp now = stamp();
            if (found == merged.entries.end())
                merged.entries.append({ day, name, now, now, false, archive(name, float(rng.bounded(500))) });
            else if (rng.bounded(2))
                *found = { day, name, now, found->born, !found->removed, found->archive };
            else
                *found = { day, name, now, found->born, false, archive(name, float(rng.bounded(500))) };
        }
        merged.weights.append({ days[rng.bounded(days.size())], stamp(),
            rng.bounded(3) ? std::optional(float(rng.bounded(100))) : std::nullopt });
        merged.notes.append({ days[rng.bounded(days.size())], stamp(),
            rng.bounded(3) ? QStringLiteral("note %1").arg(round) : QString() });
        const QString food = rng.bounded(2) ? u"Oat bar"_qs : names[rng.bounded(names.size())] + u" soup"_qs;
        merged.foods.append({ food, stamp(), QStringLiteral("<food v=\"%1\"/>").arg(round).toUtf8(), std::nullopt,
            rng.bounded(2) == 0, rng.bounded(3) == 0 });
        merged.settings.append({ u"RDAs/Protein"_qs, stamp(), QCborValue(double(rng.bounded(100))).toCbor() });
        merged.settings.append({ PreferenceKey::UseP, stamp(), QCborValue(rng.bounded(2) == 0).toCbor() });
        merged.clock = stamp();
        const QStringList before = rowsOf(diary.path);
        QVERIFY(SyncStore(*diary.store).update([&](const SyncState &) { return std::optional<SyncState>(merged); }));
        QVERIFY(rowsOf(diary.path) != before);
        diary.reopen();
        const SyncState back = diary.state();

        // Item by item, the latest of each identity in the merged state.
        for (const SyncState::Entry &entry : merged.entries) {
            const SyncState::Entry *read = entryOf(back, entry.day, entry.name);
            QVERIFY(read);
            QCOMPARE(read->stamp, entry.stamp);
            QCOMPARE(read->born, entry.born);
            QCOMPARE(read->removed, entry.removed);
            QCOMPARE(read->archive, entry.archive);
        }
        for (const QString &day : days) {
            QList<const SyncState::Entry *> live;
            for (const SyncState::Entry &entry : merged.entries) {
                if (entry.day == day && !entry.removed)
                    live.append(&entry);
            }
            std::stable_sort(live.begin(), live.end(), [](auto *a, auto *b) { return a->born < b->born; });
            QStringList order;
            for (const SyncState::Entry *entry : live)
                order.append(entry->name);
            if (!order.isEmpty() || !diary.store->rawValueForKey(day).isEmpty())
                QCOMPARE(DayRecord::names(diary.store->rawValueForKey(day)), order);
        }
        auto latest = [](const auto &items, auto same) {
            using Item = std::decay_t<decltype(items.front())>;
            QList<Item> kept;
            for (const Item &item : items) {
                auto at = std::find_if(kept.begin(), kept.end(), [&](const Item &k) { return same(k, item); });
                if (at == kept.end())
                    kept.append(item);
                else if (at->stamp < item.stamp)
                    *at = item;
            }
            return kept;
        };
        // The latest of each weight, note and setting's item, with its stamp and its value.
        auto readsBack = [&](const auto &written, const auto &read, auto identity, auto value) {
            auto same = [&](const auto &a, const auto &b) { return identity(a) == identity(b); };
            for (const auto &item : latest(written, same)) {
                const auto *found = find(read, [&](const auto &r) { return identity(r) == identity(item); });
                QVERIFY(found);
                QCOMPARE(found->stamp, item.stamp);
                QVERIFY(value(*found) == value(item));
            }
        };
        readsBack(
            merged.weights, back.weights, [](const auto &w) { return w.day; }, [](const auto &w) { return w.weight; });
        readsBack(
            merged.notes, back.notes, [](const auto &n) { return n.day; }, [](const auto &n) { return n.note; });
        readsBack(
            merged.settings, back.settings, [](const auto &s) { return s.key; }, [](const auto &s) { return s.value; });
        if (QTest::currentTestFailed())
            return;
        for (const SyncState::Food &food :
            latest(merged.foods, [](const auto &a, const auto &b) { return a.name == b.name; })) {
            const SyncState::Food *read = foodOf(back, food.name);
            QVERIFY(read);
            QCOMPARE(read->stamp, food.stamp);
            QCOMPARE(read->removed, food.removed);
            QCOMPARE(read->xml, food.xml);
            QCOMPARE(read->hidden, food.hidden || food.removed);
        }
        // Moved to the merged clock: this device's next stamp is later.
        QVERIFY(std::pair(back.clock.wall, back.clock.counter) >= std::pair(merged.clock.wall, merged.clock.counter));

        // Handed back as read, nothing changes.
        const QStringList rows = rowsOf(diary.path);
        QVERIFY(SyncStore(*diary.store).update([](const SyncState &now) { return std::optional<SyncState>(now); }));
        QCOMPARE(rowsOf(diary.path), rows);
    }
}

// A merged state naming what is no day key, or a key that stays local, cannot write it; the whole update is one
// transaction that a failed merge leaves undone.
void TestSyncStore::mergedStateIsChecked()
{
    Diary diary;
    QVERIFY(diary.store->setObjectForKey(QCborValue(u"kept"_qs), PreferenceKey::SyncFolder));
    const QStringList before = rowsOf(diary.path, u"sync_device"_qs);
    QVERIFY(SyncStore(*diary.store).update([&](const SyncState &current) {
        SyncState merged = current;
        const SyncStamp stamp = stampAt(diary.now + 1, 0, current.device);
        merged.entries.append({ PreferenceKey::RDAs, u"Egg"_qs, stamp, stamp, false, archive(u"Egg"_qs, 50) });
        merged.weights.append({ PreferenceKey::SyncFolder, stamp, 1.0f });
        merged.settings.append({ PreferenceKey::SyncFolder, stamp, QCborValue(u"/elsewhere"_qs).toCbor() });
        merged.settings.append({ u"RDAs/No such nutrient"_qs, stamp, QCborValue(1.0).toCbor() });
        return std::optional<SyncState>(merged);
    }));
    QCOMPARE(rowsOf(diary.path, u"sync_device"_qs), before);
    QCOMPARE(SyncStore(*diary.store).folder(), u"kept"_qs);
}

// A diary whose aims are stored as the built-in ones, and one that never stored any (its preset's aims then stand):
// merged, both store the map, so that both show the same aims.
void TestSyncStore::storedAimsTravel()
{
    Diary mine;
    QVERIFY(mine.store->setObjectForKey(QCborValue(QCborMap()), PreferenceKey::Aims));
    const SyncState stored = mine.state();
    QVERIFY(settingOf(stored, PreferenceKey::Aims));
    Diary other;
    QVERIFY(other.store->setObjectForKey(QCborValue(u"kept"_qs), PreferenceKey::SyncFolder));
    QVERIFY(SyncStore(*other.store).update([&](const SyncState &current) {
        SyncState merged = current;
        merged.settings += stored.settings;
        return std::optional<SyncState>(merged);
    }));
    other.reopen();
    QCOMPARE(other.store->rawValueForKey(PreferenceKey::Aims), mine.store->rawValueForKey(PreferenceKey::Aims));
    QCOMPARE(settingOf(other.state(), PreferenceKey::Aims)->stamp, settingOf(stored, PreferenceKey::Aims)->stamp);
}

void TestSyncStore::restoreIsAChangeMadeNow_data()
{
    QTest::addColumn<bool>("version3");
    QTest::addRow("a copy of version 4") << false;
    QTest::addRow("a copy of version 3") << true;
}

// A restore is a change made now: what it puts back is stamped now, what it removes gets a tombstone, what it leaves
// keeps its stamp, and this device keeps its id, its clock and its sync settings. A copy of version 3 is upgraded.
void TestSyncStore::restoreIsAChangeMadeNow()
{
    QFETCH(bool, version3);
    Diary diary;
    QDateTime clock = QDateTime::fromMSecsSinceEpoch(diary.now);
    QVERIFY(diary.store->setObjectForKey(record({ archive(u"Apple"_qs, 100), archive(u"Bread"_qs, 60) }), day1));
    QVERIFY(diary.store->setDayRow({ day1, 70.0f, u"ran"_qs }));
    QVERIFY(diary.store->setFoodRow({ u"Oat bar"_qs, "<food/>", std::nullopt, false }));
    QVERIFY(diary.store->setObjectForKey(QCborValue(u"/old/folder"_qs), PreferenceKey::SyncFolder));
    Backups backups(diary.path);
    backups.setClock([&clock] { return clock; });
    const Backups::Result copy = backups.copyTo(diary.dir.filePath(u"copy.sqlite3"_qs));
    QVERIFY2(copy.ok, qPrintable(copy.error));
    if (version3) {
        QVERIFY(exec(copy.path,
            "DROP TABLE sync_entries; DROP TABLE sync_values; DROP TABLE sync_foods; DROP TABLE sync_device; "
            "PRAGMA user_version = 3"));
        QCOMPARE(Backups::inspect(copy.path).schemaVersion, 3);
    }

    diary.now += 60'000;
    QVERIFY(diary.store->setObjectForKey(record({ archive(u"Apple"_qs, 120), archive(u"Milk"_qs, 200) }), day1));
    QVERIFY(diary.store->setDayRow({ day1, 70.0f, u"ran far"_qs }));
    QVERIFY(diary.store->removeFoodRow(u"Oat bar"_qs));
    QVERIFY(diary.store->setFoodRow({ u"Soup"_qs, "<food/>", std::nullopt, false }));
    QVERIFY(diary.store->setObjectForKey(QCborValue(u"/new/folder"_qs), PreferenceKey::SyncFolder));
    const SyncState before = diary.state();
    const SyncStamp beforeClock = before.clock;

    diary.now += 60'000;
    clock = QDateTime::fromMSecsSinceEpoch(diary.now);
    diary.store.reset();
    const Backups::Result restored = backups.restore(copy.path);
    QVERIFY2(restored.ok, qPrintable(restored.error));
    QCOMPARE(StoreFile::judge(diary.path, 1000, nullptr), StoreFile::Kind::Ours);
    diary.reopen();
    const SyncState after = diary.state();
    QCOMPARE(after.device, before.device);
    QVERIFY(beforeClock < after.clock);
    QCOMPARE(SyncStore(*diary.store).folder(), u"/new/folder"_qs);
    QCOMPARE(DayRecord::names(diary.store->rawValueForKey(day1)), (QStringList { u"Apple"_qs, u"Bread"_qs }));

    // Apple's amount and Bread are put back, Milk removed: stamped now, each after the clock it had.
    for (const QString &name : { u"Apple"_qs, u"Bread"_qs, u"Milk"_qs }) {
        const SyncState::Entry *entry = entryOf(after, day1, name);
        QVERIFY(entry);
        QCOMPARE(entry->stamp.wall, diary.now);
        QCOMPARE(entry->removed, name == u"Milk");
        QVERIFY(beforeClock < entry->stamp);
    }
    QCOMPARE(entryOf(after, day1, u"Apple"_qs)->born, entryOf(before, day1, u"Apple"_qs)->born);
    // The weight it leaves as it was keeps its stamp; the note it puts back is stamped now.
    QCOMPARE(after.weights.at(0).stamp, before.weights.at(0).stamp);
    QCOMPARE(after.notes.at(0).stamp.wall, diary.now);
    QCOMPARE(after.notes.at(0).note, u"ran"_qs);
    // The food it brings back is a food again; the one it removes has a tombstone with its data.
    QVERIFY(!foodOf(after, u"Oat bar"_qs)->removed);
    QCOMPARE(foodOf(after, u"Oat bar"_qs)->stamp.wall, diary.now);
    QVERIFY(foodOf(after, u"Soup"_qs)->removed);
    QCOMPARE(foodOf(after, u"Soup"_qs)->xml, QByteArray("<food/>"));

    // A round trip of the restored state writes nothing: the stamps stand for the rows.
    const QStringList rows = rowsOf(diary.path);
    QVERIFY(SyncStore(*diary.store).update([](const SyncState &current) { return std::optional<SyncState>(current); }));
    QCOMPARE(rowsOf(diary.path), rows);
}

QTEST_GUILESS_MAIN(TestSyncStore)
#include "tst_syncstore.moc"
