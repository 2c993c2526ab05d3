// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ControllerTableModel.h"

#include "app/AppDelegate.h"
#include "app/ColumnIds.h"
#include "model/Format.h"

// Serves a table whose cells come from the controller, while the row count is a cached number that
// moves only inside reloadData(). A reload first settles the rows, then compares each cell's
// painted roles with the values last reported and signals the runs that differ. takeCell() makes
// that comparison and updates the store, for a full reload and a single row alike. It reads
// through the virtual data(), for which cellValue() and alignment() are the helpers.
ControllerTableModel::ControllerTableModel(AppDelegate *controller, QStringList columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_controller(controller)
    , m_columns(std::move(columns))
{
}

void ControllerTableModel::reloadData()
{
    const int rows = int(m_controller->numberOfRowsInTableView(m_table));
    // From 3 rows to 5, rows 3 to 4 are inserted; from 5 to 3 the same two are removed. m_rows has
    // to change between the begin and end calls, or attached views lose step with the model.
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    const QList<int> roles = paintedRoles();
    const int columns = columnCount();
    // Rows lie one after another, so a resize at the end keeps the values of the rows that stay.
    // New slots hold invalid variants, which differ from any valid value.
    m_reported.resize(qsizetype(m_rows) * columns * roles.size());
    // Each run of changed cells in a row is one signal.
    bool announced = false;
    for (int row = 0; row < m_rows; ++row) {
        int first = -1;
        for (int column = 0; column < columns; ++column) {
            const bool changed = takeCell(row, column, roles);
            if (changed && first < 0)
                first = column;
            if (!changed && first >= 0) {
                emit dataChanged(index(row, first), index(row, column - 1));
                first = -1;
                announced = true;
            }
        }
        // A run that reaches the last column meets no unchanged cell to end it, so it is closed
        // here.
        if (first >= 0) {
            emit dataChanged(index(row, first), index(row, columns - 1));
            announced = true;
        }
    }
    // A reload that changed nothing is still told to those who follow the model; one cell repaints for it.
    if (!announced && m_rows > 0)
        emit dataChanged(index(0, 0), index(0, 0));
}

bool ControllerTableModel::takeCell(int row, int column, const QList<int> &roles)
{
    const QModelIndex cell = index(row, column);
    // With 3 columns and 4 roles, row 2, column 1 starts at slot (2 * 3 + 1) * 4 = 28.
    QVariant *reported = m_reported.data() + (qsizetype(row) * columnCount() + column) * roles.size();
    bool changed = false;
    for (qsizetype k = 0; k < roles.size(); ++k) {
        QVariant value = data(cell, roles.at(k));
        // QVariant can find an int 1 equal to a double 1.0, so the types are compared too. The
        // loop does not stop at the first difference, because every role's slot must be brought up
        // to date.
        if (reported[k] != value || reported[k].typeId() != value.typeId()) {
            reported[k] = std::move(value);
            changed = true;
        }
    }
    return changed;
}

void ControllerTableModel::reloadRow(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    const QList<int> roles = paintedRoles();
    // Until a reload has sized the store for this many rows, takeCell() would index past its end.
    // Storing the values here keeps the next reload from announcing them again.
    if (m_reported.size() == qsizetype(m_rows) * columnCount() * roles.size()) {
        for (int column = 0; column < columnCount(); ++column)
            takeCell(row, column, roles);
    }
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int ControllerTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ControllerTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ControllerTableModel::cellValue(const QModelIndex &index) const
{
    const QVariant value = m_controller->objectValueForTableColumn(m_table, m_columns.at(index.column()), index.row());
    // Floating-point values become text without decimals; other types, integers included, pass
    // through unchanged.
    if (value.typeId() == QMetaType::Float || value.typeId() == QMetaType::Double)
        return formatFixed(value.toDouble(), 0);
    return value;
}

QVariant ControllerTableModel::alignment(const QString &column)
{
    if (column == ColumnId::Amount || column == ColumnId::Energy)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
}

QVariant ControllerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString &column = m_columns.at(section);
    if (role == Qt::DisplayRole)
        return column == ColumnId::Energy ? tr("kcal") : column;
    if (role == Qt::TextAlignmentRole && (column == ColumnId::Amount || column == ColumnId::Energy))
        return alignment(column);
    return QAbstractTableModel::headerData(section, orientation, role);
}
