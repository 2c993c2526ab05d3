// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/DiaryFileActions.h"
#include "app/commands/DiaryUndo.h"
#include "app/windows/DayNotesBar.h"
#include "model/exchange/CsvExport.h"
#include "model/food/NutrientTable.h"
#include "model/store/Backups.h"

#include "DiaryFixture.h"
#include "FullDisk.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QUndoStack>

#include <QProgressDialog>
#include <QTimer>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a second diary or a CSV file on disk, hands it to DiaryFileActions and compares what the
// window shows, what the store holds and what the undo stack offers. Qt Test runs init() before
// every test function and data row, so each starts on a new DiaryFixture. Import and merge go in
// two steps: a preview returns a change, and apply() writes it; restore() does its work in one
// call. The failure tests block the write with a FullDisk or with another connection's lock, then
// check that nothing of the change is left behind.
QCborArray record(const QStringList &names)
{
    QCborArray array;
    for (const QString &name : names)
        array.append(Food(name, DiaryFixture::bundle()).encodeWithCoder());
    return array;
}

// QVERIFY only leaves the function it stands in, so a failure here marks the test as failed but
// the caller runs on with whatever the file holds.
void writeDiary(const QString &path, const QList<std::pair<QString, QStringList>> &days)
{
    Preferences store(path);
    QVERIFY(store.open());
    QList<std::pair<QString, QCborValue>> values;
    for (const auto &[key, names] : days)
        values.append({ key, record(names) });
    QVERIFY(store.setObjectsForKeys(values));
}

// An export of today's entries: Apple of the catalogue and a food of someone's own, 250 kcal each.
QString writeEntries(const QTemporaryDir &dir)
{
    QByteArray csv = CsvExport::header(CsvExport::Kind::Entries);
    QByteArray values;
    // Column 0 gets 250 and the others 0. Each piece brings its own leading comma, so the string
    // can follow the grams cell directly.
    for (int i = 0; i < NutrientTable::count; ++i)
        values += i == 0 ? ",250" : ",0";
    const QByteArray date = QDate::currentDate().toString(Qt::ISODate).toLatin1();
    // The soup row has an empty unit cell: an amount of 250 without a unit, weighing 250 g. With
    // 250 kcal for those 250 g the new food comes to 1 kcal per gram.
    csv += date + ",Apple,100,g,100" + values + '\n' + date + ",Grandma's soup,250,,250" + values + '\n';
    const QString path = dir.filePath(QStringLiteral("entries.csv"));
    QFile file(path);
    // A short write counts as a failure too. Callers test the returned path with isEmpty(). The
    // local QFile closes on return, so the bytes are flushed before anyone opens the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return QString();
    return path;
}

} // namespace

// Import, merge and restore in the running program: the shown day follows, one undo takes an import or a merge back,
// and a restore reads the store again.
class TestDiaryFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void mergeIntoTheShownDay();
    void importThenUndo();
    void mergeOfManyIsOneWrite();
    void restoreShowsTheCopysLastDay();
    void importWhoseFoodIsNotStoredChangesNoDay();
    void mergeNotWrittenLeavesTheDiaryAsItWas();
    void cancelledMergeLeavesTheStoreAsItWas();
    void restoreShowsTheCopysWeightAndNote();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();

private:
    // Found by type among the controller's child objects, so the tests use the same instance the
    // running program does.
    DiaryFileActions *actions() const { return m_f->controller->findChild<DiaryFileActions *>(); }
    QUndoStack *undoStack() const { return m_f->controller->findChild<DiaryUndo *>()->stack(); }
    // Day keys in the store's form, in which 5 January 2026 is 2026_01_05.
    QString today() const { return DayStore::dayKey(QDate::currentDate()); }
    QString yesterday() const { return DayStore::dayKey(QDate::currentDate().addDays(-1)); }

    // Assigned anew by init(). The new fixture is built before the one of the previous test is
    // destroyed.
    std::unique_ptr<DiaryFixture> m_f;
};

// The fixed size keeps two grabs of the log table the same size, so that the image comparison in
// mergeIntoTheShownDay() is about content.
void TestDiaryFiles::init()
{
    m_f = std::make_unique<DiaryFixture>();
    m_f->start();
    m_f->controller->window()->resize(900, 500);
    m_f->controller->window()->show();
}

void TestDiaryFiles::mergeIntoTheShownDay()
{
    m_f->add({ QStringLiteral("Bread") });
    const QString other = m_f->dir.filePath(QStringLiteral("laptop.sqlite3"));
    writeDiary(other,
        { { today(), { QStringLiteral("Egg"), QStringLiteral("Bread") } },
            { yesterday(), { QStringLiteral("Milk") } } });
    // Taken before the merge, to show afterwards that the table was really repainted and not only
    // its list of foods changed.
    const QImage before = m_f->controller->logtable->grab().toImage();

    QString error;
    const std::optional<DiaryMerge::Preview> preview = actions()->previewMerge(other, &error);
    QVERIFY2(preview, qPrintable(error));
    // Yesterday exists only in the other diary, so it is the one new day. Today exists in both and
    // gains Egg, so it is the one extended day, and the single entry already here is Bread. Bread
    // is in both files and must come out once, not twice.
    QCOMPARE(preview->newDays, 1);
    QCOMPARE(preview->extendedDays, 1);
    QCOMPARE(preview->entriesHere, 1);
    QVERIFY(actions()->apply(preview->change, QStringLiteral("Merge Diary")));
    QCOMPARE(m_f->names(), QStringList({ QStringLiteral("Bread"), QStringLiteral("Egg") }));
    QCOMPARE(m_f->controller->label->text(), QStringLiteral("2 foods"));
    // The window and the store are checked separately, since a merge could reach one of them and
    // not the other.
    QCOMPARE(DiaryFixture::recordNames(m_f->onDisk(today())), m_f->names());
    QCOMPARE(DiaryFixture::recordNames(m_f->onDisk(yesterday())), QStringList { QStringLiteral("Milk") });
    QVERIFY(m_f->controller->logtable->grab().toImage() != before);

    QCOMPARE(undoStack()->undoText(), QStringLiteral("Merge Diary"));
    // One undo has to cover both days, including yesterday, which is not on screen.
    undoStack()->undo();
    QCOMPARE(m_f->names(), QStringList { QStringLiteral("Bread") });
    QCOMPARE(DiaryFixture::recordNames(m_f->onDisk(today())), QStringList { QStringLiteral("Bread") });
    QCOMPARE(DiaryFixture::recordNames(m_f->onDisk(yesterday())), QStringList());
    undoStack()->redo();
    QCOMPARE(m_f->names(), QStringList({ QStringLiteral("Bread"), QStringLiteral("Egg") }));
}

// A merge of many own foods, days and notes through the window is one transaction, and so is its undo: not one per
// food with a refresh of the food list each, which grew with the square of the foods. The foods and the shown day's
// note are shown after it.
void TestDiaryFiles::mergeOfManyIsOneWrite()
{
    m_f->add({ QStringLiteral("Bread") });
    // Stores the shown day before the commits are counted, so that a pending write of Bread has no
    // part in the count.
    m_f->controller->storeShownDay();
    const QString other = m_f->dir.filePath(QStringLiteral("laptop.sqlite3"));
    {
        // The block ends this connection before previewMerge() reads the file.
        Preferences laptop(other);
        QVERIFY(laptop.open());
        Preferences::Batch batch;
        QCborArray record;
        // One food and one day for each k, from 1 January 2020 (k = 0) to 22 August 2021 (k =
        // 599). The days are distinct, so the merge carries 600 foods and 600 days.
        for (int k = 0; k < 600; ++k) {
            const QString name = QStringLiteral("Laptop food %1").arg(k);
            batch.addedFoods.append(
                { name, QStringLiteral("<food name=\"%1\"/>").arg(name).toUtf8(), std::nullopt, false });
            Food food(name, DiaryFixture::bundle());
            batch.values.append(
                { DayStore::dayKey(QDate(2020, 1, 1).addDays(k)), QCborArray { food.encodeWithCoder() } });
        }
        // A weight and a note for the shown day, so that the day bar has something to refresh
        // after the merge and something to lose at the undo.
        batch.dayRows.append({ today(), 64.5f, QStringLiteral("the laptop's note") });
        QVERIFY(laptop.writeBatch(batch));
    }
    QString error;
    const std::optional<DiaryMerge::Preview> preview = actions()->previewMerge(other, &error);
    QVERIFY2(preview, qPrintable(error));
    QCOMPARE(preview->change.addedFoods.size(), 600);
    int commits = 0;
    // Set after the preview, so that only what apply() commits is counted.
    m_f->store->setAfterCommit([&commits] { ++commits; });
    QVERIFY(actions()->apply(preview->change, QStringLiteral("Merge Diary")));
    QCOMPARE(commits, 1);
    QCOMPARE(m_f->store->foodRows().size(), 600);
    QVERIFY(m_f->controller->userFoods()->contains(QStringLiteral("Laptop food 599")));
    auto *bar = m_f->controller->window()->findChild<DayNotesBar *>();
    QCOMPARE(bar->noteText(), QStringLiteral("the laptop's note"));

    // Back to zero, so that the undo is counted by itself.
    commits = 0;
    undoStack()->undo();
    QCOMPARE(commits, 1);
    QCOMPARE(m_f->store->foodRows().size(), 0);
    QVERIFY(!m_f->controller->userFoods()->contains(QStringLiteral("Laptop food 599")));
    QCOMPARE(bar->noteText(), QString());
    // The hook holds a reference to the local counter and has to be gone before that counter is.
    m_f->store->setAfterCommit({});
}

void TestDiaryFiles::importThenUndo()
{
    m_f->add({ QStringLiteral("Apple") });
    const QString path = writeEntries(m_f->dir);
    QVERIFY(!path.isEmpty());

    QString error;
    const std::optional<EntryImport::Preview> preview = actions()->previewImport(path, &error);
    QVERIFY2(preview, qPrintable(error));
    // The file has two rows. Today already logs Apple, and the list below holds it once, so the
    // Apple row is the skipped one and the soup the one entry to add.
    QCOMPARE(preview->entries, 1);
    QCOMPARE(preview->skipped.size(), 1);
    QCOMPARE(preview->newFoods, QStringList { QStringLiteral("Grandma's soup") });
    QVERIFY(actions()->apply(preview->change, QStringLiteral("Import")));
    QCOMPARE(m_f->names(), QStringList({ QStringLiteral("Apple"), QStringLiteral("Grandma's soup") }));
    // The new own food gives the exported energy back.
    QCOMPARE(m_f->controller->foods[1]->getAmountOfNutrient(QStringLiteral("Energy")), 250.0f);
    QVERIFY(m_f->controller->userFoods()->contains(QStringLiteral("Grandma's soup")));

    // The same undo step takes back the logged entry and the own food made for it, from the list
    // of foods as well as from the store's rows.
    undoStack()->undo();
    QCOMPARE(m_f->names(), QStringList { QStringLiteral("Apple") });
    QVERIFY(!m_f->controller->userFoods()->contains(QStringLiteral("Grandma's soup")));
    QCOMPARE(m_f->store->foodRows().size(), 0);
}

void TestDiaryFiles::restoreShowsTheCopysLastDay()
{
    // Written before anything is added through the window, so the copy taken below has 5 January
    // as its last day and knows nothing of today.
    writeDiary(m_f->storePath(), { { QStringLiteral("2026_01_05"), { QStringLiteral("Cheese") } } });
    const Backups backups(m_f->storePath());
    const QString copy = backups.folder() + QStringLiteral("/diary-2026-01-06.sqlite3");
    QDir().mkpath(backups.folder());
    QVERIFY(backups.copyTo(copy).ok);
    m_f->add({ QStringLiteral("Egg"), QStringLiteral("Milk") });
    // Set to the opposite of its stored value, so that it is a change whatever the default is.
    m_f->controller->setSwitch(QStringLiteral("UseP"), !m_f->store->boolForKey(QStringLiteral("UseP")));
    QVERIFY(undoStack()->canUndo());

    // Today is on screen at this point, so the restore also has to move the window to another
    // date.
    const Backups::Result result = actions()->restore(copy);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(m_f->controller->curdate.date(), QDate(2026, 1, 5));
    QCOMPARE(m_f->names(), QStringList { QStringLiteral("Cheese") });
    // Steps recorded against the replaced diary would change days of the restored one, so none may
    // remain.
    QVERIFY(!undoStack()->canUndo());
    // The diary as it was is a copy of its own, the day's entries in it.
    QVERIFY2(
        QFileInfo(result.path)
            .fileName()
            .startsWith(QStringLiteral("diary-%1-before-restore-").arg(QDate::currentDate().toString(Qt::ISODate))),
        qPrintable(result.path));
    // The test never stored Egg and Milk itself. Finding them here shows that restore() had the
    // shown day written before it set the old diary aside.
    Preferences before(result.path);
    QVERIFY(before.open());
    QCOMPARE(DiaryFixture::recordNames(before.objectForKey(today())),
        QStringList({ QStringLiteral("Egg"), QStringLiteral("Milk") }));
    // Nothing of the day shown before the restore was written into the restored diary.
    QVERIFY(m_f->onDisk(today()).isUndefined());
}

// A food of the import that cannot be stored stops the change before any day: no day logs a food the diary lacks,
// now or after the next write.
void TestDiaryFiles::importWhoseFoodIsNotStoredChangesNoDay()
{
    m_f->add({ QStringLiteral("Cheese") });
    const QString path = writeEntries(m_f->dir);
    QVERIFY(!path.isEmpty());
    QString error;
    const std::optional<EntryImport::Preview> preview = actions()->previewImport(path, &error);
    QVERIFY2(preview, qPrintable(error));
    QCOMPARE(preview->newFoods, QStringList { QStringLiteral("Grandma's soup") });
    // Made after the preview, so that it records only what apply() reports.
    QSignalSpy failed(actions(), &DiaryFileActions::changeFailed);

    // Held by pointer so that the shortage ends at reset(), while the test goes on and writes
    // again.
    auto disk = std::make_unique<FullDisk>();
    QVERIFY(!actions()->apply(preview->change, QStringLiteral("Import")));
    disk.reset();
    QVERIFY(!failed.isEmpty());
    QCOMPARE(m_f->names(), QStringList { QStringLiteral("Cheese") });
    QVERIFY(!m_f->controller->userFoods()->contains(QStringLiteral("Grandma's soup")));
    // A later write with room on the disk is the real check: a soup entry still held in memory
    // would reach the store here.
    m_f->controller->storeShownDay();
    QCOMPARE(DiaryFixture::recordNames(m_f->onDisk(today())), QStringList { QStringLiteral("Cheese") });
    QCOMPARE(m_f->store->foodRows().size(), 0);
}

// A merge that cannot be written leaves the diary as it was, says so, and leaves nothing for a later write or for
// the copy kept at quit: no day names an own food that is in neither file.
void TestDiaryFiles::mergeNotWrittenLeavesTheDiaryAsItWas()
{
    m_f->add({ QStringLiteral("Bread") });
    const QString other = m_f->dir.filePath(QStringLiteral("laptop.sqlite3"));
    writeDiary(other, { { today(), { QStringLiteral("Egg") } }, { yesterday(), { QStringLiteral("Milk") } } });
    {
        Preferences laptop(other);
        QVERIFY(laptop.open());
        // An own food that no day in either diary logs. If its name turns up in unsavedCopy()
        // below, it can only have come from the foods of the merge.
        QVERIFY(laptop.setFoodRow({ QStringLiteral("Apple"), "<food name=\"Apple\"/>", std::nullopt, false }));
    }
    QString error;
    const std::optional<DiaryMerge::Preview> preview = actions()->previewMerge(other, &error);
    QVERIFY2(preview, qPrintable(error));
    QVERIFY(!preview->change.addedFoods.isEmpty());
    QSignalSpy failed(actions(), &DiaryFileActions::changeFailed);
    const int steps = undoStack()->count();

    auto disk = std::make_unique<FullDisk>();
    QVERIFY(!actions()->apply(preview->change, QStringLiteral("Merge Diary")));
    disk.reset();
    // One message for the whole merge, not one for each food or day that could not be written.
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.at(0).at(0).toString().contains(QStringLiteral("left as it was")),
        qPrintable(failed.at(0).at(0).toString()));
    QCOMPARE(undoStack()->count(), steps);
    QCOMPARE(m_f->names(), QStringList { QStringLiteral("Bread") });
    // Nothing may wait for a later write, or the merge would slip in with the next change to the
    // diary.
    QVERIFY(!m_f->controller->dayStore()->hasUnsavedChanges());
    QVERIFY(!m_f->controller->dayStore()->unsavedCopy().contains("Apple"));
    m_f->controller->storeShownDay();
    QCOMPARE(DiaryFixture::recordNames(m_f->onDisk(today())), QStringList { QStringLiteral("Bread") });
    // Undefined is stricter than an empty list of names: not even an empty record was made for
    // yesterday.
    QVERIFY(m_f->onDisk(yesterday()).isUndefined());
    QCOMPARE(m_f->store->foodRows().size(), 0);
}

// File ▸ Merge Diary… reads both diaries on a thread and finds what the preview finds; a merge cancelled while it
// writes (held here behind another connection's lock until Cancel is pressed) writes nothing: the store's bytes are
// as they were, nothing is said, and there is nothing to undo. Let through, the same change is written.
void TestDiaryFiles::cancelledMergeLeavesTheStoreAsItWas()
{
    m_f->add({ QStringLiteral("Bread") });
    const QString other = m_f->dir.filePath(QStringLiteral("laptop.sqlite3"));
    writeDiary(other, { { today(), { QStringLiteral("Egg") } }, { yesterday(), { QStringLiteral("Milk") } } });
    QString error;
    const std::optional<DiaryMerge::Preview> preview = actions()->previewMergeWithProgress(other, &error);
    QVERIFY2(preview, qPrintable(error));
    // The direct preview is the yardstick for the threaded one; their summaries must read the
    // same.
    const std::optional<DiaryMerge::Preview> direct = actions()->previewMerge(other, &error);
    QVERIFY(direct);
    QCOMPARE(DiaryMerge::summary(*preview), DiaryMerge::summary(*direct));
    QCOMPARE(preview->change.days.size(), 2);

    // Writes what is pending first. Otherwise Bread could reach the file between the two readings
    // of its bytes and look like a trace of the merge.
    QVERIFY(m_f->controller->dayStore()->write());
    // The file's bytes once all that was committed is in it.
    const auto bytes = [this] {
        sqlite3 *db = nullptr;
        if (sqlite3_open(QFile::encodeName(m_f->storePath()).constData(), &db) == SQLITE_OK)
            sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        // Outside the condition because sqlite3_open can hand back a handle even when it fails,
        // and closing a null one does nothing.
        sqlite3_close(db);
        QFile file(m_f->storePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    QSignalSpy failed(actions(), &DiaryFileActions::changeFailed);
    const int steps = undoStack()->count();

    sqlite3 *lock = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(m_f->storePath()).constData(), &lock), SQLITE_OK);
    // Takes the write lock at once without changing anything, so the write in apply() has to wait
    // while reads still work.
    QCOMPARE(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    bool cancelPressed = false;
    // The timer cannot fire before an event loop runs, and the next one is inside apply(). The
    // lambda therefore runs while the write is waiting and the progress dialog can be found. Its
    // references stay valid because apply() has not returned yet.
    QTimer::singleShot(0, m_f->controller->window(), [&] {
        auto *progress = m_f->controller->window()->findChild<QProgressDialog *>(QStringLiteral("writeProgress"));
        if (progress) {
            // As its Cancel button does.
            emit progress->canceled();
            cancelPressed = true;
        }
        // Released whether or not the dialog was found, so that apply() can finish; cancelPressed
        // tells the two cases apart afterwards.
        sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    QVERIFY(!actions()->apply(preview->change, QStringLiteral("Merge Diary")));
    sqlite3_close(lock);
    QVERIFY(cancelPressed);
    QVERIFY(failed.isEmpty());
    QCOMPARE(undoStack()->count(), steps);
    QCOMPARE(m_f->names(), QStringList { QStringLiteral("Bread") });
    // An unreadable file gives an empty array, and two of those would compare equal.
    QVERIFY(!before.isEmpty());
    QVERIFY(bytes() == before);

    // The change from the first preview is used again: the cancelled attempt altered nothing it
    // was based on.
    QVERIFY(actions()->apply(preview->change, QStringLiteral("Merge Diary")));
    QCOMPARE(undoStack()->count(), steps + 1);
    QCOMPARE(DiaryFixture::recordNames(m_f->onDisk(yesterday())), QStringList { QStringLiteral("Milk") });
}

// The day bar reads the restored diary: what it shows and what a typed weight is stored with are the copy's.
void TestDiaryFiles::restoreShowsTheCopysWeightAndNote()
{
    const QString day = DayStore::dayKey(QDate(2026, 1, 5));
    writeDiary(m_f->storePath(), { { day, { QStringLiteral("Cheese") } } });
    {
        Preferences store(m_f->storePath());
        QVERIFY(store.open());
        QVERIFY(store.setDayRow({ day, 70.0f, QStringLiteral("the copy's note") }));
    }
    const Backups backups(m_f->storePath());
    const QString copy = backups.folder() + QStringLiteral("/diary-2026-01-06.sqlite3");
    QDir().mkpath(backups.folder());
    QVERIFY(backups.copyTo(copy).ok);
    {
        // Gives the live diary another weight and note once the copy is taken, so the two files
        // differ in just what the bar shows.
        Preferences store(m_f->storePath());
        QVERIFY(store.open());
        QVERIFY(store.setDayRow({ day, 80.0f, QStringLiteral("the replaced diary's note") }));
    }
    // The rows were written through other connections, so the running program has to read the
    // store again to show them.
    m_f->controller->reloadStore(QDate(2026, 1, 5));
    auto *bar = m_f->controller->window()->findChild<DayNotesBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->noteText(), QStringLiteral("the replaced diary's note"));

    const Backups::Result result = actions()->restore(copy);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(m_f->controller->curdate.date(), QDate(2026, 1, 5));
    QCOMPARE(bar->noteText(), QStringLiteral("the copy's note"));
    QCOMPARE(bar->weightText(), BodyWeight::format(70.0f, bar->unit()));

    // setText() does not count as typing in a QLineEdit, so the signal for an edited weight is
    // sent by hand.
    bar->weightInput()->setText(BodyWeight::format(71.0f, bar->unit()));
    emit bar->weightEdited(bar->weightText());
    Preferences after(m_f->storePath());
    QVERIFY(after.open());
    const QList<Preferences::DayRow> rows = after.dayRows();
    QCOMPARE(rows.size(), 1);
    // The weight has been through text in the bar's unit, where rounding can shift it a little,
    // hence the tolerance.
    QVERIFY(rows[0].weight && qAbs(*rows[0].weight - 71.0f) < 0.1f);
    // A new weight must be stored beside the note of the restored day. A note left over from the
    // replaced diary would show up here.
    QCOMPARE(rows[0].note, QStringLiteral("the copy's note"));
}

void TestDiaryFiles::specialFilesAreRefused_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<bool>("merge");
    QTest::addRow("import of a link to /dev/zero") << false << false;
    QTest::addRow("import of a FIFO") << true << false;
    QTest::addRow("merge of a link to /dev/zero") << false << true;
    QTest::addRow("merge of a FIFO") << true << true;
}

// File > Import... and Merge Diary... of a device or a FIFO: refused at once with the reason, nothing read or waited
// on.
void TestDiaryFiles::specialFilesAreRefused()
{
    QFETCH(bool, fifo);
    QFETCH(bool, merge);
    const QString path = m_f->dir.filePath(QStringLiteral("special"));
    const QByteArray name = QFile::encodeName(path);
    // Both calls return 0 on success, so one comparison covers either kind of file.
    QCOMPARE(fifo ? ::mkfifo(name.constData(), 0600) : ::symlink("/dev/zero", name.constData()), 0);
    QString error;
    // The two previews have different types, so each is reduced to whether it holds a value.
    const bool previewed = merge ? actions()->previewMerge(path, &error).has_value()
                                 : actions()->previewImport(path, &error).has_value();
    QVERIFY(!previewed);
    QVERIFY2(error.contains(QStringLiteral("it is not a regular file")), qPrintable(error));
}

QTEST_MAIN(TestDiaryFiles)
#include "tst_diaryfiles.moc"
