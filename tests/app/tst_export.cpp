// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"
#include "model/store/Preferences.h"
#include "model/store/StoreFile.h"
#include "model/store/UserFoods.h"

#include <QCborArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// Runs the program's export command as a process of its own on a store in a temporary folder, and
// checks its exit status, both output streams and the files it leaves. init() makes a new folder
// for each test and data row, writeDays() fills the store in it, and run() leads the program there
// through the XDG variables. A Run holds what one process gave back; its status stays -1 if the
// process did not end normally, which is neither of the codes expected here, 0 and 2. One test
// also opens the same store in a window within the test process, to compare its totals with the
// exported ones.
struct Run
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The cells of a CSV line as written, quotes and all: a quoted cell may hold commas.
QList<QByteArray> csvCells(const QByteArray &line)
{
    // Starts with one empty cell, so last() is valid from the first character and an empty line
    // gives one empty cell.
    QList<QByteArray> cells { QByteArray() };
    bool quoted = false;
    for (const char c : line) {
        // A doubled quote inside a quoted cell flips the state twice and so leaves it unchanged.
        // The line x,"a ""b"", c" gives two cells, the second with all its quotes still in it.
        if (c == '"')
            quoted = !quoted;
        if (c == ',' && !quoted)
            cells.append(QByteArray());
        else
            cells.last() += c;
    }
    return cells;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void errors_data();
    void errors();
    void help();
    void needsNoDisplay();
    void writesTheFileWhole();
    void fullDiskFailsTheExport_data();
    void fullDiskFailsTheExport();
    void readsBesideAWriter();
    void totalsAreTheMainWindowsBitForBit();
    void ownFoodsWithTheirValues();
    void weightAndNoteColumns();
    void sameBytesAsEver_data();
    void sameBytesAsEver();

private:
    // The place where the program looks once run() has set XDG_DATA_HOME to the temporary folder.
    QString storePath() const { return m_dir->filePath(u"nutrient-diary/diary.sqlite3"_qs); }
    // RLIM_INFINITY stands for no limit at all; run() then leaves the child process as it is.
    Run run(const QStringList &arguments, QProcessEnvironment env = QProcessEnvironment::systemEnvironment(),
        rlim_t fileSizeLimit = RLIM_INFINITY) const;
    void writeDays(const QList<std::pair<QDate, QCborArray>> &days) const;

    // Replacing it in init() removes the previous test's folder and all that is in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the folder is made. The store itself must not exist yet, since help() checks that an
    // export without a diary does not create one.
    QVERIFY(QDir().mkpath(m_dir->filePath(u"nutrient-diary"_qs)));
}

// The two XDG variables are set last, over whatever the caller passed, so no environment given by
// a test can lead the program to the user's own diary or settings.
Run TestExport::run(const QStringList &arguments, QProcessEnvironment env, rlim_t fileSizeLimit) const
{
    env.insert(u"XDG_DATA_HOME"_qs, m_dir->path());
    env.insert(u"XDG_CONFIG_HOME"_qs, m_dir->filePath(u"config"_qs));
    QProcess process;
    process.setProcessEnvironment(env);
    if (fileSizeLimit != RLIM_INFINITY) {
        // Every write past the limit fails as on a full disk.
        process.setChildProcessModifier([fileSizeLimit] {
            // By default the signal sent at the size limit ends the process. An ignored signal
            // stays ignored across exec, so the program gets a failed write to report instead.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limited {};
            ::getrlimit(RLIMIT_FSIZE, &limited);
            // Only the soft limit is lowered; the hard one is kept as read. Limits carry over
            // exec, so this holds for the program too.
            limited.rlim_cur = fileSizeLimit;
            ::setrlimit(RLIMIT_FSIZE, &limited);
        });
    }
    process.start(QStringLiteral(ND_PROGRAM), QStringList { u"export"_qs } + arguments);
    Run result;
    // A process that takes over 30 seconds or crashes returns the untouched Run, and the caller's
    // comparison of the status then fails.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Stores all the days in one call, under keys such as 2024_03_01. A day with an empty array still
// gets a record, which the tests of --include-empty rely on. A failed QVERIFY leaves only this
// function, not the calling test.
void TestExport::writeDays(const QList<std::pair<QDate, QCborArray>> &days) const
{
    Preferences store(storePath());
    QVERIFY(store.open());
    QList<std::pair<QString, QCborValue>> values;
    for (const auto &[day, record] : days)
        values.append({ day.toString(u"yyyy_MM_dd"_qs), record });
    QVERIFY(store.setObjectsForKeys(values));
}

// Names beginning with @ stand for paths in the temporary folder. Qt Test calls this function
// before init(), when the folder for the row does not exist yet, so errors() puts the real paths
// in.
void TestExport::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::addRow("no such month") << QStringList { u"--from"_qs, u"2024-13-01"_qs } << 2 << u"2024-13-01"_qs;
    // 2023 is not a leap year, so the date is well formed but does not exist.
    QTest::addRow("no such day") << QStringList { u"--to"_qs, u"2023-02-29"_qs } << 2 << u"2023-02-29"_qs;
    QTest::addRow("unpadded") << QStringList { u"--from=2024-1-01"_qs } << 2 << u"YYYY-MM-DD"_qs;
    QTest::addRow("words") << QStringList { u"--to"_qs, u"yesterday"_qs } << 2 << u"yesterday"_qs;
    // A valid ISO date and time, refused all the same: only the plain date form is taken.
    QTest::addRow("time") << QStringList { u"--to"_qs, u"2024-01-01T10:00"_qs } << 2 << u"YYYY-MM-DD"_qs;
    QTest::addRow("from after to") << QStringList { u"--from"_qs, u"2024-03-02"_qs, u"--to"_qs, u"2024-03-01"_qs } << 2
                                   << u"after"_qs;
    QTest::addRow("both kinds") << QStringList { u"--entries"_qs, u"--totals"_qs } << 2 << u"--totals"_qs;
    QTest::addRow("known entries") << QStringList { u"--known"_qs } << 2 << u"--known goes with --totals"_qs;
    QTest::addRow("empty entries") << QStringList { u"--entries"_qs, u"--include-empty"_qs } << 2
                                   << u"--include-empty goes with --totals"_qs;
    QTest::addRow("unknown option") << QStringList { u"--everything"_qs } << 2 << u"everything"_qs;
    QTest::addRow("missing value") << QStringList { u"--from"_qs } << 2 << u"from"_qs;
    QTest::addRow("stray argument") << QStringList { u"2024"_qs } << 2 << u"2024"_qs;
    QTest::addRow("no folder") << QStringList { u"--output"_qs, u"/nonexistent-folder/x.csv"_qs } << 2
                               << u"/nonexistent-folder/x.csv"_qs;
    QTest::addRow("a folder") << QStringList { u"--output"_qs, u"."_qs } << 2 << u"cannot write"_qs;
    QTest::addRow("the diary itself") << QStringList { u"--output"_qs, u"@store"_qs } << 2 << u"diary itself"_qs;
    // Files of the diary that are not there yet: a CSV there would be replayed as a journal, or be a backup.
    for (const char *suffix : { "-journal", "-wal", "-shm" }) {
        QTest::addRow("the diary's %s to be", suffix)
            << QStringList { u"--output"_qs, u"@store"_qs + QLatin1String(suffix) } << 2 << u"diary itself"_qs;
    }
    QTest::addRow("the journal through a dangling link")
        << QStringList { u"--output"_qs, u"@link"_qs } << 2 << u"diary itself"_qs;
    QTest::addRow("the journal through the folder's other name")
        << QStringList { u"--output"_qs, u"@folderlink/diary.sqlite3-journal"_qs } << 2 << u"diary itself"_qs;
    QTest::addRow("the lock of a running program")
        << QStringList { u"--output"_qs, u"@folder/diary.lock"_qs } << 2 << u"diary itself"_qs;
    QTest::addRow("a backup") << QStringList { u"--output"_qs, u"@folder/backups/diary-2024-03-01.sqlite3"_qs } << 2
                              << u"diary itself"_qs;
}

void TestExport::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    // A diary with something in it, so that an unchanged file means more than an empty one left
    // empty.
    writeDays({ { QDate(2024, 3, 1), QCborArray { Food(u"Apple"_qs, Bundle::mainBundle()).encodeWithCoder() } } });
    const QString folder = QFileInfo(storePath()).path();
    // The journal does not exist, so this link dangles. The refusal has to come from where the
    // link leads, not from finding a file there.
    QVERIFY(QFile::link(storePath() + u"-journal"_qs, m_dir->filePath(u"link"_qs)));
    QVERIFY(QFile::link(folder, m_dir->filePath(u"folderlink"_qs)));
    QVERIFY(QDir().mkpath(folder + u"/backups"_qs));
    arguments.replaceInStrings(u"@store"_qs, storePath());
    arguments.replaceInStrings(u"@link"_qs, m_dir->filePath(u"link"_qs));
    // This has to come before the replacement of @folder, which is the start of the same word. In
    // the other order @folderlink would turn into the folder's path with "link" behind it.
    arguments.replaceInStrings(u"@folderlink"_qs, m_dir->filePath(u"folderlink"_qs));
    arguments.replaceInStrings(u"@folder"_qs, folder);
    const QByteArray before = [&] {
        QFile file(storePath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();

    const Run result = run(arguments);
    QCOMPARE(result.status, status);
    QVERIFY(result.out.isEmpty());
    // Exactly one newline, at the end: the message is a single line with no usage text or library
    // warnings around it.
    QVERIFY2(result.err.endsWith('\n') && result.err.count('\n') == 1, result.err.constData());
    QVERIFY2(QString::fromUtf8(result.err).contains(says), result.err.constData());
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(!QFile::exists(u"/nonexistent-folder"_qs));
    // No CSV took the place of a journal, nor became a backup.
    QVERIFY(!QFileInfo::exists(storePath() + u"-journal"_qs));
    // Unlike the rollback journal these two may be there already, left by SQLite itself. So the
    // check is that they do not start with the header of a CSV.
    for (const char *suffix : { "-wal", "-shm" }) {
        QFile journal(storePath() + QLatin1String(suffix));
        QVERIFY(!journal.open(QIODevice::ReadOnly) || !journal.readAll().startsWith("Date,"));
    }
    // Hidden files are looked for too, so that a temporary file with a leading dot would not go
    // unnoticed.
    QVERIFY(QDir(folder + u"/backups"_qs).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestExport::help()
{
    for (const QString &option : { u"--help"_qs, u"-h"_qs }) {
        const Run result = run({ option });
        QCOMPARE(result.status, 0);
        QVERIFY(
            result.out.startsWith("Usage: nutrient-diary export [--entries | --totals] [--exact] [--from YYYY-MM-DD]"));
        QVERIFY(result.err.isEmpty());
    }
    // No diary at all: the header and nothing else, and no diary is made.
    const Run empty = run({ u"--totals"_qs });
    QCOMPARE(empty.status, 0);
    QVERIFY(empty.out.startsWith("Date,Entries,Energy (kcal),"));
    // A single newline, the header's own.
    QCOMPARE(empty.out.count('\n'), 1);
    QVERIFY(!QFile::exists(storePath()));
}

void TestExport::needsNoDisplay()
{
    writeDays(
        { { QDate(2024, 3, 1), QCborArray { Food(u"AMARANTH FLAKES"_qs, Bundle::mainBundle()).encodeWithCoder() } } });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Clears what the session running the tests may have set, so that the export cannot borrow its
    // display.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QLatin1StringView(name));
    // A platform that does not exist would stop any GUI program before main's own code.
    env.insert(u"QT_QPA_PLATFORM"_qs, u"none-such"_qs);
    const Run result = run({}, env);
    QCOMPARE(result.status, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    // No option is given, so this is the entries form: 100 in grams weighs 100 g and gives 353
    // kcal.
    QVERIFY(result.out.contains("\n2024-03-01,AMARANTH FLAKES,100,g,100,353,"));
}

void TestExport::writesTheFileWhole()
{
    // One day with an entry, one with an empty record, and 2 March with no record at all between
    // them.
    writeDays(
        { { QDate(2024, 3, 1), QCborArray { Food(u"AMARANTH FLAKES"_qs, Bundle::mainBundle()).encodeWithCoder() } },
            { QDate(2024, 3, 3), QCborArray() } });
    const QString output = m_dir->filePath(u"out/diary.csv"_qs);
    QVERIFY(QDir().mkpath(m_dir->filePath(u"out"_qs)));
    QFile old(output);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The older file is there to be replaced: had the export appended to it, the line count and
    // the first rows below would not fit.
    old.write("an older export\n");
    old.close();

    // The empty record of 3 March is a row when asked for.
    const Run result
        = run({ u"--totals"_qs, u"--include-empty"_qs, u"--from"_qs, u"2024-03-01"_qs, u"--output"_qs, output });
    QCOMPARE(result.status, 0);
    QVERIFY(result.out.isEmpty());
    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The header, two days, and the empty piece after the last newline. 2 March is not among them:
    // --include-empty adds days with an empty record, not days without one.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[1].startsWith("2024-03-01,1,353,"));
    QVERIFY(lines[2].startsWith("2024-03-03,0,0,"));
    QVERIFY(lines[3].isEmpty());
    // The listing includes hidden files, so a temporary file left beside the result would show.
    QCOMPARE(QDir(m_dir->filePath(u"out"_qs)).entryList(QDir::Files | QDir::Hidden), QStringList { u"diary.csv"_qs });

    // "-" is standard output; an output that cannot be written leaves the older file as it was.
    QCOMPARE(run({ u"--output"_qs, u"-"_qs, u"--to"_qs, u"2024-03-02"_qs }).out.count('\n'), 2);
    const QString folder = m_dir->filePath(u"out"_qs);
    // The CSV itself stays writable; only its folder is closed. A refusal therefore means that the
    // export needs to make a new file there and does not write into the old one.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool writable = QFileInfo(folder).isWritable();
    const Run refused = writable ? Run() : run({ u"--output"_qs, output });
    // Given back before anything can leave the function, because the temporary folder could not be
    // removed otherwise.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (writable)
        QSKIP("running as root: a folder without write permission is still writable");
    QCOMPARE(refused.status, 2);
    QVERIFY(file.seek(0));
    QVERIFY(file.readAll().startsWith("Date,Entries,"));
}

void TestExport::fullDiskFailsTheExport_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("days");
    QTest::addColumn<rlim_t>("room");
    // A file under 16 KiB, which used to sit in a buffer whose failed flush went unseen, and a larger one.
    QTest::addRow("a few entries") << 3 << 1 << rlim_t(1024);
    QTest::addRow("many entries") << 300 << 1 << rlim_t(16384);
    // Megabytes, written as they are made: the first blocks reach the file, a later one does not.
    QTest::addRow("cut in the middle") << 300 << 40 << rlim_t(1024 * 1024);
}

void TestExport::fullDiskFailsTheExport()
{
    QFETCH(int, entries);
    QFETCH(int, days);
    QFETCH(rlim_t, room);
    QCborArray record;
    // first() needs at least as many names in the catalogue as it is asked for, 300 at most here.
    for (const QString &name : Catalogue::names().first(entries))
        record.append(Food(name, Bundle::mainBundle()).encodeWithCoder());
    QList<std::pair<QDate, QCborArray>> diary;
    for (int d = 0; d < days; ++d)
        diary.append({ QDate(2024, 3, 1).addDays(d), record });
    writeDays(diary);
    // A reader of a store in WAL mode writes its shared-memory file, which the file size limit would stop first.
    sqlite3 *db = nullptr;
    // Leaving WAL mode is recorded in the database file, so the exporting process opens the store
    // with an ordinary journal as well.
    QCOMPARE(sqlite3_open(QFile::encodeName(storePath()).constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const QString output = m_dir->filePath(u"out/diary.csv"_qs);
    QVERIFY(QDir().mkpath(m_dir->filePath(u"out"_qs)));
    const Run whole = run({ u"--output"_qs, output });
    QCOMPARE(whole.status, 0);
    // Checks that the limit really bites: the complete file must be larger than the room. For the
    // case of 40 days it must exceed 3 MiB against 1 MiB of room, so the cut comes well inside the
    // file.
    QVERIFY(QFileInfo(output).size() > qint64(room) * (days > 1 ? 3 : 1));

    // Removed so that anything found in the folder later was left by the run that failed.
    QVERIFY(QFile::remove(output));
    const Run cut = run({ u"--output"_qs, output }, QProcessEnvironment::systemEnvironment(), room);
    QCOMPARE(cut.status, 2);
    // EFBIG is the error of a write past the file size limit; a disk that is really full would
    // give ENOSPC. What matters is that the system's own reason and the path both reach the user.
    QVERIFY2(cut.err.contains(std::strerror(EFBIG)), cut.err.constData());
    QVERIFY2(cut.err.contains(QFile::encodeName(output)), cut.err.constData());
    // Neither half a CSV nor a temporary file may stay behind.
    QCOMPARE(QDir(m_dir->filePath(u"out"_qs)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

void TestExport::readsBesideAWriter()
{
    writeDays(
        { { QDate(2024, 3, 1), QCborArray { Food(u"AMARANTH FLAKES"_qs, Bundle::mainBundle()).encodeWithCoder() } } });
    // The program beside it, in the middle of a write: the export reads what is committed and does not wait.
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(storePath()).constData(), &db), SQLITE_OK);
    // The transaction is left open, so the row for 2 March is written but not committed while the
    // export runs.
    QCOMPARE(sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES ('2024_03_02', x'80')", nullptr,
                 nullptr, nullptr),
        SQLITE_OK);
    // The lock is released only after this call, so an export that waited for it would run into
    // its own timeout or that of run().
    const Run result = run({ u"--totals"_qs });
    QCOMPARE(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    QCOMPARE(result.status, 0);
    // The header and 1 March. The uncommitted day is not seen.
    QCOMPARE(result.out.count('\n'), 2);
    QVERIFY(result.out.contains("\n2024-03-01,1,"));
    // The committed record is empty: a row only when asked for.
    QCOMPARE(run({ u"--totals"_qs, u"--include-empty"_qs }).out.count('\n'), 3);
    QCOMPARE(run({ u"--totals"_qs }).out.count('\n'), 2);
}

void TestExport::totalsAreTheMainWindowsBitForBit()
{
    // Three days of real catalogue foods in every kind of unit: grams, each household measure, none, one the food
    // does not list, and amounts that are not round.
    const QStringList names = Catalogue::names();
    QList<std::pair<QDate, QCborArray>> days;
    for (int d = 0; d < 3; ++d) {
        QCborArray record;
        for (int k = 0; k < 25; ++k) {
            // The steps through the catalogue are fixed, so each run of the test picks the same
            // foods. For d = 1 and k = 2 the index is 1297 + 662 = 1959, taken modulo the number
            // of names.
            Food food(names.at((d * 1297 + k * 331) % names.size()), Bundle::mainBundle());
            const QStringList units = food.getUnitNames();
            // Two choices beyond the food's own units: none, and a unit it does not have. A food
            // with three units has choices 0 to 4, so d = 1 and k = 2 give 3, which is no unit.
            const int choice = (d + k) % (units.size() + 2);
            if (choice < units.size())
                food.setUnit(units.at(choice), choice, false);
            else if (choice == units.size())
                food.setCurunit(QString());
            else
                food.setCurunit(u"1 barrel"_qs);
            // The first term keeps the amount above zero at k = 0. For d = 1 and k = 2 it is 0.37
            // + 26.6 / 2 = 13.67.
            food.setCuramount(0.37f + float(k) * 13.3f / float(d + 1));
            record.append(food.encodeWithCoder());
        }
        if (d == 2) {
            // Kept from before such amounts were refused: an entry whose nutrients are not finite, which counts 0,
            // and two finite ones whose energy overflows the day's running sum.
            Food huge(u"AMARANTH FLAKES"_qs, Bundle::mainBundle());
            // Still a finite float, whose limit is about 3.4e38, but not once multiplied by 3.53
            // kcal per gram.
            huge.setCuramount(3e38f);
            record.append(huge.encodeWithCoder());
            // Each as much as keeps its largest amount finite; for these oils that is the energy.
            for (const QString &name : { u"Oil, almond"_qs, u"Oil, avocado"_qs }) {
                Food food(name, Bundle::mainBundle());
                food.setCuramount(1.0f);
                const std::array<float, NutrientTable::count> perGram = food.getAmountsOfNutrients();
                // Scaling by the energy keeps the other nutrients finite only if energy is the
                // largest of them, so this is checked, not assumed.
                QCOMPARE(*std::max_element(perGram.cbegin(), perGram.cend()), perGram[0]);
                // Gives each oil about 2e38 of energy. One alone is finite; the two together,
                // 4e38, are beyond the largest float.
                food.setCuramount(2e38f / perGram[0]);
                record.append(food.encodeWithCoder());
            }
        }
        days.append({ QDate(2023, 12, 30).addDays(d), record });
    }
    writeDays(days);

    QList<std::array<float, NutrientTable::count>> shown;
    QList<qsizetype> counts;
    {
        Preferences store(storePath());
        QVERIFY(store.open());
        AppDelegate controller(&store, Bundle::mainBundle());
        WindowLayout layout(&controller);
        controller.applicationDidFinishLaunching();
        for (const auto &[day, record] : std::as_const(days)) {
            controller.setDate(QDateTime(day, QTime(12, 0)));
            std::array<float, NutrientTable::count> totals;
            // Copied out at once, because the controller works out its totals again for the next
            // date.
            std::copy(controller.nutrientstotal.cbegin(), controller.nutrientstotal.cend(), totals.begin());
            shown.append(totals);
            counts.append(qsizetype(controller.foods.size()));
        }
        // The window is shut down and the store closed before the exporting process opens the same
        // file.
        controller.applicationWillTerminate();
    }

    const Run result
        = run({ u"--totals"_qs, u"--exact"_qs, u"--from"_qs, u"2023-12-30"_qs, u"--to"_qs, u"2024-01-01"_qs });
    QCOMPARE(result.status, 0);
    const QList<QByteArray> lines = result.out.split('\n');
    // The header, three days, and the empty piece after the last newline.
    QCOMPARE(lines.size(), 1 + 3 + 1);
    for (int d = 0; d < 3; ++d) {
        const QList<QByteArray> fields = lines[1 + d].split(',');
        // Date and number of entries, the nutrients, then weight and note. A plain split will do
        // because these days have no note that could hold a comma.
        QCOMPARE(fields.size(), 2 + NutrientTable::count + 2);
        QCOMPARE(fields[0], days[d].first.toString(Qt::ISODate).toLatin1());
        QCOMPARE(fields[1].toLongLong(), counts[d]);
        for (int i = 0; i < NutrientTable::count; ++i) {
            float value = -1;
            const QByteArray &text = fields[2 + i];
            // With --exact the text must read back to the very same float. The end pointer has to
            // reach the end of the cell, so a number with anything behind it fails.
            const auto read = std::from_chars(text.constData(), text.constData() + text.size(), value);
            QVERIFY(read.ptr == text.constData() + text.size());
            // Compares bits, since == would take 0 and -0 for equal. The third day's infinity goes
            // through the same comparison.
            QVERIFY2(std::bit_cast<quint32>(value) == std::bit_cast<quint32>(shown[d][size_t(i)]),
                qPrintable(u"day %1, %2: %3 against %4"_qs.arg(d)
                               .arg(NutrientTable::name(i), QString::fromLatin1(text))
                               .arg(double(shown[d][size_t(i)]), 0, 'g', 9)));
        }
    }
    // Something of each was eaten: the comparison is not one of zeros; the third day's energy overflowed.
    QVERIFY(shown[0][0] > 100 && shown[1][0] > 100);
    QVERIFY2(std::isinf(shown[2][0]), qPrintable(QString::number(double(shown[2][0]))));
}

void TestExport::ownFoodsWithTheirValues()
{
    {
        Preferences store(storePath());
        QVERIFY(store.open());
        UserFoods foods(&store, Bundle::mainBundle());
        UserFoods::FoodInput bar;
        bar.name = u"Oat bar, home-made"_qs;
        // One bar weighs 40 g and has 190 kcal, so the two bars logged below come to 80 g and 380
        // kcal.
        bar.serving = UserFoods::Measure { 1.0f, u"bar"_qs, 40.0f };
        bar.amounts = { { 0, 190.0f } };
        QVERIFY(foods.saveFood(bar));
    }
    Food logged(u"Oat bar, home-made"_qs, Bundle::mainBundle());
    logged.setCurunit(u"1 bar"_qs);
    logged.setCuramount(2.0f);
    writeDays({ { QDate(2024, 3, 1), QCborArray { logged.encodeWithCoder() } } });

    const Run result = run({});
    QCOMPARE(result.status, 0);
    const QList<QByteArray> lines = result.out.split('\n');
    QCOMPARE(lines.size(), 1 + 1 + 1);
    // The name holds a comma and is therefore quoted. Then come the amount 2, the unit, the weight
    // of 80 g and the energy of 380.
    QVERIFY2(lines[1].startsWith("2024-03-01,\"Oat bar, home-made\",2,1 bar,80,380,"), lines[1].constData());

    // Its data gives energy and nothing else: known for all of its 80 g there, for none of them elsewhere.
    const Run known = run({ u"--totals"_qs, u"--known"_qs });
    QCOMPARE(known.status, 0);
    const QList<QByteArray> rows = known.out.split('\n');
    QCOMPARE(rows.size(), 3);
    QVERIFY(rows[0].contains(",Energy known (%),") && rows[0].contains(",VAL known (%)"));
    const QList<QByteArray> cells = rows[1].split(',');
    QVERIFY(cells.size() >= 2 + 2 * NutrientTable::count);
    // The columns of known shares follow the nutrients in the same order, so the one for nutrient
    // i is at 2 + count + i, and this is the one for energy.
    QCOMPARE(cells[2 + NutrientTable::count], "100");
    for (int i = 1; i < NutrientTable::count; ++i)
        QCOMPARE(cells[2 + NutrientTable::count + i], "0");
}

// The command line's totals end with each day's weight and note; a day with only those is a row, and the entries
// know nothing of them.
void TestExport::weightAndNoteColumns()
{
    // An empty record alone is no row without --include-empty, so 1 January appears in the totals
    // because of its weight.
    writeDays({ { QDate(2024, 1, 1), QCborArray() } });
    {
        Preferences store(storePath());
        QVERIFY(store.open());
        QVERIFY(store.setDayRow({ u"2024_01_01"_qs, 71.4f, QString() }));
        QVERIFY(store.setDayRow({ u"2024_01_03"_qs, std::nullopt, u"ran, 10 \"km\""_qs }));
        // Outside the range asked for below, so its weight must not bring in a third row.
        QVERIFY(store.setDayRow({ u"2024_01_09"_qs, 70.0f, QString() }));
    }
    const Run totals = run({ u"--totals"_qs, u"--from"_qs, u"2024-01-01"_qs, u"--to"_qs, u"2024-01-05"_qs });
    QCOMPARE(totals.status, 0);
    const QList<QByteArray> lines = totals.out.split('\n');
    QCOMPARE(lines.size(), 1 + 2 + 1);
    QVERIFY(lines[0].endsWith(",Weight (kg),Note"));
    // The line ends with a comma because the note after the weight is empty.
    QVERIFY2(lines[1].startsWith("2024-01-01,0,") && lines[1].endsWith(",71.4,"), lines[1].constData());
    QVERIFY2(
        lines[2].startsWith("2024-01-03,0,") && lines[2].endsWith(",,\"ran, 10 \"\"km\"\"\""), lines[2].constData());
    // Two cells at the start, the nutrients and two at the end make count + 4 cells, with one
    // comma fewer. The other row would not do, since its note has a comma of its own.
    QCOMPARE(lines[1].count(','), 2 + NutrientTable::count + 1);

    const Run entries = run({ u"--entries"_qs });
    QCOMPARE(entries.status, 0);
    // No day has an entry, so only the header is written, whatever weights and notes there are.
    QCOMPARE(entries.out.count('\n'), 1);
    QVERIFY(!entries.out.contains("Weight"));
}

// The slots defined after this line run as well: main() finds them through the meta-object, which
// is made from the class declaration.
QTEST_MAIN(TestExport)
#include "tst_export.moc"

void TestExport::sameBytesAsEver_data()
{
    // All the rows share two expected files, one for entries and one for totals. Only the options,
    // the comparison and the version of the store differ.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("exact");
    // Written by version 3 (no tables of sync), read as it is and again once the program has upgraded it.
    QTest::addColumn<bool>("version3");
    QTest::addRow("entries") << QStringList { u"--entries"_qs, u"--exact"_qs } << u"entries.csv"_qs << true << false;
    QTest::addRow("totals") << QStringList { u"--totals"_qs, u"--known"_qs, u"--include-empty"_qs, u"--exact"_qs }
                            << u"totals-known-empty.csv"_qs << true << false;
    QTest::addRow("entries to six digits") << QStringList { u"--entries"_qs } << u"entries.csv"_qs << false << false;
    QTest::addRow("totals to six digits") << QStringList { u"--totals"_qs, u"--known"_qs, u"--include-empty"_qs }
                                          << u"totals-known-empty.csv"_qs << false << false;
    QTest::addRow("entries of version 3, upgraded")
        << QStringList { u"--entries"_qs, u"--exact"_qs } << u"entries.csv"_qs << true << true;
    QTest::addRow("totals of version 3, upgraded")
        << QStringList { u"--totals"_qs, u"--known"_qs, u"--include-empty"_qs, u"--exact"_qs }
        << u"totals-known-empty.csv"_qs << true << true;
}

// Twelve days of catalogue foods in grams, in their own measures and without a unit, with weights and notes: the
// files are those an earlier build wrote, before the export had quick paths of its own for numbers and names (with
// --exact; a measure is written as the window shows it, "½ cup").
void TestExport::sameBytesAsEver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(bool, exact);
    QFETCH(bool, version3);
    const QStringList names { u"Abiyuch, raw"_qs, u"Crustaceans, crayfish, mixed species, wild, raw"_qs,
        u"Seeds, sesame flour, high-fat"_qs, u"Nuts, pine nuts, dried"_qs,
        u"Beef, chuck eye steak, boneless, separable lean and fat, trimmed to 0\" fat, choice, cooked, grilled"_qs,
        u"Frozen novelties, ice type, pop"_qs, u"Squash, winter, hubbard, baked, without salt"_qs,
        u"Cowpeas (blackeyes), immature seeds, raw"_qs, u"Sauce, LA VICTORIA, Salsa Brava, Hot"_qs,
        u"NABISCO, NABISCO GRAHAMS Crackers"_qs, u"Fish, smelt, rainbow, cooked, dry heat"_qs,
        u"KRAFT CHEEZ WHIZ Pasteurized Process Cheese Sauce"_qs };
    QList<std::pair<QDate, QCborArray>> days;
    for (int d = 0; d < 12; ++d) {
        QCborArray record;
        // The sixth day, 6 January, gets an empty record; the others get eight entries each.
        for (int e = 0; e < (d == 5 ? 0 : 8); ++e) {
            // The foods, amounts, units and dates made in this loop are what the expected files
            // were written from. A change to any of these formulas changes the output and calls
            // for new files.
            Food food(names.at((d * 5 + e) % names.size()), Bundle::mainBundle());
            const QStringList units = food.getUnitNames();
            // Every third entry keeps a whole number, while the sevenths give long fractions: d =
            // 1 and e = 1 make 48 / 7, about 6.857143.
            food.setCuramount(float(d * 37 + e * 11 % 190) / (e % 3 == 0 ? 1.0f : 7.0f));
            // Entries 1 and 5 take the food's second unit if it has one, entries 3 and 7 have no
            // unit, and the rest keep the unit a new Food starts with.
            if (e % 4 == 1 && units.size() > 1)
                food.setCurunit(units.at(1));
            else if (e % 4 == 3)
                food.setCurunit(QString());
            record.append(food.encodeWithCoder());
        }
        days.append({ QDate(2023, 1, 1).addDays(d), record });
    }
    writeDays(days);
    {
        Preferences store(storePath());
        QVERIFY(store.open());
        QVERIFY(store.setDayRow({ u"2023_01_02"_qs, 71.3f, u"ran, \"far\""_qs }));
        // 6 January is the day with the empty record, so this note belongs to a day without
        // entries. 20 January below has no record at all.
        QVERIFY(store.setDayRow({ u"2023_01_06"_qs, std::nullopt, u"only looked at"_qs }));
        QVERIFY(store.setDayRow({ u"2023_01_20"_qs, 70.95f, QString() }));
    }
    QFile golden(QStringLiteral(ND_FIXTURES "/export/") + expected);
    QVERIFY(golden.open(QIODevice::ReadOnly));
    if (version3) {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(storePath()).constData(), &db), SQLITE_OK);
        // Taking the tables away and setting the number back makes the store look as version 3
        // left it, with the same days in it.
        QCOMPARE(sqlite3_exec(db,
                     "DROP TABLE sync_entries; DROP TABLE sync_values; DROP TABLE sync_foods; DROP TABLE "
                     "sync_device; PRAGMA user_version = 3",
                     nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        // First the older store as it is, before anything in this test has upgraded it.
        const Run before = run(arguments);
        QCOMPARE(before.status, 0);
        QCOMPARE(before.out, golden.readAll());
        // readAll() has moved to the end of the file, and the comparison after the upgrade reads
        // it again from the start.
        golden.seek(0);
        // Opening the store through Preferences upgrades it, so the run below reads the newer form
        // and must still give the same bytes.
        Preferences store(storePath());
        QVERIFY(store.open());
        QCOMPARE(StoreFile::judge(storePath(), 1000, nullptr), StoreFile::Kind::Ours);
    }
    const Run result = run(arguments);
    QCOMPARE(result.status, 0);
    if (exact) {
        QCOMPARE(result.out, golden.readAll());
        return;
    }
    // Without --exact, each number of the file rounded to six significant digits, and nothing else changed.
    const QList<QByteArray> want = golden.readAll().split('\n');
    const QList<QByteArray> got = result.out.split('\n');
    QCOMPARE(got.size(), want.size());
    for (qsizetype r = 0; r < want.size(); ++r) {
        // Split with regard to quotes, because several food names contain commas and their cells
        // have to stay in step on both sides.
        const QList<QByteArray> a = csvCells(want[r]);
        const QList<QByteArray> b = csvCells(got[r]);
        QCOMPARE(b.size(), a.size());
        for (qsizetype k = 0; k < a.size(); ++k) {
            float value = 0;
            const auto read = std::from_chars(a[k].constBegin(), a[k].constEnd(), value);
            // Only a cell that is a number from end to end is rounded. A measure such as "1 cup"
            // starts with one but stops at the space, so it is compared as written, like names,
            // dates and empty cells.
            if (read.ec != std::errc() || read.ptr != a[k].constEnd() || a[k].isEmpty() || k == 0) {
                QCOMPARE(b[k], a[k]);
                continue;
            }
            char six[32];
            // The general format drops trailing zeros, so 6.857143 becomes 6.85714 and 353 stays
            // 353. to_chars writes no terminating null, hence the length taken from its end
            // pointer.
            const auto end = std::to_chars(six, six + sizeof six, value, std::chars_format::general, 6).ptr;
            QCOMPARE(b[k], QByteArray(six, end - six));
        }
    }
}
