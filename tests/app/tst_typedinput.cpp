// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "model/FloatValue.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

namespace {

const float before = 12.5f;
const int target = 3;

} // namespace

class TestTypedInput : public QObject
{
    Q_OBJECT

private slots:
    void amount_data() { typed_data(); }
    void amount();
    void dailyValue_data() { typed_data(); }
    void dailyValue();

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
    QTest::addRow("negative zero") << QStringLiteral("-0") << -0.0f;
    QTest::addRow("below the smallest float") << QStringLiteral("1e-50") << 0.0f;
    QTest::addRow("nan") << QStringLiteral("nan") << before;
    QTest::addRow("inf") << QStringLiteral("inf") << before;
    QTest::addRow("minus infinity, spelt out") << QStringLiteral(" -Infinity") << before;
    QTest::addRow("largest float") << QStringLiteral("3.4e38") << 3.4e38f;
    QTest::addRow("overflow") << QStringLiteral("1e40") << before;
    QTest::addRow("negative overflow") << QStringLiteral("-1e39") << before;
    QTest::addRow("ten thousand digits") << QString(10000, u'9') << before;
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
    c.setObjectValueForTableColumn(c.logtable, QString::number(before), QStringLiteral("Amount"), 0);

    c.setObjectValueForTableColumn(c.logtable, text, QStringLiteral("Amount"), 0);
    QCOMPARE(c.foods[0]->curamount(), expected);
    QCOMPARE(std::signbit(c.foods[0]->curamount()), std::signbit(expected));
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
    c.setRDA();
    QCOMPARE(c.rdas[target], expected);
    // The field shows the value now in force, whatever was typed.
    QCOMPARE(floatValue(c.rdainput->text()), expected);
    QCOMPARE(float(f.onDisk(QStringLiteral("RDAs")).toArray().at(target).toDouble()), expected);
}

QTEST_MAIN(TestTypedInput)
#include "tst_typedinput.moc"
