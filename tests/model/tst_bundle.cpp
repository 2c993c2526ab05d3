// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Checks how a food name becomes the name of a data file and how Bundle finds that file. Two of
// the tests take their rows from the _data slot of the same name, where a null QString as the
// expected file name means that the name has no file. The folder test and the escaped-name test
// build their own temporary trees; the last test reads the real resources folder and holds the
// catalogue list, the file names and the files on disk against each other.
class TestBundle : public QObject
{
    Q_OBJECT

private slots:
    void fileNames_data();
    void fileNames();
    void namesStayInTheFolder_data();
    void namesStayInTheFolder();
    void escapedNameReads();
    void wholeCatalogue();
};

namespace {

// ND_FIXTURES has to be a string literal from the build, since it is joined here with the rest of
// the path.
const QString resourcesRoot = QStringLiteral(ND_FIXTURES "/../../resources");

} // namespace

// Each row gives a name and its file name without the extension. An escaped character becomes a
// percent sign and two hex digits for each of its UTF-8 bytes.
void TestBundle::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");

    QTest::addRow("plain") << "Butter, salted"
                           << "Butter, salted";
    // The percent sign is escaped too, or the names "a/b" and "a%2Fb" would share one file.
    QTest::addRow("percent and slash") << "Beef, ground, 80% lean meat / 20% fat, raw"
                                       << "Beef, ground, 80%25 lean meat %2F 20%25 fat, raw";
    QTest::addRow("colon, quote, backslash") << "a:b\"c\\"
                                             << "a%3Ab%22c%5C";
    QTest::addRow("an escape is escaped again") << "%2e%2e"
                                                << "%252e%252e";
    QTest::addRow("C0 controls") << QStringLiteral("a\tb\nc\x1f") << "a%09b%0Ac%1F";
    QTest::addRow("DEL") << QStringLiteral("a\x7f") << "a%7F";
    // U+0085 is the two bytes C2 85 in UTF-8, hence two escapes for one character.
    QTest::addRow("C1 control as its UTF-8 bytes") << QStringLiteral(u"a\u0085") << "a%C2%85";
    QTest::addRow("letters beyond ASCII kept") << QString::fromUtf8("Pâté, ½") << QString::fromUtf8("Pâté, ½");
    QTest::addRow("dots inside a name kept") << "a..b"
                                             << "a..b";
    QTest::addRow("dots with a blank are a name") << ". ."
                                                  << ". .";
    QTest::addRow("parent with a slash") << "../x"
                                         << "..%2Fx";
    QTest::addRow("empty has no file") << "" << QString();
    QTest::addRow("dot has no file") << "." << QString();
    QTest::addRow("dot dot has no file") << ".." << QString();
    QTest::addRow("NUL has no file") << QStringLiteral("Butter") + QChar(0) << QString();
}

void TestBundle::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(Bundle::fileNameOf(name), fileName);
    // QCOMPARE takes a null and an empty QString as equal, so "no file" needs this check of its
    // own.
    QCOMPARE(Bundle::fileNameOf(name).isNull(), fileName.isNull());
}

// Names typed, pasted or read from a damaged store: each is either no file at all or one file directly inside the
// data folder, even where a file of the decoded path exists.
void TestBundle::namesStayInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");

    QTest::addRow("parent") << "../x"
                            << "..%2Fx.xml";
    QTest::addRow("subfolder") << "a/b"
                               << "a%2Fb.xml";
    QTest::addRow("escaped dots") << "%2e%2e"
                                  << "%252e%252e.xml";
    QTest::addRow("backslash") << "..\\x"
                               << "..%5Cx.xml";
    QTest::addRow("NUL") << QStringLiteral("x") + QChar(0) + QStringLiteral("/../x") << QString();
    QTest::addRow("dot") << "." << QString();
    QTest::addRow("dot dot") << ".." << QString();
    QTest::addRow("empty") << "" << QString();
}

void TestBundle::namesStayInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString data = dir.filePath(QStringLiteral("root/Database.xml"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/a")));
    // Bait files that a decoded or unchecked name would reach.
    for (const QString &bait : { QStringLiteral("root/x.xml"), QStringLiteral("root/Database.xml/a/b.xml"),
             QStringLiteral("root/Database.xml/..xml"), QStringLiteral("root/Database.xml/...xml"),
             QStringLiteral("root/Database.xml/.xml"), QStringLiteral("root/Database.xml/x.xml") }) {
        // Opening for writing creates the empty file. The dotted baits are what plain joining
        // gives for refused names: "." with ".xml" is "..xml", ".." is "...xml" and an empty name
        // is ".xml".
        QFile file(dir.filePath(bait));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const Bundle bundle(dir.filePath(QStringLiteral("root")));
    const QString xml = QStringLiteral("xml");
    const QString database = QStringLiteral("Database.xml");

    const QString path = bundle.resourcePath(name, xml, database);
    QCOMPARE(path.isNull(), fileName.isNull());
    // resourcePath builds a path whether or not the file exists, while pathForResource wants the
    // file to be there. Only the baits exist so far, so this is null even for a name that has a
    // path.
    QVERIFY(bundle.pathForResource(name, xml, database).isNull());
    if (!fileName.isNull()) {
        QCOMPARE(path, data + u'/' + fileName);
        QCOMPARE(QFileInfo(path).fileName(), fileName);
        // Both sides are resolved, so a temporary folder reached through a symbolic link still
        // compares equal.
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath(), QFileInfo(data).canonicalFilePath());

        // Once a file exists at the built path, the lookup has to return that same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(bundle.pathForResource(name, xml, database), path);
    }
}

// Goes from a name with every kind of printable escape to the values in its file. The name
// attribute inside the XML is just "x", so the file is found by its escaped name alone.
void TestBundle::escapedNameReads()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Database.xml"))));
    const QString name = QStringLiteral("Stew: \"beef / lamb\" 50% \\ 50%");
    QFile file(dir.filePath(QStringLiteral("Database.xml/Stew%3A %22beef %2F lamb%22 50%25 %5C 50%25.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<food name="x"><measure amount="1.0" name="bowl" grams="250.0"/>)"
               R"(<nutrient amount="120.0" name="Energy"/></food>)");
    // The written bytes may still be buffered; closing puts them on disk before Food reads the
    // file.
    file.close();

    Food food(name, Bundle(dir.path()));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 120.0f);
    // The file lists one measure, the bowl; the other unit is one that Food offers by itself.
    QCOMPARE(food.getUnitNames().size(), 2);
}

// The committed data: one file per catalogue name and nothing else, every SR24 food under its own name.
void TestBundle::wholeCatalogue()
{
    const QStringList names = Catalogue::names();
    QCOMPARE(names.size(), 8849);

    QFile list(resourcesRoot + QStringLiteral("/catalogue.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(list.readAll()).split(u'\n');
    // The list ends with a line break, so the split leaves an empty last element. It is taken off
    // here, before the lines are compared with the names.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(names, lines);

    QSet<QString> expected;
    for (const QString &name : names)
        expected.insert(Bundle::fileNameOf(name) + QStringLiteral(".xml"));
    // A set drops duplicates, so equal sizes mean that no two names share a file.
    QCOMPARE(expected.size(), names.size());
    const QDir database(resourcesRoot + QStringLiteral("/Database.xml"));
    // Hidden and System make stray dot files and broken links count as well.
    const QStringList files = database.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(QSet<QString>(files.cbegin(), files.cend()), expected);

    // This name holds both a percent sign and a slash, so reading it needs the escaped file name.
    const QString beef = QStringLiteral("Beef, ground, 80% lean meat / 20% fat, raw");
    QVERIFY(names.contains(beef));
    Food food(beef, Bundle(resourcesRoot));
    QVERIFY(food.readXML());
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 254.0f);
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestBundle)
#include "tst_bundle.moc"
