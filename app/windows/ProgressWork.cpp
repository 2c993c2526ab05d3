// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/ProgressWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace ProgressWork {

namespace {
int running = 0;
}

bool isRunning()
{
    return running > 0;
}

bool run(QProgressDialog &progress, const std::function<void(const Report &report)> &work)
{
    ++running;
    const auto ended = qScopeGuard([] { --running; });
    struct State
    {
        std::atomic<bool> cancelled { false };
        std::atomic<qsizetype> done { 0 };
        std::atomic<qsizetype> total { 0 };
    };
    const auto state = std::make_shared<State>();
    std::unique_ptr<QThread> thread(QThread::create([state, work] {
        work([state](qsizetype done, qsizetype total) {
            state->done = done;
            state->total = total;
            return !state->cancelled;
        });
    }));

    // Modal to its window, or to the whole program where the caller asked so.
    if (progress.windowModality() == Qt::NonModal)
        progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // The dialog's delay before it shows counts from now.
    progress.setValue(0);
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [state] { state->cancelled = true; });
    // The bar follows the work's figures, read from here; the thread never touches the dialog.
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &progress, [&progress, state] {
        if (state->total > 0) {
            progress.setMaximum(int(state->total));
            progress.setValue(int(state->done));
        }
    });
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    poll.start();
    loop.exec();
    thread->wait();
    return !state->cancelled;
}

} // namespace ProgressWork
