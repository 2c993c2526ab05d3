// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/DateParser.h"

#include <QTest>

// The parser works on the calendar day it is given, never the clock: the suite runs it again in zones east and west
// of UTC, where the day of "now" differs, to hold it to that.
class TestDateParser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs these by name: parse_data() fills the table, then parse() runs once for each
    // row. Renaming one without the other breaks the pair.
    void parse_data();
    void parse();
    void localeOrder_data();
    void localeOrder();
};

namespace {

// The fixed day most rows count from. Being late in December, it lets "2 Jan" fall in the next
// year and puts 18 January exactly one month ahead.
const QDate today(2026, 12, 18);
// A default-constructed QDate is null. In the day column it means that the parser must refuse the
// text.
const QDate none;

} // namespace

void TestDateParser::parse_data()
{
    // Each row must stream its values in this order and with these types; parse() fetches them by
    // these names.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("day");

    for (const char *name : { "en_GB", "en_US", "de_DE" }) {
        const QString locale = QString::fromLatin1(name);
        // The locale name in the tag keeps the three passes apart in the test output. Only a row
        // that needs another reference day passes its own "from".
        const auto row = [&](const char *label, const QString &text, QDate day, QDate from = today) {
            QTest::addRow("%s: %s", name, label) << locale << from << text << day;
        };
        // The same in every locale.
        row("iso", u"2026-11-10"_qs, QDate(2026, 11, 10));
        row("iso, blanks around", u"  2026-11-10 "_qs, QDate(2026, 11, 10));
        row("iso, one digit", u"2026-1-5"_qs, QDate(2026, 1, 5));
        // 2026 is no leap year. The text is refused, not carried over to 1 March.
        row("iso, no such day", u"2026-02-29"_qs, none);
        row("iso, leap day", u"2024-02-29"_qs, QDate(2024, 2, 29));
        row("iso without day", u"2026-11"_qs, none);
        row("eight digits", u"20261110"_qs, QDate(2026, 11, 10));
        row("yesterday", u"yesterday"_qs, QDate(2026, 12, 17));
        row("today", u"Today"_qs, today);
        row("tomorrow", u"TOMORROW"_qs, QDate(2026, 12, 19));
        // A sign makes the number an offset in days from today: 18 - 3 gives the 15th. Without
        // one, as in "3" below, it is a day of the current month.
        row("three back", u"-3"_qs, QDate(2026, 12, 15));
        row("two ahead", u"+2"_qs, QDate(2026, 12, 20));
        row("back across a year", u"-20"_qs, QDate(2026, 11, 28));
        row("zero back", u"-0"_qs, today);
        row("day of the month", u"3"_qs, QDate(2026, 12, 3));
        row("no day 32", u"32"_qs, none);
        row("day month name", u"10 Nov"_qs, QDate(2026, 11, 10));
        row("month name day", u"Nov 10"_qs, QDate(2026, 11, 10));
        row("long name, year", u"10 November 2026"_qs, QDate(2026, 11, 10));
        row("american long", u"November 10, 2026"_qs, QDate(2026, 11, 10));
        row("ordinal", u"10th of November"_qs, QDate(2026, 11, 10));
        row("prefix of a name", u"sept 3"_qs, QDate(2026, 9, 3));
        row("month name, two-digit year", u"10 Nov 26"_qs, QDate(2026, 11, 10));
        row("weekday beside it", u"Tue, 10 Nov 2026"_qs, QDate(2026, 11, 10));
        // Without a year, the latest such day up to a month ahead: last year's late December seen from early
        // January, the coming January from December, and this year's June.
        row("december from january", u"28 Dec"_qs, QDate(2026, 12, 28), QDate(2027, 1, 5));
        row("january from december", u"2 Jan"_qs, QDate(2027, 1, 2));
        // The limit is inclusive: 18 January is still taken as the coming one, while 19 January
        // falls back to 2026.
        row("a month ahead", u"18 Jan"_qs, QDate(2027, 1, 18));
        row("more than a month ahead", u"19 Jan"_qs, QDate(2026, 1, 19));
        row("june gone", u"15 Jun"_qs, QDate(2026, 6, 15));
        // 2027, 2026 and 2025 have no such day, so the search for a year has to go back to 2024.
        row("29 February, last leap year", u"29 Feb"_qs, QDate(2024, 2, 29));
        row("empty", QString(), none);
        row("blank", u"   "_qs, none);
        row("a word", u"soon"_qs, none);
        row("misspelt word", u"yesterdy"_qs, none);
        row("two month names", u"Nov Dec 10"_qs, none);
        row("month name alone", u"November"_qs, none);
        row("weekday alone", u"Tuesday"_qs, none);
        // "ju" begins both June and July, as "ma" begins both March and May, so neither picks a
        // month.
        row("too short a prefix", u"10 ju"_qs, none);
        row("ambiguous prefix", u"10 ma"_qs, none);
        row("four numbers", u"1.2.3.4"_qs, none);
        row("other characters", u"10:11"_qs, none);
        row("no such month by name", u"31 Nov"_qs, none);
        row("three-digit year", u"10.11.202"_qs, none);
    }

    // The locale's order where the numbers leave it open.
    const auto ordered = [](const char *locale, const char *text, QDate day) {
        // The texts are decoded as UTF-8 because some hold a letter outside ASCII, as in "März".
        QTest::addRow("%s: %s", locale, text) << QString::fromLatin1(locale) << today << QString::fromUtf8(text) << day;
    };
    ordered("en_GB", "10/11", QDate(2026, 11, 10));
    ordered("en_US", "10/11", QDate(2026, 10, 11));
    ordered("de_DE", "10.11.", QDate(2026, 11, 10));
    ordered("en_GB", "10/11/2026", QDate(2026, 11, 10));
    ordered("en_US", "10/11/2026", QDate(2026, 10, 11));
    ordered("de_DE", "10.11.2026", QDate(2026, 11, 10));
    ordered("de_DE", "10.11.26", QDate(2026, 11, 10));
    ordered("en_US", "11/10/26", QDate(2026, 11, 10));
    ordered("en_GB", "1/2/99", QDate(1999, 2, 1));
    // Two-digit years split here: 46 is 2046, twenty years after the reference day's, and 47 is
    // already 1947.
    ordered("en_GB", "1/2/46", QDate(2046, 2, 1));
    ordered("en_GB", "1/2/47", QDate(1947, 2, 1));
    // Only one reading gives a date: that one, whatever the locale's order.
    ordered("en_US", "25/12", QDate(2026, 12, 25));
    ordered("en_US", "12/25", QDate(2026, 12, 25));
    ordered("en_GB", "12/25/2026", QDate(2026, 12, 25));
    // Neither order gives a month, so there is no other reading to fall back on.
    ordered("en_GB", "13/13", none);
    // The locale's month names, and English ones beside them.
    ordered("de_DE", "10. November", QDate(2026, 11, 10));
    ordered("de_DE", "3. März 2026", QDate(2026, 3, 3));
    ordered("de_DE", "3 Mär", QDate(2026, 3, 3));
    ordered("de_DE", "3 Dez", QDate(2026, 12, 3));
    // "Mar" does not begin "März"; it matches only through the English names.
    ordered("de_DE", "3 Mar", QDate(2026, 3, 3));
    ordered("de_DE", "Di., 10. Nov. 2026", QDate(2026, 11, 10));
    // The fallback goes one way: German names are not tried for an English locale.
    ordered("en_GB", "3 Dez", none);
}

void TestDateParser::parse()
{
    QFETCH(QString, locale);
    // This hides the constant of the same name, so a row with its own reference day is parsed
    // against that day.
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QFETCH(QDate, day);
    const std::optional<QDate> parsed = DateParser(QLocale(locale)).parse(text, today);
    if (!day.isValid()) {
        // The message reads the result only if there is one, since an empty optional must not be
        // dereferenced.
        QVERIFY2(!parsed, qPrintable(parsed ? parsed->toString(Qt::ISODate) : QString()));
        return;
    }
    // QVERIFY leaves the function on failure, so the dereference below always has a value.
    QVERIFY(parsed);
    QCOMPARE(*parsed, day);
}

void TestDateParser::localeOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("dayFirst");
    QTest::addRow("British") << u"en_GB"_qs << true;
    QTest::addRow("American") << u"en_US"_qs << false;
    QTest::addRow("German") << u"de_DE"_qs << true;
    // Year, month, day: the month comes before the day.
    QTest::addRow("Swedish") << u"sv_SE"_qs << false;
}

void TestDateParser::localeOrder()
{
    QFETCH(QString, locale);
    QFETCH(bool, dayFirst);
    // The flag is checked by itself here; the "10/11" rows above show its effect, 10 November for
    // en_GB and 11 October for en_US.
    QCOMPARE(DateParser(QLocale(locale)).dayFirst(), dayFirst);
}

QTEST_GUILESS_MAIN(TestDateParser)
#include "tst_dateparser.moc"
