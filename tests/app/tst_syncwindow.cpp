// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of sync: File ▸ Sync Folder…'s settings, a pass that changed the shown day shown as a restore
// shows it (and not while an amount is being typed), and the undo steps of a day a pass changed dropped.
#include "DiaryFixture.h"

#include "app/actions/SyncActions.h"
#include "app/commands/DiaryUndo.h"
#include "app/desktop/SingleInstance.h"
#include "app/desktop/SyncHandover.h"
#include "app/models/CellText.h"
#include "app/windows/SyncFolderDialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUndoStack>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const int amountColumn = 1;
const QDate day(2021, 5, 10);

// A pass as another device's file brings it: the day's record written through a store of its own, as the real pass
// writes it from its thread. What the folder holds comes in once; a pass after it (the one at the first paint, say)
// finds nothing new.
struct FakePass
{
    QString key;
    QStringList names;
    float amount = 100.0f;
    int runs = 0;
    Qt::HANDLE thread = nullptr;
    QString folder {};
    std::atomic<bool> fresh = true;

    SyncActions::Pass pass()
    {
        return [this](Preferences &store, const QString &asked, const std::function<bool()> &) {
            ++runs;
            folder = asked;
            thread = QThread::currentThreadId();
            SyncPass::Outcome outcome;
            outcome.status = SyncPass::Outcome::Status::Synced;
            if (!fresh.exchange(false))
                return outcome;
            QCborArray record;
            for (const QString &name : std::as_const(names)) {
                Food food(name, DiaryFixture::bundle());
                food.setCuramount(amount);
                record.append(food.encodeWithCoder());
            }
            if (!store.setObjectForKey(record, key))
                outcome.status = SyncPass::Outcome::Status::Failed;
            outcome.message = QStringLiteral("%1 entries from laptop on 10 May").arg(names.size());
            outcome.changedDays = { key };
            return outcome;
        };
    }

    // Another file in the folder, with these entries.
    void publish(const QStringList &entries)
    {
        names = entries;
        fresh = true;
    }
};

SyncActions *syncOf(DiaryFixture &f)
{
    return f.layout->sync();
}

// Sync on, through a folder of the fixture's, with the pass given.
SyncActions *syncOn(DiaryFixture &f, FakePass &fake)
{
    SyncActions *sync = syncOf(f);
    sync->setPass(fake.pass());
    [&] { QVERIFY(sync->setSettings({ f.dir.filePath(QStringLiteral("Sync")), {} })); }();
    return sync;
}

// Until the pass has run, and any that was asked for while it ran.
bool runPass(SyncActions *sync)
{
    QSignalSpy finished(sync, &SyncActions::passFinished);
    sync->requestPass();
    if (!finished.wait(5000))
        return false;
    QTest::qWait(20);
    return !sync->isRunning() || finished.wait(5000);
}

QStringList shownNames(AppDelegate &c)
{
    QStringList names;
    for (int row = 0; row < c.logModel()->rowCount(); ++row)
        names.append(c.logModel()->index(row, 0).data().toString());
    return names;
}

} // namespace

class TestSyncWindow : public QObject
{
    Q_OBJECT

private slots:
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void dialogOffAndFolder();
    void passThatChangedTheShownDayShowsIt();
    void waitsWhileAnAmountIsTyped();
    void undoStepOfADaySyncChangedIsDropped();
    void waitsWhileAChangeIsWrittenOnItsThread();
    void commandHandsItsPassToTheWindow();
    void quitLeavesASlowFolder();
};

void TestSyncWindow::settingsRoundTrip_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addRow("off, host name") << QString() << QString();
    QTest::addRow("a folder and a name") << QStringLiteral("/media/stick/diary") << QStringLiteral("laptop");
    QTest::addRow("a folder with blanks, the host name") << QStringLiteral("/home/me/Sync folder/ünïcode") << QString();
}

void TestSyncWindow::settingsRoundTrip()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    const SyncFolderDialog::Settings settings { folder, name };
    {
        DiaryFixture f;
        f.start();
        SyncActions *sync = syncOf(f);
        QVERIFY(sync->setSettings(settings));
        SyncFolderDialog dialog(sync->settings(), QStringLiteral("host"), sync->state());
        QCOMPARE(dialog.settings(), settings);
        QCOMPARE(dialog.findChild<QRadioButton *>(QStringLiteral("syncOff"))->isChecked(), folder.isEmpty());
        // Kept in the diary: the next start reads them.
        f.restart();
        QCOMPARE(syncOf(f)->settings(), settings);
    }
}

void TestSyncWindow::dialogOffAndFolder()
{
    SyncFolderDialog dialog({ QStringLiteral("/srv/sync"), QStringLiteral("desk") }, QStringLiteral("host"), {});
    auto *off = dialog.findChild<QRadioButton *>(QStringLiteral("syncOff"));
    auto *folder = dialog.findChild<QLineEdit *>(QStringLiteral("syncFolder"));
    auto *save = dialog.findChild<QPushButton *>(QStringLiteral("saveSyncButton"));
    auto *now = dialog.findChild<QPushButton *>(QStringLiteral("syncNowButton"));
    // Every control has a name for a screen reader.
    for (QWidget *control :
        std::initializer_list<QWidget *> { folder, dialog.findChild<QLineEdit *>(QStringLiteral("syncDeviceName")),
            dialog.findChild<QWidget *>(QStringLiteral("syncState")),
            dialog.findChild<QWidget *>(QStringLiteral("chooseSyncFolder")) })
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("syncState"))->text(), QStringLiteral("Not synced yet."));

    // Off keeps no folder; typing one turns sync on; an empty folder is no setting to save.
    off->setChecked(true);
    QCOMPARE(dialog.settings(), (SyncFolderDialog::Settings { {}, QStringLiteral("desk") }));
    QVERIFY(!now->isEnabled());
    folder->clear();
    QTest::keyClicks(folder, QStringLiteral("~/Sync/"));
    QVERIFY(!off->isChecked());
    QCOMPARE(dialog.settings().folder, QDir::homePath() + u"/Sync"_qs);
    QVERIFY(save->isEnabled() && now->isEnabled());
    folder->clear();
    QVERIFY(!save->isEnabled());
}

void TestSyncWindow::passThatChangedTheShownDayShowsIt()
{
    DiaryFixture f;
    f.clock = [] { return QDateTime(day, QTime(9, 30)); };
    AppDelegate &c = f.start();
    f.add({ "Apple" });
    c.storeShownDay();
    c.window()->resize(900, 600);
    c.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.window()));
    // The pass after the first paint found sync off.
    QTest::qWait(50);
    FakePass fake { AppDelegate::dayKey(c.curdate), { "Apple", "Bread", "Egg" }, 50.0f };
    SyncActions *sync = syncOn(f, fake);
    const QImage before = c.logtable->grab().toImage();

    QSignalSpy said(sync, &SyncActions::statusMessage);
    QVERIFY(runPass(sync));
    QVERIFY(fake.thread != QThread::currentThreadId());
    // The entries rebuilt from the store, both tables read again, as after a restore.
    QCOMPARE(f.names(), fake.names);
    QCOMPARE(shownNames(c), fake.names);
    QCOMPARE(c.foods[0]->curamount(), 50.0f);
    float energy = 0;
    for (const auto &food : c.foods)
        energy += food->getAmountOfNutrient(QStringLiteral("Energy"));
    QCOMPARE(c.nutrientstotal[0], energy);
    QCOMPARE(c.label->text(), CellText::foodCount(0, 3));
    const QImage after = c.logtable->grab().toImage();
    QVERIFY(after != before);
    QVERIFY(!said.isEmpty());
    QCOMPARE(said.constFirst().constFirst().toString(), QStringLiteral("3 entries from laptop on 10 May"));
    QCOMPARE(c.window()->statusBar()->currentMessage(), QStringLiteral("3 entries from laptop on 10 May"));
    QVERIFY(sync->state().contains(u"3 entries from laptop on 10 May"_qs));
    // Showing what came in is no change of this diary's own: no undo step, and no pass after it.
    QCOMPARE(c.undo()->stack()->count(), 0);
}

void TestSyncWindow::waitsWhileAnAmountIsTyped()
{
    DiaryFixture f;
    f.clock = [] { return QDateTime(day, QTime(9, 30)); };
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    c.storeShownDay();
    c.window()->resize(900, 600);
    c.window()->show();
    c.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.window()));
    QTest::qWait(50);
    // The pass puts an entry before Bread's and changes Apple's amount.
    FakePass fake { AppDelegate::dayKey(c.curdate), { "Apple", "Milk", "Bread" }, 40.0f };
    SyncActions *sync = syncOn(f, fake);

    const QModelIndex bread = c.logModel()->index(1, amountColumn);
    c.logtable->setFocus();
    c.logtable->setCurrentIndex(bread);
    c.logtable->edit(bread);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("25"));

    QVERIFY(runPass(sync));
    // Still the day as it was, the typed text where it was.
    QVERIFY(sync->isWaitingToShow());
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread" }));
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(editor->text(), QStringLiteral("25"));

    // Return: the day as the pass left it, the amount on Bread, in memory and in the file.
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!sync->isWaitingToShow());
    QCOMPARE(f.names(), fake.names);
    QCOMPARE(shownNames(c), fake.names);
    QCOMPARE(c.foods[0]->curamount(), 40.0f);
    QCOMPARE(c.foods[2]->curamount(), 25.0f);
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(fake.key)), fake.names);
    auto stored = Food::initWithCoder(f.onDisk(fake.key).toArray().at(2).toByteArray(), DiaryFixture::bundle());
    QCOMPARE(stored->curamount(), 25.0f);

    // Escape leaves the amount as it was, and the day that waited is shown once the editor has gone.
    fake.publish({ "Apple", "Cheese" });
    c.logtable->setFocus();
    c.logtable->edit(c.logModel()->index(0, amountColumn));
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QVERIFY(runPass(sync));
    QVERIFY(sync->isWaitingToShow());
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_COMPARE(f.names(), fake.names);
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(fake.key)), fake.names);

    // A menu of the log open (a unit's, the context menu) keeps the day waiting too; a food added from it goes to the
    // day that came in, which nothing of the old one overwrites.
    fake.publish({ "Apple", "Egg" });
    QMenu menu;
    menu.addAction(QStringLiteral("Add"));
    menu.popup(c.logtable->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(QApplication::activePopupWidget());
    QVERIFY(runPass(sync));
    QVERIFY(sync->isWaitingToShow());
    QCOMPARE(f.names(), QStringList({ "Apple", "Cheese" }));
    c.addFoods({ QStringLiteral("Milk") });
    QVERIFY(!sync->isWaitingToShow());
    QCOMPARE(f.names(), QStringList({ "Apple", "Egg", "Milk" }));
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(fake.key)), QStringList({ "Apple", "Egg", "Milk" }));
    menu.close();
}

void TestSyncWindow::undoStepOfADaySyncChangedIsDropped()
{
    DiaryFixture f;
    f.clock = [] { return QDateTime(day, QTime(9, 30)); };
    AppDelegate &c = f.start();
    QUndoStack *stack = c.undo()->stack();
    auto *undoAction = c.window()->findChild<QAction *>(QStringLiteral("actionUndo"));
    // A step on the day before, then two on the shown day: the pass changes the shown day only.
    c.previousDay();
    c.addFoods({ QStringLiteral("Cheese") });
    c.nextDay();
    c.addFoods({ QStringLiteral("Apple") });
    c.addFoods({ QStringLiteral("Bread") });
    QCOMPARE(stack->count(), 3);
    FakePass fake { AppDelegate::dayKey(c.curdate), { "Apple", "Bread", "Milk" } };
    SyncActions *sync = syncOn(f, fake);
    QSignalSpy said(sync, &SyncActions::statusMessage);
    QVERIFY(runPass(sync));

    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->index(), 1);
    QCOMPARE(undoAction->text(), QStringLiteral("&Undo Add Cheese"));
    QVERIFY(said.last().constFirst().toString().contains(u"undo steps"_qs));
    // Undo takes back the day before's step, and leaves what came in alone.
    undoAction->trigger();
    QVERIFY(DiaryFixture::recordNames(f.onDisk(DayStore::dayKey(day.addDays(-1)))).isEmpty());
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(fake.key)), fake.names);
    c.nextDay();
    QCOMPARE(f.names(), fake.names);

    // A step undone already, on the day the next pass changes, goes from the redo side too.
    c.addFoods({ QStringLiteral("Egg") });
    undoAction->trigger();
    QCOMPARE(f.names(), fake.names);
    QVERIFY(stack->canRedo());
    fake.publish({ "Cheese" });
    QVERIFY(runPass(sync));
    QVERIFY(!stack->canRedo());
    QCOMPARE(f.names(), fake.names);
}

// A merge or an undo step writes on a thread of its own while the window waits in its progress dialog: a pass that
// ends meanwhile neither drops an undo step (the one running, perhaps) nor reads the day until that write is over.
void TestSyncWindow::waitsWhileAChangeIsWrittenOnItsThread()
{
    DiaryFixture f;
    f.clock = [] { return QDateTime(day, QTime(9, 30)); };
    AppDelegate &c = f.start();
    QUndoStack *stack = c.undo()->stack();
    c.addFoods({ QStringLiteral("Apple") });
    QCOMPARE(stack->count(), 1);
    FakePass fake { AppDelegate::dayKey(c.curdate), { "Apple", "Milk" } };
    SyncActions *sync = syncOn(f, fake);

    c.dayStore()->holdWrites(true);
    QSignalSpy finished(sync, &SyncActions::passFinished);
    sync->requestPass();
    QTest::qWait(SyncActions::heldRetryMs * 6);
    QVERIFY(finished.isEmpty());
    QCOMPARE(stack->count(), 1);
    QCOMPARE(f.names(), QStringList { "Apple" });

    c.dayStore()->holdWrites(false);
    QVERIFY(finished.wait(5000));
    QCOMPARE(stack->count(), 0);
    QCOMPARE(f.names(), fake.names);
}

void TestSyncWindow::commandHandsItsPassToTheWindow()
{
    DiaryFixture f;
    f.clock = [] { return QDateTime(day, QTime(9, 30)); };
    AppDelegate &c = f.start();
    FakePass fake { AppDelegate::dayKey(c.curdate), { "Egg" } };
    SyncActions *sync = syncOn(f, fake);
    SingleInstance instance(f.storePath());
    QCOMPARE(instance.start(), SingleInstance::Role::Primary);
    sync->serve(instance);

    // The command blocks on its answer: it asks from a thread while the window's loop runs the pass.
    const QString folder = f.dir.filePath(u"Other folder\nwith a line end"_qs);
    std::optional<SyncPass::Outcome> answer;
    std::atomic<bool> done = false;
    std::thread command([&] {
        answer = SyncHandover::ask(f.storePath(), folder);
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
    command.join();
    QVERIFY(answer);
    QCOMPARE(answer->status, SyncPass::Outcome::Status::Synced);
    QCOMPARE(answer->message, QStringLiteral("1 entries from laptop on 10 May"));
    QCOMPARE(answer->changedDays, QStringList { fake.key });
    QCOMPARE(fake.runs, 1);
    QCOMPARE(fake.folder, folder);
    QCOMPARE(f.names(), fake.names);

    // No window, no answer: the command runs the pass itself.
    QVERIFY(!SyncHandover::ask(f.dir.filePath(u"elsewhere/diary.sqlite3"_qs), {}));
    // The outcome goes over the channel whole.
    SyncPass::Outcome outcome;
    outcome.status = SyncPass::Outcome::Status::FolderEmptied;
    outcome.message = u"two\nlines ü"_qs;
    outcome.skipped = { u"a.cbor: truncated"_qs, u"b"_qs };
    outcome.foodsChanged = true;
    const std::optional<SyncPass::Outcome> back = SyncHandover::decode(SyncHandover::encode(outcome));
    QVERIFY(back && !SyncHandover::encode(outcome).contains('\n'));
    QCOMPARE(back->status, outcome.status);
    QCOMPARE(back->message, outcome.message);
    QCOMPARE(back->skipped, outcome.skipped);
    QCOMPARE(back->foodsChanged, true);
    QCOMPARE(back->settingsChanged, false);
    QVERIFY(!SyncHandover::decode("{\"status\":\"maybe\"}"));
}

void TestSyncWindow::quitLeavesASlowFolder()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    SyncActions *sync = syncOf(f);
    QVERIFY(sync->setSettings({ f.dir.filePath(QStringLiteral("Sync")), {} }));
    // A folder that does not answer (a network folder gone away): the pass ends only when the test lets it.
    std::atomic<bool> answers = false;
    std::atomic<bool> cancelled = false;
    sync->setPass([&](Preferences &, const QString &, const std::function<bool()> &isCancelled) {
        while (!answers)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        cancelled = isCancelled();
        SyncPass::Outcome outcome;
        outcome.status = SyncPass::Outcome::Status::Synced;
        return outcome;
    });
    sync->requestPass();
    QVERIFY(sync->isRunning());
    // Both halves of the quit come back with the pass still running; it is told to stop.
    sync->quitting();
    c.applicationWillTerminate();
    sync->lastPass();
    QVERIFY(sync->isRunning());
    answers = true;
    QTRY_VERIFY(cancelled.load());
}

QTEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
