// SPDX-License-Identifier: GPL-3.0-or-later
#include "OtherUser.h"
#include "ProgramHome.h"
#include "app/desktop/SingleInstance.h"
#include "model/store/Preferences.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace {

// The program as the user starts it, with its data and settings in a folder of the test's own, and no runtime
// folder unless the case gives one.
class Program
{
public:
    // With nothing set, the program runs as the test's own user, with its usual file limit and no
    // runtime folder.
    struct Options
    {
        QString runtimeFolder;
        // Where a shared temporary folder would be.
        QString tempFolder;
        // RLIM_INFINITY stands for leaving the limit as it is; it does not raise it.
        rlim_t openFiles = RLIM_INFINITY;
        const passwd *user = nullptr;
    };

    // Starts the program at once without waiting for it, so a case has to wait for a sign of life
    // such as the lock. The environment and the child modifier must be in place before start(),
    // since they take effect only for a process started afterwards.
    Program(const QString &home, const Options &options)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Taken out first, so that the runtime folder of the session running the test never
        // reaches the program.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!options.runtimeFolder.isEmpty())
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), options.runtimeFolder);
        if (!options.tempFolder.isEmpty())
            env.insert(QStringLiteral("TMPDIR"), options.tempFolder);
        process.setProcessEnvironment(env);
        // The modifier runs in the child between fork and exec, where little more than plain
        // system calls may be used, so it captures numbers and not the options themselves.
        const rlim_t openFiles = options.openFiles;
        // 0 here means no change of user, which is what the modifier tests for.
        const uid_t uid = options.user ? options.user->pw_uid : 0;
        const gid_t gid = options.user ? options.user->pw_gid : 0;
        process.setChildProcessModifier([openFiles, uid, gid] {
            if (openFiles != RLIM_INFINITY) {
                // Both the soft and the hard limit are lowered; with the soft one alone, the
                // program could raise it again.
                const rlimit limited { openFiles, openFiles };
                ::setrlimit(RLIMIT_NOFILE, &limited);
            }
            // The group goes first: once the user is changed, the process no longer has the right
            // to change its group. If either call fails, the child ends with 100 and the program
            // never runs under the wrong user.
            if (uid != 0 && (::setgid(gid) != 0 || ::setuid(uid) != 0))
                ::_exit(100);
        });
        QString why;
        process.start(options.user ? programFor(options.user, &why) : QStringLiteral(ND_PROGRAM), {});
    }
    explicit Program(const QString &home)
        : Program(home, Options {})
    {
    }
    // A failing check returns from the case early, so the program is killed here, and waited for,
    // or it would outlive the test.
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
    // Whether it said the text on standard error before the time was up.
    bool says(const QByteArray &text, int timeoutMs = 10000)
    {
        // Waits in steps of 50 ms so that the deadline and the end of the process are both
        // noticed. What is read gathers in errors, so text split over two reads is still found,
        // and a later call also sees what came before.
        QDeadlineTimer deadline(timeoutMs);
        while (!errors.contains(text) && !deadline.hasExpired() && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(50);
            errors += process.readAllStandardError();
        }
        // Picks up what was written just before the process ended, when the loop stops without
        // another read.
        errors += process.readAllStandardError();
        return errors.contains(text);
    }
    // True only for an ordinary exit with this code; a crash, a kill or a time-out gives false.
    // waitForFinished() also returns false for a process already seen to have ended, so ask only
    // once per program.
    bool endsWith(int exitCode, int timeoutMs = 10000)
    {
        return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == exitCode;
    }

    QProcess process;
    QByteArray errors;
};

// A connection to the socket at the path, made without waiting; -1 when it was refused.
int connectTo(const QString &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The path needs room for its closing zero as well, hence >= and not >.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // Without blocking, connect() fails at once when the listener's queue is full, where it would
    // otherwise wait. Close-on-exec keeps the descriptor out of the programs the test starts.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// A socket that listens at the path and never answers, as one left in the way by someone else.
int listenAt(const QString &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // Not blocking, which connectionsTo() relies on. bind() makes the socket file at the path, and
    // closing the descriptor later does not remove it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// How many starts connected to the listening socket so far.
int connectionsTo(int listening)
{
    // Takes connections from the queue until accept() finds none, which ends the loop only because
    // the listener does not block. A start that connected and hung up again is still in the queue
    // and counts. Each call empties the queue, so the next one counts only newer connections.
    int count = 0;
    for (int fd; (fd = ::accept(listening, nullptr, nullptr)) >= 0; ++count)
        ::close(fd);
    return count;
}

// The place beside the store, used when the program has no runtime folder of the user's own.
QString socketOf(const QTemporaryDir &home)
{
    return folderOf(home) + QStringLiteral("/diary.socket");
}

// Counts the numbers stored under "RDAs"; entries of other types add nothing. The cases use it
// after a quit to see that the store holds a full set.
int storedDailyValues(const QTemporaryDir &home)
{
    Preferences store(storeOf(home));
    store.open();
    int numbers = 0;
    for (const QCborValue &value : store.objectForKey(QStringLiteral("RDAs")).toArray())
        numbers += value.isDouble() || value.isInteger();
    return numbers;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartHandsOverAndStaleLockIsTaken();
    void unansweringHolderIsLeftAlone();
    void holderThatIsACommandIsNamed();
    void randomStoreIsKeptAndProgramRuns();
    void newFolderIsPrivate();
    void lockThatNoProcessHoldsIsStale_data();
    void lockThatNoProcessHoldsIsStale();
    void idleConnectionsDoNotKeepStartsOut();
    void outOfFilesDoesNotSpin();
    void socketIsInAFolderOfTheUsersOwn_data();
    void socketIsInAFolderOfTheUsersOwn();
    void squatterInTheSharedFolderHearsNothing();
    void socketOfAnotherUserIsNotAsked();
};

// The guard runs before the store makes its folder: the folder it makes is the user's alone too.
void TestSingleInstance::newFolderIsPrivate()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/nutrient-diary"));
    // Constructing the guard is enough to make the folder; start() is not called.
    SingleInstance guard(folder + QStringLiteral("/diary.sqlite3"));
    // The mask keeps only the rights others must not have, so the result has to be empty.
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
        QFileDevice::Permissions());
}

void TestSingleInstance::secondStartHandsOverAndStaleLockIsTaken()
{
    QTemporaryDir home;
    Program a(home.path());
    QVERIFY(a.process.waitForStarted());
    // The next start waits for this, or the two would race for the lock and either could end up as
    // the holder.
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, a.process), 10000);

    Program b(home.path());
    QVERIFY(b.process.waitForFinished(5000));
    QCOMPARE(b.process.exitStatus(), QProcess::NormalExit);
    // An exit code of 0 means the start was handed over to the holder, which goes on running.
    QCOMPARE(b.process.exitCode(), 0);
    QCOMPARE(a.process.state(), QProcess::Running);

    // A death leaves the lock file and the socket behind; neither may keep the next start out.
    a.signal(SIGKILL);
    QVERIFY(a.process.waitForFinished());
    // SIGKILL leaves a program no chance to clean up, so the file has to be there for the next
    // start to get past.
    QVERIFY(QFile::exists(folderOf(home) + QStringLiteral("/diary.lock")));
    Program c(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, c.process), 10000);
    // Taking the lock is not enough: half a second more shows that the program stays up and does
    // not end like a start handed over.
    QTest::qWait(500);
    QCOMPARE(c.process.state(), QProcess::Running);

    // And the new holder answers a later start in turn.
    Program d(home.path());
    QVERIFY(d.process.waitForFinished(5000));
    QCOMPARE(d.process.exitCode(), 0);

    // SIGTERM is an orderly quit: the exit code is 0, the store is complete and, unlike after
    // SIGKILL, the lock file is gone.
    c.signal(SIGTERM);
    QVERIFY(c.process.waitForFinished(10000));
    QCOMPARE(c.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(c.process.exitCode(), 0);
    QCOMPARE(storedDailyValues(home), 61);
    QVERIFY(!QFile::exists(folderOf(home) + QStringLiteral("/diary.lock")));
}

void TestSingleInstance::unansweringHolderIsLeftAlone()
{
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(folderOf(home)));
    // A live holder that never listens, as a program hung during start-up would be.
    QLockFile held(SingleInstance(storeOf(home)).lockPath());
    // The test process itself is the live holder, so the lock cannot be taken for stale, and
    // nothing listens on the socket.
    QVERIFY(held.tryLock(0));

    Program b(home.path());
    QByteArray errors;
    QDeadlineTimer deadline(10000);
    while (!errors.contains("in use") && !deadline.hasExpired() && b.process.state() != QProcess::NotRunning) {
        b.process.waitForReadyRead(50);
        errors += b.process.readAllStandardError();
    }
    QVERIFY2(errors.contains("in use"), errors.constData());
    // Not only a line on standard error: a message says what is going on, and waits for the user.
    QTest::qWait(500);
    QCOMPARE(b.process.state(), QProcess::Running);
    b.signal(SIGTERM);
    QVERIFY(b.process.waitForFinished(10000));
    QCOMPARE(b.process.exitStatus(), QProcess::NormalExit);
    // A start that could neither take the lock nor hand over must not report success.
    QVERIFY(b.process.exitCode() != 0);
    // No store appeared, so the start that was kept out never began to write in the holder's
    // folder.
    QVERIFY(!QFile::exists(storeOf(home)));
    QVERIFY(held.isLocked());
}

// The lock held by a command (a merge) rather than a window: the message names the command and says that ending it
// loses nothing, instead of asking a window that is not there to come forward.
void TestSingleInstance::holderThatIsACommandIsNamed()
{
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(folderOf(home)));
    QLockFile held(SingleInstance(storeOf(home)).lockPath());
    QVERIFY(held.tryLock(0));
    // The lock names another process, as the command's own lock would: one whose command line can be read.
    QProcess command;
    command.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    QVERIFY(command.waitForStarted());
    {
        QFile lock(SingleInstance(storeOf(home)).lockPath());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QByteArray info = lock.readAll();
        info = QByteArray::number(command.processId()) + info.mid(info.indexOf('\n'));
        QVERIFY(lock.resize(0));
        QVERIFY(lock.seek(0));
        QCOMPARE(lock.write(info), info.size());
    }
    QCOMPARE(SingleInstance::commandLineOf(command.processId()), QStringList({ u"sleep"_qs, u"30"_qs }));
    SingleInstance guard(storeOf(home));
    QCOMPARE(guard.start(), SingleInstance::Role::NoAnswer);
    QVERIFY2(
        guard.blockedMessage().contains(u"in use by the command\nsleep 30\n(process %1)"_qs.arg(command.processId())),
        qPrintable(guard.blockedMessage()));
    QVERIFY(guard.blockedMessage().contains(u"never half of it"_qs));
    command.kill();
    command.waitForFinished();
}

void TestSingleInstance::randomStoreIsKeptAndProgramRuns()
{
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(folderOf(home)));
    QByteArray bytes(8192, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator generator(20261218);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    {
        // The block closes the file, which writes out its buffer before the program opens it.
        QFile file(storeOf(home));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    Program a(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, a.process), 10000);
    // Looks for the old bytes by content in each file of the folder, so the case does not depend
    // on the name the program keeps them under. A file that cannot be opened counts as 0.
    auto keptCopies = [&home, &bytes] {
        int copies = 0;
        const QDir folder(folderOf(home));
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            copies += file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
        }
        return copies;
    };
    QTRY_COMPARE_WITH_TIMEOUT(keptCopies(), 1, 10000);
    QTest::qWait(500);
    QCOMPARE(a.process.state(), QProcess::Running);

    // The notice about the moved file is up; a quit must still go through shut-down.
    a.signal(SIGTERM);
    QVERIFY(a.process.waitForFinished(10000));
    QCOMPARE(a.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(a.process.exitCode(), 0);
    QCOMPARE(keptCopies(), 1);
    // The random bytes are still kept and yet the store reads well, so the program went on with a
    // new one.
    QCOMPARE(storedDailyValues(home), 61);
}

void TestSingleInstance::lockThatNoProcessHoldsIsStale_data()
{
    QTest::addColumn<bool>("processAlive");
    QTest::addRow("names a process that has ended") << false;
    // After a crash its number went to another process, here this test.
    QTest::addRow("names a live process that holds nothing") << true;
}

void TestSingleInstance::lockThatNoProcessHoldsIsStale()
{
    QFETCH(bool, processAlive);
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(folderOf(home)));
    const QString lock = folderOf(home) + QStringLiteral("/diary.lock");
    qint64 pid = QCoreApplication::applicationPid();
    if (!processAlive) {
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForFinished());
        pid = ended.processId();
    }
    {
        QFile file(lock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The lines are those of a QLockFile: process number, application name, host name. The
        // host has to be this machine's, as a process number from another one could not be checked
        // here.
        file.write(QByteArray::number(pid) + "\nnutrient-diary\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // Taken at once, however new the lock is.
    Program a(home.path());
    // A quarter of the time other cases allow, so that a program waiting for the lock to grow old
    // would fail.
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, a.process), 2500);
    a.signal(SIGTERM);
    QVERIFY(a.endsWith(0));
}

void TestSingleInstance::idleConnectionsDoNotKeepStartsOut()
{
    QTemporaryDir home;
    Program::Options options;
    // Far fewer files than idle connections.
    options.openFiles = 128;
    Program a(home.path(), options);
    // Waits for the socket as well as the lock, since the connections below need something to
    // connect to.
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, a.process) && QFileInfo::exists(socketOf(home)), 10000);
    QList<int> idle;
    for (int i = 0; i < 300; ++i) {
        // Attempts that are refused are left out, so what counts is how many got through, checked
        // just below.
        if (const int fd = connectTo(socketOf(home)); fd >= 0)
            idle.append(fd);
    }
    // More connections than the program keeps as peers, so the next start meets a full house.
    QVERIFY(idle.size() > SingleInstance::maxPeers);

    Program b(home.path());
    QVERIFY2(b.endsWith(0), b.process.readAllStandardError().constData());
    QCOMPARE(a.process.state(), QProcess::Running);

    // A peer that says nothing is sent away within a second.
    const int quiet = connectTo(socketOf(home));
    QVERIFY(quiet >= 0);
    pollfd wait = { quiet, POLLIN, 0 };
    // The wait allows twice the peer time-out and a second more, as room for a slow machine.
    // poll() reports a closed connection as readable too.
    QCOMPARE(::poll(&wait, 1, 2 * SingleInstance::peerTimeoutMs + 1000), 1);
    char byte;
    // Reading 0 bytes means the other end closed the connection; anything the program had sent
    // would arrive first.
    QCOMPARE(::recv(quiet, &byte, 1, 0), ssize_t(0));
    ::close(quiet);
    for (int fd : std::as_const(idle))
        ::close(fd);

    a.signal(SIGTERM);
    QVERIFY(a.endsWith(0));
    QCOMPARE(storedDailyValues(home), 61);
}

// With no descriptor left to accept with, the pending start waits without the program spinning on it, and is
// answered once there are descriptors again.
void TestSingleInstance::outOfFilesDoesNotSpin()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizers check a call through a pipe of their own, which a process out of descriptors cannot open");
#endif
    QTemporaryDir home;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Without a runtime folder the guard puts its socket beside the store, where socketOf() looks.
    // The variable is put back before start(), so the place is settled in the constructor.
    // isNull() tells an unset variable from an empty one, which is put back as empty.
    qunsetenv("XDG_RUNTIME_DIR");
    SingleInstance guard(storeOf(home));
    if (!runtime.isNull())
        qputenv("XDG_RUNTIME_DIR", runtime);
    QCOMPARE(guard.start(), SingleInstance::Role::Primary);
    QSignalSpy raised(&guard, &SingleInstance::raiseRequested);

    rlimit saved {};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit limited = saved;
    // Only the soft limit is lowered, so the old one can be restored afterwards; 256 also keeps
    // the number of files to open small.
    limited.rlim_cur = 256;
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limited), 0);
    // Connected before the descriptors run out. The event loop has not run since, so the
    // connection is still waiting to be accepted.
    const int client = connectTo(socketOf(home));
    QList<int> fillers;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        fillers.append(fd);
    // Shows that the loop ended at this process's own limit and not for some other reason.
    QCOMPARE(errno, EMFILE);
    QVERIFY(client >= 0);
    // The text waits in the socket until the guard accepts. MSG_NOSIGNAL turns a closed peer into
    // an error here, where a signal would end the test.
    QCOMPARE(::send(client, "raise\n", 6, MSG_NOSIGNAL), ssize_t(6));

    // Processor time of the whole process, user and system together; time spent asleep does not
    // count, which is what tells waiting from spinning.
    const auto cpuSeconds = [] {
        rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const double before = cpuSeconds();
    // Runs the event loop for a second while the guard has a pending connection and no descriptor
    // to accept it with.
    QTest::qWait(1000);
    const double spent = cpuSeconds() - before;
    for (int fd : std::as_const(fillers))
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    // A notifier that fires again at once for ever would take the whole second.
    QVERIFY2(spent < 0.5, qPrintable(QString::number(spent)));

    // The request sent before was not lost: it arrives once there are descriptors again, and
    // exactly once.
    QTRY_COMPARE_WITH_TIMEOUT(raised.size(), 1, 3000);
    char answer[3] = {};
    pollfd wait = { client, POLLIN, 0 };
    QCOMPARE(::poll(&wait, 1, 1000), 1);
    QCOMPARE(::recv(client, answer, sizeof answer, 0), ssize_t(3));
    QCOMPARE(QByteArray(answer, 3), QByteArray("ok\n"));
    ::close(client);
}

// The runtime folders a program may be given. Private has mode 0700 and OpenToOthers 0777;
// OtherUsers is 0700 as well but belongs to someone else, so the mode alone does not tell it from
// a good one.
enum class Runtime { None, Private, OpenToOthers, OtherUsers };

void TestSingleInstance::socketIsInAFolderOfTheUsersOwn_data()
{
    QTest::addColumn<Runtime>("runtime");
    QTest::addRow("no runtime folder") << Runtime::None;
    QTest::addRow("a runtime folder of the user's alone") << Runtime::Private;
    QTest::addRow("a runtime folder others may write to") << Runtime::OpenToOthers;
    QTest::addRow("a runtime folder of another user") << Runtime::OtherUsers;
}

void TestSingleInstance::socketIsInAFolderOfTheUsersOwn()
{
    QFETCH(Runtime, runtime);
    // Skips this row only; the others need no root.
    if (runtime == Runtime::OtherUsers && (::geteuid() != 0 || !nobody()))
        QSKIP("a folder of another user is made as root");
    QTemporaryDir home;
    Program::Options options;
    options.tempFolder = home.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(options.tempFolder));
    // World-writable with the sticky bit, as a system's shared temporary folder is.
    QCOMPARE(::chmod(QFile::encodeName(options.tempFolder).constData(), 01777), 0);
    if (runtime != Runtime::None) {
        options.runtimeFolder = home.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(options.runtimeFolder));
        const QByteArray folder = QFile::encodeName(options.runtimeFolder);
        QCOMPARE(::chmod(folder.constData(), runtime == Runtime::OpenToOthers ? 0777 : 0700), 0);
        if (runtime == Runtime::OtherUsers)
            QCOMPARE(::chown(folder.constData(), nobody()->pw_uid, nobody()->pw_gid), 0);
    }

    Program a(home.path(), options);
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, a.process), 10000);
    Program b(home.path(), options);
    // The second start has the same options, so it ends with 0 only if it works out the same
    // socket place as the first.
    QVERIFY(b.endsWith(0));

    // QDir lists sockets only with the System filter, and Hidden adds names that start with a dot.
    // lstat() does not follow links, so a link to a socket is not counted.
    const auto sockets = [](const QString &folder) {
        QStringList found;
        for (const QString &name : QDir(folder).entryList(QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            struct stat info = {};
            if (::lstat(QFile::encodeName(folder + u'/' + name).constData(), &info) == 0 && S_ISSOCK(info.st_mode))
                found << name;
        }
        return found;
    };
    QCOMPARE(sockets(options.tempFolder), QStringList());
    // Only a folder of the user's alone gets the socket. In the other three rows it falls back to
    // the place beside the store, and whatever runtime folder was offered stays empty.
    if (runtime == Runtime::Private) {
        QCOMPARE(sockets(options.runtimeFolder).size(), 1);
        QVERIFY(!QFileInfo::exists(socketOf(home)));
    } else {
        QVERIFY(options.runtimeFolder.isEmpty() || sockets(options.runtimeFolder).isEmpty());
        QVERIFY(QFileInfo::exists(socketOf(home)));
    }
    a.signal(SIGTERM);
    QVERIFY(a.endsWith(0));
}

// Another user listens first where a shared folder would have the socket: the program never goes there.
void TestSingleInstance::squatterInTheSharedFolderHearsNothing()
{
    if (::geteuid() != 0)
        QSKIP("the squatter is another user: root runs the program as \"nobody\" and squats as itself");
    QString why;
    if (programFor(nobody(), &why).isEmpty())
        QSKIP(qPrintable(why));
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(folderOf(home)));
    Program::Options options;
    options.user = nobody();
    options.tempFolder = home.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(options.tempFolder));
    QCOMPARE(::chmod(QFile::encodeName(home.path()).constData(), 0755), 0);
    QVERIFY(chownTree(home.path(), nobody()->pw_uid, nobody()->pw_gid));
    // Taken back to root after chownTree(), which gave it away with the rest of the home. In the
    // other order the shared folder would end up as the user's own.
    QCOMPARE(::chown(QFile::encodeName(options.tempFolder).constData(), 0, 0), 0);
    QCOMPARE(::chmod(QFile::encodeName(options.tempFolder).constData(), 01777), 0);
    // The name a program of that user would take there, which anyone can work out.
    const QString name = SingleInstance(storeOf(home))
                             .serverName()
                             .replace(QStringLiteral("nutrient-diary-%1-").arg(::getuid()),
                                 QStringLiteral("nutrient-diary-%1-").arg(nobody()->pw_uid));
    // The name holds the user's number, so the test's own is swapped for the other user's: with 0
    // and 65534, nutrient-diary-0- becomes nutrient-diary-65534- and the rest stays. The squatter
    // listens before either program starts.
    const int squatter = listenAt(options.tempFolder + u'/' + name);
    QVERIFY(squatter >= 0);

    Program a(home.path(), options);
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, a.process), 10000);
    Program b(home.path(), options);
    QVERIFY2(b.endsWith(0), b.process.readAllStandardError().constData());
    // Counted after both starts, so neither the holder nor the one that handed over went near this
    // socket.
    QCOMPARE(connectionsTo(squatter), 0);
    ::close(squatter);
    a.signal(SIGTERM);
    QVERIFY(a.endsWith(0));
}

// A socket in the program's place that another user made is not asked, even by a start that finds no one else.
void TestSingleInstance::socketOfAnotherUserIsNotAsked()
{
    if (::geteuid() != 0 || !nobody())
        QSKIP("a socket of another user is made as root");
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(folderOf(home)));
    QLockFile held(SingleInstance(storeOf(home)).lockPath());
    // With the lock held here, the start cannot become the holder and has to consider the socket.
    QVERIFY(held.tryLock(0));
    const int squatter = listenAt(socketOf(home));
    QVERIFY(squatter >= 0);
    // Changes the owner of the socket file alone; the test goes on listening on it and would
    // notice a connection.
    QCOMPARE(::lchown(QFile::encodeName(socketOf(home)).constData(), nobody()->pw_uid, nobody()->pw_gid), 0);

    Program b(home.path());
    // With the socket passed over, the start ends up where it would with a holder that never
    // answers: it reports the diary in use and waits for the user.
    QVERIFY2(b.says("in use"), b.errors.constData());
    QCOMPARE(connectionsTo(squatter), 0);
    b.signal(SIGTERM);
    QVERIFY(b.endsWith(1));
    ::close(squatter);
}

// The test needs no windows itself, so it runs without a GUI application; the programs it starts
// use the offscreen platform.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
