// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OwnFoodCommand.h"

#include "app/AppDelegate.h"

#include <utility>

// Keeps the food's row from both sides of one change and hands the diary the side that undo or
// redo asks for.
OwnFoodCommand::OwnFoodCommand(DiaryHistory *history, AppDelegate *diary, const QString &text,
    std::optional<Preferences::FoodRow> before, std::optional<Preferences::FoodRow> after)
    : DiaryCommand(history, text)
    , m_diary(diary)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
}

void OwnFoodCommand::restore(bool after)
{
    // The name comes from the side being left: undoing a rename from A to B passes B with A's row.
    const std::optional<Preferences::FoodRow> &from = after ? m_before : m_after;
    const std::optional<Preferences::FoodRow> &to = after ? m_after : m_before;
    m_diary->restoreFood(from ? from->name : QString(), to);
}
