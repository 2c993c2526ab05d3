// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class AppDelegate;
class QTableView;

// What both tables' models share: columns by identifier, a row count that changes only when the controller reloads,
// and the header titles.
class ControllerTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    ControllerTableModel(AppDelegate *controller, QStringList columns, QObject *parent = nullptr);

    // The table the controller knows this model's rows by.
    void setTable(const QTableView *table) { m_table = table; }
    QString identifier(int column) const { return m_columns.value(column); }
    int columnOf(const QString &identifier) const { return int(m_columns.indexOf(identifier)); }

    // Asks the controller for every cell again. Rows are added or taken away at the end only, so a selection
    // that is still valid survives the reload.
    void reloadData();
    // Asks again for the cells of one row.
    void reloadRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    bool isValidCell(const QModelIndex &index) const { return index.isValid() && index.row() < m_rows; }
    // The controller's value of a cell, numbers as whole numbers.
    QVariant cellValue(const QModelIndex &index) const;
    static QVariant alignment(const QString &column);

    AppDelegate *m_controller;
    const QTableView *m_table = nullptr;
    QStringList m_columns;

private:
    int m_rows = 0;
};
