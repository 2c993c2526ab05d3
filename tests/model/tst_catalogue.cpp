// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

// Checks the sort order of food names and that the built-in list keeps it. Row-driven tests feed
// pairs to Catalogue::nameLess, which orders bare names, and to Catalogue::compareFileNames, whose
// sign tells the order of two file names. The rows fix the rules one at a time, from digit runs to
// single marks. The last test then walks the whole list with nameLess and looks up a data file for
// each name.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void nameOrder_data();
    void nameOrder();
    void fileNameOrder_data();
    void fileNameOrder();
    void equalNames_data();
    void equalNames();
    void builtInList();
};

// Pairs of names that must stand in this order.
void TestCatalogue::nameOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // Compared by character, "100" would come before "94", as 1 is less than 9; the runs count as
    // the numbers 94 and 100.
    QTest::addRow("digit runs by value")
        << QStringLiteral("Alcoholic beverage, distilled, all (gin, rum, vodka, whiskey) 94 proof")
        << QStringLiteral("Alcoholic beverage, distilled, all (gin, rum, vodka, whiskey) 100 proof");
    QTest::addRow("case ignored, continuation with comma first") << QStringLiteral(
        "Alcoholic Beverage, wine, table, red, Zinfandel") << QStringLiteral("Alcoholic beverage, wine, table, red");
    QTest::addRow("continuations among themselves") << QStringLiteral("Apples, raw, without skin, cooked, boiled")
                                                    << QStringLiteral("Apples, raw, without skin, cooked, microwave");
    // The longer name comes first here, unlike in a plain string sort. With ".xml" behind both
    // names, the comma of the longer one meets the dot of the shorter one, and a comma sorts
    // before a dot.
    QTest::addRow("name after its comma continuation") << QStringLiteral("Apples, raw, without skin, cooked, microwave")
                                                       << QStringLiteral("Apples, raw, without skin");
    QTest::addRow("hyphen before comma") << QStringLiteral("Babyfood, juice, apple-sweet potato")
                                         << QStringLiteral("Babyfood, juice, apple, with calcium");
    // The same rule turned round: the dot after "meat" meets the "l" of "meatless", and marks sort
    // before letters.
    QTest::addRow("name before its letter continuation")
        << QStringLiteral("Frankfurter, meat") << QStringLiteral("Frankfurter, meatless");
    QTest::addRow("9 grams, fortified before plain")
        << QStringLiteral("Yogurt, fruit, low fat, 9 grams protein per 8 ounce, fortified with vitamin D")
        << QStringLiteral("Yogurt, fruit, low fat, 9 grams protein per 8 ounce");
    QTest::addRow("9 grams before 10 grams")
        << QStringLiteral("Yogurt, fruit, low fat, 9 grams protein per 8 ounce")
        << QStringLiteral("Yogurt, fruit, low fat, 10 grams protein per 8 ounce, fortified with vitamin D");
    QTest::addRow("10 grams, fortified before plain")
        << QStringLiteral("Yogurt, fruit, low fat, 10 grams protein per 8 ounce, fortified with vitamin D")
        << QStringLiteral("Yogurt, fruit, low fat, 10 grams protein per 8 ounce");
    QTest::addRow("first entries") << QStringLiteral("Acerola juice, raw")
                                   << QStringLiteral("Acerola, (west indian cherry), raw");

    // These two lists cut the order of marks at the dot. What sorts before a dot puts the longer
    // name first; what sorts after it, digits and letters included, puts the bare name first.
    const QString base = QStringLiteral("Milk");
    for (const char *mark : { " x", "-x", ",x", ";x", "!x" })
        QTest::addRow("after continuation with \"%c\"", mark[0]) << base + QLatin1StringView(mark) << base;
    for (const char *rest : { "'s", "(x)", "&x", "#2", "%x", "+x", "2", "a", "Z" })
        QTest::addRow("before continuation with \"%c\"", rest[0]) << base << base + QLatin1StringView(rest);
}

void TestCatalogue::nameOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(Catalogue::nameLess(first, second));
    // The reverse must be false too, or a comparison that is true both ways would pass and could
    // not be used for sorting.
    QVERIFY(!Catalogue::nameLess(second, first));
}

// Raw comparisons of file names: token classes, the mark order and long digit runs.
void TestCatalogue::fileNameOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::addRow("punctuation before digits") << QStringLiteral("a+") << QStringLiteral("a0");
    QTest::addRow("digits before letters") << QStringLiteral("a99") << QStringLiteral("aA");
    QTest::addRow("letters without case") << QStringLiteral("aB") << QStringLiteral("Ac");
    QTest::addRow("shorter first") << QStringLiteral("ab") << QStringLiteral("abc");
    // The listed marks in ascending order. Each is checked against the one before it, so the loop
    // starts at 1; a change to the order of marks has to be made in this string as well.
    const QString marks = QStringLiteral(" -,;!.'()&#%+");
    for (qsizetype i = 1; i < marks.size(); ++i)
        QTest::addRow("\"%c\" before \"%c\"", marks[i - 1].toLatin1(), marks[i].toLatin1())
            << QString(marks[i - 1]) << QString(marks[i]);
    // By code point the asterisk (2A) would precede the plus (2B). It is not in the list, so it
    // comes after all marks that are.
    QTest::addRow("unlisted mark after plus") << QStringLiteral("+") << QStringLiteral("*");
    QTest::addRow("unlisted marks by code point") << QStringLiteral("*") << QStringLiteral("/");
    QTest::addRow("unlisted mark before digits") << QStringLiteral("~") << QStringLiteral("0");
    // Both runs have the value 7, so the number of leading zeros decides and the result is not 0.
    QTest::addRow("leading zeros, fewer first") << QStringLiteral("7") << QStringLiteral("007");
    // These values do not fit in a 64-bit integer, so turning the runs into numbers would
    // overflow.
    QTest::addRow("long runs by value") << QStringLiteral("99999999999999999999999")
                                        << QStringLiteral("100000000000000000000000");
    // A double would round these two to the same value; the digits themselves have to be compared.
    QTest::addRow("long runs, last digit")
        << QStringLiteral("x123456789012345678901234567890") << QStringLiteral("x123456789012345678901234567891");
    // The value is 9 against 10, although the first run has far more digits: leading zeros must
    // not count towards the length.
    QTest::addRow("long run with leading zeros")
        << QStringLiteral("0000000000000000000000000009") << QStringLiteral("10");
}

void TestCatalogue::fileNameOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Just the sign is checked; the size of the result carries no promise.
    QCOMPARE_LT(Catalogue::compareFileNames(first, second), 0);
    QCOMPARE_GT(Catalogue::compareFileNames(second, first), 0);
}

void TestCatalogue::equalNames_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");

    QTest::addRow("same") << QStringLiteral("Butter, salted.xml") << QStringLiteral("Butter, salted.xml");
    QTest::addRow("empty") << QString() << QString();
    // A result of 0 does not mean identical strings, as case is ignored.
    QTest::addRow("case only") << QStringLiteral("Alcoholic Beverage") << QStringLiteral("alcoholic beverage");
}

void TestCatalogue::equalNames()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QCOMPARE(Catalogue::compareFileNames(a, b), 0);
    QCOMPARE(Catalogue::compareFileNames(b, a), 0);
}

void TestCatalogue::builtInList()
{
    const QStringList names = Catalogue::names();
    QCOMPARE(names.size(), Catalogue::literalCount);
    // Keeps first() and last() off an empty list, and the loop below from passing with nothing to
    // compare.
    QVERIFY(names.size() > 3);
    QCOMPARE(names.first(), QStringLiteral("Abiyuch, raw"));
    QCOMPARE(names.last(), QStringLiteral("Zwieback"));
    // Comparing neighbours is enough for the whole list. The comparison is strict, so a name
    // listed twice in a row fails as well.
    for (qsizetype i = 1; i < names.size(); ++i) {
        if (!Catalogue::nameLess(names.at(i - 1), names.at(i)))
            QFAIL(qPrintable(QStringLiteral("out of order at %1: \"%2\"").arg(i).arg(names.at(i))));
    }

    const Bundle resources(QStringLiteral(ND_FIXTURES "/../../resources"));
    // Checked before the names, so that a wrong root is reported with its path and not as a
    // missing food.
    QVERIFY2(QFileInfo(resources.resourceRoot() + QStringLiteral("/Database.xml")).isDir(),
        qPrintable(resources.resourceRoot()));
    // Goes from names to files only: a file without a name in the list does not fail here.
    for (const QString &name : names) {
        if (resources.pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml")).isNull())
            QFAIL(qPrintable(QStringLiteral("no data file for \"%1\"").arg(name)));
    }
}

// The class is declared in this source file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
