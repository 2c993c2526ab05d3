// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "BoxAnswer.h"

#include "app/actions/OwnFoodActions.h"
#include "app/commands/DiaryUndo.h"
#include "app/models/ColumnIds.h"
#include "app/models/FoodListController.h"
#include "app/windows/FoodEditor.h"
#include "app/windows/RecipeEditor.h"
#include "model/base/Format.h"
#include "model/food/Catalogue.h"
#include "model/food/NutrientTable.h"
#include "model/search/SearchTerms.h"
#include "model/store/UserFoods.h"
#include "views/ItemRoles.h"
#include "views/MenuItemUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QUndoStack>

#include <bit>

namespace {

// The own foods' commands of the controller's window, which save, remove and restore them.
OwnFoodActions &ownFoods(AppDelegate &c)
{
    // Found through the QObject tree and dereferenced at once, so call it only on a controller
    // that start() or restart() has returned.
    return *c.findChild<OwnFoodActions *>();
}

// Indices into NutrientTable. The same numbers serve as keys of a food's amounts, as the first
// index of the controller's nutrients and as the end of the editor's field names: iron is 12, so
// its field is "nutrient12".
const int energy = 0;
const int protein = 4;
const int iron = 12;

// The amounts are for one serving, not for 100 g: 190 kcal in a bar of 40 g. The energy can be
// changed, so that a test can save the same food again with another value and see which one is in
// use.
UserFoods::FoodInput oatBar(float kcal = 190.0f)
{
    UserFoods::FoodInput food;
    food.name = QStringLiteral("Oat bar");
    food.serving = UserFoods::Measure { 1.0f, QStringLiteral("bar"), 40.0f };
    food.amounts = { { energy, kcal }, { protein, 4.5f }, { iron, 1.2f } };
    return food;
}

// The encoded form is what a recipe keeps for each ingredient: name, amount and unit travel
// together, and Food::initWithCoder reads them back.
QByteArray entry(const QString &name, float amount, const QString &unit)
{
    Food food(name, DiaryFixture::bundle());
    food.setCuramount(amount);
    food.setCurunit(unit);
    return food.encodeWithCoder();
}

// Five names in place of the whole catalogue, so that a search has few candidates and its best
// match is predictable. Own foods are not among them; a test that needs one in this list adds it.
const QStringList fixtureFoods { u"Apple"_qs, u"Bread"_qs, u"Cheese"_qs, u"Egg"_qs, u"Milk"_qs };

// Logs the food (the best match of the add-food sheet's search) and gives it an amount of a unit, as the user does.
void logFood(AppDelegate &c, const QString &query, const QString &name, const QString &amount, const QString &unit)
{
    // The query must lead to this one food: "milk" has to pick Milk even when Milk toast is there
    // as well. A check that fails in this helper returns from the helper only; the test is marked
    // as failed, but its next lines still run.
    c.foodlistcontroller->setFilterString(query);
    QCOMPARE(c.foodlistcontroller->selectedObjects(), QStringList { name });
    c.addSelectedFoods();
    const int row = int(c.foods.size()) - 1;
    QCOMPARE(c.foods[size_t(row)]->name(), name);
    const QStringList units = c.foods[size_t(row)]->getUnitNames();
    MenuItemUnit item(unit);
    // updateUnit receives nothing but the menu item, so the item carries the row in its tag and
    // the unit's place in getUnitNames() in its idx. A unit that the food does not offer gives -1,
    // which is caught before the call.
    item.setTag(row);
    item.setIdx(int(units.indexOf(unit)));
    QVERIFY(item.idx() >= 0);
    c.updateUnit(&item);
    c.setObjectValueForTableColumn(c.logtable, amount, ColumnId::Amount, row);
}

// Searches the whole tree below the parent, by type and object name. A missing widget ends the
// program through qFatal, so callers use the result without a null check.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}

// The text of the editor's refusal, or an empty string when none is shown. isVisibleTo asks
// whether the label would show if the editor did, so the answer also holds after a save has closed
// the dialog.
QString message(QDialog *editor)
{
    auto *label = child<QLabel>(editor, "messageLabel");
    return label->isVisibleTo(editor) ? label->text() : QString();
}

} // namespace

// No test leaves anything for the next one: each builds its own fixture, or its own store in a
// temporary folder, and a test with a _data slot does so again for each row.
class TestOwnFoods : public QObject
{
    Q_OBJECT

private slots:
    void loggedLikeCatalogueFoodsAcrossRestart();
    void editShowsNewValuesInTheDay();
    void deleteKeepsLoggedDays();
    void changesUndoneAndRedone();
    void foodEditorChecksInput_data();
    void foodEditorChecksInput();
    void foodEditorShowsStoredFood();
    void foodEditorLabelFields();
    void recipeEditorTotalsAsTyped();
    void recipeEditorFromTheKeyboard();
    void recipeEditorRefusals_data();
    void recipeEditorRefusals();
    void recipeEditorStartsOnEverydayFoods();
    void newFoodSaysSavedAndOffersTheDay();
    void escapeAsksBeforeThrowingAway();
};

// Saves a food and a recipe that contains it, logs both beside a catalogue food, and then compares
// a restarted session with the first one, value by value.
void TestOwnFoods::loggedLikeCatalogueFoodsAcrossRestart()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlist = fixtureFoods;
    QVERIFY(ownFoods(c).saveFood(oatBar()));
    // In the search with the catalogue's foods, ranked by the same rules and marked.
    c.foodlistcontroller->setFilterString(QStringLiteral("oat"));
    QCOMPARE(c.foodlistcontroller->arrangedObjects(), QStringList { QStringLiteral("Oat bar") });
    QVERIFY(c.foodlistcontroller->index(0).data(ItemRole::OwnFood).toBool());
    c.foodlistcontroller->setFilterString(QStringLiteral("bread"));
    QVERIFY(!c.foodlistcontroller->index(0).data(ItemRole::OwnFood).toBool());

    UserFoods::RecipeInput recipe;
    recipe.name = QStringLiteral("Milk toast");
    // The ingredients mix the cases: a plain weight, a catalogue food's own unit, and a food of
    // the user's that was saved just before.
    recipe.ingredients = { entry(QStringLiteral("Milk"), 250.0f, QStringLiteral("g")),
        entry(QStringLiteral("Bread"), 2.0f, QStringLiteral("1 slice")),
        entry(QStringLiteral("Oat bar"), 1.0f, QStringLiteral("1 bar")) };
    recipe.servings = 2.0f;
    QVERIFY(ownFoods(c).saveRecipe(recipe));

    logFood(c, QStringLiteral("oat bar"), QStringLiteral("Oat bar"), QStringLiteral("2"), QStringLiteral("1 bar"));
    logFood(c, QStringLiteral("milk toast"), QStringLiteral("Milk toast"), QStringLiteral("1"),
        QStringLiteral("1 serving"));
    logFood(c, QStringLiteral("milk"), QStringLiteral("Milk"), QStringLiteral("1"), QStringLiteral("1 cup"));
    QCOMPARE(c.foods[0]->getAmountOfNutrient(NutrientTable::name(energy)), 380.0f);
    // Milk 152.5 + bread 148.96 + bar 190, over two servings.
    const float serving = c.foods[1]->getAmountOfNutrient(NutrientTable::name(energy));
    // 152.5 + 148.96 + 190 = 491.46 kcal for the whole recipe, and half of that is 245.73. The
    // expected figure is rounded to two decimals, hence the tolerance.
    QVERIFY2(qAbs(serving - 245.73f) < 0.01f, qPrintable(QString::number(serving)));
    // Kept from the first session as the reference for what the restarted one reads from disk.
    const auto entries = c.nutrients;
    const auto totals = c.nutrientstotal;

    AppDelegate &again = f.restart();
    QCOMPARE(f.names(), (QStringList { u"Oat bar"_qs, u"Milk toast"_qs, u"Milk"_qs }));
    const int unit = again.logModel()->columnOf(ColumnId::Unit);
    QCOMPARE(again.logModel()->index(0, unit).data().toString(), QStringLiteral("1 bar"));
    QCOMPARE(again.logModel()->index(1, unit).data().toString(), QStringLiteral("1 serving"));
    // Each entry reads the same values again; the day's totals are summed afresh, where the running totals of the
    // session added and took away as units and amounts changed.
    for (int i = 0; i < NutrientTable::count; ++i) {
        // Compared by bits, because QCOMPARE on floats allows a small difference. An entry has to
        // come back exactly, and a NaN counts as equal to the same NaN, which == would deny.
        for (int row = 0; row < 3; ++row)
            QVERIFY2(std::bit_cast<quint32>(again.nutrients[i][row]) == std::bit_cast<quint32>(entries[i][row]),
                qPrintable(NutrientTable::name(i)));
        // Here the fuzzy comparison is wanted: the same numbers summed in another order may differ
        // in their last bits.
        QCOMPARE(again.nutrientstotal[i], totals[i]);
    }
    QVERIFY(again.foodlistcontroller->content().contains(QStringLiteral("Milk toast")));

    // Copied and pasted into the next day like any entry.
    f.select({ 0, 1 });
    // The copy is taken on one day and pasted on the next, so rows 0 and 1 checked below are new
    // entries; they must still give the values of the originals.
    again.copy();
    again.nextDay();
    again.paste();
    QCOMPARE(f.names(), (QStringList { u"Oat bar"_qs, u"Milk toast"_qs }));
    QCOMPARE(again.nutrients[energy][0], 380.0f);
    QVERIFY(std::bit_cast<quint32>(again.nutrients[energy][1]) == std::bit_cast<quint32>(entries[energy][1]));
}

// An edit must reach three places at once: the entry already logged, the day's total and the open
// preview. The restart at the end shows that it also reached the disk.
void TestOwnFoods::editShowsNewValuesInTheDay()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlist = fixtureFoods;
    QVERIFY(ownFoods(c).saveFood(oatBar()));
    logFood(c, QStringLiteral("oat bar"), QStringLiteral("Oat bar"), QStringLiteral("1"), QStringLiteral("1 bar"));
    f.add({ QStringLiteral("Apple") });
    // Apple is row 1 and is not touched by the edit, so the expected total is always the bar's new
    // value plus this one.
    const float apple = c.nutrients[energy][1];
    // The food is now logged on one day, which is the condition for refusing the rename further
    // down.
    QCOMPARE(c.userFoods()->daysLogging(QStringLiteral("Oat bar")), 1);

    // The add-food sheet previews it per 100 g and per bar, and reads it again once it changes.
    auto *preview = c.addview->findChild<QLabel *>(QStringLiteral("foodpreview"));
    QVERIFY(preview);
    // 190 kcal in 40 g is 190 / 40 × 100 = 475 kcal in 100 g, so both figures must appear. The
    // text stays in the field, and the later check for 210 kcal relies on the preview following
    // the edit without new typing.
    c.addview->findChild<QLineEdit *>(QStringLiteral("searchfield"))->setText(QStringLiteral("oat bar"));
    QVERIFY2(preview->text().contains(u">475 kcal<"_qs) && preview->text().contains(u">190 kcal<"_qs),
        qPrintable(preview->text()));

    // The second argument names the stored food that this input replaces; without it the call
    // saves a new food, as above.
    QVERIFY(ownFoods(c).saveFood(oatBar(210.0f), QStringLiteral("Oat bar")));
    QCOMPARE(c.nutrients[energy][0], 210.0f);
    QVERIFY2(preview->text().contains(u">210 kcal<"_qs), qPrintable(preview->text()));
    QCOMPARE(c.nutrientstotal[energy], 210.0f + apple);
    // A rename would leave that day without its food: refused, nothing changes.
    UserFoods::FoodInput renamed = oatBar(300.0f);
    // The refused input also carries 300 kcal, so an edit applied in part would show in the total,
    // which has to stay at 210 plus the apple.
    renamed.name = QStringLiteral("Granola bar");
    QVERIFY(!ownFoods(c).saveFood(renamed, QStringLiteral("Oat bar")));
    QCOMPARE(c.nutrientstotal[energy], 210.0f + apple);
    QVERIFY(!c.foodlistcontroller->content().contains(QStringLiteral("Granola bar")));

    f.restart();
    // Read through the fixture, because c still refers to the controller from before the restart.
    QCOMPARE(f.controller->nutrients[energy][0], 210.0f);
}

// Two foods that differ only in name, one logged and one not, take the two ways a deletion can go.
// The unused one is removed outright; the logged one is hidden, so it leaves the search while its
// day still counts it.
void TestOwnFoods::deleteKeepsLoggedDays()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlist = fixtureFoods;
    QVERIFY(ownFoods(c).saveFood(oatBar()));
    UserFoods::FoodInput unused = oatBar();
    unused.name = QStringLiteral("Unused bar");
    QVERIFY(ownFoods(c).saveFood(unused));
    logFood(c, QStringLiteral("oat bar"), QStringLiteral("Oat bar"), QStringLiteral("1"), QStringLiteral("1 bar"));

    QCOMPARE(ownFoods(c).removeFood(QStringLiteral("Unused bar")), UserFoods::Removal::Removed);
    QCOMPARE(ownFoods(c).removeFood(QStringLiteral("Oat bar")), UserFoods::Removal::Hidden);
    QVERIFY(!c.foodlistcontroller->content().contains(QStringLiteral("Oat bar")));
    QVERIFY(!c.foodlistcontroller->content().contains(QStringLiteral("Unused bar")));
    QCOMPARE(c.nutrientstotal[energy], 190.0f);

    AppDelegate &again = f.restart();
    QCOMPARE(f.names(), QStringList { QStringLiteral("Oat bar") });
    // The hidden food's values have to survive on disk too, otherwise the logged bar would no
    // longer add its 190 kcal after a restart.
    QCOMPARE(again.nutrientstotal[energy], 190.0f);
    QVERIFY(!again.foodlistcontroller->content().contains(QStringLiteral("Oat bar")));
    QVERIFY(!again.userFoods()->contains(QStringLiteral("Unused bar")));
}

void TestOwnFoods::changesUndoneAndRedone()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.foodlist = fixtureFoods;
    // The steps go on this stack in the order save, log, edit, delete, and the checks below walk
    // back and forth over the last two.
    QUndoStack *stack = c.findChild<QUndoStack *>();
    QVERIFY(ownFoods(c).saveFood(oatBar()));
    logFood(c, QStringLiteral("oat bar"), QStringLiteral("Oat bar"), QStringLiteral("1"), QStringLiteral("1 bar"));
    QVERIFY(ownFoods(c).saveFood(oatBar(210.0f), QStringLiteral("Oat bar")));
    QCOMPARE(stack->undoText(), QStringLiteral("Edit Food"));
    QCOMPARE(ownFoods(c).removeFood(QStringLiteral("Oat bar")), UserFoods::Removal::Hidden);
    QCOMPARE(stack->undoText(), QStringLiteral("Delete Food"));
    QVERIFY(!c.foodlistcontroller->content().contains(QStringLiteral("Oat bar")));

    // Undoes the deletion only; the edit is still in force until the second undo takes the energy
    // from 210 back to 190.
    stack->undo();
    QVERIFY(c.foodlistcontroller->content().contains(QStringLiteral("Oat bar")));
    stack->undo();
    // The day that logs it shows the values before the edit again.
    QCOMPARE(c.nutrients[energy][0], 190.0f);
    QCOMPARE(c.nutrientstotal[energy], 190.0f);
    stack->redo();
    QCOMPARE(c.nutrients[energy][0], 210.0f);
    // Redoing the deletion must hide the food again rather than remove it, since the day still
    // logs it.
    stack->redo();
    QVERIFY(c.userFoods()->isHidden(QStringLiteral("Oat bar")));

    // Undone to the start: the entry and the food are gone, in memory and on disk.
    while (stack->canUndo())
        stack->undo();
    QVERIFY(!c.userFoods()->contains(QStringLiteral("Oat bar")));
    QVERIFY(c.foods.empty());
    AppDelegate &again = f.restart();
    QVERIFY(!again.userFoods()->contains(QStringLiteral("Oat bar")));
}

void TestOwnFoods::foodEditorChecksInput_data()
{
    // A null refusal marks the row that must be accepted; the test tells the cases apart by
    // isNull(). Each other row spoils a single field, so the message expected can come only from
    // that field.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("proteinText");
    QTest::addColumn<QString>("refusal");
    QTest::addRow("a label") << "Oat bar"
                             << "40"
                             << "4.5" << QString();
    QTest::addRow("no name") << ""
                             << "40"
                             << "4.5"
                             << "Give the food a name.";
    QTest::addRow("catalogue name") << "Bread"
                                    << "40"
                                    << "4.5"
                                    << "“Bread” is the name of a catalogue food. Choose another name.";
    QTest::addRow("not a number") << "Oat bar"
                                  << "40"
                                  << "four"
                                  << "Protein must be a number, such as 12 or 0.5 (with “.” as the decimal point); "
                                     "“four” is not.";
    QTest::addRow("negative") << "Oat bar"
                              << "40"
                              << "-4"
                              << "Protein cannot be negative.";
    QTest::addRow("serving of 0 g") << "Oat bar"
                                    << "0"
                                    << "4.5"
                                    << "The measure “1 bar” must weigh more than 0 g.";
    // A blank weight and a weight of 0 are different mistakes with different messages: here the
    // serving has a name, "bar", but no grams.
    QTest::addRow("serving without grams") << "Oat bar"
                                           << ""
                                           << "4.5"
                                           << "Give the weight of one serving in grams, as the label states it.";
}

void TestOwnFoods::foodEditorChecksInput()
{
    QFETCH(QString, name);
    QFETCH(QString, grams);
    QFETCH(QString, proteinText);
    QFETCH(QString, refusal);
    DiaryFixture f;
    AppDelegate &c = f.start();
    // An empty name opens the editor for a new food; a stored food's name opens it for editing.
    FoodEditor editor(*c.userFoods(), QString(), c.window());
    child<QLineEdit>(&editor, "nameField")->setText(name);
    child<QLineEdit>(&editor, "servingName")->setText(QStringLiteral("bar"));
    child<QLineEdit>(&editor, "servingGrams")->setText(grams);
    child<QLineEdit>(&editor, "nutrient0")->setText(QStringLiteral("190"));
    child<QLineEdit>(&editor, "nutrient4")->setText(proteinText);
    // The spaces are deliberate: the accepted row expects iron to be read as 1.2 in spite of them.
    child<QLineEdit>(&editor, "nutrient12")->setText(QStringLiteral(" 1.2 "));
    // open() returns at once, where exec() would block, so the test can go on to press Save
    // itself.
    editor.open();
    child<QDialogButtonBox>(&editor, "buttons")->button(QDialogButtonBox::Save)->click();
    QCOMPARE(message(&editor), refusal);
    QCOMPARE(editor.result() == QDialog::Accepted, refusal.isNull());
    if (refusal.isNull()) {
        QVERIFY(editor.input().serving);
        // The label is built from the count and the name: 1 and "bar" give "1 bar", the same text
        // the log offers as a unit.
        QCOMPARE(editor.input().serving->label(), QStringLiteral("1 bar"));
        QCOMPARE(editor.input().amounts, (QMap<int, float> { { energy, 190.0f }, { protein, 4.5f }, { iron, 1.2f } }));
        QVERIFY(ownFoods(c).saveFood(editor.input(), editor.replacing()));
    }
    // Counts what is stored: one food after the accepted row, none after a refusal.
    QCOMPARE(c.userFoods()->names().size(), refusal.isNull() ? 1 : 0);
}

void TestOwnFoods::foodEditorShowsStoredFood()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    UserFoods::FoodInput food = oatBar();
    // A second measure beside the serving, to see that it is shown in the table and not mixed up
    // with the serving's own fields.
    food.measures = { UserFoods::Measure { 2.0f, QStringLiteral("bars"), 80.0f } };
    QVERIFY(ownFoods(c).saveFood(food));
    FoodEditor editor(*c.userFoods(), food.name, c.window());
    QCOMPARE(child<QLineEdit>(&editor, "nameField")->text(), food.name);
    QCOMPARE(child<QLineEdit>(&editor, "servingName")->text(), QStringLiteral("bar"));
    QCOMPARE(child<QLineEdit>(&editor, "servingGrams")->text(), QStringLiteral("40"));
    QCOMPARE(child<QLineEdit>(&editor, "nutrient0")->text(), QStringLiteral("190"));
    QCOMPARE(child<QLineEdit>(&editor, "nutrient4")->text(), QStringLiteral("4.5"));
    QCOMPARE(child<QLineEdit>(&editor, "nutrient12")->text(), QStringLiteral("1.2"));
    // A nutrient the food has no amount for is shown blank, not as 0, so that missing and zero
    // stay distinct when the food is saved again.
    QCOMPARE(child<QLineEdit>(&editor, "nutrient1")->text(), QString());
    // Iron is not on the label: the rest of the nutrients are open.
    QVERIFY(child<QWidget>(&editor, "moreArea")->isVisibleTo(&editor));
    auto *measures = child<QTableWidget>(&editor, "measuresTable");
    QCOMPARE(measures->rowCount(), 1);
    // The measure's name is in column 1 and its grams in column 2.
    QCOMPARE(measures->item(0, 1)->text(), QStringLiteral("bars"));
    QCOMPARE(measures->item(0, 2)->text(), QStringLiteral("80"));
}

void TestOwnFoods::foodEditorLabelFields()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    FoodEditor editor(*c.userFoods(), QString(), c.window());
    editor.show();
    // Sodium is on every label: among the first fields, with "More" closed.
    const int sodium = NutrientTable::indexOf(u"Sodium"_qs);
    QVERIFY(!child<QWidget>(&editor, "moreArea")->isVisibleTo(&editor));
    QVERIFY(child<QLineEdit>(&editor, qPrintable(u"nutrient%1"_qs.arg(sodium)))->isVisibleTo(&editor));
    // Typed there, it is the food's sodium.
    child<QLineEdit>(&editor, "nameField")->setText(u"Crackers"_qs);
    // With amounts given per 100 g no serving is needed, so a name and one nutrient are enough for
    // the save to go through.
    child<QRadioButton>(&editor, "per100Button")->setChecked(true);
    child<QLineEdit>(&editor, qPrintable(u"nutrient%1"_qs.arg(sodium)))->setText(u"480"_qs);
    editor.save();
    // The map holds sodium and nothing else: fields left blank are not recorded as zeros.
    QCOMPARE(editor.input().amounts, (QMap<int, float> { { sodium, 480.0f } }));

    // The amino acids' abbreviations are written out for the eye and the screen reader.
    const int alanine = NutrientTable::indexOf(u"ALA"_qs);
    auto *field = child<QLineEdit>(&editor, qPrintable(u"nutrient%1"_qs.arg(alanine)));
    QCOMPARE(field->toolTip(), u"Alanine"_qs);
    QCOMPARE(field->accessibleName(), u"Alanine"_qs);
    const auto labels = editor.findChildren<QLabel *>();
    // The visible label is found through its buddy, the link that ties it to the field; it has no
    // object name to go by here.
    const auto label = std::find_if(labels.cbegin(), labels.cend(), [&](QLabel *l) { return l->buddy() == field; });
    QVERIFY(label != labels.cend());
    QCOMPARE((*label)->text(), u"ALA"_qs);
    QCOMPARE((*label)->toolTip(), u"Alanine"_qs);
    // Iron's name is no abbreviation, so its field has no tooltip.
    QCOMPARE(child<QLineEdit>(&editor, "nutrient12")->toolTip(), QString());
}

void TestOwnFoods::recipeEditorFromTheKeyboard()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.window()->show();
    RecipeEditor editor(*c.userFoods(), QString(), fixtureFoods, {}, false, c.window());
    editor.show();
    editor.activateWindow();
    // Keyboard focus is only settled in the active window. Without this wait focusWidget() could
    // still be null when the first check asks for it.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    auto *search = child<QLineEdit>(&editor, "searchfield");
    auto *table = child<QTableWidget>(&editor, "ingredientsTable");
    auto *servings = child<QLineEdit>(&editor, "servingsField");
    // The open cell's editor is a line edit somewhere below the table that has the focus. It is
    // looked up anew at each use, because the table makes one for each edit; null means that no
    // cell is open.
    const auto amountEditor = [table]() -> QLineEdit * {
        auto *focus = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return focus && table->isAncestorOf(focus) ? focus : nullptr;
    };
    // Search, Return: the new ingredient's amount is open, ready to be typed over; Return keeps it and goes back to
    // the search for the next one.
    for (const auto &[query, amount] : { std::pair { "milk", "250" }, std::pair { "bread", "80" } }) {
        search->setFocus();
        QTest::keyClicks(search, QString::fromLatin1(query));
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(amountEditor());
        // The whole preset amount is selected, so typing "250" replaces it instead of being added
        // to it.
        QCOMPARE(amountEditor()->selectedText(), u"100.00"_qs);
        QTest::keyClicks(amountEditor(), QString::fromLatin1(amount));
        QTest::keyClick(amountEditor(), Qt::Key_Return);
        // The focus may move back only after events have run, hence the retrying check. The old
        // query must then be selected, so that the next one typed replaces it.
        QTRY_COMPARE(QApplication::focusWidget(), search);
        QCOMPARE(search->selectedText(), search->text());
    }
    QCOMPARE(table->item(0, 1)->text(), u"250.00"_qs);
    QCOMPARE(table->item(1, 1)->text(), u"80.00"_qs);
    // Adding one that is there already opens its amount.
    QTest::keyClicks(search, u"milk"_qs);
    QTest::keyClick(search, Qt::Key_Return);
    // A food is listed once: the second "milk" adds no third row but goes to row 0, where Milk
    // already is.
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->currentRow(), 0);
    QVERIFY(amountEditor());
    // Escape closes the cell without changing it; the 250 checked at the end is the amount typed
    // the first time.
    QTest::keyClick(amountEditor(), Qt::Key_Escape);

    // Return in Servings saves once the form is complete, and says what is missing before.
    servings->setFocus();
    servings->selectAll();
    QTest::keyClicks(servings, u"2"_qs);
    // The name is still blank, so Return must show a message and keep the editor open. The second
    // Return, with the name filled in, accepts it.
    QTest::keyClick(servings, Qt::Key_Return);
    QVERIFY(editor.isVisible());
    QVERIFY(!message(&editor).isEmpty());
    child<QLineEdit>(&editor, "nameField")->setText(u"Milk toast"_qs);
    servings->setFocus();
    QTest::keyClick(servings, Qt::Key_Return);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(editor.input().servings, 2.0f);
    QCOMPARE(editor.input().ingredients.size(), 2);
    QCOMPARE(Food::initWithCoder(editor.input().ingredients.at(0), c.bundle())->curamount(), 250.0f);
}

// The same dish as in the restart test, built through the editor, so its totals can be checked
// against sums made without the editor.
void TestOwnFoods::recipeEditorTotalsAsTyped()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    QVERIFY(ownFoods(c).saveFood(oatBar()));
    RecipeEditor editor(
        *c.userFoods(), QString(), fixtureFoods + QStringList { u"Oat bar"_qs }, { u"Oat bar"_qs }, false, c.window());
    editor.open();
    child<QLineEdit>(&editor, "nameField")->setText(QStringLiteral("Milk toast"));
    auto *search = child<QLineEdit>(&editor, "searchfield");
    auto *table = child<QTableWidget>(&editor, "ingredientsTable");
    // Return in the search adds its best match and leaves the recipe open.
    for (const char *query : { "milk", "bread", "oat" }) {
        // setText replaces the previous query, so nothing has to be selected first. The rows
        // follow the order of adding: Milk, Bread, Oat bar.
        search->setText(QString::fromLatin1(query));
        QTest::keyClick(search, Qt::Key_Return);
    }
    QVERIFY(editor.isVisible());
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Oat bar"));

    table->item(0, 1)->setText(QStringLiteral("250"));
    auto *breadUnit = qobject_cast<QComboBox *>(table->cellWidget(1, 2));
    QVERIFY(breadUnit);
    breadUnit->setCurrentIndex(breadUnit->findText(QStringLiteral("1 slice")));
    // Changing the index in code does not emit activated, which Qt keeps for a choice made by the
    // user, so the test emits it.
    emit breadUnit->activated(breadUnit->currentIndex());
    table->item(1, 1)->setText(QStringLiteral("2"));
    auto *barUnit = qobject_cast<QComboBox *>(table->cellWidget(2, 2));
    barUnit->setCurrentIndex(barUnit->findText(QStringLiteral("1 bar")));
    emit barUnit->activated(barUnit->currentIndex());
    table->item(2, 1)->setText(QStringLiteral("1"));
    // Column 3 is the weight in grams: two slices weigh 56 g, so one slice is 28 g.
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("56"));
    child<QLineEdit>(&editor, "servingsField")->setText(QStringLiteral("2"));

    auto *totals = child<QTableWidget>(&editor, "totalsTable");
    // The first row of the totals is weight: 250 + 56 + 40 = 346 g for the recipe, and 173 g for
    // each of two servings.
    QCOMPARE(totals->item(0, 0)->text(), QStringLiteral("346"));
    QCOMPARE(totals->item(0, 1)->text(), QStringLiteral("173"));
    // The expected energy is summed from the foods themselves; the bar's 190 kcal is added by
    // hand, as one bar is exactly one serving.
    float kcal = 0.0f;
    for (const auto &[name, amount, unit] : { std::tuple { "Milk", 250.0f, "g" }, { "Bread", 2.0f, "1 slice" } }) {
        Food food(QString::fromLatin1(name), c.bundle());
        food.getUnitNames();
        food.setUnit(QString::fromLatin1(unit), 0, false);
        food.setCuramount(amount);
        kcal += food.getAmountOfNutrient(NutrientTable::name(energy));
    }
    kcal += 190.0f;
    QCOMPARE(totals->item(1, 0)->text(), formatFixed(double(kcal), 2));
    QCOMPARE(totals->item(1, 1)->text(), formatFixed(double(kcal / 2.0f), 2));

    child<QDialogButtonBox>(&editor, "buttons")->button(QDialogButtonBox::Save)->click();
    QCOMPARE(message(&editor), QString());
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(editor.input().ingredients.size(), 3);
    QCOMPARE(editor.input().servings, 2.0f);
    // The cooked weight was left blank, which is allowed and is passed on as no value rather than
    // 0.
    QVERIFY(!editor.input().grams);
    QVERIFY(ownFoods(c).saveRecipe(editor.input(), editor.replacing()));
    QVERIFY(c.userFoods()->isRecipe(QStringLiteral("Milk toast")));
}

void TestOwnFoods::recipeEditorRefusals_data()
{
    // Each row breaks one rule and meets the others, and the test always fills in the name, so the
    // message cannot come from another check.
    QTest::addColumn<bool>("withIngredient");
    QTest::addColumn<QString>("servings");
    QTest::addColumn<QString>("cooked");
    QTest::addColumn<QString>("refusal");
    QTest::addRow("no ingredients") << false << "1"
                                    << ""
                                    << "Add at least one ingredient to the recipe.";
    QTest::addRow("no servings") << true << "0"
                                 << ""
                                 << "The number of servings must be more than 0.";
    QTest::addRow("servings not a number")
        << true << "two"
        << ""
        << "The number of servings must be a number, such as 12 or 0.5 (with “.” as the decimal point); “two” is "
           "not.";
    QTest::addRow("cooked weight 0") << true << "1"
                                     << "0"
                                     << "The cooked weight must be more than 0 g.";
    QTest::addRow("cooked weight negative") << true << "1"
                                            << "-300"
                                            << "The cooked weight cannot be negative.";
}

void TestOwnFoods::recipeEditorRefusals()
{
    QFETCH(bool, withIngredient);
    QFETCH(QString, servings);
    QFETCH(QString, cooked);
    QFETCH(QString, refusal);
    DiaryFixture f;
    AppDelegate &c = f.start();
    RecipeEditor editor(*c.userFoods(), QString(), fixtureFoods, {}, false, c.window());
    editor.open();
    child<QLineEdit>(&editor, "nameField")->setText(QStringLiteral("Dish"));
    if (withIngredient)
        editor.addIngredient(QStringLiteral("Milk"));
    child<QLineEdit>(&editor, "servingsField")->setText(servings);
    child<QLineEdit>(&editor, "cookedWeightField")->setText(cooked);
    child<QDialogButtonBox>(&editor, "buttons")->button(QDialogButtonBox::Save)->click();
    QCOMPARE(message(&editor), refusal);
    // A refusal keeps the editor open with what was typed, and nothing reaches the store.
    QVERIFY(editor.isVisible());
    QVERIFY(c.userFoods()->names().isEmpty());
}

// The ingredients' list starts where Add Food does: on everyday foods, not on "Abiyuch, raw".
void TestOwnFoods::recipeEditorStartsOnEverydayFoods()
{
    // The editor needs only the own foods and their store, so no controller is started. The order
    // of declaration matters: the editor goes first, then the foods, then the store they point to,
    // and the folder last.
    QTemporaryDir dir;
    Preferences store(dir.filePath(u"diary.sqlite3"_qs));
    QVERIFY(store.open());
    UserFoods foods(&store, Bundle::mainBundle());
    foods.load();
    RecipeEditor editor(foods, QString(), Catalogue::names(), {}, false, nullptr);
    const QAbstractItemModel *list = child<QListView>(&editor, "foodlist")->model();
    const QStringList staples = SearchTerms::stapleNames(Bundle::mainBundle());
    // Guards the next check, since first() must not be called on an empty list.
    QVERIFY(staples.size() > 10);
    QCOMPARE(list->index(0, 0).data().toString(), staples.first());
}

// File ▸ New Food…'s Save does not close in silence: the status bar says so, and the food is offered for the day.
void TestOwnFoods::newFoodSaysSavedAndOffersTheDay()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.window()->show();
    // The first round declines the offer and the second accepts it. Each uses a name of its own,
    // because the first food stays saved and the same name again would clash with it.
    for (const bool log : { false, true }) {
        c.window()->findChild<QAction *>(u"actionNewFood"_qs)->trigger();
        auto *editor = c.window()->findChild<FoodEditor *>();
        QVERIFY(editor && editor->isVisible());
        const QString name = log ? u"Oat bar"_qs : u"Rye crisp"_qs;
        child<QLineEdit>(editor, "nameField")->setText(name);
        child<QLineEdit>(editor, "servingName")->setText(u"bar"_qs);
        child<QLineEdit>(editor, "servingGrams")->setText(u"40"_qs);
        child<QLineEdit>(editor, "nutrient0")->setText(u"190"_qs);
        child<QDialogButtonBox>(editor, "buttons")->button(QDialogButtonBox::Save)->click();
        // The closed editor is deleted by the event loop, so its end has to be waited for; the
        // next round's search could otherwise find the old one.
        QTRY_VERIFY(!c.window()->findChild<FoodEditor *>());
        QCOMPARE(c.window()->statusBar()->currentMessage(), u"Saved “%1” among your foods."_qs.arg(name));
        auto *box = c.window()->findChild<QMessageBox *>(u"logSavedFoodBox"_qs);
        QVERIFY(box && box->isVisible());
        QVERIFY(box->text().contains(name));
        QPushButton *button = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            // The text of a button includes the & of its keyboard shortcut. If neither label
            // matches, the pointer stays null and the check below fails.
            if (b->text() == (log ? u"&Log It"_qs : u"&Not Now"_qs))
                button = qobject_cast<QPushButton *>(b);
        }
        QVERIFY(button);
        button->click();
        QTRY_VERIFY(!c.window()->findChild<QMessageBox *>(u"logSavedFoodBox"_qs));
    }
    // Only the one logged, as one bar.
    QCOMPARE(f.names(), QStringList { u"Oat bar"_qs });
    QCOMPARE(c.foods.front()->curunit(), u"1 bar"_qs);
    QCOMPARE(c.foods.front()->curamount(), 1.0f);
}

// One Escape does not throw away a half-built food or recipe: with changes made it asks (Save, Discard, Cancel);
// without, it closes at once.
void TestOwnFoods::escapeAsksBeforeThrowingAway()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.window()->show();
    // Builds the reaction to the question: it checks that the right box came up and then presses
    // the given button. The button is captured by value, since the inner function outlives this
    // call.
    const auto answer = [](QMessageBox::StandardButton which) {
        return [which](QMessageBox *box) {
            QCOMPARE(box->objectName(), u"unsavedChangesBox"_qs);
            box->button(which)->click();
        };
    };
    {
        // Nothing was typed, so no question may appear: no answer is prepared here, and the editor
        // must be closed as soon as the key is handled.
        FoodEditor editor(*c.userFoods(), QString(), c.window());
        editor.open();
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
    }
    {
        FoodEditor editor(*c.userFoods(), QString(), c.window());
        editor.open();
        child<QLineEdit>(&editor, "nameField")->setText(u"Oat bar"_qs);
        child<QLineEdit>(&editor, "servingName")->setText(u"bar"_qs);
        child<QLineEdit>(&editor, "servingGrams")->setText(u"40"_qs);
        child<QLineEdit>(&editor, "nutrient0")->setText(u"190"_qs);
        {
            // The answer is set up before the key is pressed, as the box comes up while the key is
            // being handled. Its texts show how many boxes were answered: exactly one.
            BoxAnswer cancel(answer(QMessageBox::Cancel));
            QTest::keyClick(child<QLineEdit>(&editor, "nutrient0"), Qt::Key_Escape);
            QCOMPARE(cancel.texts.size(), 1);
        }
        QVERIFY(editor.isVisible());
        QCOMPARE(child<QLineEdit>(&editor, "nameField")->text(), u"Oat bar"_qs);
        {
            BoxAnswer save(answer(QMessageBox::Save));
            // Save from the question goes through the same checks as the button, which is why the
            // food was filled in completely; a refusal would be printed by the next check.
            QTest::keyClick(&editor, Qt::Key_Escape);
        }
        QVERIFY2(editor.result() == QDialog::Accepted, qPrintable(message(&editor)));
        QCOMPARE(editor.input().name, u"Oat bar"_qs);
    }
    {
        RecipeEditor editor(*c.userFoods(), QString(), fixtureFoods, {}, false, c.window());
        editor.open();
        // A search is no change of the recipe.
        QTest::keyClicks(child<QLineEdit>(&editor, "searchfield"), u"milk"_qs);
        QTest::keyClick(child<QLineEdit>(&editor, "searchfield"), Qt::Key_Escape);
        QVERIFY(!editor.isVisible());
    }
    {
        RecipeEditor editor(*c.userFoods(), QString(), fixtureFoods, {}, false, c.window());
        editor.open();
        // One ingredient is enough to count as a change, even with the name still blank.
        editor.addIngredient(u"Milk"_qs);
        {
            BoxAnswer discard(answer(QMessageBox::Discard));
            QTest::keyClick(&editor, Qt::Key_Escape);
            QCOMPARE(discard.texts.size(), 1);
            QVERIFY(discard.texts.first().startsWith(u"Save this food before closing?"_qs));
        }
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.result(), int(QDialog::Rejected));
    }
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestOwnFoods)
#include "tst_ownfoods.moc"
