// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <functional>

// All 61 daily values in one table: nutrient, value, unit. The values are the controller's; an edit of a value is
// handed to it as typed, and it reads and stores it as the value field's text would be.
class DailyValueTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NameColumn, ValueColumn, UnitColumn, ColumnCount };

    using ValueOf = std::function<float(int nutrient)>;
    // The typed text for one nutrient; false when it was refused and the value stays.
    using Edit = std::function<bool(int nutrient, const QString &typed)>;

    DailyValueTableModel(ValueOf valueOf, Edit edit, QObject *parent = nullptr);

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
};
