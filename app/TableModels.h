// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class AppDelegate;
class QTableView;

// A thin model: row counts and cell values come from the controller, by column identifier.
class DelegateTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    DelegateTableModel(AppDelegate *controller, QStringList columns, QObject *parent = nullptr);

    void setTable(QTableView *table) { m_table = table; }
    QString identifier(int column) const { return m_columns.value(column); }
    int columnOf(const QString &identifier) const { return int(m_columns.indexOf(identifier)); }

    // Asks the controller for every cell again. Rows are added or taken away at the end only, so a selection
    // that is still valid survives the reload.
    void reloadData();

    // What a nutrient's bar shows, in words, for screen readers and the tool tip:
    // "Iron: 45 % of the daily value (8.10 of 18 mg)".
    QString nutrientSummary(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    AppDelegate *m_controller;
    QTableView *m_table = nullptr;
    QStringList m_columns;
    int m_rows = 0;
};
