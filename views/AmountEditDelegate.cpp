// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AmountEditDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

QWidget *AmountEditDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QWidget *editor = StaticTextDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return editor;
}

bool AmountEditDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (event->type() == QEvent::ShortcutOverride && editor && editor->isActiveWindow()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The press of Ctrl or Alt itself, before the key it goes with, is no command yet.
        const bool modifierKey = key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt
            || key->key() == Qt::Key_Meta || key->key() == Qt::Key_Shift || key->key() == Qt::Key_AltGr
            || key->key() == Qt::Key_Super_L || key->key() == Qt::Key_Super_R || key->key() == 0
            || key->key() == Qt::Key_unknown;
        if (!modifierKey && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            // The editor's own keys (Ctrl+Z, Ctrl+C, Ctrl+A, Ctrl+Left) stay its own: it is asked with a copy.
            QKeyEvent probe(QEvent::ShortcutOverride, key->key(), key->modifiers(), key->nativeScanCode(),
                key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
            probe.ignore();
            static_cast<QObject *>(editor)->event(&probe);
            if (!probe.isAccepted()) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            }
        }
    }
    return StaticTextDelegate::eventFilter(object, event);
}
