// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/ProposedSelectionModel.h"

ProposedSelectionModel::ProposedSelectionModel(QAbstractItemModel *model, Filter filter, QObject *parent)
    : QItemSelectionModel(model, parent)
    , m_filter(std::move(filter))
{
}

void ProposedSelectionModel::select(const QModelIndex &index, QItemSelectionModel::SelectionFlags command)
{
    // An invalid index becomes an empty selection, which goes past the filter below, so
    // ClearAndSelect on no row still clears.
    select(index.isValid() ? QItemSelection(index, index) : QItemSelection(), command);
}

void ProposedSelectionModel::select(const QItemSelection &selection, QItemSelectionModel::SelectionFlags command)
{
    // Clearing is always allowed; only what would be newly selected is proposed.
    if (selection.isEmpty() || !(command & (Select | Toggle))) {
        QItemSelectionModel::select(selection, command);
        return;
    }
    const QItemSelection allowed = m_filter(selection);
    // With everything refused, a plain Select or Toggle leaves the selection as it was.
    // ClearAndSelect goes on with the empty selection, so choosing a refused row deselects the old
    // ones.
    if (allowed.isEmpty() && !(command & Clear))
        return;
    QItemSelectionModel::select(allowed, command);
}
