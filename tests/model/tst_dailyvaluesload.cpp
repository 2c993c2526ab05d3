// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DailyValues.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"

#include <QTemporaryDir>
#include <QTest>

// The daily values as the diary reads and writes them, without a window.
class TestDailyValuesLoad : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void presetAndLimits();
};

void TestDailyValuesLoad::load_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<float>("energy");
    QTest::addColumn<bool>("keptAside");

    QCborArray values;
    for (int i = 0; i < NutrientTable::count; ++i)
        values.append(i == 0 ? 1800.5 : 1.0);
    QTest::addRow("nothing stored") << QByteArray() << 2000.0f << false;
    QTest::addRow("stored") << QCborValue(values).toCbor() << 1800.5f << false;
    QTest::addRow("no array") << QCborValue(QStringLiteral("2000")).toCbor() << 2000.0f << true;
    QTest::addRow("no CBOR") << QByteArray("\xff\xff", 2) << 2000.0f << true;
}

void TestDailyValuesLoad::load()
{
    QFETCH(QByteArray, stored);
    QFETCH(float, energy);
    QFETCH(bool, keptAside);
    QTemporaryDir dir;
    Preferences store(dir.filePath(QStringLiteral("diary.sqlite3")));
    QVERIFY(store.open());
    if (!stored.isEmpty())
        QVERIFY(store.setRawValueForKey(stored, QStringLiteral("RDAs")));
    DayStore days(&store, Bundle(QString()));
    DailyValues::Values targets {};
    DailyValues values(targets);
    const QString notice = values.load(days);
    QCOMPARE(targets[0], energy);
    QVERIFY(!values.isUnread());
    QCOMPARE(!notice.isNull(), keptAside);
    if (keptAside) {
        QVERIFY(notice.contains(QStringLiteral("RDAs~unreadable")));
        // The damaged bytes are safe before the defaults are written in their place.
        QVERIFY(days.write(values.stored()));
        QCOMPARE(store.rawValueForKey(QStringLiteral("RDAs~unreadable")), stored);
        QCOMPARE(store.objectForKey(QStringLiteral("RDAs")).toArray().at(0).toDouble(), 2000.0);
    }
    values.reset();
    QCOMPARE(targets, DailyValues::defaults());
}

void TestDailyValuesLoad::presetAndLimits()
{
    DailyValues::Values targets = DailyValues::defaults();
    DailyValues values(targets);
    const int iron = 12;
    QCOMPARE(values.preset(), 0);
    QCOMPARE(values.fraction(iron, 9.0f), 0.5f);
    values.setPreset(QStringLiteral("women-19-30"));
    QCOMPARE(values.presetId(), QStringLiteral("women-19-30"));
    QVERIFY(values.isAboveUpperLimit(iron, 45.01f));
    QVERIFY(!values.isAboveUpperLimit(iron, 45.0f));
    QVERIFY(!values.isAboveUpperLimit(-1, 1e9f));
    const auto stored = values.stored(true);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(1).second.toString(), QStringLiteral("women-19-30"));
    // An id no preset has is the built-in one.
    values.setPreset(QStringLiteral("no such preset"));
    QCOMPARE(values.preset(), 0);
    targets[iron] = 0.0f;
    QCOMPARE(values.fraction(iron, 9.0f), 0.0f);
}

QTEST_GUILESS_MAIN(TestDailyValuesLoad)
#include "tst_dailyvaluesload.moc"
