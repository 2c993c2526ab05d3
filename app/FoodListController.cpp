// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FoodListController.h"

#include "app/SelectedRows.h"
#include "model/Bundle.h"
#include "model/FoodSearch.h"

#include <QItemSelectionModel>

// Presents a list of names either whole or narrowed to search matches, which are held as indices
// into the content rather than as copied names. m_filtered decides which of the two rowCount() and
// nameAt() read, so selection and display work on row numbers alone. setContent() starts over
// without a filter, while setFilterString() rebuilds the indices and, given a selection model,
// selects the first match.
FoodListController::FoodListController(QObject *parent)
    : QAbstractListModel(parent)
{
}

FoodListController::~FoodListController() = default;

void FoodListController::setContent(const QStringList &content)
{
    beginResetModel();
    m_content = content;
    // The search was built from the old content and its indices would point at wrong names in the
    // new one; the next query builds it again.
    m_search.reset();
    m_filter.clear();
    m_filtered = false;
    m_arranged.clear();
    endResetModel();
}

void FoodListController::setFilterString(const QString &query)
{
    if (query == m_filter)
        return;
    beginResetModel();
    m_filter = query;
    // A query of nothing but spaces shows the whole list, though m_filter keeps the text as typed.
    m_filtered = !query.trimmed().isEmpty();
    if (m_filtered) {
        // Built at the first search, so that start-up does not pay for it.
        if (!m_search)
            m_search = std::make_unique<FoodSearch>(m_content, SearchTerms::load(Bundle::mainBundle()));
        m_arranged = m_search->match(query);
    } else {
        m_arranged.clear();
    }
    endResetModel();
    // A model reset clears the selection, so the best match can be selected only after
    // endResetModel().
    if (m_selection && m_filtered && rowCount() > 0) {
        const QModelIndex best = index(0);
        m_selection->setCurrentIndex(best, QItemSelectionModel::ClearAndSelect);
    }
}

QStringList FoodListController::arrangedObjects() const
{
    if (!m_filtered)
        return m_content;
    QStringList names;
    names.reserve(m_arranged.size());
    for (int i : m_arranged)
        names.append(m_content.at(i));
    return names;
}

QStringList FoodListController::selectedObjects() const
{
    QStringList names;
    for (int row : selectedRows(m_selection))
        names.append(nameAt(row));
    return names;
}

void FoodListController::setSelectedObjects(const QStringList &names)
{
    if (!m_selection)
        return;
    // Names that the current filter hides have no row here and drop out of the selection.
    QItemSelection selection;
    for (int row = 0; row < rowCount(); ++row) {
        if (names.contains(nameAt(row)))
            selection.select(index(row), index(row));
    }
    m_selection->select(selection, QItemSelectionModel::ClearAndSelect);
}

int FoodListController::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_filtered ? m_arranged.size() : m_content.size());
}

QVariant FoodListController::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
        return nameAt(index.row());
    return {};
}

QString FoodListController::nameAt(int row) const
{
    return m_filtered ? m_content.at(m_arranged.at(row)) : m_content.at(row);
}
