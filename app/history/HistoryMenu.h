// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

struct HistoryFeed;

namespace HistoryMenu {

// Adds Day ▸ History… (Ctrl+H), File ▸ Export… and File ▸ Report… to the feed's window; History… calls
// showHistory, Report… showReport.
void install(const HistoryFeed &feed, std::function<void()> showHistory, std::function<void()> showReport);

// The same menus for the program itself, whose history window lives in a module of its own that is loaded when it
// first opens: the window's chart needs Qt Charts, which a start would otherwise load and link for nothing. The
// module is looked for beside the program, then in moduleFolder (relative to the program's folder, or absolute).
void installFromModule(const HistoryFeed &feed, const QString &moduleFolder);

// The module's entry points: shows the history window of the feed's window, made at its first call; opens the
// report dialog over it.
using ShowFunction = void (*)(const HistoryFeed *feed);
inline constexpr char showFunctionName[] = "nutrientDiaryShowHistory";
inline constexpr char showReportFunctionName[] = "nutrientDiaryShowReport";
inline constexpr char moduleName[] = "nutrient-diary-history.so";

// A function of the module, looked for beside the program and then in moduleFolder; null with the loader's reasons
// added to errors when none is found.
QFunctionPointer resolve(const char *symbol, const QString &moduleFolder, QString *errors);

} // namespace HistoryMenu
