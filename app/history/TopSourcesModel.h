// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/report/ReportFigures.h"

#include <QAbstractTableModel>

// The foods that gave most of one nutrient over a period, with what they gave and their share of it: the history
// window's table for the nutrient it charts, the same list as the report's "Top sources".
class TopSourcesModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { FoodColumn, AmountColumn, ShareColumn, ColumnCount };
    // The foods listed.
    static constexpr int shown = 10;

    explicit TopSourcesModel(QObject *parent = nullptr);

    // The sources of the nutrient among the period's foods; a nutrient of -1 lists none.
    void setSources(const QList<HistoryFood> &foods, int nutrient);
    int nutrient() const { return m_nutrient; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int m_nutrient = -1;
    QList<ReportFigures::Source> m_sources;
};
