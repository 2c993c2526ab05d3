// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "app/actions/OwnFoodActions.h"
#include "app/models/FoodListController.h"
#include "app/models/FoodsRichInTableModel.h"
#include "app/windows/FoodsRichInWindow.h"
#include "model/search/NutrientRanking.h"
#include "model/store/UserFoods.h"

#include <QAction>
#include <QMainWindow>
#include <QScreen>
#include <QUndoStack>

// Day ▸ Foods Rich In… in the program: opened on the summary's nutrient, following the day and the user's foods, and
// adding through the controller as one step; and the search index, built after the first paint and kept as the
// user's foods change.
class TestFoodsRichIn : public QObject
{
    Q_OBJECT

private slots:
    void addsWhatTheDayLacks();
    void searchIndexAfterFirstPaint();
    void opensOverTheMainWindow();
};

namespace {

const int energy = NutrientTable::indexOf(QStringLiteral("Energy"));
const int vitaminC = NutrientTable::indexOf(QStringLiteral("Vitamin C"));

QAction *action(AppDelegate &c, const char *name)
{
    return c.window()->findChild<QAction *>(QLatin1StringView(name));
}

// 400 mg of vitamin C and 250 kcal in 100 g.
UserFoods::FoodInput rosehipSyrup(const QString &name = QStringLiteral("Rosehip syrup"))
{
    UserFoods::FoodInput food;
    food.name = name;
    food.amounts = { { energy, 250.0f }, { vitaminC, 400.0f } };
    return food;
}

} // namespace

void TestFoodsRichIn::addsWhatTheDayLacks()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Bread", "Apple" });
    OwnFoodActions &own = *c.findChild<OwnFoodActions *>();
    QVERIFY(own.saveFood(rosehipSyrup()));
    const float dailyValue = c.rdas[size_t(vitaminC)];
    const float total = c.nutrientstotal[size_t(vitaminC)];
    const float missing = NutrientRanking::missingAmount(dailyValue, total);
    QVERIFY(missing > 0.0f);

    c.nutrienttable->setCurrentIndex(c.nutrienttable->model()->index(vitaminC, 0));
    QAction *open = action(c, "actionFoodsRichIn");
    QVERIFY(open);
    open->trigger();
    auto *window = c.window()->findChild<FoodsRichInWindow *>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->nutrient(), vitaminC);
    QCOMPARE(window->missing(), missing);
    window->setWords(QStringLiteral("rosehip"));

    QUndoStack *stack = c.findChild<QUndoStack *>();
    stack->clear();
    window->addHighlighted();
    QCOMPARE(c.foods.size(), size_t(3));
    QCOMPARE(c.foods.back()->name(), QStringLiteral("Rosehip syrup"));
    QCOMPARE(c.foods.back()->getGrams(), NutrientRanking::gramsToSupply(missing, 4.0f));
    // The day now holds its daily value, as the day log adds it; the window says so.
    QVERIFY2(qAbs(c.nutrientstotal[size_t(vitaminC)] - dailyValue) <= dailyValue * 1e-5f,
        qPrintable(QString::number(c.nutrientstotal[size_t(vitaminC)], 'g', 9)));
    QCOMPARE(window->missing(), 0.0f);
    QVERIFY2(window->gapText().contains(QStringLiteral("reached")), qPrintable(window->gapText()));

    // One step, undone as one.
    QCOMPARE(stack->count(), 1);
    stack->undo();
    QCOMPARE(c.foods.size(), size_t(2));
    QCOMPARE(c.nutrientstotal[size_t(vitaminC)], total);
    QCOMPARE(window->missing(), missing);

    // A renamed own food reaches the open window.
    QVERIFY(own.saveFood(rosehipSyrup(QStringLiteral("Rosehip jelly")), QStringLiteral("Rosehip syrup")));
    QCOMPARE(window->tableModel()->rowCount(), 1);
    QCOMPARE(window->tableModel()->data(window->tableModel()->index(0, 0)).toString(),
        QStringLiteral("Rosehip jelly (yours)"));
}

void TestFoodsRichIn::searchIndexAfterFirstPaint()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    QVERIFY(!c.foodlistcontroller->isSearchPrepared());
    c.window()->show();
    QTRY_VERIFY(c.foodlistcontroller->isSearchPrepared());

    // Kept when an own food is saved, and it finds the new food.
    OwnFoodActions &own = *c.findChild<OwnFoodActions *>();
    QVERIFY(own.saveFood(rosehipSyrup()));
    QVERIFY(c.foodlistcontroller->isSearchPrepared());
    c.foodlistcontroller->setFilterString(QStringLiteral("rosehip"));
    QVERIFY(c.foodlistcontroller->arrangedObjects().contains(QStringLiteral("Rosehip syrup")));
}

// As the other windows open: centred over the main window, not where the window system parks a new one.
void TestFoodsRichIn::opensOverTheMainWindow()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    QWidget *main = c.window();
    main->setGeometry(260, 180, 500, 380);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    action(c, "actionFoodsRichIn")->trigger();
    auto *window = c.window()->findChild<FoodsRichInWindow *>();
    QVERIFY(window && window->isVisible());
    // Placed by the program before it opens (a window manager parks an unplaced one in a corner), over the main
    // window's centre and inside the screen; the offscreen screen is small enough that it is made to fit.
    QVERIFY(window->testAttribute(Qt::WA_Moved));
    QVERIFY(window->frameGeometry().contains(main->frameGeometry().center()));
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
}

QTEST_MAIN(TestFoodsRichIn)
#include "tst_foodsrichin.moc"
