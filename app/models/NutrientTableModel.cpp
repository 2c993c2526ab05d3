// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/NutrientTableModel.h"

#include "app/AppDelegate.h"
#include "app/models/CellText.h"
#include "app/models/ColumnIds.h"
#include "views/ItemRoles.h"

NutrientTableModel::NutrientTableModel(AppDelegate *controller, QObject *parent)
    : ControllerTableModel(controller, ColumnId::nutrientColumns(), parent)
{
}

void NutrientTableModel::cellsWillReload()
{
    // Every change of the day or of the selection reloads the cells: the coverage is worked out once per reload,
    // not again after each run of changed rows that the reload announces.
    m_coverageStale = true;
}

QList<int> NutrientTableModel::selectedEntries() const
{
    // Before the window is laid out there is no log, and nothing selected.
    return m_controller->logtable ? m_controller->selectedRowIndexes() : QList<int>();
}

const NutrientCoverage &NutrientTableModel::coverage() const
{
    if (m_coverageStale) {
        m_coverage = {};
        const QList<int> rows = selectedEntries();
        if (rows.isEmpty()) {
            for (const std::unique_ptr<Food> &entry : m_controller->foods)
                m_coverage.add(*entry);
        } else {
            for (int r : rows) {
                if (r >= 0 && size_t(r) < m_controller->foods.size())
                    m_coverage.add(*m_controller->foods[size_t(r)]);
            }
        }
        m_coverageStale = false;
    }
    return m_coverage;
}

QString NutrientTableModel::unknownText(int row) const
{
    const bool selection = !selectedEntries().isEmpty();
    return coverage().description(row, selection ? tr("the selection's weight") : tr("the day's weight"));
}

QVariant NutrientTableModel::data(const QModelIndex &index, int role) const
{
    if (!isValidCell(index))
        return {};
    const QString &column = m_columns.at(index.column());
    const bool amount = column == ColumnId::Amount;
    // The totals count a value the data does not give as 0: such a figure is marked, and its tool tip says how much.
    const auto unknown = [&] { return amount ? unknownText(index.row()) : QString(); };
    const auto withUnknown = [&](const QString &summary) {
        const QString note = unknown();
        return note.isNull() ? summary : summary + u'\n' + note;
    };
    switch (role) {
    case Qt::AccessibleTextRole:
        return amount ? QVariant(withUnknown(nutrientSummary(index.row()) + aboveLimitText(index.row())))
                      : cellValue(index);
    case Qt::ToolTipRole:
        if (amount)
            return withUnknown(nutrientSummary(index.row()) + aboveLimitText(index.row()));
        return column == ColumnId::Name ? upperLimitText(index.row()) : QVariant();
    case ItemRole::AboveUpperLimit:
        return amount ? QVariant(m_controller->isAboveUpperLimit(index.row())) : QVariant();
    case Qt::DisplayRole:
        if (amount && coverage().hasUnknown(index.row()))
            return cellValue(index).toString() + NutrientCoverage::mark();
        return cellValue(index);
    case Qt::EditRole:
        return cellValue(index);
    case ItemRole::Fraction:
        return amount ? QVariant(m_controller->dailyValueFraction(index.row())) : QVariant();
    case Qt::TextAlignmentRole:
        return alignment(column);
    default:
        return {};
    }
}

QVariant NutrientTableModel::upperLimitText(int row) const
{
    const std::optional<DailyValuePresets::UpperLimit> limit = m_controller->upperLimit(row);
    if (!limit || row >= m_controller->nutdata.size() || row >= m_controller->nutdataunits.size())
        return {};
    return tr("%1: %2").arg(
        m_controller->nutdata.at(row).trimmed(), limit->describe(m_controller->nutdataunits.at(row)));
}

QString NutrientTableModel::aboveLimitText(int row) const
{
    if (!m_controller->isAboveUpperLimit(row))
        return {};
    const std::optional<DailyValuePresets::UpperLimit> limit = m_controller->upperLimit(row);
    return tr("; above the upper limit of %1 %2")
        .arg(QString::number(double(limit->value), 'g', 6), m_controller->nutdataunits.at(row));
}

QString NutrientTableModel::nutrientSummary(int row) const
{
    const AppDelegate &c = *m_controller;
    if (row < 0 || row >= c.nutdata.size() || row >= c.nutdataunits.size())
        return {};
    const float amount = c.shownAmount(row);
    const float target = c.rdas[size_t(row)];
    const QString &unit = c.nutdataunits.at(row);
    const QString name = c.nutdata.at(row).trimmed();
    // The same numbers, rounded the same way, as the cell shows.
    if (!(target > 0.0f))
        return tr("%1: %2, no daily value set").arg(name, CellText::nutrientAmount(amount, unit));
    // The bar keeps its colours and text; its tool tip says what the value is and where the day stands against it.
    const DailyValueAims::Aim aim = c.dailyValueAims()[size_t(row)];
    return tr("%1: %2 of the daily value (%3 of %4 %5), %6: %7")
        .arg(name, CellText::percentage(c.dailyValueFraction(row)), CellText::amount(amount),
            QString::number(double(target), 'g', 6), unit, DailyValueAims::label(aim),
            DailyValueAims::standingText(aim, DailyValueAims::standing(aim, amount, target)));
}
