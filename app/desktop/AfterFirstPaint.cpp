// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>

// Runs a piece of work once, after the window's first paint: an event filter waits for the paint,
// a zero timer defers the work, and the object then deletes itself.
AfterFirstPaint::AfterFirstPaint(QObject *window, std::function<void()> work)
    : QObject(window)
    , m_work(std::move(work))
{
    window->installEventFilter(this);
}

void AfterFirstPaint::run(QObject *window, std::function<void()> work)
{
    new AfterFirstPaint(window, std::move(work));
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && m_work) {
        watched->removeEventFilter(this);
        // After the paint has run, once the pixels are on their way.
        QTimer::singleShot(0, this, [this] {
            // Moved into a local so that the function outlives this object, even if the work
            // destroys the window that owns it.
            const std::function<void()> work = std::move(m_work);
            deleteLater();
            work();
        });
    }
    return QObject::eventFilter(watched, event);
}
