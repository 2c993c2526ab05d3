// SPDX-License-Identifier: GPL-3.0-or-later
// The day used from the keyboard alone: which keys edit an amount, which select, which reach the window's shortcuts,
// and where Tab goes.
#include "DiaryFixture.h"

#include "app/models/FoodListController.h"
#include "app/history/HistoryFeed.h"
#include "app/history/HistoryMenu.h"
#include "app/windows/FoodEditor.h"
#include "app/windows/GoToDateDialog.h"
#include "app/windows/KeyboardShortcutsWindow.h"
#include "app/windows/RecipeEditor.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Column of the log's model that holds the amount. The tests make it current by row, as in
// index(1, amountColumn) for the second food.
const int amountColumn = 1;

// Brings the window to the state a user types in. Activation has to come before the keys, because
// QApplication::focusWidget() is null while no window of the program is active, and several tests
// send their keys to whatever it returns. The log gets the focus last, so the first key lands
// there.
void showWindow(AppDelegate &c)
{
    c.window()->resize(1000, 800);
    c.window()->show();
    c.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.window()));
    c.logtable->setFocus();
}

// The editor open in the log, if any.
QLineEdit *amountEditor()
{
    // Goes by the focus, so it needs an active window. qobject_cast passes a null focus widget on
    // as null, and the && then skips the parent lookup. An editor opened in a table sits in the
    // viewport, whose parent is the table, hence the two steps up.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    return editor && qobject_cast<QTableView *>(editor->parentWidget()->parentWidget()) ? editor : nullptr;
}

// Reads the foods themselves and not the table's text, so an amount typed but not yet committed
// does not show here.
QList<float> amounts(const AppDelegate &c)
{
    QList<float> list;
    for (const auto &food : c.foods)
        list.append(food->curamount());
    return list;
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot whose name ends in _data fills the
// rows for the one it is named after. A test function builds its own DiaryFixture, so none depends
// on what another left behind.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void keysOnAmount_data();
    void keysOnAmount();
    void spaceThenReturnChangesNothing();
    void controlSpaceThenDeleteRemoves();
    void addThreeInARow();
    void sheetClosedActivatesWindow();
    void tabVisitsControls();
    void goToDate();
    void commandKeyCommitsTypedAmount_data();
    void commandKeyCommitsTypedAmount();
    void everyButtonHasAnAccessKey();
    void tabLeavesTables();
    void menuAccessKeys();
};

// Rows come in groups: keys that open the editor, keys that select or do nothing, keys that
// trigger a window action, and keys sent while another window is active. The keys that type a
// character open the editor with that character alone, while F2, Return and Enter open it with the
// present value, 100.00.
void TestKeyboard::keysOnAmount_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Used just for the rows sent as bare events; QTest::keyClick makes up its own text from the
    // key.
    QTest::addColumn<QString>("text");
    // As a shortcut of the active window, or as a bare key event, which is what the table gets while the window is
    // not active.
    QTest::addColumn<bool>("asShortcut");
    QTest::addColumn<QString>("editorText"); // null: no edit starts
    // Row numbers expected to be selected afterwards. They are compared just in rows that name no
    // action.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("action"); // the window's action the key triggers, if any

    const Qt::KeyboardModifiers none;
    // Null and not merely empty: keysOnAmount() asks isNull(), so a row giving "" would expect an
    // open editor with nothing in it.
    const QString noEdit;
    const QString noAction;
    // A value must have exactly the type of its column, which is why keys are cast to int and a
    // lone modifier is wrapped in Qt::KeyboardModifiers.
    QTest::addRow("digit") << int(Qt::Key_5) << none << "5" << true << "5" << QList<int>() << noAction;
    QTest::addRow("keypad digit") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "7" << true << "7"
                                  << QList<int>() << noAction;
    QTest::addRow("point") << int(Qt::Key_Period) << none << "." << true << "." << QList<int>() << noAction;
    QTest::addRow("minus") << int(Qt::Key_Minus) << none << "-" << true << "-" << QList<int>() << noAction;
    QTest::addRow("F2") << int(Qt::Key_F2) << none << "" << true << "100.00" << QList<int>() << noAction;
    QTest::addRow("Return") << int(Qt::Key_Return) << none << "\r" << true << "100.00" << QList<int>() << noAction;
    QTest::addRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << true
                           << "100.00" << QList<int>() << noAction;

    // The current cell is in row 1 and nothing is selected beforehand, so selecting from the
    // keyboard gives { 1 }.
    QTest::addRow("Space") << int(Qt::Key_Space) << none << " " << true << noEdit << QList<int> { 1 } << noAction;
    QTest::addRow("Ctrl+Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier) << " " << true
                                << noEdit << QList<int> { 1 } << noAction;
    // Same outcome as with the window active, so the table has to handle this key itself and
    // cannot lean on a shortcut.
    QTest::addRow("Ctrl+Space, window inactive") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                 << " " << false << noEdit << QList<int> { 1 } << noAction;
    QTest::addRow("letter") << int(Qt::Key_Q) << none << "q" << true << noEdit << QList<int>() << noAction;
    QTest::addRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x01" << true << noEdit
                            << QList<int> { 0, 1, 2 } << noAction;

    // The text that comes with Ctrl+N is a control character. It must neither open the editor nor
    // keep the key from reaching the window's action.
    QTest::addRow("Ctrl+N") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x0e" << true << noEdit
                            << QList<int>() << "actionAddFood";
    QTest::addRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << true << noEdit << QList<int>()
                            << "actionRemove";
    QTest::addRow("Ctrl+G") << int(Qt::Key_G) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x07" << true << noEdit
                            << QList<int>() << "actionGoToDate";
    QTest::addRow("Alt+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier) << "" << true << noEdit
                              << QList<int>() << "actionPreviousDay";
    QTest::addRow("Ctrl+T") << int(Qt::Key_T) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x14" << true << noEdit
                            << QList<int>() << "actionToday";

    // What a window that is not active passes on as text.
    QTest::addRow("Ctrl+N, window inactive") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x0e"
                                             << false << noEdit << QList<int>() << noAction;
    // The text is "5", just as for the plain digit, yet no edit may start: the modifiers have to
    // be looked at as well as the text.
    QTest::addRow("Ctrl+5, window inactive") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ControlModifier) << "5"
                                             << false << noEdit << QList<int>() << noAction;
    QTest::addRow("Alt+5, window inactive") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::AltModifier) << "5" << false
                                            << noEdit << QList<int>() << noAction;
    QTest::addRow("Ctrl+F2, window inactive") << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ControlModifier) << ""
                                              << false << noEdit << QList<int>() << noAction;
    QTest::addRow("Alt+Space, window inactive") << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::AltModifier) << " "
                                                << false << noEdit << QList<int> { 1 } << noAction;
}

// The key table of an amount cell, with nothing selected: the amounts never change from a key alone.
void TestKeyboard::keysOnAmount()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, asShortcut);
    QFETCH(QString, editorText);
    QFETCH(QList<int>, selected);
    QFETCH(QString, action);

    DiaryFixture f;
    AppDelegate &c = f.start();
    c.setDate(QDateTime(QDate(2024, 5, 6), QTime(12, 0)));
    f.add({ "Apple", "Bread", "Cheese" });
    showWindow(c);
    // Making a cell current also selects it. Clearing the selection afterwards leaves the cell
    // current, which gives the starting point the table of keys assumes.
    c.logtable->setCurrentIndex(c.logModel()->index(1, amountColumn));
    c.logtable->clearSelection();

    QList<QAction *> actions = c.window()->findChildren<QAction *>();
    // Actions without an object name could be recorded only as empty strings, so they are left
    // out.
    actions.removeIf([](QAction *a) { return a->objectName().isEmpty(); });
    QStringList triggered;
    // Connected after the foods are added and the window is shown, so nothing the setup triggers
    // is counted.
    for (QAction *a : actions)
        connect(a, &QAction::triggered, this, [&triggered, a] { triggered.append(a->objectName()); });
    // Delete acts on a selection.
    if (action == u"actionRemove")
        f.select({ 1 });

    // Declared outside the branch so that it lives until the checks are done. Inside the else
    // block it would be destroyed first, and the checks would run with a different active window.
    QWidget other;
    if (asShortcut) {
        // Passes through Qt's shortcut handling before it reaches the table, as a real key press
        // in the active window does.
        QTest::keyClick(c.logtable, Qt::Key(key), modifiers);
    } else {
        // Another window is the active one, as where the window manager did not hand the activation back.
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!c.window()->isActiveWindow());
        // Sent straight to the table, past the shortcut handling, so no action can fire through
        // its key sequence.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(c.logtable, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(c.logtable, &release);
    }

    // Compares the whole list, so an action that fires twice, or a second action on the same key,
    // fails too.
    QCOMPARE(triggered, action.isEmpty() ? QStringList() : QStringList { action });
    // That keyClick has returned shows the sheet does not block in an event loop of its own. It is
    // closed here so it does not stay open into the teardown.
    if (action == u"actionAddFood") {
        QVERIFY(c.addview->isVisible());
        c.addview->reject();
    }
    // Commands may change the list or the day: Delete takes a food out and Alt+Left shows another
    // day. Selection and amounts are therefore compared only where no command ran.
    if (action.isEmpty()) {
        // Looked up in the viewport and not by focus, since in the inactive rows the focus is in
        // the other window. The rows that expect an editor all have the window active, so
        // amountEditor() can be used below.
        const auto *editor = c.logtable->viewport()->findChild<QLineEdit *>();
        QCOMPARE(editor && editor->isVisible(), !editorText.isNull());
        if (!editorText.isNull()) {
            QCOMPARE(amountEditor()->text(), editorText);
            // The mask drops the vertical flags, which may be set alongside AlignRight.
            QCOMPARE(amountEditor()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        }
        QCOMPARE(c.selectedRowIndexes(), selected);
        // Holds even with the editor open: after the digit row it shows 5 while the food still has
        // 100, because nothing has been committed.
        QCOMPARE(amounts(c), QList<float>({ 100.0f, 100.0f, 100.0f }));
    }
}

// Space selects the row; Return then opens the amount with its value, and Return again leaves it as it was.
void TestKeyboard::spaceThenReturnChangesNothing()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    showWindow(c);
    c.logtable->setCurrentIndex(c.logModel()->index(1, amountColumn));
    c.logtable->clearSelection();
    // A copy of the encoded foods. Comparing it at the end catches a rewrite that changes the
    // stored bytes though the amounts still read 100.
    const QList<QByteArray> archives = c.curdatefoods;

    QTest::keyClick(c.logtable, Qt::Key_Space);
    QCOMPARE(c.selectedRowIndexes(), QList<int> { 1 });
    QCOMPARE(c.label->text(), QStringLiteral("1 selected food"));
    QTest::keyClick(c.logtable, Qt::Key_Return);
    QVERIFY(amountEditor());
    QCOMPARE(amountEditor()->text(), QStringLiteral("100.00"));
    QTest::keyClick(amountEditor(), Qt::Key_Return);
    // The delegate may commit and close the editor through a queued call, so the focus can come
    // back a moment after the key.
    QTRY_COMPARE(QApplication::focusWidget(), c.logtable);
    QCOMPARE(amounts(c), QList<float>({ 100.0f, 100.0f }));
    QCOMPARE(c.curdatefoods, archives);
}

// Ctrl+Space selects Bread in row 1 and Delete acts on that selection. The label then has to count
// the day's foods again, not the selection.
void TestKeyboard::controlSpaceThenDeleteRemoves()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Cheese" });
    showWindow(c);
    c.logtable->setCurrentIndex(c.logModel()->index(1, amountColumn));
    c.logtable->clearSelection();

    QTest::keyClick(c.logtable, Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(c.logtable, Qt::Key_Delete);
    QCOMPARE(f.names(), QStringList({ "Apple", "Cheese" }));
    QCOMPARE(amounts(c), QList<float>({ 100.0f, 100.0f }));
    QCOMPARE(c.label->text(), QStringLiteral("2 foods"));
}

// Ctrl+N, a query and Return, three times over, as a user types them: three entries of 100 g.
void TestKeyboard::addThreeInARow()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent({ "Apple", "Bread", "Cheese", "Egg", "Milk" });
    showWindow(c);
    // Looked up once, because the same add sheet serves all three rounds.
    auto *search = c.addview->findChild<QLineEdit *>(QStringLiteral("searchfield"));
    for (const QString &query : { u"apple"_qs, u"bread"_qs, u"milk"_qs }) {
        // Sent to whatever has the focus, as a user would type it. From the second round on this
        // works only if closing the sheet gave the window and the log their focus back, which the
        // end of the loop checks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(c.addview->isVisible());
        // The offscreen platform activates no window by itself.
        c.addview->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c.addview));
        QTest::keyClicks(search, query);
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(!c.addview->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), c.window());
        QCOMPARE(QApplication::focusWidget(), c.logtable);
    }
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread", "Milk" }));
    QCOMPARE(amounts(c), QList<float>({ 100.0f, 100.0f, 100.0f }));
}

// Closes sheets in two ways, by reject() and by hidePrefs(), and expects the main window to be
// active after both. open() returns at once, so the test can go on to close the sheet itself.
void TestKeyboard::sheetClosedActivatesWindow()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    showWindow(c);
    for (QDialog *sheet : { c.addview, c.preferences }) {
        sheet->open();
        sheet->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), sheet);
        sheet->reject();
        QTRY_COMPARE(QApplication::activeWindow(), c.window());
    }
    c.showPrefs();
    c.preferences->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.preferences));
    c.hidePrefs();
    QTRY_COMPARE(QApplication::activeWindow(), c.window());
}

void TestKeyboard::tabVisitsControls()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    showWindow(c);
    c.datepicker->setFocus(Qt::TabFocusReason);
    QVERIFY(c.datepicker->hasFocus());

    // The date field walks its own parts first, as every Qt date field does.
    QStringList visited;
    // Two limits keep a broken Tab order from looping for ever: 20 key presses, and 10 names where
    // nine are expected, so one control too many still shows up in the comparison.
    for (int k = 0; k < 20 && visited.size() < 10; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = QApplication::focusWidget()->objectName();
        // Qt's inner widgets, named qt_..., are skipped, and a control that takes several Tabs in
        // a row is listed once.
        if (name != u"datepicker" && !name.startsWith(u"qt_") && (visited.isEmpty() || visited.last() != name))
            visited.append(name);
        // While Tab still moves between the parts of the date field, nothing has been visited and
        // the loop goes on. Coming back to the field later means the round is complete.
        if (name == u"datepicker" && visited.size() > 0)
            break;
    }
    QCOMPARE(visited,
        QStringList({ "dayweight", "daynotetext", "previousDayButton", "nextDayButton", "todayButton", "logtable",
            "nutrienttable", "addFoodButton", "removeButton" }));

    // Back again from the log, past the day buttons.
    c.logtable->setFocus(Qt::TabFocusReason);
    // With a cell current, Shift+Tab could also step between cells; the test wants it to leave the
    // table.
    c.logtable->setCurrentIndex(c.logModel()->index(0, 0));
    // Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab.
    QTest::keyClick(c.logtable, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("todayButton"));
}

void TestKeyboard::goToDate()
{
    DiaryFixture f;
    // Set before start(), so today is 6 May 2024 throughout. Relative input counts from today, not
    // from the day shown: "-3" is typed while 21 May is showing and still gives 3 May, and
    // "yesterday" gives 5 May.
    f.clock = [] { return QDateTime(QDate(2024, 5, 6), QTime(12, 0)); };
    AppDelegate &c = f.start();
    c.setDate(QDateTime(QDate(2024, 5, 6), QTime(12, 0)));
    f.add({ "Apple" });
    showWindow(c);
    // Ctrl+G: one line for the day as people type it, the day written beside it, Return to show it; then the log.
    for (const auto &[typed, day] : { std::pair { "2024-05-21", "2024_05_21" }, std::pair { "-3", "2024_05_03" },
             std::pair { "yesterday", "2024_05_05" } }) {
        QTest::keyClick(c.logtable, Qt::Key_G, Qt::ControlModifier);
        auto *dialog = c.window()->findChild<GoToDateDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        auto *field = dialog->findChild<QLineEdit *>(u"dateField"_qs);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QString::fromLatin1(typed));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(AppDelegate::dayKey(c.curdate), QString::fromLatin1(day));
        // Waits until the dialog is gone from the window's children; otherwise the next round
        // could find the old one.
        QTRY_VERIFY(!c.window()->findChild<GoToDateDialog *>());
        QCOMPARE(QApplication::focusWidget(), c.logtable);
    }

    // The date field keeps working as it did: typing a day and Return shows it, and the weekday follows.
    c.datepicker->setFocus(Qt::ShortcutFocusReason);
    // With the day part selected, typing 21 replaces that part alone: 2024-05-06 becomes
    // 2024-05-21.
    c.datepicker->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(c.datepicker, QStringLiteral("21"));
    QTest::keyClick(c.datepicker, Qt::Key_Return);
    QCOMPARE(AppDelegate::dayKey(c.curdate), QStringLiteral("2024_05_21"));
    QCOMPARE(c.datepicker->date(), QDate(2024, 5, 21));
    // The expected text is built with the field's own locale and format, so a weekday left over
    // from the old date would not match.
    QCOMPARE(c.datepicker->text(), c.datepicker->locale().toString(QDate(2024, 5, 21), c.datepicker->displayFormat()));
}

// Starting from 6 May, a row names the day the key must lead to. A null day means the key belongs
// to the editor: the date stays and the edit goes on.
void TestKeyboard::commandKeyCommitsTypedAmount_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("day");
    QTest::addRow("Alt+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier) << u"2024_05_05"_qs;
    QTest::addRow("Alt+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::AltModifier) << u"2024_05_07"_qs;
    // The editor's own keys stay its own: the amount is still being typed.
    QTest::addRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString();
    QTest::addRow("Ctrl+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier) << QString();
}

// A day change from the keyboard while an amount is typed keeps the typed amount: it is committed, then the day moves,
// and Qt has no editor to complain of.
void TestKeyboard::commandKeyCommitsTypedAmount()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, day);
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.setDate(QDateTime(QDate(2024, 5, 6), QTime(12, 0)));
    f.add({ "Apple", "Bread" });
    showWindow(c);
    c.logtable->setCurrentIndex(c.logModel()->index(1, amountColumn));
    // The first digit opens the editor and replaces 100.00; the two typed after it make 250.
    QTest::keyClick(c.logtable, Qt::Key_2);
    QVERIFY(amountEditor());
    QTest::keyClicks(amountEditor(), u"50"_qs);
    QCOMPARE(amountEditor()->text(), u"250"_qs);
    // Has to be in place before the key is sent. Qt warns with this word when a view is told to
    // commit an editor it does not own, and that warning now fails the test.
    QTest::failOnWarning(QRegularExpression(u"commitData"_qs));
    QTest::keyClick(amountEditor(), Qt::Key(key), modifiers);
    if (day.isNull()) {
        QCOMPARE(AppDelegate::dayKey(c.curdate), u"2024_05_06"_qs);
        QVERIFY(amountEditor());
        QCOMPARE(amountEditor()->text(), u"250"_qs);
        // The food keeps its old amount while 250 is still only text in the editor.
        QCOMPARE(c.foods[1]->curamount(), 100.0f);
        return;
    }
    QCOMPARE(AppDelegate::dayKey(c.curdate), day);
    // The day left was stored with the typed amount.
    const QCborArray stored = f.onDisk(u"2024_05_06"_qs).toArray();
    QCOMPARE(stored.size(), 2);
    // Read back from the stored day, since the controller has moved on to another one. Element 1
    // is Bread, the row that was edited.
    QCOMPARE(Food::initWithCoder(stored.at(1).toByteArray(), DiaryFixture::bundle())->curamount(), 250.0f);
}

// Every button and check box of every window has an access key, and no two controls of a window share one (Qt would
// only move between them).
void TestKeyboard::everyButtonHasAnAccessKey()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    showWindow(c);
    // These windows live on the stack but have the main window as parent. Declared after the
    // fixture, they are destroyed before it, so the parent does not try to delete them.
    FoodEditor foodEditor(*c.userFoods(), QString(), c.window());
    RecipeEditor recipeEditor(*c.userFoods(), QString(), { u"Milk"_qs }, {}, false, c.window());
    GoToDateDialog goToDate(QDate(2026, 12, 18), QDate(1900, 1, 1), QDate(2999, 12, 31), c.window());
    KeyboardShortcutsWindow shortcuts(c.window());
    const QList<QWidget *> windows { c.window(), c.addview, c.preferences, &foodEditor, &recipeEditor, &goToDate,
        &shortcuts };
    // Captures the letter after the ampersand; "&File" gives F, which is lowered below because
    // Alt+F and Alt+f are one key.
    static const QRegularExpression accessKey(u"&([^&])"_qs);
    for (QWidget *window : windows) {
        QMap<QChar, QString> keys;
        // Records a control's key, failing if it is already taken in this window. With needed
        // false, a text without a key passes. A failed check returns from the lambda alone, so the
        // loops go on to the remaining controls.
        const auto take = [&](const QString &text, bool needed) {
            const QRegularExpressionMatch match = accessKey.match(text);
            QVERIFY2(match.hasMatch() || !needed, qPrintable(window->objectName() + u": "_qs + text));
            if (!match.hasMatch())
                return;
            const QChar key = match.captured(1).at(0).toLower();
            QVERIFY2(!keys.contains(key),
                qPrintable(u"%1: %2 and %3 share Alt+%4"_qs.arg(window->objectName(), keys.value(key), text, key)));
            keys.insert(key, text);
        };
        // findChildren also goes down into dialogs parented to the main window, so window() is
        // compared to keep their buttons out. isVisibleTo() asks whether the button would show if
        // its window did, which works for windows that are never shown here.
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            // A button the keyboard is kept from has its work done by typing (the weight's kg/lb: type the unit).
            if (button->window() == window && !button->text().isEmpty() && button->isVisibleTo(window)
                && button->focusPolicy() != Qt::NoFocus)
                take(button->text(), true);
        }
        // A label's access key moves the focus to its buddy, so it competes with the buttons for
        // the same letters. A label may do without one.
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->window() == window && label->buddy())
                take(label->text(), false);
        }
        if (auto *main = qobject_cast<QMainWindow *>(window)) {
            for (QAction *menu : main->menuBar()->actions())
                take(menu->text(), true);
        }
    }
}

// The preferences' tables are read with the arrows; Tab goes on to the next control, whatever cell is current.
void TestKeyboard::tabLeavesTables()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    showWindow(c);
    c.showPrefs();
    c.preferences->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.preferences));
    for (const char *name : { "rdatable", "presetchanges" }) {
        auto *table = c.preferences->findChild<QAbstractItemView *>(QString::fromLatin1(name));
        QVERIFY(table);
        table->setFocus(Qt::TabFocusReason);
        table->setCurrentIndex(table->model()->index(0, 0));
        QCOMPARE(c.preferences->focusWidget(), table);
        // Kept to show that Tab moved the focus and not the current cell.
        const QModelIndex current = table->currentIndex();
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY2(c.preferences->focusWidget() != table, name);
        // The focus must not have gone to a widget inside the table either, such as its viewport
        // or a cell editor.
        QVERIFY(!table->isAncestorOf(c.preferences->focusWidget()));
        QCOMPARE(table->currentIndex(), current);
    }
    c.hidePrefs();
}

// Within each menu every command has an access key of its own: File ▸ E is Export, not Edit Food as well.
void TestKeyboard::menuAccessKeys()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    // Installed before the menus are walked, so that whatever it adds to them is checked too. The
    // window need not be shown, as only the texts of the actions are read.
    HistoryMenu::install(
        HistoryFeed::of(c, DiaryFixture::bundle()), [] {}, [] {});
    static const QRegularExpression accessKey(u"&([^&])"_qs);
    QStringList file;
    for (QAction *menu : c.window()->menuBar()->actions()) {
        // Starts afresh for each menu: two menus may use the same letter, since only one is open
        // when it is typed.
        QMap<QChar, QString> keys;
        for (QAction *action : menu->menu()->actions()) {
            if (action->isSeparator())
                continue;
            const QRegularExpressionMatch match = accessKey.match(action->text());
            QVERIFY2(match.hasMatch(), qPrintable(action->text()));
            const QChar key = match.captured(1).at(0).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(keys.value(key) + u" and "_qs + action->text()));
            keys.insert(key, action->text());
        }
        // Keeps the texts of the File menu for the last check. Should no menu have exactly this
        // title, the list stays empty and that check fails.
        if (menu->text() == u"&File")
            file = keys.values();
    }
    QVERIFY(file.contains(u"&Export\u2026"_qs));
}

// Makes a main() with a QApplication, which widgets need. The .moc file is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
