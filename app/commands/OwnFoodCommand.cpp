// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/OwnFoodCommand.h"

#include "app/actions/OwnFoodActions.h"

#include <utility>

// Keeps a food's row from either side of a change, an empty optional standing for no row, and has
// restoreFood replace the one with the other.
OwnFoodCommand::OwnFoodCommand(DiaryUndo *undo, OwnFoodActions *actions, const QString &text,
    std::optional<Preferences::FoodRow> before, std::optional<Preferences::FoodRow> after)
    : DiaryCommand(undo, text)
    , m_actions(actions)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
}

void OwnFoodCommand::restore(bool after)
{
    // from is the row in force now. Undoing a rename from A to B passes the name B with A's row;
    // undoing a creation passes an empty target.
    const std::optional<Preferences::FoodRow> &from = after ? m_before : m_after;
    const std::optional<Preferences::FoodRow> &to = after ? m_after : m_before;
    m_actions->restoreFood(from ? from->name : QString(), to);
}
