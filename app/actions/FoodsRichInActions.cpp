// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/FoodsRichInActions.h"

#include "app/desktop/ScreenFit.h"

#include "model/food/Bundle.h"
#include "model/food/NutrientValues.h"
#include "model/search/NutrientRanking.h"
#include "model/search/SearchTerms.h"
#include "model/store/UserFoods.h"

#include <QWidget>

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

void FoodsRichInActions::showNutrient(int nutrient)
{
    if (!m_window) {
        const bool main = m_tablePath == NutrientValues::pathIn(Bundle::mainBundle());
        if (!main)
            m_otherTable = std::make_unique<NutrientValues>(m_tablePath);
        m_ranking = std::make_shared<NutrientRanking>(main ? NutrientValues::main() : *m_otherTable,
            NutrientRanking::ownFoodsOf(m_foods), SearchTerms::load(Bundle::mainBundle()).staples);
        m_window = new FoodsRichInWindow(m_ranking, m_parent);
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
