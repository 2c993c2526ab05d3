// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/ClipboardText.h"
#include "model/food/Food.h"

#include <QTest>

class TestClipboardText : public QObject
{
    Q_OBJECT

private slots:
    void entries();
    void entryOfAFood();
    void summary();
};

void TestClipboardText::entries()
{
    using ClipboardText::Entry;
    const QList<Entry> rows {
        { u"Bread"_qs, 2.0f, u"slice"_qs, 56.0f, 148.96f },
        { u"Milk, whole"_qs, 0.1f, u"cup"_qs, 24.4f, 14.884f },
        // A name that would split its cell, and one that a spreadsheet would run.
        { u"Oat\tbar\nown"_qs, 1.5f, u"bar"_qs, 60.0f, 0.4f },
        { u"=SUM(A1)"_qs, 100.0f, u"g"_qs, 100.0f, 0.0f },
    };
    QCOMPARE(ClipboardText::entries(rows),
        u"Food\tAmount\tUnit\tGrams\tEnergy (kcal)\n"
        "Bread\t2\tslice\t56\t149\n"
        "Milk, whole\t0.1\tcup\t24.4\t15\n"
        "Oat bar own\t1.5\tbar\t60\t0\n"
        "'=SUM(A1)\t100\tg\t100\t0\n"_qs);
    QCOMPARE(ClipboardText::entries({}), u"Food\tAmount\tUnit\tGrams\tEnergy (kcal)\n"_qs);
}

void TestClipboardText::entryOfAFood()
{
    // Bread: a slice is 28 g, 266 kcal in 100 g.
    const Bundle bundle(QStringLiteral(ND_FIXTURES "/diary"));
    Food bread(u"Bread"_qs, bundle);
    bread.setCuramount(2.0f);
    const QStringList units = bread.getUnitNames();
    QCOMPARE(units.size(), 2);
    bread.setUnit(units.at(1), 1, false);
    const ClipboardText::Entry entry = ClipboardText::entryOf(bread);
    QCOMPARE(entry.name, u"Bread"_qs);
    QCOMPARE(entry.unit, units.at(1));
    QCOMPARE(entry.grams, 56.0f);
    QCOMPARE(ClipboardText::entries({ entry }).section(u'\n', 1, 1), u"Bread\t2\t%1\t56\t149"_qs.arg(units.at(1)));

    // A unit that the food does not have shows, and counts, as its first.
    Food odd(u"Bread"_qs, bundle);
    odd.setCurunit(u"loaf"_qs);
    QCOMPARE(ClipboardText::entryOf(odd).unit, u"g"_qs);
}

void TestClipboardText::summary()
{
    using ClipboardText::Nutrient;
    const QList<Nutrient> rows {
        { u"Energy"_qs, 1234.5f, u"kcal"_qs, 2000.0f },
        // 8.1 of 18: 45 %; the amount keeps its two decimals, as the summary shows it.
        { u"   Iron"_qs, 8.1f, u"mg"_qs, 18.0f },
        // 12.5 % rounds to the even neighbour, as the summary's cell does.
        { u"Fiber"_qs, 3.125f, u"g"_qs, 25.0f },
        { u"Alcohol"_qs, 0.0f, u"g"_qs, 0.0f },
        { u"Selenium"_qs, 70.0f, u"\u00B5g"_qs, 70.0f },
    };
    QCOMPARE(ClipboardText::summary(u"Selected: 2 of 5"_qs, rows),
        u"Selected: 2 of 5\n"
        "Nutrient\tAmount\tUnit\tDaily value\t% of daily value\n"
        "Energy\t1234.50\tkcal\t2000\t62\n"
        "Iron\t8.10\tmg\t18\t45\n"
        "Fiber\t3.12\tg\t25\t12\n"
        "Alcohol\t0.00\tg\t\t\n"
        "Selenium\t70.00\t\u00B5g\t70\t100\n"_qs);
    QVERIFY(ClipboardText::summary(QString(), {}).startsWith(u"Nutrient\t"_qs));
}

QTEST_GUILESS_MAIN(TestClipboardText)
#include "tst_clipboardtext.moc"
