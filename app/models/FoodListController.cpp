// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/FoodListController.h"

#include "app/models/SelectedRows.h"
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/search/FoodSearch.h"
#include "views/ItemRoles.h"

#include <QItemSelectionModel>

#include <algorithm>

FoodListController::FoodListController(QObject *parent)
    : QAbstractListModel(parent)
{
}

FoodListController::~FoodListController() = default;

void FoodListController::setContent(const QStringList &content)
{
    beginResetModel();
    // The names the list shares with the new one at its start (the catalogue, when an own food after it changed)
    // keep their part of the search index; only the rest is indexed again.
    if (m_search) {
        qsizetype common = 0;
        const qsizetype shorter = std::min(content.size(), m_content.size());
        while (common < shorter && content.at(common) == m_content.at(common))
            ++common;
        m_search->replaceNamesFrom(common, content.mid(common));
    }
    m_content = content;
    m_filter.clear();
    m_filtered = false;
    m_arranged.clear();
    m_recent.clear();
    m_starters.clear();
    endResetModel();
}

void FoodListController::prepareSearch()
{
    if (m_search)
        return;
    // A content that starts with the built-in catalogue (the very names, not copies) reads the build's index of it
    // and indexes only what follows; the catalogue's text is then not read at all.
    if (const qsizetype catalogue = catalogueRows(); catalogue > 0) {
        m_search = FoodSearch::readCatalogueIndex(Bundle::mainBundle());
        if (m_search && m_content.size() > catalogue)
            m_search->replaceNamesFrom(catalogue, m_content.sliced(catalogue));
    }
    if (!m_search)
        m_search = std::make_unique<FoodSearch>(m_content, SearchTerms::load(Bundle::mainBundle()));
}

qsizetype FoodListController::catalogueRows() const
{
    // The built-in catalogue's very names (not copies) at the start of the content: compared by where their text
    // lies, which reads none of it.
    const QStringList catalogue = Catalogue::names();
    if (m_content.size() < catalogue.size())
        return 0;
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        if (m_content.at(i).constData() != catalogue.at(i).constData())
            return 0;
    }
    return catalogue.size();
}

QList<int> FoodListController::contentIndexes(const QStringList &names) const
{
    // The few names asked for (as the sheet opens) are looked up in the catalogue by its order and among the rest one
    // by one, rather than by an index of thousands of names, or a pass that reads them all.
    const qsizetype catalogue = catalogueRows();
    const auto catalogueBegin = m_content.cbegin();
    const auto catalogueEnd = catalogueBegin + catalogue;
    const QString suffix = QStringLiteral(".xml");
    QList<int> indexes;
    for (const QString &name : names) {
        const QString file = name + suffix;
        const auto it = std::lower_bound(catalogueBegin, catalogueEnd, file,
            [&suffix](const QString &a, const QString &b) { return Catalogue::compareFileNames(a + suffix, b) < 0; });
        qsizetype index = -1;
        if (it != catalogueEnd && *it == name)
            index = it - catalogueBegin;
        for (qsizetype i = catalogue; index < 0 && i < m_content.size(); ++i) {
            if (m_content.at(i) == name)
                index = i;
        }
        if (index >= 0 && !indexes.contains(int(index)))
            indexes.append(int(index));
    }
    return indexes;
}

void FoodListController::setRecentObjects(const QStringList &names)
{
    setHeadList(m_recent, contentIndexes(names), !m_filtered);
}

void FoodListController::setStarterObjects(const QStringList &names)
{
    setHeadList(m_starters, contentIndexes(names), !m_filtered && m_recent.isEmpty());
}

void FoodListController::setHeadList(QList<int> &list, const QList<int> &rows, bool shown)
{
    if (rows == list)
        return;
    if (!shown) {
        list = rows;
        return;
    }
    const QStringList selected = selectedObjects();
    beginResetModel();
    list = rows;
    endResetModel();
    setSelectedObjects(selected);
}

QStringList FoodListController::recentObjects() const
{
    QStringList names;
    for (const int i : m_recent)
        names.append(m_content.at(i));
    return names;
}

void FoodListController::setOwnFoods(const QSet<QString> &names)
{
    m_own = names;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

void FoodListController::setFilterString(const QString &query)
{
    if (query == m_filter)
        return;
    beginResetModel();
    m_filter = query;
    m_filtered = !query.trimmed().isEmpty();
    if (m_filtered) {
        prepareSearch();
        m_arranged = m_search->match(query);
    } else {
        m_arranged.clear();
    }
    endResetModel();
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
    names.removeDuplicates();
    return names;
}

void FoodListController::setSelectedObjects(const QStringList &names)
{
    if (!m_selection)
        return;
    QItemSelection selection;
    for (int row = recentRows(); row < rowCount(); ++row) {
        if (names.contains(nameAt(row)))
            selection.select(index(row), index(row));
    }
    m_selection->select(selection, QItemSelectionModel::ClearAndSelect);
    // The current row is the one previewed: it is the first chosen, or none.
    m_selection->setCurrentIndex(
        selection.isEmpty() ? QModelIndex() : QModelIndex(selection.first().topLeft()), QItemSelectionModel::NoUpdate);
}

int FoodListController::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_filtered ? m_arranged.size() : headRows().size() + m_content.size());
}

QVariant FoodListController::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Starters are no recent foods: they carry no tag.
    const bool recent = index.row() < recentRows() && !m_recent.isEmpty();
    const bool own = !m_own.isEmpty() && m_own.contains(nameAt(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return nameAt(index.row());
    case Qt::ToolTipRole:
        if (own)
            return recent ? tr("%1 (your food, logged recently)").arg(nameAt(index.row()))
                          : tr("%1 (your food)").arg(nameAt(index.row()));
        return recent ? tr("%1 (logged recently)").arg(nameAt(index.row())) : nameAt(index.row());
    case Qt::AccessibleTextRole:
        return nameAt(index.row()) + (own ? tr(", yours") : QString()) + (recent ? tr(", recent") : QString());
    case ItemRole::Recent:
        return recent;
    case ItemRole::OwnFood:
        return own;
    default:
        return {};
    }
}

QString FoodListController::nameAt(int row) const
{
    if (m_filtered)
        return m_content.at(m_arranged.at(row));
    const int recent = recentRows();
    return row < recent ? m_content.at(headRows().at(row)) : m_content.at(row - recent);
}
