// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/search/TypedAmount.h"

#include <QTest>

// The grammar of an amount typed with the food in Add Food ("2 eggs", "milk 250 ml"), and the entry it gives for a
// food's measures.
class TestTypedAmount : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the _data slot of the same name: the table is filled once, then
    // the test runs for each of its rows.
    void parse_data();
    void parse();
    void resolve_data();
    void resolve();
};

namespace {

using Measures = QList<FoodPreview::Measure>;

// The household measures of a few catalogue foods, as their files give them (grams are not among them).
const Measures egg { { u"1 cup (4.86 large eggs)"_qs, u"1 cup (4.86 large eggs)"_qs, 243 },
    { u"1 extra large"_qs, u"1 extra large"_qs, 56 }, { u"1 jumbo"_qs, u"1 jumbo"_qs, 63 },
    { u"1 large"_qs, u"1 large"_qs, 50 }, { u"1 medium"_qs, u"1 medium"_qs, 44 } };
// A measure holds the name it is stored under, the text shown for it and its weight in grams. The
// first two differ in these lists only for the half cups.
const Measures milk { { u"1 cup"_qs, u"1 cup"_qs, 244 }, { u"1 tbsp"_qs, u"1 tbsp"_qs, 15 },
    { u"1 fl oz"_qs, u"1 fl oz"_qs, 30.5f } };
const Measures rice { { u"1 cup"_qs, u"1 cup"_qs, 158 } };
// Holds both a whole cup and a half cup. The half cup's stored name starts with 0, so only the
// shown text tells that it is a half.
const Measures broccoli { { u"1 cup chopped"_qs, u"1 cup chopped"_qs, 91 }, { u"1 bunch"_qs, u"1 bunch"_qs, 608 },
    { u"0 cup, chopped or diced"_qs, u"½ cup, chopped or diced"_qs, 44 } };
// With no whole cup to fall back on, a number of cups has to be turned into a number of half cups.
const Measures halfCupOnly { { u"0 cup, chopped"_qs, u"½ cup, chopped"_qs, 78 } };
const Measures bread { { u"1 slice"_qs, u"1 slice"_qs, 28 } };
// The medium one stands fourth, behind a cup and two smaller sizes, so taking simply the first
// measure would give 225 g for a banana.
const Measures banana { { u"1 cup, mashed"_qs, u"1 cup, mashed"_qs, 225 },
    { u"1 extra small (less than 6\" long)"_qs, u"1 extra small (less than 6\" long)"_qs, 81 },
    { u"1 small (6\" to 6-7/8\" long)"_qs, u"1 small (6\" to 6-7/8\" long)"_qs, 101 },
    { u"1 medium (7\" to 7-7/8\" long)"_qs, u"1 medium (7\" to 7-7/8\" long)"_qs, 118 } };
// A food without household measures, for which the entry can only be in grams.
const Measures none {};

} // namespace

void TestTypedAmount::parse_data()
{
    QTest::addColumn<QString>("typed");
    // Empty when the text carries no amount: the search is then the text as typed.
    QTest::addColumn<QString>("words");
    // The number as typed, before any conversion: 8 fl oz stays 8 and 3 oz stays 3. Turning it
    // into grams is left to resolve().
    QTest::addColumn<double>("number");
    // The enum travels as an int, which QCOMPARE prints on a failure; parse() casts the parsed
    // kind in the same way.
    QTest::addColumn<int>("kind");
    // The measure word in the singular, cups as cup and leaves as leaf. Counts, weights and
    // volumes leave it empty.
    QTest::addColumn<QString>("measure");

    const int count = int(TypedAmount::Kind::Count);
    const int weight = int(TypedAmount::Kind::Weight);
    const int volume = int(TypedAmount::Kind::Volume);
    const int measure = int(TypedAmount::Kind::Measure);
    QTest::addRow("2 eggs") << u"2 eggs"_qs << u"eggs"_qs << 2.0 << count << QString();
    QTest::addRow("150 g chicken breast")
        << u"150 g chicken breast"_qs << u"chicken breast"_qs << 150.0 << weight << QString();
    QTest::addRow("150g, written together") << u"150g chicken"_qs << u"chicken"_qs << 150.0 << weight << QString();
    QTest::addRow("1 cup milk") << u"1 cup milk"_qs << u"milk"_qs << 1.0 << measure << u"cup"_qs;
    QTest::addRow("½ cup rice") << u"½ cup rice"_qs << u"rice"_qs << 0.5 << measure << u"cup"_qs;
    QTest::addRow("1/2 cup cooked rice") << u"1/2 cup cooked rice"_qs << u"cooked rice"_qs << 0.5 << measure
                                         << u"cup"_qs;
    // A whole number and a fraction after it belong together: 1 + 1/2 = 1.5. Stopping after the 1
    // would leave "1/2 cups oats" as the food.
    QTest::addRow("1 1/2 cups") << u"1 1/2 cups oats"_qs << u"oats"_qs << 1.5 << measure << u"cup"_qs;
    QTest::addRow("a banana") << u"a banana"_qs << u"banana"_qs << 1.0 << count << QString();
    QTest::addRow("an apple") << u"An apple"_qs << u"apple"_qs << 1.0 << count << QString();
    // The "of" between measure and food goes too, or the search would look for "of milk".
    QTest::addRow("a cup of milk") << u"a cup of milk"_qs << u"milk"_qs << 1.0 << measure << u"cup"_qs;
    QTest::addRow("2 slices whole wheat bread")
        << u"2 slices whole wheat bread"_qs << u"whole wheat bread"_qs << 2.0 << measure << u"slice"_qs;
    // An amount may also follow the food, but then it needs a unit or a measure word; "ground beef
    // 80" further down has neither and stays a plain search.
    QTest::addRow("milk 250 ml") << u"milk 250 ml"_qs << u"milk"_qs << 250.0 << volume << QString();
    QTest::addRow("milk 250ml") << u"milk 250ml"_qs << u"milk"_qs << 250.0 << volume << QString();
    QTest::addRow("milk 8 fl oz") << u"milk 8 fl oz"_qs << u"milk"_qs << 8.0 << volume << QString();
    QTest::addRow("rice 2 cups") << u"rice 2 cups"_qs << u"rice"_qs << 2.0 << measure << u"cup"_qs;
    QTest::addRow("3 oz salmon") << u"3 oz salmon"_qs << u"salmon"_qs << 3.0 << weight << QString();
    QTest::addRow("1 lb") << u"1 lb ground beef"_qs << u"ground beef"_qs << 1.0 << weight << QString();
    QTest::addRow("0.2 kg") << u"0.2 kg carrots"_qs << u"carrots"_qs << 0.2 << weight << QString();
    // A size counts as a measure word, so it leaves the search words and the food is just eggs.
    QTest::addRow("three words") << u"three large eggs"_qs << u"eggs"_qs << 3.0 << measure << u"large"_qs;
    QTest::addRow("ten") << u"ten almonds"_qs << u"almonds"_qs << 10.0 << count << QString();
    QTest::addRow("leaves") << u"2 leaves lettuce"_qs << u"lettuce"_qs << 2.0 << measure << u"leaf"_qs;

    // What is no amount: a name that starts with a digit or holds one, a number with nothing to search, a lone "a".
    QTest::addRow("7up") << u"7up"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("7up diet") << u"7up diet"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("V8 juice") << u"V8 juice"_qs << QString() << 0.0 << 0 << QString();
    // addRow() takes a printf format, hence the doubled percent sign in the row's name; the typed
    // text has a single one.
    QTest::addRow("2%% milk") << u"2% milk"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("B12") << u"B12"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("vitamin B12") << u"vitamin B12"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("a") << u"a"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("a number alone") << u"2"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("an amount alone") << u"2 cups"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("a number ending the name") << u"ground beef 80"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("no food of nothing") << u"0 eggs"_qs << QString() << 0.0 << 0 << QString();
    QTest::addRow("plain words") << u"chicken breast"_qs << QString() << 0.0 << 0 << QString();
}

void TestTypedAmount::parse()
{
    QFETCH(QString, typed);
    QFETCH(QString, words);
    QFETCH(double, number);
    QFETCH(int, kind);
    QFETCH(QString, measure);
    const std::optional<TypedAmount::Query> query = TypedAmount::parse(typed);
    // Rows without words expect no query at all, so there is nothing more to compare. The
    // conditional in the message keeps it from reading an empty optional.
    if (words.isEmpty()) {
        QVERIFY2(!query, qPrintable(query ? query->words : QString()));
        return;
    }
    QVERIFY(query);
    QCOMPARE(query->words, words);
    // QCOMPARE of doubles allows a tiny relative difference, so 0.2 need not match to the last
    // bit.
    QCOMPARE(query->number, number);
    QCOMPARE(int(query->kind), kind);
    QCOMPARE(query->measure, measure);
}

void TestTypedAmount::resolve_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Measures>("measures");
    QTest::addColumn<float>("amount");
    QTest::addColumn<QString>("unit");
    // Index 0 is grams and the food's own measures count from 1 in the order of the list: the
    // egg's "1 large" is its fourth measure, so 4.
    QTest::addColumn<int>("unitIndex");
    // The weight of the whole entry, that is amount times the grams of the unit: 2 × 50 = 100 for
    // two large eggs. In grams the two columns are equal.
    QTest::addColumn<float>("grams");
    QTest::addColumn<QString>("preview");

    // A bare count: that many pieces, a medium or large one first; the egg's cup of 4.86 eggs is no piece.
    QTest::addRow("2 eggs") << u"2 eggs"_qs << egg << 2.0f << u"1 large"_qs << 4 << 100.0f
                            << u"2 × 1 large (50 g) = 100 g"_qs;
    QTest::addRow("a banana") << u"a banana"_qs << banana << 1.0f << u"1 medium (7\" to 7-7/8\" long)"_qs << 4 << 118.0f
                              << u"1 × 1 medium (7\" to 7-7/8\" long) (118 g) = 118 g"_qs;
    // Bread has no medium or large size, so its one piece, the slice, is counted: 3 × 28 = 84 g.
    QTest::addRow("a slice, counted") << u"3 bread"_qs << bread << 3.0f << u"1 slice"_qs << 1 << 84.0f
                                      << u"3 × 1 slice (28 g) = 84 g"_qs;
    // A measure word: the food's measure of that name.
    QTest::addRow("1 cup milk") << u"1 cup milk"_qs << milk << 1.0f << u"1 cup"_qs << 1 << 244.0f
                                << u"1 × 1 cup (244 g) = 244 g"_qs;
    QTest::addRow("½ cup of a food with a cup")
        << u"½ cup rice"_qs << rice << 0.5f << u"1 cup"_qs << 1 << 79.0f << u"½ × 1 cup (158 g) = 79 g"_qs;
    QTest::addRow("1/2 cup, the same") << u"1/2 cup cooked rice"_qs << rice << 0.5f << u"1 cup"_qs << 1 << 79.0f
                                       << u"½ × 1 cup (158 g) = 79 g"_qs;
    // Half a cup is one of the measure and not half of it: 0.5 ÷ 0.5 = 1, thus 78 g. The unit
    // keeps the stored name while the preview shows the ½.
    QTest::addRow("½ cup of a food with a ½ cup only")
        << u"½ cup peas"_qs << halfCupOnly << 1.0f << u"0 cup, chopped"_qs << 1 << 78.0f
        << u"1 × ½ cup, chopped (78 g) = 78 g"_qs;
    // Two cups are 2 ÷ 0.5 = 4 half cups, 4 × 78 = 312 g.
    QTest::addRow("2 cups of a food with a ½ cup only")
        << u"2 cups peas"_qs << halfCupOnly << 4.0f << u"0 cup, chopped"_qs << 1 << 312.0f
        << u"4 × ½ cup, chopped (78 g) = 312 g"_qs;
    // The whole cup wins over the half cup: 91 g, where two halves would give 2 × 44 = 88 g.
    QTest::addRow("a cup, the whole one first") << u"1 cup broccoli"_qs << broccoli << 1.0f << u"1 cup chopped"_qs << 1
                                                << 91.0f << u"1 × 1 cup chopped (91 g) = 91 g"_qs;
    QTest::addRow("2 slices") << u"2 slices whole wheat bread"_qs << bread << 2.0f << u"1 slice"_qs << 1 << 56.0f
                              << u"2 × 1 slice (28 g) = 56 g"_qs;
    QTest::addRow("1 large egg") << u"1 large egg"_qs << egg << 1.0f << u"1 large"_qs << 4 << 50.0f
                                 << u"1 × 1 large (50 g) = 50 g"_qs;
    QTest::addRow("tablespoon for tbsp") << u"2 tablespoons milk"_qs << milk << 2.0f << u"1 tbsp"_qs << 2 << 30.0f
                                         << u"2 × 1 tbsp (15 g) = 30 g"_qs;
    // Weights in grams; millilitres by the density of the food's first volume measure.
    QTest::addRow("150 g") << u"150 g chicken breast"_qs << none << 150.0f << u"g"_qs << 0 << 150.0f << u"150 g"_qs;
    // An ounce is about 28.3495 g, so three are 85.04857 g. The entry keeps that unrounded and
    // only the preview shows 85.
    QTest::addRow("3 oz salmon") << u"3 oz salmon"_qs << none << 85.04857f << u"g"_qs << 0 << 85.04857f
                                 << u"3 oz = 85 g"_qs;
    // The cup is milk's first volume measure and holds about 236.588 ml, so 250 ml weigh 250 × 244
    // ÷ 236.588 = 257.83 g. The preview names the measure it went by.
    QTest::addRow("milk 250 ml") << u"milk 250 ml"_qs << milk << 257.83f << u"g"_qs << 0 << 257.83f
                                 << u"250 ml = 258 g (1 cup is 244 g)"_qs;
    // What neither rule can use stays grams, and the preview says so.
    QTest::addRow("no such measure") << u"2 slices milk"_qs << milk << 2.0f << u"g"_qs << 0 << 2.0f
                                     << u"2.0 g: this food has no “slice” measure, so 2 counts as grams"_qs;
    QTest::addRow("no measure at all") << u"2 quinoa"_qs << none << 2.0f << u"g"_qs << 0 << 2.0f
                                       << u"2.0 g: this food has no household measure, so 2 counts as grams"_qs;
    // A slice tells nothing about volume, so the 250 is kept as typed and taken for grams.
    QTest::addRow("no volume") << u"rice 250 ml"_qs << bread << 250.0f << u"g"_qs << 0 << 250.0f
                               << u"250 g: no measure of this food gives its volume, so 250 counts as grams"_qs;
}

void TestTypedAmount::resolve()
{
    QFETCH(QString, typed);
    QFETCH(Measures, measures);
    QFETCH(float, amount);
    QFETCH(QString, unit);
    QFETCH(int, unitIndex);
    QFETCH(float, grams);
    QFETCH(QString, preview);
    const std::optional<TypedAmount::Query> query = TypedAmount::parse(typed);
    QVERIFY(query);
    const TypedAmount::Entry entry = TypedAmount::resolve(*query, measures);
    // The tolerance is relative: the row's 257.83, written with two decimals, may be off by about
    // 0.0026. The weight below is allowed ten times that.
    QVERIFY2(qAbs(entry.amount - amount) <= amount * 1e-5f, qPrintable(QString::number(entry.amount, 'g', 9)));
    QCOMPARE(entry.unit, unit);
    QCOMPARE(entry.unitIndex, unitIndex);
    QVERIFY2(qAbs(entry.grams - grams) <= grams * 1e-4f, qPrintable(QString::number(entry.grams, 'g', 9)));
    QCOMPARE(entry.preview, preview);
    // Not a column of its own: the flag must be set exactly in those rows whose preview says that
    // the number counts as grams. Changing that wording means changing this check.
    QCOMPARE(entry.asGrams, preview.contains(u"counts as grams"_qs));
}

QTEST_GUILESS_MAIN(TestTypedAmount)
#include "tst_typedamount.moc"
