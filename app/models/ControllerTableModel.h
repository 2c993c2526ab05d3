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
    // that is still valid survives the reload. Only the cells whose painted values changed since they were last
    // reported are announced, so that the view repaints those alone.
    void reloadData();
    // Asks again for the cells of one row, all of them announced.
    void reloadRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // Called as a reload begins, before any cell is asked for: what a model works out from the controller's state
    // is stale from here on.
    virtual void cellsWillReload() { }
    // The roles that the delegates paint a cell from; a cell is announced when one of them changed.
    virtual QList<int> paintedRoles() const { return { Qt::DisplayRole }; }
    bool isValidCell(const QModelIndex &index) const { return index.isValid() && index.row() < m_rows; }
    // The controller's value of a cell, numbers as whole numbers.
    QVariant cellValue(const QModelIndex &index) const;
    static QVariant alignment(const QString &column);
    // Takes the digests that a reload of many new rows left for later.
    bool event(QEvent *event) override;

    AppDelegate *m_controller;
    const QTableView *m_table = nullptr;
    QStringList m_columns;

private:
    // Takes the cell's painted values as reported; true when they differ from what was.
    bool takeCell(int row, int column, const QList<int> &roles);

    int m_rows = 0;
    // A 64-bit digest of each cell's painted values as last reported, row by row: a day of 10,000 entries keeps
    // 8 bytes a cell, not the values themselves.
    QList<quint64> m_reported;
    bool m_takeLaterPosted = false;
};
