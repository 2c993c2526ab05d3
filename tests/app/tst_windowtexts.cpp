// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says about what it shows: a refused duplicate, a day that is not today, what the summary totals.
#include "DiaryFixture.h"

#include "app/models/FoodListController.h"

#include "views/LogTableView.h"
#include "views/MenuItemUnit.h"
#include "views/UnitPopupDelegate.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>

namespace {

// Drives the diary program through its own calls and simulated input, then reads back the texts
// its window shows: status bar, summary caption, day note, tool tips, unit menu and the match
// count of the add sheet. Each test builds its own DiaryFixture, takes the AppDelegate from
// start(), and changes foods, selection, date or clock before comparing exact strings. The small
// helpers fetch the current text anew at each call, so a comparison can be retried while the event
// loop runs.
QString statusMessage(AppDelegate &c)
{
    return c.window()->statusBar()->currentMessage();
}

QString caption(AppDelegate &c)
{
    // The label is looked up by object name, so renaming it in the window makes findChild return
    // null and this line crash.
    return c.window()->findChild<QLabel *>(QStringLiteral("summaryCaption"))->text();
}

QString noteOf(AppDelegate &c)
{
    return c.window()->findChild<QLabel *>(QStringLiteral("daynote"))->text();
}

const int nameColumn = 0;
const int amountColumn = 1;
const int unitColumn = 2;

const QString longName
    = QStringLiteral("A food whose name is far longer than the name column of a small window can show");

// The tool tip the log shows over a cell, or an empty text for none.
QString toolTipOver(AppDelegate &c, int row, int column)
{
    // Hiding is not immediate, so the next line waits for it; otherwise a tip left from an earlier
    // call could be taken for this cell's answer.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(the last tool tip stays)");
    const QRect cell = c.logtable->visualRect(c.logModel()->index(row, column));
    // The event carries the cell's centre twice, in viewport and in screen coordinates, and goes
    // to the viewport because item views handle tool tips there.
    QHelpEvent help(QEvent::ToolTip, cell.center(), c.logtable->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(c.logtable->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void showWindow(AppDelegate &c, int width)
{
    c.window()->resize(width, 500);
    c.window()->show();
    // A failing QVERIFY returns from this helper only; the calling test is marked failed but runs
    // on.
    QVERIFY(QTest::qWaitForWindowExposed(c.window()));
}

} // namespace

// Qt Test runs each private slot as a test, except that dayNote_data supplies the rows for
// dayNote, matched by the name's suffix.
class TestWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void duplicateSaysSo();
    void dayNote_data();
    void dayNote();
    void dayNoteAtMidnight();
    void summaryCaption();
    void cutTextInToolTip();
    void unitMenuShowsWeights();
    void columnsFollowText();
    void addSheetCount();
};

void TestWindowTexts::duplicateSaysSo()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.setDate(QDateTime(QDate(2024, 5, 6), QTime(12, 0)));
    f.add({ "Apple", "Bread", "Milk" });
    QTRY_COMPARE(statusMessage(c), QString());

    f.select({ 1 });
    f.add({ "Apple" });
    QTRY_COMPARE(statusMessage(c), QStringLiteral("Apple is already in this day: change its amount instead"));
    // isHidden looks at the bar's own state, so the check does not depend on the window being
    // shown.
    QVERIFY(!c.window()->statusBar()->isHidden());
    // As without the message: nothing added, the label and the selection as they were.
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread", "Milk" }));
    QCOMPARE(c.label->text(), QStringLiteral("1 selected food"));
    QCOMPARE(c.selectedRowIndexes(), QList<int> { 1 });

    // One message for the foods one paste refuses.
    c.window()->statusBar()->clearMessage();
    // All three foods are copied and pasted into the day that already holds them, so the message
    // names the first and counts the other two.
    f.select({ 0, 1, 2 });
    c.copy();
    c.paste();
    QTRY_COMPARE(statusMessage(c),
        QStringLiteral("Apple and 2 other foods are already in this day: change their amounts instead"));

    // A stored record that holds a name twice shows it once, without a word.
    c.window()->statusBar()->clearMessage();
    const QByteArray apple = Food(QStringLiteral("Apple"), DiaryFixture::bundle()).encodeWithCoder();
    // Writing to the store directly gets the duplicate past the refusal in the add path. The key
    // is that of 8 May 2024, and the record must be there before setDate loads that day.
    f.store->setObjectForKey(QCborArray { apple, apple }, QStringLiteral("2024_05_08"));
    c.setDate(QDateTime(QDate(2024, 5, 8), QTime(12, 0)));
    QCOMPARE(f.names(), QStringList { "Apple" });
    // The status text is already empty, so a retrying comparison would pass at once; the wait
    // gives a late message time to appear.
    QTest::qWait(10);
    QCOMPARE(statusMessage(c), QString());
}

void TestWindowTexts::dayNote_data()
{
    QTest::addColumn<int>("days"); // from today
    QTest::addColumn<QString>("note");
    // Today is Wednesday 15 May 2024.
    QTest::addRow("today") << 0 << "";
    QTest::addRow("yesterday") << -1 << "Yesterday";
    QTest::addRow("tomorrow") << 1 << "Tomorrow";
    // The weekday is the same as today's, so the name alone would mislead without "not today".
    QTest::addRow("a week ago") << -7 << "Wednesday, not today";
    QTest::addRow("two days on") << 2 << "Friday, not today";
    // 366 days back is 15 May 2023, as 29 February 2024 lies between; 366 is 52 weeks and 2 days,
    // hence Monday.
    QTest::addRow("a year ago") << -366 << "Monday, not today";
}

void TestWindowTexts::dayNote()
{
    QFETCH(int, days);
    QFETCH(QString, note);
    const QDate today(2024, 5, 15);
    DiaryFixture f;
    // Late evening here against 8:00 for the day shown proves that calendar days are counted:
    // tomorrow at 8:00 is only 8.5 hours away, yet must read "Tomorrow".
    f.clock = [today] { return QDateTime(today, QTime(23, 30)); };
    AppDelegate &c = f.start();
    QCOMPARE(noteOf(c), QString());
    c.setDate(QDateTime(today.addDays(days), QTime(8, 0)));
    QCOMPARE(noteOf(c), note);
    c.today();
    QCOMPARE(noteOf(c), QString());
}

// The program left open over midnight: the day shown was today, and is yesterday now.
void TestWindowTexts::dayNoteAtMidnight()
{
    QDateTime now(QDate(2024, 5, 15), QTime(23, 59, 59, 500));
    DiaryFixture f;
    // Captured by reference, so assigning to now moves the program's clock. The variable is
    // declared before the fixture and therefore outlives it.
    f.clock = [&now] { return now; };
    AppDelegate &c = f.start();
    QCOMPARE(noteOf(c), QString());
    // The clock jumps to 00:00:01.500 on 16 May. No date is set here, so the window has to notice
    // the new day by itself within the timeout.
    now = now.addSecs(2);
    QTRY_COMPARE_WITH_TIMEOUT(noteOf(c), QStringLiteral("Yesterday"), 5000);
}

void TestWindowTexts::summaryCaption()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    QCOMPARE(caption(c), QStringLiteral("Day"));
    f.add({ "Apple", "Bread", "Cheese", "Egg", "Milk" });
    QCOMPARE(caption(c), QStringLiteral("Day"));
    f.select({ 1, 3 });
    QCOMPARE(caption(c), QStringLiteral("Selected: 2 of 5"));
    // Removing two of five leaves three foods and no selection, so the caption returns to "Day"
    // and the next selection counts "of 3".
    c.removeSelected();
    QCOMPARE(caption(c), QStringLiteral("Day"));
    f.select({ 0 });
    QCOMPARE(caption(c), QStringLiteral("Selected: 1 of 3"));
    c.setDate(QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    QCOMPARE(caption(c), QStringLiteral("Day"));
}

void TestWindowTexts::cutTextInToolTip()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", longName, "Cheese" });
    c.foods[2]->setUnit(QStringLiteral("1 cup, diced"), 2, false);
    c.foods[2]->setCuramount(1.5f);
    // The food was changed directly, so the model has to be reloaded before the table shows the
    // new unit and amount.
    c.logModel()->reloadData();
    showWindow(c, 520);
    QTRY_VERIFY(c.logtable->columnWidth(unitColumn) > 0);

    QCOMPARE(toolTipOver(c, 1, nameColumn), longName);
    QCOMPARE(toolTipOver(c, 0, nameColumn), QString());
    // The amount's tool tip is the entry's weight.
    QCOMPARE(toolTipOver(c, 0, amountColumn), QStringLiteral("100 g"));
    // 1.5 times the 132 g of "1 cup, diced" gives 198 g.
    QCOMPARE(toolTipOver(c, 2, amountColumn), QStringLiteral("198 g"));
    QCOMPARE(toolTipOver(c, 0, unitColumn), QString());

    // A unit label the column cuts.
    c.logtable->horizontalHeader()->resizeSection(unitColumn, 40);
    QCOMPARE(toolTipOver(c, 2, unitColumn), QStringLiteral("1 cup, diced"));
}

void TestWindowTexts::unitMenuShowsWeights()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Cheese" });
    showWindow(c, 900);
    QStringList shown;
    connect(c.findChild<UnitPopupDelegate *>(), &UnitPopupDelegate::menuAboutToOpen, this, [&shown](QMenu *menu) {
        for (QAction *item : menu->actions())
            shown.append(item->text());
        // The zero timer lets the menu open first, then picks "1 oz" at index 1 from inside its
        // event loop. With the menu as context, the call is dropped if the menu is destroyed
        // earlier.
        QTimer::singleShot(0, menu, [menu] {
            menu->actions().at(1)->trigger();
            menu->close();
        });
    });
    auto *view = qobject_cast<LogTableView *>(c.logtable);
    view->openUnitMenu(c.logModel()->index(1, unitColumn));
    // The tab makes QMenu set the weight in a column of its own, and the weights are rounded to
    // whole grams.
    QCOMPARE(shown, QStringList({ "g", "1 oz\t28 g", "1 cup, diced\t132 g" }));
    // The choice is the unit itself, not its label with the weight.
    QTRY_COMPARE(c.foods[1]->curunit(), QStringLiteral("1 oz"));
    QCOMPARE(c.logModel()->index(1, unitColumn).data().toString(), QStringLiteral("1 oz"));
}

void TestWindowTexts::columnsFollowText()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", longName });
    showWindow(c, 1000);
    QHeaderView *header = c.logtable->horizontalHeader();
    const int narrowUnit = header->sectionSize(unitColumn);

    // A longer unit widens the column where there is room for it.
    c.foods[0]->setUnit(QStringLiteral("1 cup, sliced"), 2, false);
    c.logModel()->reloadData();
    QStyleOptionViewItem option;
    option.initFrom(c.logtable);
    // The delegate's own size hint for the longer label is the least width that shows it uncut.
    const int needed = c.findChild<UnitPopupDelegate *>()->sizeHint(option, c.logModel()->index(0, unitColumn)).width();
    QVERIFY(header->sectionSize(unitColumn) > narrowUnit);
    QVERIFY(header->sectionSize(unitColumn) >= needed);

    // However small the window, the name column keeps at least the unit column's width.
    for (int width : { 700, 500, 300 }) {
        c.window()->resize(width, 500);
        // Handles pending layout and resize events, so the sections are measured at the new window
        // width.
        QCoreApplication::processEvents();
        QVERIFY2(
            header->sectionSize(nameColumn) >= header->sectionSize(unitColumn), qPrintable(QString::number(width)));
    }
}

// The count under the catalogue follows every query: never a stale "1 selected".
void TestWindowTexts::addSheetCount()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent({ "Apple", "Bread", "Cheese", "Egg", "Milk" });
    showWindow(c, 900);
    c.addFood();
    auto *search = c.addview->findChild<QLineEdit *>(QStringLiteral("searchfield"));
    auto *count = c.addview->findChild<QLabel *>(QStringLiteral("matchcount"));
    QTest::keyClicks(search, QStringLiteral("che"));
    QCOMPARE(count->text(), QStringLiteral("1 selected"));
    // The search now reads "chezz", which matches nothing, so the earlier selection must go and
    // Return must leave the sheet open.
    QTest::keyClicks(search, QStringLiteral("zz"));
    QCOMPARE(count->text(), QStringLiteral("No food matches"));
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(c.addview->isVisible());
    search->clear();
    QCOMPARE(count->text(), QString());
    // Only Milk contains an "m", so one match is selected and Return adds it and closes the sheet.
    QTest::keyClicks(search, QStringLiteral("m"));
    QCOMPARE(count->text(), QStringLiteral("1 selected"));
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(!c.addview->isVisible());
    // Milk alone also proves that the Return pressed without a match added nothing.
    QCOMPARE(f.names(), QStringList { "Milk" });
}

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
