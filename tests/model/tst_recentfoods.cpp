// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/DayStore.h"
#include "model/food/Food.h"
#include "model/store/Preferences.h"
#include "model/search/RecentFoods.h"

#include <QCborArray>
#include <QCborMap>
#include <QTemporaryDir>
#include <QTest>

class TestRecentFoods : public QObject
{
    Q_OBJECT

private slots:
    void order();
    void window();
    void limit();
    void damagedRecords();
};

namespace {

// An entry as the day log stores it: 100 g of the food.
QByteArray archive(const QString &name)
{
    return Food(name, Bundle(QString())).encodeWithCoder();
}

// A store in a temporary folder, with day records `back` days before `today`.
struct Diary
{
    QTemporaryDir dir;
    Preferences store { dir.filePath(QStringLiteral("diary.sqlite3")) };
    QDate today { 2026, 3, 31 };

    Diary() { QVERIFY(store.open()); }
    void log(int back, const QStringList &names)
    {
        QCborArray record;
        for (const QString &name : names)
            record.append(archive(name));
        QVERIFY(store.setObjectForKey(record, DayStore::dayKey(today.addDays(-back))));
    }
};

} // namespace

void TestRecentFoods::order()
{
    Diary d;
    d.log(0, { "Milk", "Bread" });
    d.log(1, { "Apple", "Bread" });
    d.log(3, { "Cheese", "Bread", "Apple" });
    d.log(5, { "Zucchini", "Milk" });
    d.log(9, { "Egg" });
    // Bread three times; of the foods logged twice, Milk (last today) before Apple (yesterday); then the foods
    // logged once, the latest first.
    QCOMPARE(RecentFoods::fromStore(d.store, d.today),
        QStringList({ "Bread", "Milk", "Apple", "Cheese", "Zucchini", "Egg" }));
}

// The 30 days up to today: the 30th day back is out, and so is a day after today.
void TestRecentFoods::window()
{
    Diary d;
    d.log(29, { "Oldest kept" });
    d.log(30, { "Too old" });
    d.log(-1, { "Tomorrow" });
    d.store.setObjectForKey(QCborArray { archive("Wrong key") }, QStringLiteral("RDAs"));
    QCOMPARE(RecentFoods::fromStore(d.store, d.today), QStringList({ "Oldest kept" }));
    QCOMPARE(RecentFoods::fromStore(d.store, d.today, 31), QStringList({ "Oldest kept", "Too old" }));
    QVERIFY(RecentFoods::fromStore(d.store, d.today, 0).isEmpty());
}

void TestRecentFoods::limit()
{
    Diary d;
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many += QStringLiteral("Food %1").arg(i, 2, 10, QLatin1Char('0'));
    d.log(0, many);
    d.log(1, { "Food 24" });
    const QStringList recent = RecentFoods::fromStore(d.store, d.today);
    QCOMPARE(recent.size(), 20);
    QCOMPARE(recent.front(), QStringLiteral("Food 24"));
    QCOMPARE(recent.at(1), QStringLiteral("Food 00"));
    QCOMPARE(RecentFoods::fromStore(d.store, d.today, 30, 2), QStringList({ "Food 24", "Food 00" }));
}

void TestRecentFoods::damagedRecords()
{
    Diary d;
    QCborMap noName;
    noName.insert(QStringLiteral("amount"), 1.0);
    d.store.setObjectForKey(QCborArray { archive("Kept"), QCborValue(7), QByteArray("not CBOR \xff"),
                                noName.toCborValue().toCbor(), archive(QString()) },
        DayStore::dayKey(d.today));
    d.store.setObjectForKey(QStringLiteral("not a record"), DayStore::dayKey(d.today.addDays(-1)));
    d.store.setRawValueForKey(QByteArray("\xff\xfe"), DayStore::dayKey(d.today.addDays(-2)));
    QCOMPARE(RecentFoods::fromStore(d.store, d.today), QStringList({ "Kept" }));
}

QTEST_GUILESS_MAIN(TestRecentFoods)
#include "tst_recentfoods.moc"
