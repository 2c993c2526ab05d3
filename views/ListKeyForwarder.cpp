// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ListKeyForwarder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

ListKeyForwarder::ListKeyForwarder(QAbstractItemView *list, QObject *parent)
    : QObject(parent)
    , m_list(list)
{
}

bool ListKeyForwarder::eventFilter(QObject *watched, QEvent *event)
{
    if (m_list && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QApplication::sendEvent(m_list, event);
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
