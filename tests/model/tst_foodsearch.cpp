// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/search/FoodSearch.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

// Pins down what the food search finds and in which order, from small made-up catalogues to the
// built-in one. A search is made from a list of names and, where a test needs them, from terms
// that hold other names and staples. A query gives back indexes into that list, best first, and
// the tests turn these into names or compare them as numbers. Later tests replace the names at the
// end of a search, or write its index and read it back, and hold the result against a search made
// afresh.
class TestFoodSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order. A slot ending in _data is no test of its own:
    // it fills the table for the slot of the same name, which then runs once for each row.
    void matching_data();
    void matching();
    void queryWithoutWords_data();
    void queryWithoutWords();
    void ranking_data();
    void ranking();
    void tiesKeepCatalogueOrder();
    void everydayQueries_data();
    void everydayQueries();
    void firstHits_data();
    void firstHits();
    void slips_data();
    void slips();
    void otherNames_data();
    void otherNames();
    void staples();
    void termsFromText();
    void lexicalNamesYieldToHandKept();
    void wholeWordsKeepTheirOwnMeaning();
    void termsFromFiles();
    void shippedTermsNameCatalogueWords();
    void ownFoodsReplacedInPlace();
    void keptIndexSearchesAsMade();
    void keptIndexRefused_data();
    void keptIndexRefused();
    void buildKeepsTheCatalogueIndex();
    void moreNamesAndWordsThanSixteenBits();

private:
    // Kept out of the slots section, so that Qt Test does not take it for a test.
    static QStringList hitNames(const QStringList &catalogue, const QString &query);
};

namespace {

// The expected lists in matching_data are read off these names, so one more entry with a banana in
// it would change several rows there. Other tests build on the list as well:
// moreNamesAndWordsThanSixteenBits counts positions from its size, and keptIndexRefused needs its
// written index to be longer than 1,000 bytes.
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

// Makes a new search without terms, so no staple and no other name plays a part, and turns the
// indexes into names. The order of the hits is kept, which ranking relies on and matching sorts
// away.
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

    // The three names hold the word in different places and numbers: as a plural head, as a
    // singular qualifier and in front of another word. Rows that expect all three show that
    // neither place nor number decides whether a name is found.
    const QStringList bananas { "Bananas, raw", "Pepper, banana, raw", "Snacks, banana chips" };
    QTest::addRow("word start") << "bana" << bananas;
    // The three banana names contain these letters, but no word of the catalogue starts with them.
    QTest::addRow("not inside a word") << "ana" << QStringList();
    QTest::addRow("case-blind") << "BaNaNa" << bananas;
    QTest::addRow("plural query finds the singular") << "bananas" << bananas;
    QTest::addRow("singular query finds the plural") << "carrot" << QStringList { "Carrots, raw" };
    QTest::addRow("es plural") << "tomato" << QStringList { "Tomatoes, red, ripe, raw" };
    // Cheeses loses only its s where tomatoes loses es, so the ending alone does not tell which
    // singular is meant.
    QTest::addRow("plural of a word ending in e") << "cheeses" << QStringList { "Cheese, cheddar" };
    QTest::addRow("plural of a short word") << "eggs" << QStringList { "Egg, whole, raw, fresh" };
    // Blueberry is not the start of blueberries, as the two part after blueberr. Comparing word
    // starts without a rule for this plural would miss the name.
    QTest::addRow("singular of an ies plural") << "blueberry" << QStringList { "Blueberries, raw" };
    QTest::addRow("every word required") << "banana chips" << QStringList { "Snacks, banana chips" };
    // The snack has a banana but is not raw, and Carrots, raw is no banana, so two of the four
    // names that hold one of the words drop out here.
    QTest::addRow("any word order") << "raw banana" << QStringList { "Bananas, raw", "Pepper, banana, raw" };
    QTest::addRow("one name word serves two query words") << "ban banana" << bananas;
    QTest::addRow("punctuation ignored") << "banana, (chips)!" << QStringList { "Snacks, banana chips" };
    // The percent sign is no part of a word, as the punctuation row of queryWithoutWords_data
    // shows. The query comes down to the word 2, and the milk is the one name with a word that
    // starts so.
    QTest::addRow("digits") << "2%" << QStringList { "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A" };
    QTest::addRow("accents ignored") << "pate goose" << QStringList { "Pâté, goose liver, smoked, canned" };
    QTest::addRow("accented query") << "PÂTÉ" << QStringList { "Pâté, goose liver, smoked, canned" };
    // The query and the name are split by the same rule, into mcdonald and s, so each typed part
    // finds its partner.
    QTest::addRow("apostrophe splits words") << "mcdonald's" << QStringList { "McDONALD'S, Hamburger" };
    QTest::addRow("a missing word finds nothing") << "banana zucchini" << QStringList();
}

void TestFoodSearch::matching()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);

    // Both sides are sorted because these rows make no statement about order. A name found twice
    // would still fail, as sorting keeps duplicates.
    QStringList found = hitNames(smallCatalogue, query);
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestFoodSearch::queryWithoutWords_data()
{
    QTest::addColumn<QString>("query");

    // This is a null string, while the next two rows hold characters but no letter or digit. The
    // three must behave alike.
    QTest::addRow("empty") << QString();
    QTest::addRow("blanks") << " \t ";
    QTest::addRow("punctuation only") << ", % ;";
}

void TestFoodSearch::queryWithoutWords()
{
    QFETCH(QString, query);

    // With no word to require and none to rank by, the answer is each index once in catalogue
    // order, 0 to 10 for the eleven names here.
    QList<int> all(smallCatalogue.size());
    std::iota(all.begin(), all.end(), 0);
    QCOMPARE(FoodSearch(smallCatalogue).match(query), all);
    QVERIFY(FoodSearch(QStringList()).match(query).isEmpty());
}

// Two names in a catalogue of their own: the query must list "better" before "worse", whichever comes first in
// the catalogue.
void TestFoodSearch::ranking_data()
{
    // Both names of a row have to match the query, because the test compares the complete result
    // and not just its first entry.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("better");
    QTest::addColumn<QString>("worse");

    // The brand row has two words against five, so it would win if length alone decided; a brand
    // has to weigh more than that.
    QTest::addRow("brand last") << "banana"
                                << "Bread, banana, with nuts, toasted"
                                << "DOLE, Bananas";
    // The small c means that a check for a first part wholly in capitals would not see this brand.
    QTest::addRow("brand with a small letter") << "hamburger"
                                               << "Sandwiches and burgers, hamburger, single patty"
                                               << "McDONALD'S, Hamburger";
    // Capitals alone do not make a brand. Here they stand in brackets behind the food, and the
    // name that holds them still comes first, although it is a word longer than it would be
    // without them.
    QTest::addRow("USDA is no brand") << "applesauce"
                                      << "Applesauce, canned (includes USDA commodity)"
                                      << "Applesauce, jarred, sweetened, with salt";
    // The baby food has three words against eight, and its banana stands just as near the front.
    // Being baby food outweighs both.
    QTest::addRow("baby food last") << "banana"
                                    << "Bread, banana, prepared from recipe, made with margarine"
                                    << "Babyfood, bananas, strained";
    QTest::addRow("processed category last") << "banana"
                                             << "Pepper, banana, pickled, canned"
                                             << "Snacks, banana chips";
    // The head is the part before the first comma. The better name has both typed words there and
    // the other only bread, which counts for more than seven words against two.
    QTest::addRow("head before qualifier") << "banana bread"
                                           << "Banana bread, prepared from recipe, with margarine"
                                           << "Bread, banana";
    // Fish merely names the class, so the salmon behind it counts as the food itself. Salmon cakes
    // starts with the typed word but has a second head word that makes it another food.
    QTest::addRow("food after a class word") << "salmon"
                                             << "Fish, salmon, smoked"
                                             << "Salmon cakes, fried";
    // Apples is the typed word in the plural, while applesauce only starts with it. The whole word
    // wins although its name is the longer one.
    QTest::addRow("whole word before part of one") << "apple"
                                                   << "Apples, canned, sweetened"
                                                   << "Applesauce, canned";
    // Juice is a head word the query did not ask for. It costs more than the five words that
    // follow the first comma in the better name.
    QTest::addRow("fewer other head words") << "carrot"
                                            << "Carrots, canned, regular pack, drained solids"
                                            << "Carrot juice, canned";
    QTest::addRow("raw is plainest") << "banana"
                                     << "Bananas, raw"
                                     << "Bananas, dehydrated";
    QTest::addRow("raw and whole before whole alone") << "egg"
                                                      << "Egg, whole, raw, fresh"
                                                      << "Egg, whole, dried";
    // A query for plain milk gets the whole milk even though the sheep's milk has a much shorter
    // name.
    QTest::addRow("whole before a variety") << "milk"
                                            << "Milk, whole, 3.25% milkfat, with added vitamin D"
                                            << "Milk, sheep, fluid";
    QTest::addRow("fewer words") << "cheddar"
                                 << "Cheese, cheddar"
                                 << "Cheese, cheddar, sharp sliced";
    // The powder is the shorter name, two words against five, and both names hold the word powder.
    // A name that also says prepared is not held back by it.
    QTest::addRow("prepared before its powder") << "lemonade"
                                                << "Lemonade, powder, prepared with water"
                                                << "Lemonade, powder";
    QTest::addRow("prepared before its concentrate") << "orange juice"
                                                     << "Orange juice, canned, unsweetened"
                                                     << "Orange juice, frozen concentrate, unsweetened, undiluted";
    QTest::addRow("dry mix after the food") << "pancakes"
                                            << "Pancakes, plain, frozen, ready-to-heat"
                                            << "Pancakes, plain, dry mix, complete";
    // The same two names as in the row for prepared before its powder, now the other way round.
    // Once the query itself holds powder, that word no longer counts against a name.
    QTest::addRow("powder when asked for") << "lemonade powder"
                                           << "Lemonade, powder"
                                           << "Lemonade, powder, prepared with water";
    // Both names hold both words. The better one begins with them, though in the other order,
    // while Sweet potato begins with a word that was not typed.
    QTest::addRow("starts with the query's words") << "baked potato"
                                                   << "Potatoes, baked, flesh and skin, without salt"
                                                   << "Sweet potato, cooked, baked in skin, flesh, without salt";
    // This row and the next few give a variant by different words: light, low calorie, imitation,
    // reduced-calorie and made with tofu. The variant stays in the result and only moves behind
    // the regular food.
    QTest::addRow("regular before light") << "butter"
                                          << "Butter, without salt"
                                          << "Butter, light, stick, without salt";
    QTest::addRow("regular before diet") << "cola"
                                         << "Carbonated beverage, cola, contains caffeine"
                                         << "Carbonated beverage, low calorie, cola or pepper-type, with aspartame";
    QTest::addRow("regular before imitation") << "cheese"
                                              << "Cheese, cheddar"
                                              << "Cheese, imitation, american cheddar, low cholesterol";
    QTest::addRow("regular before reduced calorie") << "rye bread"
                                                    << "Bread, rye"
                                                    << "Bread, reduced-calorie, rye";
    // The substitute has mayonnaise as its first word and the regular food has it after Salad
    // dressing, so position alone would give the opposite order.
    QTest::addRow("regular before a substitute") << "mayonnaise"
                                                 << "Salad dressing, mayonnaise, soybean oil, with salt"
                                                 << "Mayonnaise, made with tofu";
    // Light holds the butter back a few rows up, but in a tuna name it tells the kind of fish and
    // must cost nothing. The shorter name then leads, eight words against ten.
    QTest::addRow("light tuna is a kind of tuna") << "tuna"
                                                  << "Fish, tuna, light, canned in water, drained solids"
                                                  << "Fish, tuna, white, canned in water, without salt, drained solids";
    // This row and the next use the same pair of names with the query words turned round, and the
    // result turns with them. The last typed word says what the food is: chocolate milk is a milk,
    // milk chocolate is a chocolate.
    QTest::addRow("head word: X milk is a milk") << "chocolate milk"
                                                 << "Milk, chocolate, fluid, commercial, whole"
                                                 << "Milk chocolate, with almonds";
    QTest::addRow("head word: milk X is an X") << "milk chocolate"
                                               << "Milk chocolate, with almonds"
                                               << "Milk, chocolate, fluid, commercial, whole";
    // The candy has the two words side by side, in the other order, and is the shorter name. What
    // the last typed word asks for still decides.
    QTest::addRow("head word before a staple") << "chocolate milk"
                                               << "Milk, chocolate, fluid, commercial, whole"
                                               << "Candies, milk chocolate";
    // Both heads hold onion, but in Onion rings it is not the word the head ends in, so that name
    // is a kind of ring.
    QTest::addRow("head word ends a phrase") << "spring onion"
                                             << "Onions, spring or scallions, raw"
                                             << "Onion rings, spring, breaded";
    QTest::addRow("cereal before its bar") << "granola"
                                           << "Cereals ready-to-eat, granola, homemade"
                                           << "Snacks, granola bars, hard, plain";
    QTest::addRow("cereal before its snack") << "oats"
                                             << "Cereals, oats, instant, fortified, plain, dry"
                                             << "Oat snack, honey";
    // Snacks pushes a name back in the banana chips row above. Here the part behind it is the
    // typed word and nothing more, so it leads over a bar made with it. Popcorn as a whole head
    // does beat it without staples, as the staples test shows.
    QTest::addRow("popcorn is no snack of popcorn") << "popcorn"
                                                    << "Snacks, popcorn, air-popped"
                                                    << "Popcorn bar, caramel";
}

void TestFoodSearch::ranking()
{
    QFETCH(QString, query);
    QFETCH(QString, better);
    QFETCH(QString, worse);

    // Each pair is searched in both orders, because names of equal rank keep their catalogue
    // order. A tie would pass one of the two comparisons by luck and fail the other.
    QCOMPARE(hitNames({ worse, better }, query), QStringList({ better, worse }));
    QCOMPARE(hitNames({ better, worse }, query), QStringList({ better, worse }));
}

void TestFoodSearch::tiesKeepCatalogueOrder()
{
    // The four names are alike in all that ranking_data tests, a head and one qualifier each. They
    // are not in alphabetical order, so a sort by name would be noticed, as would an unstable one.
    const QStringList cheeses { "Cheese, brie", "Cheese, blue", "Cheese, feta", "Cheese, brick" };
    QCOMPARE(FoodSearch(cheeses).match("cheese"), QList<int>({ 0, 1, 2, 3 }));
}

// The first hit of everyday queries in the real catalogue: the plain food, one of a few acceptable names.
void TestFoodSearch::everydayQueries_data()
{
    // Only the first hit is held against these names. The names after it, and which of the
    // acceptable ones comes first, are left open.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("acceptable");

    QTest::addRow("banana") << "banana" << QStringList { "Bananas, raw" };
    QTest::addRow("bananas") << "bananas" << QStringList { "Bananas, raw" };
    QTest::addRow("carrot") << "carrot" << QStringList { "Carrots, raw" };
    QTest::addRow("apple") << "apple" << QStringList { "Apples, raw, with skin", "Apples, raw, without skin" };
    QTest::addRow("egg") << "egg" << QStringList { "Egg, whole, raw, fresh" };
    QTest::addRow("eggs") << "eggs" << QStringList { "Egg, whole, raw, fresh" };
    // Where several names are equally plain the row takes each of them, so a small shift in the
    // weights or the staples does not break it.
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
    // The expected name is the bare word. Cereals, oats and the other longer names with the same
    // word have to stay behind it.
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
    // The juice has both words in its head. Oranges, raw, the answer to the row for orange, cannot
    // turn up here at all, since it has no word for juice.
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
    // The name has the typed words in reverse, with oil as its head. The last word of the query is
    // the one that has to meet that head.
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

    // Static, so the list is fetched once and shared by each row of this test and of firstHits,
    // which calls this function.
    static const QStringList catalogue = Catalogue::names();
    // With a short list the expected names would be absent and nearly each row would fail for no
    // reason of the search. The skip comes before the search is made, so nothing is indexed in
    // that case.
    if (catalogue.size() < 1000)
        QSKIP("The built-in catalogue is still the short placeholder list.");
    // Made once, at the first row that gets this far, as indexing the whole catalogue for each row
    // would be slow. The shipped terms take part, so an edit to the staples or the other names can
    // change the outcome of these rows.
    static const FoodSearch search(catalogue, SearchTerms::load(Bundle::mainBundle()));

    // A misspelt or dropped name in the table fails here, even when the first hit is one of the
    // other names. Without this check such an entry would sit in the list and never match.
    for (const QString &name : acceptable)
        QVERIFY2(catalogue.contains(name), qPrintable(name + " is not in the catalogue"));
    const QList<int> hits = search.match(query);
    // Has to come before front(), which must not be called on an empty list.
    QVERIFY(!hits.isEmpty());
    const QString first = catalogue.at(hits.front());
    QVERIFY2(acceptable.contains(first), qPrintable(QStringLiteral("first hit: ") + first));
}

// What a person types for the foods a diary logs most, with the food they mean: by food group, under other names
// (British, American and common) and with one slip of the keyboard.
void TestFoodSearch::firstHits_data()
{
    // The columns carry the names and types that everydayQueries fetches, because firstHits runs
    // that function on this table. Renaming a column here means renaming it there and in
    // everydayQueries_data.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("acceptable");

    QTest::addRow("fruit: grapes") << "grapes"
                                   << QStringList {
                                          "Grapes, red or green (European type, such as Thompson seedless), raw",
                                          "Grapes, american type (slip skin), raw"
                                      };
    QTest::addRow("fruit: pear") << "pear" << QStringList { "Pears, raw" };
    QTest::addRow("fruit: peach") << "peach" << QStringList { "Peaches, raw" };
    QTest::addRow("fruit: mango") << "mango" << QStringList { "Mangos, raw" };
    QTest::addRow("fruit: pineapple") << "pineapple"
                                      << QStringList { "Pineapple, raw, all varieties",
                                             "Pineapple, raw, extra sweet variety",
                                             "Pineapple, raw, traditional varieties" };
    QTest::addRow("fruit: watermelon") << "watermelon" << QStringList { "Watermelon, raw" };
    // Kiwi is not a word of these names, only the start of kiwifruit.
    QTest::addRow("fruit: kiwi") << "kiwi" << QStringList { "Kiwifruit, green, raw", "Kiwifruit, gold, raw" };
    QTest::addRow("fruit: lemon") << "lemon" << QStringList { "Lemons, raw, without peel", "Lemons, raw, with peel" };
    QTest::addRow("fruit: cherries") << "cherries" << QStringList { "Cherries, sweet, raw" };
    QTest::addRow("fruit: grapefruit") << "grapefruit"
                                       << QStringList { "Grapefruit, raw, pink and red and white, all areas",
                                              "Grapefruit, raw, pink and red, all areas",
                                              "Grapefruit, raw, white, all areas" };
    QTest::addRow("fruit: raisins") << "raisins" << QStringList { "Raisins, seedless" };
    QTest::addRow("fruit: blueberries") << "blueberries" << QStringList { "Blueberries, raw" };
    QTest::addRow("vegetable: cucumber") << "cucumber"
                                         << QStringList { "Cucumber, with peel, raw", "Cucumber, peeled, raw" };
    QTest::addRow("vegetable: lettuce") << "lettuce"
                                        << QStringList { "Lettuce, iceberg (includes crisphead types), raw",
                                               "Lettuce, green leaf, raw", "Lettuce, cos or romaine, raw",
                                               "Lettuce, butterhead (includes boston and bibb types), raw" };
    QTest::addRow("vegetable: mushrooms") << "mushrooms" << QStringList { "Mushrooms, white, raw" };
    QTest::addRow("vegetable: cauliflower") << "cauliflower" << QStringList { "Cauliflower, raw" };
    QTest::addRow("vegetable: celery") << "celery" << QStringList { "Celery, raw" };
    QTest::addRow("vegetable: kale") << "kale" << QStringList { "Kale, raw" };
    QTest::addRow("vegetable: cabbage") << "cabbage" << QStringList { "Cabbage, raw" };
    // The two typed words are found apart from each other, with snap between them and in the other
    // order.
    QTest::addRow("vegetable: green beans") << "green beans" << QStringList { "Beans, snap, green, raw" };
    QTest::addRow("vegetable: red pepper") << "red pepper" << QStringList { "Peppers, sweet, red, raw" };
    QTest::addRow("vegetable: zucchini") << "zucchini"
                                         << QStringList { "Squash, summer, zucchini, includes skin, raw" };
    QTest::addRow("vegetable: chickpeas")
        << "chickpeas"
        << QStringList { "Chickpeas (garbanzo beans, bengal gram), mature seeds, raw",
               "Chickpeas (garbanzo beans, bengal gram), mature seeds, cooked, boiled, without salt" };
    QTest::addRow("vegetable: spring onion")
        << "spring onion" << QStringList { "Onions, spring or scallions (includes tops and bulb), raw" };
    // Skim stands only in the brackets at the end of these names, so bracketed text has to be
    // searched like the rest.
    QTest::addRow("dairy: skim milk")
        << "skim milk"
        << QStringList { "Milk, nonfat, fluid, with added vitamin A and vitamin D (fat free or skim)",
               "Milk, nonfat, fluid, without added vitamin A and vitamin D (fat free or skim)" };
    QTest::addRow("dairy: mozzarella") << "mozzarella"
                                       << QStringList { "Cheese, mozzarella, whole milk",
                                              "Cheese, mozzarella, part skim milk" };
    // Cream as the qualifier of Cheese is wanted here, not a cream. As in the row for chocolate
    // milk, the last typed word names the food.
    QTest::addRow("dairy: cream cheese") << "cream cheese" << QStringList { "Cheese, cream" };
    QTest::addRow("dairy: cottage cheese")
        << "cottage cheese" << QStringList { "Cheese, cottage, creamed, large or small curd" };
    QTest::addRow("dairy: parmesan") << "parmesan"
                                     << QStringList { "Cheese, parmesan, hard", "Cheese, parmesan, grated" };
    QTest::addRow("dairy: sour cream") << "sour cream" << QStringList { "Cream, sour, cultured" };
    QTest::addRow("dairy: ice cream") << "ice cream" << QStringList { "Ice creams, vanilla" };
    QTest::addRow("meat: ground beef") << "ground beef"
                                       << QStringList { "Beef, ground, 80% lean meat / 20% fat, raw",
                                              "Beef, ground, 85% lean meat / 15% fat, raw",
                                              "Beef, ground, 90% lean meat / 10% fat, raw",
                                              "Beef, ground, 75% lean meat / 25% fat, raw",
                                              "Beef, ground, 70% lean meat / 30% fat, raw",
                                              "Beef, ground, 95% lean meat / 5% fat, raw" };
    QTest::addRow("meat: bacon") << "bacon"
                                 << QStringList { "Pork, cured, bacon, raw", "Pork, cured, bacon, cooked, pan-fried",
                                        "Pork, cured, bacon, cooked, broiled, pan-fried or roasted",
                                        "Pork, cured, bacon, cooked, baked" };
    QTest::addRow("meat: chicken thigh") << "chicken thigh"
                                         << QStringList {
                                                "Chicken, broilers or fryers, dark meat, thigh, meat only, raw",
                                                "Chicken, broilers or fryers, thigh, meat and skin, raw"
                                            };
    QTest::addRow("meat: turkey breast") << "turkey breast"
                                         << QStringList { "Turkey, fryer-roasters, breast, meat only, raw",
                                                "Turkey, all classes, breast, meat and skin, raw" };
    QTest::addRow("meat: ham") << "ham" << QStringList { "Ham, sliced, regular (approximately 11% fat)" };
    QTest::addRow("fish: shrimp") << "shrimp" << QStringList { "Crustaceans, shrimp, mixed species, raw" };
    QTest::addRow("fish: cod") << "cod" << QStringList { "Fish, cod, Atlantic, raw", "Fish, cod, Pacific, raw" };
    QTest::addRow("fish: mackerel") << "mackerel" << QStringList { "Fish, mackerel, Atlantic, raw" };
    QTest::addRow("fish: sardines") << "sardines"
                                    << QStringList {
                                           "Fish, sardine, Atlantic, canned in oil, drained solids with bone"
                                       };
    // The longer query picks out one way of packing. The row for tuna alone, in
    // everydayQueries_data, expects fresh raw fish instead.
    QTest::addRow("fish: tuna in water") << "tuna in water"
                                         << QStringList { "Fish, tuna, light, canned in water, drained solids" };
    QTest::addRow("grain: spaghetti") << "spaghetti"
                                      << QStringList { "Spaghetti, cooked, enriched, without added salt",
                                             "Spaghetti, dry, enriched",
                                             "Spaghetti, cooked, enriched, with added salt" };
    QTest::addRow("grain: white bread") << "white bread"
                                        << QStringList {
                                               "Bread, white, commercially prepared (includes soft bread crumbs)"
                                           };
    QTest::addRow("grain: quinoa") << "quinoa" << QStringList { "Quinoa, cooked", "Quinoa, uncooked" };
    QTest::addRow("grain: couscous") << "couscous" << QStringList { "Couscous, cooked", "Couscous, dry" };
    QTest::addRow("grain: flour") << "flour"
                                  << QStringList { "Wheat flour, white, all-purpose, enriched, bleached",
                                         "Wheat flour, white, all-purpose, enriched, unbleached" };
    QTest::addRow("grain: bagel")
        << "bagel"
        << QStringList { "Bagels, plain, enriched, with calcium propionate (includes onion, poppy, sesame)",
               "Bagels, plain, enriched, without calcium propionate (includes onion, poppy, sesame)" };
    // The long names here are each written as two literals that the compiler joins. A comma
    // between the halves would make two entries, neither of which is in the catalogue, and the
    // check in everydayQueries would fail.
    QTest::addRow("grain: oatmeal") << "oatmeal"
                                    << QStringList { "Cereals, oats, regular and quick, unenriched, cooked with water "
                                                     "(includes boiling and microwaving), without salt",
                                           "Cereals, oats, regular and quick and instant, unenriched, cooked with "
                                           "water (includes boiling and microwaving), with salt",
                                           "Oats" };
    QTest::addRow("drink: tea") << "tea" << QStringList { "Tea, black, brewed, prepared with tap water" };
    QTest::addRow("drink: beer") << "beer" << QStringList { "Alcoholic beverage, beer, regular, all" };
    QTest::addRow("drink: red wine") << "red wine" << QStringList { "Alcoholic beverage, wine, table, red" };
    // Water also stands in names that merely say how a food was packed or cooked, such as canned
    // in water. The drink itself has to lead over those.
    QTest::addRow("drink: water") << "water" << QStringList { "Water, tap, drinking", "Water, bottled, generic" };
    QTest::addRow("drink: apple juice")
        << "apple juice"
        << QStringList { "Apple juice, canned or bottled, unsweetened, without added ascorbic acid",
               "Apple juice, canned or bottled, unsweetened, with added ascorbic acid" };
    QTest::addRow("drink: cola") << "cola" << QStringList { "Carbonated beverage, cola, contains caffeine" };
    QTest::addRow("drink: espresso") << "espresso" << QStringList { "Coffee, brewed, espresso, restaurant-prepared" };
    QTest::addRow("snack: popcorn") << "popcorn"
                                    << QStringList { "Snacks, popcorn, air-popped",
                                           "Snacks, popcorn, air-popped, white popcorn",
                                           "Snacks, popcorn, home-prepared, oil-popped, unsalted" };
    QTest::addRow("snack: potato chips") << "potato chips" << QStringList { "Snacks, potato chips, plain, salted" };
    QTest::addRow("snack: pretzels") << "pretzels" << QStringList { "Snacks, pretzels, hard, plain, salted" };
    QTest::addRow("snack: peanuts") << "peanuts"
                                    << QStringList { "Peanuts, all types, raw",
                                           "Peanuts, all types, dry-roasted, with salt",
                                           "Peanuts, all types, dry-roasted, without salt" };
    // The name holds cashew in the singular, in front of nuts and after the class word Nuts, so
    // this row needs the plural rule and the class rule together.
    QTest::addRow("snack: cashews") << "cashews"
                                    << QStringList { "Nuts, cashew nuts, raw",
                                           "Nuts, cashew nuts, dry roasted, with salt added",
                                           "Nuts, cashew nuts, dry roasted, without salt added" };
    QTest::addRow("snack: dark chocolate")
        << "dark chocolate"
        << QStringList {
               "Chocolate, dark, 70-85% cacao solids", "Chocolate, dark, 60-69% cacao solids",
               "Chocolate, dark, 45- 59% cacao solids",
               "Candies, chocolate, dark, NFS (45-59% cacao solids 90%; 60-69% cacao solids 5%; 70-85% cacao solids 5%)"
           };
    // The expected name starts with Candies, which is no obstacle here, since the part after it is
    // just the two typed words in their order.
    QTest::addRow("snack: milk chocolate") << "milk chocolate" << QStringList { "Candies, milk chocolate" };
    // From here on many queries hold no word of the expected name: nothing in the zucchini row
    // reads courgette. Such rows pass only through the shipped other names, so removing a line
    // from that list shows up here.
    QTest::addRow("other name: courgette")
        << "courgette" << QStringList { "Squash, summer, zucchini, includes skin, raw" };
    QTest::addRow("other name: aubergine") << "aubergine" << QStringList { "Eggplant, raw" };
    QTest::addRow("other name: coriander") << "coriander" << QStringList { "Coriander (cilantro) leaves, raw" };
    // Coriander and cilantro both stand in the expected name itself, so these two rows do not
    // depend on the list of other names.
    QTest::addRow("other name: cilantro") << "cilantro" << QStringList { "Coriander (cilantro) leaves, raw" };
    QTest::addRow("other name: prawns") << "prawns" << QStringList { "Crustaceans, shrimp, mixed species, raw" };
    QTest::addRow("other name: mince") << "mince"
                                       << QStringList { "Beef, ground, 80% lean meat / 20% fat, raw",
                                              "Beef, ground, 85% lean meat / 15% fat, raw",
                                              "Beef, ground, 90% lean meat / 10% fat, raw",
                                              "Beef, ground, 75% lean meat / 25% fat, raw",
                                              "Beef, ground, 70% lean meat / 30% fat, raw",
                                              "Beef, ground, 95% lean meat / 5% fat, raw" };
    QTest::addRow("other name: rocket") << "rocket" << QStringList { "Arugula, raw" };
    QTest::addRow("other name: swede") << "swede" << QStringList { "Rutabagas, raw" };
    QTest::addRow("other name: beetroot") << "beetroot" << QStringList { "Beets, raw" };
    QTest::addRow("other name: porridge") << "porridge"
                                          << QStringList { "Cereals, oats, regular and quick, unenriched, cooked with "
                                                           "water (includes boiling and microwaving), without salt",
                                                 "Cereals, oats, regular and quick and instant, unenriched, cooked "
                                                 "with water (includes boiling and microwaving), with salt" };
    QTest::addRow("other name: fries")
        << "fries"
        << QStringList {
               "Potatoes, french fried, all types, salt added in processing, frozen, home-prepared, oven heated",
               "Fast foods, potato, french fried in vegetable oil",
               "Potatoes, french fried, all types, salt not added in processing, frozen, oven-heated"
           };
    // Soda also occurs as an ordinary word in the small catalogue of otherNames, in a bread. Here
    // the drink it stands for has to be the first hit.
    QTest::addRow("other name: soda") << "soda" << QStringList { "Carbonated beverage, cola, contains caffeine" };
    QTest::addRow("other name: crisps") << "crisps" << QStringList { "Snacks, potato chips, plain, salted" };
    QTest::addRow("other name: sweetcorn") << "sweetcorn" << QStringList { "Corn, sweet, yellow, raw" };
    QTest::addRow("other name: garbanzo")
        << "garbanzo"
        << QStringList { "Chickpeas (garbanzo beans, bengal gram), mature seeds, raw",
               "Chickpeas (garbanzo beans, bengal gram), mature seeds, cooked, boiled, without salt" };
    QTest::addRow("other name: yoghurt") << "yoghurt"
                                         << QStringList { "Yogurt, plain, whole milk, 8 grams protein per 8 ounce",
                                                "Yogurt, plain, low fat, 12 grams protein per 8 ounce",
                                                "Yogurt, plain, skim milk, 13 grams protein per 8 ounce" };
    QTest::addRow("other name: wholemeal bread")
        << "wholemeal bread" << QStringList { "Bread, whole-wheat, commercially prepared" };
    // The rows called lexical belong to the second list of other names, the one that gives way to
    // the hand-kept list. The test lexicalNamesYieldToHandKept shows that rule on a small scale.
    QTest::addRow("lexical name: pawpaw") << "pawpaw" << QStringList { "Papayas, raw" };
    QTest::addRow("lexical name: butter beans") << "butter beans" << QStringList { "Lima beans, immature seeds, raw" };
    // The apostrophe splits the typed name too, so the other name has to be compared as the words
    // lady, s and finger.
    QTest::addRow("lexical name: lady's finger") << "lady's finger" << QStringList { "Okra, raw" };
    // The capital letter plays no part, as a query is folded before it is compared.
    QTest::addRow("lexical name: Swedish turnip") << "Swedish turnip" << QStringList { "Rutabagas, raw" };
    QTest::addRow("lexical name: scallions")
        << "scallions" << QStringList { "Onions, spring or scallions (includes tops and bulb), raw" };
    QTest::addRow("lexical name: cos lettuce") << "cos lettuce" << QStringList { "Lettuce, cos or romaine, raw" };
    QTest::addRow("lexical name: rocket salad") << "rocket salad" << QStringList { "Arugula, raw" };
    // The other name covers one of the two typed words: tinned leads to canned, while tomatoes has
    // to match the name by itself. Plain raw tomatoes therefore drop out.
    QTest::addRow("lexical adjective: tinned tomatoes")
        << "tinned tomatoes"
        << QStringList { "Tomatoes, red, ripe, canned, packed in tomato juice",
               "Tomatoes, red, ripe, canned, packed in tomato juice, no salt added" };
    QTest::addRow("lexical adjective: tinned peaches")
        << "tinned peaches"
        << QStringList { "Peaches, canned, heavy syrup, drained", "Peaches, canned, juice pack, solids and liquids" };
    // In this row and the next two the hand-kept meaning has to win over the lexical one, for a
    // singular as well as for a plural query.
    QTest::addRow("hand list over lexical: gumbo") << "gumbo" << QStringList { "Okra, raw" };
    QTest::addRow("hand list over lexical: sugar peas") << "sugar peas" << QStringList { "Peas, edible-podded, raw" };
    QTest::addRow("hand list over lexical: snow pea") << "snow pea" << QStringList { "Peas, edible-podded, raw" };
    QTest::addRow("ranking: chocolate milk")
        << "chocolate milk"
        << QStringList { "Milk, chocolate, fluid, commercial, whole, with added vitamin A and vitamin D",
               "Milk, chocolate, fluid, commercial, reduced fat, with added vitamin A and vitamin D",
               "Milk, chocolate, fluid, commercial, lowfat, with added vitamin A and vitamin D" };
    QTest::addRow("ranking: mayonnaise") << "mayonnaise"
                                         << QStringList { "Salad dressing, mayonnaise, soybean oil, with salt",
                                                "Salad dressing, mayonnaise type, regular, with salt",
                                                "Salad dressing, mayonnaise, soybean and safflower oil, with salt" };
    // The same preference for the prepared drink as in ranking_data, now with the rest of the
    // catalogue competing. The frozen concentrate passes as well because its name says prepared.
    QTest::addRow("ranking: lemonade") << "lemonade"
                                       << QStringList { "Lemonade, powder, prepared with water",
                                              "Lemonade, frozen concentrate, white, prepared with water" };
    QTest::addRow("ranking: granola") << "granola" << QStringList { "Cereals ready-to-eat, granola, homemade" };
    QTest::addRow("ranking: rye bread") << "rye bread" << QStringList { "Bread, rye" };
    // One n too many. The slip rows need the typed word to come within one slip of the real one,
    // and they compete with the whole catalogue, where another word could be as near.
    QTest::addRow("slip: bananna") << "bananna" << QStringList { "Bananas, raw" };
    QTest::addRow("slip: brocoli") << "brocoli" << QStringList { "Broccoli, raw" };
    QTest::addRow("slip: spinich") << "spinich" << QStringList { "Spinach, raw" };
    QTest::addRow("slip: yougurt") << "yougurt"
                                   << QStringList { "Yogurt, plain, whole milk, 8 grams protein per 8 ounce",
                                          "Yogurt, plain, low fat, 12 grams protein per 8 ounce",
                                          "Yogurt, plain, skim milk, 13 grams protein per 8 ounce" };
    QTest::addRow("slip: avacado") << "avacado"
                                   << QStringList { "Avocados, raw, all commercial varieties",
                                          "Avocados, raw, California", "Avocados, raw, Florida" };
    // Strawbery is one letter short of strawberry, which itself is not in the name. The plural
    // rule and the slip have to work together to reach Strawberries.
    QTest::addRow("slip: strawbery") << "strawbery" << QStringList { "Strawberries, raw" };
    QTest::addRow("slip: salmom") << "salmom"
                                  << QStringList { "Fish, salmon, Atlantic, wild, raw", "Fish, salmon, chinook, raw",
                                         "Fish, salmon, pink, raw", "Fish, salmon, sockeye, raw",
                                         "Fish, salmon, Atlantic, farmed, raw" };
    // A slip in one word goes with an exact match of the other. Breast is needed as typed and
    // keeps the other parts of the chicken out of first place.
    QTest::addRow("slip: chiken breast") << "chiken breast"
                                         << QStringList { "Chicken, broilers or fryers, breast, meat only, raw" };
    QTest::addRow("slip: pinapple") << "pinapple"
                                    << QStringList { "Pineapple, raw, all varieties",
                                           "Pineapple, raw, extra sweet variety",
                                           "Pineapple, raw, traditional varieties" };
    QTest::addRow("slip: mozarella") << "mozarella"
                                     << QStringList { "Cheese, mozzarella, whole milk",
                                            "Cheese, mozzarella, part skim milk" };
    QTest::addRow("slip: tumeric") << "tumeric" << QStringList { "Spices, turmeric, ground" };
    // Two steps in one: the slip leads to courgette, which is an other name, and that leads to
    // zucchini.
    QTest::addRow("slip: courgete") << "courgete" << QStringList { "Squash, summer, zucchini, includes skin, raw" };
    QTest::addRow("slip: letuce") << "letuce"
                                  << QStringList { "Lettuce, iceberg (includes crisphead types), raw",
                                         "Lettuce, green leaf, raw", "Lettuce, cos or romaine, raw",
                                         "Lettuce, butterhead (includes boston and bibb types), raw" };
    QTest::addRow("slip: cucmber") << "cucmber" << QStringList { "Cucumber, with peel, raw", "Cucumber, peeled, raw" };
}

// QFETCH reads from the table of the test that is running, so this call takes its rows from
// firstHits_data. A failed check leaves only the called function, which does no harm here as
// nothing follows the call.
void TestFoodSearch::firstHits()
{
    everydayQueries();
}

// A word of five letters or more matches at one slip after its first letter, below every exact match.
void TestFoodSearch::slips_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    // One c short of broccoli. The other rows change the same few words, so each can be checked
    // against the five names in the test below.
    QTest::addRow("letter missing") << "brocoli" << QStringList { "Broccoli, raw" };
    QTest::addRow("letter extra") << "bananna" << QStringList { "Bananas, raw" };
    QTest::addRow("letter changed") << "spinich" << QStringList { "Spinach, raw" };
    // Broccoli would have to lose a c after the first o and gain one after the l. These are two
    // slips, so nothing is found.
    QTest::addRow("letters swapped") << "brocolci" << QStringList();
    // The r and the o have changed places. Two neighbours swapped count as one slip, although as
    // single letter changes they would be two.
    QTest::addRow("neighbours swapped") << "borccoli" << QStringList { "Broccoli, raw" };
    QTest::addRow("last letter extra") << "spinachy" << QStringList { "Spinach, raw" };
    QTest::addRow("half typed, with a slip") << "brocc" << QStringList { "Broccoli, raw" };
    // The typed word is compared with the starts of the catalogue word too: brocol is one c short
    // of broccol, which is seven of the eight letters of broccoli.
    QTest::addRow("slip inside a half-typed word") << "brocol" << QStringList { "Broccoli, raw" };
    // Against broccoli one c is missing and the other has become n, which makes two slips.
    QTest::addRow("two slips") << "bronoli" << QStringList();
    // One changed letter would lead to banana, but it is the first one, and the first letter has
    // to be right.
    QTest::addRow("first letter wrong") << "vanana" << QStringList();
    QTest::addRow("four letters, no slip") << "spin" << QStringList { "Spinach, raw" };
    // One letter away from spin, the start of spinach, but with four letters the word is too short
    // to be allowed a slip.
    QTest::addRow("short word needs its letters") << "spon" << QStringList();
    QTest::addRow("slip in one of two words") << "spinich raw" << QStringList { "Spinach, raw" };
    // Pears is typed exactly and is also one letter more than peas, so both names are hits and the
    // order is what counts.
    QTest::addRow("exact before slip") << "pears" << QStringList { "Pears, raw", "Peas, green, raw" };
}

void TestFoodSearch::slips()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);

    // "Peas" is a staple and comes first in the catalogue, but a slip still ranks below the exact "Pears".
    const QStringList catalogue { "Peas, green, raw", "Broccoli, raw", "Bananas, raw", "Spinach, raw", "Pears, raw" };
    // The first text, for the other names, stays empty, so the one staple is the only extra weight
    // in this search.
    const SearchTerms terms = SearchTerms::fromText(QByteArray(), "Peas, green, raw\n");
    QStringList found;
    for (const int index : FoodSearch(catalogue, terms).match(query))
        found += catalogue.at(index);
    QCOMPARE(found, expected);
}

// Other names bring in the catalogue words they stand for; the typed words keep matching as they are.
void TestFoodSearch::otherNames_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("British name") << "courgette" << QStringList { "Squash, summer, zucchini, includes skin, raw" };
    QTest::addRow("plural of the other name")
        << "courgettes" << QStringList { "Squash, summer, zucchini, includes skin, raw" };
    // Five letters are enough to bring in the other name before it is complete, while the three of
    // the next row are not.
    QTest::addRow("half typed") << "courg" << QStringList { "Squash, summer, zucchini, includes skin, raw" };
    QTest::addRow("too little typed") << "cou" << QStringList();
    QTest::addRow("with a slip, ranked as one")
        << "courgete" << QStringList { "Squash, summer, zucchini, includes skin, raw" };
    // The words of one alternative are required together. Cereals, oats, dry is in the catalogue
    // below but lacks cooked and water, so it is left out.
    QTest::addRow("several words, all required") << "porridge" << QStringList { "Cereals, oats, cooked with water" };
    // The bread is found by the typed word itself, the drink through either of the two
    // alternatives. Although both alternatives fit the drink, it is listed once.
    QTest::addRow("alternatives") << "soda" << QStringList { "Bread, irish soda", "Carbonated beverage, cola" };
    // The first two words are taken together as one other name, while milk is left over and has to
    // match by itself.
    QTest::addRow("two-word name") << "semi skimmed milk" << QStringList { "Milk, reduced fat, fluid, 2% milkfat" };
    // Only the last word is unfinished: semi is complete, and skim is the start of skimmed.
    QTest::addRow("two-word name, second half typed")
        << "semi skim" << QStringList { "Milk, reduced fat, fluid, 2% milkfat" };
    QTest::addRow("with other words") << "courgette raw"
                                      << QStringList { "Squash, summer, zucchini, includes skin, raw" };
    // Zucchini is found for courgette, but its name has no word for canned. An other name stands
    // in for its own words and excuses no others.
    QTest::addRow("other words must match too") << "courgette canned" << QStringList();
    // Three letters match here because they are the whole other name. In the row for cou, three
    // letters of a longer one are too few.
    QTest::addRow("short name only whole") << "pop" << QStringList { "Carbonated beverage, cola" };
    QTest::addRow("short name, not a start of it") << "po" << QStringList();
}

void TestFoodSearch::otherNames()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);

    const QStringList catalogue { "Bread, irish soda", "Carbonated beverage, cola", "Cereals, oats, cooked with water",
        "Cereals, oats, dry", "Milk, reduced fat, fluid, 2% milkfat", "Squash, summer, zucchini, includes skin, raw" };
    // Left of the equals sign is what a person types, right of it what the catalogue calls it. A
    // bar separates alternatives, and the words within one alternative belong together.
    const SearchTerms terms = SearchTerms::fromText("courgette = zucchini\n"
                                                    "porridge = oats cooked water\n"
                                                    "soda = carbonated beverage | cola\n"
                                                    "pop = carbonated beverage\n"
                                                    "semi skimmed = reduced fat 2%\n",
        QByteArray());
    QStringList found;
    for (const int index : FoodSearch(catalogue, terms).match(query))
        found += catalogue.at(index);
    QCOMPARE(found, expected);
}

void TestFoodSearch::staples()
{
    const QStringList catalogue { "Cheese, blue", "Cheese, brie", "Cheese, cheddar", "Snacks, popcorn, air-popped",
        "Popcorn, caramel-coated", "Butter, salted" };
    // The text mixes in a comment, an empty line, blanks around a name and a name the catalogue
    // lacks. The checks below pass only if the blanks are trimmed, and the unknown name must not
    // disturb the others.
    const SearchTerms terms = SearchTerms::fromText(QByteArray(),
        "# staples\n\nCheese, cheddar\n  Snacks, popcorn, air-popped  \nButter, salted\nNot in the catalogue\n");
    const FoodSearch search(catalogue, terms);
    const FoodSearch plain(catalogue);

    // The cheddar at index 2 moves to the front, and the two other cheeses keep their order behind
    // it. The plain search on the next line shows that this is the staple's doing.
    QCOMPARE(search.match("cheese"), QList<int>({ 2, 0, 1 }));
    QCOMPARE(plain.match("cheese"), QList<int>({ 0, 1, 2 }));
    // A staple of a processed category is not held back by it.
    QCOMPARE(search.match("popcorn"), QList<int>({ 3, 4 }));
    QCOMPARE(plain.match("popcorn"), QList<int>({ 4, 3 }));
    QCOMPARE(search.match("salted"), QList<int>({ 5 }));
}

void TestFoodSearch::termsFromText()
{
    // Of the eight lines three survive. The comment, the blank line, the line without an equals
    // sign and the two with one side empty are dropped without an error.
    const SearchTerms terms = SearchTerms::fromText("# comment\n"
                                                    "\n"
                                                    "Courgette = Zucchini\r\n"
                                                    "soda = carbonated beverage | cola | \n"
                                                    "no equals sign\n"
                                                    " = nothing typed\n"
                                                    "nothing meant = \n"
                                                    "Pâté = liver paste\n",
        "Bananas, raw\r\n# Not a staple\n");
    QCOMPARE(terms.otherNames.size(), 3);
    // The words are kept in lower case. The line ends in a carriage return and a line feed, and
    // neither may end up in the last word.
    QCOMPARE(terms.otherNames.at(0).words, QStringList({ "courgette" }));
    QCOMPARE(terms.otherNames.at(0).alternatives, QList<QStringList>({ { "zucchini" } }));
    // The text ends in a bar with nothing behind it. This gives no third, empty alternative, which
    // would ask for no word at all.
    QCOMPARE(terms.otherNames.at(1).alternatives, QList<QStringList>({ { "carbonated", "beverage" }, { "cola" } }));
    QCOMPARE(terms.otherNames.at(2).words, QStringList({ "pate" }));
    // A staple keeps its capitals and comma, unlike the words of an other name, because it is
    // compared with complete catalogue names.
    QCOMPARE(terms.staples, QSet<QString>({ "Bananas, raw" }));
}

// The hand-kept list wins where both lists name the same typed words, in either number.
void TestFoodSearch::lexicalNamesYieldToHandKept()
{
    // The third text is the lexical list. Its sugar pea and Sugar Peas both fold to the hand-kept
    // sugar peas and are dropped, while pawpaw has no rival and stays, which leaves two entries.
    const SearchTerms terms = SearchTerms::fromText("sugar peas = peas edible podded\n", QByteArray(),
        "# made by a tool\n"
        "sugar pea = green peas\n"
        "pawpaw = papaya\n"
        "Sugar Peas = green peas\n");
    QCOMPARE(terms.otherNames.size(), 2);
    QCOMPARE(terms.otherNames.at(0).alternatives, QList<QStringList>({ { "peas", "edible", "podded" } }));
    QCOMPARE(terms.otherNames.at(1).words, QStringList({ "pawpaw" }));

    const QStringList catalogue { "Peas, edible-podded, raw", "Peas, green, raw", "Papayas, raw" };
    // Had the lexical line been kept, Peas, green, raw at index 1 would be found as well.
    QCOMPARE(FoodSearch(catalogue, terms).match("sugar pea"), QList<int>({ 0 }));
    QCOMPARE(FoodSearch(catalogue, terms).match("pawpaw"), QList<int>({ 2 }));
}

// A typed word that is a catalogue word itself brings in other names only when it is the whole of them: "bran" is
// not the start of "brandysnap".
void TestFoodSearch::wholeWordsKeepTheirOwnMeaning()
{
    const QStringList catalogue { "Wheat bran, crude", "Cookies, gingersnaps", "Squash, zucchini, raw" };
    // Both other names are longer than the queries below, so these reach them only as half-typed
    // words.
    const SearchTerms terms = SearchTerms::fromText("brandysnap = gingersnaps\ncourgette = zucchini\n", QByteArray());
    const FoodSearch search(catalogue, terms);
    QCOMPARE(search.match("bran"), QList<int>({ 0 }));
    // Brandy is two letters further on and no word of the catalogue, so now it is read as the
    // start of brandysnap and finds the gingersnaps.
    QCOMPARE(search.match("brandy"), QList<int>({ 1 }));
    QCOMPARE(search.match("courg"), QList<int>({ 2 }));

    // Nor is the start of a catalogue word the start of an other name: "sand" is on its way to "sandwich".
    const QStringList sandwiches { "Sandwich spread, pork, beef", "Cranberries, wild, bush, raw" };
    const FoodSearch berries(sandwiches, SearchTerms::fromText("sandberry = cranberries wild\n", QByteArray()));
    // Sand alone could begin sandberry as well as sandwich. The start of a real catalogue word
    // takes precedence, so the cranberries stay out. With the b typed, sandwich is only a slip
    // away and the other name applies.
    QCOMPARE(berries.match("sand"), QList<int>({ 0 }));
    QCOMPARE(berries.match("sandb"), QList<int>({ 1, 0 })); // the other name before the slip
}

void TestFoodSearch::termsFromFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("search"));
    QFile names(dir.filePath("search/other-names.txt"));
    QVERIFY(names.open(QIODevice::WriteOnly));
    names.write("rocket = arugula\n");
    // The file has to be closed first, so that its text is on disk when load opens it by name.
    names.close();

    const SearchTerms terms = SearchTerms::load(Bundle(dir.path()));
    QCOMPARE(terms.otherNames.size(), 1);
    QVERIFY(terms.staples.isEmpty()); // no staples file

    // The folder itself does not exist here. Loading then gives empty terms rather than a failure,
    // just as the absent staples file does above.
    QVERIFY(SearchTerms::load(Bundle(dir.filePath("missing"))).otherNames.isEmpty());
}

// Every staple is a catalogue name and every word an other name stands for is a catalogue word, so no line of the
// shipped files is dead.
void TestFoodSearch::shippedTermsNameCatalogueWords()
{
    const SearchTerms terms = SearchTerms::load(Bundle::mainBundle());
    // The minimum sizes keep the loops below from passing for lack of anything to check, as a
    // failed load gives empty terms.
    QVERIFY(terms.staples.size() >= 200);
    QVERIFY(terms.otherNames.size() >= 40);

    const QStringList catalogue = Catalogue::names();
    const QSet<QString> names(catalogue.cbegin(), catalogue.cend());
    QSet<QString> words;
    for (const QString &name : catalogue) {
        // The names are cut up by the function that also folds them, so the set holds words in
        // lower case and without accents, in the form the terms are kept in.
        for (const QString &word : SearchTerms::foldedWords(name))
            words.insert(word);
    }
    for (const QString &staple : terms.staples)
        QVERIFY2(names.contains(staple), qPrintable(staple));
    for (const SearchTerms::OtherName &other : terms.otherNames) {
        for (const QStringList &alternative : other.alternatives) {
            // The lookup is exact and knows no plural rule, so a line in the file has to use a
            // form that really occurs in some catalogue name. The message gives the other name and
            // the word that was not found.
            for (const QString &word : alternative)
                QVERIFY2(words.contains(word), qPrintable(other.words.join(u' ') + u'=' + word));
        }
    }
}

// The own foods after the catalogue change without the index being made again, and the search finds what a search
// made of the new list finds, whatever it holds: new words, words no longer used, other names that only now meet a
// name.
void TestFoodSearch::ownFoodsReplacedInPlace()
{
    const QStringList catalogue = Catalogue::names();
    const SearchTerms terms = SearchTerms::load(Bundle::mainBundle());
    // Both lists share Chickpea curry but at different positions. Zyzzbread goes away, Quokkaberry
    // is new, and the zucchini fritters give the other name courgette one more name to meet.
    const QStringList before { "Granola bar, homemade", "Zyzzbread, grandma's", "Chickpea curry" };
    const QStringList after { "Chickpea curry", "Quokkaberry jam, light", "Banana bread, mine", "Zucchini fritters" };

    FoodSearch search(catalogue + before, terms);
    QCOMPARE(search.size(), catalogue.size() + before.size());
    // Drops the names from this position on and puts the new ones there, so that three own foods
    // become four. The position is the catalogue's size, which leaves the catalogue part as it
    // was.
    search.replaceNamesFrom(catalogue.size(), after);
    QCOMPARE(search.size(), catalogue.size() + after.size());
    // The reference: the same final list, indexed in one go. Comparing whole results covers the
    // order as well as the hits.
    const FoodSearch fresh(catalogue + after, terms);
    // The queries cover a word that is gone, new words, an other name, a slip, a single letter and
    // the empty query, which has to list each name including the new ones.
    for (const char *query : { "banana", "banana bread", "zyzz", "quokka", "quokkaberry jam", "chickpea curry",
             "courgette", "granola", "bread", "fritter", "jam light", "chiken", "b", "" }) {
        QCOMPARE(search.match(query), fresh.match(query));
    }
    // A check against a fixed answer, since agreement with the fresh search alone would not show
    // that the removed word finds nothing.
    QVERIFY(search.match("zyzz").isEmpty());

    // None left, and back again.
    search.replaceNamesFrom(catalogue.size(), {});
    QVERIFY(search.match("quokka").isEmpty());
    search.replaceNamesFrom(catalogue.size() + 10, before); // past the end: appended
    // The start lay ten past the end, yet no gap is left: the names follow directly after the
    // catalogue, and the second of them, Zyzzbread, has the catalogue's size plus one as its
    // index.
    QCOMPARE(search.match("zyzzbread"), QList<int>({ int(catalogue.size()) + 1 }));
}

// The index the build keeps and the program reads back answers as the one made from the names, and goes on to take
// the own foods after the catalogue as that one does.
void TestFoodSearch::keptIndexSearchesAsMade()
{
    const QStringList catalogue = Catalogue::names();
    const SearchTerms terms = SearchTerms::load(Bundle::mainBundle());
    const FoodSearch made(catalogue, terms);
    QBuffer kept;
    QVERIFY(kept.open(QIODevice::ReadWrite));
    QVERIFY(made.write(kept, "key"));
    // Writing leaves the buffer's position at the end, where there would be nothing left to read.
    kept.seek(0);
    // The reader is given the device and the key but neither names nor terms. The comparisons
    // below, courgette among them, therefore also show that staples and other names survive the
    // way through the file.
    std::unique_ptr<FoodSearch> read = FoodSearch::read(kept, "key");
    // A refused index comes back as a null pointer, so this has to stand before the first use of
    // read.
    QVERIFY(read);
    QCOMPARE(read->size(), made.size());
    const char *queries[] = { "banana", "cheddar", "oatmeal", "eggs", "courgette", "chiken", "milk chocolate", "x milk",
        "sugar pea", "orange juice", "b", "" };
    for (const char *query : queries)
        QCOMPARE(read->match(query), made.match(query));

    const QStringList own { "Banana bread, mine", "Quokkaberry jam, light", "Courgette fritters" };
    // An index that was read must still be able to grow. The own foods bring a new word,
    // quokkaberry, and a name with courgette, which until now was only an other name for zucchini.
    read->replaceNamesFrom(catalogue.size(), own);
    const FoodSearch withOwn(catalogue + own, terms);
    for (const char *query : { "banana bread", "quokka", "jam light", "zucchini", "courgette" })
        QCOMPARE(read->match(query), withOwn.match(query));
}

void TestFoodSearch::keptIndexRefused_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("keep"); // bytes kept of the written index; -1 all
    QTest::addColumn<int>("flip"); // a byte turned over; -1 none

    // The same length as the right key with the last letter changed, and in the next row the right
    // key with a letter added. A comparison by length or by beginning would let one of them
    // through.
    QTest::addRow("other key") << QByteArray("kez") << -1 << -1;
    QTest::addRow("longer key") << QByteArray("keys") << -1 << -1;
    QTest::addRow("nothing") << QByteArray("key") << 0 << -1;
    // This cuts something off only while the index of the small catalogue is longer than 1,000
    // bytes, since truncate leaves a shorter array as it is.
    QTest::addRow("cut short") << QByteArray("key") << 1000 << -1;
    // Minus two is a mark for the test body, which then removes exactly one byte. The loss is
    // small enough that only a check of the full length would notice it.
    QTest::addRow("last byte missing") << QByteArray("key") << -2 << -1;
    // Spoils the first byte, which belongs to the magic. The next row spoils the byte right after
    // its four bytes.
    QTest::addRow("not an index") << QByteArray("key") << -1 << 0;
    QTest::addRow("other version") << QByteArray("key") << -1 << 4;
    // The top byte of the first array's count, after the magic, three header words and the key: a count larger than
    // the file.
    QTest::addRow("count past the end") << QByteArray("key") << -1 << 4 + 12 + 3 + 7;
}

// Anything but an index written under the same key reads as none, so that the program makes its own.
void TestFoodSearch::keptIndexRefused()
{
    QFETCH(QByteArray, key);
    QFETCH(int, keep);
    QFETCH(int, flip);
    QBuffer written;
    QVERIFY(written.open(QIODevice::WriteOnly));
    QVERIFY(FoodSearch(smallCatalogue).write(written, "key"));
    QByteArray bytes = written.data();
    // A count of zero or more cuts the copy to that length, minus two takes off the last byte, and
    // minus one leaves it whole, so that the key or the turned byte is the only thing wrong.
    if (keep >= 0)
        bytes.truncate(keep);
    else if (keep == -2)
        bytes.chop(1);
    // Turning over all eight bits makes sure the byte differs from what it was, whatever its
    // value.
    if (flip >= 0)
        bytes[flip] = char(~bytes.at(flip));
    // The buffer works on the array itself, so bytes has to be complete before this line and to
    // stay alive until the read is done.
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(!FoodSearch::read(device, key));
}

// The build made the index of the catalogue for the program's own resources, and the program reads it.
void TestFoodSearch::buildKeepsTheCatalogueIndex()
{
    std::unique_ptr<FoodSearch> kept = FoodSearch::readCatalogueIndex(Bundle::mainBundle());
    QVERIFY(kept);
    // The number of names the program has built in. An index made from an older or shorter
    // catalogue would differ here before any query is tried.
    QCOMPARE(kept->size(), qsizetype(Catalogue::literalCount));
    const FoodSearch made(Catalogue::names(), SearchTerms::load(Bundle::mainBundle()));
    // One query is enough to see that the stored index answers like a fresh one;
    // keptIndexSearchesAsMade does the close comparison.
    QCOMPARE(kept->match("apple"), made.match("apple"));

    // Terms other than the ones it was made with: not that index.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("search") && QDir(dir.path()).mkpath("tables"));
    // A true copy of the index that was accepted above, put where the second bundle will look for
    // it. What then makes it unfit is the other names file written next.
    QVERIFY(QFile::copy(Bundle::mainBundle().pathForResource("search-index", "bin", "tables"),
        dir.filePath("tables/search-index.bin")));
    QFile names(dir.filePath("search/other-names.txt"));
    QVERIFY(names.open(QIODevice::WriteOnly));
    names.write("rocket = arugula\n");
    names.close();
    // Using the index here would answer queries with the other names it was built with, not with
    // those of this bundle.
    QVERIFY(!FoodSearch::readCatalogueIndex(Bundle(dir.path())));
}

// Past 65,536 words and names the index holds their numbers in 32 bits, whether they come at once or as own foods
// after a small catalogue, and keeps them so through its file.
void TestFoodSearch::moreNamesAndWordsThanSixteenBits()
{
    // Each name adds a word of its own, w0 to w69999, while the seven kinds k0 to k6 repeat. Both
    // the words and the names thus pass 65,536.
    QStringList many;
    for (int i = 0; i < 70000; ++i)
        many.append(QStringLiteral("Food w%1, kind k%2").arg(i).arg(i % 7));
    // Starts with eleven names, few enough for 16 bits, and then passes the limit in a single
    // replacement. The other search gets the full list at once, and the two must not differ
    // afterwards.
    FoodSearch grown(smallCatalogue);
    grown.replaceNamesFrom(smallCatalogue.size(), many);
    const FoodSearch made(smallCatalogue + many);
    const int last = int(smallCatalogue.size()) + 69999;
    // The last name has index 11 + 69,999 = 70,010. With value(0) an empty result gives 0 and a
    // plain failure, where front() would be undefined.
    QCOMPARE(made.match("w69999").value(0), last);
    QBuffer kept;
    QVERIFY(kept.open(QIODevice::ReadWrite));
    QVERIFY(grown.write(kept, "key"));
    kept.seek(0);
    const std::unique_ptr<FoodSearch> read = FoodSearch::read(kept, "key");
    QVERIFY(read);
    // The food w65537 is of kind k3, since 65,537 leaves 3 when divided by 7. Its index is 65,548,
    // which cut down to 16 bits would be 12 and point to the food w1.
    for (const char *query : { "w69999", "w65537 k3", "banana", "cheddar", "k6 w6999" }) {
        QCOMPARE(grown.match(query), made.match(query));
        QCOMPARE(read->match(query), made.match(query));
    }
    // W6999 is also the start of w69992 and w69999, both of kind k6 too. The name that holds it as
    // a whole word has to come first, at 11 + 6,999 = 7,010.
    QCOMPARE(made.match("k6 w6999").value(0), int(smallCatalogue.size()) + 6999);
}

// Gives the test a main with an application object but no GUI, so it runs without a display. The
// include after it is needed because the class with Q_OBJECT is declared in a source file and not
// in a header.
QTEST_GUILESS_MAIN(TestFoodSearch)
#include "tst_foodsearch.moc"
