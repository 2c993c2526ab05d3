// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/TopSourcesModel.h"

TopSourcesModel::TopSourcesModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TopSourcesModel::setSources(const QList<HistoryFood> &foods, int nutrient)
{
    beginResetModel();
    m_nutrient = nutrient;
    m_sources = nutrient >= 0 && nutrient < NutrientTable::count ? ReportFigures::topSources(foods, nutrient, shown)
                                                                 : QList<ReportFigures::Source>();
    endResetModel();
}

// Qt's table-model overrides, in the shape that each of the program's table models gives them: they share Qt's
// interface, not logic, and a common base would take no more than the column count from them.
int TopSourcesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sources.size());
}

int TopSourcesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TopSourcesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ReportFigures::Source &source = m_sources.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case FoodColumn:
            return source.food;
        case AmountColumn:
            return QStringLiteral("%1 %2").arg(source.amount, 0, 'f', 2).arg(NutrientTable::unit(m_nutrient));
        case ShareColumn:
            return QStringLiteral("%1 %").arg(source.share * 100.0, 0, 'f', 0);
        }
        break;
    case Qt::ToolTipRole:
        if (index.column() == FoodColumn)
            return source.food;
        break;
    case Qt::TextAlignmentRole:
        if (index.column() != FoodColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
    return {};
}

// The columns' titles, in the one switch that each table model has: every model names its own columns.
QVariant TopSourcesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case FoodColumn:
        return m_nutrient >= 0 ? tr("Top sources of %1").arg(NutrientTable::shownName(m_nutrient)) : tr("Top sources");
    case AmountColumn:
        return tr("Over the period");
    case ShareColumn:
        return tr("Share");
    }
    return {};
}
