// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/FoodsRichInTableModel.h"
#include "app/windows/FoodsRichInWindow.h"
#include "model/food/NutrientValues.h"
#include "model/search/FoodSearch.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Checks the Foods Rich In window by itself, without the main program. Each test builds a window
// over a small ranking, gives it a day and a nutrient, and reads back the gap text, the table
// model's cells or the foods asked for through addFoodRequested. The helpers form one path: food()
// makes a ranking food, entry() turns it into a catalogue entry, and ranking() writes four of
// these to a file and reads them back as the catalogue. The tests share that file but no window,
// so they do not depend on each other's order.
class TestFoodsRichInWindow : public QObject
{
    Q_OBJECT

private slots:
    void gapAndRanking();
    void returnAddsTheHighlightedFoodWithItsGrams();
    void choicesRankAgain();
    void dayWithoutGap();
    void ownFoodsChange();
};

namespace {

// Looked up by name once. The results serve both as array indexes and as shift counts for the
// present bits, so each name has to be one that the nutrient table knows.
const int energy = NutrientTable::indexOf(QStringLiteral("Energy"));
const int vitaminC = NutrientTable::indexOf(QStringLiteral("Vitamin C"));
const int iron = NutrientTable::indexOf(QStringLiteral("Iron"));

// Takes amounts per 100 g and keeps them per gram, as the ranking does: 127.7 mg of vitamin C
// becomes 1.277.
NutrientRanking::Food food(
    const QString &name, float kcalPer100, float vitaminCPer100, const QString &measure = {}, float measureGrams = 0.0f)
{
    NutrientRanking::Food f;
    f.name = name;
    f.perGram[size_t(energy)] = kcalPer100 / 100.0f;
    f.perGram[size_t(vitaminC)] = vitaminCPer100 / 100.0f;
    // One bit for each nutrient the food has a value for. Iron's bit stays clear, and
    // choicesRankAgain() counts on that for its empty list. The 1 is widened first so that the
    // shift is done in 64 bits.
    f.present = quint64(1) << energy | quint64(1) << vitaminC;
    f.measure = measure;
    f.measureGrams = measureGrams;
    // Worked out from the name, so a test food becomes a brand by what it is called: the TROPICANA
    // juice is missing from the list until brands are let in.
    f.babyOrBrand = FoodSearch::isBabyFoodOrBrand(name);
    return f;
}

// The reverse of food(): amounts go back to 100 g, since that is how the catalogue file holds
// them. A food without a measure gets an empty list of measures, not one with an empty name.
NutrientValues::Entry entry(const NutrientRanking::Food &food)
{
    NutrientValues::Entry e;
    e.name = food.name;
    for (size_t n = 0; n < food.perGram.size(); ++n)
        e.per100[n] = food.perGram[n] * 100.0f;
    e.present = food.present;
    if (!food.measure.isEmpty())
        e.measures.push_back({ food.measure, QString(), food.measureGrams });
    return e;
}

// A catalogue of four foods, from a nutrient table of its own, and the user's foods given.
std::shared_ptr<const NutrientRanking> ranking(std::vector<NutrientRanking::Food> own = {})
{
    // Static, so the directory lasts until the program ends and later calls find the file already
    // there.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nutrient-values.bin"));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        file.write(NutrientValues::encode({ entry(food("Oranges, raw", 47.0f, 53.2f, "1 cup, sections", 180.0f)),
            entry(food("Peppers, sweet, red, raw", 31.0f, 127.7f, "1 cup, chopped", 149.0f)),
            entry(food("Kiwifruit, green, raw", 61.0f, 92.7f, "1 fruit", 69.0f)),
            entry(food("TROPICANA, Orange juice", 45.0f, 50.0f)) }));
        // Closing writes out what is still buffered; the catalogue below opens the same path for
        // itself.
        file.close();
    }
    const NutrientValues catalogue(path);
    return std::make_shared<const NutrientRanking>(catalogue, std::move(own));
}

// A day of 22.5 mg of vitamin C against 60 mg: 37.5 mg missing.
FoodsRichInWindow::Day shortDay()
{
    FoodsRichInWindow::Day day;
    day.date = QDate(2026, 12, 18);
    // The default for vitamin C is 60 mg, the figure that the gap is measured against.
    for (int i = 0; i < NutrientTable::count; ++i)
        day.dailyValues[size_t(i)] = float(NutrientTable::defaultDailyValue(i));
    day.totals[size_t(vitaminC)] = 22.5f;
    return day;
}

// Names in the order of the rows, as displayed, so one comparison checks the filter, the ranking
// and the "(yours)" mark together.
QStringList shownNames(const FoodsRichInWindow &window)
{
    QStringList names;
    const FoodsRichInTableModel *model = window.tableModel();
    for (int row = 0; row < model->rowCount(); ++row)
        names += model->data(model->index(row, FoodsRichInTableModel::Name)).toString();
    return names;
}

QString cell(const FoodsRichInWindow &window, int row, int column)
{
    return window.tableModel()->data(window.tableModel()->index(row, column)).toString();
}

} // namespace

void TestFoodsRichInWindow::gapAndRanking()
{
    FoodsRichInWindow window(ranking());
    window.setDay(shortDay());
    window.showNutrient(vitaminC);
    QCOMPARE(window.nutrient(), vitaminC);
    QCOMPARE(window.missing(), 37.5f);
    QVERIFY2(window.gapText().contains("37.5 mg of 60.0 mg"), qPrintable(window.gapText()));
    // Cheapest in kcal first: 37.5/1.277 g of pepper costs 9.1 kcal, of kiwi 24.7, of orange 33.1.
    QCOMPARE(shownNames(window), QStringList({ "Peppers, sweet, red, raw", "Kiwifruit, green, raw", "Oranges, raw" }));
    // 127.7 shown to three digits. The grams are 37.5 / 1.277 = 29.4, and at 0.31 kcal a gram they
    // cost 9.1 kcal; the orange needs 37.5 / 0.532 = 70.5 g.
    QCOMPARE(cell(window, 0, FoodsRichInTableModel::Value), QStringLiteral("128 mg"));
    QCOMPARE(cell(window, 0, FoodsRichInTableModel::Grams), QStringLiteral("29 g"));
    QCOMPARE(cell(window, 0, FoodsRichInTableModel::Kcal), QStringLiteral("9"));
    QCOMPARE(cell(window, 2, FoodsRichInTableModel::Grams), QStringLiteral("70 g"));
    // Grams are shown while something is missing, the measure only when the list is ranked by it.
    QVERIFY(!window.table()->isColumnHidden(FoodsRichInTableModel::Grams));
    QVERIFY(window.table()->isColumnHidden(FoodsRichInTableModel::Measure));
}

void TestFoodsRichInWindow::returnAddsTheHighlightedFoodWithItsGrams()
{
    FoodsRichInWindow window(ranking());
    window.setDay(shortDay());
    window.showNutrient(vitaminC);
    QSignalSpy added(&window, &FoodsRichInWindow::addFoodRequested);
    auto *words = window.findChild<QLineEdit *>();
    QVERIFY(words);
    QTest::keyClick(words, Qt::Key_Down); // the list below the filter: from the first row to the second
    QTest::keyClick(words, Qt::Key_Return);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("Kiwifruit, green, raw"));
    // The expected weight comes from the ranking's own function, so this checks that the window
    // passes that weight on unrounded, unlike the cell's whole grams.
    const float grams = NutrientRanking::gramsToSupply(37.5f, 92.7f / 100.0f);
    QCOMPARE(added.at(0).at(1).toFloat(), grams);

    // Nothing highlighted: nothing asked.
    window.setWords("fish");
    QTest::keyClick(words, Qt::Key_Return);
    QCOMPARE(added.size(), 1);
}

// Every choice ranks again, and what the window shows changes with it.
void TestFoodsRichInWindow::choicesRankAgain()
{
    FoodsRichInWindow window(ranking());
    window.setDay(shortDay());
    window.showNutrient(vitaminC);
    // A fixed size, so that the two pictures can be compared pixel by pixel.
    window.resize(800, 400);
    const QImage before = window.grab().toImage();

    window.setBasis(NutrientRanking::Basis::PerMeasure);
    QVERIFY(!window.table()->isColumnHidden(FoodsRichInTableModel::Measure));
    QCOMPARE(cell(window, 0, FoodsRichInTableModel::Measure), QStringLiteral("1 cup, chopped"));
    QCOMPARE(cell(window, 0, FoodsRichInTableModel::Value), QStringLiteral("190 mg")); // 1.277 * 149
    window.setWords("orange");
    QCOMPARE(shownNames(window), QStringList({ "Oranges, raw" }));
    window.setLeavingOutBabyFoodsAndBrands(false);
    window.setBasis(NutrientRanking::Basis::Per100Grams);
    // Still cheapest in kcal first, but closely: the orange's 70.5 g cost 33.1 kcal, the juice's
    // 75 g cost 33.8.
    QCOMPARE(shownNames(window), QStringList({ "Oranges, raw", "TROPICANA, Orange juice" }));
    const QImage after = window.grab().toImage();
    QVERIFY(!after.isNull());
    QCOMPARE(after.size(), before.size());
    QVERIFY(after != before);

    // A nutrient that none of the foods gives lists none.
    window.showNutrient(iron);
    QCOMPARE(window.tableModel()->rowCount(), 0);
}

void TestFoodsRichInWindow::dayWithoutGap()
{
    FoodsRichInWindow window(ranking());
    FoodsRichInWindow::Day day = shortDay();
    // 15 mg over the daily value: the gap has to stop at 0 and not turn negative.
    day.totals[size_t(vitaminC)] = 75.0f;
    window.setDay(day);
    window.showNutrient(vitaminC);
    QCOMPARE(window.missing(), 0.0f);
    QVERIFY2(window.gapText().contains("reached"), qPrintable(window.gapText()));
    QVERIFY(window.table()->isColumnHidden(FoodsRichInTableModel::Grams));
    // Ranked by the value; Return adds 100 g, or the first measure when the list is by it.
    QCOMPARE(shownNames(window).front(), QStringLiteral("Peppers, sweet, red, raw"));
    QSignalSpy added(&window, &FoodsRichInWindow::addFoodRequested);
    // Nothing was selected by hand: the first row, the pepper, is highlighted from the start.
    window.addHighlighted();
    QCOMPARE(added.at(0).at(1).toFloat(), 100.0f);
    window.setBasis(NutrientRanking::Basis::PerMeasure);
    window.addHighlighted();
    // The pepper stays first by measure, as its cup of 149 g gives 190 mg against 96 mg in a cup
    // of orange and 64 mg in a kiwi.
    QCOMPARE(added.at(1).at(1).toFloat(), 149.0f);
}

void TestFoodsRichInWindow::ownFoodsChange()
{
    FoodsRichInWindow window(ranking());
    window.setDay(shortDay());
    window.showNutrient(vitaminC);
    window.setWords("rosehip");
    QVERIFY(shownNames(window).isEmpty());
    // A ranking is const once made, so a change to the user's foods arrives as a whole new one.
    // The window has to keep its day, nutrient and filter words across the swap.
    window.setRanking(ranking({ food("Rosehip syrup", 250.0f, 400.0f) }));
    QCOMPARE(shownNames(window), QStringList({ "Rosehip syrup (yours)" }));
    QCOMPARE(window.nutrient(), vitaminC);
}

QTEST_MAIN(TestFoodsRichInWindow)
#include "tst_foodsrichinwindow.moc"
