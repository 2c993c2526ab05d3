// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

// The aim of a daily value edited in place: a list of its three (at least, at most, about); the one chosen is given
// to the model at once, as the aim's int under the model's aim role.
class AimDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    AimDelegate(int aimRole, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    int m_aimRole;
};
