// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"
#include "model/food/FoodReader.h"
#include "model/food/NutrientTable.h"
#include "model/food/NutrientValues.h"
#include "model/search/FoodSearch.h"
#include "model/search/NutrientRanking.h"
#include "model/store/Preferences.h"
#include "model/store/UserFoods.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <limits>

// Ranks foods by how much of a nutrient they give, or by what it costs in kcal to close a gap with
// them. Small hand-made foods with worked-out figures check the order, the filters and the
// arithmetic; a food file, a temporary user store and the built catalogue check that the same
// figures hold on real data. The tests share the nutrient indexes and the helpers below: food()
// makes a food, fruit() a fixed set of five, and namesOf() turns ranked rows back into names for
// comparison.
class TestNutrientRanking : public QObject
{
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void wordFilterAndSwitch();
    void gapArithmetic();
    void gapRanking();
    void totalsAfterAddingReachTheDailyValue();
    void ownFoodsFromTheStore();
    void everydayFoodsRichIn();
    void groups_data();
    void groups();
};

namespace {

// These are looked up during static initialization, before the test's main creates an application
// object, so the lookup has to work without one.
const int energy = NutrientTable::indexOf(QStringLiteral("Energy"));
const int vitaminC = NutrientTable::indexOf(QStringLiteral("Vitamin C"));
const int iron = NutrientTable::indexOf(QStringLiteral("Iron"));

// Takes values per 100 g and stores them per gram, as the ranking expects: 53.2 mg becomes 0.532.
// Both present bits are set even for a value of 0, which makes it a known zero, and the other
// nutrients stay unknown. A test that needs an unknown value clears the bit afterwards. Without a
// measure the grams stay 0.
NutrientRanking::Food food(
    const QString &name, float kcalPer100, float vitaminCPer100, const QString &measure = {}, float measureGrams = 0.0f)
{
    NutrientRanking::Food f;
    f.name = name;
    f.perGram[size_t(energy)] = kcalPer100 / 100.0f;
    f.perGram[size_t(vitaminC)] = vitaminCPer100 / 100.0f;
    f.present = quint64(1) << energy | quint64(1) << vitaminC;
    f.measure = measure;
    f.measureGrams = measureGrams;
    f.babyOrBrand = FoodSearch::isBabyFoodOrBrand(name);
    return f;
}

// Orange 50 kcal / 53 mg, pepper 31 kcal / 128 mg, kiwi 61 kcal / 93 mg, juice 45 kcal / 50 mg, all per 100 g.
std::vector<NutrientRanking::Food> fruit()
{
    // The order matters, as tests reach in by position: 0 is the orange, 1 the pepper, and
    // groups() cuts the list after the third. The last two are the ones the baby food and brand
    // switch leaves out.
    return { food("Oranges, raw", 47.0f, 53.2f, "1 cup, sections", 180.0f),
        food("Peppers, sweet, red, raw", 31.0f, 127.7f, "1 cup, chopped", 149.0f),
        food("Kiwifruit, green, raw", 61.0f, 92.7f, "1 fruit (2\" dia)", 69.0f),
        food("Babyfood, juice, orange", 45.0f, 62.0f), food("TROPICANA, Orange juice", 45.0f, 50.0f, "1 cup", 248.0f) };
}

// A row holds the food's index in the ranking's own list, so rows can only be resolved against the
// ranking that made them.
QStringList namesOf(const NutrientRanking &ranking, const QList<NutrientRanking::Row> &rows)
{
    QStringList names;
    for (const NutrientRanking::Row &row : rows)
        names += ranking.foods().at(size_t(row.food)).name;
    return names;
}

} // namespace

void TestNutrientRanking::ranking_data()
{
    // The basis travels as an int, so the enum needs no registration with the meta-type system;
    // ranking() casts it back.
    QTest::addColumn<int>("basis");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<float>>("values");

    // Per 100 g; per 100 kcal: 53.2/47 = 113.2, 127.7/31 = 411.9, 92.7/61 = 152.0, 50/45 = 111.1; per measure:
    // 0.532 * 180 = 95.76, 1.277 * 149 = 190.27, 0.927 * 69 = 63.96, 0.5 * 248 = 124.
    QTest::addRow("per 100 g") << int(NutrientRanking::Basis::Per100Grams)
                               << QStringList { "Peppers, sweet, red, raw", "Kiwifruit, green, raw", "Oranges, raw" }
                               << QList<float> { 127.7f, 92.7f, 53.2f };
    QTest::addRow("per 100 kcal") << int(NutrientRanking::Basis::Per100Kcal)
                                  << QStringList { "Peppers, sweet, red, raw", "Kiwifruit, green, raw", "Oranges, raw" }
                                  << QList<float> { 411.935f, 151.967f, 113.191f };
    QTest::addRow("per first measure") << int(NutrientRanking::Basis::PerMeasure)
                                       << QStringList { "Peppers, sweet, red, raw", "Oranges, raw",
                                              "Kiwifruit, green, raw" }
                                       << QList<float> { 190.273f, 95.76f, 63.963f };
}

void TestNutrientRanking::ranking()
{
    QFETCH(int, basis);
    QFETCH(QStringList, expected);
    QFETCH(QList<float>, values);

    // An empty table stands in for the catalogue, so the ranked foods are just those handed over
    // as own foods.
    const NutrientValues none;
    const NutrientRanking ranking(none, fruit());
    NutrientRanking::Options options;
    options.basis = NutrientRanking::Basis(basis);
    // The options keep their default of leaving out baby foods and brands, so three of the five
    // foods remain on each basis.
    const QList<NutrientRanking::Row> rows = ranking.rank(vitaminC, options);
    QCOMPARE(namesOf(ranking, rows), expected);
    // The names were compared first, so rows and values have the same length here and values.at(i)
    // stays in range.
    for (qsizetype i = 0; i < rows.size(); ++i)
        QVERIFY2(qAbs(rows.at(i).value - values.at(i)) < 0.01f, qPrintable(QString::number(rows.at(i).value)));

    // A food without the nutrient is not listed, nor one without energy per 100 kcal.
    std::vector<NutrientRanking::Food> foods = fruit();
    // Only the present bits are cleared and the numbers in perGram stay, so this also shows that
    // the bits decide, not a value above 0.
    foods[0].present &= ~(quint64(1) << vitaminC);
    foods[1].present &= ~(quint64(1) << energy);
    const NutrientRanking partial(none, foods);
    const QStringList left = namesOf(partial, partial.rank(vitaminC, options));
    QVERIFY(!left.contains("Oranges, raw"));
    // Without its energy the pepper still has a value per 100 g and per measure, but none per 100
    // kcal, so it drops out on that basis alone.
    QCOMPARE(left.contains("Peppers, sweet, red, raw"), options.basis != NutrientRanking::Basis::Per100Kcal);
}

void TestNutrientRanking::wordFilterAndSwitch()
{
    const NutrientValues none;
    const NutrientRanking ranking(none, fruit());
    NutrientRanking::Options options;
    // With the switch off, all five foods appear, by mg per 100 g: 127.7, 92.7, 62, 53.2, 50.
    options.leaveOutBabyFoodsAndBrands = false;
    QCOMPARE(namesOf(ranking, ranking.rank(vitaminC, options)),
        QStringList({ "Peppers, sweet, red, raw", "Kiwifruit, green, raw", "Babyfood, juice, orange", "Oranges, raw",
            "TROPICANA, Orange juice" }));
    // Case is ignored and part of a word is enough: ORANGE finds "Oranges, raw" as well as the two
    // juices.
    options.words = QStringLiteral("ORANGE");
    QCOMPARE(namesOf(ranking, ranking.rank(vitaminC, options)),
        QStringList({ "Babyfood, juice, orange", "Oranges, raw", "TROPICANA, Orange juice" }));
    // The word filter and the switch apply together: of the three matches, only the raw orange is
    // neither a baby food nor a brand.
    options.leaveOutBabyFoodsAndBrands = true;
    QCOMPARE(namesOf(ranking, ranking.rank(vitaminC, options)), QStringList({ "Oranges, raw" }));
    // Both words must be found but in no fixed order, and "pep" is enough for "Peppers". "raw"
    // alone would match three fruits.
    options.words = QStringLiteral("raw pep");
    QCOMPARE(namesOf(ranking, ranking.rank(vitaminC, options)), QStringList({ "Peppers, sweet, red, raw" }));
    options.words = QStringLiteral("fish");
    QVERIFY(ranking.rank(vitaminC, options).isEmpty());
    // An index outside the nutrient table gives an empty list, on both sides of the range.
    QVERIFY(ranking.rank(-1, NutrientRanking::Options()).isEmpty());
    QVERIFY(ranking.rank(NutrientTable::count, NutrientRanking::Options()).isEmpty());
}

// missing = daily value - day total; grams = missing / per-gram value; kcal = grams * kcal per gram, all in single
// precision, against figures worked out by hand.
void TestNutrientRanking::gapArithmetic()
{
    // 60 - 22.5 = 37.5. A total that meets or passes the daily value leaves 0 and not a negative
    // amount, and so does a daily value of 0, which sets nothing to reach.
    QCOMPARE(NutrientRanking::missingAmount(60.0f, 22.5f), 37.5f);
    QCOMPARE(NutrientRanking::missingAmount(60.0f, 60.0f), 0.0f);
    QCOMPARE(NutrientRanking::missingAmount(60.0f, 75.0f), 0.0f);
    QCOMPARE(NutrientRanking::missingAmount(0.0f, 10.0f), 0.0f);
    QCOMPARE(NutrientRanking::gramsToSupply(37.5f, 0.5f), 75.0f);
    // A food without any of the nutrient gives 0 grams instead of a division by zero.
    QCOMPARE(NutrientRanking::gramsToSupply(37.5f, 0.0f), 0.0f);
    QCOMPARE(NutrientRanking::gramsToSupply(0.0f, 0.5f), 0.0f);
    // 75 g at 0.47 kcal per gram are 35.25 kcal.
    QCOMPARE(NutrientRanking::kcalOf(75.0f, 0.47f), 35.25f);
    // The single-precision quotient, not a double one rounded afterwards.
    const float missing = 60.0f - 13.7f;
    QCOMPARE(NutrientRanking::gramsToSupply(missing, 1.277f), missing / 1.277f);
}

// With a gap, each food gets the grams that supply it and the kcal they cost, the cheapest first.
void TestNutrientRanking::gapRanking()
{
    const NutrientValues none;
    std::vector<NutrientRanking::Food> foods = fruit();
    // Its energy is stored as 0, which would make it the cheapest of all if the cleared bit in the
    // next step were not looked at.
    foods.push_back(food("Water, with vitamin C", 0.0f, 10.0f));
    foods.back().present &= ~(quint64(1) << energy); // energy unknown: cost unknown, so last
    foods.push_back(food("Coffee, brewed", 1.0f, 0.2f)); // 18,750 g for the gap: no answer at any cost
    const NutrientRanking ranking(none, foods);
    NutrientRanking::Options options;
    options.missing = 37.5f;
    // The gap sets the order, not the basis: per measure the orange would come before the kiwi.
    // The basis still leaves out foods without a measure, so neither the water nor the coffee is
    // listed yet.
    options.basis = NutrientRanking::Basis::PerMeasure;
    const QList<NutrientRanking::Row> rows = ranking.rank(vitaminC, options);
    // grams: 37.5/1.277 = 29.37 (9.10 kcal), 37.5/0.927 = 40.45 (24.68), 37.5/0.532 = 70.49 (33.13).
    QCOMPARE(
        namesOf(ranking, rows), QStringList({ "Peppers, sweet, red, raw", "Kiwifruit, green, raw", "Oranges, raw" }));
    QCOMPARE(rows.at(0).grams, 37.5f / 1.277f);
    // The cost follows from the grams in the same row: 29.37 g of pepper at 0.31 kcal per gram are
    // 9.10 kcal.
    QCOMPARE(rows.at(0).kcal, 37.5f / 1.277f * 0.31f);
    QCOMPARE(rows.at(2).grams, 37.5f / 0.532f);
    QCOMPARE(rows.at(2).kcal, 37.5f / 0.532f * 0.47f);
    QVERIFY(qAbs(rows.at(1).kcal - 24.677f) < 0.01f);

    // Now foods without a measure count as well. The water needs 37.5 / 0.1 = 375 g, which fits a
    // portion, and stands last for its unknown cost. The coffee would need 37.5 / 0.002 = 18,750 g
    // and stays out.
    options.basis = NutrientRanking::Basis::Per100Grams;
    options.leaveOutBabyFoodsAndBrands = false;
    const QStringList all = namesOf(ranking, ranking.rank(vitaminC, options));
    QCOMPARE(all.back(), QStringLiteral("Water, with vitamin C"));
    QVERIFY(!all.contains("Coffee, brewed"));
    // Without the portion limit the coffee is listed, however many grams it takes.
    options.withinPortion = false;
    QVERIFY(namesOf(ranking, ranking.rank(vitaminC, options)).contains("Coffee, brewed"));
    // No gap: ranked by the value again.
    options.missing = 0.0f;
    QCOMPARE(namesOf(ranking, ranking.rank(vitaminC, options)).front(), QStringLiteral("Peppers, sweet, red, raw"));
}

// A food added with the grams the ranking gives brings the day's total to the daily value, as the day log adds it.
void TestNutrientRanking::totalsAfterAddingReachTheDailyValue()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("Database.xml"));
    // The reader finds a food by its name, so the file name has to be the food's name with .xml
    // after it.
    QFile file(dir.filePath("Database.xml/Peppers, sweet, red, raw.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<food name=\"Peppers, sweet, red, raw\"><measure amount=\"1.0\" name=\"cup, chopped\" grams=\"149.0\"/>"
               "<nutrient amount=\"31.0\" name=\"Energy\"/><nutrient amount=\"127.7\" name=\"Vitamin C\"/></food>");
    // Closing writes out what is still buffered; the reader opens the file by itself and could
    // otherwise find it empty.
    file.close();
    const Bundle bundle(dir.path());

    FoodData data;
    // The reader fills the FoodData it was given, so the values are taken from data and not from
    // the reader.
    FoodReader reader(data);
    QVERIFY(reader.readFood(bundle, "Peppers, sweet, red, raw"));
    NutrientRanking::Food pepper;
    pepper.name = QStringLiteral("Peppers, sweet, red, raw");
    // Copies each nutrient with its known state: an absent one becomes 0 with its bit left clear,
    // and a known 0 sets the bit.
    for (int n = 0; n < NutrientTable::count; ++n) {
        pepper.perGram[size_t(n)] = data.perGram(n).value_or(0.0f);
        pepper.present |= quint64(data.perGram(n).has_value()) << n;
    }
    const NutrientValues none;
    const NutrientRanking ranking(none, { pepper });

    const float dailyValue = 60.0f;
    const float dayTotal = 13.7f;
    NutrientRanking::Options options;
    // 60 - 13.7 = 46.3 mg are missing, which takes 46.3 / 1.277 = 36.26 g of pepper.
    options.missing = NutrientRanking::missingAmount(dailyValue, dayTotal);
    // Taking the front row relies on the pepper being listed: its 36.26 g lie well within a
    // portion, and its Vitamin C is known.
    const NutrientRanking::Row row = ranking.rank(vitaminC, options).front();

    Food added(pepper.name, bundle);
    // The grams go in unrounded with the unit g, so the food computes from the very figure the
    // ranking gave.
    added.setCuramount(row.grams);
    added.setCurunit(QStringLiteral("g"));
    const float after = dayTotal + added.getAmountOfNutrient(vitaminC);
    // The tolerance is relative, one millionth of the daily value or 0.00006 mg here. The ranking
    // divides by the per-gram value and the food multiplies by it again, both in single precision,
    // so the last digits may differ.
    QVERIFY2(qAbs(after - dailyValue) <= dailyValue * 1e-6f, qPrintable(QString::number(after, 'g', 9)));
    // The energy the added food reports must match the cost shown in its row, about 11.24 kcal.
    QVERIFY(qAbs(added.getAmountOfNutrient(energy) - row.kcal) <= row.kcal * 1e-6f);
    QVERIFY(qAbs(row.grams - 36.2569f) < 0.001f); // (60 - 13.7) / 1.277
}

void TestNutrientRanking::ownFoodsFromTheStore()
{
    QTemporaryDir dir;
    // The store lies in the temporary directory, so the user's own diary is not touched. Locals
    // are destroyed in reverse order: first the foods that use the store, then the store, then the
    // directory with its file.
    Preferences store(dir.filePath(QStringLiteral("diary.sqlite3")));
    QVERIFY(store.open());
    UserFoods foods(&store, Bundle::mainBundle());
    QVERIFY(foods.load());
    UserFoods::FoodInput input;
    input.name = QStringLiteral("Grandma's rosehip syrup");
    // The amounts below are for this serving of 20 g, not for 100 g: 50 kcal are 2.5 kcal per
    // gram.
    input.serving = UserFoods::Measure { 1.0f, QStringLiteral("tbsp"), 20.0f };
    input.amounts.insert(energy, 50.0f);
    input.amounts.insert(vitaminC, 80.0f);
    QVERIFY2(foods.saveFood(input), qPrintable(foods.errorString()));

    const std::vector<NutrientRanking::Food> own = NutrientRanking::ownFoodsOf(foods);
    QCOMPARE(own.size(), size_t(1));
    QCOMPARE(own[0].name, input.name);
    QVERIFY(own[0].own);
    QVERIFY(own[0].has(vitaminC));
    // Iron was not entered, so it counts as unknown and not as 0.
    QVERIFY(!own[0].has(iron));
    QVERIFY(qAbs(own[0].perGram[size_t(vitaminC)] - 4.0f) < 1e-5f); // 80 mg in 20 g
    // The serving also becomes the food's measure, which the per-measure basis ranks by.
    QCOMPARE(own[0].measureGrams, 20.0f);

    // Own foods rank among the catalogue's, after it in foods().
    const NutrientRanking ranking(NutrientValues::main(), own);
    QCOMPARE(ranking.foods().back().name, input.name);
    NutrientRanking::Options options;
    options.words = QStringLiteral("rosehip");
    QCOMPARE(namesOf(ranking, ranking.rank(vitaminC, options)).front(), input.name);

    // Replaced when the user's foods change; the catalogue stays, and the word filter knows the new names.
    NutrientRanking changed(NutrientValues::main(), own);
    // Ranks once with the old names, so that the checks below would notice a word filter that
    // still went by them.
    changed.rank(vitaminC, options);
    std::vector<NutrientRanking::Food> next = own;
    next[0].name = QStringLiteral("Rosehip jelly");
    // The helper does not mark the food as the user's own; the last check of this test shows that
    // setOwnFoods does.
    next.push_back(food("Acerola smoothie", 40.0f, 900.0f));
    changed.setOwnFoods(next);
    // The two new own foods take the place of the old one and are not added to it, and the
    // catalogue part keeps its size.
    QCOMPARE(changed.foods().size(), size_t(NutrientValues::main().size()) + 2);
    // The old name, "Grandma's rosehip syrup", also contains the word, so its absence shows that
    // the earlier own food is gone.
    QCOMPARE(namesOf(changed, changed.rank(vitaminC, options)), QStringList({ "Rosehip jelly" }));
    options.words = QStringLiteral("smoothie");
    QCOMPARE(namesOf(changed, changed.rank(vitaminC, options)), QStringList({ "Acerola smoothie" }));
    QVERIFY(changed.foods().back().own);
}

void TestNutrientRanking::everydayFoodsRichIn()
{
    // Without a count the call gives three names.
    const QStringList iron3 = NutrientRanking::everydayFoodsRichIn(iron);
    QCOMPARE(iron3.size(), 3);
    const QStringList catalogue = Catalogue::names();
    QSet<QString> kinds;
    // Starting from the largest float lets the first food pass; from then on no food may hold more
    // iron per gram than the one before.
    float last = std::numeric_limits<float>::max();
    for (const QString &name : iron3) {
        QVERIFY(catalogue.contains(name));
        // A food's kind is the part of its name before the first comma, without regard to case.
        // Three names have to yield three kinds, so two cuts of the same meat could not both be
        // suggested.
        kinds.insert(name.section(u',', 0, 0).toCaseFolded());
        // A position in the catalogue's names is also the food's index in the built table, which
        // keeps the same order.
        const int index = int(catalogue.indexOf(name));
        const float perGram = NutrientValues::main().perGram(index, iron);
        QVERIFY(perGram <= last);
        QVERIFY2(NutrientValues::main().measureGrams(index) >= 10.0f, qPrintable(name)); // no spice by the teaspoon
        last = perGram;
    }
    QCOMPARE(kinds.size(), 3);
    QCOMPARE(NutrientRanking::everydayFoodsRichIn(vitaminC, 5).size(), 5);
    // An unknown nutrient or a count of 0 gives an empty list.
    QVERIFY(NutrientRanking::everydayFoodsRichIn(-1).isEmpty());
    QVERIFY(NutrientRanking::everydayFoodsRichIn(iron, 0).isEmpty());
}

// Everyday foods (recent, own, staples) first, then the others, then on a per-kcal basis the foods under 1 kcal per
// 100 g, then what is no food; each group by the value, least first for a limit; with a gap, by kcal, only what fits a
// portion.
void TestNutrientRanking::groups_data()
{
    // Kiwi and tea are everyday foods here as recent ones and the orange as a staple; pepper and
    // acerola are others, and the basil is no food by its name.
    QTest::addColumn<int>("basis");
    QTest::addColumn<bool>("leastFirst");
    QTest::addColumn<float>("missing");
    QTest::addColumn<QStringList>("expected");
    // Vitamin C per 100 g: basil 0.8 g/100, pepper 127.7, kiwi 92.7, orange 53.2, tea 0.5 kcal 4 mg, acerola 1677.
    QTest::addRow("per 100 g") << int(NutrientRanking::Basis::Per100Grams) << false << 0.0f
                               << QStringList { "Kiwifruit, green, raw", "Oranges, raw", "Tea, brewed", "Acerola, raw",
                                      "Peppers, sweet, red, raw", "Spices, basil, dried" };
    // Per 100 kcal: kiwi 152, orange 113, then acerola 5250, pepper 412; tea under 1 kcal per 100 g after them.
    QTest::addRow("per 100 kcal") << int(NutrientRanking::Basis::Per100Kcal) << false << 0.0f
                                  << QStringList { "Kiwifruit, green, raw", "Oranges, raw", "Acerola, raw",
                                         "Peppers, sweet, red, raw", "Tea, brewed", "Spices, basil, dried" };
    // For a limit neither the basis nor the gap sets the order. Per 100 g the tea with 4 mg would
    // lead, and a gap would leave out tea and basil. The values are per 100 kcal from the least:
    // orange 113, kiwi 152, then pepper 412 and acerola 5243, and the tea behind them for its 0.5
    // kcal per 100 g.
    QTest::addRow("a limit, least per 100 kcal")
        << int(NutrientRanking::Basis::Per100Grams) << true << 30.0f
        << QStringList { "Oranges, raw", "Kiwifruit, green, raw", "Peppers, sweet, red, raw", "Acerola, raw",
               "Tea, brewed", "Spices, basil, dried" };
    // 60 mg: kiwi 64.7 g of 207 (3 x 69 g), orange 112.8 g of 540, tea 12 kg of 500 g (no measure): left out;
    // acerola 3.6 g, pepper 47 g, basil 7.5 kg of 2.1 g: left out.
    QTest::addRow("a gap, within a portion")
        << int(NutrientRanking::Basis::Per100Grams) << false << 60.0f
        << QStringList { "Kiwifruit, green, raw", "Oranges, raw", "Acerola, raw", "Peppers, sweet, red, raw" };
}

void TestNutrientRanking::groups()
{
    QFETCH(int, basis);
    QFETCH(bool, leastFirst);
    QFETCH(float, missing);
    QFETCH(QStringList, expected);
    std::vector<NutrientRanking::Food> foods = fruit();
    // Drops the two juices, so the groups depend on recent use, staples and names alone.
    foods.erase(foods.begin() + 3, foods.end()); // orange, pepper, kiwi
    foods.push_back(food("Spices, basil, dried", 233.0f, 0.8f, "1 tsp, leaves", 0.7f));
    foods.push_back(food("Acerola, raw", 32.0f, 1677.6f, "1 cup", 98.0f));
    // Tea has no measure, so its portion is the general 500 g instead of three measures.
    foods.push_back(food("Tea, brewed", 0.5f, 4.0f));
    // As the catalogue's foods: none is the user's own; the basil is no food by its name, the orange a staple.
    std::vector<NutrientValues::Entry> entries;
    // Goes back from per-gram values to the values per 100 g that a table entry holds, so the
    // foods can be ranked as a catalogue.
    for (const NutrientRanking::Food &f : foods) {
        NutrientValues::Entry entry;
        entry.name = f.name;
        for (int n = 0; n < NutrientTable::count; ++n)
            entry.per100[size_t(n)] = f.perGram[size_t(n)] * 100.0f;
        entry.present = f.present;
        // An entry without measures stands for a food with none; a measure of 0 g would be
        // something else. The null text in the middle says that the label is shown as it is.
        if (f.measureGrams > 0.0f)
            entry.measures.push_back({ f.measure, QString(), f.measureGrams });
        entries.push_back(entry);
    }
    QTemporaryDir dir;
    QFile file(dir.filePath(u"table.bin"_qs));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(NutrientValues::encode(entries)) > 0);
    // The table opens the file by name, so it must be written out and closed by then.
    file.close();
    const NutrientValues table(file.fileName());
    // The foods come in as the catalogue, with no own foods, since own foods would count as
    // everyday ones and the groups would fall together. The third argument names the staples.
    const NutrientRanking catalogueRanking(table, {}, { QStringLiteral("Oranges, raw") });
    NutrientRanking::Options options;
    options.basis = NutrientRanking::Basis(basis);
    options.leastFirst = leastFirst;
    // A 0 in the data means no gap, so the option keeps its default.
    if (missing > 0.0f)
        options.missing = missing;
    options.recent = { QStringLiteral("Kiwifruit, green, raw"), QStringLiteral("Tea, brewed") };
    QCOMPARE(namesOf(catalogueRanking, catalogueRanking.rank(vitaminC, options)), expected);
}

QTEST_GUILESS_MAIN(TestNutrientRanking)
#include "tst_nutrientranking.moc"
