// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QStringList>

#include <functional>

class Preferences;

// The foods of the last days' records, for the top of the add-food sheet's list.
namespace RecentFoods {

constexpr int defaultDays = 30;
constexpr int defaultLimit = 20;

// The names logged on the `days` days up to and including `today`, most often logged first, then the most recently
// logged, then by name; at most `limit` of them. Only those days' records are read, so a long diary costs no more
// than a short one; an element that is no food archive is skipped.
QStringList fromStore(const Preferences &store, QDate today, int days = defaultDays, int limit = defaultLimit);
// The same over day records as a reader beside the program reads them: `record` gives a day's stored value.
QStringList fromRecords(
    const std::function<QByteArray(QDate)> &record, QDate today, int days = defaultDays, int limit = defaultLimit);

} // namespace RecentFoods
