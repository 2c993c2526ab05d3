// SPDX-License-Identifier: GPL-3.0-or-later
// A body weight as typed and shown, and its trend.
#include "model/day/BodyWeight.h"
#include "model/day/WeightTrend.h"

#include <QTest>

#include <cmath>

class TestBodyWeight : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void format_data();
    void format();
    void unitFromLocale();
    void trendThroughGaps();
    void trendOfADayWhateverThePeriod();
};

void TestBodyWeight::parse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    // 0: no weight and no error; -1: refused.
    QTest::addColumn<double>("kilograms");
    // The refusal, where the row checks it.
    QTest::addColumn<QString>("message");
    const int kg = int(BodyWeight::Unit::Kilograms);
    const int lb = int(BodyWeight::Unit::Pounds);
    const double pound = BodyWeight::kilogramsPerPound;
    // The same texts read alike whatever the locale's decimal point.
    for (const char *locale : { "de_DE", "en_US" }) {
        auto row = [&](const char *text, int unit, double kilograms, const char *message = "") {
            QTest::addRow("%s: \"%s\" %s", locale, text, unit == kg ? "kg" : "lb") << QString::fromLatin1(
                locale) << QString::fromUtf8(text) << unit << kilograms << QString::fromUtf8(message);
        };
        row("71,4", kg, 71.4);
        row("71.4", kg, 71.4);
        row(" 71 ", kg, 71);
        row("157 lb", kg, 157 * pound);
        row("157lbs", kg, 157 * pound);
        row("157,5 LB", kg, 157.5 * pound);
        row("157", lb, 157 * pound);
        row("71.4 kg", lb, 71.4);
        // What a person weighs: 2 to 650 kg, in the unit of the text.
        row("2", kg, 2);
        row("650", kg, 650);
        row("4,5 lb", kg, 4.5 * pound);
        row("1433", lb, 1433 * pound);
        row("1,9", kg, -1, "1,9 is outside what a person weighs: type a weight from 2 to 650 kg");
        row("650.1", kg, -1, "650.1 is outside what a person weighs: type a weight from 2 to 650 kg");
        row(".5", kg, -1, ".5 is outside what a person weighs: type a weight from 2 to 650 kg");
        row("0,0001", kg, -1);
        row("1000.1", kg, -1);
        row("4.4", lb, -1, "4.4 is outside what a person weighs: type a weight from 5 to 1433 lb");
        row("1434 lb", kg, -1, "1434 lb is outside what a person weighs: type a weight from 5 to 1433 lb");
        row("seventy", kg, -1, "\"seventy\" is not a weight: type a number such as 71.4");
        row("", kg, 0);
        row("   ", lb, 0);
        row("1.234,5", kg, -1);
        row("71,4,2", kg, -1);
        row("-70", kg, -1);
        row("0", kg, -1);
        row("1001", kg, -1);
        row("2500 lb", kg, -1);
        row("71 st", kg, -1);
        row("1e2", kg, -1);
    }
}

void TestBodyWeight::parse()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(double, kilograms);
    QFETCH(QString, message);
    QLocale::setDefault(QLocale(locale));
    QString error = u"stale"_qs;
    const std::optional<float> parsed = BodyWeight::parse(text, BodyWeight::Unit(unit), &error);
    QLocale::setDefault(QLocale::c());
    if (kilograms > 0) {
        QVERIFY2(parsed, qPrintable(error));
        QCOMPARE(*parsed, float(kilograms));
        QVERIFY(error.isEmpty());
    } else if (kilograms == 0) {
        QVERIFY(!parsed);
        QVERIFY(error.isEmpty());
    } else {
        QVERIFY(!parsed);
        QVERIFY(!error.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(error, message);
    }
}

void TestBodyWeight::format_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<float>("kilograms");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    const int kg = int(BodyWeight::Unit::Kilograms);
    const int lb = int(BodyWeight::Unit::Pounds);
    // The weight goes through float as a stored one does, about 71.214 kg, and must still show as
    // 157 and not as 157.0 or 156.9.
    const float pounds157 = float(157 * BodyWeight::kilogramsPerPound);
    QTest::addRow("en kg") << u"en_US"_qs << 71.4f << kg << u"71.4"_qs;
    QTest::addRow("de kg") << u"de_DE"_qs << 71.4f << kg << u"71,4"_qs;
    QTest::addRow("whole") << u"de_DE"_qs << 71.0f << kg << u"71"_qs;
    QTest::addRow("rounded to a tenth") << u"en_US"_qs << 71.26f << kg << u"71.3"_qs;
    // Typed in pounds, stored in kilograms, shown as typed.
    QTest::addRow("lb") << u"en_US"_qs << pounds157 << lb << u"157"_qs;
    QTest::addRow("kg in lb") << u"en_GB"_qs << 71.4f << lb << u"157.4"_qs;
    QTest::addRow("heavy, no grouping") << u"en_US"_qs << 500.0f << lb << u"1102.3"_qs;
}

void TestBodyWeight::format()
{
    QFETCH(QString, locale);
    QFETCH(float, kilograms);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QCOMPARE(BodyWeight::format(kilograms, BodyWeight::Unit(unit), QLocale(locale)), text);
    // What is shown reads back as the weight, to the tenth shown.
    QLocale::setDefault(QLocale(locale));
    // The shown text carries no unit, so the same unit has to be passed to read it back.
    const std::optional<float> back = BodyWeight::parse(text, BodyWeight::Unit(unit));
    QLocale::setDefault(QLocale::c());
    QVERIFY(back);
    // Compared in the shown unit, where rounding to a tenth loses at most 0.05; 71.26 kg shown as
    // 71.3 is off by 0.04. The extra 1e-4 covers float rounding.
    QVERIFY(std::fabs(BodyWeight::inUnit(*back, BodyWeight::Unit(unit))
                - BodyWeight::inUnit(kilograms, BodyWeight::Unit(unit)))
        <= 0.05 + 1e-4);
}

void TestBodyWeight::unitFromLocale()
{
    using Unit = BodyWeight::Unit;
    // With an empty preference the locale decides.
    QCOMPARE(BodyWeight::unitFor(QString(), QLocale(u"de_DE"_qs)), Unit::Kilograms);
    QCOMPARE(BodyWeight::unitFor(QString(), QLocale(u"en_US"_qs)), Unit::Pounds);
    QCOMPARE(BodyWeight::unitFor(QString(), QLocale(u"en_GB"_qs)), Unit::Pounds);
    // The preference wins over the locale.
    QCOMPARE(BodyWeight::unitFor(u"kg"_qs, QLocale(u"en_US"_qs)), Unit::Kilograms);
    QCOMPARE(BodyWeight::unitFor(u"lb"_qs, QLocale(u"de_DE"_qs)), Unit::Pounds);
    // What preferenceOf writes must be read back by unitFor as the same unit.
    QCOMPARE(BodyWeight::unitFor(BodyWeight::preferenceOf(Unit::Pounds), QLocale::c()), Unit::Pounds);
}

// By hand: each weighed day moves the trend 1 - 0.9^g of the way from where it was to the day's weight, g being the
// days since the last weighed day.
void TestBodyWeight::trendThroughGaps()
{
    const QDate start(2024, 3, 1);
    // Seven entries, out of date order, leave four points: one is replaced by a later entry for
    // its day, and the ones with an invalid date or a NaN weight are dropped.
    const WeightTrend trend({
        { start.addDays(5), 79.5f },
        { start, 80.0f },
        { start.addDays(1), 81.0f },
        // The second weight of a day replaces the first.
        { start.addDays(1), 79.0f },
        { start.addDays(4), 78.0f },
        { QDate(), 60.0f },
        { start.addDays(6), std::nanf("") },
    });
    const QList<WeightTrend::Point> &points = trend.points();
    // Checked before the loop, since a failure here returns and keeps the loop from indexing past
    // the end.
    QCOMPARE(points.size(), 4);
    const QList<std::pair<QDate, double>> expected {
        { start, 80.0 },
        // 79 + (80 - 79) * 0.9
        { start.addDays(1), 79.9 },
        // Three days on: 78 + (79.9 - 78) * 0.729
        { start.addDays(4), 79.3851 },
        // 79.5 + (79.3851 - 79.5) * 0.9
        { start.addDays(5), 79.39659 },
    };
    for (qsizetype k = 0; k < expected.size(); ++k) {
        QCOMPARE(points[k].date, expected[k].first);
        QVERIFY2(std::fabs(points[k].trend - expected[k].second) < 1e-9,
            qPrintable(u"day %1: %2, expected %3"_qs.arg(k).arg(points[k].trend, 0, 'g', 12).arg(expected[k].second)));
    }
    QCOMPARE(points[1].weight, 79.0f);
    // Last trend value minus the first, about -0.603, while weightChange takes the weights
    // themselves: 79.5 - 80 = -0.5.
    QVERIFY(std::fabs(*trend.change() - (79.39659 - 80.0)) < 1e-9);
    QCOMPARE(*trend.weightChange(), -0.5);

    const WeightTrend single({ { start, 70.0f } });
    QCOMPARE(single.points().size(), 1);
    QCOMPARE(single.points().at(0).trend, 70.0);
    // One weighed day has a trend value but nothing to compare it with, so there is no change
    // rather than a change of 0.
    QVERIFY(!single.change());
    QVERIFY(WeightTrend({}).isEmpty());
}

// A day's trend is made from every weight before it, shown in a period of 7 days or of 30: it does not start again
// at the period's first weight.
void TestBodyWeight::trendOfADayWhateverThePeriod()
{
    const QDate start(2024, 3, 1);
    const QList<std::pair<QDate, float>> weights { { start, 80.0f }, { start.addDays(1), 79.0f },
        { start.addDays(4), 78.0f }, { start.addDays(5), 79.5f } };
    const WeightTrend longer(weights, start);
    const WeightTrend shorter(weights, start.addDays(4));
    QCOMPARE(longer.points().size(), 4);
    QCOMPARE(shorter.points().size(), 2);
    // By hand, as above: 79.3851 and 79.39659, not 78 and 78.15 as a trend that starts at the period would give.
    for (qsizetype k = 0; k < 2; ++k) {
        QCOMPARE(shorter.points()[k].date, longer.points()[k + 2].date);
        QCOMPARE(shorter.points()[k].trend, longer.points()[k + 2].trend);
    }
    QVERIFY(std::fabs(shorter.points()[0].trend - 79.3851) < 1e-9);
    QVERIFY(std::fabs(shorter.points()[1].trend - 79.39659) < 1e-9);
    QVERIFY(std::fabs(*shorter.change() - (79.39659 - 79.3851)) < 1e-9);
    // Shown from a day after every weight: nothing.
    QVERIFY(WeightTrend(weights, start.addDays(6)).isEmpty());
}

QTEST_GUILESS_MAIN(TestBodyWeight)
#include "tst_bodyweight.moc"
