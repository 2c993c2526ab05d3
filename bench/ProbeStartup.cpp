// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into the probe build of the program only: the first main window that is shown gets the paint probe, so
// that the program's own source knows nothing of it.
#include "bench/PaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

namespace {

class FirstWindowWatcher : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMainWindow *>(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            new PaintProbe(watched);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

void watchForTheWindow()
{
    QCoreApplication::instance()->installEventFilter(new FirstWindowWatcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheWindow)
