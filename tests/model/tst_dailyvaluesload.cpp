// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DailyValues.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"

#include "model/store/StoreReader.h"

#include <QFile>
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
    void storedArrayByPosition_data();
    void storedArrayByPosition();
    void aimsOfAPresetAppliedBefore();
};

void TestDailyValuesLoad::load_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<float>("energy");
    QTest::addColumn<bool>("keptAside");

    // Only index 0 differs from the rest, so a load that mixed up the positions would give 1.0 for
    // energy instead of 1800.5.
    QCborArray values;
    for (int i = 0; i < NutrientTable::count; ++i)
        values.append(i == 0 ? 1800.5 : 1.0);
    QTest::addRow("nothing stored") << QByteArray() << 2000.0f << false;
    QTest::addRow("stored") << QCborValue(values).toCbor() << 1800.5f << false;
    // This is well-formed CBOR of the wrong type: decoding succeeds, and the check for an array
    // has to turn it down.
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
    // The first row leaves the key absent instead of storing an empty value under it.
    if (!stored.isEmpty())
        QVERIFY(store.setRawValueForKey(stored, QStringLiteral("RDAs")));
    DayStore days(&store, Bundle(QString()));
    // The values object works on this array in place: load and reset show their results in
    // targets, which starts as all zeros so that defaults must really be filled in.
    DailyValues::Values targets {};
    DailyValues values(targets);
    const QString notice = values.load(days);
    QCOMPARE(targets[0], energy);
    QVERIFY(!values.isUnread());
    // A null notice means that nothing was set aside; a damaged value gives a text naming the key
    // that now holds its bytes.
    QCOMPARE(!notice.isNull(), keptAside);
    if (keptAside) {
        QVERIFY(notice.contains(QStringLiteral("RDAs~unreadable")));
        // The damaged bytes are safe before the defaults are written in their place.
        QVERIFY(days.write(values.stored()));
        QCOMPARE(store.rawValueForKey(QStringLiteral("RDAs~unreadable")), stored);
        QCOMPARE(store.objectForKey(QStringLiteral("RDAs")).toArray().at(0).toDouble(), 2000.0);
    }
    // After the "stored" row this has to undo 1800.5; in the other rows the defaults are already
    // in place.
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
    // A preset applied says its aims, the built-in ones too.
    auto stored = values.stored(true);
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(1).first, PreferenceKey::Aims);
    QCOMPARE(stored.at(2).second.toString(), QStringLiteral("women-19-30"));
    // Once written, every later write carries them, a return to the built-in ones too.
    DailyValueAims::Aims aims = DailyValueAims::defaults();
    aims[size_t(iron)] = DailyValueAims::Aim::About;
    values.setAims(aims);
    stored = values.stored();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(1).first, PreferenceKey::Aims);
    QCOMPARE(stored.at(1).second.toMap(), QCborMap({ { u"Iron"_qs, u"about"_qs } }));
    values.reset();
    stored = values.stored();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored.at(1).second.toMap(), QCborMap());
    // An id no preset has is the built-in one.
    values.setPreset(QStringLiteral("no such preset"));
    QCOMPARE(values.preset(), 0);
    targets[iron] = 0.0f;
    QCOMPARE(values.fraction(iron, 9.0f), 0.0f);
}

void TestDailyValuesLoad::storedArrayByPosition_data()
{
    QTest::addColumn<bool>("byReader");
    QTest::addRow("the program's store") << false;
    QTest::addRow("the reader beside it") << true;
}

// A diary's "RDAs" as the program stores it: an array of 61 values by position. Read into the table as it stands,
// each value lands at the nutrient it was stored for. A nutrient put in the middle of the table fails at every later
// one; one added at the end fails only the count, and its row then goes at the end of this list.
void TestDailyValuesLoad::storedArrayByPosition()
{
    QFETCH(bool, byReader);
    // The fixture's values in the order of the table they were stored by.
    const std::pair<const char16_t *, float> stored[] = {
        { u"Energy", 1.25f },
        { u"Carbs", 2.25f },
        { u"Sugars", 3.25f },
        { u"Fiber", 4.25f },
        { u"Protein", 5.25f },
        { u"Fat", 6.25f },
        { u"Alcohol", 7.25f },
        { u"Caffeine", 8.25f },
        { u"Water", 9.25f },
        { u"Ash", 10.25f },
        { u"Calcium", 11.25f },
        { u"Copper", 12.25f },
        { u"Iron", 13.25f },
        { u"Magnesium", 14.25f },
        { u"Manganese", 15.25f },
        { u"Phosphorus", 16.25f },
        { u"Potassium", 17.25f },
        { u"Selenium", 18.25f },
        { u"Sodium", 19.25f },
        { u"Zinc", 20.25f },
        { u"Vitamin A", 21.25f },
        { u"Retinol", 22.25f },
        { u"Alpha-carotene", 23.25f },
        { u"Beta-carotene", 24.25f },
        { u"Folate", 25.25f },
        { u"B1 (Thiamine)", 26.25f },
        { u"B2 (Riboflavin)", 27.25f },
        { u"B3 (Niacin)", 28.25f },
        { u"B5 (Pantothenic Acid)", 29.25f },
        { u"B6 (Pyridoxine)", 30.25f },
        { u"B12 (Cyanocobalamin)", 31.25f },
        { u"Vitamin C", 32.25f },
        { u"Vitamin D", 33.25f },
        { u"Vitamin E", 34.25f },
        { u"Vitamin K", 35.25f },
        { u"Choline", 36.25f },
        { u"Saturated", 37.25f },
        { u"Monounsaturated", 38.25f },
        { u"Polyunsaturated", 39.25f },
        { u"Omega-3", 40.25f },
        { u"Omega-6", 41.25f },
        { u"Cholesterol", 42.25f },
        { u"Phytosterol", 43.25f },
        { u"ALA", 44.25f },
        { u"ARG", 45.25f },
        { u"ASP", 46.25f },
        { u"CYS", 47.25f },
        { u"GLU", 48.25f },
        { u"GLY", 49.25f },
        { u"HIS", 50.25f },
        { u"ILE", 51.25f },
        { u"LEU", 52.25f },
        { u"LYS", 53.25f },
        { u"MET", 54.25f },
        { u"PHE", 55.25f },
        { u"PRO", 56.25f },
        { u"SER", 57.25f },
        { u"THR", 58.25f },
        { u"TRP", 59.25f },
        { u"TYR", 60.25f },
        { u"VAL", 61.25f },
    };
    QFile fixture(QStringLiteral(ND_FIXTURES "/rdas-61.cbor"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("diary.sqlite3"));
    {
        Preferences store(path);
        QVERIFY(store.open());
        QVERIFY(store.setRawValueForKey(fixture.readAll(), QStringLiteral("RDAs")));
    }
    DailyValues::Values targets {};
    DailyValues values(targets);
    if (byReader) {
        StoreReader reader(path);
        QVERIFY(reader.open());
        QVERIFY(values.read(reader));
    } else {
        Preferences store(path);
        QVERIFY(store.open());
        DayStore days(&store, Bundle(QString()));
        QCOMPARE(values.load(days), QString());
    }
    QCOMPARE(std::size(stored), size_t(NutrientTable::count));
    for (const auto &[name, value] : stored) {
        const int index = NutrientTable::indexOf(QString::fromUtf16(name));
        QVERIFY2(index >= 0, qPrintable(QString::fromUtf16(name)));
        QCOMPARE(targets[size_t(index)], value);
    }
}

// A diary whose preset was applied before the values had aims takes that preset's aims: its values are the preset's.
// Once aims are stored, they are what is read.
void TestDailyValuesLoad::aimsOfAPresetAppliedBefore()
{
    QTemporaryDir dir;
    Preferences store(dir.filePath(QStringLiteral("diary.sqlite3")));
    QVERIFY(store.open());
    QVERIFY(store.setObjectForKey(QCborValue(u"women-31-50"_qs), PreferenceKey::DailyValuePreset));
    DayStore days(&store, Bundle(QString()));
    DailyValues::Values targets {};
    DailyValues values(targets);
    values.load(days);
    const int carbs = NutrientTable::indexOf(u"Carbs"_qs);
    QCOMPARE(values.aim(carbs), DailyValueAims::Aim::AtLeast);
    QCOMPARE(values.aim(NutrientTable::indexOf(u"Sodium"_qs)), DailyValueAims::Aim::AtMost);
    QCOMPARE(values.aim(0), DailyValueAims::Aim::About);
    QVERIFY(store.setObjectForKey(QCborMap(), PreferenceKey::Aims));
    values.load(days);
    QCOMPARE(values.aim(carbs), DailyValueAims::Aim::About);
}

QTEST_GUILESS_MAIN(TestDailyValuesLoad)
#include "tst_dailyvaluesload.moc"
