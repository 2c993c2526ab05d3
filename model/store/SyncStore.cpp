// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/SyncStore.h"

#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"
#include "model/store/SyncStamps.h"

#include <QCborValue>
#include <QSysInfo>

#include <sqlite3.h>

namespace {

// Gives sync access to the diary through the store's own connection: the device's identity, two
// settings kept with the ordinary key and value calls, and the whole state with its stamps.
// state() calls deviceId() first, so that an id is kept before the state is read under it, while
// update() writes the device row itself, in the same transaction as the merged rows. Failure comes
// back as an empty string, nullopt or false, with a message in *error if the caller passed one.
QString textOf(const QCborValue &value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace

SyncStore::SyncStore(Preferences &store)
    : m_store(store)
{
}

QString SyncStore::deviceId(QString *error)
{
    // Read first: a device that has its id writes nothing.
    if (m_store.connect(Preferences::Connect::ForReading) == Preferences::Connection::Open && !m_store.m_needsSchema) {
        const std::optional<SyncStamps::Device> device = SyncStamps::device(m_store.m_db, m_store.machine());
        // An id that is not stored was made up by this very call and would differ at the next, so
        // it is not handed out before the transaction below has kept it.
        if (device && device->stored)
            return device->id;
    }
    QString id;
    const bool written = m_store.transact([&](sqlite3 *db) {
        // Only the device row is written here and no row of the diary, the same condition under
        // which update() sets this flag.
        m_store.m_quietCommit = true;
        // Looked up again inside the transaction: another connection may have stored an id since
        // the read above, and that one is then used and nothing written.
        const std::optional<SyncStamps::Device> device = SyncStamps::device(db, m_store.machine());
        if (!device || (!device->stored && !SyncStamps::writeDevice(db, *device)))
            return false;
        id = device->id;
        return true;
    });
    // id is filled before the transaction ends, so the transaction's result decides, not whether
    // id holds something.
    if (!written) {
        if (error)
            *error = m_store.errorString();
        return {};
    }
    return id;
}

QString SyncStore::deviceName() const
{
    // A value that is no string, or a name of blanks only, counts as no name and gives the host
    // name.
    const QString name = textOf(m_store.objectForKey(PreferenceKey::SyncDeviceName)).trimmed();
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

bool SyncStore::setDeviceName(const QString &name, QString *error)
{
    // An empty name may be stored: deviceName() then goes back to the host name.
    if (m_store.setObjectForKey(QCborValue(name.trimmed()), PreferenceKey::SyncDeviceName))
        return true;
    if (error)
        *error = m_store.errorString();
    return false;
}

QString SyncStore::folder() const
{
    return textOf(m_store.objectForKey(PreferenceKey::SyncFolder));
}

bool SyncStore::setFolder(const QString &folder, QString *error)
{
    if (m_store.setObjectForKey(QCborValue(folder), PreferenceKey::SyncFolder))
        return true;
    if (error)
        *error = m_store.errorString();
    return false;
}

std::optional<SyncState> SyncStore::state(QString *error)
{
    auto failed = [&](const QString &why) -> std::optional<SyncState> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Comes before BEGIN, because it may run a write transaction of its own on the same
    // connection.
    if (deviceId(error).isEmpty())
        return std::nullopt;
    QString why;
    if (m_store.connect(Preferences::Connect::ForReading, &why) != Preferences::Connection::Open)
        return failed(Preferences::tr("Could not read %1: %2").arg(m_store.path(), why));
    sqlite3 *db = m_store.m_db;
    sqlite3_busy_timeout(db, m_store.m_busyTimeoutMs);
    // One read transaction: the state as one commit left it.
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed(
            Preferences::tr("Could not read %1: %2").arg(m_store.path(), QString::fromUtf8(sqlite3_errmsg(db))));
    std::optional<SyncState> state;
    if (const std::optional<SyncStamps::Device> device = SyncStamps::device(db, m_store.machine()))
        state = SyncStamps::read(db, *device);
    // Taken before COMMIT, since the next call on the connection replaces SQLite's message.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (!state)
        return failed(Preferences::tr("Could not read %1: %2").arg(m_store.path(), message));
    // The name is a setting, not part of the device row, so it is filled in apart from the rest.
    state->deviceName = deviceName();
    return state;
}

bool SyncStore::update(const std::function<std::optional<SyncState>(const SyncState &current)> &merge, QString *error)
{
    QStringList keys;
    const bool written = m_store.transact([&](sqlite3 *db) {
        std::optional<SyncStamps::Device> device = SyncStamps::device(db, m_store.machine());
        if (!device)
            return false;
        std::optional<SyncState> current = SyncStamps::read(db, *device);
        if (!current)
            return false;
        current->deviceName = deviceName();
        const std::optional<SyncState> merged = merge(*current);
        SyncStamps::Clock clock(*device, m_store.m_wallClock);
        bool changedRows = false;
        if (merged) {
            if (!SyncStamps::write(db, *current, *merged, &keys, &changedRows))
                return false;
            // The state's clock and then each single stamp are passed, so that this device's next
            // change is later than every value taken in, even where the clock lags behind one of
            // them.
            clock.pass(merged->clock);
            for (const SyncState::Entry &entry : merged->entries)
                clock.pass(entry.stamp);
            for (const SyncState::Weight &weight : merged->weights)
                clock.pass(weight.stamp);
            for (const SyncState::Note &note : merged->notes)
                clock.pass(note.stamp);
            for (const SyncState::Food &food : merged->foods)
                clock.pass(food.stamp);
            for (const SyncState::Setting &setting : merged->settings)
                clock.pass(setting.stamp);
        }
        m_store.m_quietCommit = !changedRows;
        // With the id kept and the clock where it was, the row would be written unchanged. A new
        // id is written even when merge returned nothing.
        if (device->stored && !clock.moved())
            return true;
        device->clock = clock.last();
        return SyncStamps::writeDevice(db, *device);
    });
    // What the merge wrote is read from the file again.
    for (const QString &key : std::as_const(keys))
        m_store.m_cache.remove(key);
    if (!written && error)
        *error = m_store.errorString();
    return written;
}
