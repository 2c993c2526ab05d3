// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NutrientTableModel.h"

#include "app/AppDelegate.h"
#include "app/ColumnIds.h"
#include "model/Format.h"
#include "views/ItemRoles.h"

// Answers for the nutrient table's cells role by role, with a full sentence as the amount column's
// tool tip and accessible text. Plain values go through cellValue(), and the fraction comes
// straight from the controller. nutrientSummary() builds the sentence from the controller's lists,
// which share one row index.
NutrientTableModel::NutrientTableModel(AppDelegate *controller, QObject *parent)
    : ControllerTableModel(controller, ColumnId::nutrientColumns(), parent)
{
}

QVariant NutrientTableModel::data(const QModelIndex &index, int role) const
{
    if (!isValidCell(index))
        return {};
    const QString &column = m_columns.at(index.column());
    const bool amount = column == ColumnId::Amount;
    switch (role) {
    case Qt::AccessibleTextRole:
        return amount ? QVariant(nutrientSummary(index.row())) : cellValue(index);
    case Qt::ToolTipRole:
        return amount ? QVariant(nutrientSummary(index.row())) : QVariant();
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellValue(index);
    case ItemRole::Fraction:
        return amount ? QVariant(m_controller->dailyValueFraction(index.row())) : QVariant();
    case Qt::TextAlignmentRole:
        return alignment(column);
    default:
        return {};
    }
}

QString NutrientTableModel::nutrientSummary(int row) const
{
    const AppDelegate &c = *m_controller;
    if (row < 0 || row >= c.nutdata.size() || row >= c.nutdataunits.size())
        return {};
    const float amount = c.shownAmount(row);
    // A target that is zero, negative or NaN fails the test below and gets the sentence without a
    // percentage.
    const float target = c.rdas[size_t(row)];
    const QString &unit = c.nutdataunits.at(row);
    const QString name = c.nutdata.at(row).trimmed();
    // The same numbers, rounded the same way, as the cell shows.
    if (!(target > 0.0f))
        return tr("%1: %2 %3, no daily value").arg(name, formatFixed(double(amount), 2), unit);
    // A fraction of 0.5 reads as 50 %, and a target of 60 prints without trailing zeros. Passing
    // the texts to one arg() call keeps a percent sign in a name from being taken for a
    // placeholder.
    return tr("%1: %2 % of the daily value (%3 of %4 %5)")
        .arg(name, formatFixed(double(c.dailyValueFraction(row) * 100.0f), 0), formatFixed(double(amount), 2),
            QString::number(double(target), 'g', 6), unit);
}
