// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/DiaryChange.h"

#include "model/base/CborItem.h"
#include "model/food/Bundle.h"
#include "model/store/DayStore.h"
#include "model/store/UserFoods.h"

#include <QCborArray>
#include <QCborValue>

QCborValue DiaryChange::Day::record(bool after) const
{
    const std::optional<QCborValue> value = CborItem::decode(after ? this->after : before.value_or(QByteArray()));
    return value && value->isArray() ? *value : QCborValue(QCborArray());
}

bool DiaryChange::write(const Diary &diary, bool after, QString *error) const
{
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const auto restoreFood = [&diary](const QString &current, const std::optional<Preferences::FoodRow> &row) {
        return diary.restoreFood ? diary.restoreFood(current, row) : diary.foods.restoreRow(current, row);
    };
    if (after) {
        for (const Preferences::FoodRow &row : addedFoods) {
            if (!restoreFood(QString(), row))
                return failed(diary.foods.errorString());
        }
    }
    QList<std::pair<QString, QCborValue>> records;
    for (const Day &day : days)
        records.append({ day.key, day.record(after) });
    // One transaction for the days; what does not reach the file stays in the day store for its next write.
    const bool written = diary.days.write(records);
    if (diary.daysWritten)
        diary.daysWritten();
    if (!written)
        return failed(diary.days.errorString());
    if (!after) {
        for (const Preferences::FoodRow &row : addedFoods) {
            if (!restoreFood(row.name, std::nullopt))
                return failed(diary.foods.errorString());
        }
    }
    return true;
}

bool DiaryChange::write(Preferences &store, bool after, QString *error) const
{
    // Writing reads no food file and checks no name against the catalogue: a bundle of no folder is enough.
    static const Bundle noFiles(QStringLiteral("/nonexistent"));
    DayStore days(&store, noFiles);
    UserFoods foods(&store, noFiles, {});
    return write({ days, foods }, after, error);
}
