// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// The log's amount cell: the editor stands where the amount does, right-aligned. A command key that the editor does
// not take itself (Alt+Left, Ctrl+T, Ctrl+N) commits the typed amount and closes the editor before the command runs,
// so that a day change or a new entry neither loses the amount nor leaves an editor behind the rows it belonged to.
class AmountEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};
