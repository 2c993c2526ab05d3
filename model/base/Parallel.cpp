// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/Parallel.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace Parallel {

// Spreads a loop over threads through one shared counter: each fetch_add hands an index to a
// single thread, and a thread stops once it draws one at or past count.
void forEach(qsizetype count, qsizetype grain, const std::function<void(qsizetype i)> &work)
{
    std::atomic<qsizetype> next { 0 };
    const auto run = [&] {
        for (qsizetype i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
            work(i);
    };
    QThreadPool *pool = QThreadPool::globalInstance();
    // With 100 items, a grain of 30 and 8 pool threads this is min(3, 7, 7) = 3 helpers.
    const qsizetype helpers
        = std::min<qsizetype>({ count / std::max<qsizetype>(1, grain), pool->maxThreadCount() - 1, 7 });
    QSemaphore finished;
    int started = 0;
    for (qsizetype k = 0; k < helpers; ++k) {
        if (!pool->tryStart([&] {
                run();
                finished.release();
            }))
            break;
        ++started;
    }
    run();
    // The helpers use this call's locals by reference, so it must not return before each started
    // one has released.
    finished.acquire(started);
}

} // namespace Parallel
