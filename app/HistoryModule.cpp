// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the module that holds the history window, for the program (see HistoryMenu).
#include "app/HistoryMenu.h"
#include "app/HistoryWindow.h"

extern "C" Q_DECL_EXPORT void nutrientDiaryShowHistory(AppDelegate *controller, const Bundle *bundle)
{
    HistoryWindow::showFor(controller, *bundle);
}

static_assert(std::is_same_v<decltype(&nutrientDiaryShowHistory), HistoryMenu::ShowFunction>);
