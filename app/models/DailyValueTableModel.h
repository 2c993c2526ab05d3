// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValueAims.h"

#include <QAbstractTableModel>
#include <functional>

// All 61 daily values in one table: nutrient, value, unit and aim. The values are the controller's; an edit of a value
// is handed to it as typed, and it reads and stores it as the value field's text would be. The aim is chosen from its
// three (at least, at most, about), each change handed to the controller.
// A table model of its own over the nutrient table, as the other nutrient tables are: their headers share Qt's
// interface, not logic.
class DailyValueTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, ValueColumn, UnitColumn, AimColumn, ColumnCount };
    // The aim of a row, as an int of DailyValueAims::Aim, in the aim column.
    static constexpr int AimRole = Qt::UserRole + 30;

    using ValueOf = std::function<float(int nutrient)>;
    // The typed text for one nutrient; false when it was refused and the value stays.
    using Edit = std::function<bool(int nutrient, const QString &typed)>;

    using AimOf = std::function<DailyValueAims::Aim(int nutrient)>;
    using SetAim = std::function<void(int nutrient, DailyValueAims::Aim aim)>;

    DailyValueTableModel(ValueOf valueOf, Edit edit, QObject *parent = nullptr);
    // Where the aims come from and go; without them every aim is the built-in one and cannot change.
    void setAims(AimOf aimOf, SetAim setAim);
    DailyValueAims::Aim aim(int nutrient) const;

    // The values changed elsewhere (the value field, a reset, a preset): every value cell is asked again.
    void valuesChanged();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ValueOf m_valueOf;
    Edit m_edit;
    AimOf m_aimOf;
    SetAim m_setAim;
};
