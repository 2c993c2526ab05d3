// SPDX-License-Identifier: GPL-3.0-or-later
// Where `backup`, `export` and `report --output` may write, and what a write that fails leaves: only a regular file
// or a new name, never through another user's link, and nothing half-written beside it.
#include "model/base/WholeFile.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"

#include "OtherUser.h"

#include <QCborArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct Run
{
    int status = -1;
    QByteArray err;
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file names a command writes to, by its --output.
const QStringList commands { QStringLiteral("backup"), QStringLiteral("export"), QStringLiteral("report") };

} // namespace

class TestOutputSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusesNodes_data();
    void refusesNodes();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void longestName();
    void otherUsersLink_data();
    void otherUsersLink();

private:
    QString storePath() const { return m_dir->filePath(QStringLiteral("nutrient-diary/diary.sqlite3")); }
    Run run(const QString &command, const QString &output, rlim_t fileSizeLimit = RLIM_INFINITY) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_runtime;
};

void TestOutputSafety::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
    Preferences store(storePath());
    QVERIFY(store.open());
    QCborArray record;
    for (const char *name : { "Bananas, raw", "Cheese, feta", "Apples, raw, with skin" })
        record.append(Food(QString::fromLatin1(name), Bundle::mainBundle()).encodeWithCoder());
    QList<std::pair<QString, QCborValue>> values;
    for (int d = 0; d < 400; ++d)
        values.append({ DayStore::dayKey(QDate::currentDate().addDays(-d)), record });
    QVERIFY(store.setObjectsForKeys(values));
}

Run TestOutputSafety::run(const QString &command, const QString &output, rlim_t fileSizeLimit) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    QProcess process;
    process.setProcessEnvironment(env);
    if (fileSizeLimit != RLIM_INFINITY) {
        // As `ulimit -f` leaves it: the signal at its default, which ends a program that does not ignore it.
        process.setChildProcessModifier([fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limited {};
            ::getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limited);
        });
    }
    process.start(QStringLiteral(ND_PROGRAM), { command, QStringLiteral("--output"), output });
    Run result;
    if (!process.waitForFinished(60000))
        return result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128 + process.exitCode();
    result.err = process.readAllStandardError();
    return result;
}

void TestOutputSafety::refusesNodes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("device");
    for (const QString &command : commands) {
        QTest::addRow("%s onto a FIFO", qPrintable(command)) << command << false;
        QTest::addRow("%s onto a device node", qPrintable(command)) << command << true;
    }
}

// A node of the user's own temporary folder (root may make a device there): refused, and left a node.
void TestOutputSafety::refusesNodes()
{
    QFETCH(QString, command);
    QFETCH(bool, device);
    const QString node = m_dir->filePath(QStringLiteral("node"));
    const QByteArray name = QFile::encodeName(node);
    if (device) {
        if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no device node can be made here (not root)");
    } else {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    }
    const Run result = run(command, node);
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains("is not a regular file"), result.err.constData());
    struct stat st = {};
    QCOMPARE(::lstat(name.constData(), &st), 0);
    QVERIFY(device ? S_ISCHR(st.st_mode) : S_ISFIFO(st.st_mode));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList { "node" });
}

void TestOutputSafety::fileSizeLimit_data()
{
    QTest::addColumn<QString>("command");
    for (const QString &command : commands)
        QTest::addRow("%s", qPrintable(command)) << command;
}

// Past `ulimit -f` a write fails as on a full disk: said, with a status, and nothing left beside the output.
void TestOutputSafety::fileSizeLimit()
{
    QFETCH(QString, command);
    const QString folder = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    // Room for the diary's own index of its journal (32 KB), which a reader makes.
    const Run result = run(command, folder + QStringLiteral("/output"), 33000);
    QVERIFY2(result.status == 2, qPrintable(QString::number(result.status) + u' ' + result.err));
    QVERIFY2(result.err.startsWith("nutrient-diary " + command.toUtf8() + ": "), result.err.constData());
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
}

// The longest name the folder takes is a name a copy can have: its temporary name stays within the limit.
void TestOutputSafety::longestName()
{
    const long longest = ::pathconf(QFile::encodeName(m_dir->path()).constData(), _PC_NAME_MAX);
    QVERIFY(longest >= 248);
    for (const qsizetype size : { qsizetype(248), qsizetype(longest) }) {
        const QString name = QString(size - 8, u'b') + QStringLiteral(".sqlite3");
        const Run result = run(QStringLiteral("backup"), m_dir->filePath(name));
        QVERIFY2(result.status == 0, result.err.constData());
        QVERIFY(QFileInfo(m_dir->filePath(name)).size() > 0);
    }
    // A name of two-byte letters is shortened between them.
    const QString letters = QString(120, QChar(0xe9)) + QStringLiteral(".sqlite3");
    const Run result = run(QStringLiteral("backup"), m_dir->filePath(letters));
    QVERIFY2(result.status == 0, result.err.constData());
}

void TestOutputSafety::otherUsersLink_data()
{
    QTest::addColumn<QString>("command");
    for (const QString &command : commands)
        QTest::addRow("%s", qPrintable(command)) << command;
    QTest::addRow("File > Export in the window") << QString();
}

// In a shared sticky folder, another user planted the output's name as a link to the user's own file: it is not
// followed, by any command nor by the window's writer, and the file stays as it was. A link of the user's own is.
void TestOutputSafety::otherUsersLink()
{
    QFETCH(QString, command);
    const passwd *user = nobody();
    if (::geteuid() != 0 || !user)
        QSKIP("planting another user's link needs root and the user nobody");
    const QString shared = m_dir->filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    const QString victim = m_dir->filePath(QStringLiteral("bashrc"));
    {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("export PATH\n");
    }
    const QString planted = shared + QStringLiteral("/out.file");
    QProcess plant;
    plant.start(QStringLiteral("runuser"),
        { QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), QStringLiteral("ln"),
            QStringLiteral("-s"), victim, planted });
    QVERIFY(plant.waitForFinished(10000));
    if (plant.exitCode() != 0)
        QSKIP(qPrintable(QStringLiteral("runuser could not plant the link: ") + plant.readAllStandardError()));
    struct stat st = {};
    QCOMPARE(::lstat(QFile::encodeName(planted).constData(), &st), 0);
    QCOMPARE(st.st_uid, user->pw_uid);

    if (command.isEmpty()) {
        QString reason;
        QVERIFY(!WholeFile::write(planted, "Date,Food\n", &reason));
        QVERIFY2(reason.contains(QStringLiteral("a link that another user made")), qPrintable(reason));
    } else {
        const Run result = run(command, planted);
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains("a link that another user made"), result.err.constData());
    }
    QCOMPARE(contents(victim), QByteArray("export PATH\n"));
    QVERIFY(QFileInfo(planted).isSymLink());

    // The user's own link is followed.
    const QString own = shared + QStringLiteral("/own.file");
    QVERIFY(QFile::link(victim, own));
    QString reason;
    QVERIFY2(WholeFile::write(own, "replaced\n", &reason), qPrintable(reason));
    QCOMPARE(contents(victim), QByteArray("replaced\n"));
}

QTEST_GUILESS_MAIN(TestOutputSafety)
#include "tst_outputsafety.moc"
