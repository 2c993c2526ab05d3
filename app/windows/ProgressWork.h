// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

class QProgressDialog;

// Long work (a report, an export of thirty years) on a thread of its own, behind a window-modal progress dialog that
// the caller has named and worded: this waits in an event loop of its own, so the window keeps painting, and moves
// the bar as the work reports. A dialog made application modal stays so. The work hears how far it is through its
// report function, which answers false once the user has pressed Cancel; the work then stops where it can. Returns
// false when the user cancelled.
namespace ProgressWork {

using Report = std::function<bool(qsizetype done, qsizetype total)>;

bool run(QProgressDialog &progress, const std::function<void(const Report &report)> &work);

// Whether such work runs now: what else would use the store it works on (a sync pass's start and what it brings in)
// waits until it has ended, as the user does.
bool isRunning();

} // namespace ProgressWork
