// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/DayTotals.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"

#include <QTest>

#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include <cmath>
#include <limits>

// The day's sums without a window, against amounts worked out by hand from the foods of tests/fixtures/diary
// (Energy per 100 g: Apple 52, Bread 266, Egg 143, Cheese 403).
class TestDayTotals : public QObject
{
    Q_OBJECT

private slots:
    void addSubtractReplace();
    void entryThatIsNotFiniteCountsZero();
    void overflowedTotalIsSummedAfresh();
    void dayAppendedAtOnceSumsAsOneByOne();

private:
    static constexpr int energy = 0;
    static Food food(const QString &name, float grams)
    {
        Food f(name, Bundle(QStringLiteral(ND_FIXTURES "/diary")));
        f.setCuramount(grams);
        return f;
    }

    DayTotals::Columns entries;
    DayTotals::Amounts total {};
    DayTotals::Amounts selected {};
};

void TestDayTotals::addSubtractReplace()
{
    DayTotals sums(entries, total, selected);
    sums.clear();
    Food apple = food(QStringLiteral("Apple"), 100.0f);
    Food bread = food(QStringLiteral("Bread"), 50.0f);
    Food egg = food(QStringLiteral("Egg"), 200.0f);
    sums.append(apple);
    sums.append(bread);
    sums.append(egg);
    QCOMPARE(entries[energy], QList<float>({ 52.0f, 133.0f, 286.0f }));
    QCOMPARE(total[energy], 471.0f);

    sums.select({ 0, 2 });
    QCOMPARE(selected[energy], 338.0f);
    // A change of rows clears the selection sums.
    sums.subtract(1);
    sums.removeRow(1);
    QCOMPARE(selected[energy], 0.0f);
    QCOMPARE(total[energy], 338.0f);
    QCOMPARE(entries[energy].size(), 2);

    sums.subtract(0);
    apple.setCuramount(200.0f);
    sums.replace(0, apple);
    QCOMPARE(entries[energy], QList<float>({ 104.0f, 286.0f }));
    QCOMPARE(total[energy], 390.0f);

    sums.clear();
    QCOMPARE(total[energy], 0.0f);
    QVERIFY(entries[energy].isEmpty());
}

void TestDayTotals::entryThatIsNotFiniteCountsZero()
{
    DayTotals sums(entries, total, selected);
    sums.clear();
    Food bread = food(QStringLiteral("Bread"), 100.0f);
    // 3e38 g of cheese: finite grams, an energy that is not.
    Food cheese = food(QStringLiteral("Cheese"), 3e38f);
    QVERIFY(DayTotals::hasFiniteAmounts(bread));
    QVERIFY(!DayTotals::hasFiniteAmounts(cheese));
    QVERIFY(!DayTotals::isFinite(std::numeric_limits<float>::quiet_NaN(), {}));
    sums.append(bread);
    sums.append(cheese);
    QCOMPARE(entries[energy], QList<float>({ 266.0f, 0.0f }));
    QCOMPARE(total[energy], 266.0f);
    for (float a : total)
        QVERIFY(std::isfinite(a));
}

void TestDayTotals::overflowedTotalIsSummedAfresh()
{
    DayTotals sums(entries, total, selected);
    sums.clear();
    // Each 8.06e37 kcal, finite; five of them are more than a float holds.
    for (int k = 0; k < 5; ++k) {
        Food cheese = food(QStringLiteral("Cheese"), 2e37f);
        sums.append(cheese);
    }
    QVERIFY(std::isinf(total[energy]));
    const float each = entries[energy][0];
    QVERIFY(std::isfinite(each));
    // inf - each is still inf: the subtraction alone cannot bring it back.
    sums.subtract(0);
    sums.removeRow(0);
    QVERIFY(std::isinf(total[energy]));
    sums.resum();
    QCOMPARE(total[energy], each + each + each + each);
}

// A day's entries appended at once give every row and every total of appending them one by one, bit for bit, an entry
// that is not finite counting 0 in both.
void TestDayTotals::dayAppendedAtOnceSumsAsOneByOne()
{
    const Bundle bundle = Bundle::mainBundle();
    const QStringList names = Catalogue::names();
    std::vector<std::unique_ptr<Food>> entries;
    for (int i = 0; i < 300; ++i) {
        auto entry = std::make_unique<Food>(names.at((i * 127) % names.size()), bundle);
        entry->setCuramount(i == 7 ? std::numeric_limits<float>::max() * 1e3f : 0.37f * float(i) + 1.0f / 3.0f);
        entries.push_back(std::move(entry));
    }
    std::vector<Food *> foods;
    for (const auto &entry : entries)
        foods.push_back(entry.get());
    DayTotals::Columns columns[2];
    DayTotals::Amounts totals[2] {};
    DayTotals::Amounts selected[2] {};
    DayTotals oneByOne(columns[0], totals[0], selected[0]);
    DayTotals atOnce(columns[1], totals[1], selected[1]);
    oneByOne.clear(1);
    atOnce.clear(1);
    oneByOne.append(*foods.front());
    atOnce.append(*foods.front());
    for (size_t i = 1; i < foods.size(); ++i)
        oneByOne.append(*foods[i]);
    atOnce.appendAll(std::vector<Food *>(foods.begin() + 1, foods.end()));
    QCOMPARE(std::memcmp(totals[1].data(), totals[0].data(), sizeof totals[0]), 0);
    for (size_t n = 0; n < columns[0].size(); ++n) {
        QCOMPARE(columns[1][n].size(), qsizetype(foods.size()));
        QCOMPARE(std::memcmp(columns[1][n].constData(), columns[0][n].constData(), sizeof(float) * foods.size()), 0);
    }
    QCOMPARE(columns[1][energy][7], 0.0f);
    QVERIFY(totals[1][energy] > 0.0f);
}

QTEST_GUILESS_MAIN(TestDayTotals)
#include "tst_daytotals.moc"
