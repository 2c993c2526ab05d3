// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/BackupSchedule.h"
#include "model/store/Backups.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/store/Preferences.h"

#include "FullDisk.h"
#include "StoreHolder.h"

#include <QCborArray>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray entry(const QString &name, float amount)
{
    Food food(name, Bundle::mainBundle());
    food.setCuramount(amount);
    food.setCurunit(QStringLiteral("g"));
    return food.encodeWithCoder();
}

QCborArray record(const QStringList &names)
{
    QCborArray array;
    for (const QString &name : names)
        array.append(entry(name, 100.0f));
    return array;
}

int modeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void exec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Overwrites the middle of every page after the first: the tables' pages no longer hold what their headers say.
void damagePages(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    for (qint64 page = 4096; page < size; page += 4096) {
        file.seek(page + 8);
        file.write(QByteArray(64, '\x5a'));
    }
}

// A day's date as the stub clock gives it: noon, so no time zone moves it to another day.
QDateTime noon(QDate day)
{
    return QDateTime(day, QTime(12, 0));
}

} // namespace

class TestBackups : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void copyIsCheckedAndPrivate();
    void keepingRuleOver800Days();
    void failedCheckRemovesTheCopy();
    void cannotWrite_data();
    void cannotWrite();
    void madeAtTheDaysFirstChangeAndAtQuit();
    void listsCopies();
    void restoreGoodCopy();
    void restoreRefuses_data();
    void restoreRefuses();
    void killedDuringCopy();

private:
    QString storePath() const { return m_dir->filePath(QStringLiteral("diary/diary.sqlite3")); }
    QString folder() const { return m_dir->filePath(QStringLiteral("diary/backups")); }
    // A diary of the given days and one own food.
    void writeDiary(const QList<std::pair<QString, QStringList>> &days, int ownFoods = 1);

    std::unique_ptr<QTemporaryDir> m_dir;
    QDate m_today { 2026, 3, 4 };
};

void TestBackups::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_today = QDate(2026, 3, 4);
}

void TestBackups::writeDiary(const QList<std::pair<QString, QStringList>> &days, int ownFoods)
{
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    Preferences store(storePath());
    QVERIFY(store.open());
    QList<std::pair<QString, QCborValue>> values { { QStringLiteral("RDAs"), QCborArray { 2000.0, 50.0 } } };
    for (const auto &[key, names] : days)
        values.append({ key, record(names) });
    QVERIFY(store.setObjectsForKeys(values));
    for (int k = 0; k < ownFoods; ++k)
        QVERIFY(store.setFoodRow({ QStringLiteral("Own food %1").arg(k), "<food name=\"x\"/>", std::nullopt, false }));
}

void TestBackups::copyIsCheckedAndPrivate()
{
    writeDiary({ { QStringLiteral("2026_03_01"), { QStringLiteral("Bananas, raw") } } });
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    // The program writes on while the copy is made: the copy is still one consistent state of the diary.
    Preferences writer(storePath());
    QVERIFY(writer.open());
    int steps = 0;
    const Backups::Result result = backups.backUp([&](int, int) {
        writer.setObjectForKey(record({ QStringLiteral("Apples, raw, with skin") }), QStringLiteral("2026_03_04"));
        ++steps;
        return true;
    });
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.path, folder() + QStringLiteral("/diary-2026-03-04.sqlite3"));
    QVERIFY(steps > 0);
    QCOMPARE(modeOf(folder()), 0700);
    QCOMPARE(modeOf(result.path), 0600);
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList { QFileInfo(result.path).fileName() });
    const auto copied = prefsRows(result.path);
    QVERIFY(copied.size() >= 2);
    QVERIFY(copied == prefsRows(storePath()) || copied.size() + 1 == prefsRows(storePath()).size());

    // A copy to any file: the same content, written whole.
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere.sqlite3"));
    QVERIFY(backups.copyTo(elsewhere).ok);
    QCOMPARE(prefsRows(elsewhere), prefsRows(storePath()));
    QCOMPARE(Backups::inspect(elsewhere).refusal, QString());
}

void TestBackups::keepingRuleOver800Days()
{
    writeDiary({});
    QDir().mkpath(folder());
    Backups backups(storePath());
    QDate today(2024, 1, 1);
    backups.setClock([&today] { return noon(today); });
    for (int day = 0; day < 800; ++day, today = today.addDays(1)) {
        QFile copy(folder() + u'/' + Backups::fileName(today));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.close();
        backups.prune();
    }
    today = today.addDays(-1);
    QCOMPARE(today, QDate(2026, 3, 10));

    QList<QDate> expected;
    // The newest of each year before the last twelve months: 2024's last day, and 2025's last before April.
    expected << QDate(2024, 12, 31) << QDate(2025, 3, 31);
    // The newest of each of the last twelve months, April 2025 to February 2026.
    for (QDate month(2025, 4, 1); month < QDate(2026, 3, 1); month = month.addMonths(1))
        expected << month.addMonths(1).addDays(-1);
    // The last 14 days.
    for (QDate day(2026, 2, 25); day <= today; day = day.addDays(1))
        expected << day;
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    QCOMPARE(backups.copies(), expected);
    QCOMPARE(Backups::kept(expected, today), expected);

    // Files that are not copies are not the rule's to remove.
    QFile other(folder() + QStringLiteral("/notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    backups.prune();
    QVERIFY(other.exists());

    // The newest copy stays however old it is.
    QCOMPARE(Backups::kept({ QDate(2019, 5, 1), QDate(2019, 5, 20) }, QDate(2026, 1, 1)),
        QList<QDate> { QDate(2019, 5, 20) });
}

void TestBackups::failedCheckRemovesTheCopy()
{
    QStringList many;
    for (int k = 0; k < 400; ++k)
        many << QStringLiteral("Food number %1 with a long name to fill pages").arg(k);
    writeDiary({ { QStringLiteral("2026_03_01"), many } });
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    m_today = QDate(2026, 3, 3);
    const Backups::Result good = backups.backUp();
    QVERIFY2(good.ok, qPrintable(good.error));

    damagePages(storePath());
    m_today = QDate(2026, 3, 4);
    const Backups::Result result = backups.backUp();
    QVERIFY(!result.ok);
    QVERIFY(result.diaryFault);
    QVERIFY2(result.error.contains(QStringLiteral("failed its check")), qPrintable(result.error));
    QVERIFY2(result.error.contains(QStringLiteral("was removed")), qPrintable(result.error));
    QCOMPARE(
        QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList { Backups::fileName(QDate(2026, 3, 3)) });
}

enum class Obstacle { ReadOnlyFolder, FullDisk };

void TestBackups::cannotWrite_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addRow("read-only backups folder") << Obstacle::ReadOnlyFolder;
    QTest::addRow("full disk") << Obstacle::FullDisk;
}

// The copy fails and says so once; the diary, its own writes and the earlier copies are untouched.
void TestBackups::cannotWrite()
{
    QFETCH(Obstacle, obstacle);
    QStringList many;
    for (int k = 0; k < 100; ++k)
        many << QStringLiteral("Food number %1").arg(k);
    writeDiary({ { QStringLiteral("2026_03_01"), many } });
    QVERIFY(QDir().mkpath(folder()));
    const QByteArray before = contents(storePath());

    auto attempt = [this]() -> int {
        Backups backups(storePath());
        QDate today(2026, 3, 4);
        backups.setClock([&today] { return noon(today); });
        BackupSchedule schedule(&backups);
        schedule.setDelay(0);
        int failures = 0;
        QString message;
        QObject::connect(&schedule, &BackupSchedule::backupFailed, [&](const QString &why) {
            ++failures;
            message = why;
        });
        schedule.storeWritten();
        QCoreApplication::processEvents();
        today = today.addDays(1);
        schedule.storeWritten();
        QCoreApplication::processEvents();
        schedule.quitting();
        if (failures != 1)
            return 1;
        if (!message.startsWith(QStringLiteral("Could not back up the diary to ")))
            return 2;
        if (!QDir(backups.folder()).entryList(QDir::Files | QDir::Hidden).isEmpty())
            return 3;
        return 0;
    };
    if (obstacle == Obstacle::FullDisk) {
        FullDisk full;
        QCOMPARE(attempt(), 0);
    } else if (::geteuid() != 0) {
        QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(attempt(), 0);
        QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    } else {
        // Root writes into any folder: the attempt runs as nobody, in a folder that nobody may only read.
        const passwd *nobody = ::getpwnam("nobody");
        if (!nobody)
            QSKIP("no user nobody to run as");
        const QByteArray top = QFile::encodeName(m_dir->path());
        QCOMPARE(::chmod(top.constData(), 0755), 0);
        for (const QString &path : { m_dir->filePath(QStringLiteral("diary")), storePath(), folder() })
            QCOMPARE(::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        for (const char *suffix : { "-wal", "-shm" })
            ::chown(QFile::encodeName(storePath() + QLatin1String(suffix)).constData(), nobody->pw_uid, nobody->pw_gid);
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0500), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                ::_exit(100);
            ::_exit(attempt());
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
    QCOMPARE(contents(storePath()), before);
    // The diary's own writes go on.
    Preferences store(storePath());
    QVERIFY(store.open());
    QVERIFY2(store.setObjectForKey(record({ QStringLiteral("Bananas, raw") }), QStringLiteral("2026_03_05")),
        qPrintable(store.errorString()));
}

void TestBackups::madeAtTheDaysFirstChangeAndAtQuit()
{
    writeDiary({ { QStringLiteral("2026_03_01"), { QStringLiteral("Bananas, raw") } } });
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    QStringList made;
    {
        // The store's own write path tells of each change; the copy follows once the write is done.
        Preferences store(storePath());
        QVERIFY(store.open());
        BackupSchedule schedule(&backups, &store);
        schedule.setDelay(0);
        QObject::connect(&schedule, &BackupSchedule::backedUp, [&made](const QString &path) { made << path; });
        schedule.quitting();
        QCOMPARE(made, QStringList());
        QVERIFY(store.setObjectForKey(record({ QStringLiteral("Apples, raw") }), QStringLiteral("2026_03_04")));
        QCOMPARE(made, QStringList());
        QCoreApplication::processEvents();
        QCOMPARE(made, QStringList { folder() + QStringLiteral("/diary-2026-03-04.sqlite3") });
        QCOMPARE(prefsRows(made.first()), prefsRows(storePath()));
        schedule.quitting();
        QCOMPARE(made.size(), 1);
        m_today = m_today.addDays(1);
        schedule.storeWritten();
        QCoreApplication::processEvents();
        QCOMPARE(made.size(), 2);
        QCOMPARE(made.last(), folder() + QStringLiteral("/diary-2026-03-05.sqlite3"));
        schedule.storeWritten();
        QCoreApplication::processEvents();
        QCOMPARE(made.size(), 2);
        schedule.quitting();
        QCOMPARE(made.size(), 3);
        QCOMPARE(made.last(), made.at(1));
    }
    // Started again the same day: today's copy is there, so only a change and the quit make one.
    made.clear();
    BackupSchedule again(&backups);
    again.setDelay(0);
    QObject::connect(&again, &BackupSchedule::backedUp, [&made](const QString &path) { made << path; });
    again.quitting();
    again.storeWritten();
    QCoreApplication::processEvents();
    QCOMPARE(made.size(), 0);
    again.quitting();
    QCOMPARE(made.size(), 1);

    // After a restore today's copy is the diary as it was before: nothing replaces it that day, the next day does.
    const QByteArray held = contents(made.last());
    again.holdToday();
    again.storeWritten();
    QCoreApplication::processEvents();
    again.quitting();
    QCOMPARE(made.size(), 1);
    QCOMPARE(contents(made.last()), held);
    m_today = m_today.addDays(1);
    again.storeWritten();
    QCoreApplication::processEvents();
    QCOMPARE(made.size(), 2);
}

void TestBackups::listsCopies()
{
    writeDiary(
        { { QStringLiteral("2026_02_27"), { QStringLiteral("Bananas, raw") } }, { QStringLiteral("2026_02_28"), {} } },
        2);
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    m_today = QDate(2026, 3, 1);
    QVERIFY(backups.backUp().ok);
    writeDiary({ { QStringLiteral("2026_03_02"), { QStringLiteral("Bananas, raw"), QStringLiteral("Apples, raw") } },
                   { QStringLiteral("2026_03_03"), {} } },
        0);
    m_today = QDate(2026, 3, 4);
    QVERIFY(backups.backUp().ok);

    const QList<Backups::Copy> copies = backups.list();
    QCOMPARE(copies.size(), 2);
    QCOMPARE(copies[0].date, QDate(2026, 3, 4));
    QCOMPARE(copies[0].daysLogged, 2);
    QCOMPARE(copies[0].lastLoggedDay, QDate(2026, 3, 2));
    QCOMPARE(copies[0].ownFoods, 2);
    QCOMPARE(copies[0].schemaVersion, Preferences::schemaVersion);
    QCOMPARE(copies[0].refusal, QString());
    QCOMPARE(copies[1].date, QDate(2026, 3, 1));
    QCOMPARE(copies[1].daysLogged, 1);
    QCOMPARE(copies[1].lastLoggedDay, QDate(2026, 2, 27));
    QCOMPARE(copies[1].ownFoods, 2);
}

void TestBackups::restoreGoodCopy()
{
    writeDiary({ { QStringLiteral("2026_03_01"), { QStringLiteral("Bananas, raw") } } });
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    m_today = QDate(2026, 3, 2);
    const QString copy = backups.backUp().path;
    const auto then = prefsRows(copy);
    writeDiary({ { QStringLiteral("2026_03_04"), { QStringLiteral("Apples, raw") } } }, 0);
    const auto now = prefsRows(storePath());
    QVERIFY(then != now);

    // A program holding the store open reads the restored diary once it reads again.
    Preferences program(storePath());
    QVERIFY(program.open());
    QVERIFY(!program.objectForKey(QStringLiteral("2026_03_04")).isUndefined());

    m_today = QDate(2026, 3, 5);
    const Backups::Result result = backups.restore(copy);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.path, folder() + QStringLiteral("/diary-2026-03-05.sqlite3"));
    QCOMPARE(prefsRows(storePath()), then);
    QCOMPARE(prefsRows(result.path), now);
    QVERIFY(program.open());
    QVERIFY(program.objectForKey(QStringLiteral("2026_03_04")).isUndefined());
    QVERIFY2(program.setObjectForKey(record({ QStringLiteral("Apples, raw") }), QStringLiteral("2026_03_05")),
        qPrintable(program.errorString()));

    // Today's own copy can be put back too: it is read before the diary's copy takes its name.
    const auto restored = prefsRows(storePath());
    const Backups::Result again = backups.restore(result.path);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(prefsRows(storePath()), now);
    QCOMPARE(prefsRows(again.path), restored);
}

enum class BadCopy { Newer, Damaged, NotADiary, NotADatabase };

void TestBackups::restoreRefuses_data()
{
    QTest::addColumn<BadCopy>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addRow("newer version") << BadCopy::Newer << QStringLiteral("newer version of the program (version 9;");
    QTest::addRow("fails the check") << BadCopy::Damaged << QStringLiteral("fails the database check");
    QTest::addRow("another program's database") << BadCopy::NotADiary << QStringLiteral("not a diary");
    QTest::addRow("no database at all") << BadCopy::NotADatabase << QStringLiteral("not a diary");
}

void TestBackups::restoreRefuses()
{
    QFETCH(BadCopy, kind);
    QFETCH(QString, reason);
    QStringList many;
    for (int k = 0; k < 400; ++k)
        many << QStringLiteral("Food number %1 with a long name to fill pages").arg(k);
    writeDiary({ { QStringLiteral("2026_03_01"), many } });
    const QString copy = m_dir->filePath(QStringLiteral("copy.sqlite3"));
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    QVERIFY(backups.copyTo(copy).ok);
    switch (kind) {
    case BadCopy::Newer:
        exec(copy, "PRAGMA user_version = 9");
        break;
    case BadCopy::Damaged:
        damagePages(copy);
        break;
    case BadCopy::NotADiary:
        QFile::remove(copy);
        exec(copy, "CREATE TABLE notes (text TEXT)");
        break;
    case BadCopy::NotADatabase: {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Date,Food\n2026-01-01,Bread\n");
        break;
    }
    }
    const QByteArray diary = contents(storePath());
    const QByteArray copyBytes = contents(copy);
    QCOMPARE(Backups::inspect(copy).refusal.contains(reason), true);

    const Backups::Result result = backups.restore(copy);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.startsWith(QStringLiteral("Could not restore %1: ").arg(copy)), qPrintable(result.error));
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QCOMPARE(contents(storePath()), diary);
    QCOMPARE(contents(copy), copyBytes);
    QVERIFY(!QFileInfo::exists(folder()));
}

// SIGKILL in the middle of a copy: the diary is whole, no copy carries a day's name, and what the copy left is
// removed at the next start.
void TestBackups::killedDuringCopy()
{
    QStringList many;
    for (int k = 0; k < 3000; ++k)
        many << QStringLiteral("Food number %1 with a name long enough to fill many pages of the diary").arg(k);
    QList<std::pair<QString, QStringList>> days;
    for (int d = 1; d <= 9; ++d)
        days.append({ QStringLiteral("2026_02_0%1").arg(d), many });
    writeDiary(days);
    const auto rows = prefsRows(storePath());

    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        Backups backups(storePath());
        backups.setClock([] { return noon(QDate(2026, 3, 4)); });
        backups.backUp([&](int copied, int total) {
            if (copied > 0 && copied < total) {
                (void)::write(ready[1], "x", 1);
                ::pause();
            }
            return true;
        });
        ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    ::close(ready[0]);
    QCOMPARE(::kill(child, SIGKILL), 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    QVERIFY(WIFSIGNALED(status));

    QCOMPARE(prefsRows(storePath()), rows);
    const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(!left.isEmpty());
    for (const QString &name : left)
        QVERIFY2(name.contains(QStringLiteral(".partial-")), qPrintable(name));

    Backups backups(storePath());
    backups.setClock([] { return noon(QDate(2026, 3, 4)); });
    BackupSchedule start(&backups);
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(backups.backUp().ok);
    QCOMPARE(prefsRows(folder() + QStringLiteral("/diary-2026-03-04.sqlite3")), rows);
}

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
