// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/PlanActions.h"

#include "app/AppDelegate.h"
#include "app/commands/DiaryUndo.h"
#include "app/desktop/ProgramModule.h"
#include "app/models/ColumnIds.h"
#include "app/models/LogTableModel.h"
#include "app/models/NutrientTableModel.h"
#include "app/windows/PlanWindow.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/NutrientValues.h"
#include "model/search/RecentFoods.h"
#include "model/search/SearchTerms.h"
#include "model/store/DayRecord.h"

#include <QAction>
#include <QThreadPool>

#include <limits>

// What a plan made off the GUI thread brings back.
struct PlanActions::Outcome
{
    // Null when the solver could not be loaded, because the catalogue is only prepared once there
    // is a solver.
    std::shared_ptr<const std::vector<NutrientRanking::Food>> catalogue;
    QDate date;
    DayPlan::Day day;
    DayPlan::Result result;
    QStringList shownUnits;
    // Filled only when the solver could not be loaded; a solver that ran but found no plan says so
    // through the result.
    QString failure;
};

PlanActions::PlanActions(AppDelegate *controller, QAction *action, QWidget *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_parent(parent)
{
    connect(action, &QAction::triggered, this, &PlanActions::showWindow);
}

PlanActions::~PlanActions()
{
    // A plan still being made reports to nobody: its result is dropped by the generation.
    ++m_generation;
}

void PlanActions::showWindow()
{
    // Only the first opening makes a plan by itself; later ones bring the window forward with what
    // it already shows.
    if (!m_window) {
        m_window = new PlanWindow(m_parent);
        connect(m_window, &PlanWindow::planRequested, this, &PlanActions::plan);
        connect(m_window, &PlanWindow::addRequested, this, &PlanActions::addToDay);
        m_window->show();
        plan();
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// Works in three stages: the inputs are gathered on the GUI thread, a pool thread computes the
// plan, and the outcome is posted back to receive(). Calls may overlap, and each takes a new
// generation so that only the latest one's result is shown.
void PlanActions::plan()
{
    AppDelegate &c = *m_controller;
    if (!m_window || !c.curdate.isValid())
        return;
    const QDate shown = c.curdate.toLocalTime().date();
    const PlanWindow::Request request = m_window->request();

    // What the plan needs of the controller and the store is read here, on the GUI thread; the rest is the worker's.
    DayPlan::Day day;
    day.totals = c.nutrientstotal;
    day.targets = c.rdas;
    day.aims = c.dailyValueAims();
    day.upperLimits = DayPlan::upperLimits([&c](int n) { return c.upperLimit(n); });
    // Names from the store's recent days and from the day shown go into one set, so a food found
    // in both counts once. The int maximum lifts the limit on how many the store may give.
    QSet<QString> recent;
    for (const QString &name :
        RecentFoods::fromStore(*c.prefs, shown, DayPlan::recentDays, std::numeric_limits<int>::max()))
        recent.insert(name);
    for (const auto &food : c.foods)
        recent.insert(food->name());
    std::vector<NutrientRanking::Food> own = NutrientRanking::ownFoodsOf(*c.userFoods());
    const Bundle bundle = c.bundle();

    m_window->setPlanning(shown);
    const int generation = ++m_generation;
    // Counts workers under way, outdated ones included; receive() takes each off again.
    ++m_running;
    // The worker gets copies of these members and never reads the object itself, which may be gone
    // before the plan is done.
    QString folder = m_moduleFolder;
    PlanSolver::Function solve = m_solve;
    std::shared_ptr<const std::vector<NutrientRanking::Food>> catalogue = m_catalogue;
    QPointer<PlanActions> self(this);
    QThreadPool::globalInstance()->start([=, own = std::move(own)]() mutable {
        auto outcome = std::make_shared<Outcome>();
        outcome->day = day;
        outcome->date = shown;
        // A solver function that was already set is used as it is; otherwise it is looked up in
        // the module, and the loader's errors are added to the message.
        if (!solve) {
            QString errors;
            solve = reinterpret_cast<PlanSolver::Function>(
                ProgramModule::resolve(PlanSolver::moduleName, PlanSolver::functionName, folder, &errors));
            if (!solve)
                outcome->failure = tr("The plan's solver could not be loaded.%1").arg(errors);
        }
        if (solve) {
            // Built by the first plan and reused by later ones. Two plans started before the first
            // has reported back each build their own.
            if (!catalogue) {
                // The table of the controller's bundle: the program's own, mapped once, or another one (a test's).
                const QString path = NutrientValues::pathIn(bundle);
                const bool main = path == NutrientValues::pathIn(Bundle::mainBundle());
                const NutrientValues other(main ? QString() : path);
                const NutrientRanking ranking(
                    main ? NutrientValues::main() : other, {}, SearchTerms::load(bundle).staples);
                // Copied out because the ranking ends with this block, while later plans read the
                // list from their own threads. It is constant, so they can share it.
                catalogue = std::make_shared<const std::vector<NutrientRanking::Food>>(ranking.foods());
            }
            outcome->catalogue = catalogue;
            std::vector<NutrientRanking::Food> foods;
            foods.reserve(catalogue->size() + own.size());
            // Another list than the catalogue holds no food of the user's under a catalogue name.
            foods.insert(foods.end(), catalogue->cbegin(), catalogue->cend());
            for (NutrientRanking::Food &food : own) {
                food.own = true;
                foods.push_back(std::move(food));
            }
            // Left-out foods lose their name here and are removed by the erase below, along with
            // foods that had none to begin with. Only this plan's copy is changed, so the shared
            // catalogue still has them for the next request.
            for (NutrientRanking::Food &food : foods) {
                if (request.leftOut.contains(food.name))
                    food.name.clear();
            }
            std::erase_if(foods, [](const NutrientRanking::Food &food) { return food.name.isEmpty(); });
            const std::vector<DayPlan::Candidate> candidates
                = DayPlan::candidates(foods, request.options.source, recent, request.excluded);
            outcome->result = DayPlan::plan(day, candidates, request.options, solve);
            for (const DayPlan::Item &item : outcome->result.items) {
                Food food(item.name, bundle);
                // Called for its effect on the food, before shownUnit() is asked. One unit is
                // appended per item, in the items' order, so that the window can match them by
                // position.
                food.getUnitNames();
                outcome->shownUnits.append(food.shownUnit(item.unit));
            }
        }
        // Posted to the application object, which outlasts this one. The pointer is tested when
        // the lambda runs on the GUI thread, the thread this object lives on, so it cannot vanish
        // between the test and the call.
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, outcome] {
                if (self)
                    self->receive(generation, outcome);
            },
            Qt::QueuedConnection);
    });
}

void PlanActions::receive(int generation, const std::shared_ptr<Outcome> &outcome)
{
    --m_running;
    // Kept even from an outdated plan, since the catalogue's foods depend on neither the day nor
    // the request.
    if (outcome->catalogue)
        m_catalogue = outcome->catalogue;
    // If plans 4 and 5 are both running, the outcome of 4 is dropped whether it arrives before or
    // after that of 5.
    if (generation != m_generation || !m_window)
        return;
    if (!outcome->failure.isEmpty())
        m_window->setFailure(outcome->failure);
    else if (!outcome->result.hasPlan())
        m_window->setFailure(tr("No plan: %1").arg(outcome->result.statusText()));
    else
        m_window->setPlan(outcome->result, outcome->day, outcome->shownUnits);
    // Remembered after a failure too, so that dayChanged() compares with the day last tried.
    m_plannedDate = outcome->date;
    m_plannedTotals = outcome->day.totals;
    emit planned();
}

void PlanActions::addToDay(const QList<DayPlan::Item> &items)
{
    AppDelegate &c = *m_controller;
    if (!c.curdate.isValid() || items.isEmpty())
        return;
    // While this is set dayChanged() returns at once, so the plan's own additions do not make the
    // window ask for a new plan.
    m_adding = true;
    {
        // One change spans the whole loop, so a single undo takes back all the items. The block
        // closes it before m_adding is cleared.
        const DiaryUndo::Change change(c.undo(), DiaryUndo::PlanAddition);
        bool added = false;
        for (const DayPlan::Item &item : items) {
            const int row = DayRecord::rowOf(c.foods, item.name);
            if (row >= 0) {
                // In the entry's own unit: grams count 1 each, and so does a unit the food does not weigh.
                Food &entry = *c.foods[size_t(row)];
                float perUnit = 1.0f;
                for (const auto &[label, weight] : entry.unitsAsRead()) {
                    if (label == entry.curunit() && weight > 0.0f)
                        perUnit = weight;
                }
                // An entry of 2 slices at 30 g each that gains 45 g becomes 2 + 45 / 30 = 3.5
                // slices.
                c.setObjectValueForTableColumn(
                    c.logtable, QVariant(entry.curamount() + item.grams / perUnit), ColumnId::Amount, row);
                continue;
            }
            auto food = std::make_unique<Food>(item.name, c.bundle());
            // A unit that is not found (-1) and the one at position 0 are treated alike: the food
            // keeps the unit it was made with and takes the item's grams. So 2 slices weighing 60
            // g are logged as 60 when the food has no slice.
            const qint32 unit = qint32(food->getUnitNames().indexOf(item.unit));
            if (unit > 0)
                food->setUnit(item.unit, unit, false);
            food->setCuramount(unit > 0 ? item.amount : item.grams);
            c.addFoodPriv(std::move(food));
            added = true;
        }
        // The tables are reloaded and the day stored once, after the loop, and only if a new row
        // was added.
        if (added) {
            c.logModel()->reloadData();
            c.nutrientModel()->reloadData();
            c.storeShownDay();
        }
    }
    m_adding = false;
    if (m_window)
        m_window->dayChanged(
            tr("Added to the day: %n foods. Edit \u25B8 Undo takes them back.", nullptr, int(items.size())));
}

void PlanActions::dayChanged()
{
    const AppDelegate &c = *m_controller;
    if (!m_window || m_adding || !c.curdate.isValid())
        return;
    // The plan stands while both the date and the totals match those it was made for, so leaving
    // the day and coming back to it unchanged brings no notice.
    if (c.curdate.toLocalTime().date() == m_plannedDate && c.nutrientstotal == m_plannedTotals)
        return;
    m_window->dayChanged(tr("The day changed: plan again."));
}
