// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/LogTableModel.h"

#include "app/AppDelegate.h"
#include "app/models/ColumnIds.h"
#include "model/base/FloatValue.h"
#include "model/base/Format.h"
#include "views/ItemRoles.h"

LogTableModel::LogTableModel(AppDelegate *controller, QObject *parent)
    : ControllerTableModel(controller, ColumnId::logColumns(), parent)
{
}

QString LogTableModel::unitTitle(int row) const
{
    if (row < 0 || row >= int(m_controller->foods.size()))
        return {};
    Food &entry = *m_controller->foods[size_t(row)];
    // The unit names as getUnitNames() lists them, looked through without making the list: every cell of a long day
    // asks at each reload.
    const QList<std::pair<QString, float>> &units = entry.unitsAsRead();
    const QString curunit = entry.curunit();
    qsizetype shown = units.size() - 1;
    while (shown >= 0 && units.at(shown).first != curunit)
        --shown;
    // The unit as a person reads it: "½ cup" for the stored "0 cup".
    return entry.shownUnit(shown >= 0 ? units.at(shown).first : units.value(0).first);
}

QVariant LogTableModel::data(const QModelIndex &index, int role) const
{
    if (!isValidCell(index))
        return {};
    const QString &column = m_columns.at(index.column());
    const bool unit = column == ColumnId::Unit;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return unit ? QVariant(unitTitle(index.row())) : cellValue(index);
    case Qt::EditRole:
    case ItemRole::UnitIndex:
        return cellValue(index);
    case Qt::ToolTipRole:
        // The weight of the entry, whatever its unit; names and units cut by their column are the view's.
        if (column == ColumnId::Amount && size_t(index.row()) < m_controller->foods.size()) {
            const float grams = m_controller->foods[size_t(index.row())]->getGrams();
            return tr("%1 g").arg(formatFixed(double(grams), grams < 10.0f ? 1 : 0));
        }
        return {};
    case Qt::TextAlignmentRole:
        return alignment(column);
    default:
        return {};
    }
}

bool LogTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isValidCell(index) || role != Qt::EditRole)
        return false;
    // The controller changes the entry and reloads what shows it; an amount it refused leaves the entry's record
    // as it was.
    const QByteArray before = m_controller->curdatefoods.value(index.row());
    m_controller->setObjectValueForTableColumn(m_table, value, m_columns.at(index.column()), index.row());
    if (m_controller->curdatefoods.value(index.row()) != before)
        return true;
    // Unchanged: accepted only when it was the amount the entry has.
    const std::optional<float> typed
        = value.typeId() == QMetaType::QString ? typedFloatValue(value.toString()) : std::optional(value.toFloat());
    return typed && index.row() < int(m_controller->foods.size())
        && *typed == m_controller->foods[size_t(index.row())]->curamount();
}

Qt::ItemFlags LogTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && m_columns.at(index.column()) == ColumnId::Amount)
        flags |= Qt::ItemIsEditable;
    return flags;
}
