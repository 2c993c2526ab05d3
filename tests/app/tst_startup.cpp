// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up against a diary that cannot be read now, may never be read by this program, or whose lock is in the way;
// and signals while a start-up message is open.
#include "app/desktop/SingleInstance.h"
#include "app/desktop/StoreGate.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"

#include "BoxAnswer.h"
#include "OtherUser.h"
#include "ProgramHome.h"
#include "StoreHolder.h"

#include <QApplication>
#include <QCborArray>
#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The program as the user starts it, with its data and settings in a folder of the test's own.
class Program
{
public:
    enum class As { Self, Nobody };
    struct Options
    {
        As as = As::Self;
        // A file size limit, which fails every write to the store as a full disk does.
        rlim_t fileSizeLimit = RLIM_INFINITY;
    };

    Program(const QString &home, Options options)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        process.setProcessEnvironment(env);
        const passwd *user = options.as == As::Nobody ? nobody() : nullptr;
        const uid_t uid = user ? user->pw_uid : 0;
        const gid_t gid = user ? user->pw_gid : 0;
        const rlim_t limit = options.fileSizeLimit;
        process.setChildProcessModifier([uid, gid, limit] {
            if (limit != RLIM_INFINITY) {
                std::signal(SIGXFSZ, SIG_IGN);
                rlimit limited {};
                ::getrlimit(RLIMIT_FSIZE, &limited);
                limited.rlim_cur = limit;
                ::setrlimit(RLIMIT_FSIZE, &limited);
            }
            if (uid != 0 && (::setgid(gid) != 0 || ::setuid(uid) != 0))
                ::_exit(100);
        });
        QString why;
        const QString program = user ? programFor(user, &why) : QStringLiteral(ND_PROGRAM);
        if (program.isEmpty())
            qWarning("%s", qPrintable(why));
        process.start(program, {});
    }
    explicit Program(const QString &home)
        : Program(home, Options {})
    {
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // Never to process 0, which is this test's whole group, once the program has ended.
    void signal(int number)
    {
        if (const pid_t pid = pid_t(process.processId()); pid > 0)
            ::kill(pid, number);
    }
    // Waits for a line on standard error that holds the text; everything read so far is kept in errors.
    bool saidOnStderr(const QByteArray &text, int timeoutMs = 15000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!errors.contains(text) && !deadline.hasExpired()) {
            process.waitForReadyRead(50);
            errors += process.readAllStandardError();
            if (process.state() == QProcess::NotRunning) {
                errors += process.readAllStandardError();
                break;
            }
        }
        return errors.contains(text);
    }
    bool endsWith(int exitCode, int timeoutMs = 10000)
    {
        if (!process.waitForFinished(timeoutMs))
            return false;
        errors += process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == exitCode;
    }

    QProcess process;
    QByteArray errors;
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The diary of tests/fixtures, which holds entries on two days, targets of its own and the last day shown.
void installDiary(const QTemporaryDir &home)
{
    QVERIFY(QDir().mkpath(folderOf(home)));
    QVERIFY(QFile::copy(QStringLiteral(ND_FIXTURES "/diary-v1.sqlite3"), storeOf(home)));
    QVERIFY(QFile::setPermissions(storeOf(home), QFile::ReadOwner | QFile::WriteOwner));
}

// A lock file as a program that has since died leaves it.
qint64 leaveDeadLock(const QString &lockPath)
{
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? qint64(child) : -1;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void busyStoreAsksAndTriesAgain_data();
    void busyStoreAsksAndTriesAgain();
    void busyForAMomentKeepsEverything();
    void signalWhileAskingWritesNothing_data();
    void signalWhileAskingWritesNothing();
    void signalWhileWarningAtStart();
    void signalWithUnsavedKeepsACopy();
    void refusedStore_data();
    void refusedStore();
    void lockInTheWay_data();
    void lockInTheWay();
};

void TestStartup::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestStartup::busyStoreAsksAndTriesAgain_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("tryAgain");
    QTest::addRow("rollback journal, Return") << int(StoreHolder::RollbackJournal) << true;
    QTest::addRow("exclusive locking, Return") << int(StoreHolder::ExclusiveLocking) << true;
    QTest::addRow("rollback journal, Quit") << int(StoreHolder::RollbackJournal) << false;
}

void TestStartup::busyStoreAsksAndTriesAgain()
{
    QFETCH(int, mode);
    QFETCH(bool, tryAgain);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    QVERIFY(QFile::copy(QStringLiteral(ND_FIXTURES "/diary-v1.sqlite3"), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    const auto rows = prefsRows(path);
    std::optional<StoreHolder> holder;
    holder.emplace(path, StoreHolder::Mode(mode));
    QVERIFY(holder->ok());

    Preferences store(path);
    store.setBusyTimeout(100);
    BoxAnswer answer([&](QMessageBox *box) {
        if (tryAgain) {
            // The default button is the one that tries again.
            holder.reset();
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            for (QAbstractButton *button : box->buttons()) {
                if (QString(button->text()).remove(u'&') == u"Quit")
                    button->click();
            }
        }
    });
    const StoreGate::Outcome outcome = StoreGate::open(store);
    holder.reset();
    QCOMPARE(answer.texts.size(), 1);
    QVERIFY2(answer.texts.at(0).contains(u"in use by another program"), qPrintable(answer.texts.at(0)));
    QCOMPARE(outcome, tryAgain ? StoreGate::Outcome::Opened : StoreGate::Outcome::Quit);
    QCOMPARE(prefsRows(path), rows);
    if (tryAgain) {
        bool ok = false;
        QCOMPARE(store.objectForKey(QStringLiteral("RDAs"), &ok).toArray().size(), 61);
        QVERIFY(ok);
    }
}

// Held for less than the busy timeout, the diary is waited for: the day and the targets come up as they are, and
// quitting leaves them so.
void TestStartup::busyForAMomentKeepsEverything()
{
    QTemporaryDir home;
    installDiary(home);
    const auto rows = prefsRows(storeOf(home));
    auto holder = std::make_unique<StoreHolder>(storeOf(home), StoreHolder::RollbackJournal);
    QVERIFY(holder->ok());
    std::thread releaser([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        holder->release();
    });

    Program program(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, program.process), 10000);
    releaser.join();
    QTest::qWait(2000);
    program.signal(SIGTERM);
    QVERIFY2(program.endsWith(0), program.errors.constData());
    QVERIFY2(!program.errors.contains("in use"), program.errors.constData());
    auto after = prefsRows(storeOf(home));
    // The program shows the local day of the fixture's last date (noon UTC of 1 March 2024): away from UTC that may
    // be a day without entries, whose empty record quitting writes. Nothing else may be new.
    const QString shown = DayStore::dayKey(QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));
    if (std::none_of(rows.cbegin(), rows.cend(), [&](const auto &row) { return row.first == shown; })) {
        const auto it = std::find_if(after.cbegin(), after.cend(), [&](const auto &row) { return row.first == shown; });
        QVERIFY(it != after.cend());
        QCOMPARE(QCborValue::fromCbor(it->second), QCborValue(QCborArray()));
        after.erase(it);
    }
    QCOMPARE(after.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(after.at(i).first, rows.at(i).first);
        // The last date is written again at quit, the same moment in a form of its own.
        if (rows.at(i).first != u"LastDate")
            QCOMPARE(after.at(i).second, rows.at(i).second);
    }
}

void TestStartup::signalWhileAskingWritesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addRow("rollback journal") << int(StoreHolder::RollbackJournal);
    QTest::addRow("exclusive locking") << int(StoreHolder::ExclusiveLocking);
}

void TestStartup::signalWhileAskingWritesNothing()
{
    QFETCH(int, mode);
    QTemporaryDir home;
    installDiary(home);
    const auto rows = prefsRows(storeOf(home));
    {
        StoreHolder holder(storeOf(home), StoreHolder::Mode(mode));
        QVERIFY(holder.ok());
        Program program(home.path());
        QVERIFY2(program.saidOnStderr("in use by another program"), program.errors.constData());
        QTest::qWait(300);
        QCOMPARE(program.process.state(), QProcess::Running);
        program.signal(SIGTERM);
        QVERIFY2(program.endsWith(0), program.errors.constData());
    }
    // Not even the upgrade to version 2 went through.
    QCOMPARE(prefsRows(storeOf(home)), rows);
    Preferences store(storeOf(home));
    QVERIFY(store.open());
    QCOMPARE(store.objectForKey(QStringLiteral("RDAs")).toArray().size(), 61);
}

// A write that fails at start-up brings a warning before the window is up; a signal then must still end the program.
void TestStartup::signalWhileWarningAtStart()
{
    QTemporaryDir home;
    Program program(home.path(), { Program::As::Self, 1024 });
    QVERIFY2(program.saidOnStderr("Could not save"), program.errors.constData());
    QTest::qWait(300);
    QCOMPARE(program.process.state(), QProcess::Running);
    program.signal(SIGTERM);
    QVERIFY2(program.endsWith(0), program.errors.constData());
}

// A signal while nothing can be written: shut-down tries again for a few seconds, then writes what is not saved to a
// file beside the store and names it.
void TestStartup::signalWithUnsavedKeepsACopy()
{
    QTemporaryDir home;
    Program program(home.path(), { Program::As::Self, 4096 });
    QVERIFY2(program.saidOnStderr("Could not save"), program.errors.constData());
    QTest::qWait(300);
    program.signal(SIGTERM);
    QVERIFY2(program.endsWith(0, 20000), program.errors.constData());
    const QByteArray said = "What was not saved is in " + QFile::encodeName(storeOf(home)) + ".unsaved-";
    QVERIFY2(program.errors.contains(said), program.errors.constData());
    const QStringList copies = QDir(folderOf(home)).entryList({ QStringLiteral("diary.sqlite3.unsaved-*.json") });
    QCOMPARE(copies.size(), 1);
    QFile copy(QDir(folderOf(home)).filePath(copies.at(0)));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QJsonObject unsaved = QJsonDocument::fromJson(copy.readAll()).object().value(u"unsaved").toObject();
    QCOMPARE(unsaved.value(u"RDAs").toArray().size(), 61);
    QVERIFY(unsaved.contains(u"LastDate"));
}

void TestStartup::refusedStore_data()
{
    QTest::addColumn<bool>("newerVersion");
    QTest::addRow("unreadable by its mode") << false;
    QTest::addRow("newer version") << true;
}

void TestStartup::refusedStore()
{
    QFETCH(bool, newerVersion);
    QTemporaryDir home;
    installDiary(home);
    const QString store = storeOf(home);
    Program::Options options;
    if (newerVersion) {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(store).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    } else if (::geteuid() == 0) {
        QString why;
        if (programFor(nobody(), &why).isEmpty())
            QSKIP(qPrintable(why));
        QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0755), 0);
        QVERIFY(chownTree(home.path(), nobody()->pw_uid, nobody()->pw_gid));
        options.as = Program::As::Nobody;
    }
    const QByteArray bytes = contents(store);
    if (!newerVersion)
        QCOMPARE(::chmod(QFile::encodeName(store).constData(), 0), 0);

    Program program(home.path(), options);
    const QByteArray said = newerVersion ? "newer version" : "Permission denied";
    QVERIFY2(program.saidOnStderr(said), program.errors.constData());
    // The message waits for the user; a signal ends it as well, and the program fails.
    QTest::qWait(300);
    QCOMPARE(program.process.state(), QProcess::Running);
    program.signal(SIGTERM);
    QVERIFY2(program.endsWith(1), program.errors.constData());

    QCOMPARE(QDir(folderOf(home)).entryList(QDir::Files).filter(QStringLiteral("diary.sqlite3.")), QStringList());
    QVERIFY(QFile::setPermissions(store, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(contents(store), bytes);
}

enum class InTheWay { Folder, OtherUsersDeadLock, OtherUsersDeadLockInFolderNotOurs };

void TestStartup::lockInTheWay_data()
{
    QTest::addColumn<InTheWay>("kind");
    QTest::addRow("a folder") << InTheWay::Folder;
    QTest::addRow("another user's lock of a dead program") << InTheWay::OtherUsersDeadLock;
    QTest::addRow("the same, in a folder that is not ours") << InTheWay::OtherUsersDeadLockInFolderNotOurs;
}

void TestStartup::lockInTheWay()
{
    QFETCH(InTheWay, kind);
    if (kind != InTheWay::Folder && (::geteuid() != 0 || !nobody()))
        QSKIP("a lock file of another user is made as root");
    QString why;
    if (kind != InTheWay::Folder && programFor(nobody(), &why).isEmpty())
        QSKIP(qPrintable(why));
    QTemporaryDir home;
    installDiary(home);
    const QString lock = folderOf(home) + QStringLiteral("/diary.lock");
    Program::Options options;
    if (kind == InTheWay::Folder) {
        QVERIFY(QDir().mkpath(lock + QStringLiteral("/inside")));
    } else {
        QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0755), 0);
        QVERIFY(chownTree(home.path(), nobody()->pw_uid, nobody()->pw_gid));
        if (kind == InTheWay::OtherUsersDeadLockInFolderNotOurs) {
            QCOMPARE(::chown(QFile::encodeName(folderOf(home)).constData(), 0, 0), 0);
            QCOMPARE(::chmod(QFile::encodeName(folderOf(home)).constData(), 0777), 0);
        }
        QVERIFY(leaveDeadLock(lock) > 0);
        QCOMPARE(::chown(QFile::encodeName(lock).constData(), 0, 0), 0);
        QCOMPARE(::chmod(QFile::encodeName(lock).constData(), 0644), 0);
        options.as = Program::As::Nobody;
    }

    Program program(home.path(), options);
    if (kind == InTheWay::OtherUsersDeadLock) {
        QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, program.process), 10000);
        program.signal(SIGTERM);
        QVERIFY2(program.endsWith(0), program.errors.constData());
        QVERIFY(!QFile::exists(lock));
        return;
    }
    const QByteArray how = kind == InTheWay::Folder ? "rm -r" : "sudo rm";
    QVERIFY2(program.saidOnStderr(how), program.errors.constData());
    QVERIFY2(program.errors.contains(QFile::encodeName(lock)), program.errors.constData());
    QTest::qWait(300);
    QCOMPARE(program.process.state(), QProcess::Running);
    program.signal(SIGTERM);
    QVERIFY2(program.endsWith(1), program.errors.constData());
    QVERIFY(QFileInfo::exists(lock));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
