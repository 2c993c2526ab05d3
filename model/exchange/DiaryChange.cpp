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

Preferences::Batch DiaryChange::batch(bool after) const
{
    Preferences::Batch batch;
    for (const Preferences::FoodRow &row : addedFoods) {
        if (after)
            batch.addedFoods.append(row);
        else
            batch.removedFoods.append(row.name);
    }
    for (const Day &day : days)
        batch.values.append({ day.key, day.record(after) });
    for (const Note &note : notes)
        batch.dayRows.append(after ? note.after : note.before);
    return batch;
}

bool DiaryChange::write(const Diary &diary, bool after, QString *error) const
{
    const bool written = diary.days.writeBatch(batch(after), diary.progress);
    if (!written && error)
        *error = diary.days.errorString();
    // The own foods as the file has them now, read once.
    if (written && !addedFoods.isEmpty() && diary.readFoods)
        diary.foods.load();
    return written;
}

bool DiaryChange::write(Preferences &store, bool after, QString *error) const
{
    // Writing reads no food file and checks no name against the catalogue: a bundle of no folder is enough.
    static const Bundle noFiles(QStringLiteral("/nonexistent"));
    DayStore days(&store, noFiles);
    UserFoods foods(&store, noFiles, {});
    return write({ days, foods }, after, error);
}
