// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/Preferences.h"
#include "model/store/SettingsTable.h"

#include <QTemporaryDir>
#include <QTest>

// The one table of the settings: what a store that holds none of them reads, and how each is named.
class TestSettingsTable : public QObject
{
    Q_OBJECT

private slots:
    void defaultsOfAnEmptyStore();
    void names();
};

void TestSettingsTable::defaultsOfAnEmptyStore()
{
    QTemporaryDir dir;
    Preferences store(dir.filePath(QStringLiteral("diary.sqlite3")));
    QVERIFY(store.open());
    store.registerDefaults(SettingsTable::defaults());
    QVERIFY(store.boolForKey(PreferenceKey::RememberDate));
    QVERIFY(store.boolForKey(PreferenceKey::UseP));
    QVERIFY(!store.boolForKey(PreferenceKey::RecalculateAmount));
    QVERIFY(store.boolForKey(PreferenceKey::FirstLaunch));
    QCOMPARE(store.objectForKey(PreferenceKey::ShowXNutrients).toInteger(), 61);
    // Nothing is written by registering them.
    QVERIFY(store.rawValueForKey(PreferenceKey::UseP).isEmpty());
}

void TestSettingsTable::names()
{
    QCOMPARE(SettingsTable::switches(),
        QStringList({ PreferenceKey::RememberDate, PreferenceKey::UseP, PreferenceKey::RecalculateAmount }));
    QCOMPARE(SettingsTable::undoName(PreferenceKey::RememberDate), QStringLiteral("Last Day at Start"));
    QCOMPARE(SettingsTable::undoName(PreferenceKey::UseP), QStringLiteral("Percentages"));
    QCOMPARE(
        SettingsTable::undoName(PreferenceKey::RecalculateAmount), QStringLiteral("Keep Weight When Unit Changes"));
    QCOMPARE(
        SettingsTable::label(PreferenceKey::UseP), QStringLiteral("Show nutrients as &percentages of the daily value"));
    // A key outside the table is named by itself, never as another setting.
    QCOMPARE(SettingsTable::undoName(QStringLiteral("SomeNewKey")), QStringLiteral("SomeNewKey"));
    QVERIFY(!SettingsTable::find(PreferenceKey::ShowXNutrients)->isSwitch());
    QCOMPARE(SettingsTable::find(QStringLiteral("RDAs")), nullptr);
}

QTEST_GUILESS_MAIN(TestSettingsTable)
#include "tst_settingstable.moc"
