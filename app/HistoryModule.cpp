// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the module that holds the history window, for the program (see HistoryMenu).
#include "app/HistoryMenu.h"
#include "app/windows/HistoryWindow.h"

extern "C" Q_DECL_EXPORT void nutrientDiaryShowHistory(const HistoryFeed *feed)
{
    HistoryWindow::showFor(*feed);
}

static_assert(std::is_same_v<decltype(&nutrientDiaryShowHistory), HistoryMenu::ShowFunction>);
