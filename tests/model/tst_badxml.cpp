// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Food.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace {

const Bundle &badFiles()
{
    static const Bundle bundle(QStringLiteral(ND_FIXTURES "/bad"));
    return bundle;
}

QStringList weightsOf(const Food &food)
{
    QStringList list;
    for (const auto &[label, weight] : food.units())
        list.append(label + u'=' + QString::number(weight));
    return list;
}

QStringList nutrientsOf(Food &food)
{
    QStringList list;
    for (auto it = food.nutrients().cbegin(); it != food.nutrients().cend(); ++it)
        list.append(it.key() + u'=' + it.value());
    list.sort();
    return list;
}

// A data folder in a temporary directory holding one food file.
bool writeFood(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    if (!QDir(dir.path()).mkpath(QStringLiteral("Database.xml")))
        return false;
    QFile file(dir.filePath(QStringLiteral("Database.xml/") + name + QStringLiteral(".xml")));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

class TestBadXml : public QObject
{
    Q_OBJECT

private slots:
    void brokenFileKeepsWhatCameBefore_data();
    void brokenFileKeepsWhatCameBefore();
    void externalEntitiesAreNotLoaded();
    void badNumbers();
    void largeFiles_data();
    void largeFiles();
    void failedFileReadAgainOnlyOnceChanged();
};

void TestBadXml::brokenFileKeepsWhatCameBefore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("nutrients");
    const QStringList cup { QStringLiteral("g=1"), QStringLiteral("1 cup=240") };
    QTest::addRow("truncated") << QStringLiteral("Truncated") << cup << QStringList { QStringLiteral("Energy=52") };
    QTest::addRow("not XML") << QStringLiteral("Not XML") << QStringList { QStringLiteral("g=1") } << QStringList();
    // The expansion limit stops the parse at the reference instead of building gigabytes of label.
    QTest::addRow("billion laughs") << QStringLiteral("Billion laughs") << cup << QStringList();
    // An external entity inside an attribute is not well-formed, so the measure that uses it is never stored.
    QTest::addRow("external entity in attribute")
        << QStringLiteral("External entity") << cup << QStringList { QStringLiteral("Energy=52") };
}

void TestBadXml::brokenFileKeepsWhatCameBefore()
{
    QFETCH(QString, name);
    QFETCH(QStringList, units);
    QFETCH(QStringList, nutrients);
    Food food(name, badFiles());
    QVERIFY(!food.readXML());
    QVERIFY(!food.hasReadXML());
    QCOMPARE(weightsOf(food), units);
    QCOMPARE(nutrientsOf(food), nutrients);
    // The failed read is tried again at the next query and ends the same way.
    QCOMPARE(food.getGrams(), 100.0f);
    QVERIFY(!food.hasReadXML());
    QCOMPARE(weightsOf(food), units);
    // Every line of /etc/passwd holds a colon; none of the file may have reached the maps.
    for (const QString &entry : weightsOf(food) + nutrientsOf(food))
        QVERIFY2(!entry.contains(u':'), qPrintable(entry));
}

void TestBadXml::externalEntitiesAreNotLoaded()
{
    // Were the entities expanded, the reader would see the elements of the other file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray secret = "<nutrient name=\"Leak\" amount=\"1\"/><measure amount=\"1\" name=\"leak\" grams=\"1\"/>";
    QFile secretFile(dir.filePath(QStringLiteral("secret.xml")));
    QVERIFY(secretFile.open(QIODevice::WriteOnly) && secretFile.write(secret) == secret.size());
    secretFile.close();
    const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE food [\n<!ENTITY abs SYSTEM \"file://"
        + QFile::encodeName(secretFile.fileName())
        + "\">\n<!ENTITY rel SYSTEM \"../secret.xml\">\n]>\n"
          "<food><measure amount=\"1\" name=\"cup\" grams=\"240\"/>&abs;<note>&rel;</note>"
          "<nutrient name=\"Energy\" amount=\"52\"/></food>\n";
    QVERIFY(writeFood(dir, QStringLiteral("Food"), document));

    Food food(QStringLiteral("Food"), Bundle(dir.path()));
    // Unexpanded references in content are still well-formed.
    QVERIFY(food.readXML());
    QCOMPARE(weightsOf(food), QStringList({ QStringLiteral("g=1"), QStringLiteral("1 cup=240") }));
    QCOMPARE(nutrientsOf(food), QStringList { QStringLiteral("Energy=52") });
}

void TestBadXml::badNumbers()
{
    Food food(QStringLiteral("Bad numbers"), badFiles());
    QVERIFY(food.readXML());
    // A number that does not start the text reads as 0, "nan" is not a number, and overflow is an infinity.
    QCOMPARE(weightsOf(food),
        QStringList({ QStringLiteral("g=1"), QStringLiteral("1 abc=0"), QStringLiteral("inf huge=inf"),
            QStringLiteral("-inf tiny=-5"), QStringLiteral("0 nan=0"), QStringLiteral("0 empty=12.5") }));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 0.0f);
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Protein")), std::numeric_limits<float>::infinity());
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Fiber")), 0.0f);
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Iron")), -5.0f);

    // Choosing each unit in turn never turns the amount into NaN or an infinity.
    const QStringList labels = food.getUnitNames();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        food.setUnit(labels.at(i), qint32(i), true);
        QVERIFY2(std::isfinite(food.curamount()), qPrintable(labels.at(i)));
    }
    QCOMPARE(food.curunit(), QStringLiteral("0 empty"));
}

void TestBadXml::largeFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<int>("unitCount");
    QTest::addColumn<QString>("lastLabel");
    QTest::addColumn<float>("lastWeight");

    // A catalogue file is under 20 KB: one over 1 MB is refused without being read, so nothing of it is kept.
    const QByteArray head = "<food><measure amount=\"1\" name=\"cup\" grams=\"1\"/><!--";
    const QByteArray tail = "--></food>";
    const QByteArray underLimit = head + QByteArray(1024 * 1024 - head.size() - tail.size(), 'x') + tail;
    QTest::addRow("1 MB") << underLimit << true << 2 << QStringLiteral("1 cup") << 1.0f;
    QTest::addRow("one byte over 1 MB") << underLimit + '\n' << false << 1 << QStringLiteral("g") << 1.0f;

    // Distinct labels: a lookup that scans the list would make this quadratic. Past 2,000 measures the reader stops,
    // and what came before stays read, as after any error.
    QByteArray distinct = "<food>";
    for (int i = 0; i < 2'000; ++i)
        distinct
            += "<measure amount=\"" + QByteArray::number(i) + "\" name=\"m\" grams=\"" + QByteArray::number(i) + "\"/>";
    const QByteArray replaced = distinct + "<measure amount=\"1999\" name=\"m\" grams=\"-1\"/></food>";
    QTest::addRow("2,000 measures") << distinct + "</food>" << true << 2'001 << QStringLiteral("1999 m") << 1999.0f;
    QTest::addRow("2,001 measures") << replaced << false << 2'001 << QStringLiteral("1999 m") << 1999.0f;

    QByteArray unknown = "<food>" + QByteArray("<x amount=\"1\" name=\"cup\" grams=\"1\"/>").repeated(20'000)
        + "<measure amount=\"1\" name=\"cup\" grams=\"240\"/></food>";
    QTest::addRow("20,000 unknown elements") << unknown << true << 2 << QStringLiteral("1 cup") << 240.0f;

    const QByteArray measure = "<measure amount=\"1\" name=\"cup\" grams=\"240\"/>";
    const QByteArray open = QByteArray("<n>").repeated(100'000);
    QTest::addRow("100,000 levels") << "<food>" + open + measure + QByteArray("</n>").repeated(100'000) + "</food>"
                                    << true << 2 << QStringLiteral("1 cup") << 240.0f;
    QTest::addRow("100,000 levels, never closed")
        << "<food>" + open + measure << false << 2 << QStringLiteral("1 cup") << 240.0f;
}

void TestBadXml::largeFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, wellFormed);
    QFETCH(int, unitCount);
    QFETCH(QString, lastLabel);
    QFETCH(float, lastWeight);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFood(dir, QStringLiteral("Large"), content));

    Food food(QStringLiteral("Large"), Bundle(dir.path()));
    QCOMPARE(food.readXML(), wellFormed);
    QCOMPARE(food.units().size(), unitCount);
    QCOMPARE(food.units().front().first, QStringLiteral("g"));
    QCOMPARE(food.units().back().first, lastLabel);
    QCOMPARE(food.units().back().second, lastWeight);
    if (unitCount > 2)
        QCOMPARE(food.units().at(1).first, QStringLiteral("0 m"));
}

// A broken file is not read again at every query (a change of day makes dozens of them) but once it has changed.
void TestBadXml::failedFileReadAgainOnlyOnceChanged()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray good = "<food><nutrient name=\"Energy\" amount=\"52\"/></food>";
    QByteArray broken = good;
    broken[0] = 'x';
    QVERIFY(writeFood(dir, QStringLiteral("Mended"), broken));
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("Database.xml/Mended.xml")));
    struct stat before;
    QCOMPARE(::stat(path.constData(), &before), 0);

    Food food(QStringLiteral("Mended"), Bundle(dir.path()));
    QCOMPARE(food.getAmountOfNutrient(0), 0.0f);
    QVERIFY(!food.hasReadXML());

    // Mended in place to the same size and time: to the reader it is the file that failed, so it is not read.
    QVERIFY(writeFood(dir, QStringLiteral("Mended"), good));
    const struct timespec times[2] = { before.st_atim, before.st_mtim };
    QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    QCOMPARE(food.getAmountsOfNutrients()[0], 0.0f);
    QVERIFY(!food.hasReadXML());

    const struct timespec later[2] = { before.st_atim, { before.st_mtim.tv_sec + 1, before.st_mtim.tv_nsec } };
    QCOMPARE(::utimensat(AT_FDCWD, path.constData(), later, 0), 0);
    QCOMPARE(food.getAmountOfNutrient(0), 52.0f);
    QVERIFY(food.hasReadXML());
}

QTEST_GUILESS_MAIN(TestBadXml)
#include "tst_badxml.moc"
