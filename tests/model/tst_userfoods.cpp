// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/base/FloatValue.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"
#include "model/store/Preferences.h"
#include "model/store/UserFoods.h"

#include <QCborArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cmath>
#include <memory>

namespace {

// These must be spelled as the catalogue has them, since a Food is looked up by its name.
const QString banana = QStringLiteral("Bananas, raw");
const QString milk = QStringLiteral("Milk, whole, 3.25% milkfat, with added vitamin D");

int index(const char *nutrient)
{
    // The position in the table serves as key of FoodInput::amounts and as bit number in
    // knownNutrients(). A misspelt nutrient gives -1, which is neither.
    return int(NutrientTable::names().indexOf(QString::fromLatin1(nutrient)));
}

QByteArray entry(const QString &name, float amount, const QString &unit = QStringLiteral("g"))
{
    // Own foods are archived through the main bundle as well, although it does not hold them: the
    // entry needs name, amount and unit, and the nutrients are looked up when it is read.
    Food food(name, Bundle::mainBundle());
    food.setCuramount(amount);
    food.setCurunit(unit);
    return food.encodeWithCoder();
}

// A store in a folder of its own, with the own foods read from it.
struct Diary
{
    // Members are destroyed from last to first: the foods, which hold a plain pointer to the
    // store, then the store, then the folder with its file. Reordering these declarations would
    // break that.
    QTemporaryDir dir;
    std::unique_ptr<Preferences> store;
    std::unique_ptr<UserFoods> foods;

    Diary() { reopen(); }
    void reopen()
    {
        // The foods go first because they point at the old store. The assignment below then
        // destroys that store before open() runs on the new one.
        foods.reset();
        store = std::make_unique<Preferences>(dir.filePath(QStringLiteral("diary.sqlite3")));
        QVERIFY(store->open());
        foods = std::make_unique<UserFoods>(store.get(), Bundle::mainBundle());
        // Whatever a test sees after reopen() was read from the file, not left over in memory from
        // saving.
        foods->load();
    }
    void logDay(const QString &key, const QList<QByteArray> &entries)
    {
        // A day is stored as a CBOR array of byte strings, one archive for each entry, in the
        // order given.
        QCborArray record;
        for (const QByteArray &archive : entries)
            record.append(archive);
        QVERIFY(store->setObjectForKey(record, key));
    }
    // The food as a day-log entry would read it.
    float amount(const QString &name, const char *nutrient, float amount, const QString &unit)
    {
        // The own foods' bundle finds both own and catalogue foods; through the main bundle an own
        // food would read as 0.
        Food food(name, foods->bundle());
        food.setCuramount(amount);
        food.setCurunit(unit);
        return food.getAmountOfNutrient(QString::fromLatin1(nutrient));
    }
};

UserFoods::FoodInput bar(const QString &name = QStringLiteral("Granola bar"))
{
    UserFoods::FoodInput food;
    food.name = name;
    // One bar of 40 g. The amounts below are for this serving, not for 100 g, so 190 of Energy is
    // stored as 190 ÷ 40 × 100 = 475.
    food.serving = UserFoods::Measure { 1.0f, QStringLiteral("bar"), 40.0f };
    food.amounts = { { index("Energy"), 190.0f }, { index("Protein"), 9.0f }, { index("Carbs"), 23.0f },
        { index("Fat"), 7.0f }, { index("Fiber"), 3.0f }, { index("Sugars"), 12.0f } };
    return food;
}

// Bit for bit, where QCOMPARE of floats is fuzzy.
bool same(float a, float b)
{
    // Comparing the bits also tells 0 from -0 and lets a NaN equal itself, neither of which ==
    // does.
    return std::bit_cast<quint32>(a) == std::bit_cast<quint32>(b);
}

// The reading rule rounds twice (÷ 100, then × the grams), so some typed values have no per-100 g text that gives
// them back exactly; those come back as the float next to them, the nearest that any stored text gives.
QString typedBack(float back, float typed, float per100, float grams)
{
    // A null string means no fault; the callers test isNull().
    if (same(back, typed))
        return {};
    // nextafter() gives the neighbour of back on the side of typed. If that is not typed itself,
    // the two are more than one float apart, which the rounding does not excuse.
    if (std::nextafter(back, typed) != typed)
        return QStringLiteral("%1 came back as %2").arg(double(typed), 0, 'a').arg(double(back), 0, 'a');
    // Here the value is one float off, which is accepted only if no stored value nearby does
    // better. The search starts 4096 floats below the stored one and climbs 8192 steps, past it to
    // 4095 above.
    float v = per100;
    for (int k = 0; k < 4096; ++k)
        v = std::nextafter(v, 0.0f);
    for (int k = 0; k < 8192; ++k, v = std::nextafter(v, 1.0e38f)) {
        // The same operations in the same order as the reading rule. Multiplying before dividing
        // would round differently, and a hit would prove nothing about stored values.
        if (same(v / 100.0f * grams, typed))
            return QStringLiteral("%1 per 100 g gives %2 exactly").arg(double(v), 0, 'a').arg(double(typed));
    }
    return {};
}

} // namespace

class TestUserFoods : public QObject
{
    Q_OBJECT
private slots:
    void typedValuesReadBack_data();
    void typedValuesReadBack();
    void storedAsCatalogueFile();
    void recipeServingIsHalfTheDay_data();
    void recipeServingIsHalfTheDay();
    void recipeStored();
    void nameRefusals_data();
    void nameRefusals();
    void amountsTyped_data();
    void amountsTyped();
    void badInputStoresNothing_data();
    void badInputStoresNothing();
    void editFoodThatDaysLog();
    void renameOnlyWhileUnused();
    void deleteFood();
    void hiddenFoodKeepsRecipeIngredient();
    void changesUndone();
    void neverOverwritesAnotherFood();
    void firstFoodOfAVersion1Diary();
    void newEntriesStartAtTheServing();
};

void TestUserFoods::typedValuesReadBack_data()
{
    // Weight of the serving; 100 stands for a food typed per 100 g, without a serving.
    QTest::addColumn<float>("grams");
    // The values line up with the nutrients array in typedValuesReadBack(), Energy first and
    // Sodium last. A row can hold seven of them at most, as the array is read by the same index.
    QTest::addColumn<QList<float>>("typed");
    // Label values with a decimal or two, in servings of awkward weights: each must come back as typed.
    QTest::addRow("bar of 40 g") << 40.0f << QList<float> { 190.0f, 9.0f, 23.0f, 7.0f, 3.0f, 12.0f, 0.15f };
    QTest::addRow("ounce of 28.35 g") << 28.35f << QList<float> { 160.0f, 2.0f, 15.0f, 10.0f, 1.0f, 0.1f, 0.35f };
    QTest::addRow("biscuit of 12.5 g") << 12.5f << QList<float> { 61.0f, 0.7f, 8.3f, 2.9f, 0.4f, 2.2f, 0.05f };
    QTest::addRow("slice of 33 g") << 33.0f << QList<float> { 87.0f, 3.1f, 15.7f, 1.1f, 2.3f, 1.33f, 0.01f };
    QTest::addRow("per 100 g") << 100.0f << QList<float> { 371.0f, 12.6f, 61.3f, 8.05f, 7.7f, 0.3f, 0.07f };
    // The 0 for Fiber is a value that was given: it has to come back as a key with 0, not vanish.
    QTest::addRow("tub of 500 g") << 500.0f << QList<float> { 315.0f, 17.5f, 24.5f, 16.5f, 0.0f, 23.45f, 0.6f };
}

void TestUserFoods::typedValuesReadBack()
{
    QFETCH(float, grams);
    QFETCH(QList<float>, typed);
    const char *nutrients[] = { "Energy", "Protein", "Carbs", "Fat", "Fiber", "Sugars", "Sodium" };
    UserFoods::FoodInput food;
    food.name = QStringLiteral("Label food");
    // The exact comparison holds because the row passes the literal 100.0f through unchanged.
    const bool perServing = grams != 100.0f;
    if (perServing)
        food.serving = UserFoods::Measure { 1.0f, QStringLiteral("serving"), grams };
    for (int k = 0; k < typed.size(); ++k)
        food.amounts.insert(index(nutrients[k]), typed[k]);
    // Without a serving this is the food's only measure, so the editor takes it as the serving;
    // with one it comes second.
    food.measures = { UserFoods::Measure { 2.0f, QStringLiteral("pieces"), 30.0f } };

    Diary diary;
    QVERIFY2(diary.foods->saveFood(food), qPrintable(diary.foods->errorString()));
    diary.reopen();
    Food stored(food.name, diary.foods->bundle());
    stored.readXML();
    int exact = 0;
    for (int k = 0; k < typed.size(); ++k) {
        const float back = perServing ? diary.amount(food.name, nutrients[k], 1.0f, QStringLiteral("1 serving"))
                                      : diary.amount(food.name, nutrients[k], 100.0f, QStringLiteral("g"));
        // The stored value per 100 g, around which typedBack() searches for a better one.
        const float per100 = floatValue(stored.nutrients().value(QString::fromLatin1(nutrients[k])));
        const QString fault = typedBack(back, typed[k], per100, grams);
        QVERIFY2(fault.isNull(), qPrintable(QStringLiteral("%1: %2").arg(nutrients[k], fault)));
        exact += same(back, typed[k]) ? 1 : 0;
    }
    // Limits what typedBack() lets pass: of seven values at most two may be one float off.
    QVERIFY(exact >= typed.size() - 2);
    // Grams stand first, then the serving, then the other measures, which is also the order that
    // the unit indexes follow.
    QCOMPARE(stored.getUnitNames(),
        (perServing ? QStringList { u"g"_qs, u"1 serving"_qs, u"2 pieces"_qs }
                    : QStringList { u"g"_qs, u"2 pieces"_qs }));
    // The editor shows again the values that a serving logs (per 100 g, the first measure is taken for it).
    const std::optional<UserFoods::FoodInput> shown = diary.foods->foodInput(food.name);
    QVERIFY(shown);
    QVERIFY(shown->serving);
    QCOMPARE(shown->serving->label(), perServing ? u"1 serving"_qs : u"2 pieces"_qs);
    // The same nutrients and no more: a 0 that was typed is still there, and a nutrient that was
    // not typed has not turned up as 0.
    QCOMPARE(shown->amounts.keys(), food.amounts.keys());
    // Compared with what a serving logs and not with the typed values, which may be one float
    // away. Per 100 g the editor shows amounts for 2 pieces, so they have no counterpart here.
    if (perServing) {
        for (int k = 0; k < typed.size(); ++k)
            QVERIFY(same(shown->amounts.value(index(nutrients[k])),
                diary.amount(food.name, nutrients[k], 1.0f, QStringLiteral("1 serving"))));
    }
}

void TestUserFoods::storedAsCatalogueFile()
{
    Diary diary;
    // The name holds the characters that XML must escape, and a curly apostrophe that stays as its
    // UTF-8 bytes. The row's name is the plain text; only the XML has it escaped.
    QVERIFY(diary.foods->saveFood(bar(QStringLiteral("Bar <\"& ’s>"))));
    const QList<Preferences::FoodRow> rows = diary.store->foodRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].name, QStringLiteral("Bar <\"& ’s>"));
    QVERIFY(!rows[0].recipe);
    QVERIFY(!rows[0].hidden);
    // Per 100 g, the serving as a measure, as a catalogue file has them.
    QCOMPARE(rows[0].xml,
        QByteArray(
            "<food name=\"Bar &lt;&quot;&amp; \xE2\x80\x99s&gt;\"><measure amount=\"1\" name=\"bar\" grams=\"40\"/>"
            "<nutrient amount=\"475\" name=\"Energy\"/><nutrient amount=\"57.5\" name=\"Carbs\"/>"
            "<nutrient amount=\"30\" name=\"Sugars\"/><nutrient amount=\"7.5\" name=\"Fiber\"/>"
            "<nutrient amount=\"22.5\" name=\"Protein\"/><nutrient amount=\"17.5\" name=\"Fat\"/></food>"));
    // A food without a data file of its own reads none of it: the own foods sit behind the bundle only.
    Food plain(rows[0].name, Bundle::mainBundle());
    QCOMPARE(plain.getAmountOfNutrient(QStringLiteral("Energy")), 0.0f);
    Food own(rows[0].name, diary.foods->bundle());
    // A Food with no amount set gives the value for 100 g: 190 ÷ 40 × 100 = 475.
    QCOMPARE(own.getAmountOfNutrient(QStringLiteral("Energy")), 475.0f);
    QVERIFY(own.hasReadXML());
    // A catalogue food still reads its file through the same bundle.
    Food catalogue(banana, diary.foods->bundle());
    QCOMPARE(catalogue.getAmountOfNutrient(QStringLiteral("Energy")), 89.0f);
}

void TestUserFoods::recipeServingIsHalfTheDay_data()
{
    // No value means that the dish weighs what its ingredients weigh.
    QTest::addColumn<std::optional<float>>("cooked");
    QTest::addRow("weight of the ingredients") << std::optional<float>();
    QTest::addRow("cooked down to 380 g") << std::optional<float>(380.0f);
}

void TestUserFoods::recipeServingIsHalfTheDay()
{
    QFETCH(std::optional<float>, cooked);
    Diary diary;
    UserFoods::RecipeInput recipe;
    recipe.name = QStringLiteral("Banana milk");
    // 200 g and 250 g make 450 g, so one of two servings weighs 225 g. Cooked down to 380 g it
    // weighs 190 g and still holds half of each nutrient.
    recipe.ingredients = { entry(banana, 200.0f), entry(milk, 250.0f) };
    recipe.servings = 2.0f;
    recipe.grams = cooked;
    QVERIFY2(diary.foods->saveRecipe(recipe), qPrintable(diary.foods->errorString()));
    diary.reopen();

    Food bananas(banana, Bundle::mainBundle());
    bananas.setCuramount(200.0f);
    Food wholeMilk(milk, Bundle::mainBundle());
    wholeMilk.setCuramount(250.0f);
    Food serving(recipe.name, diary.foods->bundle());
    QCOMPARE(serving.getUnitNames(), (QStringList { QStringLiteral("g"), QStringLiteral("1 serving") }));
    // The serving is unit 1, right after grams, as the list above has it.
    serving.setUnit(QStringLiteral("1 serving"), 1, false);
    serving.setCuramount(1.0f);
    QCOMPARE(serving.getGrams(), cooked ? 190.0f : 225.0f);
    int exact = 0;
    for (const QString &nutrient : NutrientTable::names()) {
        // The day's total of the two entries, summed as the day log sums them.
        float day = 0.0f;
        // Summed in float, one entry after the other. A sum in double could round to a different
        // float and fail the exact count below.
        day += bananas.getAmountOfNutrient(nutrient);
        day += wholeMilk.getAmountOfNutrient(nutrient);
        // Halving a float only changes its exponent, so it brings in no rounding of its own here
        // and the difference comes from the stored text.
        const float half = day / 2.0f;
        const float back = serving.getAmountOfNutrient(nutrient);
        const QString fault
            = typedBack(back, half, floatValue(serving.nutrients().value(nutrient)), serving.getGrams());
        QVERIFY2(fault.isNull(), qPrintable(QStringLiteral("%1: %2").arg(nutrient, fault)));
        exact += same(back, half) ? 1 : 0;
    }
    // Guards against an empty success: had neither side read any data, each nutrient would compare
    // 0 with 0 and count as exact.
    QVERIFY(serving.getAmountOfNutrient(QStringLiteral("Energy")) > 0.0f);
    // One float off is tolerated for single nutrients, but more than three quarters of the table
    // must match bit for bit.
    QVERIFY2(exact > NutrientTable::count * 3 / 4, qPrintable(QString::number(exact)));
}

void TestUserFoods::recipeStored()
{
    Diary diary;
    UserFoods::RecipeInput recipe;
    recipe.name = QStringLiteral("Porridge");
    // One entry in a household measure and one in grams, so the units have to survive the storing
    // too.
    recipe.ingredients = { entry(milk, 1.0f, QStringLiteral("1 cup")), entry(banana, 118.0f) };
    recipe.servings = 3.0f;
    recipe.grams = 600.0f;
    QVERIFY(diary.foods->saveRecipe(recipe));
    diary.reopen();
    const QList<Preferences::FoodRow> rows = diary.store->foodRows();
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].recipe);
    const QCborMap map = QCborValue::fromCbor(*rows[0].recipe).toMap();
    // The comparison covers the order of the keys as well as their names.
    QCOMPARE(map.keys(),
        (QList<QCborValue> { QStringLiteral("ingredients"), QStringLiteral("servings"), QStringLiteral("grams") }));
    // The archives are kept byte for byte and in the order of the recipe, so an ingredient can be
    // read back as the entry it was.
    QCOMPARE(map.value(QStringLiteral("ingredients")).toArray(),
        QCborArray({ recipe.ingredients[0], recipe.ingredients[1] }));
    QCOMPARE(map.value(QStringLiteral("servings")).toDouble(), 3.0);
    QCOMPARE(map.value(QStringLiteral("grams")).toDouble(), 600.0);

    const std::optional<UserFoods::RecipeInput> back = diary.foods->recipeInput(recipe.name);
    QVERIFY(back);
    QCOMPARE(back->ingredients, recipe.ingredients);
    QCOMPARE(back->servings, 3.0f);
    QCOMPARE(back->grams, std::optional<float>(600.0f));
    QVERIFY(diary.foods->isRecipe(recipe.name));
    QCOMPARE(Food(recipe.name, diary.foods->bundle()).getUnitNames(),
        (QStringList { QStringLiteral("g"), QStringLiteral("1 serving") }));

    recipe.grams.reset();
    // The second argument names the food being edited. Without it this would be a new food under a
    // name already taken, and be refused.
    QVERIFY(diary.foods->saveRecipe(recipe, recipe.name));
    // A weight that was not given is written as null, not left out: a missing key would read as
    // undefined, for which isNull() is false.
    QVERIFY(QCborValue::fromCbor(*diary.store->foodRows()[0].recipe).toMap().value(QStringLiteral("grams")).isNull());
}

void TestUserFoods::nameRefusals_data()
{
    QTest::addColumn<QString>("name");
    // The food being edited, or empty for a new one. It decides whether a name already in the list
    // is its own or another's.
    QTest::addColumn<QString>("editing");
    // Null where the name is allowed. The plain literals in the rows become QStrings when they are
    // streamed in.
    QTest::addColumn<QString>("refusal");
    QTest::addRow("empty") << QString() << QString() << "Give the food a name.";
    QTest::addRow("blanks") << QStringLiteral("   ") << QString() << "Give the food a name.";
    QTest::addRow("dot") << QStringLiteral(".") << QString() << "“.” cannot be the name of a food.";
    // Blanks around a name go before it is judged, which is why the message shows the two dots
    // without them.
    QTest::addRow("dot dot") << QStringLiteral(" .. ") << QString() << "“..” cannot be the name of a food.";
    // The length is given because a string read up to its terminator would end at the NUL and
    // become just "Bar".
    QTest::addRow("NUL") << QStringView(u"Bar\0x", 5).toString() << QString()
                         << "A food's name cannot hold a NUL character.";
    QTest::addRow("tab") << QStringLiteral("Bar\tx") << QString() << "A food's name cannot hold a control character.";
    QTest::addRow("catalogue") << banana << QString()
                               << "“Bananas, raw” is the name of a catalogue food. Choose another name.";
    QTest::addRow("catalogue, blanks around") << QStringLiteral(" Zwieback ") << QString()
                                              << "“Zwieback” is the name of a catalogue food. Choose another name.";
    QTest::addRow("own food") << QStringLiteral("Granola bar") << QString()
                              << "You already have a food named “Granola bar”. Choose another name.";
    QTest::addRow("own food, edited as another") << QStringLiteral("Granola bar") << QStringLiteral("Old bread")
                                                 << "You already have a food named “Granola bar”. Choose another name.";
    QTest::addRow("deleted food that days log")
        << QStringLiteral("Old bread") << QString()
        << "“Old bread” is the name of a food you deleted that some days still log. Choose another name.";
    // Keeping its own name is no clash, or no food could be edited without renaming it.
    QTest::addRow("own food, its own name")
        << QStringLiteral("Granola bar") << QStringLiteral("Granola bar") << QString();
    QTest::addRow("case differs from the catalogue")
        << QStringLiteral("bananas, RAW") << QString()
        << "“bananas, RAW” differs from the catalogue food “Bananas, raw” only in case. Choose another name.";
    // This row and the next take the two ends of the catalogue, where a search through the names
    // is most easily off by one.
    QTest::addRow("case differs from the first catalogue food")
        << QStringLiteral("ABIYUCH, RAW") << QString()
        << "“ABIYUCH, RAW” differs from the catalogue food “Abiyuch, raw” only in case. Choose another name.";
    QTest::addRow("case differs from the last catalogue food")
        << QStringLiteral("zwieback") << QString()
        << "“zwieback” differs from the catalogue food “Zwieback” only in case. Choose another name.";
    // The Kelvin sign folds to "k".
    QTest::addRow("case differs by a letter that folds to ASCII")
        << QStringLiteral("\u212Aiwifruit, green, raw") << QString()
        << "“\u212Aiwifruit, green, raw” differs from the catalogue food “Kiwifruit, green, raw” only in case. Choose "
           "another name.";
    // Rows that nothing on screen shows.
    QTest::addRow("zero-width space") << QStringLiteral("\u200B") << QString()
                                      << "A food's name needs a character that can be seen.";
    // Format characters and a space: the text is not empty after trimming, yet nothing of it would
    // show.
    QTest::addRow("direction override and joiners") << QStringLiteral("\u202E\u200D\u2060 \u200B") << QString()
                                                    << "A food's name needs a character that can be seen.";
    // The Hangul filler counts as a letter in Unicode but is drawn blank, and the combining accent
    // has no letter of its own to stand on.
    QTest::addRow("filler and lone mark")
        << QStringLiteral("\u3164\u0301") << QString() << "A food's name needs a character that can be seen.";
    // An invisible character is refused only when nothing visible goes with it; inside a word it
    // is kept as typed.
    QTest::addRow("zero-width space inside") << QStringLiteral("Oat\u200Bmeal") << QString() << QString();
    QTest::addRow("accented") << QStringLiteral("Cre\u0300me") << QString() << QString();
    // Refused in just this lower-case spelling, once the blanks are gone, and for a renaming as
    // well; "Del" below is allowed.
    QTest::addRow("del") << QStringLiteral(" del ") << QString()
                         << "“del” cannot be the name of a food. Choose another name.";
    QTest::addRow("del, renamed to") << QStringLiteral("del") << QStringLiteral("Granola bar")
                                     << "“del” cannot be the name of a food. Choose another name.";
    QTest::addRow("Del") << QStringLiteral("Del") << QString() << QString();
    QTest::addRow("slash") << QStringLiteral("Oat / rye bread") << QString() << QString();
    QTest::addRow("up and away") << QStringLiteral("../../x") << QString() << QString();
}

void TestUserFoods::nameRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, editing);
    QFETCH(QString, refusal);
    Diary diary;
    QVERIFY(diary.foods->saveFood(bar()));
    QVERIFY(diary.foods->saveFood(bar(QStringLiteral("Old bread"))));
    // A logged day makes the removal hide the food instead of dropping its row. That gives the
    // rows a deleted name that is still taken.
    diary.logDay(QStringLiteral("2026_12_01"), { entry(QStringLiteral("Old bread"), 1.0f) });
    QCOMPARE(diary.foods->removeFood(QStringLiteral("Old bread")), UserFoods::Removal::Hidden);

    QCOMPARE(diary.foods->nameRefusal(name, editing), refusal);
    const qsizetype rows = diary.store->foodRows().size();
    UserFoods::FoodInput food = bar(name);
    // saveFood() has to judge the name itself and agree with nameRefusal(), since a caller may not
    // have asked first.
    QCOMPARE(diary.foods->saveFood(food, editing), refusal.isNull());
    if (!refusal.isNull()) {
        QCOMPARE(diary.foods->errorString(), refusal);
        // A refusal leaves the store as it was; the three rows from the setup cover own, hidden
        // and catalogue clashes only if none was replaced.
        QCOMPARE(diary.store->foodRows().size(), rows);
    } else {
        // A name that is fine is stored as it is, never as a path: it reads back from the store.
        diary.reopen();
        // Stored without the blanks around it, so it is looked up by the trimmed name.
        QCOMPARE(diary.amount(name.trimmed(), "Energy", 1.0f, QStringLiteral("1 bar")), 190.0f);
    }
}

void TestUserFoods::amountsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("refusal");
    QTest::addRow("whole") << QStringLiteral(" 12 ") << 12.0f << QString();
    QTest::addRow("decimal") << QStringLiteral("0.35") << 0.35f << QString();
    QTest::addRow("no leading digit") << QStringLiteral(".5") << 0.5f << QString();
    QTest::addRow("exponent") << QStringLiteral("2e3") << 2000.0f << QString();
    QTest::addRow("zero") << QStringLiteral("0") << 0.0f << QString();
    // The 0 in a refused row is a filler: amountsTyped() compares the message there, not the
    // value.
    QTest::addRow("negative") << QStringLiteral("-3") << 0.0f << "Fat cannot be negative.";
    QTest::addRow("word") << QStringLiteral("some") << 0.0f
                          << "Fat must be a number, such as 12 or 0.5 (with “.” as the decimal point); “some” is not.";
    // parseAmount() takes no locale, so the comma is refused instead of ending the number at 1.
    QTest::addRow("decimal comma") << QStringLiteral("1,5") << 0.0f
                                   << "Fat must be a number, such as 12 or 0.5 (with “.” as the decimal point); "
                                      "“1,5” is not.";
    // The whole text must be the number; a unit after it is not passed over.
    QTest::addRow("number and unit") << QStringLiteral("12 g") << 0.0f
                                     << "Fat must be a number, such as 12 or 0.5 (with “.” as the decimal point); "
                                        "“12 g” is not.";
    QTest::addRow("infinity") << QStringLiteral("inf") << 0.0f
                              << "Fat must be a number, such as 12 or 0.5 (with “.” as the decimal point); “inf” "
                                 "is not.";
    // The largest float is about 3.4e38. This is a proper number that does not fit, so it has a
    // message of its own.
    QTest::addRow("overflow") << QStringLiteral("1e39") << 0.0f << "Fat is too large.";
}

void TestUserFoods::amountsTyped()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    QFETCH(QString, refusal);
    QString error;
    // The second argument is the label that opens the message, here "Fat cannot be negative."
    const std::optional<float> parsed = UserFoods::parseAmount(text, QStringLiteral("Fat"), &error);
    QCOMPARE(parsed.has_value(), refusal.isNull());
    if (parsed)
        QCOMPARE(*parsed, value);
    else
        QCOMPARE(error, refusal);
}

void TestUserFoods::badInputStoresNothing_data()
{
    QTest::addColumn<bool>("isRecipe");
    // Picks a case in badInputStoresNothing(), counted separately for foods and recipes: 0 is a
    // negative amount in the one and a recipe without ingredients in the other.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("refusal");
    QTest::addRow("negative amount") << false << 0 << "The amount of Protein must be a number of 0 or more.";
    QTest::addRow("not a number") << false << 1 << "The amount of Protein must be a number of 0 or more.";
    QTest::addRow("serving of 0 g") << false << 2 << "The measure “1 bar” must weigh more than 0 g.";
    QTest::addRow("measure of 0 g") << false << 3 << "The measure “1 cup” must weigh more than 0 g.";
    QTest::addRow("measure without a name") << false << 4 << "Give each measure a name, such as “cup” or “bar”.";
    QTest::addRow("half a cup") << false << 5
                                << "The amount of the measure “cup” must be a whole number, such as 1 or 2.";
    QTest::addRow("measure twice") << false << 6 << "The measure “1 bar” is given twice.";
    QTest::addRow("huge amount") << false << 7 << "The amount of Protein is too large.";
    QTest::addRow("no ingredients") << true << 0 << "Add at least one ingredient to the recipe.";
    QTest::addRow("cooked weight 0") << true << 1 << "The cooked weight must be more than 0 g.";
    QTest::addRow("ingredients of 0 g") << true << 2
                                        << "The ingredients weigh 0 g: give their amounts, or the cooked weight.";
    QTest::addRow("no servings") << true << 3 << "The number of servings must be more than 0.";
    QTest::addRow("negative ingredient") << true << 4 << "The amount of Bananas, raw must be a number of 0 or more.";
}

void TestUserFoods::badInputStoresNothing()
{
    QFETCH(bool, isRecipe);
    QFETCH(int, fault);
    QFETCH(QString, refusal);
    Diary diary;
    bool saved = false;
    if (isRecipe) {
        UserFoods::RecipeInput recipe;
        recipe.name = QStringLiteral("Dish");
        // A recipe that could be saved, so the one fault set below is the only reason to refuse.
        // Servings and cooked weight keep their defaults.
        recipe.ingredients = { entry(banana, 100.0f) };
        switch (fault) {
        case 0:
            recipe.ingredients.clear();
            break;
        case 1:
            // A cooked weight of 0 was given and is refused; none given would fall back on the
            // weight of the ingredients.
            recipe.grams = 0.0f;
            break;
        case 2:
            // Milk has no such unit, so its 3 weigh nothing, and with 0 g of banana the sum is 0
            // g. No per-100 g value can be worked out from that.
            recipe.ingredients = { entry(banana, 0.0f), entry(milk, 3.0f, QStringLiteral("no such unit")) };
            break;
        case 3:
            recipe.servings = 0.0f;
            break;
        case 4:
            recipe.ingredients = { entry(banana, -10.0f) };
            break;
        }
        // The same text must come from asking beforehand and, further down, from the failed save.
        QCOMPARE(diary.foods->recipeRefusal(recipe), refusal);
        saved = diary.foods->saveRecipe(recipe);
    } else {
        UserFoods::FoodInput food = bar(QStringLiteral("Dish"));
        switch (fault) {
        case 0:
            food.amounts[index("Protein")] = -1.0f;
            break;
        case 1:
            // A NaN is not less than 0, so a check for negative amounts alone would let it
            // through.
            food.amounts[index("Protein")] = std::numeric_limits<float>::quiet_NaN();
            break;
        case 2:
            food.serving->grams = 0.0f;
            break;
        case 3:
            food.measures = { UserFoods::Measure { 1.0f, QStringLiteral("cup"), 0.0f } };
            break;
        case 4:
            food.measures = { UserFoods::Measure { 1.0f, QStringLiteral(" "), 10.0f } };
            break;
        case 5:
            food.measures = { UserFoods::Measure { 0.5f, QStringLiteral("cup"), 120.0f } };
            break;
        case 6:
            // With the blank trimmed this is "1 bar" again, the label of the serving. The other
            // weight does not make it a different measure.
            food.measures = { UserFoods::Measure { 1.0f, QStringLiteral("bar "), 45.0f } };
            break;
        case 7:
            // The typed amount fits a float, but per 100 g it becomes 3e36 ÷ 0.001 × 100 = 3e41,
            // which does not.
            food.serving->grams = 0.001f;
            food.amounts[index("Protein")] = 3.0e36f;
            break;
        }
        QCOMPARE(diary.foods->foodRefusal(food), refusal);
        saved = diary.foods->saveFood(food);
    }
    QVERIFY(!saved);
    QCOMPARE(diary.foods->errorString(), refusal);
    // Neither the store nor, below, the loaded list may have taken the food in.
    QVERIFY(diary.store->foodRows().isEmpty());
    QVERIFY(!diary.foods->contains(QStringLiteral("Dish")));
}

void TestUserFoods::editFoodThatDaysLog()
{
    Diary diary;
    QVERIFY(diary.foods->saveFood(bar()));
    QVERIFY(diary.foods->saveFood(bar(QStringLiteral("Other bar"))));
    QCOMPARE(diary.foods->daysLogging(QStringLiteral("Granola bar")), 0);
    diary.logDay(QStringLiteral("2026_12_01"), { entry(banana, 100.0f), entry(QStringLiteral("Granola bar"), 1.0f) });
    diary.logDay(QStringLiteral("2026_12_02"), { entry(QStringLiteral("Other bar"), 2.0f) });
    // Counts like the entry in grams above: the unit has no part in whether a day logs the food.
    diary.logDay(QStringLiteral("2026_12_03"), { entry(QStringLiteral("Granola bar"), 2.0f, QStringLiteral("1 bar")) });
    // Not day records: a value kept aside, and the daily values.
    diary.logDay(QStringLiteral("2026_12_04~unreadable"), { entry(QStringLiteral("Granola bar"), 1.0f) });
    diary.logDay(QStringLiteral("RDAs"), { entry(QStringLiteral("Granola bar"), 1.0f) });
    // The 1st and the 3rd of December. The day in between logs only the other bar.
    QCOMPARE(diary.foods->daysLogging(QStringLiteral("Granola bar")), 2);
    QCOMPARE(diary.foods->daysLogging(QStringLiteral("Other bar")), 1);
    // Only the whole name counts, not the start of a longer one.
    QCOMPARE(diary.foods->daysLogging(QStringLiteral("Granola")), 0);

    UserFoods::FoodInput changed = bar();
    changed.amounts[index("Energy")] = 200.0f;
    // Days that log a food bar a change of its name, not of its values.
    QVERIFY(diary.foods->saveFood(changed, changed.name));
    diary.reopen();
    // Those days show the new values.
    QCOMPARE(diary.amount(changed.name, "Energy", 2.0f, QStringLiteral("1 bar")), 400.0f);
    // The edit replaced the food's row and left the other food alone.
    QCOMPARE(diary.store->foodRows().size(), 2);
}

void TestUserFoods::renameOnlyWhileUnused()
{
    Diary diary;
    QVERIFY(diary.foods->saveFood(bar()));
    UserFoods::FoodInput renamed = bar(QStringLiteral("Oat bar"));
    // The new name comes in the input and the old one as second argument; the row moves over
    // instead of a second one being added.
    QVERIFY(diary.foods->saveFood(renamed, QStringLiteral("Granola bar")));
    QCOMPARE(diary.foods->names(), QStringList { QStringLiteral("Oat bar") });

    // From here on a day finds the food by this name, and a renaming would leave its entry
    // pointing at nothing.
    diary.logDay(QStringLiteral("2026_11_30"), { entry(QStringLiteral("Oat bar"), 1.0f, QStringLiteral("1 bar")) });
    QVERIFY(!diary.foods->saveFood(bar(QStringLiteral("Muesli bar")), QStringLiteral("Oat bar")));
    QCOMPARE(diary.foods->errorString(),
        "“Oat bar” is in use, so it keeps its name; save the changes under a new name as a food of its own instead.");
    // Saved under a new name instead, as a food of its own: both stay.
    QVERIFY(diary.foods->saveFood(bar(QStringLiteral("Muesli bar"))));
    diary.reopen();
    // Muesli bar was saved last and still comes first, so the list goes by name and not by time of
    // saving.
    QCOMPARE(diary.foods->names(), (QStringList { QStringLiteral("Muesli bar"), QStringLiteral("Oat bar") }));
}

void TestUserFoods::deleteFood()
{
    Diary diary;
    QVERIFY(diary.foods->saveFood(bar()));
    QVERIFY(diary.foods->saveFood(bar(QStringLiteral("Logged bar"))));
    diary.logDay(QStringLiteral("2026_12_05"), { entry(QStringLiteral("Logged bar"), 1.0f, QStringLiteral("1 bar")) });

    // Nothing refers to this food, so its row goes; the next one is logged by a day and is only
    // hidden; the third is not there to remove.
    QCOMPARE(diary.foods->removeFood(QStringLiteral("Granola bar")), UserFoods::Removal::Removed);
    QCOMPARE(diary.foods->removeFood(QStringLiteral("Logged bar")), UserFoods::Removal::Hidden);
    QCOMPARE(diary.foods->removeFood(QStringLiteral("No such bar")), UserFoods::Removal::Failed);
    diary.reopen();
    QVERIFY(diary.foods->names().isEmpty());
    QVERIFY(!diary.foods->contains(QStringLiteral("Granola bar")));
    // The removed food has no data left, which reads as 0 and not as an error.
    QCOMPARE(diary.amount(QStringLiteral("Granola bar"), "Energy", 1.0f, QStringLiteral("1 bar")), 0.0f);
    // The day that logs it keeps its values.
    QVERIFY(diary.foods->isHidden(QStringLiteral("Logged bar")));
    QCOMPARE(diary.amount(QStringLiteral("Logged bar"), "Energy", 1.0f, QStringLiteral("1 bar")), 190.0f);
    // Only the hidden food still has a row; names() leaves it out although it is stored.
    QCOMPARE(diary.store->foodRows().size(), 1);
    QVERIFY(diary.store->foodRows()[0].hidden);
}

void TestUserFoods::hiddenFoodKeepsRecipeIngredient()
{
    Diary diary;
    QVERIFY(diary.foods->saveFood(bar()));
    UserFoods::RecipeInput recipe;
    recipe.name = QStringLiteral("Bar crumble");
    // No day logs the bar in this test, so the recipe alone must be enough to keep its data.
    recipe.ingredients = { entry(QStringLiteral("Granola bar"), 2.0f, QStringLiteral("1 bar")) };
    QVERIFY(diary.foods->saveRecipe(recipe));
    QCOMPARE(diary.foods->recipesHolding(QStringLiteral("Granola bar")), QStringList { recipe.name });
    QCOMPARE(diary.foods->removeFood(QStringLiteral("Granola bar")), UserFoods::Removal::Hidden);
    // The recipe can still be opened and saved with the ingredient's values.
    const std::optional<UserFoods::RecipeInput> again = diary.foods->recipeInput(recipe.name);
    QVERIFY(again);
    // Two bars of 190 each, read from the hidden row.
    QCOMPARE(diary.foods->recipeTotals(*again).total[index("Energy")], 380.0f);
    // No day logs the recipe and no other recipe holds it, so it goes for good.
    QCOMPARE(diary.foods->removeFood(recipe.name), UserFoods::Removal::Removed);
}

void TestUserFoods::changesUndone()
{
    Diary diary;
    QVERIFY(diary.foods->saveFood(bar()));
    // A copy of the row as it was before the changes, which is what undoing needs.
    const std::optional<Preferences::FoodRow> created = diary.foods->row(u"Granola bar"_qs);
    QVERIFY(created);

    // An edit that renames, undone: the old name and values come back in the one row.
    UserFoods::FoodInput renamed = bar(u"Oat bar"_qs);
    renamed.amounts[index("Energy")] = 250.0f;
    QVERIFY(diary.foods->saveFood(renamed, u"Granola bar"_qs));
    // The first argument is the name the row has now, the second the row to put back. An empty
    // name has nothing to take away first, and no row only takes away, as the two undos below do.
    QVERIFY(diary.foods->restoreRow(u"Oat bar"_qs, created));
    diary.reopen();
    QCOMPARE(diary.foods->names(), QStringList { u"Granola bar"_qs });
    QCOMPARE(diary.amount(u"Granola bar"_qs, "Energy", 1.0f, u"1 bar"_qs), 190.0f);

    // A deletion that hid the food, undone.
    diary.logDay(u"2026_10_01"_qs, { entry(u"Granola bar"_qs, 1.0f, u"1 bar"_qs) });
    QCOMPARE(diary.foods->removeFood(u"Granola bar"_qs), UserFoods::Removal::Hidden);
    // The row put back is not marked hidden, so the food is listed again. No name is given, since
    // the hidden row has the same name and is replaced.
    QVERIFY(diary.foods->restoreRow(QString(), created));
    QCOMPARE(diary.foods->names(), QStringList { u"Granola bar"_qs });

    // The creation, undone.
    QVERIFY(diary.foods->restoreRow(u"Granola bar"_qs, std::nullopt));
    // A day still logs the food at this point; undoing its creation takes the row away all the
    // same.
    diary.reopen();
    QVERIFY(diary.store->foodRows().isEmpty());
}

void TestUserFoods::neverOverwritesAnotherFood()
{
    // A second view of the store, read before the first saved: it does not know the food, and must not replace it.
    Diary diary;
    // Shares the store with diary.foods but keeps a list of its own. It is declared after the
    // diary, so it is gone before the store it points at.
    UserFoods other(diary.store.get(), Bundle::mainBundle());
    // Has to come before the first save, or this list would know the food and refuse the name
    // without asking the store.
    other.load();
    QVERIFY(diary.foods->saveFood(bar()));
    UserFoods::FoodInput changed = bar();
    changed.amounts[index("Energy")] = 999.0f;
    // Its own list knows no such name, so the refusal must come from the row already in the store.
    QVERIFY(!other.saveFood(changed));
    QVERIFY(!other.errorString().isEmpty());
    QVERIFY(diary.foods->saveFood(bar(u"Muesli bar"_qs)));
    // The same through a renaming: moving the other food onto the taken name must not replace that
    // row either.
    QVERIFY(!other.saveFood(changed, u"Muesli bar"_qs));
    diary.reopen();
    QCOMPARE(diary.foods->names(), (QStringList { u"Granola bar"_qs, u"Muesli bar"_qs }));
    // Still 190 and not the 999 of the refused saves.
    QCOMPARE(diary.amount(u"Granola bar"_qs, "Energy", 1.0f, u"1 bar"_qs), 190.0f);
}

void TestUserFoods::firstFoodOfAVersion1Diary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"diary.sqlite3"_qs);
    // Saving writes to the diary, so the test works on a copy. ND_FIXTURES has to be defined as a
    // string literal, as it is joined to the file name by the preprocessor.
    QVERIFY(QFile::copy(QStringLiteral(ND_FIXTURES "/diary-v1.sqlite3"), path));
    // QFile::copy() carries the permissions over, and the source may be read-only, for instance in
    // a read-only source tree.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QByteArray before;
    {
        // This scope ends the first store before the second one opens the same file, so the checks
        // after it read what was written to disk.
        Preferences store(path);
        QVERIFY(store.open());
        // Kept as raw bytes, so that even a value rewritten with the same meaning would be
        // noticed.
        before = store.rawValueForKey(u"RDAs"_qs);
        UserFoods foods(&store, Bundle::mainBundle());
        // A diary that has never held an own food loads without error and gives an empty list.
        QVERIFY(foods.load());
        QVERIFY(foods.names().isEmpty());
        QVERIFY(foods.daysLogging(u"Granola bar"_qs) == 0);
        QVERIFY2(foods.saveFood(bar()), qPrintable(foods.errorString()));
    }
    Preferences store(path);
    QVERIFY(store.open());
    QCOMPARE(store.rawValueForKey(u"RDAs"_qs), before);
    // The colon follows 9 in ASCII, so this range takes the keys that start with a digit, the
    // days. All three must still be there once the food is stored.
    QCOMPARE(store.rawValuesInRange(u"0"_qs, u":"_qs).size(), 3);
    UserFoods foods(&store, Bundle::mainBundle());
    QVERIFY(foods.load());
    QCOMPARE(foods.names(), QStringList { u"Granola bar"_qs });
}

// An own food with a serving, or a recipe, goes in as one of that; a catalogue food, and an own food without a
// serving, as 100 g. What they know of their nutrients is what their maker gave.
void TestUserFoods::newEntriesStartAtTheServing()
{
    Diary diary;
    QVERIFY(diary.foods->saveFood(bar()));
    UserFoods::FoodInput plain = bar(QStringLiteral("Plain"));
    // Without a serving the same numbers count for 100 g, and no measure is left to start at.
    plain.serving.reset();
    QVERIFY(diary.foods->saveFood(plain));
    UserFoods::RecipeInput recipe;
    recipe.name = QStringLiteral("Banana milk");
    recipe.ingredients = { entry(banana, 200.0f), entry(milk, 250.0f) };
    // 200 g and 250 g shared by two, so the recipe starts at one serving of 225 g.
    recipe.servings = 2.0f;
    QVERIFY(diary.foods->saveRecipe(recipe));
    diary.reopen();

    const struct
    {
        QString name;
        float amount;
        const char *unit;
        // The place in the food's list of units, where grams are 0 and the serving is 1.
        qint32 index;
        float grams;
    } cases[] = { { QStringLiteral("Granola bar"), 1.0f, "1 bar", 1, 40.0f },
        { QStringLiteral("Plain"), 100.0f, "g", 0, 100.0f }, { recipe.name, 1.0f, "1 serving", 1, 225.0f },
        { banana, 100.0f, "g", 0, 100.0f } };
    for (const auto &c : cases) {
        Food food(c.name, diary.foods->bundle());
        // Sets amount, unit and unit index together. The weight checked last shows that they fit
        // each other: 1 × 40 g for the bar.
        food.setStartingAmount();
        QCOMPARE(food.curamount(), c.amount);
        QCOMPARE(food.curunit(), QString::fromLatin1(c.unit));
        QCOMPARE(food.curunitidx(), c.index);
        QCOMPARE(food.getGrams(), c.grams);
    }

    Food own(QStringLiteral("Granola bar"), diary.foods->bundle());
    // One bit for each nutrient that was given a value; bar() gives six.
    QCOMPARE(std::popcount(own.knownNutrients()), 6);
    // The 1 is widened before shifting, as a plain int has too few bits for a nutrient far down
    // the table.
    QVERIFY(!(own.knownNutrients() & (quint64(1) << index("Vitamin D"))));
    // A recipe knows what one of its ingredients knows, and has no value for what none of them has.
    UserFoods::RecipeInput mix;
    mix.name = QStringLiteral("Bar crumble");
    // The banana weighs 0 g and adds nothing to the totals, but what it knows still counts. The
    // six nutrients of the bar are among the banana's, so the dish knows exactly what the banana
    // does.
    mix.ingredients = { entry(QStringLiteral("Granola bar"), 2.0f, QStringLiteral("1 bar")), entry(banana, 0.0f) };
    mix.servings = 1.0f;
    QVERIFY(diary.foods->saveRecipe(mix));
    Food dish(mix.name, diary.foods->bundle());
    QCOMPARE(dish.knownNutrients(), Food(banana, Bundle::mainBundle()).knownNutrients());
    mix.ingredients = { entry(QStringLiteral("Granola bar"), 2.0f, QStringLiteral("1 bar")) };
    // Saved again under its own name, now without the banana, so the recipe must lose what only
    // the banana knew.
    QVERIFY(diary.foods->saveRecipe(mix, mix.name));
    Food bars(mix.name, diary.foods->bundle());
    QCOMPARE(bars.knownNutrients(), own.knownNutrients());
    // A nutrient that is not known has no entry at all. Its amount still reads as 0, so only
    // knownNutrients() tells it from a real 0.
    QVERIFY(!bars.nutrients().contains(QStringLiteral("Vitamin D")));
    QCOMPARE(bars.getAmountOfNutrient(QStringLiteral("Vitamin D")), 0.0f);
}

QTEST_GUILESS_MAIN(TestUserFoods)
#include "tst_userfoods.moc"
