// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/FoodPreview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using Nutrient = FoodPreview::Nutrient;

// Checks how a food's nutrients and measures are read from its file, first on foods of the shipped
// data, then on fixture files and on a file written to a temporary folder. The test slots share
// two bundles, each built at first use, and compare numbers through a helper for which a missing
// value is a mismatch. The last slot counts file reads to show when the cache goes back to the
// disk.
class TestFoodPreview : public QObject
{
    Q_OBJECT

private slots:
    void catalogueFood();
    void partialFile();
    void noMeasures();
    void noFile_data();
    void noFile();
    void cacheReadsEachFileOnce();
};

namespace {

const Bundle &resources()
{
    static const Bundle bundle(QStringLiteral(ND_FIXTURES "/../../resources"));
    return bundle;
}

const Bundle &fixtures()
{
    static const Bundle bundle(QStringLiteral(ND_FIXTURES "/food"));
    return bundle;
}

bool near(std::optional<float> value, double expected)
{
    return value && std::abs(double(*value) - expected) < 1e-3 * std::max(1.0, std::abs(expected));
}

} // namespace

void TestFoodPreview::catalogueFood()
{
    const FoodPreview butter(QStringLiteral("Butter, salted"), resources());
    QVERIFY(butter.isRead());
    QCOMPARE(butter.measures().size(), 4);
    QCOMPARE(butter.measures().front().label, QStringLiteral("1 cup"));
    QCOMPARE(butter.measures().front().grams, 227.0f);
    QCOMPARE(butter.measures().back().label, QStringLiteral("1 stick"));
    QCOMPARE(butter.measures().back().grams, 113.0f);

    // The order is that of the Nutrient enumerators, as the loop casts the index to one;
    // reordering the enum means reordering this array. The first measure weighs 227 g, so 717 kcal
    // per 100 g becomes about 1,628 kcal a cup.
    const std::array<double, FoodPreview::nutrientCount> per100g { 717.0, 0.85, 0.06, 81.11, 0.0, 0.06 };
    for (int i = 0; i < FoodPreview::nutrientCount; ++i) {
        const auto nutrient = Nutrient(i);
        QVERIFY2(near(butter.per100g(nutrient), per100g[i]), qPrintable(FoodPreview::nutrientName(nutrient)));
        QVERIFY2(
            near(butter.perFirstMeasure(nutrient), per100g[i] * 2.27), qPrintable(FoodPreview::nutrientName(nutrient)));
    }
    QCOMPARE(FoodPreview::nutrientName(Nutrient::Energy), QStringLiteral("Energy"));
    QCOMPARE(FoodPreview::nutrientUnit(Nutrient::Energy), QStringLiteral("kcal"));
    QCOMPARE(FoodPreview::nutrientUnit(Nutrient::Sugars), QStringLiteral("g"));

    // A name that holds a slash is found under its escaped file name.
    const FoodPreview beef(QStringLiteral("Beef, ground, 80% lean meat / 20% fat, raw"), resources());
    QVERIFY(beef.isRead());
    QVERIFY(near(beef.per100g(Nutrient::Energy), 254.0));
}

// A nutrient the file does not give has no value, which is not the same as 0; measures keep the reader's labels.
void TestFoodPreview::partialFile()
{
    const FoodPreview food(QStringLiteral("Test food"), fixtures());
    QVERIFY(near(food.per100g(Nutrient::Energy), 50.0));
    // The first measure weighs 200 g, so the 50 per 100 g doubles.
    QVERIFY(near(food.perFirstMeasure(Nutrient::Energy), 100.0));
    QVERIFY(near(food.perFirstMeasure(Nutrient::Protein), 25.0));
    QVERIFY(!food.per100g(Nutrient::Carbs));
    QVERIFY(!food.perFirstMeasure(Nutrient::Fat));
    QStringList labels;
    for (const FoodPreview::Measure &measure : food.measures())
        labels += measure.label + u'=' + QString::number(measure.grams);
    // The third label reads 0 cup while its shown text is ½ cup, which fits its 120 g beside the
    // full cup's 240 g. A measure of zero grams stays in the list.
    QCOMPARE(labels, QStringList({ "1 portion=200", "1 cup=240", "0 cup=120", "1 pinch=0" }));
    QCOMPARE(food.measures().at(2).shown, QStringLiteral("½ cup"));
    QCOMPARE(food.measures().at(1).shown, QStringLiteral("1 cup"));
}

void TestFoodPreview::noMeasures()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Database.xml")));
    QFile file(dir.filePath(QStringLiteral("Database.xml/Salt.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<food name="Salt"><nutrient name="Energy" amount="0"/><nutrient name="Fat" amount="0.5"/></food>)");
    // Closing flushes the buffered text; the preview opens the file on its own and could otherwise
    // find it empty.
    file.close();

    const FoodPreview salt(QStringLiteral("Salt"), Bundle(dir.path()));
    QVERIFY(salt.isRead());
    QVERIFY(salt.measures().isEmpty());
    QVERIFY(near(salt.per100g(Nutrient::Fat), 0.5));
    QVERIFY(!salt.perFirstMeasure(Nutrient::Fat));
}

void TestFoodPreview::noFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("not in the data") << "No such food";
    // Taken as a path, this name would lead back to the Test food file that partialFile reads.
    QTest::addRow("outside the data") << "../Database.xml/Test food";
    QTest::addRow("no file name") << "..";
}

void TestFoodPreview::noFile()
{
    QFETCH(QString, name);
    const FoodPreview food(name, fixtures());
    QVERIFY(!food.isRead());
    QCOMPARE(food.name(), name);
    QVERIFY(food.measures().isEmpty());
    for (int i = 0; i < FoodPreview::nutrientCount; ++i) {
        QVERIFY(!food.per100g(Nutrient(i)));
        QVERIFY(!food.perFirstMeasure(Nutrient(i)));
    }
}

void TestFoodPreview::cacheReadsEachFileOnce()
{
    FoodPreviewCache cache(fixtures(), 3);
    QVERIFY(near(cache.preview(QStringLiteral("Test food")).per100g(Nutrient::Energy), 50.0));
    cache.preview(QStringLiteral("Empty"));
    cache.preview(QStringLiteral("Test food"));
    cache.preview(QStringLiteral("No such food"));
    cache.preview(QStringLiteral("No such food"));
    // Three reads for five calls: Test food, Empty and No such food. A food without a file is
    // remembered too.
    QCOMPARE(cache.reads(), 3);
    // Full: the next new food starts a fresh cache.
    cache.preview(QStringLiteral("Laughs"));
    cache.preview(QStringLiteral("Test food"));
    // Laughs is the fourth read, and Test food the fifth, because the fresh cache no longer holds
    // it.
    QCOMPARE(cache.reads(), 5);
}

QTEST_GUILESS_MAIN(TestFoodPreview)
#include "tst_foodpreview.moc"
