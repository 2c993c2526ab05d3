// SPDX-License-Identifier: GPL-3.0-or-later
// Changes one entry of a diary from a shell, as the day log does (one write, the duplicate rule kept): for the sync
// trial, which edits two diaries on both sides of a sync folder.
//   diary-edit STORE.sqlite3 add|amount DAY FOOD GRAMS
//   diary-edit STORE.sqlite3 remove DAY FOOD
// DAY is YYYY-MM-DD; FOOD a catalogue name. A food the day holds already is not added twice (status 1).
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString verb = args.value(2);
    const bool withGrams = verb == u"add"_qs || verb == u"amount"_qs;
    const QDate day = QDate::fromString(args.value(3), Qt::ISODate);
    bool gramsOk = !withGrams;
    const float grams = withGrams ? args.value(5).toFloat(&gramsOk) : 0.0f;
    if (args.size() != (withGrams ? 6 : 5) || (!withGrams && verb != u"remove"_qs) || !day.isValid() || !gramsOk) {
        std::fprintf(stderr, "usage: diary-edit STORE.sqlite3 add|amount DAY FOOD GRAMS | remove DAY FOOD\n");
        return 2;
    }
    const QString name = args.value(4);
    Preferences store(args.value(1));
    if (!store.open()) {
        std::fprintf(stderr, "diary-edit: %s\n", qPrintable(store.errorString()));
        return 1;
    }
    const Bundle bundle = Bundle::mainBundle();
    const QString key = DayStore::dayKey(day);
    bool ok = true;
    QList<QByteArray> archives;
    int row = -1;
    for (const DayRecord::Stored &entry : DayRecord::stored(store.rawValueForKey(key, &ok))) {
        if (entry.name == name)
            row = int(archives.size());
        archives.append(entry.archive);
    }
    if (!ok) {
        std::fprintf(stderr, "diary-edit: %s\n", qPrintable(store.errorString()));
        return 1;
    }
    if ((verb == u"add"_qs) == (row >= 0)) {
        std::fprintf(stderr, "diary-edit: %s %s on %s\n", qPrintable(name),
            row >= 0 ? "is there already" : "is not there", qPrintable(args.value(3)));
        return 1;
    }
    if (verb == u"remove"_qs) {
        archives.removeAt(row);
    } else {
        Food food(name, bundle);
        food.setCuramount(grams);
        if (row >= 0)
            archives[row] = food.encodeWithCoder();
        else
            archives.append(food.encodeWithCoder());
    }
    if (!store.setObjectForKey(DayRecord::encode(archives), key)) {
        std::fprintf(stderr, "diary-edit: %s\n", qPrintable(store.errorString()));
        return 1;
    }
    return 0;
}
