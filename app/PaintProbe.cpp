// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

PaintProbe::PaintProbe(QObject *window)
    : QObject(window)
{
    window->installEventFilter(this);
}

bool PaintProbe::isRequested()
{
    return qEnvironmentVariableIntValue("ND_BENCH_EXIT_AFTER_PAINT") == 1;
}

bool PaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // After the paint has run: the figure ends when the window's pixels exist, not when painting begins.
        QTimer::singleShot(0, this, [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return QObject::eventFilter(watched, event);
}
