// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <memory>

class FoodSearch;
class QItemSelectionModel;

// The catalogue list behind the add-food sheet: its content is the catalogue, its arranged objects the names that
// match the search (all of them, in catalogue order, for an empty search), and the selection is the user's choice.
// With an empty search the list starts with the recent foods, marked by ItemRole::Recent, above the catalogue; with
// none (a new diary), with a few everyday foods instead.
class FoodListController : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit FoodListController(QObject *parent = nullptr);
    ~FoodListController() override;

    // A new content keeps the search index of the names it starts with as before, so that a change to the own foods
    // after the catalogue costs little.
    void setContent(const QStringList &content);
    // Builds the search index now, when there is time (after the first paint), instead of at the first keystroke.
    void prepareSearch();
    bool isSearchPrepared() const { return m_search != nullptr; }
    const QStringList &content() const { return m_content; }
    // The names of the content that are the user's own foods; they are searched and ranked like the rest.
    void setOwnFoods(const QSet<QString> &names);
    bool isOwnFood(const QString &name) const { return m_own.contains(name); }

    // The selection model of the view that shows the list.
    void setSelectionModel(QItemSelectionModel *selection) { m_selection = selection; }

    QString filterString() const { return m_filter; }
    // Narrows the list to the matches of the query, best first, and selects the best one (none for an empty query).
    void setFilterString(const QString &query);

    // The foods logged lately, most often first; those that are not in the content are left out. They head the list
    // while the search is empty; a selection of catalogue names survives the change.
    void setRecentObjects(const QStringList &names);
    QStringList recentObjects() const;
    // The foods that head the list in place of the recent ones while there are none: everyday foods, so that a first
    // look shows bread and milk rather than the alphabet's first page. Those not in the content are left out.
    void setStarterObjects(const QStringList &names);
    bool hasStarterObjects() const { return !m_starters.isEmpty(); }

    // The catalogue names the list shows, below the recent foods when there are any.
    QStringList arrangedObjects() const;
    // The selected names, each once, in the order in which the list shows them.
    QStringList selectedObjects() const;
    // Selects the catalogue rows of these names.
    void setSelectedObjects(const QStringList &names);
    // The name of a row of the list.
    QString nameAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // The rows above the catalogue while the search is empty: the recent foods, else the starters.
    const QList<int> &headRows() const { return m_recent.isEmpty() ? m_starters : m_recent; }
    int recentRows() const { return m_filtered ? 0 : int(headRows().size()); }
    QList<int> contentIndexes(const QStringList &names) const;
    // Replaces the recent foods or the starters; `shown` says whether the list shows them now, and so resets (keeping
    // the selection).
    void setHeadList(QList<int> &list, const QList<int> &rows, bool shown);
    // How many names the content starts with that are the built-in catalogue's, in its order; 0 when it does not
    // start with the whole catalogue.
    qsizetype catalogueRows() const;

    QStringList m_content;
    QSet<QString> m_own;
    QString m_filter;
    QList<int> m_arranged; // indices into m_content; empty and unused while there is no filter
    QList<int> m_recent; // indices into m_content
    QList<int> m_starters; // indices into m_content
    bool m_filtered = false;
    std::unique_ptr<FoodSearch> m_search;
    QPointer<QItemSelectionModel> m_selection;
};
