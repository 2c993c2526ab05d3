// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TableModels.h"

#include "app/AppDelegate.h"
#include "app/ColumnIds.h"
#include "model/Format.h"

#include <QTableView>

// Turns the controller's answers into a Qt table model: a view asks for a cell, data() passes the
// table, column identifier and row to the controller and formats what comes back. Of the
// controller's data only the row count is kept here, and reloadData() brings it up to date, so
// added rows show only after that call. Edits go back through setData(), which stores the value,
// announces the row and then has the nutrients updated. The table given to setTable() tells the
// controller which list is meant, so it is set before the first reload.
DelegateTableModel::DelegateTableModel(AppDelegate *controller, QStringList columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_controller(controller)
    , m_columns(std::move(columns))
{
}

void DelegateTableModel::reloadData()
{
    const int rows = int(m_controller->numberOfRowsInTableView(m_table));
    // Only the difference is announced: going from 3 rows to 5 inserts rows 3 to 4, and going from
    // 5 to 3 removes those two. m_rows changes between the begin and end calls, as Qt requires, so
    // that views and the model agree on the count.
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    // The rows that stayed may hold other values now, so the whole table is announced as changed.
    // With no rows there is no valid corner index to name.
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, columnCount() - 1));
}

int DelegateTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DelegateTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DelegateTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const QString &column = m_columns.at(index.column());
    switch (role) {
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        // Without the null test, a model with no table yet would match a controller table that is
        // also null.
        if (m_table && m_table == m_controller->nutrienttable && column == ColumnId::Amount)
            return nutrientSummary(index.row());
        // The cell holds the index of the unit in the food's list; a screen reader wants its name.
        if (role == Qt::AccessibleTextRole && m_table && m_table == m_controller->logtable && column == ColumnId::Unit
            && size_t(index.row()) < m_controller->foods.size()
            && !m_controller->foods[size_t(index.row())]->curunit().isEmpty())
            return m_controller->foods[size_t(index.row())]->curunit();
        // Other cells have no tool tip, while their accessible text goes on to the displayed
        // value.
        if (role == Qt::ToolTipRole)
            return {};
        [[fallthrough]];
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const QVariant value = m_controller->objectValueForTableColumn(m_table, column, index.row());
        // A floating-point value of 45.4 is given as the text 45; other types pass through as they
        // are.
        if (value.typeId() == QMetaType::Float || value.typeId() == QMetaType::Double)
            return formatFixed(value.toDouble(), 0);
        return value;
    }
    case Qt::TextAlignmentRole:
        if (column == ColumnId::Amount || column == ColumnId::Energy)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QString DelegateTableModel::nutrientSummary(int row) const
{
    const AppDelegate &c = *m_controller;
    if (row < 0 || row >= c.nutdata.size() || row >= c.nutdataunits.size())
        return {};
    const float amount = c.shownAmount(row);
    // A target of zero, below zero or NaN fails the test that follows, so no percentage is worked
    // out against it.
    const float target = c.rdas[size_t(row)];
    const QString &unit = c.nutdataunits.at(row);
    const QString name = c.nutdata.at(row).trimmed();
    // The same numbers, rounded the same way, as the cell shows.
    if (!(target > 0.0f))
        return tr("%1: %2 %3, no daily value").arg(name, formatFixed(double(amount), 2), unit);
    // All the values go in with one arg() call, so a % in a name is not taken for a placeholder.
    // The 'g' format writes a target of 18 as 18, not 18.00.
    return tr("%1: %2 % of the daily value (%3 of %4 %5)")
        .arg(name, formatFixed(double(c.dailyValueFraction(row) * 100.0f), 0), formatFixed(double(amount), 2),
            QString::number(double(target), 'g', 6), unit);
}

bool DelegateTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    m_controller->setObjectValueForTableColumn(m_table, value, m_columns.at(index.column()), index.row());
    // The edit changed the totals: the summary shows them as soon as the edit ends.
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    m_controller->updateNutrients();
    return true;
}

Qt::ItemFlags DelegateTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // An amount can be typed only where the table has a Unit column as well; an Amount column
    // without one stays read-only.
    if (index.isValid() && m_columns.at(index.column()) == ColumnId::Amount && m_columns.contains(ColumnId::Unit))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant DelegateTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString &column = m_columns.at(section);
    // The column identifier doubles as the header text, except for energy.
    if (role == Qt::DisplayRole)
        return column == ColumnId::Energy ? tr("kcal") : column;
    if (role == Qt::TextAlignmentRole && (column == ColumnId::Amount || column == ColumnId::Energy))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}
