// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Catalogue.h"
#include "model/FoodSearch.h"

#include <QTest>

#include <numeric>

class TestFoodSearch : public QObject
{
    Q_OBJECT

private slots:
    void matching_data();
    void matching();
    void queryWithoutWords_data();
    void queryWithoutWords();
    void ranking_data();
    void ranking();
    void tiesKeepCatalogueOrder();
    void everydayQueries_data();
    void everydayQueries();

private:
    static QStringList hitNames(const QStringList &catalogue, const QString &query);
};

namespace {

const QStringList smallCatalogue {
    QStringLiteral("Bananas, raw"),
    QStringLiteral("Pepper, banana, raw"),
    QStringLiteral("Snacks, banana chips"),
    QStringLiteral("Carrots, raw"),
    QStringLiteral("Tomatoes, red, ripe, raw"),
    QStringLiteral("Egg, whole, raw, fresh"),
    QStringLiteral("Cheese, cheddar"),
    QStringLiteral("Blueberries, raw"),
    QStringLiteral("Milk, reduced fat, fluid, 2% milkfat, with added vitamin A"),
    QStringLiteral("Pâté, goose liver, smoked, canned"),
    QStringLiteral("McDONALD'S, Hamburger"),
};

} // namespace

QStringList TestFoodSearch::hitNames(const QStringList &catalogue, const QString &query)
{
    QStringList names;
    for (const int index : FoodSearch(catalogue).match(query))
        names += catalogue.at(index);
    return names;
}

// Which names a query finds, whatever their order.
void TestFoodSearch::matching_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    const QStringList bananas { "Bananas, raw", "Pepper, banana, raw", "Snacks, banana chips" };
    QTest::addRow("word start") << "bana" << bananas;
    QTest::addRow("not inside a word") << "ana" << QStringList();
    QTest::addRow("case-blind") << "BaNaNa" << bananas;
    QTest::addRow("plural query finds the singular") << "bananas" << bananas;
    QTest::addRow("singular query finds the plural") << "carrot" << QStringList { "Carrots, raw" };
    QTest::addRow("es plural") << "tomato" << QStringList { "Tomatoes, red, ripe, raw" };
    QTest::addRow("plural of a word ending in e") << "cheeses" << QStringList { "Cheese, cheddar" };
    QTest::addRow("plural of a short word") << "eggs" << QStringList { "Egg, whole, raw, fresh" };
    QTest::addRow("singular of an ies plural") << "blueberry" << QStringList { "Blueberries, raw" };
    QTest::addRow("every word required") << "banana chips" << QStringList { "Snacks, banana chips" };
    QTest::addRow("any word order") << "raw banana" << QStringList { "Bananas, raw", "Pepper, banana, raw" };
    QTest::addRow("one name word serves two query words") << "ban banana" << bananas;
    QTest::addRow("punctuation ignored") << "banana, (chips)!" << QStringList { "Snacks, banana chips" };
    QTest::addRow("digits") << "2%" << QStringList { "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A" };
    QTest::addRow("accents ignored") << "pate goose" << QStringList { "Pâté, goose liver, smoked, canned" };
    QTest::addRow("accented query") << "PÂTÉ" << QStringList { "Pâté, goose liver, smoked, canned" };
    QTest::addRow("apostrophe splits words") << "mcdonald's" << QStringList { "McDONALD'S, Hamburger" };
    QTest::addRow("a missing word finds nothing") << "banana zucchini" << QStringList();
}

void TestFoodSearch::matching()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);

    QStringList found = hitNames(smallCatalogue, query);
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestFoodSearch::queryWithoutWords_data()
{
    QTest::addColumn<QString>("query");

    QTest::addRow("empty") << QString();
    QTest::addRow("blanks") << " \t ";
    QTest::addRow("punctuation only") << ", % ;";
}

void TestFoodSearch::queryWithoutWords()
{
    QFETCH(QString, query);

    QList<int> all(smallCatalogue.size());
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(FoodSearch(smallCatalogue).match(query), all);
    QVERIFY(FoodSearch(QStringList()).match(query).isEmpty());
}

// Two names in a catalogue of their own: the query must list "better" before "worse", whichever comes first in
// the catalogue.
void TestFoodSearch::ranking_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("better");
    QTest::addColumn<QString>("worse");

    QTest::addRow("brand last") << "banana"
                                << "Bread, banana, with nuts, toasted"
                                << "DOLE, Bananas";
    QTest::addRow("brand with a small letter") << "hamburger"
                                               << "Sandwiches and burgers, hamburger, single patty"
                                               << "McDONALD'S, Hamburger";
    QTest::addRow("USDA is no brand") << "applesauce"
                                      << "Applesauce, canned (includes USDA commodity)"
                                      << "Applesauce, jarred, sweetened, with salt";
    QTest::addRow("baby food last") << "banana"
                                    << "Bread, banana, prepared from recipe, made with margarine"
                                    << "Babyfood, bananas, strained";
    QTest::addRow("processed category last") << "banana"
                                             << "Pepper, banana, pickled, canned"
                                             << "Snacks, banana chips";
    QTest::addRow("head before qualifier") << "banana bread"
                                           << "Banana bread, prepared from recipe, with margarine"
                                           << "Bread, banana";
    QTest::addRow("food after a class word") << "salmon"
                                             << "Fish, salmon, smoked"
                                             << "Salmon cakes, fried";
    QTest::addRow("whole word before part of one") << "apple"
                                                   << "Apples, canned, sweetened"
                                                   << "Applesauce, canned";
    QTest::addRow("fewer other head words") << "carrot"
                                            << "Carrots, canned, regular pack, drained solids"
                                            << "Carrot juice, canned";
    QTest::addRow("raw is plainest") << "banana"
                                     << "Bananas, raw"
                                     << "Bananas, dehydrated";
    QTest::addRow("raw and whole before whole alone") << "egg"
                                                      << "Egg, whole, raw, fresh"
                                                      << "Egg, whole, dried";
    QTest::addRow("whole before a variety") << "milk"
                                            << "Milk, whole, 3.25% milkfat, with added vitamin D"
                                            << "Milk, sheep, fluid";
    QTest::addRow("fewer words") << "cheddar"
                                 << "Cheese, cheddar"
                                 << "Cheese, cheddar, sharp sliced";
}

void TestFoodSearch::ranking()
{
    QFETCH(QString, query);
    QFETCH(QString, better);
    QFETCH(QString, worse);

    QCOMPARE(hitNames({ worse, better }, query), QStringList({ better, worse }));
    QCOMPARE(hitNames({ better, worse }, query), QStringList({ better, worse }));
}

void TestFoodSearch::tiesKeepCatalogueOrder()
{
    const QStringList cheeses { "Cheese, brie", "Cheese, blue", "Cheese, feta", "Cheese, brick" };
    QCOMPARE(FoodSearch(cheeses).match("cheese"), QList<int>({ 0, 1, 2, 3 }));
}

// The first hit of everyday queries in the real catalogue: the plain food, one of a few acceptable names.
void TestFoodSearch::everydayQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("acceptable");

    QTest::addRow("banana") << "banana" << QStringList { "Bananas, raw" };
    QTest::addRow("bananas") << "bananas" << QStringList { "Bananas, raw" };
    QTest::addRow("carrot") << "carrot" << QStringList { "Carrots, raw" };
    QTest::addRow("apple") << "apple" << QStringList { "Apples, raw, with skin", "Apples, raw, without skin" };
    QTest::addRow("egg") << "egg" << QStringList { "Egg, whole, raw, fresh" };
    QTest::addRow("eggs") << "eggs" << QStringList { "Egg, whole, raw, fresh" };
    QTest::addRow("milk") << "milk"
                          << QStringList { "Milk, whole, 3.25% milkfat, with added vitamin D",
                                 "Milk, whole, 3.25% milkfat, without added vitamin A and vitamin D" };
    QTest::addRow("2 percent milk") << "2% milk"
                                    << QStringList {
                                           "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D",
                                           "Milk, reduced fat, fluid, 2% milkfat, without added vitamin A and vitamin D"
                                       };
    QTest::addRow("rice") << "rice"
                          << QStringList { "Rice, white, glutinous, raw", "Rice, brown, long-grain, raw",
                                 "Rice, white, long-grain, regular, raw, enriched" };
    QTest::addRow("brown rice") << "brown rice" << QStringList { "Rice, brown, long-grain, raw" };
    QTest::addRow("chicken breast") << "chicken breast"
                                    << QStringList { "Chicken breast, fat-free, mesquite flavor, sliced",
                                           "Chicken breast, oven-roasted, fat-free, sliced",
                                           "Chicken, broilers or fryers, breast, meat only, raw" };
    QTest::addRow("oats") << "oats" << QStringList { "Oats" };
    QTest::addRow("broccoli") << "broccoli" << QStringList { "Broccoli, raw" };
    QTest::addRow("spinach") << "spinach" << QStringList { "Spinach, raw" };
    QTest::addRow("salmon") << "salmon"
                            << QStringList { "Fish, salmon, Atlantic, wild, raw", "Fish, salmon, chinook, raw",
                                   "Fish, salmon, pink, raw", "Fish, salmon, sockeye, raw" };
    QTest::addRow("tuna") << "tuna"
                          << QStringList { "Fish, tuna, fresh, bluefin, raw", "Fish, tuna, fresh, yellowfin, raw",
                                 "Fish, tuna, fresh, skipjack, raw" };
    QTest::addRow("almonds") << "almonds" << QStringList { "Nuts, almonds" };
    QTest::addRow("butter") << "butter" << QStringList { "Butter, salted", "Butter, without salt" };
    QTest::addRow("cheddar") << "cheddar" << QStringList { "Cheese, cheddar" };
    QTest::addRow("cheddar cheese") << "cheddar cheese" << QStringList { "Cheese, cheddar" };
    QTest::addRow("coffee") << "coffee"
                            << QStringList { "Coffee, brewed from grounds, prepared with tap water",
                                   "Coffee, instant, regular, powder", "Coffee, instant, decaffeinated, powder" };
    QTest::addRow("orange") << "orange"
                            << QStringList { "Oranges, raw, all commercial varieties", "Oranges, raw, Florida",
                                   "Oranges, raw, navels" };
    QTest::addRow("orange juice") << "orange juice" << QStringList { "Orange juice, raw" };
    QTest::addRow("potato") << "potato"
                            << QStringList { "Potato, flesh and skin, raw", "Potatoes, raw, skin",
                                   "Potatoes, white, flesh and skin, raw" };
    QTest::addRow("sweet potato") << "sweet potato" << QStringList { "Sweet potato, raw, unprepared" };
    QTest::addRow("tomato") << "tomato"
                            << QStringList { "Tomatoes, red, ripe, raw, year round average", "Tomatoes, green, raw" };
    QTest::addRow("avocado") << "avocado"
                             << QStringList { "Avocados, raw, all commercial varieties", "Avocados, raw, California",
                                    "Avocados, raw, Florida" };
    QTest::addRow("lentils") << "lentils" << QStringList { "Lentils, raw" };
    QTest::addRow("tofu") << "tofu"
                          << QStringList { "Tofu, raw, firm, prepared with calcium sulfate",
                                 "Tofu, raw, regular, prepared with calcium sulfate" };
    QTest::addRow("yogurt") << "yogurt"
                            << QStringList { "Yogurt, plain, whole milk, 8 grams protein per 8 ounce",
                                   "Yogurt, plain, low fat, 12 grams protein per 8 ounce",
                                   "Yogurt, plain, skim milk, 13 grams protein per 8 ounce" };
    QTest::addRow("strawberries") << "strawberries" << QStringList { "Strawberries, raw" };
    QTest::addRow("onion") << "onion" << QStringList { "Onions, raw" };
    QTest::addRow("garlic") << "garlic" << QStringList { "Garlic, raw" };
    QTest::addRow("honey") << "honey" << QStringList { "Honey" };
    QTest::addRow("olive oil") << "olive oil" << QStringList { "Oil, olive, salad or cooking" };
    QTest::addRow("peanut butter") << "peanut butter"
                                   << QStringList { "Peanut butter, smooth style, with salt",
                                          "Peanut butter, smooth style, without salt",
                                          "Peanut butter, reduced sodium" };
    QTest::addRow("kidney beans") << "kidney beans"
                                  << QStringList { "Beans, kidney, all types, mature seeds, raw",
                                         "Beans, kidney, red, mature seeds, raw",
                                         "Beans, kidney, mature seeds, sprouted, raw" };
}

void TestFoodSearch::everydayQueries()
{
    QFETCH(QString, query);
    QFETCH(QStringList, acceptable);

    static const QStringList catalogue = Catalogue::names();
    if (catalogue.size() < 1000)
        QSKIP("The built-in catalogue is still the short placeholder list.");
    static const FoodSearch search(catalogue);

    for (const QString &name : acceptable)
        QVERIFY2(catalogue.contains(name), qPrintable(name + " is not in the catalogue"));
    const QList<int> hits = search.match(query);
    QVERIFY(!hits.isEmpty());
    const QString first = catalogue.at(hits.front());
    QVERIFY2(acceptable.contains(first), qPrintable(QStringLiteral("first hit: ") + first));
}

QTEST_GUILESS_MAIN(TestFoodSearch)
#include "tst_foodsearch.moc"
