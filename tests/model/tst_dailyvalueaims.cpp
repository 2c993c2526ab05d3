// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DailyValueAims.h"
#include "model/day/DailyValuePresets.h"

#include <QCborMap>
#include <QTest>

// Holds amounts against daily values under different aims, and checks how those aims are stored
// and where their defaults come from. Table rows go through standing() for the verdict, then
// through isMet() for whether that verdict satisfies the aim. The storage test starts from the
// defaults, changes one nutrient and takes it through toStored() and back through fromStored().
// The last test ties the defaults in code to preset 0 of the standard presets, so that neither can
// change alone. Aims are indexed in NutrientTable's order, so the tests look a nutrient's place up
// by name.
class TestDailyValueAims : public QObject
{
    Q_OBJECT

private slots:
    void standing_data();
    void standing();
    void storedAims();
    void builtInAimsAreTheDataFilesFirstColumn();
};

void TestDailyValueAims::standing_data()
{
    using DailyValueAims::Aim;
    using DailyValueAims::Standing;
    QTest::addColumn<Aim>("aim");
    QTest::addColumn<float>("amount");
    QTest::addColumn<float>("value");
    QTest::addColumn<Standing>("standing");
    QTest::addColumn<bool>("met");
    QTest::addRow("a target short") << Aim::AtLeast << 999.0f << 1000.0f << Standing::Under << false;
    QTest::addRow("a target reached") << Aim::AtLeast << 1000.0f << 1000.0f << Standing::On << true;
    QTest::addRow("a limit kept") << Aim::AtMost << 1500.0f << 2300.0f << Standing::Under << true;
    // A limit is passed only above its value: 2300 of 2300 is still Under and met, 2301 is Over.
    // For a target the same equality is already On.
    QTest::addRow("at the limit") << Aim::AtMost << 2300.0f << 2300.0f << Standing::Under << true;
    QTest::addRow("a limit passed") << Aim::AtMost << 2301.0f << 2300.0f << Standing::Over << false;
    // The band of About is a tenth of the value to each side, edges included. For 2000 it runs
    // from 1800 to 2200, so 1780 falls below it and 2220 above.
    QTest::addRow("about, 11 pct under") << Aim::About << 1780.0f << 2000.0f << Standing::Under << false;
    QTest::addRow("about, 10 pct under") << Aim::About << 1800.0f << 2000.0f << Standing::On << true;
    QTest::addRow("about, 10 pct over") << Aim::About << 2200.0f << 2000.0f << Standing::On << true;
    QTest::addRow("about, 11 pct over") << Aim::About << 2220.0f << 2000.0f << Standing::Over << false;
    // With a value of 0 there is nothing to judge by: the standing is None, not Over, and None
    // does not count as met.
    QTest::addRow("no value") << Aim::AtMost << 20.0f << 0.0f << Standing::None << false;
}

void TestDailyValueAims::standing()
{
    using DailyValueAims::Aim;
    using DailyValueAims::Standing;
    QFETCH(Aim, aim);
    QFETCH(float, amount);
    QFETCH(float, value);
    QFETCH(Standing, standing);
    QFETCH(bool, met);
    QCOMPARE(DailyValueAims::standing(aim, amount, value), standing);
    // The aim is needed beside the standing, since Under is a success for a limit and a failure
    // for a target.
    QCOMPARE(DailyValueAims::isMet(aim, standing), met);
}

void TestDailyValueAims::storedAims()
{
    using DailyValueAims::Aim;
    DailyValueAims::Aims aims = DailyValueAims::defaults();
    const int sodium = NutrientTable::indexOf(u"Sodium"_qs);
    const int iron = NutrientTable::indexOf(u"Iron"_qs);
    QCOMPARE(aims[size_t(sodium)], Aim::AtMost);
    QCOMPARE(aims[size_t(NutrientTable::indexOf(u"Energy"_qs))], Aim::About);
    // Only what differs is kept, by name.
    QVERIFY(DailyValueAims::toStored(aims).isEmpty());
    // Iron's default has to be some other aim, or the map stored below would be empty.
    aims[size_t(iron)] = Aim::AtMost;
    const QCborMap stored = DailyValueAims::toStored(aims);
    QCOMPARE(stored, QCborMap({ { u"Iron"_qs, u"at most"_qs } }));
    // The map names iron alone, so fromStored() must fill in the other nutrients from the
    // defaults.
    QCOMPARE(DailyValueAims::fromStored(stored), aims);
    // A name the table lost and a text that is no aim are skipped; the rest stays.
    QCborMap odd = stored;
    odd.insert(u"Vitamin Q"_qs, u"about"_qs);
    // Zinc falls back to its default, which aims still holds because iron alone was changed.
    odd.insert(u"Zinc"_qs, u"plenty"_qs);
    QCOMPARE(DailyValueAims::fromStored(odd), aims);
    // A stored value that is no map at all, here an integer, gives the whole set of defaults.
    QCOMPARE(DailyValueAims::fromStored(QCborValue(3)), DailyValueAims::defaults());
}

// The built-in aims in code (read at start without the presets' data) are the data file's built-in column; the DRI
// presets make sodium a limit at 2,300 mg and carbs the least the RDA asks.
void TestDailyValueAims::builtInAimsAreTheDataFilesFirstColumn()
{
    using DailyValueAims::Aim;
    const DailyValuePresets &presets = DailyValuePresets::standard();
    QCOMPARE(presets.aims(0), DailyValueAims::defaults());
    const int sodium = NutrientTable::indexOf(u"Sodium"_qs);
    const int carbs = NutrientTable::indexOf(u"Carbs"_qs);
    // Starts at 1 because preset 0 is the built-in one, compared above.
    for (int preset = 1; preset < presets.count(); ++preset) {
        QCOMPARE(presets.aim(preset, sodium), Aim::AtMost);
        QCOMPARE(presets.figure(preset, sodium, 70.0f), std::optional<float>(2300.0f));
        QCOMPARE(presets.aim(preset, carbs), Aim::AtLeast);
        for (const char *limit : { "Sugars", "Saturated", "Cholesterol", "Fat" })
            QCOMPARE(presets.aim(preset, NutrientTable::indexOf(QString::fromLatin1(limit))), Aim::AtMost);
    }
    // The note is asked for by nutrient alone, so one text serves every preset.
    QVERIFY(presets.aimNote(sodium).contains(u"1,500 mg"_qs));
}

QTEST_GUILESS_MAIN(TestDailyValueAims)
#include "tst_dailyvalueaims.moc"
