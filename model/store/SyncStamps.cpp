// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/SyncStamps.h"

#include "model/base/CborItem.h"
#include "model/food/NutrientTable.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/SqliteStatement.h"

#include <QCborArray>
#include <QCborMap>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <type_traits>

namespace {

// Reads a diary store and its stamp tables into a SyncState, writes a merged state back, and
// stamps local changes. An entry, weight, note, food or settings item has its own stamp, and one
// that is removed stays known through a tombstone or an empty value under its stamp. read() and
// write() handle whole states; a Change notes the old values before a local write, and its stamp()
// compares them with the new ones afterwards. Stamps come from a Clock that starts at the stored
// device row, and stamp() writes that row back so that later stamps go on from there.
const QString weightKind = QStringLiteral("weight");
const QString noteKind = QStringLiteral("note");
const QString settingKind = QStringLiteral("setting");

// The parameter numbers are fixed by putEntryStamp(): 1 and 2 name the entry, 3 to 5 are its
// stamp, 6 to 8 its first addition, 9 its tombstone. A replace puts in a whole new row, so all
// nine have to be given even when just the stamp moved.
constexpr const char *putEntrySql = "INSERT OR REPLACE INTO sync_entries (day, name, wall, counter, device, born_wall, "
                                    "born_counter, born_device, tombstone) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
constexpr const char *putValueSql
    = "INSERT OR REPLACE INTO sync_values (kind, key, wall, counter, device) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char *putFoodSql = "INSERT OR REPLACE INTO sync_foods (name, wall, counter, device, removed, xml, "
                                   "recipe) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
// The columns start at the name, so entryRowOf() reads this from column 0; the select in read()
// has the day in front and starts at column 1.
constexpr const char *entryRowsSql = "SELECT name, wall, counter, device, born_wall, born_counter, born_device, "
                                     "tombstone FROM sync_entries WHERE day = ?1";

// The device ids of a table's rows: one string each, however many rows it stamped.
class DeviceIds
{
public:
    // The reference is to the cached string and changes with the next call, so a caller has to
    // copy it before reading another row; stampAt() does so by building a SyncStamp.
    const QString &at(const SqliteStatement &select, int column)
    {
        const QByteArrayView bytes(reinterpret_cast<const char *>(sqlite3_column_text(select.get(), column)),
            sqlite3_column_bytes(select.get(), column));
        // Compared with the row just before, not with all ids seen: rows stamped by A, A, B, A
        // convert three times, and a run from one device shares one string's data.
        if (bytes != QByteArrayView(m_lastBytes)) {
            m_lastBytes = bytes.toByteArray();
            m_last = QString::fromUtf8(m_lastBytes);
        }
        return m_last;
    }

private:
    QByteArray m_lastBytes;
    QString m_last;
};

// Takes three neighbouring columns in the order wall, counter, device. A select that names them in
// another order would give wrong stamps without any error.
SyncStamp stampAt(const SqliteStatement &select, int column, DeviceIds &devices)
{
    return { select.integer(column), quint32(select.integer(column + 1)), devices.at(select, column + 2) };
}

// The counterpart of stampAt(): fills three neighbouring parameters from `index` on. The counter
// is widened to qint64 since SQLite's integers are signed, and stampAt() narrows it again.
void bindStamp(SqliteStatement &statement, int index, const SyncStamp &stamp)
{
    statement.bind(index, stamp.wall);
    statement.bind(index + 1, qint64(stamp.counter));
    statement.bind(index + 2, stamp.device);
}

// Compares the time part alone and leaves the device out, so equal wall and counter are not later,
// whichever devices gave them. Clock::pass() needs this: its own clock has to move just for a time
// that is really ahead.
bool laterClock(const SyncStamp &a, const SyncStamp &b)
{
    return a.wall != b.wall ? a.wall > b.wall : a.counter > b.counter;
}

// An entry's stamps as its row keeps them.
struct EntryRow
{
    QString name;
    SyncStamp stamp;
    // When the entry was first added. write() orders a day's entries by it, so it has to stay the
    // same when the entry's data changes, while `stamp` moves.
    SyncStamp born;
    // The data of a removed entry; not set while the entry is live, as its data is then in the
    // day's record.
    std::optional<QByteArray> tombstone;
};
// A day's rows in name order.
using DayRows = QList<EntryRow>;

// Eight columns from `column` on: the name at +0, the stamp at +1 to +3, the first addition at +4
// to +6 and the tombstone at +7.
EntryRow entryRowOf(const SqliteStatement &select, int column, DeviceIds &devices)
{
    return { select.text(column), stampAt(select, column + 1, devices), stampAt(select, column + 4, devices),
        select.optionalBlob(column + 7) };
}

// A day's rows sorted by name, as QString compares them (SQLite's order of UTF-8 bytes differs past U+FFFF).
DayRows sortedByName(DayRows rows)
{
    std::sort(rows.begin(), rows.end(), [](const EntryRow &a, const EntryRow &b) { return a.name < b.name; });
    return rows;
}

// A binary search, so the rows must have gone through sortedByName() first. The pointer is into
// the list's own data: appendDay() subtracts constData() from it to get the row's index, and it
// holds until the list changes.
const EntryRow *rowNamed(const DayRows &rows, const QString &name)
{
    const auto row = std::lower_bound(
        rows.cbegin(), rows.cend(), name, [](const EntryRow &r, const QString &n) { return r.name < n; });
    return row != rows.cend() && row->name == name ? &*row : nullptr;
}

// The state's entries of one day: the record's, in its order, then the tombstones. The rows are in name order.
void appendDay(QList<SyncState::Entry> &entries, const QString &day, const QByteArray &record, const DayRows &rows,
    const QString &device)
{
    const QList<DayRecord::Stored> live = DayRecord::stored(record);
    // Which rows an entry of the record has: the others are tombstones, or stale.
    QList<bool> taken(rows.size(), false);
    for (qsizetype k = 0; k < live.size(); ++k) {
        // An entry without a row gets the stamp 0/0, before what a running clock gives, and its
        // place in the record as the counter of its first addition. The third such entry has born
        // 0/2, so sorting by born gives the record's own order back.
        SyncState::Entry entry { day, live[k].name, { 0, 0, device }, { 0, quint32(k), device }, false,
            live[k].archive };
        if (const EntryRow *row = rowNamed(rows, entry.name)) {
            entry.stamp = row->stamp;
            entry.born = row->born;
            // An entry that is in the record is live whatever its row says, so its row must not be
            // listed a second time as a tombstone below.
            taken[row - rows.constData()] = true;
        }
        entries.append(std::move(entry));
    }
    for (qsizetype k = 0; k < rows.size(); ++k) {
        // A row with no tombstone whose name is not in the record is passed over: it has a stamp
        // but no data to stand for.
        if (rows[k].tombstone && !taken[k])
            entries.append({ day, rows[k].name, rows[k].stamp, rows[k].born, true, *rows[k].tombstone });
    }
}

// Sets *ok to false on an error and never back to true, so several calls can share one flag that
// is checked once after them. False alone can mean either no such table or a failed look.
bool hasTable(sqlite3 *db, const char *name, bool *ok)
{
    const std::optional<bool> exists = SqliteStatement::hasTable(db, name);
    if (!exists)
        *ok = false;
    return exists.value_or(false);
}

// The item key of a nutrient's part of a key's value.
QString itemKey(const QString &key, const QString &nutrient)
{
    return key + u'/' + nutrient;
}

// Empty bytes stand for "no value" all through the items, and an undefined CBOR value is turned
// into them here; valueOfItem() gives undefined back when the bytes cannot be decoded.
QByteArray itemOf(const QCborValue &value)
{
    return value.isUndefined() ? QByteArray() : value.toCbor();
}

QCborValue valueOfItem(const QByteArray &bytes)
{
    return CborItem::decode(bytes).value_or(QCborValue());
}

// What an item is while the user has given none: a daily value's built-in figure, else none.
QByteArray builtInItem(const QString &item)
{
    const QString key = SyncStamps::keyOfItem(item);
    if (PreferenceKey::travelOf(key) != PreferenceKey::Travel::PerNutrientArray)
        return {};
    // The nutrient's name starts after the key and the slash, hence the +1. A name the table does
    // not know has no built-in figure and gives empty bytes.
    const int n = NutrientTable::indexOf(item.mid(key.size() + 1));
    return n < 0 ? QByteArray() : QCborValue(double(NutrientTable::defaultDailyValue(n))).toCbor();
}

// The item that says a per-nutrient map is stored, whatever it holds.
QByteArray storedMapItem()
{
    return QCborValue(QCborMap()).toCbor();
}

// A key's stored value made of its items; empty for none.
QByteArray assemble(const QString &key, const QHash<QString, QByteArray> &items, const QByteArray &stored)
{
    const PreferenceKey::Travel travel = PreferenceKey::travelOf(key);
    if (travel == PreferenceKey::Travel::Whole)
        return items.value(key);
    // A map's items include whether it is stored at all; an array of none reads as the built-in values, so the
    // array stored stays.
    bool any = travel == PreferenceKey::Travel::PerNutrientArray && !stored.isEmpty();
    // One item with a value is enough for the key to be stored. For a map this can be the item
    // named like the key itself: with that one alone, the result is an empty map and not a missing
    // key.
    for (auto it = items.cbegin(); it != items.cend() && !any; ++it)
        any = !it.value().isEmpty();
    if (!any)
        return {};
    if (travel == PreferenceKey::Travel::PerNutrientArray) {
        // Starting from the stored array keeps elements past the table's last nutrient. With 40
        // nutrients and 42 stored elements, the first 40 are replaced and the last two stay as
        // they were.
        const QCborValue current = valueOfItem(stored);
        QCborArray values = current.isArray() ? current.toArray() : QCborArray();
        for (int n = 0; n < NutrientTable::count; ++n) {
            const QString name = itemKey(key, NutrientTable::name(n));
            const QByteArray item = items.value(name);
            // An array has no way to leave out one nutrient, so an item without a value is written
            // as its built-in figure and the later positions do not shift.
            const QCborValue value = valueOfItem(item.isEmpty() ? builtInItem(name) : item);
            if (n < values.size())
                values[n] = value;
            else
                values.append(value);
        }
        return QCborValue(values).toCbor();
    }
    QCborMap map;
    QStringList others;
    const QString prefix = key + u'/';
    // Names the table does not know are collected too, so that an aim for such a nutrient survives
    // being written here. The item of the key itself has no slash, so it fails the prefix test and
    // does not end up in the map.
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (it.key().startsWith(prefix) && NutrientTable::indexOf(it.key().mid(prefix.size())) < 0)
            others.append(it.key());
    }
    // The items come from a hash, whose order can differ from run to run. Table order first and
    // then the sorted rest makes equal items give equal bytes, and the stored values are compared
    // as bytes.
    std::sort(others.begin(), others.end());
    QStringList order;
    for (int n = 0; n < NutrientTable::count; ++n)
        order.append(itemKey(key, NutrientTable::name(n)));
    order += others;
    for (const QString &item : std::as_const(order)) {
        const QByteArray value = items.value(item);
        if (!value.isEmpty())
            map.insert(item.mid(prefix.size()), valueOfItem(value));
    }
    return QCborValue(map).toCbor();
}

// Filters items that come from another state or from old stamps before they reach the store. For
// an array the nutrient must be in the table, as its place comes from there; for a map any name of
// at least one character after the slash will do, so "key/" is refused.
bool isItemOfSyncedKey(const QString &item)
{
    const QString key = SyncStamps::keyOfItem(item);
    switch (PreferenceKey::travelOf(key)) {
    case PreferenceKey::Travel::Local:
        return false;
    case PreferenceKey::Travel::Whole:
        return item == key;
    case PreferenceKey::Travel::PerNutrientArray:
        return NutrientTable::indexOf(item.mid(key.size() + 1)) >= 0;
    case PreferenceKey::Travel::PerNutrientMap:
        return item == key || item.size() > key.size() + 1;
    }
    return false;
}

// No value is returned both for a missing key and for a failed read; *ok tells them apart, so a
// caller has to look at it before it takes the result as "not stored".
std::optional<QByteArray> storedValue(sqlite3 *db, const QString &key, bool *ok)
{
    SqliteStatement select(db, "SELECT value FROM prefs WHERE key = ?1");
    select.bind(1, key);
    if (!select.ok()) {
        *ok = false;
        return std::nullopt;
    }
    if (select.step() == SQLITE_ROW)
        return select.blob(0);
    if (select.rc() != SQLITE_DONE)
        *ok = false;
    return std::nullopt;
}

// The row of table foods a food of a state stands for: a removed one that an entry logs stays hidden, with its data.
std::optional<Preferences::FoodRow> rowFor(const SyncState::Food &food, const QSet<QString> &logged)
{
    // A removed food that a live entry or recipe names gives a hidden row; one that nothing names
    // gives no row, which makes write() delete it.
    if (food.removed && !logged.contains(food.name))
        return std::nullopt;
    return Preferences::FoodRow { food.name, food.xml, food.recipe, food.removed || food.hidden };
}

// The names a removed food must keep its row for: those a live entry logs, and the ingredients of a live recipe.
QSet<QString> loggedNames(const SyncState &state)
{
    // Needs the whole state: a food's row depends on the entries of all days and on the recipes of
    // the other foods, so write() works this out from the merged state before it goes through the
    // foods.
    QSet<QString> names;
    for (const SyncState::Entry &entry : state.entries) {
        if (!entry.removed)
            names.insert(entry.name);
    }
    for (const SyncState::Food &food : state.foods) {
        // A removed recipe does not hold its ingredients: once it is gone, a removed food that was
        // named there alone can lose its row.
        if (food.removed || !food.recipe)
            continue;
        const QCborValue recipe = valueOfItem(*food.recipe);
        // The ingredients are food archives, as a day's record holds them.
        const QCborValue ingredients
            = recipe.isMap() ? recipe.toMap().value(QLatin1StringView("ingredients")) : QCborValue();
        if (ingredients.isArray()) {
            for (const QString &name : DayRecord::names(ingredients.toCbor()))
                names.insert(name);
        }
    }
    return names;
}

// Leaves out day and name, which the caller has already matched. The first addition counts as
// well, since a new one has to reach the row even when the data is equal.
bool sameEntry(const SyncState::Entry &a, const SyncState::Entry &b)
{
    return a.stamp == b.stamp && a.born == b.born && a.removed == b.removed && a.archive == b.archive;
}

bool sameFood(const SyncState::Food &a, const SyncState::Food &b)
{
    // The data is compared for a removed food alone, because the stamp table holds data just for
    // those; a live food's data is in table foods, which write() compares by itself.
    return a.stamp == b.stamp && a.removed == b.removed && (!a.removed || (a.xml == b.xml && a.recipe == b.recipe));
}

// The latest of the items that share an identity, the state's list order kept otherwise.
template <typename Item, typename Identity> QList<const Item *> latestOf(const QList<Item> &items, Identity identity)
{
    QHash<std::invoke_result_t<Identity, const Item &>, qsizetype> at;
    at.reserve(items.size());
    QList<const Item *> kept;
    kept.reserve(items.size());
    for (const Item &item : items) {
        const auto id = identity(item);
        const auto found = at.constFind(id);
        if (found == at.cend()) {
            at.insert(id, kept.size());
            kept.append(&item);
        } else if (kept[*found]->stamp < item.stamp) {
            kept[*found] = &item;
        }
    }
    return kept;
}

bool putValueStamp(SqliteStatement &put, const QString &kind, const QString &key, const SyncStamp &stamp)
{
    put.bind(1, kind);
    put.bind(2, key);
    bindStamp(put, 3, stamp);
    return put.run();
}

bool putEntryStamp(SqliteStatement &put, const SyncState::Entry &entry)
{
    put.bind(1, entry.day);
    put.bind(2, entry.name);
    bindStamp(put, 3, entry.stamp);
    bindStamp(put, 6, entry.born);
    // A live entry's row is given no archive; its data is in the day's record. A tombstone has to
    // carry it, as the record no longer does.
    put.bindBlob(9, entry.removed ? std::optional<QByteArray>(entry.archive) : std::nullopt);
    return put.run();
}

// The data is passed on for a removed food alone, so callers can hand over the xml and recipe of a
// live one and they are left out here.
bool putFoodStamp(SqliteStatement &put, const QString &name, const SyncStamp &stamp, bool removed,
    const QByteArray &xml, const std::optional<QByteArray> &recipe)
{
    put.bind(1, name);
    bindStamp(put, 2, stamp);
    put.bind(5, qint64(removed ? 1 : 0));
    put.bindBlob(6, removed ? std::optional<QByteArray>(xml) : std::nullopt);
    put.bindBlob(7, removed ? recipe : std::nullopt);
    return put.run();
}

bool putDayRow(SqliteStatement &put, SqliteStatement &remove, const Preferences::DayRow &row)
{
    // A day left with nothing in it loses its row rather than keeping an empty one.
    if (row.isEmpty()) {
        remove.bind(1, row.day);
        return remove.run();
    }
    put.bind(1, row.day);
    if (row.weight)
        sqlite3_bind_double(put.get(), 2, double(*row.weight));
    if (!row.note.isEmpty())
        put.bind(3, row.note);
    return put.run();
}

// The row of a lookup by key: none when there is no such row, nullopt when it could not be read.
template <typename Read>
auto lookUp(SqliteStatement *select, const QString &key, Read read)
    -> std::optional<std::optional<std::invoke_result_t<Read, const SqliteStatement &>>>
{
    std::optional<std::invoke_result_t<Read, const SqliteStatement &>> row;
    if (!select)
        return std::nullopt;
    select->bind(1, key);
    if (select->step() == SQLITE_ROW)
        row = std::invoke(read, *select);
    else if (select->rc() != SQLITE_DONE)
        return std::nullopt;
    // Ends the read at once, as the statement is kept for later lookups and would otherwise stay
    // open on its row. The value has been taken out by then.
    select->reset();
    return row;
}

} // namespace

qint64 SyncStamps::systemWall()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// A hash of the machine and the store's path. device() compares it with the stored one, so a store
// that was copied or moved to another place counts as a new device and does not go on stamping
// under the old id.
QString SyncStamps::machineOf(const QString &storePath)
{
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName().toUtf8();
    const QFileInfo file(storePath);
    // The canonical path follows symbolic links, so one file reached in two ways gives one result.
    // Qt returns an empty canonical path for a missing file, hence the absolute path then.
    const QString path = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(machine);
    hash.addData(QByteArrayView("\n", 1));
    hash.addData(path.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

QString SyncStamps::newDeviceId()
{
    // Four 32-bit numbers from the system's generator make 16 bytes, so the id is 32 hex digits.
    std::array<quint32, 4> bits;
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bits.data()), qsizetype(sizeof bits)).toHex());
}

// Gives the id and the clock to stamp with. A new id is not stored here: `stored` stays unset, and
// the id is lost unless writeDevice() follows. nullopt means that the store could not be read.
std::optional<SyncStamps::Device> SyncStamps::device(sqlite3 *db, const QString &machine)
{
    bool ok = true;
    Device device;
    device.machine = machine;
    if (hasTable(db, "sync_device", &ok)) {
        SqliteStatement select(db, "SELECT device, machine, wall, counter FROM sync_device WHERE one = 1");
        if (!select.ok())
            return std::nullopt;
        if (select.step() == SQLITE_ROW) {
            // The clock is taken before the machine is compared, so a copy under a new id still
            // goes on after the stamps already in its store, even where the machine's own time is
            // behind them.
            device.clock = { select.integer(2), quint32(select.integer(3)), QString() };
            if (select.text(1) == machine) {
                device.id = select.text(0);
                device.stored = true;
            }
        } else if (select.rc() != SQLITE_DONE) {
            return std::nullopt;
        }
    }
    if (!ok)
        return std::nullopt;
    if (device.id.isEmpty())
        device.id = newDeviceId();
    // Set last, when the id is settled: the clock read from the row has no device name of its own.
    device.clock.device = device.id;
    return device;
}

bool SyncStamps::writeDevice(sqlite3 *db, const Device &device)
{
    SqliteStatement put(
        db, "INSERT OR REPLACE INTO sync_device (one, device, machine, wall, counter) VALUES (1, ?1, ?2, ?3, ?4)");
    put.bind(1, device.id);
    put.bind(2, device.machine);
    put.bind(3, device.clock.wall);
    put.bind(4, qint64(device.clock.counter));
    return put.ok() && put.run();
}

SyncStamps::Clock::Clock(const Device &device, WallClock wall)
    : m_last(device.clock)
    , m_wall(std::move(wall))
{
    m_last.device = device.id;
}

// Gives a stamp later than the one before, even when the system time stands still or goes back.
// From 100/2, a time of 150 gives 150/0, the same time again 150/1, and a time of 120 after that
// 150/2.
SyncStamp SyncStamps::Clock::next()
{
    const qint64 now = m_wall ? m_wall() : systemWall();
    if (now > m_last.wall) {
        m_last.wall = now;
        m_last.counter = 0;
    } else {
        ++m_last.counter;
    }
    // Tells the owner that the clock has to be stored again; without that, the next run could give
    // the same stamps once more.
    m_moved = true;
    return m_last;
}

// Brings the clock up to a stamp from elsewhere so that the next own stamp is later. From 100/0,
// seeing 200/5 sets 200/5, and next() at a system time of 150 then gives 200/6. The device stays
// this one's.
void SyncStamps::Clock::pass(const SyncStamp &seen)
{
    if (!laterClock(seen, m_last))
        return;
    m_last.wall = seen.wall;
    m_last.counter = seen.counter;
    m_moved = true;
}

std::optional<SyncState> SyncStamps::read(sqlite3 *db, const Device &device)
{
    bool ok = true;
    SyncState state;
    state.device = device.id;
    state.clock = device.clock;
    // For values that are there without a stamp, such as those from before the store kept any:
    // wall 0 puts them before a value stamped by a running clock.
    const SyncStamp presync { 0, 0, device.id };
    // All three stamp tables or none: where one is missing, the store is read as unstamped and its
    // values still come out, as presync ones.
    const bool stamped
        = hasTable(db, "sync_entries", &ok) && hasTable(db, "sync_values", &ok) && hasTable(db, "sync_foods", &ok);
    const bool hasPrefs = hasTable(db, "prefs", &ok);
    const bool hasFoods = hasTable(db, "foods", &ok);
    const bool hasDays = hasTable(db, "days", &ok);
    if (!ok)
        return std::nullopt;
    // A stepping loop ends on an error as it does at the last row, so its end alone does not show
    // that all rows were read. The flag is looked at once, before the state is returned.
    auto done = [&ok](const SqliteStatement &select) {
        if (select.rc() != SQLITE_DONE)
            ok = false;
    };

    // Entries: every day that has a record or a row of stamps, in key order.
    DeviceIds devices;
    QHash<QString, DayRows> rows;
    if (stamped) {
        SqliteStatement select(db,
            "SELECT day, name, wall, counter, device, born_wall, born_counter, born_device, "
            "tombstone FROM sync_entries ORDER BY day, name");
        DayRows *day = nullptr;
        QString key;
        while (select.step() == SQLITE_ROW) {
            // The rows come ordered by day, so the hash is asked once for a run of them. The
            // pointer has to be taken again at a new day, because an insertion can move the lists.
            if (!day || select.text(0) != key) {
                key = select.text(0);
                day = &rows[key];
            }
            day->append(entryRowOf(select, 1, devices));
        }
        done(select);
    }
    if (hasPrefs) {
        // Day keys begin with a digit.
        SqliteStatement select(db, "SELECT key, value FROM prefs WHERE key >= '0' AND key < ':' ORDER BY key");
        while (select.step() == SQLITE_ROW) {
            const QString key = select.text(0);
            // take() removes the day's rows from the hash, so what is left after this loop belongs
            // to days without a record. The name test also drops keys that begin with a digit but
            // are not plain days, such as a day kept aside.
            if (DayStore::isDayKey(key))
                appendDay(state.entries, key, select.blob(1), sortedByName(rows.take(key)), device.id);
        }
        done(select);
    }
    // Days that hold only tombstones.
    QStringList rest = rows.keys();
    // The keys of a hash come in no fixed order; sorting gives the same state for the same store.
    std::sort(rest.begin(), rest.end());
    // With an empty record no row is taken as live, so just those that hold a tombstone come out.
    for (const QString &day : std::as_const(rest))
        appendDay(state.entries, day, QByteArray(), sortedByName(rows.value(day)), device.id);

    // Weights, notes and settings items: their stamps, then their values.
    QHash<QString, QMap<QString, SyncStamp>> stamps;
    if (stamped) {
        SqliteStatement select(db, "SELECT kind, key, wall, counter, device FROM sync_values ORDER BY kind, key");
        while (select.step() == SQLITE_ROW)
            stamps[select.text(0)].insert(select.text(1), stampAt(select, 2, devices));
        done(select);
    }
    // Maps rather than lists, so that the values and the removed ones added after them come out
    // together in day order.
    QMap<QString, SyncState::Weight> weights;
    QMap<QString, SyncState::Note> notes;
    if (hasDays) {
        SqliteStatement select(db, "SELECT day, weight, note FROM days ORDER BY day");
        while (select.step() == SQLITE_ROW) {
            const Preferences::DayRow row = Preferences::DayRow::of(select);
            if (row.weight)
                weights.insert(row.day, { row.day, stamps[weightKind].value(row.day, presync), row.weight });
            if (!row.note.isEmpty())
                notes.insert(row.day, { row.day, stamps[noteKind].value(row.day, presync), row.note });
        }
        done(select);
    }
    // A stamp without a weight says that the weight was removed at that time. It has to be in the
    // state, or a merge could bring an older weight back from another device.
    for (auto it = stamps[weightKind].cbegin(); it != stamps[weightKind].cend(); ++it) {
        if (!weights.contains(it.key()))
            weights.insert(it.key(), { it.key(), it.value(), std::nullopt });
    }
    for (auto it = stamps[noteKind].cbegin(); it != stamps[noteKind].cend(); ++it) {
        if (!notes.contains(it.key()))
            notes.insert(it.key(), { it.key(), it.value(), QString() });
    }
    state.weights = weights.values();
    state.notes = notes.values();

    // Own foods: the rows, then the tombstones of those that have none.
    struct FoodStamp
    {
        SyncStamp stamp;
        bool removed = false;
        std::optional<QByteArray> xml;
        std::optional<QByteArray> recipe;
    };
    QMap<QString, FoodStamp> foodStamps;
    if (stamped) {
        SqliteStatement select(db, "SELECT name, wall, counter, device, removed, xml, recipe FROM sync_foods");
        while (select.step() == SQLITE_ROW) {
            foodStamps.insert(select.text(0),
                { stampAt(select, 1, devices), select.integer(4) != 0, select.optionalBlob(5),
                    select.optionalBlob(6) });
        }
        done(select);
    }
    QSet<QString> withRow;
    if (hasFoods) {
        SqliteStatement select(db, Preferences::FoodRow::selectAll);
        while (select.step() == SQLITE_ROW) {
            const Preferences::FoodRow row = Preferences::FoodRow::of(select);
            // A food with a row takes its data from there; the stamp table gives just the stamp
            // and whether it was removed. Without a stamp it counts as presync and not removed.
            const FoodStamp stamp = foodStamps.value(row.name, { presync, false, std::nullopt, std::nullopt });
            // A removed food that days log is a hidden row: it stays removed.
            state.foods.append(
                { row.name, stamp.stamp, row.xml, row.recipe, row.hidden || stamp.removed, stamp.removed });
            withRow.insert(row.name);
        }
        done(select);
    }
    // A stamp that is not a removal and has no row is passed over, as there is no data for it. A
    // removed food comes with the data kept in its tombstone.
    for (auto it = foodStamps.cbegin(); it != foodStamps.cend(); ++it) {
        if (it->removed && !withRow.contains(it.key()))
            state.foods.append({ it.key(), it->stamp, it->xml.value_or(QByteArray()), it->recipe, true, true });
    }

    // Settings, item by item.
    const QMap<QString, SyncStamp> &settingStamps = stamps[settingKind];
    QSet<QString> items;
    if (hasPrefs) {
        for (const QString &key : PreferenceKey::syncedKeys()) {
            const std::optional<QByteArray> bytes = storedValue(db, key, &ok);
            // A key that is not stored still gives items, empty or built-in. Those without a stamp
            // are dropped by the test below, while a stamped one goes on as a choice to have no
            // value.
            for (const auto &[item, value] : itemsOf(key, bytes.value_or(QByteArray()))) {
                const auto stamp = settingStamps.constFind(item);
                // A built-in value never stamped is no choice of the user's: a device that has one takes another's.
                if (stamp == settingStamps.cend() && value == builtInItem(item))
                    continue;
                state.settings.append({ item, stamp == settingStamps.cend() ? presync : *stamp, value });
                items.insert(item);
            }
        }
    }
    // Stamps of items that no stored value gives any more, such as an aim under a name the table
    // does not know, go on as removed. Stamps of keys that are not synced are left out.
    for (auto it = settingStamps.cbegin(); it != settingStamps.cend(); ++it) {
        if (!items.contains(it.key()) && isItemOfSyncedKey(it.key()))
            state.settings.append({ it.key(), it.value(), QByteArray() });
    }
    if (!ok)
        return std::nullopt;
    return state;
}

// Splits a stored value into the parts that are stamped one by one, so that two devices can change
// different nutrients of one key and both changes last. assemble() puts them together again.
QList<std::pair<QString, QByteArray>> SyncStamps::itemsOf(const QString &key, const QByteArray &bytes)
{
    QList<std::pair<QString, QByteArray>> items;
    switch (PreferenceKey::travelOf(key)) {
    case PreferenceKey::Travel::Local:
        break;
    case PreferenceKey::Travel::Whole:
        items.append({ key, bytes });
        break;
    case PreferenceKey::Travel::PerNutrientArray: {
        // None, or a value that is no array, reads as the built-in values: writing those over it changes nothing.
        const QCborValue value = valueOfItem(bytes);
        const QCborArray values = value.isArray() ? value.toArray() : QCborArray();
        // An array that is too short gives empty items for the missing places: with 3 elements,
        // the nutrients at 0 to 2 have values and those from 3 on are empty. Just a value that is
        // no array gives the built-in figures.
        for (int n = 0; n < NutrientTable::count; ++n) {
            const QString item = itemKey(key, NutrientTable::name(n));
            items.append({ item,
                !value.isArray()        ? builtInItem(item)
                    : n < values.size() ? itemOf(values.at(n))
                                        : QByteArray() });
        }
        break;
    }
    case PreferenceKey::Travel::PerNutrientMap: {
        // That the key is stored at all is an item of its own: a map stored, even an empty one, says the user's
        // choice (the built-in aims), where no map at all leaves the preset's (DailyValues::takePresetAims).
        if (!bytes.isEmpty())
            items.append({ key, storedMapItem() });
        const QCborValue value = valueOfItem(bytes);
        const QCborMap map = value.isMap() ? value.toMap() : QCborMap();
        // All nutrients of the table are listed, with empty bytes where the map has none, so a
        // comparison of two values sees an aim that was taken away.
        for (int n = 0; n < NutrientTable::count; ++n) {
            const QString name = NutrientTable::name(n);
            items.append({ itemKey(key, name), itemOf(map.value(name)) });
        }
        // Aims under names the table does not know follow, so they are not lost on the way. Keys
        // that are not strings cannot be made into an item key and are passed over.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it.key().isString() && NutrientTable::indexOf(it.key().toString()) < 0)
                items.append({ itemKey(key, it.key().toString()), itemOf(it.value()) });
        }
        break;
    }
    }
    return items;
}

QString SyncStamps::keyOfItem(const QString &item)
{
    // Cut at the first slash, so a nutrient name may hold further ones: "a/b/c" belongs to the key
    // "a".
    const qsizetype slash = item.indexOf(u'/');
    return slash < 0 ? item : item.first(slash);
}

// Brings the store from `current` to `merged`, writing what differs. `current` has to be what the
// store holds now. No transaction is begun or ended here, and false can come after some rows were
// written, so the caller has to hold one around the call and undo it on false.
bool SyncStamps::write(
    sqlite3 *db, const SyncState &current, const SyncState &merged, QStringList *keys, bool *changedRows)
{
    SqliteStatement putValue(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    SqliteStatement removeValue(db, "DELETE FROM prefs WHERE key = ?1");
    SqliteStatement clearDay(db, "DELETE FROM sync_entries WHERE day = ?1");
    SqliteStatement putEntry(db, putEntrySql);
    SqliteStatement putStamp(db, putValueSql);
    SqliteStatement putDay(db, "INSERT OR REPLACE INTO days (day, weight, note) VALUES (?1, ?2, ?3)");
    SqliteStatement removeDay(db, "DELETE FROM days WHERE day = ?1");
    SqliteStatement putFood(db, "INSERT OR REPLACE INTO foods (name, xml, recipe, hidden) VALUES (?1, ?2, ?3, ?4)");
    SqliteStatement removeFood(db, "DELETE FROM foods WHERE name = ?1");
    SqliteStatement putFoodStamps(db, putFoodSql);
    // All statements are checked before the first write, so a store that lacks one of the tables
    // is refused while it is still unchanged.
    for (const SqliteStatement *statement : { &putValue, &removeValue, &clearDay, &putEntry, &putStamp, &putDay,
             &removeDay, &putFood, &removeFood, &putFoodStamps }) {
        if (!statement->ok())
            return false;
    }
    // Set for changes to records, settings, weights, notes and foods, not for stamps alone: a
    // merge that moved nothing but stamps leaves it false.
    bool changed = false;
    auto writeValue = [&](const QString &key, const QByteArray &bytes) {
        changed = true;
        keys->append(key);
        if (bytes.isEmpty()) {
            removeValue.bind(1, key);
            return removeValue.run();
        }
        putValue.bind(1, key);
        putValue.bindBlob(2, bytes);
        return putValue.run();
    };

    // Entries, a day at a time.
    using DayEntries = QHash<QString, QList<const SyncState::Entry *>>;
    // A state gives a day's entries one after another: the day's list is looked up once for them.
    auto addTo = [](DayEntries &days, const SyncState::Entry *entry, QList<const SyncState::Entry *> *&last) {
        // The pointer into the hash is used just until another day is looked up, which can move
        // the lists, and is then taken anew.
        if (!last || last->constFirst()->day != entry->day)
            last = &days[entry->day];
        last->append(entry);
    };
    DayEntries currentDays;
    QList<const SyncState::Entry *> *lastDay = nullptr;
    for (const SyncState::Entry &entry : current.entries)
        addTo(currentDays, &entry, lastDay);
    DayEntries mergedDays;
    lastDay = nullptr;
    for (const SyncState::Entry *entry :
        latestOf(merged.entries, [](const SyncState::Entry &e) { return std::pair(e.day, e.name); })) {
        // The merged state can come from other devices, so entries under a key that is not a day,
        // or without a name, are kept out of the store.
        if (DayStore::isDayKey(entry->day) && !entry->name.isEmpty())
            addTo(mergedDays, entry, lastDay);
    }
    std::vector<const SyncState::Entry *> live;
    std::vector<const SyncState::Entry *> had;
    // Days that the merged state does not name stay as they are. For a day it does name it has to
    // hold all entries, tombstones too: one that is left out is dropped from the record, and its
    // row goes when the day is written anew.
    for (auto day = mergedDays.cbegin(); day != mergedDays.cend(); ++day) {
        live.clear();
        for (const SyncState::Entry *entry : day.value()) {
            if (!entry->removed)
                live.push_back(entry);
        }
        // The order of first addition is the order of the record. Entries never stamped (0/0, 0/1)
        // come before one added at 500/0, and equal ones keep the order of the list.
        std::stable_sort(live.begin(), live.end(), [](const auto *a, const auto *b) { return a->born < b->born; });
        had.clear();
        const auto currentDay = currentDays.constFind(day.key());
        const QList<const SyncState::Entry *> was
            = currentDay == currentDays.cend() ? QList<const SyncState::Entry *>() : *currentDay;
        for (const SyncState::Entry *entry : was) {
            if (!entry->removed)
                had.push_back(entry);
        }
        // The day's current entry of a name: the last that has it.
        auto wasNamed = [&was](const QString &name) -> const SyncState::Entry * {
            for (auto it = was.crbegin(); it != was.crend(); ++it) {
                if ((*it)->name == name)
                    return *it;
            }
            return nullptr;
        };
        // The record is written again when an entry, its place or its data differs. Other stamps
        // alone do not touch it, so its key is not reported as changed.
        bool rewrite = live.size() != had.size();
        for (size_t k = 0; k < live.size() && !rewrite; ++k)
            rewrite = live[k]->name != had[k]->name || live[k]->archive != had[k]->archive;
        if (rewrite) {
            // A stored record that holds more than its entries (an element that is no food, a second entry of a
            // name) is kept aside first, as the day log keeps it.
            bool ok = true;
            const QByteArray stored = storedValue(db, day.key(), &ok).value_or(QByteArray());
            const QCborValue elements = valueOfItem(stored);
            if (!ok)
                return false;
            // Counts the raw elements against the entries that can be read from them: with 5
            // elements and 4 entries, writing the 4 would lose one for good.
            if (!stored.isEmpty()
                && (!elements.isArray() || elements.toArray().size() != DayRecord::stored(stored).size())) {
                const QString aside = DayStore::asideKey(day.key(), stored,
                    [&](const QString &name) { return storedValue(db, name, &ok).value_or(QByteArray()); });
                // `ok` can have been cleared by the lookups inside asideKey(), so it is checked
                // before the key that came from them is used.
                if (!ok || !writeValue(aside, stored))
                    return false;
            }
            QList<QByteArray> archives;
            for (const SyncState::Entry *entry : std::as_const(live))
                archives.append(entry->archive);
            if (!writeValue(day.key(), QCborValue(DayRecord::encode(archives)).toCbor()))
                return false;
            // Every entry of a day written anew has its row, so that the order it was given stays.
            clearDay.bind(1, day.key());
            if (!clearDay.run())
                return false;
        }
        for (const SyncState::Entry *entry : day.value()) {
            const SyncState::Entry *named = wasNamed(entry->name);
            // After a rewrite the day's rows are gone, so all entries are put again, tombstones as
            // well; otherwise just those that are new or differ.
            if ((rewrite || !named || !sameEntry(*named, *entry)) && !putEntryStamp(putEntry, *entry))
                return false;
        }
    }

    // Weights and notes: a day's row holds both.
    QMap<QString, const SyncState::Weight *> currentWeights;
    QMap<QString, const SyncState::Note *> currentNotes;
    for (const SyncState::Weight &weight : current.weights)
        currentWeights.insert(weight.day, &weight);
    for (const SyncState::Note &note : current.notes)
        currentNotes.insert(note.day, &note);
    QMap<QString, const SyncState::Weight *> mergedWeights;
    QMap<QString, const SyncState::Note *> mergedNotes;
    for (const auto *weight : latestOf(merged.weights, [](const SyncState::Weight &w) { return w.day; }))
        mergedWeights.insert(weight->day, weight);
    for (const auto *note : latestOf(merged.notes, [](const SyncState::Note &n) { return n.day; }))
        mergedNotes.insert(note->day, note);
    QSet<QString> dayKeys;
    for (auto it = mergedWeights.cbegin(); it != mergedWeights.cend(); ++it)
        dayKeys.insert(it.key());
    for (auto it = mergedNotes.cbegin(); it != mergedNotes.cend(); ++it)
        dayKeys.insert(it.key());
    for (const QString &day : std::as_const(dayKeys)) {
        if (!DayStore::isDayKey(day))
            continue;
        const SyncState::Weight *weight = mergedWeights.value(day);
        const SyncState::Note *note = mergedNotes.value(day);
        const SyncState::Weight *hadWeight = currentWeights.value(day);
        const SyncState::Note *hadNote = currentNotes.value(day);
        const Preferences::DayRow had { day, hadWeight ? hadWeight->weight : std::nullopt,
            hadNote ? hadNote->note : QString() };
        // A weight or note that the merged state does not name keeps its current value, and one
        // named without a value is removed. The two share a row, so changing one has to write the
        // other with it.
        const Preferences::DayRow row { day, weight ? weight->weight : had.weight, note ? note->note : had.note };
        if (row.weight != had.weight || row.note != had.note) {
            changed = true;
            if (!putDayRow(putDay, removeDay, row))
                return false;
        }
        // Checked apart from the value: two devices can have set the same weight at different
        // times, and the later stamp has to be kept even though the row stays the same.
        if (weight && (!hadWeight || hadWeight->stamp != weight->stamp)
            && !putValueStamp(putStamp, weightKind, day, weight->stamp))
            return false;
        if (note && (!hadNote || hadNote->stamp != note->stamp) && !putValueStamp(putStamp, noteKind, day, note->stamp))
            return false;
    }

    // Own foods: the rows as they are, against what the merged state stands for.
    QHash<QString, Preferences::FoodRow> rows;
    {
        SqliteStatement select(db, Preferences::FoodRow::selectAll);
        while (select.step() == SQLITE_ROW) {
            Preferences::FoodRow row = Preferences::FoodRow::of(select);
            rows.insert(row.name, std::move(row));
        }
        if (select.rc() != SQLITE_DONE)
            return false;
    }
    QHash<QString, const SyncState::Food *> currentFoods;
    for (const SyncState::Food &food : current.foods)
        currentFoods.insert(food.name, &food);
    const QSet<QString> logged = loggedNames(merged);
    for (const SyncState::Food *food : latestOf(merged.foods, [](const SyncState::Food &f) { return f.name; })) {
        if (food->name.isEmpty())
            continue;
        // Worked out from the logged names each time, so a removed food can lose its hidden row in
        // a later write, once no live entry or recipe names it.
        const std::optional<Preferences::FoodRow> row = rowFor(*food, logged);
        const auto stored = rows.constFind(food->name);
        const std::optional<Preferences::FoodRow> had
            = stored == rows.cend() ? std::nullopt : std::optional<Preferences::FoodRow>(*stored);
        // Compared with the row really in the table and not with `current`, since whether a
        // removed food needs its row can change when its own state did not, for instance when the
        // last entry naming it goes.
        if (row != had) {
            changed = true;
            if (row) {
                putFood.bind(1, row->name);
                putFood.bindBlob(2, row->xml);
                putFood.bindBlob(3, row->recipe);
                putFood.bind(4, qint64(row->hidden ? 1 : 0));
                if (!putFood.run())
                    return false;
            } else {
                removeFood.bind(1, food->name);
                if (!removeFood.run())
                    return false;
            }
        }
        const SyncState::Food *was = currentFoods.value(food->name);
        // The stamp is written even where the row stays as it is: a removed food that is still
        // logged under a hidden row differs in its tombstone alone.
        if ((!was || !sameFood(*was, *food))
            && !putFoodStamp(putFoodStamps, food->name, food->stamp, food->removed, food->xml, food->recipe))
            return false;
    }

    // Settings: a key is written again when one of its items changed.
    QHash<QString, const SyncState::Setting *> currentItems;
    for (const SyncState::Setting &setting : current.settings)
        currentItems.insert(setting.key, &setting);
    QStringList changedKeys;
    for (const auto *setting : latestOf(merged.settings, [](const SyncState::Setting &s) { return s.key; })) {
        if (!isItemOfSyncedKey(setting->key))
            continue;
        const SyncState::Setting *was = currentItems.value(setting->key);
        // An item missing from `current` counts as empty, so a removed item that this store never
        // had gives a new stamp but no rewrite of the key.
        if ((was ? was->value : QByteArray()) != setting->value) {
            const QString key = keyOfItem(setting->key);
            if (!changedKeys.contains(key))
                changedKeys.append(key);
        }
        if ((!was || was->stamp != setting->stamp)
            && !putValueStamp(putStamp, settingKind, setting->key, setting->stamp))
            return false;
    }
    for (const QString &key : std::as_const(changedKeys)) {
        QHash<QString, QByteArray> items;
        // The current items go in first and the merged ones over them, so an item the merged state
        // does not name keeps its value when another item of its key changes.
        for (const SyncState::Setting &setting : current.settings) {
            if (keyOfItem(setting.key) == key)
                items.insert(setting.key, setting.value);
        }
        for (const auto *setting : latestOf(merged.settings, [](const SyncState::Setting &s) { return s.key; })) {
            if (keyOfItem(setting->key) == key && isItemOfSyncedKey(setting->key))
                items.insert(setting->key, setting->value);
        }
        bool ok = true;
        const QByteArray stored = storedValue(db, key, &ok).value_or(QByteArray());
        if (!ok || !writeValue(key, assemble(key, items, stored)))
            return false;
    }
    if (changedRows)
        *changedRows = changed;
    return true;
}

// Gives the state to stamp after an older store was restored over this one: what is equal keeps
// its old stamp, and what the restore changed, added or removed is stamped now. Without new
// stamps, a merge would take the restored values for old ones and undo the restore.
SyncState SyncStamps::restoredState(const SyncState &before, const SyncState &restored, Clock &clock)
{
    SyncState state;
    state.device = before.device;
    state.deviceName = before.deviceName;

    QHash<QString, const SyncState::Entry *> entries;
    // A null character between day and name keeps two different pairs from joining into the same
    // text.
    for (const SyncState::Entry &entry : before.entries)
        entries.insert(entry.day + QChar(0) + entry.name, &entry);
    QSet<QString> live;
    for (const SyncState::Entry &entry : restored.entries) {
        if (entry.removed)
            continue;
        const QString id = entry.day + QChar(0) + entry.name;
        const SyncState::Entry *was = entries.value(id);
        SyncState::Entry now = entry;
        // An entry that was removed before and is back has to be stamped anew even when its data
        // is equal, or its tombstone would be as late as the entry itself.
        if (was && !was->removed && was->archive == entry.archive) {
            now.stamp = was->stamp;
            now.born = was->born;
        } else {
            now.stamp = clock.next();
            // An entry known before, live or removed, keeps its first addition and with it its
            // place in the day; a new one has its one stamp for both.
            now.born = was ? was->born : now.stamp;
        }
        live.insert(id);
        state.entries.append(std::move(now));
    }
    for (const SyncState::Entry &entry : before.entries) {
        if (live.contains(entry.day + QChar(0) + entry.name))
            continue;
        SyncState::Entry gone = entry;
        // An entry that was a tombstone already keeps its stamp; a fresh one would claim a removal
        // that did not happen now.
        if (!gone.removed) {
            gone.removed = true;
            gone.stamp = clock.next();
        }
        state.entries.append(std::move(gone));
    }

    // A weight, a note or a setting's item: kept when equal, stamped now when the restore changed or removed it.
    auto restoreValues = [&clock](const auto &was, const auto &now, auto identity, auto value, auto clear) {
        using Item = std::decay_t<decltype(was.front())>;
        QList<Item> items;
        QHash<QString, const Item *> byId;
        for (const Item &item : was)
            byId.insert(identity(item), &item);
        QSet<QString> seen;
        for (const Item &item : now) {
            const Item *had = byId.value(identity(item));
            // Equal values take the item from before, with its stamp; the stamp that came with the
            // restored store is not used.
            if (had && value(*had) == value(item)) {
                items.append(*had);
            } else {
                items.append(item);
                items.back().stamp = clock.next();
            }
            seen.insert(identity(item));
        }
        for (const Item &item : was) {
            if (seen.contains(identity(item)))
                continue;
            // Clearing a copy and comparing it shows whether there was anything to remove: an item
            // that was empty already keeps its stamp.
            Item gone = item;
            clear(gone);
            if (value(gone) != value(item))
                gone.stamp = clock.next();
            items.append(std::move(gone));
        }
        return items;
    };
    state.weights = restoreValues(
        before.weights, restored.weights, [](const SyncState::Weight &w) { return w.day; },
        [](const SyncState::Weight &w) { return w.weight; }, [](SyncState::Weight &w) { w.weight.reset(); });
    state.notes = restoreValues(
        before.notes, restored.notes, [](const SyncState::Note &n) { return n.day; },
        [](const SyncState::Note &n) { return n.note; }, [](SyncState::Note &n) { n.note.clear(); });
    state.settings = restoreValues(
        before.settings, restored.settings, [](const SyncState::Setting &s) { return s.key; },
        [](const SyncState::Setting &s) { return s.value; }, [](SyncState::Setting &s) { s.value.clear(); });

    const QSet<QString> logged = loggedNames(before);
    QHash<QString, const SyncState::Food *> foods;
    for (const SyncState::Food &food : before.foods)
        foods.insert(food.name, &food);
    QSet<QString> rows;
    for (const SyncState::Food &food : restored.foods) {
        const SyncState::Food *was = foods.value(food.name);
        const std::optional<Preferences::FoodRow> row = rowFor(food, {});
        // Compared by the rows they stand for, not by their flags. A removed food that a day logs
        // stands for a hidden row, so it equals a hidden row with the same data in the restored
        // store and keeps its tombstone.
        if (was && rowFor(*was, logged) == row) {
            state.foods.append(*was);
        } else {
            SyncState::Food now = food;
            now.removed = false;
            now.stamp = clock.next();
            state.foods.append(std::move(now));
        }
        rows.insert(food.name);
    }
    for (const SyncState::Food &food : before.foods) {
        if (rows.contains(food.name))
            continue;
        SyncState::Food gone = food;
        if (!gone.removed) {
            // The copy keeps its xml and recipe, which putFoodStamp() then stores with the
            // tombstone.
            gone.removed = true;
            gone.hidden = true;
            gone.stamp = clock.next();
        }
        state.foods.append(std::move(gone));
    }
    return state;
}

// Writes stamps alone; records, weights, notes, foods and settings have to match the state
// already. The tables are emptied first, as the rows of entries the state no longer has would
// otherwise stay.
bool SyncStamps::replaceStamps(sqlite3 *db, const SyncState &state)
{
    if (sqlite3_exec(
            db, "DELETE FROM sync_entries; DELETE FROM sync_values; DELETE FROM sync_foods", nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return false;
    SqliteStatement putEntry(db, putEntrySql);
    SqliteStatement putStamp(db, putValueSql);
    SqliteStatement putFood(db, putFoodSql);
    if (!putEntry.ok() || !putStamp.ok() || !putFood.ok())
        return false;
    for (const SyncState::Entry &entry : state.entries) {
        if (!putEntryStamp(putEntry, entry))
            return false;
    }
    for (const SyncState::Weight &weight : state.weights) {
        if (!putValueStamp(putStamp, weightKind, weight.day, weight.stamp))
            return false;
    }
    for (const SyncState::Note &note : state.notes) {
        if (!putValueStamp(putStamp, noteKind, note.day, note.stamp))
            return false;
    }
    for (const SyncState::Setting &setting : state.settings) {
        if (!putValueStamp(putStamp, settingKind, setting.key, setting.stamp))
            return false;
    }
    for (const SyncState::Food &food : state.foods) {
        if (!putFoodStamp(putFood, food.name, food.stamp, food.removed, food.xml, food.recipe))
            return false;
    }
    return true;
}

// What a Change asks of the store, prepared at its first use.
struct SyncStamps::Change::Statements
{
    // The order has to match the `sql` array below, which is read by these numbers; Count is the
    // size of both arrays.
    enum Which { Value, Food, Day, EntryRows, PutEntry, PutValue, PutFood, Count };
    std::array<std::unique_ptr<SqliteStatement>, Count> prepared;
    // Asking twice for the same statement gives the same object, reset, so a caller must be done
    // with its rows first. nullptr means it could not be prepared.
    SqliteStatement *at(sqlite3 *db, Which which)
    {
        static constexpr const char *sql[Count] = {
            "SELECT value FROM prefs WHERE key = ?1",
            "SELECT name, xml, recipe, hidden FROM foods WHERE name = ?1",
            "SELECT day, weight, note FROM days WHERE day = ?1",
            entryRowsSql,
            putEntrySql,
            putValueSql,
            putFoodSql,
        };
        auto &statement = prepared[size_t(which)];
        if (!statement)
            statement = std::make_unique<SqliteStatement>(db, sql[which]);
        else
            statement->reset();
        return statement->get() ? statement.get() : nullptr;
    }
};

SyncStamps::Change::Change(sqlite3 *db, const QString &machine, const WallClock &wall)
    : m_db(db)
    , m_machine(machine)
    , m_wall(wall)
    , m_statements(new Statements)
{
}

SyncStamps::Change::~Change()
{
    // The kept statements belong to the connection, so a Change has to be destroyed before the
    // connection is closed.
    delete m_statements;
}

// A failed read is remembered in m_failed and then looks like a missing key, so callers check the
// flag before they use the value.
std::optional<QByteArray> SyncStamps::Change::valueOf(const QString &key)
{
    const auto value = lookUp(
        m_statements->at(m_db, Statements::Value), key, [](const SqliteStatement &select) { return select.blob(0); });
    if (!value)
        m_failed = true;
    return value.value_or(std::nullopt);
}

std::optional<std::optional<Preferences::FoodRow>> SyncStamps::Change::foodOf(const QString &name)
{
    return lookUp(m_statements->at(m_db, Statements::Food), name, &Preferences::FoodRow::of);
}

std::optional<Preferences::DayRow> SyncStamps::Change::dayOf(const QString &day)
{
    const auto row = lookUp(m_statements->at(m_db, Statements::Day), day, &Preferences::DayRow::of);
    if (!row)
        return std::nullopt;
    // A day without a row is given as an empty one, so that stamp() can compare weight and note
    // without a case of its own.
    return row->value_or(Preferences::DayRow { day, std::nullopt, QString() });
}

// Has to be called before the write, as it keeps the values that stamp() compares with afterwards.
// Keys that stay on this device are left out and get no stamps.
bool SyncStamps::Change::noteKeys(const QStringList &keys)
{
    for (const QString &key : keys) {
        if (!DayStore::isDayKey(key) && PreferenceKey::travelOf(key) == PreferenceKey::Travel::Local)
            continue;
        const std::optional<QByteArray> value = valueOf(key);
        m_keys.append({ key, value.value_or(QByteArray()) });
    }
    return !m_failed;
}

bool SyncStamps::Change::noteFoods(const QStringList &names)
{
    for (const QString &name : names) {
        // The first row noted is the one from before the change; a later call for the same name
        // must not put a newer one beside it.
        if (std::any_of(m_foods.cbegin(), m_foods.cend(), [&](const auto &food) { return food.first == name; }))
            continue;
        const auto row = foodOf(name);
        // Sets m_failed and returns false in one step, so a later stamp() refuses too, even if the
        // caller goes on.
        if (!row)
            return !(m_failed = true);
        m_foods.append({ name, *row });
    }
    return true;
}

bool SyncStamps::Change::noteDays(const QStringList &days)
{
    for (const QString &day : days) {
        const std::optional<Preferences::DayRow> row = dayOf(day);
        if (!row)
            return !(m_failed = true);
        m_days.append(*row);
    }
    return true;
}

// Works just after `ready` in stamp() has made the clock; before that m_clock is empty.
SyncStamp SyncStamps::Change::next()
{
    return m_clock->next();
}

// To be called after the write and on the same connection: it reads the noted keys, foods and days
// again and stamps what differs. False means that some stamps may be missing, so the write should
// not be kept without them.
bool SyncStamps::Change::stamp()
{
    if (m_failed)
        return false;
    // The device is read at the first change, so that a write of what is there already reads nothing more.
    auto ready = [this] {
        if (m_clock)
            return true;
        m_device = device(m_db, m_machine);
        if (!m_device)
            return false;
        m_clock.emplace(*m_device, m_wall);
        return true;
    };
    for (const auto &[key, before] : std::as_const(m_keys)) {
        const QByteArray after = valueOf(key).value_or(QByteArray());
        if (m_failed)
            return false;
        if (after == before)
            continue;
        if (!ready())
            return false;
        if (DayStore::isDayKey(key)) {
            if (!stampDay(key, before, after))
                return false;
            continue;
        }
        const QList<std::pair<QString, QByteArray>> was = itemsOf(key, before);
        QHash<QString, QByteArray> had(was.cbegin(), was.cend());
        for (const auto &[item, value] : itemsOf(key, after)) {
            // take() removes the items met in the new value, so `had` ends up with those it no
            // longer gives. Changing one nutrient stamps its item alone; an item empty before and
            // after is not stamped.
            if (had.take(item) != value && !stampValue(settingKind, item))
                return false;
        }
        // An item the value no longer has (an aim of a name the table does not know).
        for (auto it = had.cbegin(); it != had.cend(); ++it) {
            if (!it.value().isEmpty() && !stampValue(settingKind, it.key()))
                return false;
        }
    }
    for (const auto &[name, before] : std::as_const(m_foods)) {
        const auto after = foodOf(name);
        if (!after)
            return false;
        if (*after == before)
            continue;
        SqliteStatement *put = ready() ? m_statements->at(m_db, Statements::PutFood) : nullptr;
        // A food removed keeps its data with its tombstone, for the devices whose days log it.
        const bool removed = !*after;
        // `before` holds a row whenever `removed` is true: with neither row there, the two would
        // have been equal and passed over above.
        if (!put
            || !putFoodStamp(*put, name, next(), removed, removed ? before->xml : QByteArray(),
                removed ? before->recipe : std::nullopt))
            return false;
    }
    for (const Preferences::DayRow &before : std::as_const(m_days)) {
        const std::optional<Preferences::DayRow> after = dayOf(before.day);
        if (!after)
            return false;
        // Weight and note share a row but are stamped apart, so a changed note does not make an
        // old weight look new.
        if (after->weight != before.weight && (!ready() || !stampValue(weightKind, before.day)))
            return false;
        if (after->note != before.note && (!ready() || !stampValue(noteKind, before.day)))
            return false;
    }
    if (!m_clock || !m_clock->moved())
        return true;
    // Stored once, after the last stamp, so the next Change starts from there and cannot give one
    // of these stamps again. A new device id reaches the store here too.
    m_device->clock = m_clock->last();
    return writeDevice(m_db, *m_device);
}

bool SyncStamps::Change::stampValue(const QString &kind, const QString &key)
{
    SqliteStatement *put = m_statements->at(m_db, Statements::PutValue);
    return put && putValueStamp(*put, kind, key, next());
}

// Stamps the entries that differ between two records of a day. It uses m_device and the clock, so
// `ready` has to have run.
bool SyncStamps::Change::stampDay(const QString &day, const QByteArray &before, const QByteArray &after)
{
    SqliteStatement *select = m_statements->at(m_db, Statements::EntryRows);
    SqliteStatement *put = m_statements->at(m_db, Statements::PutEntry);
    if (!select || !put)
        return false;
    DayRows rows;
    DeviceIds devices;
    select->bind(1, day);
    while (select->step() == SQLITE_ROW)
        rows.append(entryRowOf(*select, 0, devices));
    rows = sortedByName(std::move(rows));
    if (select->rc() != SQLITE_DONE)
        return false;
    select->reset();

    QList<SyncState::Entry> was;
    // The old record with the rows as they were. `had` points into this list, so nothing may be
    // added to it afterwards.
    appendDay(was, day, before, rows, m_device->id);
    QHash<QString, const SyncState::Entry *> had;
    for (const SyncState::Entry &entry : std::as_const(was)) {
        if (!entry.removed)
            had.insert(entry.name, &entry);
    }
    const QList<DayRecord::Stored> now = DayRecord::stored(after);
    // The stamps of first addition of the entries that were there: an entry put back (an undo of its removal) between
    // two of them takes its place again when its tombstone's stamp lies between theirs.
    QList<std::optional<SyncStamp>> borns;
    borns.reserve(now.size());
    for (const DayRecord::Stored &stored : now) {
        const SyncState::Entry *old = had.value(stored.name);
        borns.append(old ? std::optional(old->born) : std::nullopt);
    }
    // The first addition to give a new entry at place k. Say A was born at 10, C at 30, and B has
    // a tombstone born at 20: in A, B, C it fits and B keeps 20; in A, C, B it does not, as 30 is
    // not before 20, and B gets a new stamp.
    auto bornOf = [&](qsizetype k) -> SyncStamp {
        const EntryRow *row = rowNamed(rows, now[k].name);
        if (!row || !row->tombstone)
            return next();
        // Neighbours that are new themselves and not yet given a first addition are stepped over;
        // with none left on a side, that side sets no limit.
        qsizetype before = k - 1;
        qsizetype after = k + 1;
        while (before >= 0 && !borns[before])
            --before;
        while (after < borns.size() && !borns[after])
            ++after;
        const bool fits
            = (before < 0 || *borns[before] < row->born) && (after >= borns.size() || row->born < *borns[after]);
        return fits ? row->born : next();
    };
    QSet<QString> kept;
    for (qsizetype k = 0; k < now.size(); ++k) {
        const DayRecord::Stored &stored = now[k];
        const SyncState::Entry *old = had.value(stored.name);
        SyncState::Entry entry { day, stored.name, {}, {}, false, stored.archive };
        kept.insert(stored.name);
        // On a day never stamped, the untouched entries get rows at 0/0, 0/1 and so on from the
        // old record. When the first of three is removed, the others keep 0/1 and 0/2 and are not
        // counted anew from the shorter record.
        if (old && old->archive == stored.archive) {
            // Unchanged, and given its row, so that its place in the day stays whatever goes before it.
            if (rowNamed(rows, stored.name))
                continue;
            entry.stamp = old->stamp;
            entry.born = old->born;
        } else if (old) {
            // New data gets a new stamp but keeps the first addition, so an edited entry stays at
            // its place in the day.
            entry.stamp = next();
            entry.born = old->born;
        } else {
            entry.born = bornOf(k);
            // A new entry's addition is its first: one stamp for both.
            entry.stamp = entry.born == m_clock->last() ? entry.born : next();
            // Filled in at once, so that the next new entry in the record is compared with this
            // one as its neighbour.
            borns[k] = entry.born;
        }
        if (!putEntryStamp(*put, entry))
            return false;
    }
    // What the old record had and the new one does not becomes a tombstone, with its data and
    // first addition kept so that an undo can put it back in its place.
    for (const SyncState::Entry &entry : std::as_const(was)) {
        if (entry.removed || kept.contains(entry.name))
            continue;
        SyncState::Entry gone = entry;
        gone.removed = true;
        gone.stamp = next();
        if (!putEntryStamp(*put, gone))
            return false;
    }
    return true;
}
