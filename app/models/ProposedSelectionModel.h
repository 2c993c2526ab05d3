// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QItemSelectionModel>
#include <functional>

// A selection model that lets a callback decide which rows a click or key press may select.
class ProposedSelectionModel : public QItemSelectionModel
{
    Q_OBJECT
public:
    using Filter = std::function<QItemSelection(const QItemSelection &proposed)>;

    ProposedSelectionModel(QAbstractItemModel *model, Filter filter, QObject *parent = nullptr);

    void select(const QModelIndex &index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command) override;

private:
    Filter m_filter;
};
