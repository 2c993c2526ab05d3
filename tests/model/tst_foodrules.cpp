// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Catalogue.h"
#include "model/food/FoodRules.h"

#include <QTest>

// Checks the rules that say how many grams of a food make a reasonable portion and which catalogue
// rows are ingredients or aids, not foods to eat as they are. Two table-driven tests go through
// single cases with made-up or catalogue names. The last test runs the second rule over the whole
// built-in catalogue, to catch a rule that has come to match too little or too much.
class TestFoodRules : public QObject
{
    Q_OBJECT

private slots:
    void portion_data();
    void portion();
    void notAFood_data();
    void notAFood();
    void everyNotAFoodIsInTheCatalogue();
};

void TestFoodRules::portion_data()
{
    QTest::addColumn<QString>("measure");
    QTest::addColumn<float>("grams");
    QTest::addColumn<float>("portion");
    // A portion is three times the measure, 3 × 245 g = 735 g here. The 500 g of later rows is
    // therefore a fixed value for certain measures and no upper limit.
    QTest::addRow("three cups of yogurt") << "1 cup (8 fl oz)" << 245.0f << 735.0f;
    QTest::addRow("three teaspoons of basil") << "1 tsp, leaves" << 0.7f << 2.1f;
    // The grams belong to the measure as it stands, so half a fillet is tripled as given: 3 × 154
    // g, not three whole fillets.
    QTest::addRow("three fillets") << "0.5 fillet" << 154.0f << 462.0f;
    QTest::addRow("no measure") << "" << 0.0f << 500.0f;
    QTest::addRow("a package holds several") << "1 package (10 oz)" << 284.0f << 500.0f;
    // Tripled, a pound would give 1,360.8 g.
    QTest::addRow("a pound too") << "1 lb" << 453.6f << 500.0f;
    QTest::addRow("and a pound spelt out") << "1 pound" << 453.6f << 500.0f;
    QTest::addRow("a word that holds lb is no pound") << "1 bulb" << 30.0f << 90.0f;
}

void TestFoodRules::portion()
{
    QFETCH(QString, measure);
    QFETCH(float, grams);
    QFETCH(float, portion);
    QCOMPARE(FoodRules::portionGrams(measure, grams), portion);
    QVERIFY(FoodRules::fitsPortion(portion, measure, grams));
    // The limit itself still fits, and one per cent more does not: 735 g passes, 742.35 g fails.
    QVERIFY(!FoodRules::fitsPortion(portion * 1.01f, measure, grams));
}

void TestFoodRules::notAFood_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("notAFood");
    // What topped calcium per 100 g before anything else: ingredients and aids.
    QTest::addRow("baking powder") << "Leavening agents, baking powder, double-acting, straight phosphate" << true;
    QTest::addRow("yeast") << "Leavening agents, yeast, baker's, active dry" << true;
    QTest::addRow("rennin") << "Desserts, rennin, tablets, unsweetened" << true;
    QTest::addRow("basil, dried") << "Spices, basil, dried" << true;
    QTest::addRow("spearmint, dried") << "Spearmint, dried" << true;
    QTest::addRow("parsley, freeze-dried") << "Parsley, freeze-dried" << true;
    QTest::addRow("salt") << "Salt, table" << true;
    QTest::addRow("instant tea") << "Tea, instant, unsweetened, powder" << true;
    QTest::addRow("drink mix") << "Lemonade, low calorie, with aspartame, powder" << true;
    QTest::addRow("gravy mix") << "Gravy, brown, dry" << true;
    // Dry mix makes this an ingredient. The same name followed by prepared with 2% milk is a food
    // further down, so prepared outweighs the words for the dry form.
    QTest::addRow("pudding mix") << "Puddings, chocolate, dry mix, instant" << true;
    QTest::addRow("infant formula, as sold")
        << "Infant formula, MEAD JOHNSON,  low iron, powder, not reconstituted" << true;
    // What people eat: fresh herbs, milk and what is made from a mix.
    QTest::addRow("parsley, fresh") << "Parsley, fresh" << false;
    QTest::addRow("spearmint, fresh") << "Spearmint, fresh" << false;
    QTest::addRow("milk") << "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D" << false;
    QTest::addRow("tofu") << "Tofu, raw, firm, prepared with calcium sulfate" << false;
    QTest::addRow("lemonade as drunk") << "Lemonade, powder, prepared with water" << false;
    QTest::addRow("pudding as eaten") << "Puddings, chocolate, dry mix, instant, prepared with 2% milk" << false;
    QTest::addRow("cod liver oil") << "Fish oil, cod liver" << false;
    // Salted begins with the letters of Salt, the head of a row above, so the head has to be
    // compared as a whole word.
    QTest::addRow("a head that starts alike") << "Salted fish" << false;
    QTest::addRow("yeast extract spread") << "Yeast extract spread" << false;
}

void TestFoodRules::notAFood()
{
    QFETCH(QString, name);
    QFETCH(bool, notAFood);
    QCOMPARE(FoodRules::isNotAFood(name), notAFood);
}

// The rule was read off the catalogue: its named rows exist there, and it leaves most of it a food.
void TestFoodRules::everyNotAFoodIsInTheCatalogue()
{
    const QStringList names = Catalogue::names();
    for (const char *name : { "Leavening agents, baking powder, double-acting, straight phosphate",
             "Desserts, rennin, tablets, unsweetened", "Spices, basil, dried", "Spearmint, dried", "Salt, table",
             "Gravy, brown, dry" })
        QVERIFY2(names.contains(QString::fromUtf8(name)), name);
    const qsizetype ingredients
        = std::count_if(names.cbegin(), names.cend(), [](const QString &name) { return FoodRules::isNotAFood(name); });
    // The division is on whole numbers, and at least 101 rows must lie below a twentieth of the
    // catalogue, so the check can pass only from 2,040 names up. The message shows the count that
    // fell outside.
    QVERIFY2(ingredients > 100 && ingredients < names.size() / 20, qPrintable(QString::number(ingredients)));
}

QTEST_GUILESS_MAIN(TestFoodRules)
#include "tst_foodrules.moc"
