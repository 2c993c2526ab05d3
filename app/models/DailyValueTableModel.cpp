// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/DailyValueTableModel.h"

#include "model/base/Format.h"
#include "model/day/DailyValuePresets.h"
#include "model/food/NutrientTable.h"

#include <utility>

// Presents one row per nutrient and keeps no values of its own: the row number is the nutrient
// index handed to the stored callbacks. Reads go through data(), which asks the value callback and
// aim() each time; edits go through setData(), which passes them on and then announces the cell so
// that views ask again. The value and edit callbacks are called without a test, so both must be
// set, while the aim pair may stay empty until setAims().
DailyValueTableModel::DailyValueTableModel(ValueOf valueOf, Edit edit, QObject *parent)
    : QAbstractTableModel(parent)
    , m_valueOf(std::move(valueOf))
    , m_edit(std::move(edit))
{
}

void DailyValueTableModel::setAims(AimOf aimOf, SetAim setAim)
{
    m_aimOf = std::move(aimOf);
    m_setAim = std::move(setAim);
    emit dataChanged(index(0, AimColumn), index(NutrientTable::count - 1, AimColumn));
}

DailyValueAims::Aim DailyValueTableModel::aim(int nutrient) const
{
    // The built-in list is indexed directly, so the nutrient must be a valid row from 0 to
    // NutrientTable::count - 1.
    return m_aimOf ? m_aimOf(nutrient) : DailyValueAims::defaults()[size_t(nutrient)];
}

void DailyValueTableModel::valuesChanged()
{
    // The announced block runs from the value column through the unit to the aim, so aims changed
    // along with the values are asked again too.
    emit dataChanged(index(0, ValueColumn), index(NutrientTable::count - 1, AimColumn));
}

// Qt's table-model overrides, in the shape that each of the program's table models gives them: they share Qt's
// interface, not logic, and a common base would take no more than the column count from them.
int DailyValueTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NutrientTable::count;
}

int DailyValueTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DailyValueTableModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes, so the row can serve as a nutrient index
    // below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    if (role == Qt::TextAlignmentRole && index.column() == ValueColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == AimRole && index.column() == AimColumn)
        return int(aim(row));
    // The tip depends on the row alone, so each column of a nutrient shows the same one.
    if (role == Qt::ToolTipRole) {
        const DailyValuePresets &presets = DailyValuePresets::standard();
        QString tip;
        switch (aim(row)) {
        case DailyValueAims::Aim::AtLeast:
            tip = tr("A target to reach: a day short of it is short");
            break;
        case DailyValueAims::Aim::AtMost:
            tip = tr("A limit to stay under: a day under it is good, and no food is suggested for it");
            break;
        case DailyValueAims::Aim::About:
            tip = tr("A balance: on target within 10 % either way");
            break;
        }
        const QString note = presets.aimNote(row);
        return note.isEmpty() ? tip : tip + u"; "_qs + note;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return NutrientTable::shownName(row);
    case ValueColumn:
        // Display and edit roles share this text: a value of 2.5 shows as "2.50", and an editor
        // starts from "2.50" as well.
        return formatFixed(double(m_valueOf(row)), 2);
    case UnitColumn:
        return NutrientTable::unit(row);
    case AimColumn:
        return DailyValueAims::label(aim(row));
    default:
        return {};
    }
}

bool DailyValueTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Without an aim setter this branch is skipped, and the column test further down refuses the
    // edit.
    if (index.column() == AimColumn && (role == AimRole || role == Qt::EditRole) && m_setAim
        && checkIndex(index, CheckIndexOption::IndexIsValid)) {
        // The aim as its int, or as its stored or shown words.
        std::optional<DailyValueAims::Aim> aim;
        // The range is checked before the cast: an int one past About leaves the aim empty, and
        // the edit is refused.
        if (role == AimRole && value.toInt() >= 0 && value.toInt() <= int(DailyValueAims::Aim::About))
            aim = DailyValueAims::Aim(value.toInt());
        // Words must match a label or key exactly, including case.
        for (DailyValueAims::Aim a :
            { DailyValueAims::Aim::AtLeast, DailyValueAims::Aim::AtMost, DailyValueAims::Aim::About })
            if (role == Qt::EditRole
                && (value.toString() == DailyValueAims::label(a) || value.toString() == DailyValueAims::key(a)))
                aim = a;
        if (!aim)
            return false;
        m_setAim(index.row(), *aim);
        emit dataChanged(index, index);
        return true;
    }
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != ValueColumn)
        return false;
    // The edit runs before the signal, because views answer it by reading the value again.
    const bool taken = m_edit(index.row(), value.toString());
    // Refused or not, the cell shows the value as it is now, as the value field does.
    emit dataChanged(index, index);
    return taken;
}

Qt::ItemFlags DailyValueTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The aim cell is editable under the same condition on which setData() accepts an aim.
    if (index.isValid() && (index.column() == ValueColumn || (index.column() == AimColumn && m_setAim)))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// The columns' titles, in the one switch that each table model has: every model names its own columns.
QVariant DailyValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers fall to Qt's default, which numbers rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return tr("Nutrient");
    case ValueColumn:
        return tr("Daily value");
    case UnitColumn:
        return tr("Unit");
    case AimColumn:
        return tr("Aim");
    default:
        return {};
    }
}
