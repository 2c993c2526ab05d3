// SPDX-License-Identifier: GPL-3.0-or-later
// Both tables' cells, the bar and unit cell wiring, the add-food sheet and the daily-value editor.
#include "DiaryFixture.h"

#include "app/models/FoodListController.h"
#include "views/ItemRoles.h"
#include "views/MenuItemUnit.h"
#include "views/TextFieldCellRDA.h"
#include "views/UnitPopupDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Drives the main window's controller, its two tables and its two sheets through a DiaryFixture,
// and compares what they show with figures worked out from a few small foods. Tests set foods,
// targets or selections on the controller, then read the result back through its data source
// methods, the item models, painted pixels or the saved store. Each test starts a fixture of its
// own, so no state passes from one to the next. Tests that send shortcuts to the window or grab
// the table's pixels show the window first.
const int energy = 0;
// These numbers serve as the row in the nutrient table, the index into rdas and the entry in
// rdamenu alike, so the three must keep the same order.
const int selenium = 17;
// The order is deliberately not alphabetical at its end, Milk before Egg, so a list that got
// sorted would differ from one that keeps its order.
const QStringList fixtureFoods { "Apple", "Bread", "Cheese", "Milk", "Egg" };

void setUseP(AppDelegate &c, bool on)
{
    auto *box = c.preferences->findChild<QCheckBox *>(QStringLiteral("usePBox"));
    QVERIFY(box);
    // Setting a check box to the state it already has emits nothing. Going through the opposite
    // state first makes sure the change is signalled whatever the box held before.
    box->setChecked(!on);
    box->setChecked(on);
}

void showWindow(AppDelegate &c)
{
    // The fixed size gives the table cells room for the pixel checks, and waiting for activation
    // lets key events reach the window's shortcuts.
    c.window()->resize(1000, 800);
    c.window()->show();
    c.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.window()));
}

// The colour of the summary's bar at a fraction of the width of row's amount cell.
QColor barPixel(AppDelegate &c, int row, double at)
{
    // Column 1 is the amount column. visualRect and the grabbed image both use the viewport's
    // coordinates, so the rectangle can index the image directly.
    const QRect cell = c.nutrienttable->visualRect(c.nutrientModel()->index(row, 1));
    const QImage image = c.nutrienttable->viewport()->grab().toImage();
    // The pixel is taken close to the lower edge of the cell, where the bar shows but the text is
    // unlikely to cover it.
    return image.pixelColor(cell.left() + int(cell.width() * at), cell.bottom() - 1);
}

} // namespace

class TestPresentation : public QObject
{
    Q_OBJECT

private slots:
    void summaryCell_data();
    void summaryCell();
    void otherCells();
    void barFollowsSelection();
    void unitMenu_data();
    void unitMenu();
    void unitItemChoosesUnit();

    void sheetConfirm_data();
    void sheetConfirm();
    void sheetOpensOnSearch();
    void sheetClearButton();
    void sheetSearchByKeyboard();
    void sheetDoubleClickAddsOne();

    void editorApply_data();
    void editorApply();
    void editorChoiceDiscardsTyping();
    void prefsSheetKeepsState();
};

// Apple and Bread at 100 g hold 52 and 266 kcal: 318 for the day, 52 in row 0.
void TestPresentation::summaryCell_data()
{
    QTest::addColumn<bool>("useP");
    QTest::addColumn<bool>("selectApple");
    QTest::addColumn<float>("target");
    QTest::addColumn<QString>("text");
    // The fraction is the shown amount divided by the target: 318 / 2000 = 0.159 for the day and
    // 52 / 2000 = 0.026 for the apple alone. The percent text is the same figure rounded, 16 % and
    // 3 %.
    QTest::addColumn<float>("fraction");

    QTest::addRow("amount, day") << false << false << 2000.0f << "318.00 kcal" << 0.159f;
    QTest::addRow("amount, selection") << false << true << 2000.0f << "52.00 kcal" << 0.026f;
    QTest::addRow("percent, day") << true << false << 2000.0f << "16 %" << 0.159f;
    QTest::addRow("percent, selection") << true << true << 2000.0f << "3 %" << 0.026f;
    QTest::addRow("percent, exactly the target") << true << false << 318.0f << "100 %" << 1.0f;
    // 318 / 159 gives 2.0: neither the text nor the fraction is capped at the target, only the
    // width of the drawn bar is.
    QTest::addRow("percent, above the target") << true << false << 159.0f << "200 %" << 2.0f;
    // A target of zero or below gives the fraction 0 instead of a division, so there is no bar and
    // the text reads 0 %. With amounts shown, the text doesn't depend on the target.
    QTest::addRow("zero target") << true << false << 0.0f << "0 %" << 0.0f;
    QTest::addRow("negative target") << true << true << -10.0f << "0 %" << 0.0f;
    QTest::addRow("zero target, amount shown") << false << false << 0.0f << "318.00 kcal" << 0.0f;
}

void TestPresentation::summaryCell()
{
    QFETCH(bool, useP);
    QFETCH(bool, selectApple);
    QFETCH(float, target);
    QFETCH(QString, text);
    QFETCH(float, fraction);

    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    setUseP(c, useP);
    c.rdas[energy] = target;
    if (selectApple)
        f.select({ 0 });

    // The text is asked for twice, from the controller and through the model the view reads, as
    // both have to agree.
    QCOMPARE(c.objectValueForTableColumn(c.nutrienttable, QStringLiteral("Amount"), energy).toString(), text);
    QCOMPARE(c.nutrientModel()->index(energy, 1).data().toString(), text);

    TextFieldCellRDA *cell = c.findChild<TextFieldCellRDA *>();
    // The cell starts with a fraction no row can have and with the background flag opposite to the
    // expected one, so the checks pass only if willDisplayRDACell sets both.
    cell->setPercent(-1.0f);
    cell->setDrawsBackground(fraction == 0.0f);
    c.willDisplayRDACell(cell, energy);
    QVERIFY2(qAbs(cell->percent() - fraction) < 1e-3f, qPrintable(QString::number(cell->percent())));
    QCOMPARE(cell->drawsBackground(), fraction != 0.0f);
    if (fraction != 0.0f)
        QCOMPARE(cell->backgroundColor().alpha(), 0);

    // Painting the row asks willDisplayRDACell first: the bar drawn is the one it gives the cell.
    cell->setPercent(-1.0f);
    QImage image(200, 24, QImage::Format_RGB32);
    // On a white ground a pixel without a bar reads 255 in green, which is the value expected for
    // a zero fraction.
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.initFrom(c.nutrienttable);
    option.rect = image.rect();
    option.palette.setColor(QPalette::Text, Qt::black);
    {
        QPainter painter(&image);
        cell->paint(&painter, option, c.nutrientModel()->index(energy, 1));
    }
    QVERIFY2(qAbs(cell->percent() - fraction) < 1e-3f, qPrintable(QString::number(cell->percent())));
    // Samples the middle of the drawn bar, whose width stops at the cell's: 0.159 of 200 pixels is
    // about 32 wide and is read at x = 15, while a fraction of 2.0 is read at x = 100.
    const QColor bar = image.pixelColor(int(200 * std::min(fraction, 1.0f) / 2), image.height() - 1);
    // Red stays at 255 and green falls by 60 % of the fraction: 0.159 gives 231, 1.0 gives 102,
    // and 2.0 would go below zero and is held at 0.
    const int green = fraction == 0.0f ? 255 : int(std::lround(255 * std::max(0.0, 1.0 - 0.6 * double(fraction))));
    QVERIFY2(bar.red() == 255 && qAbs(bar.green() - green) <= 2, qPrintable(bar.name()));
}

void TestPresentation::otherCells()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    // The float nearest to 12.345 lies slightly above it, which is why the amount further down is
    // shown as 12.35 and not 12.34.
    c.foods[1]->setCuramount(12.345f);

    QCOMPARE(c.objectValueForTableColumn(c.nutrienttable, QStringLiteral("Name"), 0).toString(),
        QStringLiteral("   Energy"));
    // Row 60 is the last of the 61 nutrient rows, so this also covers the upper end of the index
    // range.
    QCOMPARE(
        c.objectValueForTableColumn(c.nutrienttable, QStringLiteral("Name"), 60).toString(), QStringLiteral("   VAL"));
    setUseP(c, false);
    QCOMPARE(c.objectValueForTableColumn(c.nutrienttable, QStringLiteral("Amount"), selenium).toString(),
        QStringLiteral(u"0.30 \u00B5g"));
    QCOMPARE(c.objectValueForTableColumn(c.nutrienttable, QStringLiteral("Amount"), 60).toString(),
        QStringLiteral("0.00 g"));
    // The nutrient table knows its columns by exact identifier, case included: "amount" is as
    // unknown as "Unit", and an unknown one gives empty text, not an error.
    for (const char *column : { "Unit", "Energy", "amount", "" })
        QCOMPARE(c.objectValueForTableColumn(c.nutrienttable, QLatin1StringView(column), 3).toString(), QString());

    QCOMPARE(c.objectValueForTableColumn(c.logtable, QStringLiteral("Name"), 1).toString(), QStringLiteral("Bread"));
    QCOMPARE(c.objectValueForTableColumn(c.logtable, QStringLiteral("Amount"), 1).toString(), QStringLiteral("12.35"));
    QCOMPARE(c.objectValueForTableColumn(c.logtable, QStringLiteral("Amount"), 0).toString(), QStringLiteral("100.00"));
    // The log's unit column hands out the index of the chosen unit, not its name, hence the check
    // of the variant's type.
    const QVariant unit = c.objectValueForTableColumn(c.logtable, QStringLiteral("Unit"), 0);
    QCOMPARE(unit.typeId(), QMetaType::Int);
    QCOMPARE(unit.toInt(), 0);
    // In the log table an identifier that isn't Name, Amount or Unit falls through to the row's
    // energy, unlike the nutrient table, which answers with nothing.
    const QVariant kcal = c.objectValueForTableColumn(c.logtable, QStringLiteral("Whatever"), 0);
    QCOMPARE(kcal.typeId(), QMetaType::Float);
    QCOMPARE(kcal.toFloat(), 52.0f);

    QCOMPARE(c.numberOfRowsInTableView(c.logtable), 2);
    QCOMPARE(c.numberOfRowsInTableView(c.nutrienttable), 61);
    // A table the controller doesn't know, here a null one, has no rows and empty cells.
    QCOMPARE(c.numberOfRowsInTableView(nullptr), 0);
    QCOMPARE(c.objectValueForTableColumn(nullptr, QStringLiteral("Name"), 0).toString(), QString());
}

// The bar is drawn from the row's own fraction, which willDisplayRDACell gives its cell as the row is painted, and
// follows the selection like the text.
void TestPresentation::barFollowsSelection()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    // With the target equal to the day's 318 kcal the bar fills the whole cell, so the middle of
    // the cell has the colour of a full bar: 255 * (1 - 0.6) = 102 in green and blue.
    c.rdas[energy] = 318.0f;
    c.rdas[selenium] = 0.0f;
    showWindow(c);
    // The targets were written straight into rdas, so the totals and the table are brought up to
    // date before pixels are read.
    c.updateNutrients();

    const QColor full = barPixel(c, energy, 0.5);
    QCOMPARE(full.red(), 255);
    QVERIFY2(qAbs(full.green() - 102) <= 2 && qAbs(full.blue() - 102) <= 2, qPrintable(full.name()));
    // Selenium has an amount but a zero target, so even the left end of its cell must be free of
    // the bar's strong tint.
    const QColor none = barPixel(c, selenium, 0.05);
    QVERIFY2(none.green() > 200, qPrintable(none.name()));

    f.select({ 0 }); // 52 of 318 kcal: a sixth of the cell
    const QColor inside = barPixel(c, energy, 0.05);
    // 52 / 318 is 0.1635, and 255 * (1 - 0.6 * 0.1635) comes to about 230.
    QVERIFY2(inside.red() == 255 && qAbs(inside.green() - 230) <= 3, qPrintable(inside.name()));
    const QColor beyond = barPixel(c, energy, 0.5);
    // Past the end of the bar the table's own background shows. It may be nearly white or a plain
    // grey, so equal red and green are accepted too.
    QVERIFY2(beyond.green() > 240 || beyond.green() == beyond.red(), qPrintable(beyond.name()));
}

void TestPresentation::unitMenu_data()
{
    QTest::addColumn<QString>("food");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("selected");

    // Grams come first in each menu and the food's measures follow in their own order, so index 0
    // always stands for grams.
    QTest::addRow("grams") << "Cheese"
                           << "g" << QStringList { "g", "1 oz", "1 cup, diced" } << 0;
    QTest::addRow("last measure") << "Cheese"
                                  << "1 cup, diced" << QStringList { "g", "1 oz", "1 cup, diced" } << 2;
    // A unit the food doesn't have, or an empty one, selects grams; the unknown name is not added
    // to the menu.
    QTest::addRow("unit it lacks") << "Cheese"
                                   << "1 slice" << QStringList { "g", "1 oz", "1 cup, diced" } << 0;
    QTest::addRow("no unit name") << "Bread" << QString() << QStringList { "g", "1 slice" } << 0;
    // A food that can't be read from the bundle still offers grams, so its row keeps a usable
    // menu.
    QTest::addRow("no data file") << "Nonexistent"
                                  << "g" << QStringList { "g" } << 0;
}

void TestPresentation::unitMenu()
{
    QFETCH(QString, food);
    QFETCH(QString, unit);
    QFETCH(QStringList, titles);
    QFETCH(int, selected);

    DiaryFixture f;
    AppDelegate &c = f.start();
    // The food under test sits behind Apple in row 1, so a tag left at 0 would be noticed.
    f.add({ "Apple", food });
    c.foods[1]->setCurunit(unit);

    UnitPopupCell cell;
    // The cell is used again for other rows, so whatever it held must go: a leftover action would
    // fail the cast below and add a title.
    cell.addItem(new QAction(QStringLiteral("stale"), &cell));
    c.willDisplayUnitCell(&cell, 1);
    const QList<QAction *> items = cell.menu()->actions();
    QStringList shown;
    for (int k = 0; k < items.size(); ++k) {
        auto *item = qobject_cast<MenuItemUnit *>(items[k]);
        QVERIFY(item);
        // The tag carries the log row and idx the position in the menu; together they tell the
        // controller which entry gets which unit.
        QCOMPARE(item->tag(), 1);
        QCOMPARE(item->idx(), k);
        shown.append(item->text());
    }
    QCOMPARE(shown, titles);
    QCOMPARE(cell.indexOfSelectedItem(), selected);
}

// Triggering an item of a row's menu is updateUnit for that row; the menu opened on the viewport shows it.
void TestPresentation::unitItemChoosesUnit()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    UnitPopupCell cell;
    c.willDisplayUnitCell(&cell, 1);
    // Triggering the action directly stands in for a click, so the menu needn't be open.
    cell.menu()->actions().at(1)->trigger();
    QCOMPARE(c.foods[1]->curunit(), QStringLiteral("1 slice"));
    QCOMPARE(c.foods[1]->curunitidx(), 1);
    QCOMPARE(c.foods[0]->curunit(), QStringLiteral("g"));
    // The model must pass on both the index, which the unit cell uses, and the name, which is the
    // displayed text.
    QCOMPARE(c.logModel()->index(1, 2).data(ItemRole::UnitIndex).toInt(), 1);
    QCOMPARE(c.logModel()->index(1, 2).data().toString(), QStringLiteral("1 slice"));
}

void TestPresentation::sheetConfirm_data()
{
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("none") << QStringList { "Milk" } << QStringList {} << QStringList { "Milk" };
    QTest::addRow("three, in list order")
        << QStringList {} << QStringList { "Egg", "Apple", "Cheese" } << QStringList { "Apple", "Cheese", "Egg" };
    // Logged entries keep their place and the rest follow in list order. With Cheese logged and
    // Bread, Cheese and Milk chosen, Cheese is not added a second time, which leaves Cheese,
    // Bread, Milk.
    QTest::addRow("one already logged") << QStringList { "Cheese" } << QStringList { "Bread", "Cheese", "Milk" }
                                        << QStringList { "Cheese", "Bread", "Milk" };
}

void TestPresentation::sheetConfirm()
{
    QFETCH(QStringList, logged);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, expected);

    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent(fixtureFoods);
    f.add(logged);
    // An amount other than the default of 100 marks the old entry, so that replacing or resetting
    // it would show.
    if (!c.foods.empty())
        c.foods[0]->setCuramount(42.0f);
    c.addFood();
    QVERIFY(c.addview->isVisible());
    c.foodlistcontroller->setSelectedObjects(chosen);
    // The spies are made after the sheet has opened, so they count only the reloads that
    // confirming causes. Both are expected even when nothing was chosen.
    QSignalSpy logReloads(c.logModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy summaryReloads(c.nutrientModel(), &QAbstractItemModel::dataChanged);
    c.addSelectedFoods();

    QVERIFY(!c.addview->isVisible());
    QCOMPARE(f.names(), expected);
    // The entries from logged.size() on are the new ones, and each must start at 100 g.
    for (size_t k = logged.size(); k < c.foods.size(); ++k) {
        QCOMPARE(c.foods[k]->curamount(), 100.0f);
        QCOMPARE(c.foods[k]->curunit(), QStringLiteral("g"));
    }
    if (!logged.isEmpty())
        QCOMPARE(c.foods[0]->curamount(), 42.0f);
    QVERIFY(!logReloads.isEmpty());
    QVERIFY(!summaryReloads.isEmpty());
    QCOMPARE(c.curdatefoods.size(), qsizetype(expected.size()));
    QCOMPARE(c.label->text(),
        expected.size() == 1 ? QStringLiteral("1 food") : QStringLiteral("%1 foods").arg(expected.size()));
    // The keyboard goes on at the amount of the last new entry, with nothing selected.
    if (expected.size() > logged.size()) {
        QCOMPARE(c.logtable->currentIndex().row(), int(expected.size()) - 1);
        QCOMPARE(c.logModel()->identifier(c.logtable->currentIndex().column()), QStringLiteral("Amount"));
    }
    QVERIFY(c.selectedRowIndexes().isEmpty());

    // The next opening shows the same choice.
    c.addFood();
    QStringList sorted = chosen;
    // selectedObjects answers in list order, not in the order of choosing, so Egg, Apple, Cheese
    // has to be compared as Apple, Cheese, Egg.
    std::sort(sorted.begin(), sorted.end(),
        [](const QString &a, const QString &b) { return fixtureFoods.indexOf(a) < fixtureFoods.indexOf(b); });
    QCOMPARE(c.foodlistcontroller->selectedObjects(), sorted);
}

void TestPresentation::sheetOpensOnSearch()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent(fixtureFoods);
    showWindow(c);
    auto *search = c.addview->findChild<QLineEdit *>(QStringLiteral("searchfield"));
    QVERIFY(search);
    // The query is typed while the sheet is still hidden: filtering works without it, and the
    // first match is selected at once.
    search->setText(QStringLiteral("che"));
    QCOMPARE(c.foodlistcontroller->selectedObjects(), QStringList { "Cheese" });

    QTest::keyClick(c.window(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(c.addview->isVisible());
    QCOMPARE(c.addview->windowType(), Qt::Dialog);
    QCOMPARE(c.addview->windowModality(), Qt::WindowModal);
    // The offscreen platform does not activate the sheet by itself; the field is the one that takes the focus then.
    QCOMPARE(c.addview->focusWidget(), search);
    // The old query comes back fully selected, so the first key typed replaces it.
    QCOMPARE(search->selectedText(), QStringLiteral("che"));
}

// The search field's clear button is the program's own icon, shown while there is a query, and clears it.
void TestPresentation::sheetClearButton()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent(fixtureFoods);
    showWindow(c);
    c.addFood();
    auto *search = c.addview->findChild<QLineEdit *>(QStringLiteral("searchfield"));
    // A missing search field gives a null action here, so the check below fails instead of the
    // program crashing.
    auto *clear = search ? search->findChild<QAction *>(QStringLiteral("clearSearchAction")) : nullptr;
    QVERIFY(clear);
    QVERIFY(!clear->icon().isNull());
    QVERIFY(!clear->isVisible());
    const int all = c.foodlistcontroller->rowCount();
    // The picture and the row count of the empty field are taken before the query, as the state to
    // come back to after the clear button.
    const QImage empty = search->grab().toImage();
    search->setText(QStringLiteral("che"));
    QVERIFY(clear->isVisible());
    QCOMPARE(c.foodlistcontroller->rowCount(), 1);
    clear->trigger();
    QVERIFY(search->text().isEmpty());
    QVERIFY(!clear->isVisible());
    QCOMPARE(c.foodlistcontroller->rowCount(), all);
    // Cleared, the field looks as it did before the query: no text and no button left behind.
    QCOMPARE(search->grab().toImage(), empty);
}

void TestPresentation::sheetSearchByKeyboard()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent(fixtureFoods);
    showWindow(c);
    c.addFood();
    QVERIFY(QTest::qWaitForWindowExposed(c.addview));
    auto *search = c.addview->findChild<QLineEdit *>(QStringLiteral("searchfield"));

    QCOMPARE(c.foodlistcontroller->arrangedObjects(), fixtureFoods);
    QVERIFY(c.foodlistcontroller->selectedObjects().isEmpty());
    // Of the five names only Milk has an m, and the lower-case letter finds it, so matching
    // ignores case.
    QTest::keyClicks(search, QStringLiteral("m"));
    QCOMPARE(c.foodlistcontroller->arrangedObjects(), QStringList { "Milk" });
    QCOMPARE(c.foodlistcontroller->selectedObjects(), QStringList { "Milk" });

    // Escape closes without adding.
    QTest::keyClick(search, Qt::Key_Escape);
    QVERIFY(!c.addview->isVisible());
    QVERIFY(c.foods.empty());

    c.addFood();
    QVERIFY(QTest::qWaitForWindowExposed(c.addview));
    // The field still holds the earlier query when the sheet opens again; selecting it all makes
    // the new letters replace it.
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(search, QStringLiteral("eg"));
    QCOMPARE(c.foodlistcontroller->selectedObjects(), QStringList { "Egg" });
    // Return in the search field confirms the sheet with the match that typing selected, so no
    // click in the list is needed.
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(!c.addview->isVisible());
    QCOMPARE(f.names(), QStringList { "Egg" });

    // An empty field is the whole catalogue in its order; a search with no match adds nothing, says so, and keeps the
    // sheet open with the query.
    c.addFood();
    search->clear();
    QCOMPARE(c.foodlistcontroller->arrangedObjects(), fixtureFoods);
    QTest::keyClicks(search, QStringLiteral("zzz"));
    QCOMPARE(c.foodlistcontroller->rowCount(), 0);
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(c.addview->isVisible());
    QCOMPARE(search->text(), QStringLiteral("zzz"));
    QCOMPARE(c.addview->findChild<QLabel *>(QStringLiteral("matchcount"))->text(), QStringLiteral("No food matches"));
    QCOMPARE(f.names(), QStringList { "Egg" });
}

void TestPresentation::sheetDoubleClickAddsOne()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlistcontroller->setContent(fixtureFoods);
    showWindow(c);
    c.addFood();
    QVERIFY(QTest::qWaitForWindowExposed(c.addview));
    // Two foods are chosen beforehand to show that a double click adds only the food under the
    // pointer, Milk at index 3, and not the earlier choice.
    c.foodlistcontroller->setSelectedObjects({ "Apple", "Bread" });
    auto *list = c.addview->findChild<QListView *>(QStringLiteral("foodlist"));
    const QPoint at = list->visualRect(c.foodlistcontroller->index(3)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!c.addview->isVisible());
    QCOMPARE(f.names(), QStringList { "Milk" });
}

void TestPresentation::editorApply_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<float>("target");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("percent"); // of the apple's 0.3 µg

    // The apple's 0.3 µg against 12.5 is 2.4 %, shown as 2 %. Return and the button have to give
    // the same result.
    QTest::addRow("decimal, Return") << "12.5" << true << 12.5f << "12.50"
                                     << "2 %";
    QTest::addRow("decimal, button") << "12.5" << false << 12.5f << "12.50"
                                     << "2 %";
    // 2.5 % exactly: halves go to even, as the C library rounds.
    QTest::addRow("number and unit") << "12 mg" << true << 12.0f << "12.00"
                                     << "2 %";
    // 0.3 / 0.1 is three times the target, and the percent text isn't held at 100.
    QTest::addRow("small target") << "0.1" << false << 0.1f << "0.10"
                                  << "300 %";
    // Text without a leading number counts as 0, which is accepted as a target and gives 0 %.
    QTest::addRow("letters") << "abc" << false << 0.0f << "0.00"
                             << "0 %";
    // Leading blanks are skipped and a negative target is stored as typed; the percentage then
    // follows the rule for targets of zero or below.
    QTest::addRow("negative") << " -3" << true << -3.0f << "-3.00"
                              << "0 %";
    // 1e40 is beyond the largest float, about 3.4e38, so the input is refused and the field shows
    // the old target again. Against 70 the apple's 0.3 µg is 0.4 %, shown as 0 %.
    QTest::addRow("overflow keeps the target") << "1e40" << true << 70.0f << "70.00"
                                               << "0 %";
    QTest::addRow("negative overflow") << "-1e40" << false << 70.0f << "70.00"
                                       << "0 %";
    // inf and nan can be read as numbers but aren't finite, so they are refused like an overflow
    // and never reach the sums.
    QTest::addRow("inf keeps the target") << "inf" << true << 70.0f << "70.00"
                                          << "0 %";
    QTest::addRow("nan keeps the target") << "nan" << false << 70.0f << "70.00"
                                          << "0 %";
}

void TestPresentation::editorApply()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(float, target);
    QFETCH(QString, shown);
    QFETCH(QString, percent);

    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple" });
    setUseP(c, true);
    c.rdamenu->setCurrentIndex(selenium);
    // Changing the index from code doesn't emit activated, which QComboBox keeps for the user's
    // choice, so the test emits it to have the fields filled.
    emit c.rdamenu->activated(selenium);
    QCOMPARE(c.rdainput->text(), QStringLiteral("70.00"));
    QCOMPARE(c.rdalabel->text(), QStringLiteral(u"\u00B5g"));

    QSignalSpy summaryReloads(c.nutrientModel(), &QAbstractItemModel::dataChanged);
    c.rdainput->setText(typed);
    if (byReturn)
        QTest::keyClick(c.rdainput, Qt::Key_Return);
    else
        c.preferences->findChild<QPushButton *>(QStringLiteral("setRDAButton"))->click();

    QCOMPARE(c.rdas[selenium], target);
    // The field is rewritten from the stored target, so the typed text gives way to two decimals.
    QCOMPARE(c.rdainput->text(), shown);
    QCOMPARE(c.rdalabel->text(), QStringLiteral(u"\u00B5g"));
    // Applying a value must change only the chosen nutrient; energy keeps its default.
    QCOMPARE(c.rdas[energy], 2000.0f);
    QCOMPARE(c.nutrientModel()->index(selenium, 1).data().toString(), percent);
    // A refused input leaves the target at 70, and nothing is asked of reloads or the store then.
    if (target != 70.0f) {
        QVERIFY(!summaryReloads.isEmpty());
        // The stored number is read as a double and narrowed first, since 0.1 as a float and as a
        // double are not equal.
        QCOMPARE(float(f.onDisk(QStringLiteral("RDAs")).toArray().at(selenium).toDouble()), target);
    }
}

void TestPresentation::editorChoiceDiscardsTyping()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.rdamenu->setCurrentIndex(selenium);
    emit c.rdamenu->activated(selenium);
    c.rdainput->setText(QStringLiteral("99"));
    c.rdamenu->setCurrentIndex(energy);
    emit c.rdamenu->activated(energy);
    QCOMPARE(c.rdainput->text(), QStringLiteral("2000.00"));
    QCOMPARE(c.rdalabel->text(), QStringLiteral("kcal"));
    // The typed 99 was neither applied nor kept when the other nutrient was chosen.
    QCOMPARE(c.rdas[selenium], 70.0f);

    // After a reset the fields show the default of the nutrient still chosen.
    c.rdainput->setText(QStringLiteral("5"));
    // The 5 is applied first, so that the reset has a changed target to put back.
    c.setRDA();
    QCOMPARE(c.rdas[energy], 5.0f);
    c.RDAreset();
    QCOMPARE(c.rdainput->text(), QStringLiteral("2000.00"));
    QCOMPARE(c.rdas[energy], 2000.0f);
}

void TestPresentation::prefsSheetKeepsState()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    showWindow(c);
    QTest::keyClick(c.window(), Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(c.preferences->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(c.preferences));
    c.rdamenu->setCurrentIndex(selenium);
    emit c.rdamenu->activated(selenium);
    // This value is typed but not applied. The rest of the test shows that closing the sheet,
    // whichever way, leaves the text standing and the target at 70.
    c.rdainput->setText(QStringLiteral("33"));

    c.hidePrefs();
    QVERIFY(!c.preferences->isVisible());
    c.showPrefs();
    QVERIFY(c.preferences->isVisible());
    QCOMPARE(c.rdamenu->currentIndex(), selenium);
    QCOMPARE(c.rdainput->text(), QStringLiteral("33"));
    QCOMPARE(c.rdalabel->text(), QStringLiteral(u"\u00B5g"));
    QCOMPARE(c.rdas[selenium], 70.0f);

    // Escape closes it the same way.
    QVERIFY(QTest::qWaitForWindowExposed(c.preferences));
    QTest::keyClick(c.rdainput, Qt::Key_Escape);
    QVERIFY(!c.preferences->isVisible());
    c.showPrefs();
    QCOMPARE(c.rdainput->text(), QStringLiteral("33"));
    // The Done button only closes the sheet too; it doesn't apply what is in the field.
    c.preferences->findChild<QPushButton *>(QStringLiteral("doneButton"))->click();
    QVERIFY(!c.preferences->isVisible());
    QCOMPARE(c.rdas[selenium], 70.0f);
}

// Widgets, painting and focus need a full QApplication, which this macro creates before the tests
// run.
QTEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
