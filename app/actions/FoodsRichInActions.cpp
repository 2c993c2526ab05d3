// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/FoodsRichInActions.h"

#include "app/desktop/ScreenFit.h"

#include "model/food/Bundle.h"
#include "model/food/NutrientTable.h"
#include "model/food/NutrientValues.h"
#include "model/search/NutrientRanking.h"
#include "model/search/SearchTerms.h"
#include "model/store/UserFoods.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QWidget>

// Opens one window that ranks foods by nutrient and keeps its figures current. The window and the
// ranking it shares are made by the first showNutrient() and reused afterwards, so a null window
// means that nothing needs refreshing yet. The day is fetched through the callback each time it is
// wanted, while changed own foods go into the ranking first and then to the window. The user's
// foods are held by reference and must outlive this object.
FoodsRichInActions::FoodsRichInActions(
    const Bundle &bundle, const UserFoods &foods, std::function<FoodsRichInWindow::Day()> day, QWidget *parent)
    : QObject(parent)
    , m_tablePath(NutrientValues::pathIn(bundle))
    , m_foods(foods)
    , m_day(std::move(day))
    , m_parent(parent)
{
}

FoodsRichInActions::~FoodsRichInActions() = default;

void FoodsRichInActions::offerOn(QAction *command, QTableView *summary)
{
    connect(command, &QAction::triggered, this, [this, summary] {
        const QModelIndex current = summary->currentIndex();
        // The row number serves as the nutrient's index, so the summary must list its rows in
        // NutrientTable's order; with no current row, nutrient 0 is shown.
        showNutrient(current.isValid() ? current.row() : 0);
    });
    summary->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(summary, &QWidget::customContextMenuRequested, this, [this, summary](const QPoint &at) {
        const QModelIndex index = summary->indexAt(at);
        auto *menu = new QMenu(summary);
        // popup() returns at once, so the menu lives on the heap and frees itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addActions(summary->actions());
        if (index.isValid()) {
            const int nutrient = index.row();
            if (!menu->isEmpty())
                menu->addSeparator();
            menu->addAction(tr("Foods Rich in %1…").arg(NutrientTable::shownName(nutrient)), this,
                [this, nutrient] { showNutrient(nutrient); });
        }
        if (menu->isEmpty()) {
            // A menu that is never shown never closes, so it has to be deleted by hand.
            delete menu;
            return;
        }
        menu->popup(summary->viewport()->mapToGlobal(at));
    });
}

void FoodsRichInActions::showNutrient(int nutrient)
{
    if (!m_window) {
        const bool main = m_tablePath == NutrientValues::pathIn(Bundle::mainBundle());
        if (!main)
            m_otherTable = std::make_unique<NutrientValues>(m_tablePath);
        m_ranking = std::make_shared<NutrientRanking>(main ? NutrientValues::main() : *m_otherTable,
            NutrientRanking::ownFoodsOf(m_foods), SearchTerms::load(Bundle::mainBundle()).staples);
        m_window = new FoodsRichInWindow(m_ranking, m_parent);
        // Closing only hides the window, and the next call shows the same one again.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        connect(m_window, &FoodsRichInWindow::addFoodRequested, this, &FoodsRichInActions::addFoodRequested);
        // Centred over the main window, as the other windows open.
        ScreenFit::fit(m_window);
    }
    m_window->setDay(m_day());
    m_window->showNutrient(nutrient);
}

void FoodsRichInActions::dayChanged()
{
    // A hidden window can wait: showNutrient() sets the day afresh before it shows it.
    if (m_window && m_window->isVisible())
        m_window->setDay(m_day());
}

void FoodsRichInActions::ownFoodsChanged()
{
    if (!m_window)
        return;
    m_ranking->setOwnFoods(NutrientRanking::ownFoodsOf(m_foods));
    m_window->setRanking(m_ranking);
}
