// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/FocusKeeper.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FocusKeeper::FocusKeeper(QWidget *mainWindow)
    : QObject(mainWindow)
    , m_main(mainWindow)
{
    qApp->installEventFilter(this);
}

FocusKeeper::~FocusKeeper()
{
    qApp->removeEventFilter(this);
}

bool FocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && widget != m_main && (type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet)
            && !m_pending) {
            m_pending = true;
            // Once the window is gone and any window manager has had its say.
            QTimer::singleShot(0, this, &FocusKeeper::handBack);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusKeeper::handBack()
{
    m_pending = false;
    if (!m_main || !m_main->isVisible())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && !modal->isVisible())
        modal = nullptr;
    // A closed window may still be named the active one until the window system says otherwise; a window that a
    // sheet blocks cannot take keys.
    const QWidget *active = QApplication::activeWindow();
    const bool blocked = modal && active != modal
        && (modal->windowModality() == Qt::ApplicationModal
            || (modal->parentWidget() && modal->parentWidget()->window() == active));
    if (active && active->isVisible() && !blocked)
        return;
    (modal ? modal : m_main.data())->activateWindow();
}
