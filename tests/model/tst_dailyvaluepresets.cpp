// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DailyValueLimits.h"
#include "model/day/DailyValuePresets.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cmath>

namespace {

// Checks the presets of daily values: their figures, the scaling by body weight, the upper limits
// and the refusal of damaged data. Most tests query the shared DailyValuePresets::standard() and
// hold it against the JSON file read from the source tree, the defaults of NutrientTable or
// figures entered by hand. There figure() answers for one preset and nutrient, values() lays a
// preset over a current set, and changes() lists what differs between two sets. The loading test
// fills an object of its own, so its refused loads leave the shared one alone. Presets go by index
// and nutrients by their place in NutrientTable, which is also the order of the data file's rows.
QJsonObject dataFile()
{
    // Reached from the fixtures folder in the source tree, not through the ":/" resource that
    // refusesUnsoundData() reads, so the two copies can be compared.
    QFile file(QStringLiteral(ND_FIXTURES "/../../resources/daily-values.json"));
    // An unreadable file gives an empty object, as text that is not JSON does; the caller's
    // isEmpty() check turns both into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The name must match the table's spelling in full, as in "B6 (Pyridoxine)". An unknown one gives
// -1, which the callers that cast to size_t could not use as an array index.
int nutrientIndex(const QString &name)
{
    return int(NutrientTable::names().indexOf(name));
}

// Casts each default to float just as the figure test does, so the sets can be compared for exact
// equality.
DailyValuePresets::Values defaults()
{
    DailyValuePresets::Values values {};
    for (int i = 0; i < NutrientTable::count; ++i)
        values[size_t(i)] = float(NutrientTable::defaultDailyValue(i));
    return values;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data, runs that one first and then
// the test once per row. Rename both together, or the rows are no longer found.
class TestDailyValuePresets : public QObject
{
    Q_OBJECT

private slots:
    void builtInFirstAndEqualToDefaults();
    void everyPresetAsInTheDataFile();
    void figures_data();
    void figures();
    void aminoAcidsFollowBodyWeight_data();
    void aminoAcidsFollowBodyWeight();
    void valuesKeepWhatAPresetDoesNotGive();
    void changesAgainstCurrentValues();
    void upperLimits_data();
    void upperLimits();
    void builtTableOfLimits();
    void refusesUnsoundData_data();
    void refusesUnsoundData();
};

void TestDailyValuePresets::builtInFirstAndEqualToDefaults()
{
    const DailyValuePresets &presets = DailyValuePresets::standard();
    // A preset added to or taken from the data file means changing this number too.
    QCOMPARE(presets.count(), 13);
    QCOMPARE(presets.id(0), QStringLiteral("builtin"));
    QCOMPARE(presets.name(0), QStringLiteral("Built-in"));
    QVERIFY(!presets.usesBodyWeight(0));
    for (int i = 0; i < NutrientTable::count; ++i)
        QCOMPARE(presets.figure(0, i, DailyValuePresets::defaultBodyWeight),
            std::optional<float>(float(NutrientTable::defaultDailyValue(i))));
    // Starting from -1 everywhere shows that the built-in preset gives a figure for each nutrient:
    // a slot kept from the current set would still be -1. The weight may be 0 because this preset
    // does not use it.
    DailyValuePresets::Values scrambled {};
    scrambled.fill(-1.0f);
    QVERIFY(presets.values(0, 0.0f, scrambled) == defaults());
}

// The compiled-in copy is the file in resources/, read here on its own, every figure of every preset.
void TestDailyValuePresets::everyPresetAsInTheDataFile()
{
    const QJsonObject root = dataFile();
    QVERIFY(!root.isEmpty());
    const DailyValuePresets &presets = DailyValuePresets::standard();
    const QJsonArray list = root.value(u"presets").toArray();
    QCOMPARE(presets.count(), int(list.size()));
    const QJsonArray nutrients = root.value(u"nutrients").toArray();
    QCOMPARE(int(nutrients.size()), NutrientTable::count);
    const QJsonObject sources = root.value(u"sources").toObject();
    // A weight that makes the rounding count: 0.014 per kg gives 1.134 at 81 kg, which becomes
    // 1.13.
    const float weight = 81.0f;
    for (int p = 0; p < presets.count(); ++p) {
        QCOMPARE(presets.id(p), list.at(p).toObject().value(u"id").toString());
        QCOMPARE(presets.name(p), list.at(p).toObject().value(u"name").toString());
        for (int i = 0; i < NutrientTable::count; ++i) {
            // Taken by position, so the file's rows must stand in the table's order and the cells
            // of a row in the order of the presets.
            const QJsonObject row = nutrients.at(i).toObject();
            QVERIFY2(sources.contains(row.value(u"source").toString()), qPrintable(NutrientTable::name(i)));
            const QJsonValue cell = row.value(u"values").toArray().at(p);
            // Stays empty for a cell that is neither a number nor an object. figure() must then
            // give no value, which is not the same as a value of 0.
            std::optional<float> expected;
            // A plain number holds for any weight; an object carries an amount per kg, multiplied
            // by the weight and rounded to the hundredth. The comparison below has no tolerance,
            // so the rounding must end in the same float.
            if (cell.isDouble())
                expected = float(cell.toDouble());
            else if (cell.isObject())
                expected = float(std::round(cell.toObject().value(u"perKg").toDouble() * weight * 100.0) / 100.0);
            // Comparing the optionals checks presence and value at once, and the message names the
            // preset and nutrient that a bare failure in this double loop would not.
            QVERIFY2(presets.figure(p, i, weight) == expected,
                qPrintable(presets.name(p) + QStringLiteral(": ") + NutrientTable::name(i)));
        }
    }
}

// A few figures as the DRI tables give them, against a slip in the data file.
void TestDailyValuePresets::figures_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("nutrient");
    QTest::addColumn<float>("value");
    QTest::addRow("iron, women 31-50") << "women-31-50"
                                       << "Iron" << 18.0f;
    QTest::addRow("iron, women 51-70") << "women-51-70"
                                       << "Iron" << 8.0f;
    QTest::addRow("iron, pregnancy") << "pregnancy-31-50"
                                     << "Iron" << 27.0f;
    QTest::addRow("B6, men 51-70") << "men-51-70"
                                   << "B6 (Pyridoxine)" << 1.7f;
    QTest::addRow("vitamin D, women over 70") << "women-over-70"
                                              << "Vitamin D" << 800.0f;
    // One IU of vitamin A is 0.3 µg of retinol: 900 µg make 3000 IU, and the 1300 µg for lactation
    // make 4333.3, held as 4333.
    QTest::addRow("vitamin A, men, in IU") << "men-31-50"
                                           << "Vitamin A" << 3000.0f;
    QTest::addRow("vitamin A, lactation, in IU") << "lactation-19-30"
                                                 << "Vitamin A" << 4333.0f;
    QTest::addRow("magnesium, men 19-30") << "men-19-30"
                                          << "Magnesium" << 400.0f;
    QTest::addRow("magnesium, pregnancy 31-50") << "pregnancy-31-50"
                                                << "Magnesium" << 360.0f;
    QTest::addRow("calcium, men over 70") << "men-over-70"
                                          << "Calcium" << 1200.0f;
    QTest::addRow("potassium, women") << "women-19-30"
                                      << "Potassium" << 2600.0f;
    QTest::addRow("copper, pregnancy") << "pregnancy-19-30"
                                       << "Copper" << 1.0f;
    QTest::addRow("fiber, men 51-70") << "men-51-70"
                                      << "Fiber" << 30.0f;
    QTest::addRow("omega-3, women") << "women-51-70"
                                    << "Omega-3" << 1.1f;
    QTest::addRow("water, lactation") << "lactation-31-50"
                                      << "Water" << 3800.0f;
    // A value of -1 stands for "no figure": figures() then wants an empty optional instead of
    // comparing numbers.
    QTest::addRow("no figure: energy") << "men-19-30"
                                       << "Energy" << -1.0f;
    // The DRI tables give methionine and cysteine as one sum, so neither has a figure of its own.
    QTest::addRow("no figure: methionine alone") << "men-19-30"
                                                 << "MET" << -1.0f;
}

void TestDailyValuePresets::figures()
{
    QFETCH(QString, preset);
    QFETCH(QString, nutrient);
    QFETCH(float, value);
    const DailyValuePresets &presets = DailyValuePresets::standard();
    const int p = presets.indexOf(preset);
    // Must be above 0: the rows are about the DRI presets, and index 0 is the built-in one.
    QVERIFY(p > 0);
    const std::optional<float> figure
        = presets.figure(p, nutrientIndex(nutrient), DailyValuePresets::defaultBodyWeight);
    if (value < 0.0f)
        QVERIFY(!figure);
    else
        QCOMPARE(figure, std::optional<float>(value));
}

void TestDailyValuePresets::aminoAcidsFollowBodyWeight_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("nutrient");
    QTest::addColumn<float>("weight");
    QTest::addColumn<float>("value");
    // Histidine at 0.014 per kg gives 0.98 for 70 kg and 0.70 for 50 kg, so these two rows
    // together pin the factor.
    QTest::addRow("histidine, 70 kg") << "women-19-30"
                                      << "HIS" << 70.0f << 0.98f;
    QTest::addRow("histidine, 50 kg") << "women-19-30"
                                      << "HIS" << 50.0f << 0.70f;
    QTest::addRow("leucine, 100 kg") << "men-over-70"
                                     << "LEU" << 100.0f << 4.20f;
    // These two rows round in opposite directions: 0.005 × 63.5 is 0.3175 and goes up to 0.32,
    // while 0.038 × 63.5 is 2.413 and goes down to 2.41.
    QTest::addRow("tryptophan, to the hundredth") << "men-31-50"
                                                  << "TRP" << 63.5f << 0.32f;
    QTest::addRow("lysine, 63.5 kg") << "men-31-50"
                                     << "LYS" << 63.5f << 2.41f;
    QTest::addRow("no weight") << "men-31-50"
                               << "VAL" << 0.0f << -1.0f;
    QTest::addRow("negative weight") << "men-31-50"
                                     << "VAL" << -70.0f << -1.0f;
    // NaN has its own row because each ordered comparison with it is false, so a test for "zero or
    // less" would let it through.
    QTest::addRow("weight not a number") << "men-31-50"
                                         << "VAL" << std::nanf("") << -1.0f;
    // The weight is usable here; it is the preset that gives no amino acids, so the result is
    // empty all the same.
    QTest::addRow("pregnancy: not given") << "pregnancy-19-30"
                                          << "HIS" << 70.0f << -1.0f;
    // Protein is a fixed figure even at 100 kg, where 0.8 g per kg would come to 80.
    QTest::addRow("protein stays the report's own") << "men-19-30"
                                                    << "Protein" << 100.0f << 56.0f;
}

void TestDailyValuePresets::aminoAcidsFollowBodyWeight()
{
    QFETCH(QString, preset);
    QFETCH(QString, nutrient);
    QFETCH(float, weight);
    QFETCH(float, value);
    const DailyValuePresets &presets = DailyValuePresets::standard();
    const std::optional<float> figure = presets.figure(presets.indexOf(preset), nutrientIndex(nutrient), weight);
    if (value < 0.0f)
        QVERIFY(!figure);
    else
        QCOMPARE(figure, std::optional<float>(value));
}

void TestDailyValuePresets::valuesKeepWhatAPresetDoesNotGive()
{
    const DailyValuePresets &presets = DailyValuePresets::standard();
    QVERIFY(presets.usesBodyWeight(presets.indexOf(QStringLiteral("women-51-70"))));
    // This preset gives no amino acids, so a weight would change nothing in it.
    QVERIFY(!presets.usesBodyWeight(presets.indexOf(QStringLiteral("lactation-31-50"))));
    DailyValuePresets::Values current {};
    // None of the figures checked below is 7.5, so a slot that still holds it was plainly kept
    // from the current set.
    current.fill(7.5f);
    const DailyValuePresets::Values women
        = presets.values(presets.indexOf(QStringLiteral("women-51-70")), 60.0f, current);
    QCOMPARE(women[size_t(nutrientIndex(QStringLiteral("Energy")))], 7.5f);
    QCOMPARE(women[size_t(nutrientIndex(QStringLiteral("CYS")))], 7.5f);
    QCOMPARE(women[size_t(nutrientIndex(QStringLiteral("Calcium")))], 1200.0f);
    // 0.019 per kg at 60 kg.
    QCOMPARE(women[size_t(nutrientIndex(QStringLiteral("ILE")))], 1.14f);
    // Without a usable weight the amino acids keep their values too.
    const DailyValuePresets::Values noWeight
        = presets.values(presets.indexOf(QStringLiteral("women-51-70")), 0.0f, current);
    QCOMPARE(noWeight[size_t(nutrientIndex(QStringLiteral("ILE")))], 7.5f);
}

void TestDailyValuePresets::changesAgainstCurrentValues()
{
    const DailyValuePresets &presets = DailyValuePresets::standard();
    const DailyValuePresets::Values current = defaults();
    // Equal sets give an empty list, so an empty result means that nothing would change.
    QVERIFY(DailyValuePresets::changes(current, current).isEmpty());

    // The current set is both the fallback here and the side compared against below. A nutrient
    // without a figure therefore comes out equal and is not listed.
    const DailyValuePresets::Values proposed
        = presets.values(presets.indexOf(QStringLiteral("women-19-30")), 70.0f, current);
    const QList<DailyValuePresets::Change> changes = DailyValuePresets::changes(current, proposed);
    QStringList names;
    for (const DailyValuePresets::Change &change : changes) {
        QVERIFY(change.oldValue != change.newValue);
        QCOMPARE(change.oldValue, current[size_t(change.nutrient)]);
        QCOMPARE(change.newValue, proposed[size_t(change.nutrient)]);
        names.append(NutrientTable::name(change.nutrient));
    }
    // Iron (18), calcium (1000), fiber (25), folate (400), vitamin E (15) and the rest without a figure stay.
    const QStringList expected = { "Carbs", "Protein", "Water", "Copper", "Magnesium", "Manganese", "Phosphorus",
        "Potassium", "Selenium", "Sodium", "Zinc", "Vitamin A", "B1 (Thiamine)", "B2 (Riboflavin)", "B3 (Niacin)",
        "B5 (Pantothenic Acid)", "B6 (Pyridoxine)", "B12 (Cyanocobalamin)", "Vitamin C", "Vitamin D", "Vitamin K",
        "Choline", "Omega-3", "Omega-6", "HIS", "ILE", "LEU", "LYS", "THR", "TRP", "VAL" };
    // The order counts as well: changes come in the table's order, which is why carbs, going from
    // 300 to 130, are expected first.
    QCOMPARE(names, expected);
    QCOMPARE(changes.first().nutrient, nutrientIndex(QStringLiteral("Carbs")));
    QCOMPARE(changes.first().oldValue, 300.0f);
    QCOMPARE(changes.first().newValue, 130.0f);
}

void TestDailyValuePresets::upperLimits_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("nutrient");
    QTest::addColumn<float>("limit");
    QTest::addColumn<bool>("countsFood");
    QTest::addRow("calcium, 31-50") << "women-31-50"
                                    << "Calcium" << 2500.0f << true;
    QTest::addRow("calcium, 51-70") << "men-51-70"
                                    << "Calcium" << 2000.0f << true;
    QTest::addRow("calcium, built-in as adults 19-50") << "builtin"
                                                       << "Calcium" << 2500.0f << true;
    QTest::addRow("phosphorus, over 70") << "women-over-70"
                                         << "Phosphorus" << 3000.0f << true;
    QTest::addRow("phosphorus, pregnancy") << "pregnancy-19-30"
                                           << "Phosphorus" << 3500.0f << true;
    // At 40 IU to the µg, 100 µg of vitamin D make 4000 IU.
    QTest::addRow("vitamin D in IU") << "men-19-30"
                                     << "Vitamin D" << 4000.0f << true;
    QTest::addRow("magnesium, supplements only") << "men-19-30"
                                                 << "Magnesium" << 350.0f << false;
    // 3000 µg of retinol at 0.3 µg to the IU.
    QTest::addRow("vitamin A, preformed only") << "lactation-19-30"
                                               << "Vitamin A" << 10000.0f << false;
    // Where the limit is -1 the last column is not looked at, since upperLimits() returns before
    // it reads it.
    QTest::addRow("potassium: none") << "men-19-30"
                                     << "Potassium" << -1.0f << false;
    QTest::addRow("energy: none") << "builtin"
                                  << "Energy" << -1.0f << false;
}

void TestDailyValuePresets::upperLimits()
{
    QFETCH(QString, preset);
    QFETCH(QString, nutrient);
    QFETCH(float, limit);
    QFETCH(bool, countsFood);
    const DailyValuePresets &presets = DailyValuePresets::standard();
    const std::optional<DailyValuePresets::UpperLimit> upper
        = presets.upperLimit(presets.indexOf(preset), nutrientIndex(nutrient));
    // Returning here matters: the checks below read through the optional, which is empty for these
    // rows.
    if (limit < 0.0f) {
        QVERIFY(!upper);
        return;
    }
    QVERIFY(upper);
    QCOMPARE(upper->value, limit);
    QCOMPARE(upper->countsFood, countsFood);
    // A limit that a day's food total cannot be held against says what it is for.
    QCOMPARE(upper->note.isEmpty(), countsFood);
    // At the limit is not above it; a limit for supplements marks no day of food.
    QVERIFY(!upper->isExceededBy(limit));
    QVERIFY(!upper->isExceededBy(limit * 0.5f));
    // The very next float above the limit has to count as exceeding it, so the comparison is
    // strict with no margin. For magnesium, whose 350 is for supplements, the same step must give
    // false.
    QCOMPARE(upper->isExceededBy(std::nextafter(limit, 1e9f)), countsFood);
    const QString text = upper->describe(NutrientTable::unit(nutrientIndex(nutrient)));
    // The space after the number keeps a longer one from passing: "250 " does not match a text
    // that says 2500.
    QVERIFY2(text.startsWith(QStringLiteral("upper limit %1 ").arg(double(limit))), qPrintable(text));
    if (!countsFood)
        QVERIFY(text.endsWith(upper->note));
}

// The table the build makes for the summary's mark holds what the data file says, preset by preset.
void TestDailyValuePresets::builtTableOfLimits()
{
    const DailyValuePresets &presets = DailyValuePresets::standard();
    // Both tables must have the same size before the loops below use one pair of indexes for both.
    QCOMPARE(DailyValueLimits::presetCount, presets.count());
    QCOMPARE(DailyValueLimits::nutrientCount, NutrientTable::count);
    QCOMPARE(DailyValueLimits::indexOf(u"astronauts"), -1);
    // One past the last preset gives an empty id, just as an unknown id gives -1 above.
    QCOMPARE(DailyValueLimits::presetId(presets.count()), QStringView());
    // Counts the limits met on the way. If neither table had any, each comparison below would hold
    // and the test would prove nothing, so the end asks for at least one.
    int limits = 0;
    for (int k = 0; k < presets.count(); ++k) {
        QCOMPARE(DailyValueLimits::presetId(k), presets.id(k));
        QCOMPARE(DailyValueLimits::indexOf(presets.id(k)), k);
        for (int i = 0; i < NutrientTable::count; ++i) {
            const std::optional<DailyValuePresets::UpperLimit> limit = presets.upperLimit(k, i);
            const QString where = presets.id(k) + u' ' + NutrientTable::name(i);
            // Covers the missing limits too: where the presets have none, the built table must
            // give nullopt and not 0.
            QVERIFY2(DailyValueLimits::limit(k, i) == (limit ? std::optional<float>(limit->value) : std::nullopt),
                qPrintable(where));
            if (!limit)
                continue;
            ++limits;
            // Asked by nutrient alone, without the preset. Each preset that limits this nutrient
            // must therefore agree on whether food counts, or one of them fails here.
            QVERIFY2(DailyValueLimits::countsFood(i) == limit->countsFood, qPrintable(where));
            // At the limit is not above it.
            QVERIFY2(!DailyValueLimits::isExceededBy(k, i, limit->value), qPrintable(where));
            // One percent and 0.01 more is clearly above the limit whatever its size: 2500 becomes
            // 2525.01. The fixed part keeps it above even for a limit of 0.
            QVERIFY2(DailyValueLimits::isExceededBy(k, i, limit->value * 1.01f + 0.01f) == limit->countsFood,
                qPrintable(where));
        }
    }
    QVERIFY(limits > 0);
}

void TestDailyValuePresets::refusesUnsoundData_data()
{
    // The text picks the edit made to sound data in refusesUnsoundData(). A word not matched there
    // falls through to the edit that puts text in place of a number, so a new row needs a branch
    // of its own.
    QTest::addColumn<QString>("change");
    QTest::addRow("not JSON") << "truncate";
    QTest::addRow("a nutrient missing") << "drop nutrient";
    QTest::addRow("two nutrients swapped") << "swap";
    QTest::addRow("a value missing") << "drop value";
    QTest::addRow("a negative value") << "negative";
    QTest::addRow("a value in words") << "text";
    QTest::addRow("a limit missing") << "drop limit";
}

void TestDailyValuePresets::refusesUnsoundData()
{
    QFETCH(QString, change);
    QFile file(QStringLiteral(":/dailyvalues/daily-values.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray sound = file.readAll();
    DailyValuePresets presets;
    // Loading the sound data first shows that a later refusal comes from the edit alone. It also
    // fills the object, so the checks at the end can tell whether a refused load empties it.
    QVERIFY(presets.load(sound));

    // Qt's JSON types are values, and toObject() and toArray() return copies. An edit reaches the
    // root only when each level is put back into its parent: values into calcium, calcium into
    // nutrients, nutrients into root.
    QJsonObject root = QJsonDocument::fromJson(sound).object();
    QJsonArray nutrients = root.value(u"nutrients").toArray();
    // Row 10 has to be one with upper limits, because "drop limit" takes the last of them away.
    QJsonObject calcium = nutrients.at(10).toObject();
    QJsonArray values = calcium.value(u"values").toArray();
    QByteArray json;
    if (change == u"truncate") {
        // Half of the text leaves the outer object unclosed, so it fails as JSON before any
        // content is looked at.
        json = sound.left(sound.size() / 2);
    } else {
        if (change == u"drop nutrient") {
            // Leaves the list one short and moves each later row up one place.
            nutrients.removeAt(30);
        } else if (change == u"swap") {
            // The number of rows stays right, so only a check of each row against its place in the
            // table can notice. The copy is needed because the next line overwrites row 10.
            const QJsonValue first = nutrients.at(10);
            nutrients[10] = nutrients.at(11);
            nutrients[11] = first;
        } else if (change == u"drop limit") {
            QJsonObject upper = calcium.value(u"upper").toObject();
            QJsonArray limits = upper.value(u"limits").toArray();
            // One limit too few for the number of presets, while the row's values stay complete.
            limits.removeLast();
            upper.insert(u"limits", limits);
            calcium.insert(u"upper", upper);
            nutrients[10] = calcium;
        } else {
            // Dropping a value makes the row too short. The other two keep its length and spoil
            // one cell, the one for preset 3: a number below zero, or a string where a number
            // belongs. Counting cells would not find those.
            if (change == u"drop value")
                values.removeLast();
            else if (change == u"negative")
                values[3] = -1000;
            else
                values[3] = QStringLiteral("1000 mg");
            calcium.insert(u"values", values);
            nutrients[10] = calcium;
        }
        root.insert(u"nutrients", nutrients);
        json = QJsonDocument(root).toJson();
    }
    QString error;
    // The same object that loaded the sound data is used again, this time with somewhere to put
    // the reason.
    QVERIFY(!presets.load(json, &error));
    QVERIFY(!error.isEmpty());
    // A refused load leaves nothing behind, neither the earlier presets nor a part of the new
    // ones.
    QCOMPARE(presets.count(), 0);
    // With no presets even index 0 is out of range, and figure() answers that with an empty
    // optional.
    QVERIFY(!presets.figure(0, 10, 70.0f));
}

QTEST_GUILESS_MAIN(TestDailyValuePresets)
#include "tst_dailyvaluepresets.moc"
