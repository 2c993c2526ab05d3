// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ListKeyForwarder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

// Swallows Alt with a printable character, hands the four vertical navigation keys to the list,
// and lets every other event reach the watched widget.
ListKeyForwarder::ListKeyForwarder(QAbstractItemView *list, QObject *parent)
    : QObject(parent)
    , m_list(list)
{
}

bool ListKeyForwarder::eventFilter(QObject *watched, QEvent *event)
{
    // The QPointer turns null once the list is destroyed; keys then pass unfiltered.
    if (m_list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Alt with Ctrl is AltGr on some keyboards, which types characters.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
        // Ctrl+Alt fails this equality, so its character still reaches the field.
        if (modifiers == Qt::AltModifier && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            event->accept();
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // Delivery is synchronous, and returning true keeps the field from handling the key as
            // well.
            QApplication::sendEvent(m_list, event);
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
