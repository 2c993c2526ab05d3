// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

class DayStore;

// What the program does with what the day store could not write: says what it is, tries again for a while at
// shut-down, and in the end keeps a copy beside the store, or in the temporary folder, named on standard error.
class UnsavedChanges
{
    Q_DECLARE_TR_FUNCTIONS(UnsavedChanges)
public:
    // What is not saved, for the user: "18 Dec 2026, the daily values".
    static QString summary(const DayStore &days);
    // Writes again every 200 ms until all is written or the milliseconds have passed.
    static void retry(DayStore &days, int milliseconds);
    // The file the copy went to, or empty when none could be written (what was not saved then goes to standard
    // error).
    static QString keepCopy(DayStore &days, const QString &storePath);
};
