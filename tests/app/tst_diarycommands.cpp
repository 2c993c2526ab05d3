// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/store/Backups.h"
#include "model/store/Preferences.h"

#include "StoreHolder.h"

#include <QCborArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the built program as a child process and checks its exit status, its output and the diary
// rows left on disk. For each test init() makes a fresh directory, writeDiary() puts diaries into
// it, and run() points the child there through its environment. The stored rows are then read with
// prefsRows() and compared with those from before the command or with records encoded here. No
// test touches the diary of the user who runs it.
struct Run
{
    // Stays -1 when the child does not end normally. The tests expect 0, 1 or 2, so a crash or a
    // hang fails the comparison of the status.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Encodes one Food per name, in the order given. merge() compares such arrays byte for byte, so
// the order of the names counts.
QCborArray record(const QStringList &names)
{
    QCborArray array;
    for (const QString &name : names) {
        Food food(name, Bundle::mainBundle());
        array.append(food.encodeWithCoder());
    }
    return array;
}

} // namespace

// `backup` and `merge` as a user types them: exit status, one line on stderr, and what they leave.
class TestDiaryCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and before each data row, so no row sees files left by
    // another.
    void init();
    void errors_data();
    void errors();
    void backupBesideAWriter();
    void merge();

private:
    // Has to match the place where the program looks below XDG_DATA_HOME, which run() sets to the
    // same directory.
    QString storePath() const { return m_dir->filePath(QStringLiteral("nutrient-diary/diary.sqlite3")); }
    Run run(const QStringList &arguments) const;
    void writeDiary(const QString &path, const QList<std::pair<QString, QStringList>> &days) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDiaryCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

Run TestDiaryCommands::run(const QStringList &arguments) const
{
    // Starts from the real environment, so that the child still finds its libraries, and overrides
    // only what decides where it reads and writes.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    // With neither display variable set, the commands have to work without a graphical session.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ND_PROGRAM), arguments);
    Run result;
    // A program that cannot start, or is still busy after 30 seconds, comes back with status -1
    // and empty output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

void TestDiaryCommands::writeDiary(const QString &path, const QList<std::pair<QString, QStringList>> &days) const
{
    // Creates missing parents too, such as "laptop" for the second diary in merge().
    QDir().mkpath(QFileInfo(path).absolutePath());
    Preferences store(path);
    QVERIFY(store.open());
    QList<std::pair<QString, QCborValue>> values;
    for (const auto &[key, names] : days)
        values.append({ key, record(names) });
    QVERIFY(store.setObjectsForKeys(values));
}

// What errors() prepares before the command runs: None leaves the directory empty, the others
// write the diary and, where named, a second file or the lock.
enum class Setup { None, Diary, DiaryAndLock, DiaryAndNewerOther, DiaryAndText, DiaryAndZero, DiaryAndFifo };

// "@store" and "@other" stand in for paths not known yet: this table is filled before init() makes
// the directory of a row. Status 1 goes with the state of the diary itself, absent or in use, and
// 2 with what was given on the command line. The message is only a part of the expected line.
void TestDiaryCommands::errors_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    QTest::addRow("backup without a diary") << Setup::None << QStringList { "backup" } << 1 << "there is no diary";
    QTest::addRow("backup into a missing folder")
        << Setup::Diary << QStringList { "backup", "--output", "/nonexistent/copy.sqlite3" } << 2
        << "Could not back up the diary to /nonexistent/copy.sqlite3";
    QTest::addRow("backup over the diary")
        << Setup::Diary << QStringList { "backup", "--output", "@store" } << 2 << "it is the diary itself";
    QTest::addRow("backup, unknown option")
        << Setup::Diary << QStringList { "backup", "--fast" } << 2 << "Unknown option 'fast'";
    QTest::addRow("backup, an argument too many")
        << Setup::Diary << QStringList { "backup", "now" } << 2 << "unexpected argument \"now\"";
    QTest::addRow("merge without a file") << Setup::Diary << QStringList { "merge" } << 2 << "needs the diary file";
    QTest::addRow("merge of the diary itself")
        << Setup::Diary << QStringList { "merge", "@store" } << 2 << "is this diary itself";
    QTest::addRow("merge of a text file")
        << Setup::DiaryAndText << QStringList { "merge", "@other" } << 2 << "it is not a diary of this program";
    QTest::addRow("merge of a newer diary")
        << Setup::DiaryAndNewerOther << QStringList { "merge", "@other" } << 2 << "newer version of the program";
    // Nothing reads a device without end, or waits on a FIFO that no one writes.
    QTest::addRow("merge of a link to /dev/zero")
        << Setup::DiaryAndZero << QStringList { "merge", "@other" } << 2 << "it is not a regular file";
    QTest::addRow("merge of a FIFO") << Setup::DiaryAndFifo << QStringList { "merge", "@other" } << 2
                                     << "it is not a regular file";
    QTest::addRow("merge while the program runs")
        << Setup::DiaryAndLock << QStringList { "merge", "@other" } << 1 << "the diary is open in Nutrient Diary";
}

void TestDiaryCommands::errors()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString other = m_dir->filePath(QStringLiteral("other.sqlite3"));
    if (setup != Setup::None)
        writeDiary(storePath(), { { QStringLiteral("2026_01_01"), { QStringLiteral("Bananas, raw") } } });
    // The row with the lock gets a proper second diary too, so that the lock is the only reason
    // left to refuse the merge.
    if (setup == Setup::DiaryAndLock || setup == Setup::DiaryAndNewerOther)
        writeDiary(other, { { QStringLiteral("2026_01_02"), { QStringLiteral("Bananas, raw") } } });
    if (setup == Setup::DiaryAndNewerOther) {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(other).constData(), &db), SQLITE_OK);
        // SQLite leaves user_version to the application; raising it makes an otherwise good diary
        // count as newer.
        QCOMPARE(sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    if (setup == Setup::DiaryAndText) {
        QFile text(other);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Date,Food\n");
    }
    if (setup == Setup::DiaryAndZero)
        QCOMPARE(::symlink("/dev/zero", QFile::encodeName(other).constData()), 0);
    if (setup == Setup::DiaryAndFifo)
        QCOMPARE(::mkfifo(QFile::encodeName(other).constData(), 0600), 0);
    // Constructing the object locks nothing, tryLock() does. It is declared outside the condition
    // because its destructor releases the lock, which must last until the child has ended.
    QLockFile lock(QFileInfo(storePath()).absolutePath() + QStringLiteral("/diary.lock"));
    if (setup == Setup::DiaryAndLock)
        QVERIFY(lock.tryLock());
    arguments.replaceInStrings(QStringLiteral("@store"), storePath());
    arguments.replaceInStrings(QStringLiteral("@other"), other);
    // Taken before the command runs, to show at the end that a refused command changed no row.
    const auto rows = setup == Setup::None ? QList<std::pair<QString, QByteArray>>() : prefsRows(storePath());

    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    QCOMPARE(result.out, QByteArray());
    // The first argument is the subcommand, so a failed merge has to begin with "nutrient-diary
    // merge: ".
    QVERIFY2(result.err.startsWith("nutrient-diary " + arguments.first().toUtf8() + ": "), result.err.constData());
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY2(result.err.contains(message.toUtf8()), result.err.constData());
    if (setup != Setup::None)
        QCOMPARE(prefsRows(storePath()), rows);
}

// The program may be in the middle of a write: the copy is made beside it, of what is committed.
void TestDiaryCommands::backupBesideAWriter()
{
    writeDiary(storePath(), { { QStringLiteral("2026_01_01"), { QStringLiteral("Bananas, raw") } } });
    const auto rows = prefsRows(storePath());
    // Lives to the end of the method, so both backups below run while the store is held for
    // writing.
    StoreHolder writer(storePath(), StoreHolder::Writing);
    QVERIFY(writer.ok());

    const Run result = run({ QStringLiteral("backup") });
    QCOMPARE(result.status, 0);
    // Without --output the copy goes to the backups folder beside the diary, under a name made
    // from today's date.
    const QString copy
        = m_dir->filePath(QStringLiteral("nutrient-diary/backups/")) + Backups::fileName(QDate::currentDate());
    // Standard output holds the path of the copy and nothing else, so a script can use it as it
    // is.
    QCOMPARE(result.out, copy.toUtf8() + '\n');
    QCOMPARE(prefsRows(copy), rows);

    const QString elsewhere = m_dir->filePath(QStringLiteral("copy.sqlite3"));
    const Run to = run({ QStringLiteral("backup"), QStringLiteral("--output"), elsewhere });
    QCOMPARE(to.status, 0);
    QCOMPARE(to.out, elsewhere.toUtf8() + '\n');
    QCOMPARE(prefsRows(elsewhere), rows);
}

// Both diaries have January 1 with bananas, and the other adds apples there and a whole January 2.
// That makes one new day with one entry, one entry more on a shared day, and one entry that is
// here already.
void TestDiaryCommands::merge()
{
    writeDiary(storePath(), { { QStringLiteral("2026_01_01"), { QStringLiteral("Bananas, raw") } } });
    const QString other = m_dir->filePath(QStringLiteral("laptop/diary.sqlite3"));
    writeDiary(other,
        { { QStringLiteral("2026_01_01"),
              { QStringLiteral("Apples, raw, with skin"), QStringLiteral("Bananas, raw") } },
            { QStringLiteral("2026_01_02"), { QStringLiteral("Bananas, raw") } } });
    const Run result = run({ QStringLiteral("merge"), other });
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out,
        QByteArray("1 day that only the other diary has, with 1 entry.\n1 entry more on 1 day that both diaries "
                   "have.\n1 entry of the other diary is here already.\n"));
    const auto rows = prefsRows(storePath());
    QCOMPARE(rows.size(), 2);
    // The entries already here keep their place and the new one follows: bananas, then apples,
    // although the other diary lists apples first.
    QCOMPARE(rows[0].second,
        QCborValue(record({ QStringLiteral("Bananas, raw"), QStringLiteral("Apples, raw, with skin") })).toCbor());
    QCOMPARE(rows[1].second, QCborValue(record({ QStringLiteral("Bananas, raw") })).toCbor());

    // Merged once, nothing is left to merge.
    const Run again = run({ QStringLiteral("merge"), other });
    // Having nothing to do counts as success, and the rows stay as the first merge left them.
    QCOMPARE(again.status, 0);
    QVERIFY(again.out.startsWith("Nothing to merge"));
    QCOMPARE(prefsRows(storePath()), rows);
}

// Creates no GUI application, so this test itself needs no display either.
QTEST_GUILESS_MAIN(TestDiaryCommands)
#include "tst_diarycommands.moc"
