// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says about what it shows: a refused duplicate, a day that is not today, what the summary totals.
#include "DiaryFixture.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace {

QString statusMessage(AppDelegate &c)
{
    return c.window()->statusBar()->currentMessage();
}

QString caption(AppDelegate &c)
{
    return c.window()->findChild<QLabel *>(QStringLiteral("summaryCaption"))->text();
}

QString noteOf(AppDelegate &c)
{
    return c.window()->findChild<QLabel *>(QStringLiteral("daynote"))->text();
}

} // namespace

class TestWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void duplicateSaysSo();
    void dayNote_data();
    void dayNote();
    void dayNoteAtMidnight();
    void summaryCaption();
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
    QVERIFY(!c.window()->statusBar()->isHidden());
    // As without the message: nothing added, the label and the selection as they were.
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread", "Milk" }));
    QCOMPARE(c.label->text(), QStringLiteral("1 selected food"));
    QCOMPARE(c.selectedRowIndexes(), QList<int> { 1 });

    // One message for the foods one paste refuses.
    c.window()->statusBar()->clearMessage();
    f.select({ 0, 1, 2 });
    c.copy();
    c.paste();
    QTRY_COMPARE(statusMessage(c),
        QStringLiteral("Apple and 2 other foods are already in this day: change their amounts instead"));

    // A stored record that holds a name twice shows it once, without a word.
    c.window()->statusBar()->clearMessage();
    const QByteArray apple = Food(QStringLiteral("Apple"), DiaryFixture::bundle()).encodeWithCoder();
    f.store->setObjectForKey(QCborArray { apple, apple }, QStringLiteral("2024_05_08"));
    c.setDate(QDateTime(QDate(2024, 5, 8), QTime(12, 0)));
    QCOMPARE(f.names(), QStringList { "Apple" });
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
    QTest::addRow("a week ago") << -7 << "Wednesday, not today";
    QTest::addRow("two days on") << 2 << "Friday, not today";
    QTest::addRow("a year ago") << -366 << "Monday, not today";
}

void TestWindowTexts::dayNote()
{
    QFETCH(int, days);
    QFETCH(QString, note);
    const QDate today(2024, 5, 15);
    DiaryFixture f;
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
    f.clock = [&now] { return now; };
    AppDelegate &c = f.start();
    QCOMPARE(noteOf(c), QString());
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
    c.removeSelected();
    QCOMPARE(caption(c), QStringLiteral("Day"));
    f.select({ 0 });
    QCOMPARE(caption(c), QStringLiteral("Selected: 1 of 3"));
    c.setDate(QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    QCOMPARE(caption(c), QStringLiteral("Day"));
}

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
