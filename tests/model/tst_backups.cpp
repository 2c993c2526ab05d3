// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/store/BackupSchedule.h"
#include "model/store/Backups.h"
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

// Gives the bytes of one logged food, encoded by Food itself, so the stored records have the form
// the program reads.
QByteArray entry(const QString &name, float amount)
{
    Food food(name, Bundle::mainBundle());
    food.setCuramount(amount);
    food.setCurunit(QStringLiteral("g"));
    return food.encodeWithCoder();
}

// Builds the value stored under a day's key. An empty list of names gives an empty array: the key
// exists but holds no food, a case listsCopies() depends on.
QCborArray record(const QStringList &names)
{
    QCborArray array;
    for (const QString &name : names)
        array.append(entry(name, 100.0f));
    return array;
}

// Gives the permission bits alone, with the file type masked off, or -1 when stat fails, which
// equals no real mode.
int modeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// A file that can't be opened reads as empty bytes, so comparing two results can't tell a missing
// file from an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// sqlite3_open creates the file if there is none, which restoreRefuses() uses to make a database
// that is not a diary. A failed QCOMPARE here leaves this helper alone; the calling test still
// runs on.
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
    // The first page, with the database header, is left as it is, so the file still opens as
    // SQLite and just a check of its contents can find the damage. For a file of 12288 bytes the
    // writes start at 4104 and 8200. A file of one page is not changed at all.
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
    void keptByRank();
    void twoRestoresInOneDay();
    void restoreOfAnotherPageSize();
    void restoreRefusesSpecialFiles_data();
    void restoreRefusesSpecialFiles();
    void failedCheckRemovesTheCopy();
    void cannotWrite_data();
    void cannotWrite();
    void madeAtTheDaysFirstChangeAndAtQuit();
    void firstCopyHoldsTheDiaryBeforeTheDaysFirstChange();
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
    // The clocks set with [this] read this field when they are called, so assigning it moves the
    // day for a Backups object that already exists.
    QDate m_today { 2026, 3, 4 };
};

void TestBackups::init()
{
    // Replacing the pointer deletes the previous case's folder with all its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_today = QDate(2026, 3, 4);
}

// Adds to the store at storePath() and does not clear it: a second call leaves earlier days and
// own foods in place. The store object is gone on return, so tests may then damage or compare the
// file.
void TestBackups::writeDiary(const QList<std::pair<QString, QStringList>> &days, int ownFoods)
{
    QDir().mkpath(QFileInfo(storePath()).absolutePath());
    Preferences store(storePath());
    QVERIFY(store.open());
    // This value is written whatever the days are, so even a diary of no days has a row in it.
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
    // A folder that is there already, open to everyone, is made the user's alone.
    QVERIFY(QDir().mkpath(folder()));
    QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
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
    // The 14 newest days, then the newest of each of the 12 months before them (February 2026, whose newest
    // remaining day is the 24th, back to March 2025), then the newest of each year before those.
    for (QDate day(2026, 2, 25); day <= today; day = day.addDays(1))
        expected << day;
    expected << QDate(2026, 2, 24);
    for (QDate month(2025, 3, 1); month < QDate(2026, 2, 1); month = month.addMonths(1))
        expected << month.addMonths(1).addDays(-1);
    expected << QDate(2025, 2, 28) << QDate(2024, 12, 31);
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

    // However old, copies are kept by their rank.
    QCOMPARE(Backups::kept({ QDate(2019, 5, 1), QDate(2019, 5, 20) }, QDate(2026, 1, 1)),
        QList<QDate>({ QDate(2019, 5, 1), QDate(2019, 5, 20) }));
}

// A clock far ahead for one run removes no more than one day more would; a copy dated after today takes no rank and
// is never removed; a day's first and before-restore copies go and stay with it.
void TestBackups::keptByRank()
{
    writeDiary({});
    QDir().mkpath(folder());
    auto make = [this](const QString &name) {
        QFile copy(folder() + u'/' + name);
        QVERIFY(copy.open(QIODevice::WriteOnly));
    };
    QList<QDate> days;
    // Fourteen days of March 2026, and the last day of each of the ten months before February.
    for (int d = 1; d <= 14; ++d)
        days << QDate(2026, 3, d);
    for (int m = 1; m <= 10; ++m)
        days << QDate(2026, 3, 1).addMonths(-m).addDays(-1);
    for (QDate day : std::as_const(days))
        make(Backups::fileName(day));
    make(Backups::firstFileName(QDate(2026, 3, 14)));
    make(Backups::beforeRestoreFileName(QDateTime(QDate(2026, 3, 1), QTime(9, 30, 5))));
    make(Backups::firstFileName(QDate(2026, 1, 15)));
    const QStringList before = Backups(storePath()).files();
    QCOMPARE(before.size(), 27);

    Backups backups(storePath());
    QDate today(2039, 3, 15);
    backups.setClock([&today] { return noon(today); });
    const Backups::Result ahead = backups.backUp();
    QVERIFY2(ahead.ok, qPrintable(ahead.error));
    // The copy of 2039 takes the first rank; 1 March is then the newest of its month beyond the 14 days, so every
    // copy stays, but for 15 January's first copy, whose day is not the newest of January.
    QStringList expected = before;
    expected.removeOne(Backups::firstFileName(QDate(2026, 1, 15)));
    expected << Backups::fileName(QDate(2039, 3, 15));
    expected.sort();
    QCOMPARE(backups.files(), expected);

    // The clock is right again: the copy of 2039 stays, and takes no rank from the days that are.
    today = QDate(2026, 3, 15);
    QVERIFY(backups.backUp().ok);
    expected << Backups::fileName(today);
    expected.sort();
    QCOMPARE(backups.files(), expected);
    today = QDate(2026, 3, 16);
    QVERIFY(backups.backUp().ok);
    // 2 March leaves the 14 days, and 1 March (with its before-restore copy) is no longer March's newest beyond them.
    expected << Backups::fileName(today);
    expected.removeOne(Backups::fileName(QDate(2026, 3, 1)));
    expected.removeOne(Backups::beforeRestoreFileName(QDateTime(QDate(2026, 3, 1), QTime(9, 30, 5))));
    expected.sort();
    QCOMPARE(backups.files(), expected);
    QVERIFY(Backups::kept({ QDate(2030, 1, 1) }, QDate(2026, 1, 1)).contains(QDate(2030, 1, 1)));
}

// Each restore keeps the diary as it found it in a file of its own, whatever is backed up after: every earlier state
// is still in a file at the end of the day.
void TestBackups::twoRestoresInOneDay()
{
    writeDiary({ { QStringLiteral("2026_03_01"), { QStringLiteral("Bananas, raw") } } });
    Backups backups(storePath());
    QTime time(9, 0);
    backups.setClock([this, &time] { return QDateTime(m_today, time); });
    const QString copyA = m_dir->filePath(QStringLiteral("a.sqlite3"));
    QVERIFY(backups.copyTo(copyA).ok);
    writeDiary({ { QStringLiteral("2026_03_02"), { QStringLiteral("Apples, raw") } } }, 0);
    const QString copyB = m_dir->filePath(QStringLiteral("b.sqlite3"));
    QVERIFY(backups.copyTo(copyB).ok);
    writeDiary({ { QStringLiteral("2026_03_04"), { QStringLiteral("Cheese, feta") } } }, 0);
    const auto state0 = prefsRows(storePath());
    QVERIFY(backups.backUp().ok);

    const Backups::Result first = backups.restore(copyA);
    QVERIFY2(first.ok, qPrintable(first.error));
    const auto state1 = prefsRows(storePath());
    QVERIFY(backups.backUp().ok);
    // Within the same second as well.
    const Backups::Result second = backups.restore(copyB);
    QVERIFY2(second.ok, qPrintable(second.error));
    const auto state2 = prefsRows(storePath());
    QVERIFY(backups.backUp().ok);
    const Backups::Result third = backups.restore(copyA);
    QVERIFY2(third.ok, qPrintable(third.error));
    QVERIFY(backups.backUp().ok);

    QCOMPARE(QFileInfo(first.path).fileName(), QStringLiteral("diary-2026-03-04-before-restore-090000.sqlite3"));
    QCOMPARE(QFileInfo(second.path).fileName(), QStringLiteral("diary-2026-03-04-before-restore-090000-2.sqlite3"));
    QCOMPARE(prefsRows(first.path), state0);
    QCOMPARE(prefsRows(second.path), state1);
    QCOMPARE(prefsRows(third.path), state2);
    QList<QList<std::pair<QString, QByteArray>>> inFiles;
    for (const Backups::Copy &copy : backups.list())
        inFiles << prefsRows(copy.path);
    QCOMPARE(backups.list().size(), 4);
    for (const auto &state : { state0, state1, state2 })
        QVERIFY(inFiles.contains(state));
    QCOMPARE(backups.list().constFirst().path, folder() + QStringLiteral("/diary-2026-03-04.sqlite3"));
    for (const Backups::Copy &copy : backups.list())
        QCOMPARE(copy.refusal, QString());
}

// A copy made with pages of 1,024 bytes goes into a diary of 4,096, checked before anything is replaced.
void TestBackups::restoreOfAnotherPageSize()
{
    writeDiary({ { QStringLiteral("2026_03_01"), { QStringLiteral("Bananas, raw") } } });
    const QString copy = m_dir->filePath(QStringLiteral("small-pages.sqlite3"));
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    QVERIFY(backups.copyTo(copy).ok);
    exec(copy, "PRAGMA journal_mode = DELETE; PRAGMA page_size = 1024; VACUUM");
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(copy).constData(), &db), SQLITE_OK);
        sqlite3_stmt *query = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &query, nullptr);
        QCOMPARE(sqlite3_step(query), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(query, 0), 1024);
        sqlite3_finalize(query);
        sqlite3_close(db);
    }
    const auto then = prefsRows(copy);
    writeDiary({ { QStringLiteral("2026_03_04"), { QStringLiteral("Apples, raw") } } }, 0);
    Preferences program(storePath());
    QVERIFY(program.open());

    const Backups::Result result = backups.restore(copy);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(prefsRows(storePath()), then);
    QCOMPARE(Backups::inspect(storePath()).refusal, QString());
    QVERIFY(program.open());
    QVERIFY2(program.setObjectForKey(record({ QStringLiteral("Apples, raw") }), QStringLiteral("2026_03_05")),
        qPrintable(program.errorString()));
}

void TestBackups::restoreRefusesSpecialFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("link to /dev/zero") << QStringLiteral("zero");
    QTest::addRow("FIFO") << QStringLiteral("fifo");
    QTest::addRow("folder") << QStringLiteral("folder");
}

// A name in backups/ that is no regular file is refused at once: nothing reads a device without end or waits on a
// FIFO.
void TestBackups::restoreRefusesSpecialFiles()
{
    QFETCH(QString, kind);
    writeDiary({ { QStringLiteral("2026_03_01"), { QStringLiteral("Bananas, raw") } } });
    QVERIFY(QDir().mkpath(folder()));
    const QString path = folder() + QStringLiteral("/diary-2026-03-02.sqlite3");
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"zero")
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(path));
    const QByteArray diary = contents(storePath());
    Backups backups(storePath());
    QCOMPARE(Backups::inspect(path).refusal, QStringLiteral("cannot read %1: it is not a regular file").arg(path));
    const Backups::Result result = backups.restore(path);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QStringLiteral("it is not a regular file")), qPrintable(result.error));
    QCOMPARE(contents(storePath()), diary);
}

void TestBackups::failedCheckRemovesTheCopy()
{
    // Many long names make the record spill over many pages, so that damagePages() has pages to
    // hit.
    QStringList many;
    for (int k = 0; k < 400; ++k)
        many << QStringLiteral("Food number %1 with a long name to fill pages").arg(k);
    writeDiary({ { QStringLiteral("2026_03_01"), many } });
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    // The clock is already set, but it reads m_today when asked, so the good copy is dated 3
    // March.
    m_today = QDate(2026, 3, 3);
    const Backups::Result good = backups.backUp();
    QVERIFY2(good.ok, qPrintable(good.error));

    damagePages(storePath());
    m_today = QDate(2026, 3, 4);
    const Backups::Result result = backups.backUp();
    QVERIFY(!result.ok);
    // The copy fails because its source is damaged, and the result tells this apart from a copy
    // that could not be written.
    QVERIFY(result.diaryFault);
    QVERIFY2(result.error.contains(QStringLiteral("failed its check")), qPrintable(result.error));
    QVERIFY2(result.error.contains(QStringLiteral("was removed")), qPrintable(result.error));
    // The failed attempt leaves neither a file for 4 March nor a hidden one, and the good copy of
    // the day before survives.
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
    m_today = m_today.addDays(1);
    again.storeWritten();
    QCoreApplication::processEvents();
    QCOMPARE(made.size(), 2);
}

// A mistake and a quit replace the day's latest copy; the -first copy still holds the morning's diary, before any
// change of the day, and is never replaced. The list shows each with its time and kind.
void TestBackups::firstCopyHoldsTheDiaryBeforeTheDaysFirstChange()
{
    writeDiary({ { QStringLiteral("2026_03_01"), { QStringLiteral("Bananas, raw") } } });
    const auto morning = prefsRows(storePath());
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    const QString first = folder() + QStringLiteral("/diary-2026-03-04-first.sqlite3");
    {
        Preferences store(storePath());
        QVERIFY(store.open());
        BackupSchedule schedule(&backups, &store);
        schedule.setDelay(0);
        QVERIFY(!QFileInfo::exists(first));
        // The day's first change: the copy is made before it reaches the file.
        QVERIFY(store.setObjectForKey(record({ QStringLiteral("Apples, raw") }), QStringLiteral("2026_03_04")));
        QVERIFY(QFileInfo::exists(first));
        QCOMPARE(prefsRows(first), morning);
        QCoreApplication::processEvents();
        // The mistake, then the quit: the latest copy has it, the first does not.
        QVERIFY(store.setObjectForKey(record({}), QStringLiteral("2026_03_01")));
        schedule.quitting();
        QCOMPARE(prefsRows(folder() + QStringLiteral("/diary-2026-03-04.sqlite3")), prefsRows(storePath()));
        QCOMPARE(prefsRows(first), morning);
    }
    // Started again the same day, and changed again: the first copy stays as it was.
    {
        Preferences store(storePath());
        QVERIFY(store.open());
        BackupSchedule schedule(&backups, &store);
        QVERIFY(store.setObjectForKey(record({ QStringLiteral("Milk") }), QStringLiteral("2026_03_04")));
        QCOMPARE(prefsRows(first), morning);
    }
    const QList<Backups::Copy> copies = backups.list();
    QCOMPARE(copies.size(), 2);
    QCOMPARE(copies[0].kind, Backups::Copy::Latest);
    QCOMPARE(copies[1].kind, Backups::Copy::First);
    QCOMPARE(copies[1].path, first);
    QCOMPARE(copies[1].daysLogged, 1);
    QVERIFY(copies[1].written.isValid());
    QVERIFY(copies[1].written <= copies[0].written);
}

void TestBackups::listsCopies()
{
    // 2026_02_28 gets an empty record. It must not count as a logged day, so this copy reports one
    // day, 27 February.
    writeDiary(
        { { QStringLiteral("2026_02_27"), { QStringLiteral("Bananas, raw") } }, { QStringLiteral("2026_02_28"), {} } },
        2);
    Backups backups(storePath());
    backups.setClock([this] { return noon(m_today); });
    m_today = QDate(2026, 3, 1);
    QVERIFY(backups.backUp().ok);
    // These days join the earlier ones, so the second copy counts 27 February and 2 March; the
    // empty 3 March is left out. No own foods are added, and the two from before remain.
    writeDiary({ { QStringLiteral("2026_03_02"), { QStringLiteral("Bananas, raw"), QStringLiteral("Apples, raw") } },
                   { QStringLiteral("2026_03_03"), {} } },
        0);
    m_today = QDate(2026, 3, 4);
    QVERIFY(backups.backUp().ok);

    // The list puts the newest copy first, while copies() in the pruning test gives the oldest
    // first.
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
    QCOMPARE(result.path, folder() + QStringLiteral("/diary-2026-03-05-before-restore-120000.sqlite3"));
    QCOMPARE(prefsRows(storePath()), then);
    QCOMPARE(prefsRows(result.path), now);
    QVERIFY(program.open());
    QVERIFY(program.objectForKey(QStringLiteral("2026_03_04")).isUndefined());
    QVERIFY2(program.setObjectForKey(record({ QStringLiteral("Apples, raw") }), QStringLiteral("2026_03_05")),
        qPrintable(program.errorString()));

    // The copy that the restore made can be put back in turn.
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
    // The 9 here must match the user_version set in restoreRefuses() and stay above
    // Preferences::schemaVersion, or the copy would no longer count as newer.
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
    // Every kind starts from a copy that is good, so the change made in the switch is the one
    // reason for the refusal.
    QVERIFY(backups.copyTo(copy).ok);
    switch (kind) {
    case BadCopy::Newer:
        exec(copy, "PRAGMA user_version = 9");
        break;
    case BadCopy::Damaged:
        damagePages(copy);
        break;
    case BadCopy::NotADiary:
        // The good copy has to go first; otherwise the table would be added to a real diary.
        QFile::remove(copy);
        exec(copy, "CREATE TABLE notes (text TEXT)");
        break;
    case BadCopy::NotADatabase: {
        // The braces end the life of the file object, which flushes and closes it before the bytes
        // are read below.
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Date,Food\n2026-01-01,Bread\n");
        break;
    }
    }
    const QByteArray diary = contents(storePath());
    const QByteArray copyBytes = contents(copy);
    // inspect() gives the same reason that restore() then puts in its error, so a copy can be
    // judged without trying to restore it.
    QCOMPARE(Backups::inspect(copy).refusal.contains(reason), true);

    const Backups::Result result = backups.restore(copy);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.startsWith(QStringLiteral("Could not restore %1: ").arg(copy)), qPrintable(result.error));
    QVERIFY2(result.error.contains(reason), qPrintable(result.error));
    QCOMPARE(contents(storePath()), diary);
    QCOMPARE(contents(copy), copyBytes);
    // No backups folder has appeared: the refusal comes before the diary's own copy would be made.
    QVERIFY(!QFileInfo::exists(folder()));
}

// SIGKILL in the middle of a copy: the diary is whole, no copy carries a day's name, and what the copy left is
// removed at the next start.
void TestBackups::killedDuringCopy()
{
    // The diary must be large enough to be copied in several steps, or the child would never see a
    // copy partly done.
    QStringList many;
    for (int k = 0; k < 3000; ++k)
        many << QStringLiteral("Food number %1 with a name long enough to fill many pages of the diary").arg(k);
    QList<std::pair<QString, QStringList>> days;
    // The key's pattern has room for one digit, hence no more than nine days.
    for (int d = 1; d <= 9; ++d)
        days.append({ QStringLiteral("2026_02_0%1").arg(d), many });
    writeDiary(days);
    const auto rows = prefsRows(storePath());

    // The child uses this pipe to say that it has reached the middle of the copy, so the kill
    // needs no guess at timing.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        Backups backups(storePath());
        backups.setClock([] { return noon(QDate(2026, 3, 4)); });
        backups.backUp([&](int copied, int total) {
            // Acts when some pages are copied and some are not. The child then reports and sleeps
            // in pause(), so the signal finds it there.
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
    // The parent has closed its own writing end, so if the child ends without reporting, read
    // gives 0 and the test fails where it would otherwise wait for ever.
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    ::close(ready[0]);
    // SIGKILL can't be caught, so the child runs no destructor and nothing is tidied up.
    QCOMPARE(::kill(child, SIGKILL), 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    QVERIFY(WIFSIGNALED(status));

    QCOMPARE(prefsRows(storePath()), rows);
    const QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    // With an empty list the loop below would pass without checking a name.
    QVERIFY(!left.isEmpty());
    for (const QString &name : left)
        QVERIFY2(name.contains(QStringLiteral(".partial-")), qPrintable(name));

    Backups backups(storePath());
    backups.setClock([] { return noon(QDate(2026, 3, 4)); });
    // Constructing the schedule is itself what removes the unfinished files; no change, quit or
    // event is needed.
    BackupSchedule start(&backups);
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(backups.backUp().ok);
    QCOMPARE(prefsRows(folder() + QStringLiteral("/diary-2026-03-04.sqlite3")), rows);
}

// Runs without a GUI but with a QCoreApplication, which the processEvents() calls above need.
QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
