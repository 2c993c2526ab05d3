// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "model/base/FloatValue.h"
#include "views/MenuItemUnit.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

namespace {

// No row of the tables expects 12.5 as a number read from its text, so finding it afterwards means
// that the new text was refused and the old value kept.
const float before = 12.5f;
// One index serves the menu, the daily values in memory and the stored RDAs array, which therefore
// have to keep the same order.
const int target = 3;

} // namespace

// Text goes in through the controller's own entry points for the log's amount column and the daily
// value field. Tests then compare the value in memory, the record in the file and the day's
// totals, since a refused text must leave all of them as they were. Each test starts a diary of
// its own, so no row depends on an earlier one.
class TestTypedInput : public QObject
{
    Q_OBJECT

private slots:
    // The same table feeds both tests, which holds the amount column and the daily value field to
    // one way of reading numbers.
    void amount_data() { typed_data(); }
    void amount();
    void dailyValue_data() { typed_data(); }
    void dailyValue();
    void amountBeyondFiniteTotals_data();
    void amountBeyondFiniteTotals();
    void storedHugeAmountLeavesDayWhole();
    void overflowedTotalComesBack();

private:
    void typed_data();
};

// A value that is not finite (an overflow, "inf", "nan") keeps the old value; anything else is read as far as it forms
// a number, and a text that does not begin with one is 0.
void TestTypedInput::typed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");

    QTest::addRow("empty") << QString() << 0.0f;
    QTest::addRow("leading blanks") << QStringLiteral("   5") << 5.0f;
    QTest::addRow("exponent without digits") << QStringLiteral("5e") << 5.0f;
    // Zero and minus zero compare as equal, so this row needs the separate sign check in amount().
    QTest::addRow("negative zero") << QStringLiteral("-0") << -0.0f;
    // Too small is not refused as too large is: 1e-50 lies under the smallest subnormal float,
    // about 1.4e-45, and is taken as 0.
    QTest::addRow("below the smallest float") << QStringLiteral("1e-50") << 0.0f;
    QTest::addRow("nan") << QStringLiteral("nan") << before;
    QTest::addRow("inf") << QStringLiteral("inf") << before;
    QTest::addRow("minus infinity, spelt out") << QStringLiteral(" -Infinity") << before;
    // Just under the float limit of about 3.4028e38, so it is accepted, while 1e40 in the overflow
    // row would fit a double but no float.
    QTest::addRow("largest float") << QStringLiteral("3.4e38") << 3.4e38f;
    QTest::addRow("overflow") << QStringLiteral("1e40") << before;
    QTest::addRow("negative overflow") << QStringLiteral("-1e39") << before;
    QTest::addRow("ten thousand digits") << QString(10000, u'9') << before;
    // Ten thousand characters again, but worth 7: the value decides, not the length of the text.
    QTest::addRow("ten thousand leading zeros") << QString(9999, u'0') + u'7' << 7.0f;
    QTest::addRow("number and ten thousand letters") << QStringLiteral("2.5") + QString(9997, u'x') << 2.5f;
}

void TestTypedInput::amount()
{
    QFETCH(QString, text);
    QFETCH(float, expected);
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QString key = AppDelegate::dayKey(c.curdate);
    f.add({ "Apple" });
    // Sets the known old value first; without it a refused text could not be told from one read as
    // 0.
    c.setObjectValueForTableColumn(c.logtable, QString::number(before), QStringLiteral("Amount"), 0);

    c.setObjectValueForTableColumn(c.logtable, text, QStringLiteral("Amount"), 0);
    QCOMPARE(c.foods[0]->curamount(), expected);
    QCOMPARE(std::signbit(c.foods[0]->curamount()), std::signbit(expected));
    // The record is an array of encoded foods. Decoding its first one shows that the file got the
    // accepted value too.
    auto stored = Food::initWithCoder(f.onDisk(key).toArray().at(0).toByteArray(), DiaryFixture::bundle());
    QVERIFY(stored);
    QCOMPARE(stored->curamount(), expected);
    for (float total : c.nutrientstotal)
        QVERIFY(std::isfinite(total));
}

void TestTypedInput::dailyValue()
{
    QFETCH(QString, text);
    QFETCH(float, expected);
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.rdamenu->setCurrentIndex(target);
    c.rdainput->setText(QString::number(before));
    c.setRDA();

    c.rdainput->setText(text);
    // The menu still stands at the target, so this call reads the new text for the same nutrient
    // as the one before.
    c.setRDA();
    QCOMPARE(c.rdas[target], expected);
    // The field shows the value now in force, whatever was typed.
    QCOMPARE(floatValue(c.rdainput->text()), expected);
    // The file holds a double; it is narrowed to float again to be compared with the float
    // expected.
    QCOMPARE(float(f.onDisk(QStringLiteral("RDAs")).toArray().at(target).toDouble()), expected);
}

void TestTypedInput::amountBeyondFiniteTotals_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("unit");
    // A unit of -1 means no change of unit: the amount itself must be refused, leaving 12.5.
    QTest::addRow("3e38 g of cheese") << QStringLiteral("3e38") << -1;
    // Here 3e37 is accepted in grams. Any unit weighing more than about 11.3 g then takes the
    // grams past 3.4e38, so it is the change of unit that must be refused.
    QTest::addRow("3e37 g of cheese, then cups") << QStringLiteral("3e37") << 2;
}

// A finite amount whose kilocalories or grams overflow is refused as an overflowing text is.
void TestTypedInput::amountBeyondFiniteTotals()
{
    QFETCH(QString, amount);
    QFETCH(int, unit);
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QString key = AppDelegate::dayKey(c.curdate);
    f.add({ "Cheese" });
    c.setObjectValueForTableColumn(c.logtable, QString::number(before), QStringLiteral("Amount"), 0);
    const QStringList units = c.foods[0]->getUnitNames();

    c.setObjectValueForTableColumn(c.logtable, amount, QStringLiteral("Amount"), 0);
    if (unit >= 0) {
        QCOMPARE(c.foods[0]->curamount(), amount.toFloat());
        MenuItemUnit item(units.at(unit), nullptr);
        item.setTag(0);
        item.setIdx(unit);
        c.updateUnit(&item);
        QCOMPARE(c.foods[0]->curunit(), QStringLiteral("g"));
    } else {
        QCOMPARE(c.foods[0]->curamount(), before);
    }
    QVERIFY(std::isfinite(c.foods[0]->getGrams()));
    for (float total : c.nutrientstotal)
        QVERIFY(std::isfinite(total));
    auto stored = Food::initWithCoder(f.onDisk(key).toArray().at(0).toByteArray(), DiaryFixture::bundle());
    // Holds for both rows: whichever step was refused, the file has the same amount and unit as
    // memory.
    QCOMPARE(stored->curamount(), c.foods[0]->curamount());
    QCOMPARE(stored->curunit(), c.foods[0]->curunit());
}

// A record stored before such amounts were refused shows its entry, which adds nothing to the sums; removing
// entries brings the totals back to exactly those of what is left.
void TestTypedInput::storedHugeAmountLeavesDayWhole()
{
    DiaryFixture f;
    const QDateTime day(QDate(2021, 3, 4), QTime(12, 0));
    Food huge(QStringLiteral("Cheese"), DiaryFixture::bundle());
    huge.setCuramount(3e38f);
    Food apple(QStringLiteral("Apple"), DiaryFixture::bundle());
    {
        // The record is written straight to the store, past the check that typing goes through,
        // and before start() so that the diary finds it there. The block ends this store's object
        // first.
        Preferences prefs(f.storePath());
        QVERIFY(prefs.open());
        QVERIFY(prefs.setObjectForKey(
            QCborArray { huge.encodeWithCoder(), apple.encodeWithCoder() }, AppDelegate::dayKey(day)));
    }
    AppDelegate &c = f.start();
    c.setDate(day);
    QCOMPARE(c.foods.size(), size_t(2));
    const std::array<float, NutrientTable::count> appleAmounts = apple.getAmountsOfNutrients();
    // The totals are those of the apple alone, so the huge entry is listed but adds 0 to every
    // sum.
    for (int i = 0; i < NutrientTable::count; ++i)
        QCOMPARE(c.nutrientstotal[i], appleAmounts[size_t(i)]);
    QCOMPARE(
        c.objectValueForTableColumn(c.nutrienttable, QStringLiteral("Amount"), 0).toString(), QStringLiteral("3 %"));

    // Row 0 is the huge entry. It was never added to the totals, so taking it out must not
    // subtract anything from them either.
    f.select({ 0 });
    c.removeSelected();
    for (int i = 0; i < NutrientTable::count; ++i)
        QCOMPARE(c.nutrientstotal[i], appleAmounts[size_t(i)]);
    // The apple has moved up to row 0.
    f.select({ 0 });
    c.removeSelected();
    for (int i = 0; i < NutrientTable::count; ++i)
        QCOMPARE(c.nutrientstotal[i], 0.0f);
    QCOMPARE(
        c.objectValueForTableColumn(c.nutrienttable, QStringLiteral("Amount"), 0).toString(), QStringLiteral("0 %"));
}

// Two amounts that each are fine can overflow the day's total; removing one brings back a finite total, not inf or
// NaN.
void TestTypedInput::overflowedTotalComesBack()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Cheese", "Milk" });
    // Neither amount overflows alone, so both are accepted; their calcium added together does, as
    // the check for inf below confirms.
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("4.6e37"), QStringLiteral("Amount"), 0);
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("1e38"), QStringLiteral("Amount"), 1);
    QCOMPARE(c.foods[0]->curamount(), 4.6e37f);
    QCOMPARE(c.foods[1]->curamount(), 1e38f);
    const int calcium = int(c.nutdata.indexOf(QStringLiteral("Calcium")));
    QVERIFY(std::isinf(c.nutrientstotal[calcium]));
    // Read before the removal, after which the milk is no longer at index 1.
    const float milk = c.foods[1]->getAmountOfNutrient(calcium);
    f.select({ 0 });
    c.removeSelected();
    // Infinity minus a finite number is still infinity, so this value cannot come from subtracting
    // the cheese; it has to be found from what is left.
    QCOMPARE(c.nutrientstotal[calcium], milk);
    f.select({ 0 });
    c.removeSelected();
    for (float total : c.nutrientstotal)
        QVERIFY(std::isfinite(total));
}

QTEST_MAIN(TestTypedInput)
#include "tst_typedinput.moc"
