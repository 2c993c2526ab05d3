// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and cut put the entries on the system clipboard as text too; copy on the summary gives its figures.
#include "DiaryFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QTableView>

class TestClipboardCopy : public QObject
{
    Q_OBJECT

private slots:
    void entriesAsText();
    void summaryAsText();
    void summaryContextMenu();
};

namespace {

QAction *action(AppDelegate &c, const char *name)
{
    return c.window()->findChild<QAction *>(QString::fromLatin1(name));
}

// Apple and Bread on 6 May 2024, in the window shown and active.
void showSummaryDay(DiaryFixture &f)
{
    AppDelegate &c = *f.controller;
    c.setDate(QDateTime(QDate(2024, 5, 6), QTime(12, 0)));
    f.add({ "Apple", "Bread" });
    c.window()->show();
    c.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.window()));
}

} // namespace

void TestClipboardCopy::entriesAsText()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.setDate(QDateTime(QDate(2024, 5, 6), QTime(12, 0)));
    f.add({ "Apple", "Bread", "Cheese" });
    c.window()->show();
    c.logtable->setFocus();
    QGuiApplication::clipboard()->clear();
    f.select({ 2, 0 });
    action(c, "actionCopy")->trigger();
    // 100 g each: 52 and 403 kcal in 100 g, by the fixtures' files; the rows in log order.
    const QString header = u"Food\tAmount\tUnit\tGrams\tEnergy (kcal)\n"_qs;
    QCOMPARE(QGuiApplication::clipboard()->text(), header + u"Apple\t100\tg\t100\t52\nCheese\t100\tg\t100\t403\n"_qs);
    // The log's own clipboard still has them.
    QCOMPARE(c.copyfoods.size(), size_t(2));

    f.select({ 1 });
    action(c, "actionCut")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), header + u"Bread\t100\tg\t100\t266\n"_qs);
    QCOMPARE(f.names(), QStringList({ "Apple", "Cheese" }));

    // Nothing selected: nothing copied, and the clipboard keeps what it had.
    c.logtable->clearSelection();
    action(c, "actionCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), header + u"Bread\t100\tg\t100\t266\n"_qs);
}

void TestClipboardCopy::summaryAsText()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    showSummaryDay(f);
    c.nutrienttable->setFocus();
    QGuiApplication::clipboard()->clear();
    action(c, "actionCopy")->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // A title, the column names, 61 nutrients and the last line's end.
    QCOMPARE(lines.size(), 1 + 1 + 61 + 1);
    QCOMPARE(lines.at(0), u"Day, 2024-05-06"_qs);
    QCOMPARE(lines.at(1), u"Nutrient\tAmount\tUnit\tDaily value\t% of daily value"_qs);
    // Energy 52 + 266 = 318 kcal of 2000: 15.9 %; carbs 13.81 + 49 = 62.81 g of 300: 20.9 %; alcohol has no daily
    // value.
    QCOMPARE(lines.at(2), u"Energy\t318.00\tkcal\t2000\t16"_qs);
    QCOMPARE(lines.at(3), u"Carbs\t62.81\tg\t300\t21"_qs);
    QCOMPARE(lines.at(8), u"Alcohol\t0.00\tg\t\t"_qs);

    // The summary's own Copy, in the menu that a right-click opens, and the selection's figures: Bread alone.
    f.select({ 1 });
    QGuiApplication::clipboard()->clear();
    const QPoint row = c.nutrienttable->visualRect(c.nutrienttable->model()->index(3, 0)).center();
    emit c.nutrienttable->customContextMenuRequested(row);
    auto *menu = c.nutrienttable->findChild<QMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QAction *copy = nullptr;
    for (QAction *item : menu->actions()) {
        if (item->text() == u"&Copy"_qs)
            copy = item;
    }
    QVERIFY2(copy, "the summary's menu has no Copy");
    QVERIFY(copy->isEnabled());
    menu->setActiveAction(copy);
    QTest::keyClick(menu, Qt::Key_Return);
    const QStringList selected = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(selected.at(0), u"Selected: 1 of 2, 2024-05-06"_qs);
    QCOMPARE(selected.at(2), u"Energy\t266.00\tkcal\t2000\t13"_qs);
}

// The menu the user opens on a summary row, as a right click opens it: Copy, then the foods rich in the row's nutrient.
void TestClipboardCopy::summaryContextMenu()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    showSummaryDay(f);

    QWidget *viewport = c.nutrienttable->viewport();
    const QPoint at = c.nutrienttable->visualRect(c.nutrientModel()->index(3, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QMenu *menu = c.nutrienttable->findChild<QMenu *>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QStringList texts;
    QAction *copy = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        texts.append(action->text());
        if (action->objectName() == u"actionCopySummary")
            copy = action;
    }
    QCOMPARE(texts, QStringList({ u"&Copy"_qs, u"Foods Rich in Fiber…"_qs }));

    QGuiApplication::clipboard()->clear();
    QVERIFY(copy);
    copy->trigger();
    menu->close();
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.at(0), u"Day, 2024-05-06"_qs);
    QCOMPARE(lines.at(2), u"Energy\t318.00\tkcal\t2000\t16"_qs);
}

QTEST_MAIN(TestClipboardCopy)
#include "tst_clipboardcopy.moc"
