// SPDX-License-Identifier: GPL-3.0-or-later
// One pass through a sync folder over a diary kept in memory: what it reads, what it publishes, what it refuses, and
// what it says came in.
#include "model/exchange/SyncFile.h"
#include "model/exchange/SyncFolder.h"
#include "model/exchange/SyncMerge.h"
#include "model/exchange/SyncPass.h"

#include <QCborMap>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two device ids of 32 hex digits. The tests run the pass as A and let B be the other device. A
// also sorts before B, which the directory listing checked in takesInAndPublishes depends on,
// since entryList sorts by name.
const QString A = QStringLiteral("0000000000000000000000000000000a");
const QString B = QStringLiteral("0000000000000000000000000000000b");

QByteArray archive(const QString &name, float amount)
{
    QCborMap map;
    map.insert(QStringLiteral("name"), name);
    map.insert(QStringLiteral("amount"), amount);
    map.insert(QStringLiteral("unit"), QCborValue(QCborValue::Null));
    map.insert(QStringLiteral("unitidx"), 0);
    // QCborValue holds the amount as a double. UseFloat lets the encoder write a shorter float
    // where no precision is lost, which fits here because the amount came from a float.
    return QCborValue(map).toCbor(QCborValue::UseFloat);
}

QString dayKey(int month, int day)
{
    // For month 1 and day 3 in 2027 this gives "2027_01_03". The messages expected below name such
    // a day as "3 Jan", without a year.
    return QDate(QDate::currentDate().year(), month, day).toString(QStringLiteral("yyyy_MM_dd"));
}

SyncState::Entry entry(const QString &day, const QString &name, float amount, SyncStamp stamp, bool removed = false)
{
    // The one stamp serves both as the last change and as the first addition, so the entry looks
    // as if it was never edited after it was added.
    return { day, name, stamp, stamp, removed, archive(name, amount) };
}

// A diary in memory, as the store gives it to a pass.
struct Diary
{
    SyncState state;
    // Where this diary last published to, empty until a pass has done so. It outlives a single
    // pass, and that is how a later pass can tell an emptied folder from a new one.
    QString publishedTo;
    // Counts the updates that really replaced the state, so a test can tell a pass that took
    // something in from one that only looked.
    int writes = 0;

    explicit Diary(const QString &device)
    {
        state.device = device;
        state.deviceName = QStringLiteral("desk");
    }
    SyncPass::Diary side()
    {
        // The callbacks hold this object by pointer, so it must stay in place while the pass runs.
        // The error strings are left alone because nothing in memory can fail here.
        return {
            .deviceId = [this](QString *) { return state.device; },
            .update =
                [this](const std::function<std::optional<SyncState>(const SyncState &)> &merge, QString *) {
                    // An empty result from merge means there is nothing to store: state and
                    // counter stay as they are, and the update still counts as successful.
                    if (std::optional<SyncState> next = merge(state)) {
                        state = *next;
                        ++writes;
                    }
                    return true;
                },
            .publishedTo = [this] { return publishedTo; },
            .setPublishedTo =
                [this](const QString &folder) {
                    publishedTo = folder;
                    return true;
                },
        };
    }
    SyncPass::Outcome pass(const QString &folder, const std::function<bool()> &cancelled = {})
    {
        // The callbacks are built anew for each pass, but state, publishedTo and writes carry
        // over, so calling this twice acts like two syncs of the same device.
        return SyncPass::run(side(), folder, cancelled);
    }
};

// Another device's state: B, "laptop", two entries on 3 Jan and a weight on 4 Jan.
SyncState laptop()
{
    // Each call in a run builds the same content, so tests can encode it again and compare the
    // bytes with the file on disk to prove that it was not touched.
    SyncState s;
    s.device = B;
    s.deviceName = QStringLiteral("laptop");
    // The clock equals the latest stamp below, Bread's at 500 ms past Tea's, so no item is newer
    // than its own device's clock.
    s.clock = { 1767225600500, 0, B };
    s.entries << entry(dayKey(1, 3), QStringLiteral("Tea"), 250, { 1767225600000, 0, B })
              << entry(dayKey(1, 3), QStringLiteral("Bread"), 80, { 1767225600500, 0, B });
    s.weights << SyncState::Weight { dayKey(1, 4), { 1767225600100, 0, B }, 71.5f };
    return s;
}

void put(const QString &path, const QByteArray &bytes)
{
    // The sync folder does not exist yet in a fresh temporary directory, and opening a QFile for
    // writing does not create its parents.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed check returns from this helper only: the test is marked as failed, but its caller
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives the same empty array as an empty one, so a test that
    // compares contents must first know that the file was there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Each test makes its own diary and temporary directory, so none depends on
// what another left behind.
class TestSyncPass : public QObject
{
    Q_OBJECT

private slots:
    void takesInAndPublishes();
    void readsEveryStateFile_data();
    void readsEveryStateFile();
    void badFileIsSkippedWhole_data();
    void badFileIsSkippedWhole();
    void emptiedFolderIsNotWritten_data();
    void emptiedFolderIsNotWritten();
    void fullDiskKeepsThePreviousFile();
    void neverWritesThroughALink();
    void noFolder();
    void cancelledPassChangesNothing();
};

void TestSyncPass::takesInAndPublishes()
{
    QTemporaryDir dir;
    const SyncFolder folder(dir.path());
    put(folder.fileOf(B), SyncFile::encode(laptop()));
    Diary diary(A);
    // A food only this device has gives the pass something of its own to publish. It did not come
    // in from outside, so foodsChanged must stay false.
    diary.state.foods << SyncState::Food { QStringLiteral("Stew"), { 1767225600000, 0, A }, "<food name=\"Stew\"/>",
        std::nullopt, false, false };

    const SyncPass::Outcome outcome = diary.pass(dir.path());
    QCOMPARE(outcome.status, SyncPass::Outcome::Status::Synced);
    QCOMPARE(outcome.message, QStringLiteral("2 entries from laptop on 3 Jan; 1 weight or note from laptop on 4 Jan"));
    QCOMPARE(outcome.changedDays, (QStringList { dayKey(1, 3), dayKey(1, 4) }));
    QVERIFY(!outcome.foodsChanged);
    QVERIFY(!outcome.settingsChanged);
    // Entries and weight arrive in a single update, not one for each item.
    QCOMPARE(diary.writes, 1);
    QCOMPARE(diary.state.entries.size(), 2);
    QCOMPARE(diary.publishedTo, QDir::cleanPath(dir.path()));

    // This device's file holds the joined diary, under its own id and name; nothing else was written there.
    const std::optional<SyncState> published = SyncFile::decode(contents(folder.fileOf(A)));
    // Must come before the lines below, which dereference the optional.
    QVERIFY(published);
    QCOMPARE(published->device, A);
    QCOMPARE(published->deviceName, QStringLiteral("desk"));
    QVERIFY(SyncMerge::sameDiary(*published, diary.state));
    // Hidden and System are included so that a leftover temporary file with a leading dot would
    // show up and fail the comparison.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        (QStringList { A + SyncFile::suffix, B + SyncFile::suffix }));
    QCOMPARE(contents(folder.fileOf(B)), SyncFile::encode(laptop()));

    // Again: nothing comes in, nothing is written.
    // A file written anew is a new inode, renamed over the old one.
    auto inode = [&folder] {
        struct stat st = {};
        ::stat(QFile::encodeName(folder.fileOf(A)).constData(), &st);
        return st.st_ino;
    };
    const ino_t written = inode();
    const SyncPass::Outcome again = diary.pass(dir.path());
    QCOMPARE(again.message, QStringLiteral("Nothing new came in."));
    QVERIFY(!again.changed());
    QCOMPARE(diary.writes, 1);
    QCOMPARE(inode(), written);
}

void TestSyncPass::readsEveryStateFile_data()
{
    QTest::addColumn<QString>("name");
    // True expects the file's two entries to come in. False expects the file to be passed over
    // silently: no entries, and no mention among the skipped files either.
    QTest::addColumn<bool>("read");
    QTest::addRow("another device's file") << B + SyncFile::suffix << true;
    QTest::addRow("Syncthing's conflict copy")
        << B + QStringLiteral(".sync-conflict-20270103-101500-ABCDEFG.ndsync") << true;
    QTest::addRow("Nextcloud's conflicted copy")
        << B + QStringLiteral(" (conflicted copy 2027-01-03 101500).ndsync") << true;
    QTest::addRow("Dropbox's conflicted copy")
        << B + QStringLiteral(" (laptop's conflicted copy 2027-01-03).ndsync") << true;
    QTest::addRow("a conflict copy of this device's own file")
        << A + QStringLiteral(".sync-conflict-20270103-101500-ABCDEFG.ndsync") << true;
    QTest::addRow("a temporary file of ours") << QStringLiteral(".") + B + QStringLiteral(".ndsync.tmp") << false;
    QTest::addRow("Syncthing's temporary file")
        << QStringLiteral(".syncthing.") + B + QStringLiteral(".ndsync.tmp") << false;
    QTest::addRow("a hidden file") << QStringLiteral(".") + B + SyncFile::suffix << false;
    QTest::addRow("another kind of file") << B + QStringLiteral(".sqlite3") << false;
}

void TestSyncPass::readsEveryStateFile()
{
    QFETCH(QString, name);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const SyncFolder folder(dir.path());
    put(folder.path() + u'/' + name, SyncFile::encode(laptop()));
    Diary diary(A);
    const SyncPass::Outcome outcome = diary.pass(dir.path());
    QCOMPARE(outcome.status, SyncPass::Outcome::Status::Synced);
    QVERIFY(outcome.skipped.isEmpty());
    QCOMPARE(diary.state.entries.size(), read ? 2 : 0);
    // A copy is read, never written.
    QCOMPARE(contents(folder.path() + u'/' + name), SyncFile::encode(laptop()));
}

void TestSyncPass::badFileIsSkippedWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("garbage") << QStringLiteral("garbage");
    QTest::addRow("cut short") << QStringLiteral("cut");
    QTest::addRow("a newer format") << QStringLiteral("newer");
    QTest::addRow("over the size limit") << QStringLiteral("huge");
    QTest::addRow("a folder") << QStringLiteral("folder");
    QTest::addRow("a FIFO") << QStringLiteral("fifo");
    QTest::addRow("a NaN amount") << QStringLiteral("nan");
}

void TestSyncPass::badFileIsSkippedWhole()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const SyncFolder folder(dir.path());
    // An id other than A and B, so that the good file put beside it later does not overwrite the
    // bad one.
    const QString bad = folder.fileOf(QStringLiteral("0000000000000000000000000000000c"));
    // Needed for the FIFO, since mkfifo creates no parent directories.
    QDir().mkpath(folder.path());
    QByteArray good = SyncFile::encode(laptop());
    if (kind == u"garbage") {
        put(bad, "garbage");
    } else if (kind == u"cut") {
        put(bad, good.left(good.size() / 2));
    } else if (kind == u"newer") {
        // The key "version" is 7 characters long, so the byte 7 past its start is the value that
        // follows it: with the key at offset 10, byte 17. In CBOR a small integer is that single
        // byte, so 0x02 reads as 2 and the length of the file stays the same.
        good[good.indexOf("version") + 7] = char(0x02);
        put(bad, good);
    } else if (kind == u"huge") {
        put(bad, good);
        // Extends the valid file to 105,906,176 bytes.
        QVERIFY(QFile::resize(bad, 101 * 1024 * 1024));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(bad));
    } else if (kind == u"fifo") {
        // Opening a FIFO for reading normally blocks until a writer comes, so a pass that opened
        // it like a plain file would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    } else {
        // Tea and Bread in this state equal those in the good file, so the count of 2 below would
        // not show whether they were taken from here. Jam appears only in this one, so its absence
        // shows that no part of the file was used.
        SyncState s = laptop();
        s.device = QStringLiteral("0000000000000000000000000000000c");
        s.entries << entry(dayKey(1, 5), QStringLiteral("Jam"), NAN, { 1767225600000, 0, B });
        put(bad, SyncFile::encode(s));
    }
    // A good file beside it is taken in all the same.
    put(folder.fileOf(B), SyncFile::encode(laptop()));
    Diary diary(A);
    const SyncPass::Outcome outcome = diary.pass(dir.path());
    QCOMPARE(outcome.status, SyncPass::Outcome::Status::Synced);
    // A directory under a state file's name only has to do no harm; whether it is reported is left
    // open.
    if (kind != u"folder") {
        QCOMPARE(outcome.skipped.size(), 1);
        QVERIFY2(outcome.skipped.first().startsWith(bad + QStringLiteral(": ")), qPrintable(outcome.skipped.first()));
        QVERIFY2(outcome.message.endsWith(QStringLiteral("1 file could not be read")), qPrintable(outcome.message));
    }
    QCOMPARE(diary.state.entries.size(), 2);
    QVERIFY(std::none_of(diary.state.entries.cbegin(), diary.state.entries.cend(),
        [](const SyncState::Entry &e) { return e.name == u"Jam"; }));
}

void TestSyncPass::emptiedFolderIsNotWritten_data()
{
    QTest::addColumn<bool>("removeFolder");
    QTest::addRow("nutrient-diary/ is gone") << true;
    QTest::addRow("nutrient-diary/ holds no file") << false;
}

void TestSyncPass::emptiedFolderIsNotWritten()
{
    QFETCH(bool, removeFolder);
    QTemporaryDir dir;
    const SyncFolder folder(dir.path());
    Diary diary(A);
    diary.state.entries << entry(dayKey(1, 3), QStringLiteral("Tea"), 250, { 1767225600000, 0, A });
    // This first pass publishes and records the folder in publishedTo, without which the second
    // pass would see just an empty, new folder.
    QCOMPARE(diary.pass(dir.path()).status, SyncPass::Outcome::Status::Synced);
    QVERIFY(QFile::exists(folder.fileOf(A)));

    // The mount point left without its file system.
    if (removeFolder)
        QVERIFY(QDir(folder.path()).removeRecursively());
    else
        QVERIFY(QFile::remove(folder.fileOf(A)));
    // An unpublished change, so that the second pass has a reason to write and must hold back all
    // the same.
    diary.state.entries << entry(dayKey(1, 4), QStringLiteral("Egg"), 50, { 1767225601000, 0, A });
    const SyncState before = diary.state;
    const SyncPass::Outcome outcome = diary.pass(dir.path());
    QCOMPARE(outcome.status, SyncPass::Outcome::Status::FolderEmptied);
    QVERIFY2(outcome.message.contains(QStringLiteral("is it mounted?")), qPrintable(outcome.message));
    // The pass must not recreate the folder when it is gone, nor put anything into the directory
    // around it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        removeFolder ? QStringList() : QStringList { QStringLiteral("nutrient-diary") });
    QVERIFY(!QFile::exists(folder.fileOf(A)));
    QCOMPARE(SyncFile::encode(diary.state), SyncFile::encode(before));

    // Another folder is a new one: it is published to.
    QTemporaryDir other;
    QCOMPARE(diary.pass(other.path()).status, SyncPass::Outcome::Status::Synced);
    QVERIFY(QFile::exists(SyncFolder(other.path()).fileOf(A)));
}

// A file size limit applies to root as well, so this stands for a full disk wherever the tests run.
void TestSyncPass::fullDiskKeepsThePreviousFile()
{
    QTemporaryDir dir;
    const SyncFolder folder(dir.path());
    Diary diary(A);
    diary.state.entries << entry(dayKey(1, 3), QStringLiteral("Tea"), 250, { 1767225600000, 0, A });
    QCOMPARE(diary.pass(dir.path()).status, SyncPass::Outcome::Status::Synced);
    const QByteArray previous = contents(folder.fileOf(A));
    // Without this, the comparison at the end would also hold if the file had been missing both
    // times.
    QVERIFY(!previous.isEmpty());

    // One note a day from 2020_01_01 to 2025_06_22, 40 characters each: 80,000 characters in all,
    // far beyond the 16,384 bytes allowed below.
    for (int i = 0; i < 2000; ++i)
        diary.state.notes << SyncState::Note { QDate(2020, 1, 1).addDays(i).toString(QStringLiteral("yyyy_MM_dd")),
            { 1767225601000 + i, 0, A }, QString(40, u'x') };
    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the pass can report.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without privileges.
    limited.rlim_cur = 16 * 1024;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The limit holds for the whole process, and a failed check returns from the test at once. So
    // no check stands between this pass and the restoring of limit and signal; the outcome is
    // judged afterwards.
    const SyncPass::Outcome outcome = diary.pass(dir.path());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    QCOMPARE(outcome.status, SyncPass::Outcome::Status::Failed);
    QVERIFY2(outcome.message.contains(QStringLiteral("could not be written")), qPrintable(outcome.message));
    QCOMPARE(contents(folder.fileOf(A)), previous);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { A + SyncFile::suffix });
}

void TestSyncPass::neverWritesThroughALink()
{
    // A link under this device's name could lead to another device's file: it is left, and so is that file.
    QTemporaryDir dir;
    const SyncFolder folder(dir.path());
    put(folder.fileOf(B), SyncFile::encode(laptop()));
    QVERIFY(QFile::link(folder.fileOf(B), folder.fileOf(A)));
    Diary diary(A);
    // Gives this device something to publish, so the pass really gets as far as its own file name.
    diary.state.entries << entry(dayKey(1, 5), QStringLiteral("Jam"), 20, { 1767225609000, 0, A });
    const SyncPass::Outcome outcome = diary.pass(dir.path());
    QCOMPARE(outcome.status, SyncPass::Outcome::Status::Failed);
    QVERIFY2(outcome.message.contains(QStringLiteral("link")), qPrintable(outcome.message));
    QCOMPARE(contents(folder.fileOf(B)), SyncFile::encode(laptop()));
    // Renaming a new file over the link would spare B's file too, but would replace the link; this
    // rules that out.
    QVERIFY(QFileInfo(folder.fileOf(A)).isSymLink());
}

void TestSyncPass::noFolder()
{
    Diary diary(A);
    QCOMPARE(diary.pass(QString()).status, SyncPass::Outcome::Status::NoFolder);
    QTemporaryDir dir;
    // A folder that does not exist gets the same status as no folder at all, and the pass must not
    // create it.
    const SyncPass::Outcome outcome = diary.pass(dir.filePath(QStringLiteral("not there")));
    QCOMPARE(outcome.status, SyncPass::Outcome::Status::NoFolder);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("not there"))));
    QCOMPARE(diary.writes, 0);
}

void TestSyncPass::cancelledPassChangesNothing()
{
    QTemporaryDir dir;
    const SyncFolder folder(dir.path());
    put(folder.fileOf(B), SyncFile::encode(laptop()));
    Diary diary(A);
    int asked = 0;
    // Answers false the first time and true from the second on, so the pass gets under way and is
    // then stopped, rather than being refused at the start.
    const SyncPass::Outcome outcome = diary.pass(dir.path(), [&asked] { return ++asked > 1; });
    QCOMPARE(outcome.status, SyncPass::Outcome::Status::Failed);
    QCOMPARE(diary.writes, 0);
    QVERIFY(!QFile::exists(folder.fileOf(A)));
}

// Supplies a main with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestSyncPass)
#include "tst_syncpass.moc"
