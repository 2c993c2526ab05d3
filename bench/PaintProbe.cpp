// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/PaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

// The process's peak resident set so far, in kB, or -1.
long long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

PaintProbe::PaintProbe(QObject *window)
    : QObject(window)
{
    window->installEventFilter(this);
}

bool PaintProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // After the paint has run: the figure ends when the window's pixels exist, not when painting begins.
        QTimer::singleShot(0, this, [] {
            std::printf("painted %lld\n", peakResidentKilobytes());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return QObject::eventFilter(watched, event);
}
