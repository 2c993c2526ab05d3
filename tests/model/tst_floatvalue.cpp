// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/FloatValue.h"

#include <QTest>

#include <bit>
#include <limits>

// Checks that floatValue reads a number from the start of a text as the table says, bit for bit.
// Qt Test calls reading_data once to fill the table, then reading once for each row, which fetches
// its columns by name. Each row goes through both forms of the function, the one for QString and
// the one for UTF-8 bytes, so the two cannot drift apart.
class TestFloatValue : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
};

void TestFloatValue::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("expected");
    const float inf = std::numeric_limits<float>::infinity();

    QTest::addRow("trailing letters") << QStringLiteral("12.5abc") << 12.5f;
    QTest::addRow("comma is no decimal point") << QStringLiteral("1,5") << 1.0f;
    QTest::addRow("no number") << QStringLiteral("abc") << 0.0f;
    QTest::addRow("empty") << QString() << 0.0f;
    QTest::addRow("sign alone") << QStringLiteral("-") << 0.0f;
    QTest::addRow("point alone") << QStringLiteral(".") << 0.0f;
    QTest::addRow("leading blanks") << QStringLiteral("   5") << 5.0f;
    QTest::addRow("leading tab and newline") << QStringLiteral("\t\n 7.25") << 7.25f;
    QTest::addRow("blank after sign") << QStringLiteral("- 5") << 0.0f;
    // An exponent without digits is not part of the number: 5e and 5e+ both end after the 5.
    QTest::addRow("exponent without digits") << QStringLiteral("5e") << 5.0f;
    QTest::addRow("exponent sign without digits") << QStringLiteral("5e+") << 5.0f;
    QTest::addRow("negative zero") << QStringLiteral("-0") << -0.0f;
    QTest::addRow("underflow") << QStringLiteral("1e-50") << 0.0f;
    // 1e-40 lies below the smallest normal float, about 1.2e-38, but above the smallest subnormal,
    // about 1.4e-45, so it must not become 0.
    QTest::addRow("subnormal") << QStringLiteral("1e-40") << 1e-40f;
    QTest::addRow("leading point") << QStringLiteral(".5") << 0.5f;
    QTest::addRow("trailing point") << QStringLiteral("5.") << 5.0f;
    QTest::addRow("negative leading point") << QStringLiteral("-.5") << -0.5f;
    QTest::addRow("plus sign") << QStringLiteral("+3") << 3.0f;
    QTest::addRow("exponent then letters") << QStringLiteral("1e3x") << 1000.0f;
    QTest::addRow("capital exponent") << QStringLiteral("2.5E-1") << 0.25f;
    QTest::addRow("nan is no number") << QStringLiteral("nan") << 0.0f;
    QTest::addRow("inf is no number") << QStringLiteral("inf") << 0.0f;
    QTest::addRow("overflow") << QStringLiteral("1e40") << inf;
    QTest::addRow("negative overflow") << QStringLiteral("-1e40") << -inf;
    QTest::addRow("largest float") << QStringLiteral("3.4028235e38") << std::numeric_limits<float>::max();
    QTest::addRow("rounded to nearest") << QStringLiteral("0.1") << 0.1f;
    QTest::addRow("hex is no number") << QStringLiteral("0x10") << 0.0f;
    QTest::addRow("ten thousand nines") << QString(10000, u'9') << inf;
    QTest::addRow("ten thousand fraction zeros") << QStringLiteral("0.") + QString(10000, u'0') + u'1' << 0.0f;
    // The 1 stands at decimal place 401, so the value is 1e-401 times 1e800, or 1e399. Giving up
    // within the zeros would return 0 here.
    QTest::addRow("long zeros then exponent")
        << QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1e800") << inf;
    QTest::addRow("huge exponent") << QStringLiteral("1e99999999999999999999") << inf;
    // The exponent is too large for a 64-bit integer, and the sign must outlast the underflow,
    // giving -0.
    QTest::addRow("huge negative exponent") << QStringLiteral("-1e-99999999999999999999") << -0.0f;
    // A zero stays zero whatever its exponent, where the same exponent after a 1 overflows.
    QTest::addRow("zero with huge exponent") << QStringLiteral("0e99999999999") << 0.0f;
    QTest::addRow("non-ASCII digit") << QStringLiteral("\u0665") << 0.0f;
    QTest::addRow("no-break space before") << QStringLiteral("\u00a012") << 0.0f;
    QTest::addRow("wide digit after") << QStringLiteral("1\uff12") << 1.0f;
    QTest::addRow("letter beyond ASCII after") << QStringLiteral("12.5\u00e9") << 12.5f;
}

void TestFloatValue::reading()
{
    QFETCH(QString, text);
    QFETCH(float, expected);
    // Bits, so that -0 and 0 differ and no fuzzy comparison hides a rounding fault.
    QCOMPARE(std::bit_cast<quint32>(floatValue(text)), std::bit_cast<quint32>(expected));
    // The same of the text's UTF-8 bytes, as a data file gives them.
    const QByteArray utf8 = text.toUtf8();
    // The size is passed along, so the view's end does not depend on a closing NUL.
    QCOMPARE(std::bit_cast<quint32>(floatValue(std::string_view(utf8.constData(), size_t(utf8.size())))),
        std::bit_cast<quint32>(expected));
}

QTEST_GUILESS_MAIN(TestFloatValue)
#include "tst_floatvalue.moc"
