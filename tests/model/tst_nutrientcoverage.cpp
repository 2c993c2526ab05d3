// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/day/NutrientCoverage.h"
#include "model/food/NutrientTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

// True only when the file opened and every byte was taken, so a QVERIFY around the call stops the
// test before a partly written file is read.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

int indexOf(const char *name)
{
    return NutrientTable::indexOf(QString::fromLatin1(name));
}

// The 1 is widened to 64 bits first, because a plain int could not be shifted up to the higher
// nutrient indexes. The name has to be in the table, since shifting by a negative index is
// undefined.
quint64 bit(const char *name)
{
    return quint64(1) << indexOf(name);
}

} // namespace

// Coverage tells how much of a set of foods has no value for a nutrient. The first test feeds it a
// food read from a file; the others add pairs of a bit mask and grams by hand, where a set bit
// means the nutrient is known.
class TestNutrientCoverage : public QObject
{
    Q_OBJECT

private slots:
    void foodKnowsWhatItsDataGives();
    void countsEntriesAndGrams();
    void sharesOfWeightlessEntries();
    void coveragesAdd();
    void description();
};

// An absent element is unknown; an amount of 0 is a known zero; an element without an amount takes a value back.
void TestNutrientCoverage::foodKnowsWhatItsDataGives()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Database.xml is a directory here, holding one file per food named after the food.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Database.xml")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Database.xml/Part.xml")),
        "<food><measure amount=\"1\" name=\"cup\" grams=\"50\"/>"
        "<nutrient name=\"Energy\" amount=\"120\"/><nutrient name=\"Vitamin D\" amount=\"0\"/>"
        "<nutrient name=\"Iron\" amount=\"3\"/><nutrient name=\"Iron\"/></food>"));
    // Iron first gets 3 and then an element without an amount, so its bit is clear again and its
    // amount is back to 0.
    Food food(QStringLiteral("Part"), Bundle(dir.path()));
    QCOMPARE(food.knownNutrients(), bit("Energy") | bit("Vitamin D"));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Iron")), 0.0f);

    Food missing(QStringLiteral("No such food"), Bundle(dir.path()));
    QCOMPARE(missing.knownNutrients(), quint64(0));

    // No unit was chosen, so 200 counts as grams although the food also has a cup of 50 g.
    food.setCuramount(200.0f);
    NutrientCoverage coverage;
    coverage.add(food);
    QCOMPARE(coverage.entries(), 1);
    QCOMPARE(coverage.grams(), 200.0);
    QCOMPARE(coverage.unknownCount(indexOf("Vitamin D")), 0);
    QCOMPARE(coverage.unknownCount(indexOf("Iron")), 1);
    QCOMPARE(coverage.unknownGrams(indexOf("Iron")), 200.0);
}

// 100 g + 50 g + 250 g, Vitamin D unknown in the second and third: 2 of 3, 300 of 400 g.
void TestNutrientCoverage::countsEntriesAndGrams()
{
    const quint64 all = ~quint64(0);
    const int d = indexOf("Vitamin D");
    NutrientCoverage coverage;
    coverage.add(all, 100);
    coverage.add(all & ~bit("Vitamin D"), 50);
    // Everything but Energy is unknown in this entry, so its 250 g also count against Vitamin D.
    coverage.add(bit("Energy"), 250);
    // Grams that are not a weight count as an entry of no weight.
    coverage.add(all, -5);
    coverage.add(all, std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(coverage.entries(), 5);
    QCOMPARE(coverage.grams(), 400.0);
    QCOMPARE(coverage.unknownCount(d), 2);
    QCOMPARE(coverage.unknownGrams(d), 300.0);
    // The share goes by weight once there is some: 300 / 400 = 0.75, not 2 of 5 entries.
    QCOMPARE(coverage.unknownShare(d), 0.75);
    QCOMPARE(coverage.knownPercent(d), 25.0);
    QCOMPARE(coverage.knownPercent(indexOf("Energy")), 100.0);
    QVERIFY(!coverage.hasUnknown(indexOf("Energy")));
    // An index on either side of the table is answered with 0 instead of being used to reach into
    // the counts.
    QCOMPARE(coverage.unknownCount(-1), 0);
    QCOMPARE(coverage.unknownCount(NutrientTable::count), 0);
}

void TestNutrientCoverage::sharesOfWeightlessEntries()
{
    NutrientCoverage none;
    // With no entries nothing is unknown, so the percentage is 100 and there is nothing to
    // describe.
    QCOMPARE(none.knownPercent(0), 100.0);
    QVERIFY(none.description(0, QStringLiteral("the day's weight")).isNull());

    // Nothing weighs anything: the share goes by entries.
    NutrientCoverage weightless;
    // Mask 0 knows no nutrient, so one entry of four lacks index 0: 1 / 4 = 0.25.
    weightless.add(0, 0);
    weightless.add(~quint64(0), 0);
    weightless.add(~quint64(0), 0);
    weightless.add(~quint64(0), 0);
    QCOMPARE(weightless.unknownShare(0), 0.25);
    QCOMPARE(weightless.knownPercent(0), 75.0);
}

void TestNutrientCoverage::coveragesAdd()
{
    NutrientCoverage monday;
    monday.add(0, 30);
    NutrientCoverage tuesday;
    tuesday.add(~quint64(0), 90);
    // This entry adds to the unknown count but not to the unknown grams, which is why the period
    // ends with 2 unknown entries and still only Monday's 30 g.
    tuesday.add(0, 0);
    NutrientCoverage period;
    period.add(monday);
    period.add(tuesday);
    QCOMPARE(period.entries(), 3);
    QCOMPARE(period.grams(), 120.0);
    QCOMPARE(period.unknownCount(5), 2);
    QCOMPARE(period.unknownGrams(5), 30.0);
}

void TestNutrientCoverage::description()
{
    // Six foods of 100 g, 40 g, 40 g, 60 g, 80 g and 80 g: the last three, 220 of 400 g, with no Vitamin D.
    const int d = indexOf("Vitamin D");
    const quint64 known = ~quint64(0);
    const quint64 noD = known & ~bit("Vitamin D");
    NutrientCoverage day;
    for (const auto &[mask, grams] :
        { std::pair { known, 100.0 }, { known, 40.0 }, { known, 40.0 }, { noD, 60.0 }, { noD, 80.0 }, { noD, 80.0 } })
        day.add(mask, grams);
    QCOMPARE(day.description(d, QStringLiteral("the day's weight")),
        QStringLiteral("Vitamin D: no value for 3 of 6 foods, 55 % of the day's weight"));
    // Each of the six foods knows Energy, and a nutrient with no gap gets a null text.
    QVERIFY(day.description(indexOf("Energy"), QStringLiteral("the day's weight")).isNull());

    NutrientCoverage one;
    // A single entry checks the singular "food" and the full 100 %.
    one.add(noD, 10);
    QCOMPARE(one.description(d, QStringLiteral("the day's weight")),
        QStringLiteral("Vitamin D: no value for 1 of 1 food, 100 % of the day's weight"));
}

QTEST_GUILESS_MAIN(TestNutrientCoverage)
#include "tst_nutrientcoverage.moc"
