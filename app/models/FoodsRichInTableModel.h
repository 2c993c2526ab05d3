// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/search/NutrientRanking.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of Day ▸ Foods Rich In…: each food with the nutrient per the chosen
// basis and, for a day short of the daily value, the grams that supply what is
// missing and the kcal they cost.
class FoodsRichInTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Name, Value, Measure, Grams, Kcal, ColumnCount };

    explicit FoodsRichInTableModel(QObject *parent = nullptr);

    // The ranking's rows for a nutrient on a basis; `gap` says whether they carry
    // grams and kcal. The measure column is empty unless the basis is the first
    // measure.
    void setRows(const NutrientRanking *ranking, QList<NutrientRanking::Row> rows, int nutrient,
        NutrientRanking::Basis basis, bool gap);
    const QList<NutrientRanking::Row> &rows() const { return m_rows; }
    const NutrientRanking::Food *foodAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const NutrientRanking *m_ranking = nullptr;
    QList<NutrientRanking::Row> m_rows;
    int m_nutrient = 0;
    NutrientRanking::Basis m_basis = NutrientRanking::Basis::Per100Grams;
    bool m_gap = false;
};
