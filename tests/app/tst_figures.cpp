// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says of the figures it shows: what the food data does not give, a measure below one, a unit change
// that multiplies the weight, where an entry starts and where the cursor goes after a refused duplicate.
#include "DiaryFixture.h"

#include "app/models/ColumnIds.h"
#include "app/models/FoodListController.h"
#include "app/actions/OwnFoodActions.h"
#include "app/windows/RecipeEditor.h"
#include "model/food/NutrientTable.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/UserFoods.h"
#include "views/MenuItemUnit.h"
#include "views/UnitPopupDelegate.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTableWidget>

namespace {

int nutrient(const char *name)
{
    return NutrientTable::indexOf(QString::fromLatin1(name));
}

QString statusMessage(AppDelegate &c)
{
    return c.window()->statusBar()->currentMessage();
}

QModelIndex summaryCell(AppDelegate &c, const char *name)
{
    NutrientTableModel *model = c.nutrientModel();
    return model->index(nutrient(name), model->columnOf(ColumnId::Amount));
}

// Picks a unit of a row's menu as the user does.
void chooseUnit(AppDelegate &c, int row, const QString &label)
{
    UnitPopupCell cell;
    c.willDisplayUnitCell(&cell, row);
    for (QAction *action : cell.menu()->actions()) {
        auto *item = qobject_cast<MenuItemUnit *>(action);
        if (item && item->title() == label) {
            item->trigger();
            return;
        }
    }
    QFAIL(qPrintable(u"no unit "_qs + label));
}

// A food with half and three-quarter measures, as about 800 catalogue files have, stored as a food of the user's
// own (whose editor takes whole measures only) so that this test's data holds it.
const QString pepper = u"Peppers, sweet, red, raw"_qs;

void storePepper(const DiaryFixture &f)
{
    Preferences store(f.storePath());
    QVERIFY(store.open());
    QVERIFY(store.setFoodRow({ pepper,
        "<food name=\"Peppers, sweet, red, raw\"><measure amount=\"0.5\" name=\"cup, chopped\" grams=\"78.0\"/>"
        "<measure amount=\"0.75\" name=\"cup, strips\" grams=\"92.0\"/><nutrient amount=\"31.0\" name=\"Energy\"/>"
        "<nutrient amount=\"127.7\" name=\"Vitamin C\"/></food>",
        std::nullopt, false }));
}

} // namespace

class TestFigures : public QObject
{
    Q_OBJECT

private slots:
    void summaryMarksWhatTheDataDoesNotGive();
    void partMeasuresReadAsTheFileGivesThem();
    void unitChangeThatMultipliesTheWeightSaysSo();
    void ownFoodsStartAtTheirServing();
    void duplicateMakesTheHeldAmountCurrent();
};

// 100 g each of apple, bread and egg, a cup (244 g) of milk and 100 g of cheese: only milk and cheese give calcium,
// so it counts three foods and 300 of 644 g as 0; every file gives iron.
void TestFigures::summaryMarksWhatTheDataDoesNotGive()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ u"Apple"_qs, u"Bread"_qs, u"Egg"_qs, u"Milk"_qs, u"Cheese"_qs });
    chooseUnit(c, 3, u"1 cup"_qs);
    c.setObjectValueForTableColumn(c.logtable, u"1"_qs, ColumnId::Amount, 3);
    QCOMPARE(c.foods[3]->getGrams(), 244.0f);

    const QModelIndex calcium = summaryCell(c, "Calcium");
    QVERIFY2(calcium.data().toString().endsWith(u'*'), qPrintable(calcium.data().toString()));
    QVERIFY(calcium.data(Qt::ToolTipRole)
                .toString()
                .endsWith(u"\nCalcium: no value for 3 of 5 foods, 47 % of the day's weight"_qs));
    QVERIFY(calcium.data(Qt::AccessibleTextRole).toString().contains(u"no value for 3 of 5 foods"_qs));
    const QModelIndex iron = summaryCell(c, "Iron");
    QVERIFY(!iron.data().toString().contains(u'*'));
    QVERIFY(!iron.data(Qt::ToolTipRole).toString().contains(u"no value"_qs));
    // The figure itself is what the arithmetic makes it: the cell is the controller's value and the mark.
    QCOMPARE(calcium.data().toString(),
        c.objectValueForTableColumn(c.nutrienttable, ColumnId::Amount, nutrient("Calcium")).toString() + u'*');

    // A selection of apple and milk: one of two foods, 100 of 344 g.
    f.select({ 0, 3 });
    QVERIFY(summaryCell(c, "Calcium")
                .data(Qt::ToolTipRole)
                .toString()
                .endsWith(u"Calcium: no value for 1 of 2 foods, 29 % of the selection's weight"_qs));
    // Cheese and milk alone know it.
    f.select({ 3, 4 });
    QVERIFY(!summaryCell(c, "Calcium").data().toString().contains(u'*'));
    f.select({});
    QVERIFY(summaryCell(c, "Calcium").data().toString().endsWith(u'*'));
    // An entry taken away is no longer counted.
    f.select({ 0, 1, 2 });
    c.removeSelected();
    QVERIFY(!summaryCell(c, "Calcium").data().toString().contains(u'*'));
}

void TestFigures::partMeasuresReadAsTheFileGivesThem()
{
    DiaryFixture f;
    storePepper(f);
    AppDelegate &c = f.start();
    c.addFoodPriv(std::make_unique<Food>(pepper, c.bundle()));
    c.logModel()->reloadData();
    UnitPopupCell cell;
    c.willDisplayUnitCell(&cell, 0);
    QStringList shown;
    for (QAction *action : cell.menu()->actions())
        shown.append(action->text());
    QCOMPARE(shown, (QStringList { u"g"_qs, u"½ cup, chopped"_qs, u"¾ cup, strips"_qs }));

    // The stored label stays the unit's name in the record; the log shows the measure.
    chooseUnit(c, 0, u"0 cup, chopped"_qs);
    QCOMPARE(c.foods[0]->curunit(), u"0 cup, chopped"_qs);
    const QModelIndex unit = c.logModel()->index(0, c.logModel()->columnOf(ColumnId::Unit));
    QCOMPARE(unit.data().toString(), u"½ cup, chopped"_qs);
    // The recipe editor's menu of an ingredient's units shows them so too, and picks the stored label.
    RecipeEditor editor(*c.userFoods(), QString(), { pepper }, { pepper }, false, c.window());
    editor.addIngredient(pepper);
    auto *menu = editor.findChild<QComboBox *>(u"unitMenu"_qs);
    QVERIFY(menu);
    QCOMPARE(menu->itemText(1), u"½ cup, chopped"_qs);
    menu->setCurrentIndex(2);
    emit menu->activated(2);
    // 100 of them, at 92 g each.
    QCOMPARE(editor.findChild<QTableWidget *>(u"ingredientsTable"_qs)->item(0, 3)->text(), u"9200"_qs);

    auto stored = Food::initWithCoder(
        f.onDisk(AppDelegate::dayKey(c.curdate)).toArray().at(0).toByteArray(), DiaryFixture::bundle());
    QVERIFY(stored);
    QCOMPARE(stored->curunit(), u"0 cup, chopped"_qs);
}

// 150 g of milk switched to "1 cup" is 150 cups, with the weight kept off: the arithmetic stands, and the status bar
// says so at once. Within a factor of ten nothing is said.
void TestFigures::unitChangeThatMultipliesTheWeightSaysSo()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    QVERIFY(!c.prefs->boolForKey(PreferenceKey::RecalculateAmount));
    f.add({ u"Milk"_qs, u"Apple"_qs, u"Cheese"_qs });
    c.setObjectValueForTableColumn(c.logtable, u"150"_qs, ColumnId::Amount, 0);
    c.window()->statusBar()->clearMessage();
    chooseUnit(c, 0, u"1 cup"_qs);
    QCOMPARE(c.foods[0]->curamount(), 150.0f);
    QCOMPARE(c.foods[0]->getGrams(), 36600.0f);
    QCOMPARE(statusMessage(c), u"Milk: now 150 × 1 cup = 36.6 kg. Ctrl+Z undoes it."_qs);

    // Divided by more than ten: 1 medium apple (182 g) back to grams.
    c.window()->statusBar()->clearMessage();
    chooseUnit(c, 1, u"1 medium"_qs);
    c.setObjectValueForTableColumn(c.logtable, u"1"_qs, ColumnId::Amount, 1);
    c.window()->statusBar()->clearMessage();
    chooseUnit(c, 1, u"g"_qs);
    QCOMPARE(statusMessage(c), u"Apple: now 1 × g = 1.0 g. Ctrl+Z undoes it."_qs);

    // 100 g of cheese as 100 oz is said; 1 oz as 1 cup, diced (28.35 g to 132 g) is not.
    c.window()->statusBar()->clearMessage();
    c.setObjectValueForTableColumn(c.logtable, u"1"_qs, ColumnId::Amount, 2);
    chooseUnit(c, 2, u"1 oz"_qs);
    QCOMPARE(statusMessage(c), u"Cheese: now 1 × 1 oz = 28 g. Ctrl+Z undoes it."_qs);
    c.window()->statusBar()->clearMessage();
    chooseUnit(c, 2, u"1 cup, diced"_qs);
    QCOMPARE(statusMessage(c), QString());
}

// An own food with a serving, and a recipe, go in as one serving; a catalogue food, and an own food without one, as
// 100 g.
void TestFigures::ownFoodsStartAtTheirServing()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    OwnFoodActions &own = *c.findChild<OwnFoodActions *>();
    UserFoods::FoodInput bar;
    bar.name = u"Oat bar"_qs;
    bar.serving = UserFoods::Measure { 1.0f, u"bar"_qs, 40.0f };
    bar.amounts = { { nutrient("Energy"), 190.0f } };
    QVERIFY(own.saveFood(bar));
    UserFoods::FoodInput loose = bar;
    loose.name = u"Loose oats"_qs;
    loose.serving.reset();
    QVERIFY(own.saveFood(loose));
    UserFoods::RecipeInput recipe;
    recipe.name = u"Milk bread"_qs;
    Food milk(u"Milk"_qs, DiaryFixture::bundle());
    milk.setCuramount(300.0f);
    Food bread(u"Bread"_qs, DiaryFixture::bundle());
    bread.setCuramount(100.0f);
    recipe.ingredients = { milk.encodeWithCoder(), bread.encodeWithCoder() };
    recipe.servings = 2.0f;
    QVERIFY(own.saveRecipe(recipe));

    // A catalogue name (whose file this test's data does not have) beside them.
    c.foodlistcontroller->setSelectedObjects({ u"Oat bar"_qs, u"Loose oats"_qs, u"Milk bread"_qs, u"Bananas, raw"_qs });
    c.addSelectedFoods();
    QCOMPARE(f.names(), (QStringList { u"Bananas, raw"_qs, u"Loose oats"_qs, u"Milk bread"_qs, u"Oat bar"_qs }));
    const struct
    {
        float amount;
        const char *unit;
        float grams;
    } expected[]
        = { { 100.0f, "g", 100.0f }, { 100.0f, "g", 100.0f }, { 1.0f, "1 serving", 200.0f }, { 1.0f, "1 bar", 40.0f } };
    for (size_t r = 0; r < std::size(expected); ++r) {
        QCOMPARE(c.foods[r]->curamount(), expected[r].amount);
        QCOMPARE(c.foods[r]->curunit(), QString::fromLatin1(expected[r].unit));
        QCOMPARE(c.foods[r]->getGrams(), expected[r].grams);
    }
    // The bar's 190 kcal reach the day at once.
    QCOMPARE(c.nutrientstotal[size_t(nutrient("Energy"))],
        c.foods[0]->getAmountOfNutrient(u"Energy"_qs) + c.foods[1]->getAmountOfNutrient(u"Energy"_qs)
            + c.foods[2]->getAmountOfNutrient(u"Energy"_qs) + 190.0f);
}

void TestFigures::duplicateMakesTheHeldAmountCurrent()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ u"Apple"_qs, u"Bread"_qs, u"Milk"_qs });
    c.logtable->setCurrentIndex(c.logModel()->index(2, 0));
    f.add({ u"Bread"_qs });
    QCOMPARE(f.names(), (QStringList { u"Apple"_qs, u"Bread"_qs, u"Milk"_qs }));
    const QModelIndex current = c.logtable->currentIndex();
    QCOMPARE(current.row(), 1);
    QCOMPARE(current.column(), c.logModel()->columnOf(ColumnId::Amount));
    // Ready to type: a digit starts the new amount of the bread.
    c.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.window()));
    c.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.window()));
    QTRY_VERIFY(c.logtable->hasFocus());
    QTest::keyClicks(c.logtable, u"3"_qs);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(c.foods[1]->curamount(), 3.0f);
}

QTEST_MAIN(TestFigures)
#include "tst_figures.moc"
