// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/BodyTargets.h"
#include "model/day/DailyValues.h"

#include <QTest>
#include <cmath>

using Sex = BodyTargets::Sex;
using Activity = BodyTargets::Activity;
using Stage = BodyTargets::Stage;
Q_DECLARE_METATYPE(BodyTargets::Sex)
Q_DECLARE_METATYPE(BodyTargets::Activity)
Q_DECLARE_METATYPE(BodyTargets::Stage)

namespace {

int index(const char *name)
{
    return NutrientTable::indexOf(QString::fromLatin1(name));
}

} // namespace

class TestBodyTargets : public QObject
{
    Q_OBJECT

private slots:
    void energy_data();
    void energy();
    void targetsOfOneProfile();
    void refusals_data();
    void refusals();
    void storedProfile();
};

void TestBodyTargets::energy_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("weight");
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // The DRI report's table for age 30 (shared in dri-adults.md). Its weights are given to a tenth of a kg, which
    // moves the figure by up to 15.91 x 0.05 x 1.48 = 1.2 kcal: the table rounds weights it computed from BMI.
    QTest::addRow("men, 1.50 m, 41.6 kg, sedentary")
        << Sex::Male << 30 << 150.0f << 41.6f << Activity::Sedentary << Stage::None << 1848.0 << 1.2;
    QTest::addRow("women, 1.65 m, 50.4 kg, sedentary")
        << Sex::Female << 30 << 165.0f << 50.4f << Activity::Sedentary << Stage::None << 1816.0 << 1.2;
    QTest::addRow("men, 1.65 m, 68.0 kg, active")
        << Sex::Male << 30 << 165.0f << 68.0f << Activity::Active << Stage::None << 2842.0 << 1.2;
    QTest::addRow("women, 1.80 m, 81.0 kg, very active")
        << Sex::Female << 30 << 180.0f << 81.0f << Activity::VeryActive << Stage::None << 3141.0 << 1.2;
    // By hand: 354 - 6.91 x 30 + 1.27 x (9.36 x 60 + 726 x 1.65) + 340
    //        = 146.7 + 1.27 x 1759.5 + 340 = 146.7 + 2234.565 + 340 = 2721.265.
    QTest::addRow("pregnancy, second trimester")
        << Sex::Female << 30 << 165.0f << 60.0f << Activity::Active << Stage::Pregnancy2 << 2721.265 << 1e-6;
    // By hand: 354 - 6.91 x 25 + 1.12 x (9.36 x 55 + 726 x 1.60) + 330
    //        = 181.25 + 1.12 x 1676.4 + 330 = 181.25 + 1877.568 + 330 = 2388.818.
    QTest::addRow("lactation, first six months")
        << Sex::Female << 25 << 160.0f << 55.0f << Activity::Low << Stage::LactationEarly << 2388.818 << 1e-6;
}

void TestBodyTargets::energy()
{
    QFETCH(Sex, sex);
    QFETCH(int, age);
    QFETCH(float, height);
    QFETCH(float, weight);
    QFETCH(Activity, activity);
    QFETCH(Stage, stage);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const BodyTargets::Profile profile { sex, age, height, weight, activity, stage };
    const double eer = BodyTargets::energy(profile);
    // The float height and weight carry about 1e-6 of rounding into the sum.
    QVERIFY2(std::abs(eer - expected) <= tolerance + 1e-3, qPrintable(QString::number(eer, 'f', 3)));
}

// A woman of 30, 1.65 m, 60 kg, active, in her second trimester: EER 2721.265, so energy 2721 kcal.
void TestBodyTargets::targetsOfOneProfile()
{
    const BodyTargets::Profile profile { Sex::Female, 30, 165.0f, 60.0f, Activity::Active, Stage::Pregnancy2 };
    DailyValuePresets::Values current = DailyValues::defaults();
    const BodyTargets::Result result = BodyTargets::targets(profile, current, DailyValueAims::defaults());
    QCOMPARE(BodyTargets::presetId(profile), QStringLiteral("pregnancy-19-30"));
    using DailyValueAims::Aim;
    const struct
    {
        const char *name;
        float value;
        Aim aim;
    } expected[] = {
        { "Energy", 2721.0f, Aim::About },
        // max(1.1 g x 60 kg = 66 g, 15 % of 2721 kcal / 4 = 102.04 g)
        { "Protein", 102.0f, Aim::AtLeast },
        // 35 % of 2721 / 9 = 105.8
        { "Fat", 106.0f, Aim::AtMost },
        // 50 % of 2721 / 4 = 340.1
        { "Carbs", 340.0f, Aim::About },
        // 14 x 2.721 = 38.09
        { "Fiber", 38.0f, Aim::AtLeast },
        // From the preset: pregnancy 19-30.
        { "Iron", 27.0f, Aim::AtLeast },
        { "Folate", 600.0f, Aim::AtLeast },
        { "Sodium", 2300.0f, Aim::AtMost },
        // The preset gives none: the value in force stays.
        { "Sugars", 50.0f, Aim::AtMost },
        { "HIS", 0.0f, Aim::AtLeast },
    };
    for (const auto &row : expected) {
        const int n = index(row.name);
        QVERIFY2(result.values[size_t(n)] == row.value,
            qPrintable(QStringLiteral("%1: %2").arg(row.name).arg(result.values[size_t(n)])));
        QVERIFY2(result.aims[size_t(n)] == row.aim, row.name);
    }
    QVERIFY(result.set.test(size_t(index("Iron"))));
    QVERIFY(!result.set.test(size_t(index("Sugars"))));

    // A man of 40, 1.80 m, 80 kg, sedentary: EER 662 - 381.2 + 1272.8 + 971.28 = 2524.88, 2525 kcal; protein
    // max(64, 94.69) = 95 g; the amino acids scale with the weight (HIS 14 mg x 80 kg = 1.12 g).
    const BodyTargets::Result man = BodyTargets::targets(
        { Sex::Male, 40, 180.0f, 80.0f, Activity::Sedentary, Stage::None }, current, DailyValueAims::defaults());
    QCOMPARE(man.values[size_t(index("Energy"))], 2525.0f);
    QCOMPARE(man.values[size_t(index("Protein"))], 95.0f);
    QCOMPARE(man.values[size_t(index("HIS"))], 1.12f);
    QCOMPARE(man.values[size_t(index("Magnesium"))], 420.0f);
    QCOMPARE(man.preset, DailyValuePresets::standard().indexOf(QStringLiteral("men-31-50")));
}

void TestBodyTargets::refusals_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<int>("age");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<bool>("refused");
    QTest::addRow("18") << Sex::Female << 18 << Stage::None << true;
    QTest::addRow("19") << Sex::Female << 19 << Stage::None << false;
    QTest::addRow("95") << Sex::Male << 95 << Stage::None << false;
    QTest::addRow("pregnant at 18") << Sex::Female << 18 << Stage::Pregnancy1 << true;
    QTest::addRow("pregnant at 50") << Sex::Female << 50 << Stage::Pregnancy3 << false;
    QTest::addRow("lactating at 51") << Sex::Female << 51 << Stage::LactationLate << true;
    QTest::addRow("a man lactating") << Sex::Male << 30 << Stage::LactationEarly << true;
}

void TestBodyTargets::refusals()
{
    QFETCH(Sex, sex);
    QFETCH(int, age);
    QFETCH(Stage, stage);
    QFETCH(bool, refused);
    const BodyTargets::Profile profile { sex, age, 170.0f, 65.0f, Activity::Low, stage };
    QCOMPARE(!BodyTargets::refusal(profile).isNull(), refused);
    QVERIFY(!BodyTargets::refusal({ sex, 30, 170.0f, 0.0f, Activity::Low, Stage::None }).isNull());
}

void TestBodyTargets::storedProfile()
{
    BodyTargets::Stored stored;
    stored.sex = Sex::Female;
    stored.birthYear = 1994;
    stored.heightCm = 168.0f;
    stored.activity = Activity::Active;
    stored.stage = QStringLiteral("pregnancy");
    stored.stageStart = QDate(2026, 6, 1);
    const std::optional<BodyTargets::Stored> back = BodyTargets::Stored::fromMap(stored.toMap());
    QVERIFY(back);
    // 2027-01-04 is 217 days, 31 weeks, after the start: the third trimester; the age is 2027 - 1994.
    const BodyTargets::Profile on = back->on(QDate(2027, 1, 4), 70.0f);
    QCOMPARE(on.age, 33);
    QCOMPARE(on.stage, Stage::Pregnancy3);
    QCOMPARE(back->on(QDate(2026, 8, 24), 70.0f).stage, Stage::Pregnancy1); // 12 weeks
    QCOMPARE(back->on(QDate(2026, 8, 31), 70.0f).stage, Stage::Pregnancy2); // 13 weeks
    QCOMPARE(on.heightCm, 168.0f);
    QCOMPARE(on.activity, Activity::Active);
    QVERIFY(!BodyTargets::Stored::fromMap(QCborMap { { u"sex"_qs, u"other"_qs } }));
}

QTEST_GUILESS_MAIN(TestBodyTargets)
#include "tst_bodytargets.moc"
