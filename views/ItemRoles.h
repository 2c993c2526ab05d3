// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// The roles that the tables' models answer beyond Qt's own, shared by the models and the delegates that paint them.
namespace ItemRole {

// The daily-value fraction of a summary row (a float; 1.0 is 100 %), which its bar shows.
inline constexpr int Fraction = Qt::UserRole + 1;
// The position of a log entry's unit in its food's unit list (an integer).
inline constexpr int UnitIndex = Qt::UserRole + 2;
// Whether a summary row's amount is above the nutrient's tolerable upper intake level (a bool), which its cell marks.
inline constexpr int AboveUpperLimit = Qt::UserRole + 3;
// A row of the add-food list that is one of the recent foods above the catalogue (a bool).
inline constexpr int Recent = Qt::UserRole + 4;
// A row of the add-food list that is one of the user's own foods (a bool).
inline constexpr int OwnFood = Qt::UserRole + 5;

} // namespace ItemRole
