// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <memory>

class FoodSearch;
class QItemSelectionModel;

// The catalogue list behind the add-food sheet: its content is the catalogue, its arranged objects the names that
// match the search (all of them, in catalogue order, for an empty search), and the selection is the user's choice.
class FoodListController : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit FoodListController(QObject *parent = nullptr);
    ~FoodListController() override;

    void setContent(const QStringList &content);
    const QStringList &content() const { return m_content; }

    // The selection model of the view that shows the list.
    void setSelectionModel(QItemSelectionModel *selection) { m_selection = selection; }

    QString filterString() const { return m_filter; }
    // Narrows the list to the matches of the query, best first, and selects the best one (none for an empty query).
    void setFilterString(const QString &query);

    QStringList arrangedObjects() const;
    // The selected names, in the order in which the list shows them.
    QStringList selectedObjects() const;
    void setSelectedObjects(const QStringList &names);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QString nameAt(int row) const;

    QStringList m_content;
    QString m_filter;
    QList<int> m_arranged; // indices into m_content; empty and unused while there is no filter
    bool m_filtered = false;
    std::unique_ptr<FoodSearch> m_search;
    QPointer<QItemSelectionModel> m_selection;
};
