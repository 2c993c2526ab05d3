// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/StaticTextDelegate.h"

// The log's amount cell: the editor stands where the amount does, right-aligned. A command key that the editor does
// not take itself (Alt+Left, Ctrl+T, Ctrl+N) commits the typed amount and closes the editor before the command runs,
// so that a day change or a new entry neither loses the amount nor leaves an editor behind the rows it belonged to.
// The amount itself is drawn as the log's other text cells are.
class AmountEditDelegate : public StaticTextDelegate
{
    Q_OBJECT
public:
    using StaticTextDelegate::StaticTextDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};
