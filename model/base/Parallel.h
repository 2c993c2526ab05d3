// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

// Work split over the global thread pool's idle threads and the caller's own.
namespace Parallel {

// Runs work(i) for every i below count, each once, in no set order; returns when all are done. A helper joins from
// `grain` items on (below that, waking it costs more than it saves), and only helpers that start at once are waited
// for: the caller does whatever they do not get to, so a busy pool never holds it up.
void forEach(qsizetype count, qsizetype grain, const std::function<void(qsizetype i)> &work);

} // namespace Parallel
