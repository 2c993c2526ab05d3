// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/models/ControllerTableModel.h"
#include "views/ItemRoles.h"

// The day's log: one row per entry. The amount is editable; the unit cell shows the unit's name and answers its
// position in ItemRole::UnitIndex.
class LogTableModel : public ControllerTableModel
{
    Q_OBJECT
public:
    explicit LogTableModel(AppDelegate *controller, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    QList<int> paintedRoles() const override { return { Qt::DisplayRole, ItemRole::UnitIndex }; }

private:
    // The unit a row's pop-up shows: the entry's unit when its food lists it (the last such item), else the first
    // item.
    QString unitTitle(int row) const;
};
