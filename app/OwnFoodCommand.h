// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/DiaryHistory.h"
#include "model/Preferences.h"

#include <optional>

class AppDelegate;

// A food of the user's own created, edited or deleted: undo and redo put its row back as it was before or after
// the change (none where there was no row). The days that log it show its values again as they read them then.
class OwnFoodCommand : public DiaryCommand
{
public:
    OwnFoodCommand(DiaryHistory *history, AppDelegate *diary, const QString &text,
        std::optional<Preferences::FoodRow> before, std::optional<Preferences::FoodRow> after);

protected:
    void restore(bool after) override;

private:
    AppDelegate *m_diary;
    std::optional<Preferences::FoodRow> m_before;
    std::optional<Preferences::FoodRow> m_after;
};
