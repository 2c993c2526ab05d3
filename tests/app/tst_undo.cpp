// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of every change to the diary, and adding the previous day's entries.
#include "DiaryFixture.h"
#include "FullDisk.h"

#include "app/commands/DiaryUndo.h"
#include "app/models/FoodListController.h"
#include "model/day/DailyValuePresets.h"
#include "views/MenuItemUnit.h"
#include "views/UnitPopupDelegate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QUndoStack>
#include <cstring>

namespace {

// Used as a row of the nutrient table, whose percentage is compared before and after a round of
// undo and redo.
const int energy = 0;
const int amountColumn = 1;
// A fixed date, so that the days before and after it are the same on every run.
const QDate day(2021, 5, 10);

QDateTime at(QDate d)
{
    return QDateTime(d, QTime(9, 30));
}

// What undo and redo must give back exactly: the day's record, in memory and on disk, and its running totals.
struct DayImage
{
    QString key;
    QList<QByteArray> archives;
    std::array<float, NutrientTable::count> totals {};
    std::array<QList<float>, NutrientTable::count> nutrients;
    QStringList names;

    // Everything is copied by value, so later edits of the controller leave the image alone. The
    // initialiser follows the order of the fields; the names start empty and are filled from the
    // foods.
    static DayImage of(const AppDelegate &c)
    {
        DayImage image { AppDelegate::dayKey(c.curdate), c.curdatefoods, c.nutrientstotal, c.nutrients, {} };
        for (const auto &food : c.foods)
            image.names.append(food->name());
        return image;
    }
};

// Builds the shape the file has, an array of byte strings, so that a whole record can be compared
// with what onDisk() returns.
QCborArray record(const QList<QByteArray> &archives)
{
    QCborArray list;
    for (const QByteArray &archive : archives)
        list.append(archive);
    return list;
}

// The shown day is exactly the image, and so is its record in the file.
void verifyShows(const DiaryFixture &f, const DayImage &image)
{
    const AppDelegate &c = *f.controller;
    QCOMPARE(AppDelegate::dayKey(c.curdate), image.key);
    QCOMPARE(c.curdatefoods, image.archives);
    // Compared byte for byte: QCOMPARE lets floats differ slightly, which would hide a total that
    // was summed afresh instead of being put back.
    QVERIFY2(std::memcmp(c.nutrientstotal.data(), image.totals.data(), sizeof image.totals) == 0, "totals differ");
    for (int i = 0; i < NutrientTable::count; ++i)
        QVERIFY(std::memcmp(c.nutrients[i].data(), image.nutrients[i].data(), sizeof(float) * image.nutrients[i].size())
                == 0
            && c.nutrients[i].size() == image.nutrients[i].size());
    QStringList names;
    for (const auto &food : c.foods)
        names.append(food->name());
    QCOMPARE(names, image.names);
    QCOMPARE(c.logModel()->rowCount(), int(image.names.size()));
    // Undo and redo must write as well as show, so the file is checked against the same image.
    QCOMPARE(f.onDisk(image.key), QCborValue(record(image.archives)));
    QVERIFY(c.selectedRowIndexes().isEmpty());
    QCOMPARE(c.label->text(),
        image.names.size() == 1 ? QStringLiteral("1 food") : QStringLiteral("%1 foods").arg(image.names.size()));
}

// Goes through the check box in the preferences sheet. dayChange() calls it before clearing the
// history, so nothing it might leave there is counted.
void setRecalculate(AppDelegate &c, bool on)
{
    auto *box = c.preferences->findChild<QCheckBox *>(QStringLiteral("recalculateAmountBox"));
    box->setChecked(on);
}

// Has the controller fill a unit popup for the row and triggers its entry k, counted from 0, so
// the change takes the path of a pick from the menu.
void chooseUnit(AppDelegate &c, int row, int k)
{
    UnitPopupCell cell;
    c.willDisplayUnitCell(&cell, row);
    cell.menu()->actions().at(k)->trigger();
}

// Chooses from the food list, which must contain the names. Unlike the fixture's add(), this way
// of adding leaves a step on the history, one for each call however many foods are chosen.
void addChosen(AppDelegate &c, const QStringList &names)
{
    QStringList content = { "Apple", "Bread", "Cheese", "Egg", "Milk", "Fish & Chips" };
    c.foodlistcontroller->setContent(content);
    c.foodlistcontroller->setSelectedObjects(names);
    c.addSelectedFoods();
}

QAction *action(AppDelegate &c, const char *name)
{
    return c.window()->findChild<QAction *>(QLatin1StringView(name));
}

// Looked up by its id, so the tests do not depend on the order of the presets.
int presetIndex()
{
    return DailyValuePresets::standard().indexOf(QStringLiteral("women-51-70"));
}

// The two unit kinds make the same pick from the menu; they differ only in the preference that
// dayChange() sets beforehand.
enum class Kind { Addition, Removal, Amount, UnitKeepNumber, UnitKeepWeight, Cut, Paste, Repetition };

} // namespace

// Lets a Kind travel through the test table's columns. It has to stand at global scope, after the
// enum is defined.
Q_DECLARE_METATYPE(Kind)

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void dayChange_data();
    void dayChange();
    void cutAndPasteAcrossDays();
    void dailyValuesAndSwitches_data();
    void dailyValuesAndSwitches();
    void menuNamesAndKeys();
    void failedWriteStaysOnHistory();
    void amountCommittedAsTheWindowCloses();
    void repetitionMessages_data();
    void repetitionMessages();
};

void TestUndo::dayChange_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elsewhere");

    // The last text of each entry is the name the step must have on the stack. The addition says 2
    // foods although the test chooses 3, because Milk is on the day already.
    const std::tuple<const char *, Kind, const char *> kinds[] = {
        { "addition", Kind::Addition, "Add 2 Foods" },
        { "removal", Kind::Removal, "Remove 2 Foods" },
        { "amount", Kind::Amount, "Amount of Bread" },
        { "unit, keep the number", Kind::UnitKeepNumber, "Unit of Bread" },
        { "unit, keep the weight", Kind::UnitKeepWeight, "Unit of Bread" },
        { "cut", Kind::Cut, "Cut Bread" },
        { "paste", Kind::Paste, "Paste Egg" },
        { "previous day's entries", Kind::Repetition, "Add Entries from Previous Day" },
    };
    for (const auto &[row, kind, name] : kinds) {
        // Each kind gives two rows, 16 in all: one undone with its own day shown, one with another
        // day shown, where the step has to bring its day back.
        QTest::addRow("%s", row) << kind << QString::fromUtf8(name) << false;
        QTest::addRow("%s, another day shown", row) << kind << QString::fromUtf8(name) << true;
    }
}

// Each change is made on a day whose totals were moved by earlier edits, so that they differ in their last bits
// from a fresh sum: undo and redo give back the very totals, not a new sum.
void TestUndo::dayChange()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(bool, elsewhere);

    DiaryFixture f;
    AppDelegate &c = f.start();
    // The day before serves two kinds: Egg is copied from it for the paste, and its entries are
    // what the repetition adds.
    c.setDate(at(day.addDays(-1)));
    f.add({ "Egg", "Bread" });
    f.select({ 0 });
    c.copy();
    c.setDate(at(day));
    f.add({ "Apple", "Bread", "Milk" });
    // Milk's amount is changed three times. Each change moves the running totals by a rounded
    // difference, which leaves them slightly off a fresh sum.
    for (const char *amount : { "33.3", "71.7", "12.9" })
        c.setObjectValueForTableColumn(c.logtable, QString::fromLatin1(amount), QStringLiteral("Amount"), 2);
    chooseUnit(c, 0, 1);
    // Set after Apple's unit was chosen, so that the preference bears on the change under test and
    // not on the preparation.
    setRecalculate(c, kind == Kind::UnitKeepWeight);
    f.select({ 1 });
    QUndoStack *stack = c.findChild<QUndoStack *>();
    // Drops the steps of the preparation, so that the change below is the only one counted.
    stack->clear();
    const DayImage before = DayImage::of(c);
    // Makes sure that the preparation worked: at least one total must differ from the sum of its
    // entries. If none did, the byte comparison could not tell a restored total from a recomputed
    // one.
    bool drifted = false;
    for (int i = 0; i < NutrientTable::count; ++i) {
        float sum = 0.0f;
        for (float a : c.nutrients[i])
            sum += a;
        drifted = drifted || sum != c.nutrientstotal[i];
    }
    QVERIFY(drifted);

    switch (kind) {
    case Kind::Addition:
        addChosen(c, { "Cheese", "Egg", "Milk" });
        break;
    case Kind::Removal:
        // Rows 0 and 2 are not neighbours: undo has to put Apple and Milk back on either side of
        // Bread.
        f.select({ 0, 2 });
        c.removeSelected();
        break;
    case Kind::Amount:
        c.setObjectValueForTableColumn(c.logtable, QStringLiteral("250"), QStringLiteral("Amount"), 1);
        break;
    case Kind::UnitKeepNumber:
    case Kind::UnitKeepWeight:
        chooseUnit(c, 1, 1);
        break;
    case Kind::Cut:
        c.cut();
        break;
    case Kind::Paste:
        c.paste();
        break;
    case Kind::Repetition:
        c.addEntriesFromPreviousDay();
        break;
    }
    // Row 1 was selected above, and verifyShows() expects a day with no rows selected.
    c.logtable->clearSelection();
    const DayImage after = DayImage::of(c);
    // If the change had done nothing, both images would be the same and undo and redo would pass
    // without being tested.
    QVERIFY(after.archives != before.archives);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), name);

    // Called before each undo and redo. In the rows for another day it shows the day five days on;
    // in the others it does nothing.
    const auto away = [&] {
        if (elsewhere)
            c.setDate(at(day.addDays(5)));
    };
    away();
    stack->undo();
    verifyShows(f, before);
    away();
    stack->redo();
    verifyShows(f, after);
    away();
    stack->undo();
    verifyShows(f, before);
    if (elsewhere)
        QVERIFY(f.onDisk(AppDelegate::dayKey(at(day.addDays(5)))).isArray());

    // What was restored is what a new start shows.
    stack->redo();
    f.restart();
    // The reference c was taken before the restart, so the controller is asked for again from the
    // fixture.
    QCOMPARE(f.controller->curdatefoods, after.archives);
}

// One cut and one paste on two days give four images: a0 and a1 around the cut, b0 and b1 around
// the paste. The history is walked back and forth between them, and each step has to show its own
// day although the other one is on screen.
void TestUndo::cutAndPasteAcrossDays()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QDate a = day, b = day.addDays(3);
    c.setDate(at(b));
    f.add({ "Milk" });
    c.setDate(at(a));
    f.add({ "Apple", "Bread", "Cheese" });
    // A changed amount and unit make this Bread differ from a newly added one, so the images show
    // whether the entry itself travelled.
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("42.1"), QStringLiteral("Amount"), 1);
    chooseUnit(c, 1, 1);
    const DayImage a0 = DayImage::of(c);
    f.select({ 1 });
    c.cut();
    const DayImage a1 = DayImage::of(c);
    c.setDate(at(b));
    const DayImage b0 = DayImage::of(c);
    c.paste();
    const DayImage b1 = DayImage::of(c);
    QCOMPARE(b1.names, QStringList({ "Milk", "Bread" }));

    QUndoStack *stack = c.findChild<QUndoStack *>();
    // The amount, the unit, the cut and the paste; the fixture's add() leaves no step.
    QCOMPARE(stack->count(), 4);
    stack->undo();
    verifyShows(f, b0);
    // Takes back the cut, which moves the window from day b to day a.
    stack->undo();
    verifyShows(f, a0);
    // The entry put back is the current cell.
    QCOMPARE(c.logtable->currentIndex(), c.logModel()->index(1, amountColumn));
    // Putting the entry back on day a must leave day b's record as the first undo wrote it.
    QCOMPARE(f.onDisk(b0.key), QCborValue(record(b0.archives)));
    stack->redo();
    verifyShows(f, a1);
    stack->redo();
    verifyShows(f, b1);
    QCOMPARE(f.onDisk(a1.key), QCborValue(record(a1.archives)));
    // The clipboard is not the history's: it still holds the cut entry.
    QCOMPARE(c.copyfoods.size(), size_t(1));
}

// The change column is either one of the words set, table, reset and preset, or the object name of
// a check box in the preferences sheet.
void TestUndo::dailyValuesAndSwitches_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("name");

    const QString preset = QStringLiteral("Apply %1").arg(DailyValuePresets::standard().name(presetIndex()));
    const std::tuple<const char *, const char *, QString> rows[] = {
        { "a daily value", "set", "Daily Value of Fiber" },
        { "a value in the table", "table", "Daily Value of Calcium" },
        { "reset", "reset", "Reset Daily Values" },
        { "a preset", "preset", preset },
        { "remember the date", "rememberDateBox", "Last Day at Start Off" },
        { "percentages", "usePBox", "Percentages Off" },
        { "keep the weight", "recalculateAmountBox", "Keep Weight When Unit Changes On" },
    };
    for (const auto &[row, change, name] : rows)
        QTest::addRow("%s", row) << QString::fromLatin1(change) << name;
}

// Daily values and switches belong to the whole diary, not to a day. Their steps must therefore
// take effect without changing the date shown, and must leave the day's entries and totals alone.
void TestUndo::dailyValuesAndSwitches()
{
    QFETCH(QString, change);
    QFETCH(QString, name);

    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Cheese" });
    c.rdamenu->setCurrentIndex(1);
    // 0.1 has no exact binary form, so the byte comparison after undo would notice a value that
    // was rounded on its way back.
    c.rdainput->setText(QStringLiteral("0.1"));
    c.setRDA();
    // Index 3 stays chosen from here on: the field is later expected to show that daily value.
    c.rdamenu->setCurrentIndex(3);
    c.RDAtick();
    QUndoStack *stack = c.findChild<QUndoStack *>();
    stack->clear();
    // Showing another day is no step: the history was cleared just before, and one step is
    // expected after the change.
    c.setDate(at(day));
    const DayImage shown = DayImage::of(c);
    const auto targetsBefore = c.rdas;
    const QCborValue storedBefore = f.onDisk(QStringLiteral("RDAs"));
    // Null for the four words, which are no check boxes. The later checks use this to tell the two
    // kinds of row apart.
    auto *box = c.preferences->findChild<QCheckBox *>(change);
    // The words fall through to the last key, but the value read with it is compared only where
    // there is a box.
    const QString key = change == "rememberDateBox" ? QStringLiteral("RememberDate")
        : change == "usePBox"                       ? QStringLiteral("UseP")
                                                    : QStringLiteral("RecalculateAmount");
    const bool was = c.prefs->boolForKey(key);
    const int presetBefore = c.dailyValuePreset();
    const QCborValue storedPresetBefore = f.onDisk(QStringLiteral("DailyValuePreset"));

    if (change == "set") {
        c.rdainput->setText(QStringLiteral("77.7"));
        c.setRDA();
    } else if (change == "table") {
        QVERIFY(c.setRDAForNutrient(10, QStringLiteral("1234.5")));
    } else if (change == "preset") {
        const auto &presets = DailyValuePresets::standard();
        c.applyRDAs(presets.values(presetIndex(), 70.0f, c.rdas), presets.id(presetIndex()));
        QCOMPARE(c.dailyValuePreset(), presetIndex());
    } else if (change == "reset") {
        c.RDAreset();
    } else {
        // A click, as from the user, rather than setting the state directly.
        box->click();
    }
    const auto targetsAfter = c.rdas;
    // Resetting or applying a preset can change many values at once, yet it must be a single step.
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), name);

    // Read while the change is in force, to be compared at the end, when the change has been
    // redone and the first day is shown again.
    const QString percentEnergy = c.nutrientModel()->index(energy, 1).data().toString();
    // Undo and redo run with a day on screen other than the one on which the change was made.
    c.setDate(at(day.addDays(2)));
    stack->undo();
    // Neither kind shows another day.
    QCOMPARE(AppDelegate::dayKey(c.curdate), AppDelegate::dayKey(at(day.addDays(2))));
    QVERIFY(std::memcmp(c.rdas.data(), targetsBefore.data(), sizeof c.rdas) == 0);
    QCOMPARE(c.dailyValuePreset(), presetBefore);
    const QCborValue storedPreset = f.onDisk(QStringLiteral("DailyValuePreset"));
    // Undoing a preset stores the id of the one before it. In the other rows the stored value must
    // be exactly what it was, even if that is no value at all.
    if (change == "preset")
        QCOMPARE(storedPreset.toString(), DailyValuePresets::standard().id(presetBefore));
    else
        QCOMPARE(storedPreset, storedPresetBefore);
    // A switch lives in three places, the preferences in memory, the file and the box in the
    // sheet, and undo has to bring back all three.
    if (box) {
        QCOMPARE(c.prefs->boolForKey(key), was);
        QCOMPARE(f.onDisk(key).toBool(), was);
        QCOMPARE(box->isChecked(), was);
    } else {
        QCOMPARE(f.onDisk(QStringLiteral("RDAs")), storedBefore);
        // The field shows two decimals, so 0.1 would read 0.10.
        QCOMPARE(c.rdainput->text(), QStringLiteral("%1").arg(double(targetsBefore[3]), 0, 'f', 2));
    }
    stack->redo();
    QVERIFY(std::memcmp(c.rdas.data(), targetsAfter.data(), sizeof c.rdas) == 0);
    if (change == "preset") {
        QCOMPARE(c.dailyValuePreset(), presetIndex());
        QCOMPARE(
            f.onDisk(QStringLiteral("DailyValuePreset")).toString(), DailyValuePresets::standard().id(presetIndex()));
    }
    if (box) {
        QCOMPARE(f.onDisk(key).toBool(), !was);
        QCOMPARE(box->isChecked(), !was);
    } else {
        QCOMPARE(f.onDisk(QStringLiteral("RDAs")).toArray().at(3).toDouble(), double(targetsAfter[3]));
    }
    // Undo and redo set the box and the field again; had that counted as a change by the user,
    // there would be a second step.
    QCOMPARE(stack->count(), 1);
    c.setDate(at(day));
    verifyShows(f, shown);
    QCOMPARE(c.nutrientModel()->index(energy, 1).data().toString(), percentEnergy);
}

// The same undo and redo are reached by keys and by menu, and go to whatever has the focus: the
// diary's history from the log, the typed text from an open editor.
void TestUndo::menuNamesAndKeys()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.window()->show();
    c.window()->activateWindow();
    // Keyboard shortcuts need an active window, so no key is sent before it is.
    QVERIFY(QTest::qWaitForWindowActive(c.window()));
    QAction *undo = action(c, "actionUndo");
    QAction *redo = action(c, "actionRedo");
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));

    for (const char *food : { "Apple", "Fish & Chips", "Bread" }) {
        addChosen(c, { QString::fromUtf8(food) });
        // The focus goes to the log, so that no text field takes the keys for its own undo.
        c.logtable->setFocus();
    }
    QCOMPARE(undo->text(), QStringLiteral("&Undo Add Bread"));
    QTest::keyClick(c.window(), Qt::Key_Z, Qt::ControlModifier);
    // In a menu a single & marks the key of an entry, so a food's own & has to be doubled to be
    // seen. The step's text(1) below keeps it single.
    QCOMPARE(undo->text(), QStringLiteral("&Undo Add Fish && Chips"));
    QCOMPARE(c.findChild<QUndoStack *>()->undoText(), QStringLiteral("Add Fish && Chips"));
    QCOMPARE(c.findChild<QUndoStack *>()->text(1), QStringLiteral("Add Fish & Chips"));
    QCOMPARE(redo->text(), QStringLiteral("&Redo Add Bread"));
    QTest::keyClick(c.window(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.names(), QStringList { "Apple" });
    // Ctrl+Shift+Z and Ctrl+Y both redo: the first brings back Fish & Chips, the second Bread.
    QTest::keyClick(c.window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.names(), QStringList({ "Apple", "Fish & Chips" }));
    QTest::keyClick(c.window(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(f.names(), QStringList({ "Apple", "Fish & Chips", "Bread" }));
    QVERIFY(!redo->isEnabled());

    // An amount being typed takes the keys for its own text.
    const QModelIndex amount = c.logModel()->index(0, amountColumn);
    c.logtable->setCurrentIndex(amount);
    c.logtable->edit(amount);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("5"));
    // The 5 replaced the whole of 100.00, so one undo in the editor brings back the full text.
    QCOMPARE(editor->text(), QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("100.00"));
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("5"));
    // The menu's action follows the editor too. The three foods and the history's index of 3 show
    // that no step of the diary was taken back.
    undo->trigger();
    QCOMPARE(editor->text(), QStringLiteral("100.00"));
    QCOMPARE(f.names(), QStringList({ "Apple", "Fish & Chips", "Bread" }));
    QCOMPARE(c.findChild<QUndoStack *>()->index(), 3);

    // The sheet's switches are taken back from the sheet.
    QTest::keyClick(editor, Qt::Key_Escape);
    c.showPrefs();
    c.preferences->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), c.preferences);
    auto *box = c.preferences->findChild<QCheckBox *>(QStringLiteral("usePBox"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!box->isChecked());
    // Sent to the sheet, a window of its own, where the shortcut has to work as it does in the
    // main one.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(box->isChecked());
    QVERIFY(c.prefs->boolForKey(QStringLiteral("UseP")));
    c.hidePrefs();
}

// A change made while the file cannot be written stays on the history as made; its undo is written when it can be.
void TestUndo::failedWriteStaysOnHistory()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple" });
    // Nothing has been copied in this test. The single step counted below shows that such a paste
    // leaves none.
    c.paste();
    const DayImage before = DayImage::of(c);
    {
        // Writing fails only as long as this object lives; the undo after the block reaches the
        // file again.
        FullDisk disk;
        addChosen(c, { "Bread", "Milk" });
    }
    QCOMPARE(c.findChild<QUndoStack *>()->count(), 1);
    // The file still has Apple alone, while memory has all three entries and the history has the
    // step.
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(before.key)), QStringList { "Apple" });
    const DayImage after = DayImage::of(c);
    c.findChild<QUndoStack *>()->undo();
    verifyShows(f, before);
    c.findChild<QUndoStack *>()->redo();
    // Redo now writes the change that could not be written when it was made.
    verifyShows(f, after);
}

// Closing the window commits an amount being typed, while the history and its menu actions are being taken down.
void TestUndo::amountCommittedAsTheWindowCloses()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    addChosen(c, { "Apple" });
    c.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.window()));
    // Taken while the diary runs, since it is needed after stop() to find the record.
    const QString key = AppDelegate::dayKey(c.curdate);
    const QModelIndex amount = c.logModel()->index(0, amountColumn);
    c.logtable->setCurrentIndex(amount);
    c.logtable->edit(amount);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    // The 7 is only in the editor: nothing commits it before stop() closes the window.
    editor->setText(QStringLiteral("7"));
    f.stop();
    const auto food = Food::initWithCoder(f.onDisk(key).toArray().at(0).toByteArray(), DiaryFixture::bundle());
    QCOMPARE(food->curamount(), 7.0f);
}

void TestUndo::repetitionMessages_data()
{
    QTest::addColumn<QStringList>("previous");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");

    // Bread stays where it is and the missing Egg and Milk follow it in the previous day's order:
    // 2 added, 1 there already.
    QTest::addRow("some there already") << QStringList { "Egg", "Bread", "Milk" } << QStringList { "Bread" }
                                        << QStringList { "Bread", "Egg", "Milk" }
                                        << "2 entries added from the previous day; 1 entry already here.";
    QTest::addRow("none there") << QStringList { "Egg" } << QStringList { "Apple" } << QStringList { "Apple", "Egg" }
                                << "1 entry added from the previous day.";
    // The order differs between the days; entries are found wherever they stand.
    QTest::addRow("all there") << QStringList { "Egg", "Milk" } << QStringList { "Milk", "Egg" }
                               << QStringList { "Milk", "Egg" }
                               << "Nothing added: the previous day's 2 entries are here already.";
    QTest::addRow("empty day before") << QStringList {} << QStringList { "Milk" } << QStringList { "Milk" }
                                      << "The previous day has no entries.";
}

void TestUndo::repetitionMessages()
{
    QFETCH(QStringList, previous);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, names);
    QFETCH(QString, message);

    DiaryFixture f;
    AppDelegate &c = f.start();
    c.setDate(at(day.addDays(-1)));
    f.add(previous);
    // The row for an empty day before has no entry to change. Elsewhere the first entry gets an
    // amount and unit of its own, so that a copy of it can be told from a food newly added.
    if (!previous.isEmpty()) {
        c.setObjectValueForTableColumn(c.logtable, QStringLiteral("3"), QStringLiteral("Amount"), 0);
        chooseUnit(c, 0, 1);
    }
    // Kept before the date changes, because curdatefoods then holds the other day's entries.
    const QList<QByteArray> previousRecord = c.curdatefoods;
    c.setDate(at(day));
    f.add(shown);
    c.findChild<QUndoStack *>()->clear();
    action(c, "actionRepeatDay")->trigger();
    QCOMPARE(f.names(), names);
    QCOMPARE(c.window()->statusBar()->currentMessage(), message);
    // One step if anything was added, none otherwise: from 1 to 3 entries gives a step, from 2 to
    // 2 does not.
    QCOMPARE(c.findChild<QUndoStack *>()->count(), names.size() > shown.size() ? 1 : 0);
    // Each entry as it was that day: amount, unit and unit index.
    for (const QByteArray &archive : previousRecord) {
        const qsizetype k = names.indexOf(Food::initWithCoder(archive, DiaryFixture::bundle())->name());
        // Entries that were there already come first and keep their own amounts, so only the added
        // ones are compared. In the first row Bread at 0 is passed over, Egg at 1 and Milk at 2
        // are checked.
        if (k >= shown.size())
            QCOMPARE(c.curdatefoods.at(k), archive);
    }
    // The day the entries were taken from must be left as it was.
    QCOMPARE(f.onDisk(AppDelegate::dayKey(at(day.addDays(-1)))), QCborValue(record(previousRecord)));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
