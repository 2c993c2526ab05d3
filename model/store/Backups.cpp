// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/Backups.h"

#include "model/base/WholeFile.h"
#include "model/store/DiaryFile.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/SqliteStatement.h"
#include "model/store/StoreFile.h"
#include "model/store/SyncStamps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy in the making: "<target>.partial-<pid>", with what SQLite keeps beside it while it works.
const QLatin1StringView partialMark(".partial-");
const char *const sideSuffixes[] = { "", "-journal", "-wal", "-shm" };

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The name beside the target that a copy is made under: a file name as long as the folder allows keeps its own
// name's beginning, shortened to leave room for the mark (and SQLite's "-journal" while it works).
QString partialName(const QString &target)
{
    const QFileInfo info(target);
    const QByteArray mark = QByteArray(partialMark.data(), partialMark.size()) + QByteArray::number(::getpid());
    long longest = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    if (longest <= 0)
        longest = NAME_MAX;
    const qsizetype room = qsizetype(longest) - mark.size() - qsizetype(std::strlen("-journal"));
    QByteArray name = QFile::encodeName(info.fileName());
    if (name.size() > room) {
        name.truncate(qMax<qsizetype>(room, 1));
        // Not in the middle of a character.
        while (name.size() > 1 && (uchar(name.back()) & 0xc0) == 0x80)
            name.chop(1);
        if (!name.isEmpty() && uchar(name.back()) >= 0xc0)
            name.chop(1);
    }
    return info.absolutePath() + u'/' + QFile::decodeName(name + mark);
}

void removeWithSides(const QString &path)
{
    for (const char *suffix : sideSuffixes)
        ::unlink(QFile::encodeName(path + QLatin1String(suffix)).constData());
}

void syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Null when the copy passes the store's check, else what the check found.
QString faultsOf(const QString &path)
{
    sqlite3 *db = nullptr;
    QString found;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        found = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
    else if (StoreFile::quickCheck(db, &found) == StoreFile::Kind::Ours)
        found = QString();
    sqlite3_close_v2(db);
    return found;
}

// Copies with the online backup API a few pages at a time, so that a long copy can report and be stopped; a writer
// in another connection makes it start again, which the step loop absorbs.
QString runBackup(sqlite3 *destination, sqlite3 *source, const Backups::Progress &progress, int pagesPerStep)
{
    sqlite3_backup *backup = sqlite3_backup_init(destination, "main", source, "main");
    if (!backup)
        return QString::fromUtf8(sqlite3_errmsg(destination));
    int rc = SQLITE_OK;
    int waits = 0;
    bool stopped = false;
    while (true) {
        rc = sqlite3_backup_step(backup, pagesPerStep);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            // Another program holds the diary for a moment: wait as long as its own writes would.
            if (++waits > 250)
                break;
            sqlite3_sleep(20);
            continue;
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE)
            break;
        const int total = sqlite3_backup_pagecount(backup);
        if (progress && !progress(total - sqlite3_backup_remaining(backup), total) && rc != SQLITE_DONE) {
            stopped = true;
            break;
        }
        if (rc == SQLITE_DONE)
            break;
    }
    sqlite3_backup_finish(backup);
    if (stopped)
        return QCoreApplication::translate("Backups", "the copy was stopped");
    if (rc != SQLITE_DONE) {
        const int code = sqlite3_errcode(destination);
        return QString::fromUtf8(code != SQLITE_OK ? sqlite3_errmsg(destination) : sqlite3_errstr(rc));
    }
    return {};
}

// The page size of an existing diary, or 0.
int pageSizeOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return 0;
    sqlite3 *db = nullptr;
    int size = 0;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(db, 5000);
        // The header is read at the first query; until then the page size is the default.
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        SqliteStatement query(db, "PRAGMA page_size");
        if (query.ok() && query.step() == SQLITE_ROW)
            size = sqlite3_column_int(query.get(), 0);
    }
    sqlite3_close_v2(db);
    return size;
}

// A rename that never replaces a file already at the target.
int renameToNewName(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    ::unlink(from.constData());
    return 0;
}

// Which of a day's copies lists first: the latest, then the before-restore copies from the latest, then the first.
int rankInDay(const QString &name)
{
    if (name.contains(QLatin1String("-before-restore-")))
        return 1;
    return name.endsWith(QLatin1String("-first.sqlite3")) ? 2 : 0;
}

bool makeFolder(const QString &folder, QString *error)
{
    const QByteArray name = QFile::encodeName(folder);
    if (QFileInfo(folder).isDir()) {
        // Made by someone else, or by hand, open to others: copies of the diary are the user's alone.
        struct stat st = {};
        if (::stat(name.constData(), &st) == 0 && (st.st_mode & 077) != 0)
            ::chmod(name.constData(), st.st_mode & 0700);
        return true;
    }
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QCoreApplication::translate("Backups", "could not create the folder %1: %2")
                     .arg(folder, systemError(errno));
        return false;
    }
    ::chmod(name.constData(), 0700);
    return true;
}

// A copy that could not be made, and why.
Backups::Result notBackedUp(const QString &target, const QString &why)
{
    Backups::Result result;
    result.error = QCoreApplication::translate("Backups", "Could not back up the diary to %1: %2").arg(target, why);
    return result;
}

// The first key after every key of sync's own ("Sync…").
QString syncKeysEnd()
{
    return PreferenceKey::syncPrefix.chopped(1) + QChar(PreferenceKey::syncPrefix.back().unicode() + 1);
}

// Gives the copy in memory the stamps of a change made now against the diary at storePath as it is: what the restore
// changes is stamped now, what it removes gets a tombstone, the rest keeps its stamp; this device keeps its id, its
// clock and its sync settings. An error when the diary could not be read, else empty.
QString stampRestore(sqlite3 *copy, const QString &storePath, qint64 now)
{
    const QString machine = SyncStamps::machineOf(storePath);
    SyncStamps::Device device { SyncStamps::newDeviceId(), machine, {}, false };
    device.clock.device = device.id;
    SyncState before;
    QList<std::pair<QString, QByteArray>> local;
    const QFileInfo store(storePath);
    if (store.isFile() && store.size() > 0) {
        sqlite3 *db = nullptr;
        QString error;
        if (sqlite3_open_v2(QFile::encodeName(storePath).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            const StoreFile::Kind kind = StoreFile::classify(db);
            if (StoreFile::isDiary(kind) && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
                std::optional<SyncState> state;
                if (const std::optional<SyncStamps::Device> found = SyncStamps::device(db, machine)) {
                    device = *found;
                    state = SyncStamps::read(db, device);
                }
                if (state && SqliteStatement::hasTable(db, "prefs").value_or(false)) {
                    SqliteStatement select(db, "SELECT key, value FROM prefs WHERE key >= ?1 AND key < ?2");
                    select.bind(1, PreferenceKey::syncPrefix);
                    select.bind(2, syncKeysEnd());
                    while (select.step() == SQLITE_ROW)
                        local.append({ select.text(0), select.blob(1) });
                    if (select.rc() != SQLITE_DONE)
                        state.reset();
                }
                if (state)
                    before = std::move(*state);
                else
                    error = QString::fromUtf8(sqlite3_errmsg(db));
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            } else if (StoreFile::isDiary(kind) || kind == StoreFile::Kind::Busy || kind == StoreFile::Kind::Failed) {
                error = QString::fromUtf8(sqlite3_errmsg(db));
            }
        } else {
            error = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        }
        sqlite3_close_v2(db);
        if (!error.isEmpty())
            return QCoreApplication::translate(
                "Backups", "the diary could not be read first, so it was left as it is: %1")
                .arg(error);
    }

    auto failed = [copy] {
        const QString why = QString::fromUtf8(sqlite3_errmsg(copy));
        sqlite3_exec(copy, "ROLLBACK", nullptr, nullptr, nullptr);
        return why;
    };
    if (sqlite3_exec(copy, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK || !StoreFile::upgrade(copy)
        || sqlite3_exec(copy, "DELETE FROM sync_entries; DELETE FROM sync_values; DELETE FROM sync_foods", nullptr,
               nullptr, nullptr)
            != SQLITE_OK)
        return failed();
    const std::optional<SyncState> restored = SyncStamps::read(copy, device);
    if (!restored)
        return failed();
    SyncStamps::Clock clock(device, [now] { return now; });
    if (!SyncStamps::replaceStamps(copy, SyncStamps::restoredState(before, *restored, clock)))
        return failed();
    device.clock = clock.last();
    if (!SyncStamps::writeDevice(copy, device))
        return failed();
    {
        SqliteStatement clear(copy, "DELETE FROM prefs WHERE key >= ?1 AND key < ?2");
        clear.bind(1, PreferenceKey::syncPrefix);
        clear.bind(2, syncKeysEnd());
        SqliteStatement put(copy, "INSERT INTO prefs (key, value) VALUES (?1, ?2)");
        if (!clear.ok() || !put.ok() || !clear.run())
            return failed();
        for (const auto &[key, value] : std::as_const(local)) {
            put.bind(1, key);
            put.bindBlob(2, value);
            if (!put.run())
                return failed();
        }
    }
    if (sqlite3_exec(copy, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed();
    return {};
}

} // namespace

Backups::Backups(QString storePath)
    : m_store(std::move(storePath))
{
}

QDateTime Backups::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QDate Backups::today() const
{
    return now().date();
}

QString Backups::folder() const
{
    return QFileInfo(m_store).absolutePath() + QStringLiteral("/backups");
}

QString Backups::fileName(QDate day)
{
    return QStringLiteral("diary-%1.sqlite3").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

QString Backups::firstFileName(QDate day)
{
    return QStringLiteral("diary-%1-first.sqlite3").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

QString Backups::beforeRestoreFileName(const QDateTime &time)
{
    return QStringLiteral("diary-%1-before-restore-%2.sqlite3")
        .arg(time.date().toString(QStringLiteral("yyyy-MM-dd")), time.time().toString(QStringLiteral("HHmmss")));
}

QDate Backups::dayOfFile(const QString &name)
{
    // A before-restore copy of a second that has one already takes a number after its time.
    static const QRegularExpression shape(QStringLiteral(
        "^diary-([0-9]{4})-([0-9]{2})-([0-9]{2})(-first|-before-restore-[0-9]{6}(-[0-9]+)?)?\\.sqlite3$"));
    const QRegularExpressionMatch match = shape.match(name);
    if (!match.hasMatch())
        return QDate();
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

Backups::Result Backups::copy(const QString &target, const Progress &progress, bool newNameOnly) const
{
    Result result;
    auto fail = [&](const QString &why) {
        result.error = notBackedUp(target, why).error;
        return result;
    };
    const QFileInfo store(m_store);
    if (!store.isFile() || store.size() == 0) {
        result.diaryFault = true;
        return fail(QCoreApplication::translate("Backups", "there is no diary at %1 yet").arg(m_store));
    }

    const QString partial = partialName(target);
    removeWithSides(partial);
    const int fd = ::open(QFile::encodeName(partial).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail(systemError(errno));
    ::fchmod(fd, 0600);
    ::close(fd);

    sqlite3 *source = nullptr;
    sqlite3 *destination = nullptr;
    QString error;
    if (sqlite3_open_v2(QFile::encodeName(m_store).constData(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(source ? sqlite3_errmsg(source) : "out of memory");
        result.diaryFault = true;
    } else if (sqlite3_open_v2(QFile::encodeName(partial).constData(), &destination, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        error = QString::fromUtf8(destination ? sqlite3_errmsg(destination) : "out of memory");
    } else {
        // A reader never checkpoints the diary; the file is made whole and synced once, at the end.
        sqlite3_db_config(source, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(source, 5000);
        sqlite3_exec(destination, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
        sqlite3_exec(destination, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        error = runBackup(destination, source, progress, 256);
        const int code = sqlite3_errcode(destination) & 0xff;
        result.diaryFault = !error.isEmpty() && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT);
    }
    sqlite3_close_v2(source);
    sqlite3_close_v2(destination);
    if (!error.isEmpty()) {
        removeWithSides(partial);
        return fail(error);
    }
    syncPath(partial, O_RDONLY);

    if (const QString faults = faultsOf(partial); !faults.isNull()) {
        removeWithSides(partial);
        result.diaryFault = true;
        return fail(
            QCoreApplication::translate("Backups", "the copy failed its check (%1) and was removed").arg(faults));
    }
    const QByteArray from = QFile::encodeName(partial);
    const QByteArray to = QFile::encodeName(target);
    if ((newNameOnly ? renameToNewName(from, to) : ::rename(from.constData(), to.constData())) != 0) {
        const int saved = errno;
        removeWithSides(partial);
        return fail(systemError(saved));
    }
    syncPath(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY);
    result.ok = true;
    result.path = target;
    return result;
}

Backups::Result Backups::copyTo(const QString &target, const Progress &progress) const
{
    if (const QString why = WholeFile::refusal(target); !why.isNull())
        return notBackedUp(target, why);
    return copy(target, progress);
}

Backups::Result Backups::backUp(const Progress &progress) const
{
    const QString target = folder() + u'/' + fileName(today());
    const QFileInfo store(m_store);
    if (!store.isFile() || store.size() == 0)
        return copy(target, progress);
    QString error;
    if (!makeFolder(folder(), &error))
        return notBackedUp(target, error);
    removePartials();
    const Result result = copy(target, progress);
    if (result.ok)
        prune();
    return result;
}

Backups::Result Backups::backUpFirst() const
{
    const QString target = folder() + u'/' + firstFileName(today());
    const QFileInfo store(m_store);
    if (!store.isFile() || store.size() == 0 || QFileInfo::exists(target)) {
        Result nothing;
        nothing.ok = true;
        return nothing;
    }
    QString error;
    if (!makeFolder(folder(), &error))
        return notBackedUp(target, error);
    return copy(target, {}, true);
}

QStringList Backups::removePartials() const
{
    QStringList removed;
    const QDir dir(folder());
    for (const QString &name : dir.entryList({ QStringLiteral("diary-*.sqlite3.partial-*") }, QDir::Files)) {
        // Another process may be making a copy right now (the backup command beside the program).
        const QString tail = name.mid(name.indexOf(partialMark) + partialMark.size());
        const pid_t pid = pid_t(tail.section(u'-', 0, 0).toLongLong());
        if (pid > 0 && pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM))
            continue;
        if (QFile::remove(dir.filePath(name)))
            removed << dir.filePath(name);
    }
    return removed;
}

QStringList Backups::files() const
{
    QStringList names;
    for (const QString &name : QDir(folder()).entryList({ QStringLiteral("diary-*.sqlite3") }, QDir::Files)) {
        if (dayOfFile(name).isValid())
            names.append(name);
    }
    return names;
}

QList<QDate> Backups::copies() const
{
    QSet<QDate> days;
    for (const QString &name : files())
        days.insert(dayOfFile(name));
    QList<QDate> list(days.cbegin(), days.cend());
    std::sort(list.begin(), list.end());
    return list;
}

QList<QDate> Backups::kept(const QList<QDate> &copies, QDate today)
{
    QList<QDate> days = copies;
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    QList<QDate> keep;
    QList<QDate> rest;
    int daily = 0;
    // By rank, newest first: a clock that jumps ahead adds one day, and ages nothing.
    for (QDate day : std::as_const(days)) {
        if (day > today)
            keep.append(day);
        else if (daily < 14 && ++daily)
            keep.append(day);
        else
            rest.append(day);
    }
    QSet<int> months;
    QSet<int> years;
    for (QDate day : std::as_const(rest)) {
        const int month = day.year() * 12 + day.month();
        if (months.size() < 12 || months.contains(month)) {
            if (!months.contains(month)) {
                months.insert(month);
                keep.append(day);
            }
        } else if (!years.contains(day.year())) {
            years.insert(day.year());
            keep.append(day);
        }
    }
    std::sort(keep.begin(), keep.end());
    return keep;
}

QStringList Backups::prune() const
{
    const QStringList names = files();
    QList<QDate> days;
    for (const QString &name : names)
        days.append(dayOfFile(name));
    const QList<QDate> keep = kept(days, today());
    QStringList removed;
    for (const QString &name : names) {
        if (keep.contains(dayOfFile(name)))
            continue;
        const QString path = folder() + u'/' + name;
        if (QFile::remove(path))
            removed << path;
    }
    return removed;
}

Backups::Copy Backups::inspect(const QString &path)
{
    DiaryFile file;
    file.read(path);
    Copy copy;
    copy.path = path;
    const QFileInfo info(path);
    copy.date = dayOfFile(info.fileName());
    copy.written = info.lastModified();
    copy.kind = info.fileName().contains(QLatin1String("-before-restore-")) ? Copy::BeforeRestore
        : info.fileName().endsWith(QLatin1String("-first.sqlite3"))         ? Copy::First
                                                                            : Copy::Latest;
    copy.daysLogged = file.daysLogged();
    copy.lastLoggedDay = file.lastLoggedDay();
    copy.ownFoods = file.ownFoods();
    copy.schemaVersion = file.schemaVersion();
    copy.refusal = file.refusal();
    return copy;
}

QList<Backups::Copy> Backups::list() const
{
    QStringList names = files();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const QDate dayA = dayOfFile(a);
        const QDate dayB = dayOfFile(b);
        if (dayA != dayB)
            return dayA > dayB;
        if (rankInDay(a) != rankInDay(b))
            return rankInDay(a) < rankInDay(b);
        return a > b;
    });
    QList<Copy> list;
    for (const QString &name : std::as_const(names))
        list.append(inspect(folder() + u'/' + name));
    return list;
}

Backups::Result Backups::restore(const QString &copyPath) const
{
    Result result;
    auto fail = [&](const QString &why) {
        result.error = QCoreApplication::translate("Backups", "Could not restore %1: %2").arg(copyPath, why);
        return result;
    };
    DiaryFile file;
    file.read(copyPath);
    if (const QString refusal = file.refusal(); !refusal.isNull())
        return fail(refusal);
    // Everything that could stop the copy from taking the diary's place is settled before anything is replaced: the
    // copy is read, and brought to the diary's page size, which a diary in WAL mode cannot change.
    QString error;
    sqlite3 *source = DiaryFile::openInMemory(copyPath, &error, pageSizeOf(m_store), true);
    if (!source)
        return fail(error);
    // The restore is a change made now: the copy carries the stamps of what it changes before it takes the diary's
    // place, in the same transaction of the diary.
    if (const QString why = stampRestore(source, m_store, now().toMSecsSinceEpoch()); !why.isEmpty()) {
        sqlite3_close_v2(source);
        return fail(why);
    }

    // The diary as it is goes first into a copy of its own: a restore is never the end of anything.
    const QFileInfo store(m_store);
    if (store.isFile() && store.size() > 0) {
        const Result before = backUpBeforeRestore();
        if (!before.ok) {
            sqlite3_close_v2(source);
            return fail(QCoreApplication::translate(
                "Backups", "the diary could not be backed up first, so it was left as it is. %1")
                            .arg(before.error));
        }
        result.path = before.path;
    } else if (!makeFolder(store.absolutePath(), &error)) {
        sqlite3_close_v2(source);
        return fail(error);
    }

    sqlite3 *destination = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(QFile::encodeName(m_store).constData(), &destination, flags, nullptr) != SQLITE_OK) {
        error = QString::fromUtf8(destination ? sqlite3_errmsg(destination) : "out of memory");
    } else {
        sqlite3_busy_timeout(destination, 5000);
        sqlite3_exec(destination, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(destination, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        // One step: the whole copy in one transaction of the diary, which a reader beside it sees at once or not.
        error = runBackup(destination, source, {}, -1);
    }
    sqlite3_close_v2(destination);
    sqlite3_close_v2(source);
    ::chmod(QFile::encodeName(m_store).constData(), 0600);
    if (!error.isEmpty())
        return fail(error);
    result.ok = true;
    return result;
}

Backups::Result Backups::backUpBeforeRestore() const
{
    const QString name = beforeRestoreFileName(now());
    Result result;
    QString error;
    if (!makeFolder(folder(), &error))
        return notBackedUp(folder() + u'/' + name, error);
    removePartials();
    // Two restores within a second keep both copies.
    for (int again = 1; again < 100; ++again) {
        QString target = folder() + u'/' + name;
        if (again > 1)
            target.insert(target.size() - int(sizeof ".sqlite3") + 1, QStringLiteral("-%1").arg(again));
        if (QFileInfo::exists(target))
            continue;
        result = copy(target, {}, true);
        if (result.ok || !QFileInfo::exists(target))
            break;
    }
    if (result.ok)
        prune();
    return result;
}
