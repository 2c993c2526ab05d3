// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Column identifiers of both tables; the controller tells columns apart by these alone. Each is one named constant,
// as the store's keys are in model/store/PreferenceKeys.h: the two headers look alike by design.
namespace ColumnId {

inline const QString Name = QStringLiteral("Name");
inline const QString Amount = QStringLiteral("Amount");
inline const QString Unit = QStringLiteral("Unit");
// Any identifier other than the three above shows the entry's energy in the log table.
inline const QString Energy = QStringLiteral("Energy");

inline QStringList logColumns()
{
    return { Name, Amount, Unit, Energy };
}

inline QStringList nutrientColumns()
{
    return { Name, Amount };
}

} // namespace ColumnId
