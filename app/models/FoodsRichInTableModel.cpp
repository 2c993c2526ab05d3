// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/FoodsRichInTableModel.h"

#include "model/base/Format.h"
#include "model/food/NutrientTable.h"

#include <cmath>

namespace {

// Two significant decimals for small amounts, fewer for large ones, as the
// summary shows amounts.
QString amountText(float value)
{
    const float magnitude = std::fabs(value);
    return formatFixed(value, magnitude >= 100.0f ? 0 : magnitude >= 10.0f ? 1 : 2);
}

} // namespace

FoodsRichInTableModel::FoodsRichInTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void FoodsRichInTableModel::setRows(const NutrientRanking *ranking, QList<NutrientRanking::Row> rows, int nutrient,
    NutrientRanking::Basis basis, bool gap)
{
    beginResetModel();
    m_ranking = ranking;
    m_rows = std::move(rows);
    m_nutrient = nutrient;
    m_basis = basis;
    m_gap = gap;
    endResetModel();
}

const NutrientRanking::Food *FoodsRichInTableModel::foodAt(int row) const
{
    if (!m_ranking || row < 0 || row >= m_rows.size())
        return nullptr;
    return &m_ranking->foods().at(size_t(m_rows.at(row).food));
}

// Qt's table-model overrides, in the shape that each of the program's table models gives them: they share Qt's
// interface, not logic, and a common base would take no more than the column count from them.
int FoodsRichInTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FoodsRichInTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FoodsRichInTableModel::data(const QModelIndex &index, int role) const
{
    const NutrientRanking::Food *food = foodAt(index.row());
    if (!food)
        return {};
    const NutrientRanking::Row &row = m_rows.at(index.row());
    if (role == Qt::TextAlignmentRole && index.column() != Name && index.column() != Measure)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == Measure && m_basis == NutrientRanking::Basis::PerMeasure)
        return tr("%1 g").arg(formatFixed(food->measureGrams, 0));
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Name:
        return food->own ? tr("%1 (yours)").arg(food->name) : food->name;
    case Value:
        return QString(amountText(row.value) + u' ' + NutrientTable::unit(m_nutrient));
    case Measure:
        return m_basis == NutrientRanking::Basis::PerMeasure ? food->measure : QString();
    case Grams:
        return m_gap ? tr("%1 g").arg(formatFixed(row.grams, row.grams < 10.0f ? 1 : 0)) : QString();
    case Kcal:
        return m_gap ? formatFixed(row.kcal, 0) : QString();
    default:
        return {};
    }
}

// The columns' titles, in the one switch that each table model has: every model names its own columns.
QVariant FoodsRichInTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Food");
    case Value:
        switch (m_basis) {
        case NutrientRanking::Basis::Per100Grams:
            return tr("In 100 g");
        case NutrientRanking::Basis::Per100Kcal:
            return tr("In 100 kcal");
        case NutrientRanking::Basis::PerMeasure:
            return tr("In the measure");
        }
        return {};
    case Measure:
        return tr("First measure");
    case Grams:
        return tr("Fills the gap");
    case Kcal:
        return tr("Costs kcal");
    default:
        return {};
    }
}
