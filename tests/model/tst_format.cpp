// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/Format.h"

#include <QTest>
#include <clocale>
#include <limits>

// Checks the text that formatFixed, formatMeasureAmount and formatWeight give for numbers, mostly
// from tables of input and expected string. Each _data function fills rows that its partner
// without the suffix fetches one at a time, so column names and types must agree between the two.
// The locale test changes process-wide state and puts it back before it compares.
class TestFormat : public QObject
{
    Q_OBJECT

private slots:
    void fixed_data();
    void fixed();
    void ignoresUserLocale();
    void measureAmount_data();
    void measureAmount();
    void weight();
};

void TestFormat::fixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addRow("two decimals") << 2000.0 << 2 << "2000.00";
    QTest::addRow("half to even, down") << 12.5 << 0 << "12";
    QTest::addRow("half to even, up") << 13.5 << 0 << "14";
    QTest::addRow("half of zero") << 0.5 << 0 << "0";
    QTest::addRow("two and a half") << 2.5 << 0 << "2";
    // 0.125 is exact in binary: its half goes to the even neighbour; 1.005 is really 1.00499999...
    QTest::addRow("exact binary half") << 0.125 << 2 << "0.12";
    QTest::addRow("below a half") << 1.005 << 2 << "1.00";
    // The float 0.1 widens to about 0.1000000015, and that surplus must vanish at two decimals.
    QTest::addRow("float widened") << double(0.1f) << 2 << "0.10";
    QTest::addRow("negative zero") << -0.0 << 2 << "-0.00";
    QTest::addRow("negative") << -3.456 << 2 << "-3.46";
    QTest::addRow("large") << 1e20 << 0 << "100000000000000000000";
    QTest::addRow("largest float") << double(std::numeric_limits<float>::max()) << 0
                                   << "340282346638528859811704183484516925440";
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "inf";
    QTest::addRow("minus infinity") << -std::numeric_limits<double>::infinity() << 0 << "-inf";
}

void TestFormat::fixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(formatFixed(value, decimals), text);
}

void TestFormat::ignoresUserLocale()
{
    // A locale with a decimal comma, where the machine has one.
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because the next setlocale call may overwrite the string the pointer refers
    // to.
    const QByteArray saved = old ? QByteArray(old) : QByteArray("C");
    // The second name is tried only when the first fails. A failed setlocale changes nothing, so
    // the skip has nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        QSKIP("no locale with a decimal comma on this machine");
    const QString text = formatFixed(12.25, 2);
    // Restored before the comparison: a failing QCOMPARE returns from the function and would leave
    // the comma to later tests.
    std::setlocale(LC_NUMERIC, saved.constData());
    QCOMPARE(text, QStringLiteral("12.25"));
}

void TestFormat::measureAmount_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("shown");
    // The amounts of the catalogue's measures.
    QTest::newRow("whole") << 1.0 << u"1"_qs;
    QTest::newRow("two") << 2.0 << u"2"_qs;
    QTest::newRow("zero") << 0.0 << u"0"_qs;
    QTest::newRow("half") << 0.5 << u"½"_qs;
    QTest::newRow("quarter") << 0.25 << u"¼"_qs;
    QTest::newRow("three quarters") << 0.75 << u"¾"_qs;
    // 0.33 is about 0.0033 short of a third, so the match has to allow for amounts given with two
    // decimals.
    QTest::newRow("a third as 0.33") << double(0.33f) << u"⅓"_qs;
    QTest::newRow("a third as 0.333") << double(0.333f) << u"⅓"_qs;
    QTest::newRow("two thirds as 0.67") << double(0.67f) << u"⅔"_qs;
    QTest::newRow("a fifth") << double(0.2f) << u"⅕"_qs;
    QTest::newRow("a sixth") << double(0.167f) << u"⅙"_qs;
    QTest::newRow("an eighth") << 0.125 << u"⅛"_qs;
    QTest::newRow("one and a half") << 1.5 << u"1½"_qs;
    QTest::newRow("two and a half") << 2.5 << u"2½"_qs;
    // No fraction sign is expected for a twelfth: the digits are shown, without the tail that
    // widening the float adds.
    QTest::newRow("a twelfth") << double(0.083f) << u"0.083"_qs;
    QTest::newRow("nearly one") << double(0.99f) << u"0.99"_qs;
    QTest::newRow("ounces") << double(3.527f) << u"3.527"_qs;
    QTest::newRow("a tenth") << double(0.1f) << u"0.1"_qs;
    QTest::newRow("negative") << -0.5 << u"-½"_qs;
}

void TestFormat::measureAmount()
{
    QFETCH(double, amount);
    QFETCH(QString, shown);
    QCOMPARE(formatMeasureAmount(amount), shown);
}

void TestFormat::weight()
{
    // 150 cups of chicken at 231 g each.
    QCOMPARE(formatWeight(150.0 * 231.0), u"34.6 kg"_qs);
    QCOMPARE(formatWeight(1000.0), u"1.0 kg"_qs);
    // The unit changes at 1000 g; 999 stays in whole grams.
    QCOMPARE(formatWeight(999.0), u"999 g"_qs);
    QCOMPARE(formatWeight(150.0), u"150 g"_qs);
    // Small weights keep one decimal, zero included, while 150 g shows none.
    QCOMPARE(formatWeight(2.5), u"2.5 g"_qs);
    QCOMPARE(formatWeight(0.0), u"0.0 g"_qs);
}

QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
