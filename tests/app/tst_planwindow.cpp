// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "app/actions/PlanActions.h"
#include "app/commands/DiaryUndo.h"
#include "app/models/LogTableModel.h"
#include "app/models/NutrientTableModel.h"
#include "app/windows/PlanWindow.h"
#include "model/food/FoodReader.h"
#include "model/food/NutrientValues.h"
#include "model/store/Preferences.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

void solveHere(const PlanProblem *problem, PlanSolution *solution)
{
    *solution = PlanSolver::solve(*problem);
}

const int vitaminC = NutrientTable::indexOf(QStringLiteral("Vitamin C"));

} // namespace

// Day ▸ Plan the Rest of the Day… over the five foods of tests/fixtures/diary, in a bundle of their own with the
// nutrient table the build would make of them: the plan is made off the GUI thread, Add to Day is one step that
// raises the day's own entries in their units, and an unticked food stays out of the next plan.
class TestPlanWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void planAddAndUndo();
    void untickAndPlanAgain();

private:
    // Opens the window (its first plan starts at once) and waits for the plan.
    bool planned();

    QTemporaryDir m_bundleDir;
    std::unique_ptr<QTemporaryDir> m_storeDir;
    std::unique_ptr<Preferences> m_store;
    std::unique_ptr<AppDelegate> m_controller;
    std::unique_ptr<WindowLayout> m_layout;
};

void TestPlanWindow::initTestCase()
{
    const QString data = m_bundleDir.filePath(QStringLiteral("Database.xml"));
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(m_bundleDir.filePath(QStringLiteral("tables"))));
    std::vector<NutrientValues::Entry> entries;
    for (const char *name : { "Apple", "Bread", "Cheese", "Egg", "Milk" }) {
        const QString file = QStringLiteral(ND_FIXTURES "/diary/Database.xml/%1.xml").arg(QLatin1String(name));
        QVERIFY(QFile::copy(file, data + QStringLiteral("/%1.xml").arg(QLatin1String(name))));
        FoodData data;
        QVERIFY(FoodReader(data).read(file));
        entries.push_back(NutrientValues::entryOf(QLatin1String(name), data));
    }
    QFile table(m_bundleDir.filePath(QStringLiteral("tables/nutrient-values.bin")));
    QVERIFY(table.open(QIODevice::WriteOnly));
    table.write(NutrientValues::encode(entries));
}

void TestPlanWindow::init()
{
    m_storeDir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<Preferences>(m_storeDir->filePath(QStringLiteral("diary.sqlite3")));
    QVERIFY(m_store->open());
    m_controller = std::make_unique<AppDelegate>(m_store.get(), Bundle(m_bundleDir.path()));
    m_layout = std::make_unique<WindowLayout>(m_controller.get());
    m_layout->plan()->setSolver(solveHere);
    m_controller->applicationDidFinishLaunching();
    // An apple by its medium, two slices of bread.
    auto apple = std::make_unique<Food>(QStringLiteral("Apple"), m_controller->bundle());
    apple->setUnit(apple->getUnitNames().at(1), 1, false);
    apple->setCuramount(1.0f);
    m_controller->addFoodPriv(std::move(apple));
    auto bread = std::make_unique<Food>(QStringLiteral("Bread"), m_controller->bundle());
    bread->setUnit(bread->getUnitNames().at(1), 1, false);
    bread->setCuramount(2.0f);
    m_controller->addFoodPriv(std::move(bread));
    m_controller->logModel()->reloadData();
    m_controller->nutrientModel()->reloadData();
}

void TestPlanWindow::cleanup()
{
    m_layout.reset();
    m_controller.reset();
    m_store.reset();
}

bool TestPlanWindow::planned()
{
    PlanActions *plan = m_layout->plan();
    QSignalSpy done(plan, &PlanActions::planned);
    m_controller->window()->findChild<QAction *>(QStringLiteral("actionPlanRest"))->trigger();
    // The solve runs on a thread of its own: the window is there, saying so, before the plan comes.
    if (!plan->window() || !plan->window()->isVisible())
        return false;
    return done.wait(20000);
}

void TestPlanWindow::planAddAndUndo()
{
    QVERIFY(planned());
    PlanWindow *window = m_layout->plan()->window();
    QTableWidget *table = window->planTable();
    QVERIFY2(table->rowCount() > 0, qPrintable(window->statusText()));
    const QImage shown = window->grab().toImage();

    // The day's figures with the plan, as the window lists them, before it is added.
    const QList<DayPlan::Item> items = window->tickedItems();
    const float appleBefore = m_controller->foods[0]->curamount();
    const float totalBefore = m_controller->nutrientstotal[size_t(vitaminC)];
    float expected = totalBefore;
    for (const DayPlan::Item &item : items) {
        Food food(item.name, m_controller->bundle());
        food.setCuramount(item.grams);
        expected += food.getAmountOfNutrient(vitaminC);
    }

    QUndoStack *undo = m_controller->undo()->stack();
    const int steps = undo->count();
    window->findChild<QPushButton *>(QStringLiteral("planAddButton"))->click();
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(undo->undoText(), QStringLiteral("Add Plan to Day"));
    QVERIFY2(std::abs(m_controller->nutrientstotal[size_t(vitaminC)] - expected) <= 1e-3f * expected,
        qPrintable(QStringLiteral("%1 against %2").arg(m_controller->nutrientstotal[size_t(vitaminC)]).arg(expected)));
    // Only the day's own foods were candidates: each is raised in its own unit, and none is added twice.
    QCOMPARE(m_controller->foods.size(), size_t(2));
    for (const DayPlan::Item &item : items) {
        if (item.name == u"Apple")
            QCOMPARE(m_controller->foods[0]->curamount(), appleBefore + item.grams / 182.0f);
    }
    QCOMPARE(m_controller->foods[0]->curunit(), m_controller->foods[0]->getUnitNames().at(1));
    // The window no longer offers the plan it added, and shows so.
    QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("planAddButton"))->isEnabled());
    QVERIFY(window->grab().toImage() != shown);

    undo->undo();
    QCOMPARE(m_controller->nutrientstotal[size_t(vitaminC)], totalBefore);
    QCOMPARE(m_controller->foods[0]->curamount(), appleBefore);
}

void TestPlanWindow::untickAndPlanAgain()
{
    QVERIFY(planned());
    PlanWindow *window = m_layout->plan()->window();
    QTableWidget *table = window->planTable();
    QVERIFY(table->rowCount() > 0);
    const QString first = table->item(0, 0)->text();
    table->item(0, 0)->setCheckState(Qt::Unchecked);
    QVERIFY(!window->tickedItems().isEmpty() || table->rowCount() == 1);

    QSignalSpy done(m_layout->plan(), &PlanActions::planned);
    window->findChild<QPushButton *>(QStringLiteral("planButton"))->click();
    QVERIFY(done.wait(20000));
    for (int row = 0; row < table->rowCount(); ++row)
        QVERIFY2(table->item(row, 0)->text() != first, qPrintable(first));
}

QTEST_MAIN(TestPlanWindow)
#include "tst_planwindow.moc"
