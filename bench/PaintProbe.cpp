// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/PaintProbe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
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

// With ND_PROBE_ADD_FOODS set, the program then adds three foods through its add-food sheet as a user would (the
// button, a query, Return) and prints "added", its peak memory then and the rows of its log.
void addThreeFoods(QObject *window)
{
    auto *button = window->findChild<QPushButton *>(QStringLiteral("addFoodButton"));
    for (const char *query : { "banana", "cheddar", "oatmeal" }) {
        if (!button)
            break;
        button->click();
        QApplication::processEvents();
        QLineEdit *search = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QStringLiteral("addview") && top->isVisible())
                search = top->findChild<QLineEdit *>(QStringLiteral("searchfield"));
        }
        if (!search)
            break;
        search->setText(QString::fromLatin1(query));
        QApplication::processEvents();
        emit search->returnPressed();
        QApplication::processEvents();
    }
    const auto *log = window->findChild<QAbstractItemView *>(QStringLiteral("logtable"));
    std::printf("added %lld %d\n", peakResidentKilobytes(), log && log->model() ? log->model()->rowCount() : -1);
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
        QTimer::singleShot(0, this, [window = watched] {
            std::printf("painted %lld\n", peakResidentKilobytes());
            if (qEnvironmentVariableIsSet("ND_PROBE_ADD_FOODS"))
                addThreeFoods(window);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return QObject::eventFilter(watched, event);
}
