// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramHome.h"
#include "app/SingleInstance.h"
#include "model/Preferences.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>

namespace {

// The program as the user starts it, with its data and settings in a folder of the test's own.
class Program
{
public:
    explicit Program(const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ND_PROGRAM), {});
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    void signal(int number) { ::kill(pid_t(process.processId()), number); }

    QProcess process;
};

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
    void randomStoreIsKeptAndProgramRuns();
    void newFolderIsPrivate();
};

// The guard runs before the store makes its folder: the folder it makes is the user's alone too.
void TestSingleInstance::newFolderIsPrivate()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/nutrient-diary"));
    SingleInstance guard(folder + QStringLiteral("/diary.sqlite3"));
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
        QFileDevice::Permissions());
}

void TestSingleInstance::secondStartHandsOverAndStaleLockIsTaken()
{
    QTemporaryDir home;
    Program a(home.path());
    QVERIFY(a.process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, a.process), 10000);

    Program b(home.path());
    QVERIFY(b.process.waitForFinished(5000));
    QCOMPARE(b.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(b.process.exitCode(), 0);
    QCOMPARE(a.process.state(), QProcess::Running);

    // A death leaves the lock file and the socket behind; neither may keep the next start out.
    a.signal(SIGKILL);
    QVERIFY(a.process.waitForFinished());
    QVERIFY(QFile::exists(folderOf(home) + QStringLiteral("/diary.lock")));
    Program c(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, c.process), 10000);
    QTest::qWait(500);
    QCOMPARE(c.process.state(), QProcess::Running);

    // And the new holder answers a later start in turn.
    Program d(home.path());
    QVERIFY(d.process.waitForFinished(5000));
    QCOMPARE(d.process.exitCode(), 0);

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
    QVERIFY(b.process.exitCode() != 0);
    QVERIFY(!QFile::exists(storeOf(home)));
    QVERIFY(held.isLocked());
}

void TestSingleInstance::randomStoreIsKeptAndProgramRuns()
{
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(folderOf(home)));
    QByteArray bytes(8192, Qt::Uninitialized);
    QRandomGenerator generator(20261218);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    {
        QFile file(storeOf(home));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    Program a(home.path());
    QTRY_VERIFY_WITH_TIMEOUT(holdsLock(home, a.process), 10000);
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
    QCOMPARE(storedDailyValues(home), 61);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
