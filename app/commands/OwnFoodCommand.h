// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/DiaryUndo.h"
#include "model/store/Preferences.h"

#include <optional>

class OwnFoodActions;

// A food of the user's own created, edited or deleted: undo and redo put its row back as it was before or after
// the change (none where there was no row). The days that log it show its values again as they read them then.
class OwnFoodCommand : public DiaryCommand
{
public:
    OwnFoodCommand(DiaryUndo *undo, OwnFoodActions *actions, const QString &text,
        std::optional<Preferences::FoodRow> before, std::optional<Preferences::FoodRow> after);

    bool changesFoods() const override { return true; }

protected:
    void restore(bool after) override;

private:
    OwnFoodActions *m_actions;
    std::optional<Preferences::FoodRow> m_before;
    std::optional<Preferences::FoodRow> m_after;
};
