// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The program's modules (the history window, the plan's solver), which it loads when they are first needed so that a
// start neither loads nor links what they link.
namespace ProgramModule {

// A function of the module, looked for beside the program and then in moduleFolder (relative to the program's
// folder, or absolute); null with the loader's reasons added to errors when none is found.
QFunctionPointer resolve(const char *module, const char *symbol, const QString &moduleFolder, QString *errors);

} // namespace ProgramModule
