// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/base/FloatValue.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"
#include "model/food/FoodReader.h"
#include "model/food/NutrientTable.h"

#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// Checks how a food finds its data file in a bundle, reads units and nutrients from it, scales
// them to a logged amount and unit, and goes through an archive and back. Many tests share the
// fixture bundle made here at the first call; those that write files build a bundle on a temporary
// folder. A food stays unread until a query such as getGrams or getUnitNames, while setUnit works
// on the units already held, so tests that need a unit from the file ask for the names first.
// Functions ending in _data fill the table for the test of the same name.
const Bundle &fixtures()
{
    static const Bundle bundle(QStringLiteral(ND_FIXTURES "/food"));
    return bundle;
}

// QCOMPARE on two floats is fuzzy and takes -0 for 0. Comparing the bit patterns demands the same
// float exactly.
quint32 bits(float value)
{
    return std::bit_cast<quint32>(value);
}

// Puts labels, weights and their order into one list, so that a single comparison covers all
// three; a cup of 240 g reads "1 cup=240". It goes by units(), which does not read the file, so an
// unread food gives "g=1" alone.
QStringList weightsOf(const Food &food)
{
    QStringList list;
    for (const auto &[label, weight] : food.units())
        list.append(label + u'=' + QString::number(weight));
    return list;
}

// Replaces what the file held and is true only if each byte was taken. The folder must exist, as
// QFile does not create it. The file is closed on return, so a food can read the new content
// straight after the call.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a _data slot before its test, not
// as a test of its own. No state is kept in members, so each test makes the foods it needs and can
// run alone.
class TestFood : public QObject
{
    Q_OBJECT

private slots:
    void bundleRefusesPathsOutsideTheData_data();
    void bundleRefusesPathsOutsideTheData();
    void bundleFindsAFile();

    void newFoodDefaults();
    void nutrientScalesWithTheLoggedWeight();
    void adaptingKeepsTheWeight();
    void notAdaptingKeepsTheNumber();
    void adaptingFromAnUnlistedUnitTakesWeightOne();
    void unlistedUnitWeighsNothing();
    void absentUnitCountsAsGrams();
    void unknownLabelChangesNothing();
    void zeroWeightUnitKeepsTheAmount();

    void archiveRoundTrip_data();
    void archiveRoundTrip();
    void archiveKeyOrder();
    void archiveBytesAsCborWritesThem_data();
    void archiveBytesAsCborWritesThem();
    void decodeLayouts_data();
    void decodeLayouts();
    void decodeValues_data();
    void decodeValues();
    void decodeRefusesNonFoods_data();
    void decodeRefusesNonFoods();
    void decodedFoodReadsAtFirstQuery();

    void measureLabels();
    void nutrientElements();
    void foreignElementsAreIgnored();
    void unreadableFileFails_data();
    void unreadableFileFails();
    void truncatedFileIsReadAgain();
    void missingFileIsLookedForAgain();
    void realFood();
    void allNutrientsMatchEachByName_data();
    void allNutrientsMatchEachByName();
    void allNutrientsOfRealFoods();
    void textsReadAgainReplaceTheOld();
    void nutrientTextsAsRead_data();
    void nutrientTextsAsRead();
    void nutrientGivenManyTimes();
    void readingManyAtOnce();
    void readerTellsWhy_data();
    void readerTellsWhy();
};

void TestFood::bundleRefusesPathsOutsideTheData_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("directory");
    const QString xml = QStringLiteral("xml");
    const QString dir = QStringLiteral("Database.xml");
    // Joined as it stands, this is Database.xml/../Database.xml/Test food.xml, which leads back to
    // a real fixture. Looking whether the file exists would therefore not be enough: the name
    // itself has to be refused.
    QTest::addRow("parent in name") << QStringLiteral("../Database.xml/Test food") << xml << dir;
    QTest::addRow("slash") << QStringLiteral("Database.xml/Test food") << xml << QStringLiteral(".");
    QTest::addRow("backslash") << QStringLiteral("a\\b") << xml << dir;
    QTest::addRow("dot") << QStringLiteral(".") << xml << dir;
    QTest::addRow("dot dot") << QStringLiteral("..") << xml << dir;
    QTest::addRow("empty") << QString() << xml << dir;
    // File functions that take a C string stop at the NUL, so what they open could differ from the
    // name that was asked for.
    QTest::addRow("NUL") << QStringLiteral("Test food") + QChar(0) << xml << dir;
    QTest::addRow("type with slash") << QStringLiteral("Test food") << QStringLiteral("xml/x") << dir;
    QTest::addRow("empty type") << QStringLiteral("Test food") << QString() << dir;
    QTest::addRow("directory up") << QStringLiteral("Test food") << xml << QStringLiteral("..");
    QTest::addRow("directory path") << QStringLiteral("Test food") << xml << QStringLiteral("food/Database.xml");
    QTest::addRow("not there") << QStringLiteral("No such food") << xml << dir;
    // With the type added, the name is Database.xml, the folder itself. It exists, but only a
    // regular file may be returned.
    QTest::addRow("a folder") << QStringLiteral("Database") << xml << QStringLiteral(".");
}

void TestFood::bundleRefusesPathsOutsideTheData()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, directory);
    QVERIFY(fixtures().pathForResource(name, type, directory).isNull());
    // The same relative names must not resolve from a root one level further in either.
    QVERIFY(Bundle(QStringLiteral(ND_FIXTURES "/food/Database.xml")).pathForResource(name, type, directory).isNull());
}

void TestFood::bundleFindsAFile()
{
    // Two blanks in a row, an ampersand, a per cent sign, quotes and a closing full stop all have
    // to survive the way from food name to file name.
    const QString name = QStringLiteral("Crab, cooked  & 5% 'fat'.");
    const QString path = fixtures().pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml"));
    QVERIFY(!path.isNull());
    // On disk the per cent sign is written %25, and the name's own full stop stays in front of the
    // extension, hence the two points. Canonical paths are compared so that another spelling of
    // the same place does not count as a difference.
    QCOMPARE(QFileInfo(path).canonicalFilePath(),
        QFileInfo(QStringLiteral(ND_FIXTURES "/food/Database.xml/Crab, cooked  & 5%25 'fat'..xml"))
            .canonicalFilePath());
    // A food given the plain name must get to the same file by itself. The new food stands at 100
    // g, so the result is the file's amount for 100 g.
    Food food(name, fixtures());
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 97.0f);
}

// The order of the checks matters: the getters of the first half must leave the food unread, and
// getGrams is the first call that reads. Swapping the halves would hide a getter that reads too
// early.
void TestFood::newFoodDefaults()
{
    Food food(QStringLiteral("Test food"), fixtures());
    QCOMPARE(food.curamount(), 100.0f);
    QCOMPARE(food.curunit(), QStringLiteral("g"));
    QCOMPARE(food.curunitidx(), 0);
    QVERIFY(!food.hasReadXML());
    // The unit g is there before any file is read, which lets an unread or unreadable food still
    // be weighed.
    QCOMPARE(food.units().size(), 1);
    QVERIFY(food.nutrients().isEmpty());

    QCOMPARE(food.getGrams(), 100.0f);
    QVERIFY(food.hasReadXML());
    QCOMPARE(bits(food.getAmountOfNutrient(QStringLiteral("Energy"))), bits(50.0f));
    QCOMPARE(bits(food.getAmountOfNutrient(QStringLiteral("Protein"))), bits(12.5f));
    // Amounts are kept per gram, so 0.1 is divided by 100 and then multiplied by 100 in float.
    // Rounding on the way may change the last bit, so the expected value takes the same steps
    // instead of being written as 0.1f.
    QCOMPARE(bits(food.getAmountOfNutrient(QStringLiteral("Fiber"))), bits((0.1f / 100.0f) * 100.0f));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Iron")), 0.0f);
    // Names are matched with their case: "energy" is simply not there and gives 0, as the absent
    // Iron does.
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("energy")), 0.0f);
    QCOMPARE(food.getUnitNames(),
        QStringList({ QStringLiteral("g"), QStringLiteral("1 portion"), QStringLiteral("1 cup"),
            QStringLiteral("0 cup"), QStringLiteral("1 pinch") }));
}

void TestFood::nutrientScalesWithTheLoggedWeight()
{
    Food food(QStringLiteral("Test food"), fixtures());
    // The unit is set before the file is read, so setCurunit takes a label the food does not know
    // yet. Its weight is found at the query: 2 portions of 200 g are 400 g, and at 50 per 100 g
    // the Energy is 0.5 * 400 = 200.
    food.setCurunit(QStringLiteral("1 portion"));
    food.setCuramount(2.0f);
    QCOMPARE(food.getGrams(), 400.0f);
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 200.0f);
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Protein")), 50.0f);
}

void TestFood::adaptingKeepsTheWeight()
{
    Food food(QStringLiteral("Test food"), fixtures());
    // Called for its effect, not its result: it reads the file. Without it the food would hold
    // only g, and setUnit would ignore the portion.
    food.getUnitNames();
    // Adapting keeps the weight: the new amount is the old amount times the old weight, divided by
    // the new weight. From 100 g this is 100 * 1 / 200 = 0.5 portions, and on the way back 0.5 *
    // 200 / 1 = 100.
    food.setUnit(QStringLiteral("1 portion"), 1, true);
    QCOMPARE(food.curunit(), QStringLiteral("1 portion"));
    QCOMPARE(food.curamount(), 0.5f);
    QCOMPARE(food.curunitidx(), 1);
    QCOMPARE(food.getGrams(), 100.0f);
    food.setUnit(QStringLiteral("g"), 0, true);
    QCOMPARE(food.curamount(), 100.0f);
    QCOMPARE(food.curunitidx(), 0);
}

void TestFood::notAdaptingKeepsTheNumber()
{
    Food food(QStringLiteral("Test food"), fixtures());
    food.getUnitNames();
    // Without adapting, the number stays and its meaning changes: 100 g become 100 portions of 200
    // g, or 20000 g.
    food.setUnit(QStringLiteral("1 portion"), 1, false);
    QCOMPARE(food.curunit(), QStringLiteral("1 portion"));
    QCOMPARE(food.curamount(), 100.0f);
    QCOMPARE(food.getGrams(), 20000.0f);
}

void TestFood::adaptingFromAnUnlistedUnitTakesWeightOne()
{
    Food food(QStringLiteral("Test food"), fixtures());
    food.getUnitNames();
    food.setCurunit(QStringLiteral("1 bowl"));
    food.setCuramount(3.0f);
    // The bowl is not among the units, so it counts with weight 1 when the amount is adapted: 3 *
    // 1 / 240 = 0.0125 cups. Counting it as 0 would wipe out the amount the user typed.
    food.setUnit(QStringLiteral("1 cup"), 2, true);
    QCOMPARE(bits(food.curamount()), bits(3.0f / 240.0f));

    // An absent unit is not a label either.
    food.setCurunit(QString());
    food.setCuramount(3.0f);
    // The same rule for a null unit: 3 * 1 / 200 = 0.015 portions.
    food.setUnit(QStringLiteral("1 portion"), 1, true);
    QCOMPARE(food.curamount(), 0.015f);
}

void TestFood::unlistedUnitWeighsNothing()
{
    Food food(QStringLiteral("Test food"), fixtures());
    food.setCurunit(QStringLiteral("1 bowl"));
    // Here an unlisted unit weighs 0, although setUnit counts it as 1 when it adapts. The two
    // rules are separate, so a shared lookup would have to keep both answers.
    QCOMPARE(food.getGrams(), 0.0f);
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 0.0f);
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Protein")), 0.0f);
}

void TestFood::absentUnitCountsAsGrams()
{
    Food food(QStringLiteral("Test food"), fixtures());
    // A null unit is not the same as an unlisted one: it weighs 1, so 30 of it are 30 g and hold
    // 0.5 * 30 = 15 of Energy.
    food.setCurunit(QString());
    food.setCuramount(30.0f);
    QCOMPARE(food.getGrams(), 30.0f);
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 15.0f);
}

void TestFood::unknownLabelChangesNothing()
{
    Food food(QStringLiteral("Test food"), fixtures());
    food.getUnitNames();
    // Puts the food in a state unlike the defaults, about 0.417 cups at index 2, so that a refused
    // call which reset something would show.
    food.setUnit(QStringLiteral("1 cup"), 2, true);
    const float amount = food.curamount();
    // The index passed with an unknown label must not be stored either: 7 comes in three times and
    // the index stays 2.
    food.setUnit(QStringLiteral("2 cup"), 7, true);
    // Labels are compared exactly, so one blank at the end makes another label. This holds without
    // adapting as well.
    food.setUnit(QStringLiteral("1 cup "), 7, false);
    food.setUnit(QString(), 7, false);
    QCOMPARE(food.curunit(), QStringLiteral("1 cup"));
    QCOMPARE(bits(food.curamount()), bits(amount));
    QCOMPARE(food.curunitidx(), 2);

    // setUnit works on the units as they stand and does not read.
    Food unread(QStringLiteral("Test food"), fixtures());
    // The cup is in the file, but this food still holds only g, so the label counts as unknown and
    // nothing changes.
    unread.setUnit(QStringLiteral("1 cup"), 2, true);
    QVERIFY(!unread.hasReadXML());
    QCOMPARE(unread.curunit(), QStringLiteral("g"));
    QCOMPARE(unread.curunitidx(), 0);
}

void TestFood::zeroWeightUnitKeepsTheAmount()
{
    Food food(QStringLiteral("Test food"), fixtures());
    food.getUnitNames();
    // Adapting would give 100 * 1 / 0, which is not finite, so the old amount is kept while label
    // and index still move to the pinch.
    food.setUnit(QStringLiteral("1 pinch"), 4, true);
    QCOMPARE(food.curunit(), QStringLiteral("1 pinch"));
    QCOMPARE(food.curamount(), 100.0f);
    QCOMPARE(food.curunitidx(), 4);
    QCOMPARE(food.getGrams(), 0.0f);
    // Leaving the zero-weight unit multiplies by 0, which is a finite answer and is taken.
    food.setUnit(QStringLiteral("g"), 0, true);
    QCOMPARE(food.curamount(), 0.0f);
}

// These rows serve two tests: archiveBytesAsCborWritesThem_data calls this function to begin its
// own table. A new column here has to be fetched or filled there too.
void TestFood::archiveRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<qint32>("index");
    QTest::addRow("tenth") << QStringLiteral("Bananas, raw") << 0.1f << QStringLiteral("1 cup, mashed") << 3;
    QTest::addRow("third") << QStringLiteral("Crab, cooked  & 5% 'fat'.") << 1.0f / 3.0f << QStringLiteral("g") << 0;
    // A null unit, an amount of -0 and an index that fits no unit. The setters and the archive
    // take the index as it is and do not hold it against the list of units.
    QTest::addRow("no unit") << QStringLiteral("Käse") << -0.0f << QString() << -1;
    // This unit is empty but not null, and it has to come back that way, because a null unit
    // counts as grams. The amount is the smallest float above 0.
    QTest::addRow("extremes") << QStringLiteral("x") << std::numeric_limits<float>::denorm_min() << QStringLiteral("")
                              << std::numeric_limits<qint32>::min();
    QTest::addRow("largest") << QStringLiteral("y") << std::numeric_limits<float>::max() << QStringLiteral("2 oz")
                             << std::numeric_limits<qint32>::max();
}

void TestFood::archiveRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(float, amount);
    QFETCH(QString, unit);
    QFETCH(qint32, index);

    Food food(name, fixtures());
    food.setCuramount(amount);
    food.setCurunit(unit);
    food.setCurunitidx(index);
    // initWithCoder gives a null pointer for bytes that are no food, so the result is checked
    // before it is used.
    const std::unique_ptr<Food> decoded = Food::initWithCoder(food.encodeWithCoder(), fixtures());
    QVERIFY(decoded);
    QCOMPARE(decoded->name(), name);
    QCOMPARE(bits(decoded->curamount()), bits(amount));
    // QString treats null and empty as equal, so the comparison of the units alone would not
    // notice one turning into the other.
    QCOMPARE(decoded->curunit().isNull(), unit.isNull());
    QCOMPARE(decoded->curunit(), unit);
    QCOMPARE(decoded->curunitidx(), index);
    // Decoding does not look for the data file, so foods without one, such as x and y, can be
    // restored as well.
    QVERIFY(!decoded->hasReadXML());
}

void TestFood::archiveKeyOrder()
{
    Food food(QStringLiteral("Test food"), fixtures());
    // Without a unit, the archive shows how an absent one is written: the key stays and its value
    // is null.
    food.setCurunit(QString());
    const QByteArray archive = food.encodeWithCoder();

    // Read as a stream, the archive shows its keys in the order of the bytes and the type each
    // value was written with.
    QCborStreamReader reader(archive);
    QVERIFY(reader.isMap());
    QVERIFY(reader.enterContainer());
    QStringList keys;
    QList<QCborStreamReader::Type> types;
    while (reader.hasNext()) {
        QVERIFY(reader.isString());
        QString key;
        // CBOR text can come in several chunks, so the key is put together until the status is no
        // longer Ok. That last call also moves the reader past the key, which is why type() below
        // tells of the value.
        for (auto chunk = reader.readString(); chunk.status == QCborStreamReader::Ok; chunk = reader.readString())
            key += chunk.data;
        keys.append(key);
        types.append(reader.type());
        // Steps over the value without decoding it. Without this step the next round would take
        // the value for a key.
        QVERIFY(reader.next());
    }
    QVERIFY(reader.leaveContainer());
    // The reader has used up all bytes, so nothing follows the map. The decoder refuses an archive
    // with a trailing byte.
    QCOMPARE(reader.currentOffset(), archive.size());
    QCOMPARE(keys,
        QStringList(
            { QStringLiteral("name"), QStringLiteral("amount"), QStringLiteral("unit"), QStringLiteral("unitidx") }));
    // The amount has to be a Float and not a Double, which keeps its exact bits at half the size.
    // A null in CBOR belongs to the simple types.
    QCOMPARE(types,
        QList<QCborStreamReader::Type>({ QCborStreamReader::String, QCborStreamReader::Float,
            QCborStreamReader::SimpleType, QCborStreamReader::UnsignedInteger }));
    // A missing key would give an undefined value, for which isNull is false. This line therefore
    // proves that the key is there and holds null.
    QVERIFY(QCborValue::fromCbor(archive).toMap().value(QStringLiteral("unit")).isNull());
}

void TestFood::archiveBytesAsCborWritesThem_data()
{
    // This call comes first because it also declares the columns, which must exist before a row is
    // added.
    archiveRoundTrip_data();
    // Each length and number at the edge of a longer head, names beyond ASCII and a lone surrogate.
    for (const int length : { 23, 24, 255, 256, 65535, 65536 })
        QTest::addRow("name of %d bytes", length) << QString(length, u'n') << 1.0f << QStringLiteral("g") << 0;
    // The length counts UTF-8 bytes, not characters: 20 letters make 40 bytes and 12 make 24.
    // Counted as characters, both would fit the short head and the bytes would come out wrong.
    QTest::addRow("two-byte characters") << QString(20, u'ä') << 1.0f << QString(12, u'é') << 1;
    QTest::addRow("lone surrogate") << QString(QChar(0xd800)) + u'a' << 1.0f << QStringLiteral("g") << 0;
    QTest::addRow("NaN") << QStringLiteral("a") << std::numeric_limits<float>::quiet_NaN() << QStringLiteral("g") << 0;
    QTest::addRow("infinite") << QStringLiteral("a") << std::numeric_limits<float>::infinity() << QString() << 0;
    // CBOR stores a negative number n as -1 - n, so the steps lie one further out: -24 is stored
    // as 23 and fits the first byte, while -25 is stored as 24 and needs another. In the same way
    // -256 gives 255 and -257 gives 256.
    for (const qint32 index : { 23, 24, 255, 256, 65535, 65536, -24, -25, -256, -257, -65537 })
        QTest::addRow("index %d", index) << QStringLiteral("a") << 2.0f << QStringLiteral("1 cup") << index;
}

void TestFood::archiveBytesAsCborWritesThem()
{
    QFETCH(QString, name);
    QFETCH(float, amount);
    QFETCH(QString, unit);
    QFETCH(qint32, index);

    Food food(name, fixtures());
    food.setCuramount(amount);
    food.setCurunit(unit);
    food.setCurunitidx(index);
    const QByteArray archive = food.encodeWithCoder();
    // Two ways of writing the archive have to agree byte for byte: the one that foods use and the
    // one that goes through a CBOR map. A change of layout must be made in both. Hex makes a
    // difference readable in the test log.
    QCOMPARE(archive.toHex(), FoodArchive::encodeAsCborMap(food).toHex());
    const std::unique_ptr<Food> decoded = Food::initWithCoder(archive, fixtures());
    QVERIFY(decoded);
    // The expected name goes through UTF-8 as well, because a lone surrogate has no UTF-8 form and
    // cannot come back as it was.
    QCOMPARE(decoded->name(), QString::fromUtf8(name.toUtf8()));
    QCOMPARE(decoded->curunit().isNull(), unit.isNull());
    QCOMPARE(decoded->curunitidx(), index);
    // What is read back is written back as it was (an amount that is not finite reads as 0).
    if (std::isfinite(amount))
        QCOMPARE(decoded->encodeWithCoder().toHex(), archive.toHex());
}

void TestFood::decodeLayouts_data()
{
    // The program's own layout with each field in another form than it writes, which a reader takes as well.
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<bool>("food");
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<qint32>("index");
    const QByteArray name = QByteArray::fromHex("a4646e616d65");
    const QByteArray amount = QByteArray::fromHex("66616d6f756e74");
    const QByteArray two = QByteArray::fromHex("fa40000000");
    const QByteArray unit = QByteArray::fromHex("64756e6974");
    const QByteArray index = QByteArray::fromHex("67756e6974696478");
    const QByteArray a = QByteArray::fromHex("6161");
    const QByteArray g = QByteArray::fromHex("6167");
    // Joins the four keys with the given values in the order the program writes them, so a row
    // changes only the value it is about.
    const auto archive = [&](const QByteArray &n, const QByteArray &amt, const QByteArray &u, const QByteArray &i) {
        return name + n + amount + amt + unit + u + index + i;
    };
    // A null string, which a literal "" is not. The test compares isNull, so the two must be kept
    // apart in the table.
    const QString noUnit;
    QTest::addRow("as written") << archive(a, two, g, "\x01") << true << "a" << 2.0f << "g" << 1;
    QTest::addRow("long length form") << archive(QByteArray::fromHex("780161"), two, g, QByteArray::fromHex("1801"))
                                      << true << "a" << 2.0f << "g" << 1;
    QTest::addRow("double amount") << archive(a, QByteArray::fromHex("fb4004000000000000"), g, "\x01") << true << "a"
                                   << 2.5f << "g" << 1;
    QTest::addRow("half amount") << archive(a, QByteArray::fromHex("f94000"), g, "\x01") << true << "a" << 2.0f << "g"
                                 << 1;
    QTest::addRow("empty unit") << archive(a, two, QByteArray::fromHex("60"), "\x01") << true << "a" << 2.0f << "" << 1;
    QTest::addRow("null unit") << archive(a, two, QByteArray::fromHex("f6"), "\x01") << true << "a" << 2.0f << noUnit
                               << 1;
    QTest::addRow("empty name") << archive(QByteArray::fromHex("60"), two, g, "\x01") << true << "" << 2.0f << "g" << 1;
    QTest::addRow("UTF-8 name") << archive(QByteArray::fromHex("62c3a4"), two, g, "\x01") << true << "ä" << 2.0f << "g"
                                << 1;
    // An integer that does not even fit qint64 gives index 0. One that fits qint64 but not qint32
    // goes to the nearest limit instead, as the rows for qint32 show.
    QTest::addRow("index beyond qint64") << archive(a, two, g, QByteArray::fromHex("1bffffffffffffffff")) << true << "a"
                                         << 2.0f << "g" << 0;
    QTest::addRow("index below qint64") << archive(a, two, g, QByteArray::fromHex("3bffffffffffffffff")) << true << "a"
                                        << 2.0f << "g" << 0;
    QTest::addRow("index beyond qint32") << archive(a, two, g, QByteArray::fromHex("1b0000010000000000")) << true << "a"
                                         << 2.0f << "g" << std::numeric_limits<qint32>::max();
    QTest::addRow("index below qint32") << archive(a, two, g, QByteArray::fromHex("3b0000010000000000")) << true << "a"
                                        << 2.0f << "g" << std::numeric_limits<qint32>::min();
    QTest::addRow("amount beyond float") << archive(a, QByteArray::fromHex("fa7f800000"), g, "\x01") << true << "a"
                                         << 0.0f << "g" << 1;
    // A fault in the name refuses the whole archive, while an unusable amount or index merely
    // becomes 0. The columns after false are fillers that the test does not look at.
    QTest::addRow("invalid UTF-8 name") << archive(QByteArray::fromHex("61ff"), two, g, "\x01") << false << "" << 0.0f
                                        << "" << 0;
    QTest::addRow("surrogate in UTF-8") << archive(QByteArray::fromHex("63eda080"), two, g, "\x01") << false << ""
                                        << 0.0f << "" << 0;
    QTest::addRow("overlong UTF-8") << archive(QByteArray::fromHex("62c1a1"), two, g, "\x01") << false << "" << 0.0f
                                    << "" << 0;
    QTest::addRow("name longer than the bytes")
        << archive(QByteArray::fromHex("7801"), two, g, "\x01") << false << "" << 0.0f << "" << 0;
    QTest::addRow("trailing byte") << archive(a, two, g, "\x01") + '\0' << false << "" << 0.0f << "" << 0;
}

void TestFood::decodeLayouts()
{
    QFETCH(QByteArray, archive);
    QFETCH(bool, food);
    const std::unique_ptr<Food> decoded = Food::initWithCoder(archive, fixtures());
    QCOMPARE(bool(decoded), food);
    // A refused archive ends the test here, as there is no food to compare and the rest of the row
    // means nothing.
    if (!decoded)
        return;
    QFETCH(QString, name);
    QFETCH(float, amount);
    QFETCH(QString, unit);
    QFETCH(qint32, index);
    QCOMPARE(decoded->name(), name);
    QCOMPARE(bits(decoded->curamount()), bits(amount));
    QCOMPARE(decoded->curunit().isNull(), unit.isNull());
    QCOMPARE(decoded->curunit(), unit);
    QCOMPARE(decoded->curunitidx(), index);
}

// The archives are built as maps, which makes it easy to leave out keys or give values of other
// types. Each keeps the name "a", since the test expects that name for all rows.
void TestFood::decodeValues_data()
{
    QTest::addColumn<QCborMap>("archive");
    QTest::addColumn<float>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<qint32>("index");
    const QString name = QStringLiteral("name");
    const QString amount = QStringLiteral("amount");
    const QString unit = QStringLiteral("unit");
    const QString index = QStringLiteral("unitidx");
    // Finite as a double, but infinite once turned into a float. The check for a finite amount
    // must therefore hold for the float as well.
    const double huge = 1e300;

    // The name is the only key a food needs. Without the others the amount is 0 and the unit null,
    // not the 100 and g of a new food.
    QTest::addRow("name only") << QCborMap { { name, "a" } } << 0.0f << QString() << 0;
    QTest::addRow("null unit") << QCborMap { { name, "a" }, { amount, 2.5 }, { unit, nullptr }, { index, 2 } } << 2.5f
                               << QString() << 2;
    QTest::addRow("integer amount") << QCborMap { { name, "a" }, { amount, 3 }, { unit, "g" } } << 3.0f
                                    << QStringLiteral("g") << 0;
    // A text amount is read up to the first character that does not belong to the number, so the
    // "g" after the blank does no harm.
    QTest::addRow("text amount") << QCborMap { { name, "a" }, { amount, "12.5 g" } } << 12.5f << QString() << 0;
    QTest::addRow("double beyond float") << QCborMap { { name, "a" }, { amount, huge } } << 0.0f << QString() << 0;
    QTest::addRow("NaN amount") << QCborMap { { name, "a" }, { amount, qQNaN() } } << 0.0f << QString() << 0;
    QTest::addRow("infinite amount") << QCborMap { { name, "a" }, { amount, qInf() } } << 0.0f << QString() << 0;
    QTest::addRow("text beyond float") << QCborMap { { name, "a" }, { amount, "1e40" } } << 0.0f << QString() << 0;
    // A boolean does not count as a number: true gives 0 and not 1.
    QTest::addRow("boolean amount") << QCborMap { { name, "a" }, { amount, true } } << 0.0f << QString() << 0;
    QTest::addRow("unit of other type") << QCborMap { { name, "a" }, { unit, 5 } } << 0.0f << QString() << 0;
    // A fraction is cut off toward zero, so -2.9 gives -2; rounding would give -3.
    QTest::addRow("double index") << QCborMap { { name, "a" }, { index, -2.9 } } << 0.0f << QString() << -2;
    // The value is 2 to the power of 40, or 1099511627776, and is held at 2147483647. Plain
    // narrowing would keep the low 32 bits, which are 0.
    QTest::addRow("index beyond qint32") << QCborMap { { name, "a" }, { index, qint64(1) << 40 } } << 0.0f << QString()
                                         << std::numeric_limits<qint32>::max();
    QTest::addRow("index below qint32") << QCborMap { { name, "a" }, { index, -(qint64(1) << 40) } } << 0.0f
                                        << QString() << std::numeric_limits<qint32>::min();
    // 1e20 lies beyond qint64, which ends near 9.2e18. Such a double gives 0 and is not held at
    // the limit.
    QTest::addRow("huge double index") << QCborMap { { name, "a" }, { index, 1e20 } } << 0.0f << QString() << 0;
    // Unlike the amount, an index given as text is not read as a number.
    QTest::addRow("text index") << QCborMap { { name, "a" }, { index, "3" } } << 0.0f << QString() << 0;
}

void TestFood::decodeValues()
{
    QFETCH(QCborMap, archive);
    QFETCH(float, amount);
    QFETCH(QString, unit);
    QFETCH(qint32, index);
    const std::unique_ptr<Food> food = Food::initWithCoder(archive.toCborValue().toCbor(), fixtures());
    QVERIFY(food);
    QCOMPARE(food->name(), QStringLiteral("a"));
    QCOMPARE(bits(food->curamount()), bits(amount));
    QCOMPARE(food->curunit().isNull(), unit.isNull());
    QCOMPARE(food->curunit(), unit);
    QCOMPARE(food->curunitidx(), index);
}

void TestFood::decodeRefusesNonFoods_data()
{
    QTest::addColumn<QByteArray>("archive");
    // The smallest archive that is a food. The rows that cut it short or add a byte spoil this
    // one, so their damage is the sole reason for the refusal.
    const QByteArray food = QCborMap { { QStringLiteral("name"), "a" } }.toCborValue().toCbor();
    QTest::addRow("empty") << QByteArray();
    // The length is given because the second byte is 0, where a plain C string would end.
    QTest::addRow("garbage") << QByteArray("\xff\x00garbage", 9);
    QTest::addRow("cut short") << food.left(food.size() - 1);
    QTest::addRow("trailing byte") << food + QByteArray(1, '\0');
    QTest::addRow("array") << QCborValue(QCborArray { "name", "a" }).toCbor();
    QTest::addRow("text") << QCborValue(QStringLiteral("a")).toCbor();
    QTest::addRow("nameless") << QCborMap { { QStringLiteral("amount"), 1.0 } }.toCborValue().toCbor();
    QTest::addRow("name not text") << QCborMap { { QStringLiteral("name"), 7 } }.toCborValue().toCbor();
    // Byte strings and text are separate types in CBOR, and a name has to be text.
    QTest::addRow("name as bytes") << QCborMap { { QStringLiteral("name"), QByteArray("a") } }.toCborValue().toCbor();
}

void TestFood::decodeRefusesNonFoods()
{
    QFETCH(QByteArray, archive);
    QVERIFY(!Food::initWithCoder(archive, fixtures()));
}

void TestFood::decodedFoodReadsAtFirstQuery()
{
    Food food(QStringLiteral("Test food"), fixtures());
    food.getUnitNames();
    // Without adapting the food now stands at 100 cups, which is 24000 g.
    food.setUnit(QStringLiteral("1 cup"), 2, false);
    const std::unique_ptr<Food> decoded = Food::initWithCoder(food.encodeWithCoder(), fixtures());
    QVERIFY(decoded);
    QVERIFY(!decoded->hasReadXML());
    // The decoded food carries the label "1 cup" but holds only the unit g. The cup gets its
    // weight when the first query reads the file: 100 * 240 * 0.5 = 12000.
    QCOMPARE(decoded->units().size(), 1);
    QVERIFY(decoded->nutrients().isEmpty());
    QCOMPARE(decoded->getAmountOfNutrient(QStringLiteral("Energy")), 12000.0f);
    QVERIFY(decoded->hasReadXML());
}

void TestFood::measureLabels()
{
    Food food(QStringLiteral("Test food"), fixtures());
    food.getUnitNames();
    // A label holds the measure's number rounded to a whole one, so the half cup is stored as "0
    // cup" and keeps its weight of 120. Archives hold these labels, so another rounding would
    // leave the logged units of old foods unlisted.
    QCOMPARE(weightsOf(food),
        QStringList({ QStringLiteral("g=1"), QStringLiteral("1 portion=200"), QStringLiteral("1 cup=240"),
            QStringLiteral("0 cup=120"), QStringLiteral("1 pinch=0") }));
    // The label stays as stored; a person reads the measure as the file gives it.
    QCOMPARE(food.shownUnit(QStringLiteral("0 cup")), QStringLiteral("½ cup"));
    QCOMPARE(food.shownUnit(QStringLiteral("1 cup")), QStringLiteral("1 cup"));
    QCOMPARE(food.shownUnit(QStringLiteral("g")), QStringLiteral("g"));
    // A label without a form of its own comes back unchanged, even if the food has no such unit.
    QCOMPARE(food.shownUnit(QStringLiteral("2 cup")), QStringLiteral("2 cup"));

    // Halves round to even as C's "%.0f" does; a large amount keeps every digit.
    Food odd(QStringLiteral("Odd elements"), fixtures());
    QVERIFY(odd.readXML());
    // The last label is "0 " with a blank at its end: a measure whose name is empty still gets the
    // blank between number and name.
    QCOMPARE(weightsOf(odd), QStringList({ QStringLiteral("g=1"), QStringLiteral("2 x=30"), QStringLiteral("0 =5") }));
    // 3.5 lies halfway and goes to the even 4, and -0.4 keeps its sign as "-0". 1e30 is spelled
    // out as the nearest float, hence the odd digits, and 1e40 is too large for a float and gives
    // "inf".
    const struct
    {
        const char *amount;
        const char *label;
    } cases[] = { { "3.5", "4 y" }, { "-0.4", "-0 y" }, { "1e30", "1000000015047466219876688855040 y" },
        { "1e40", "inf y" } };
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Database.xml")));
    for (const auto &c : cases) {
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Database.xml/Measure.xml")),
            QByteArray("<food><measure amount=\"") + c.amount + "\" name=\"y\" grams=\"7\"/></food>"));
        // Each case needs a new food, since one that has read its file keeps what it has and would
        // miss the rewritten file.
        Food food(QStringLiteral("Measure"), Bundle(dir.path()));
        QVERIFY(food.readXML());
        // The unit g comes first, so the measure from the file is the last entry.
        QCOMPARE(food.units().back().first, QString::fromLatin1(c.label));
    }
    // A label read again takes the later measure's form with its weight.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("Database.xml/Measure.xml")),
        "<food><measure amount=\"0.25\" name=\"cup\" grams=\"7\"/><measure amount=\"0.33\" name=\"cup\" "
        "grams=\"9\"/><measure amount=\"2.5\" name=\"tbsp\" grams=\"30\"/></food>"));
    Food twice(QStringLiteral("Measure"), Bundle(dir.path()));
    QVERIFY(twice.readXML());
    // 0.25 and 0.33 both round to 0 and share the label "0 cup". The entry keeps its place, and
    // the later weight of 9 replaces the 7, so there is no second entry.
    QCOMPARE(weightsOf(twice),
        QStringList({ QStringLiteral("g=1"), QStringLiteral("0 cup=9"), QStringLiteral("2 tbsp=30") }));
    QCOMPARE(twice.shownUnit(QStringLiteral("0 cup")), QStringLiteral("⅓ cup"));
    // The label rounds 2.5 to the even 2, while the shown form still tells of the half.
    QCOMPARE(twice.shownUnit(QStringLiteral("2 tbsp")), QStringLiteral("2½ tbsp"));
}

void TestFood::nutrientElements()
{
    Food food(QStringLiteral("Odd elements"), fixtures());
    food.getUnitNames();
    QVERIFY(food.hasReadXML());
    // Sodium is set and then removed by an element without amount; a nameless nutrient is passed over.
    QCOMPARE(food.nutrients().size(), 1);
    QCOMPARE(food.nutrients().value(QStringLiteral("Iron")), QStringLiteral("2.7"));
    // The amount goes through a value per gram, so the division comes before the multiplication.
    // In float the order can change the last bit.
    QCOMPARE(bits(food.getAmountOfNutrient(QStringLiteral("Iron"))), bits(2.7f / 100.0f * 100.0f));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Sodium")), 0.0f);
}

void TestFood::foreignElementsAreIgnored()
{
    Food food(QStringLiteral("Odd elements"), fixtures());
    // The checks below look for things that must be absent. A failed read would pass them too, so
    // the read has to succeed first.
    QVERIFY(food.readXML());
    QVERIFY(!food.getUnitNames().contains(QStringLiteral("1 ignored")));
    QVERIFY(!food.getUnitNames().contains(QStringLiteral("1 prefixed")));
    QVERIFY(!food.nutrients().contains(QStringLiteral("Zinc")));
}

void TestFood::unreadableFileFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("entity expansion") << QStringLiteral("Laughs");
    QTest::addRow("empty file") << QStringLiteral("Empty");
    QTest::addRow("no file") << QStringLiteral("No such food");
}

void TestFood::unreadableFileFails()
{
    QFETCH(QString, name);
    Food food(name, fixtures());
    QVERIFY(!food.readXML());
    QVERIFY(!food.hasReadXML());
    // A failed read leaves the food usable: it keeps g, and 100 g still weigh 100.
    QCOMPARE(food.getUnitNames(), QStringList { QStringLiteral("g") });
    QCOMPARE(food.getGrams(), 100.0f);
    // The two queries above tried to read again. Checking once more shows that repeated failure
    // does not count as a read.
    QVERIFY(!food.hasReadXML());
}

void TestFood::truncatedFileIsReadAgain()
{
    Food fixture(QStringLiteral("Truncated"), fixtures());
    // What stands before the break is used: Energy and the cup are both there. The food is still
    // not marked as read, so the next query goes to the file again.
    QCOMPARE(fixture.getAmountOfNutrient(QStringLiteral("Energy")), 89.0f);
    QVERIFY(!fixture.hasReadXML());
    QCOMPARE(weightsOf(fixture), QStringList({ QStringLiteral("g=1"), QStringLiteral("1 cup=240") }));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Database.xml")));
    const QString path = dir.filePath(QStringLiteral("Database.xml/Truncated.xml"));
    QFile original(QStringLiteral(ND_FIXTURES "/food/Database.xml/Truncated.xml"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray content = original.readAll();
    QVERIFY(writeFile(path, content));

    // A copy in a temporary folder is needed because the content changes during the test. The
    // first query takes in the old values.
    Food food(QStringLiteral("Truncated"), Bundle(dir.path()));
    QCOMPARE(food.getUnitNames(), QStringList({ QStringLiteral("g"), QStringLiteral("1 cup") }));
    QVERIFY(!food.hasReadXML());
    // The file stays broken off and only its values change. The quotes around 89 keep the
    // replacement from touching those digits inside another number.
    content.replace("240", "250").replace("\"89\"", "\"90\"");
    QVERIFY(writeFile(path, content));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 90.0f);
    QVERIFY(!food.hasReadXML());
    // The second read replaces the units of the first: the cup appears once, with its new weight.
    // weightsOf does not read, so this is the outcome of the query before.
    QCOMPARE(weightsOf(food), QStringList({ QStringLiteral("g=1"), QStringLiteral("1 cup=250") }));
}

void TestFood::missingFileIsLookedForAgain()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Database.xml")));
    // The food is made while its file is missing, which is no error: queries answer 0 and g until
    // the file turns up.
    Food food(QStringLiteral("Late food"), Bundle(dir.path()));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 0.0f);
    QCOMPARE(food.getUnitNames(), QStringList { QStringLiteral("g") });
    QVERIFY(!food.hasReadXML());

    QVERIFY(writeFile(dir.filePath(QStringLiteral("Database.xml/Late food.xml")),
        "<food><measure amount=\"1\" name=\"cup\" grams=\"240\"/>"
        "<nutrient name=\"Energy\" amount=\"61\"/></food>"));
    // The same food object finds the file at its next query. Remembering that the file was missing
    // would leave the answer at 0.
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 61.0f);
    QVERIFY(food.hasReadXML());
    QCOMPARE(food.getUnitNames(), QStringList({ QStringLiteral("g"), QStringLiteral("1 cup") }));

    // Once read, the food keeps what it has even when its file goes away.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Database.xml/Late food.xml"))));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 61.0f);
}

void TestFood::realFood()
{
    const QString name = QStringLiteral("Bananas, raw");
    // The full data need not be present to run the tests. Without this food's file the test is
    // skipped rather than failed.
    if (Bundle::mainBundle().pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml")).isNull())
        QSKIP("the food data are not in resources/Database.xml");
    Food food(name, Bundle::mainBundle());
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 89.0f);
    QVERIFY(food.hasReadXML());
    const QStringList units = food.getUnitNames();
    QCOMPARE(units.front(), QStringLiteral("g"));
    QVERIFY(units.size() > 1);
    // Starts at 1 because g is the one label without a number and a blank. The names and units()
    // share one order, so the index fits both.
    for (qsizetype i = 1; i < units.size(); ++i) {
        QVERIFY2(units.at(i).contains(u' '), qPrintable(units.at(i)));
        QVERIFY(food.units().at(i).second > 0.0f);
    }
}

namespace {

// Every index, each way: the array, the index and the name agree bit for bit.
bool amountsAgree(Food &food, QString *mismatch)
{
    // The array comes first, so for an unread food this call is the one that reads the file. The
    // callers have set amount and unit before.
    const std::array<float, NutrientTable::count> amounts = food.getAmountsOfNutrients();
    for (int i = 0; i < NutrientTable::count; ++i) {
        const float byName = food.getAmountOfNutrient(NutrientTable::name(i));
        // Comparing bits tells -0 from 0 and also lets a NaN match the same NaN, which == would
        // refuse. The text in mismatch is written only when this function returns false.
        if (bits(amounts[size_t(i)]) != bits(byName) || bits(food.getAmountOfNutrient(i)) != bits(byName)) {
            *mismatch = QStringLiteral("%1 in %2 %3: %4, %5 by index, %6 by name")
                            .arg(NutrientTable::name(i), QString::number(food.curamount()), food.curunit())
                            .arg(amounts[size_t(i)])
                            .arg(food.getAmountOfNutrient(i))
                            .arg(byName);
            return false;
        }
    }
    return true;
}

} // namespace

void TestFood::allNutrientsMatchEachByName_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("amount");
    QTest::addColumn<QString>("unit");
    const QString food = QStringLiteral(ND_FIXTURES "/food");
    const QString bad = QStringLiteral(ND_FIXTURES "/bad");
    QTest::addRow("unread, grams") << food << QStringLiteral("Test food") << 100.0f << QStringLiteral("g");
    QTest::addRow("portion") << food << QStringLiteral("Test food") << 2.5f << QStringLiteral("1 portion");
    // Absent nutrients give +0 where a present 0 in negative grams gives -0, and zero grams make NaN of infinities.
    QTest::addRow("negative") << food << QStringLiteral("Test food") << -3.0f << QStringLiteral("1 cup");
    QTest::addRow("no unit") << food << QStringLiteral("Test food") << 7.0f << QString();
    QTest::addRow("unlisted unit") << food << QStringLiteral("Test food") << 7.0f << QStringLiteral("1 bowl");
    QTest::addRow("zero weight") << food << QStringLiteral("Test food") << 1.0f << QStringLiteral("1 pinch");
    QTest::addRow("bad numbers") << bad << QStringLiteral("Bad numbers") << -1.0f << QStringLiteral("g");
    QTest::addRow("bad numbers, no weight") << bad << QStringLiteral("Bad numbers") << 1.0f << QStringLiteral("1 abc");
    QTest::addRow("bad numbers, infinite")
        << bad << QStringLiteral("Bad numbers") << 2.0f << QStringLiteral("inf huge");
    // Sodium is set and then removed in this file, so all three ways must give 0 for it, with no
    // value left over in the array.
    QTest::addRow("removed nutrient") << food << QStringLiteral("Odd elements") << 1.0f << QStringLiteral("2 x");
    // A broken-off file is read again by each query, so the values must also come out alike from
    // one read to the next.
    QTest::addRow("truncated") << food << QStringLiteral("Truncated") << 3.0f << QStringLiteral("1 cup");
    QTest::addRow("no file") << food << QStringLiteral("No such food") << 3.0f << QStringLiteral("g");
}

void TestFood::allNutrientsMatchEachByName()
{
    QFETCH(QString, root);
    QFETCH(QString, name);
    QFETCH(float, amount);
    QFETCH(QString, unit);
    Food food(name, Bundle(root));
    // Amount and unit are set before any read, so the unit's weight has to be found after the file
    // is in.
    food.setCuramount(amount);
    food.setCurunit(unit);
    QString mismatch;
    QVERIFY2(amountsAgree(food, &mismatch), qPrintable(mismatch));
    // One step outside the range on either side gives 0, so callers may pass an index that was not
    // found.
    QCOMPARE(food.getAmountOfNutrient(-1), 0.0f);
    QCOMPARE(food.getAmountOfNutrient(NutrientTable::count), 0.0f);
}

void TestFood::allNutrientsOfRealFoods()
{
    const QStringList names = Catalogue::names();
    // The first name of the catalogue stands for the whole data set: if its file is missing, the
    // test is skipped.
    if (Bundle::mainBundle()
            .pathForResource(names.value(0), QStringLiteral("xml"), QStringLiteral("Database.xml"))
            .isNull())
        QSKIP("the food data are not in resources/Database.xml");
    // Every 25th food of the catalogue in every one of its units, at an amount with a long binary fraction.
    int checked = 0;
    for (qsizetype n = 0; n < names.size(); n += 25) {
        Food food(names.at(n), Bundle::mainBundle());
        const QStringList units = food.getUnitNames();
        QVERIFY2(food.hasReadXML(), qPrintable(names.at(n)));
        for (const QString &unit : units) {
            food.setCurunit(unit);
            // Division by 7 leaves a fraction that a float has to round, so a different order of
            // the multiplications would show in the last bits. The remainder keeps the amount
            // below 143; for n = 25 it is about 3.67.
            food.setCuramount(float(n % 997) / 7.0f + 0.1f);
            QString mismatch;
            QVERIFY2(amountsAgree(food, &mismatch), qPrintable(names.at(n) + QStringLiteral(": ") + mismatch));
            ++checked;
        }
    }
    // Each food checked must count at least its g, so this fails if the loops did less work than
    // the names call for.
    QVERIFY(checked > names.size() / 25);
}

void TestFood::readingManyAtOnce()
{
    const QStringList names = Catalogue::names();
    if (Bundle::mainBundle()
            .pathForResource(names.value(0), QStringLiteral("xml"), QStringLiteral("Database.xml"))
            .isNull())
        QSKIP("the food data are not in resources/Database.xml");
    // Enough foods for several threads, one without a file and one read before: each ends as if read alone.
    std::vector<std::unique_ptr<Food>> foods;
    for (qsizetype n = 0; n < names.size(); n += 19)
        foods.push_back(std::make_unique<Food>(names.at(n), Bundle::mainBundle()));
    foods.push_back(std::make_unique<Food>(QStringLiteral("No such food"), Bundle::mainBundle()));
    // The food read beforehand also gets a null unit, to show that reading the others leaves its
    // state alone.
    foods.front()->setCurunit(QString());
    QVERIFY(foods.front()->readXML());
    std::vector<Food *> list;
    for (const auto &food : foods)
        list.push_back(food.get());
    // The foods are looked at right after this call, so it may not return while a read is still
    // running.
    Food::readXMLOfEach(list);
    for (const auto &food : foods) {
        // A second food of the same name, read alone in this thread, is the measure for the one
        // read along with the others.
        Food alone(food->name(), Bundle::mainBundle());
        QCOMPARE(food->hasReadXML(), alone.readXML());
        QCOMPARE(weightsOf(*food), weightsOf(alone));
        QCOMPARE(food->nutrients(), alone.nutrients());
        // The first food has no unit while the others have g. The amounts depend on the unit, so
        // it is copied before they are compared.
        alone.setCurunit(food->curunit());
        QCOMPARE(food->getAmountsOfNutrients(), alone.getAmountsOfNutrients());
    }
    QVERIFY(!foods.back()->hasReadXML());
}

void TestFood::textsReadAgainReplaceTheOld()
{
    // A read that fails is tried again at the next query; texts that come back longer or shorter replace the old.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Database.xml")));
    const QString path = dir.filePath(QStringLiteral("Database.xml/Changing.xml"));
    // With whole false the text ends inside a tag: the values before it are taken, but the read
    // fails and the next query reads again. With whole true the read succeeds and is the last one.
    const auto file = [](const char *energy, const char *protein, bool whole) {
        return QByteArray("<food><nutrient name=\"Energy\" amount=\"") + energy
            + "\"/><nutrient name=\"Lycopene\" amount=\"" + protein + "\"/><nutrient name=\"Protein\" amount=\""
            + protein + "\"/>" + (whole ? "</food>" : "<nutrient");
    };
    Food food(QStringLiteral("Changing"), Bundle(dir.path()));
    QVERIFY(writeFile(path, file("5", "1.25", false)));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 5.0f);
    // The Energy text grows from 1 to 6 characters while the other two shrink from 4 to 1. Texts
    // kept at their old place or length would run into each other.
    QVERIFY(writeFile(path, file("1234.5", "2", false)));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Protein")), 2.0f);
    QVERIFY(writeFile(path, file("7", "300", true)));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Energy")), 7.0f);
    QVERIFY(food.hasReadXML());
    // The extra parentheses keep the commas of the list from being taken for separate arguments of
    // the macro.
    QCOMPARE(food.nutrients(),
        (QHash<QString, QString> { { QStringLiteral("Energy"), QStringLiteral("7") },
            { QStringLiteral("Lycopene"), QStringLiteral("300") },
            { QStringLiteral("Protein"), QStringLiteral("300") } }));
    QCOMPARE(food.getAmountOfNutrient(QStringLiteral("Lycopene")), 300.0f);
    QCOMPARE(food.getAmountsOfNutrients()[size_t(NutrientTable::indexOf(QStringLiteral("Protein")))], 300.0f);
}

void TestFood::nutrientTextsAsRead_data()
{
    // Texts that the shortest form of their number gives again, and texts that it does not.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("later");
    QTest::addRow("plain") << QByteArray("275.0") << QByteArray("0.0060");
    QTest::addRow("trailing zero") << QByteArray("0.0060") << QByteArray("0.021");
    // Both texts mean the number 5, yet each has to come back as it was written. The number alone
    // cannot tell which of them stood in the file.
    QTest::addRow("whole without point") << QByteArray("5") << QByteArray("5.0");
    QTest::addRow("negative zero") << QByteArray("-0.0") << QByteArray("0.0");
    QTest::addRow("exponent") << QByteArray("1e-05") << QByteArray("1.0E-5");
    QTest::addRow("small") << QByteArray("0.00001") << QByteArray("1.5");
    QTest::addRow("blank before") << QByteArray(" 3.5") << QByteArray("3.5");
    // As a float this is 123456792, so the text cannot be made again from the number and has to be
    // kept.
    QTest::addRow("more digits than a float") << QByteArray("123456789.0") << QByteArray("0.1");
    QTest::addRow("plus sign") << QByteArray("+2.0") << QByteArray("2.0");
    // The text stays although its number is 0. The empty text after it is still an amount, so the
    // nutrient is not removed as it would be by an element without one.
    QTest::addRow("not a number") << QByteArray("n/a") << QByteArray("");
    // 300 sevens are far beyond a float and read as infinity, while the text must keep its full
    // length.
    QTest::addRow("long") << QByteArray(300, '7') << QByteArray("7.0");
}

void TestFood::nutrientTextsAsRead()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, later);
    // Energy and Water get the text under test, while Iron and Protein stay the same. They stand
    // in turn, so a text that spills over into its neighbour is noticed.
    const auto file = [](const QByteArray &amount) {
        return "<food><nutrient name=\"Energy\" amount=\"" + amount + "\"/><nutrient name=\"Iron\" amount=\"0.0090\"/>"
            + "<nutrient name=\"Water\" amount=\"" + amount + "\"/><nutrient name=\"Protein\" amount=\"12.5\"/></food>";
    };
    FoodData data;
    const int energy = NutrientTable::indexOf(QStringLiteral("Energy"));
    // Both texts are read into the same data, so the second has to take the place of the first,
    // whether it is longer or shorter.
    for (const QByteArray &amount : { text, later }) {
        QVERIFY(FoodReader(data).readBytes(file(amount)));
        // Gives up spare room after the read and must leave each text as it was. The next round
        // then reads into data already squeezed.
        data.squeeze();
        const QString read = QString::fromUtf8(amount);
        QCOMPARE(data.nutrients().value(QStringLiteral("Energy")), read);
        QCOMPARE(data.nutrients().value(QStringLiteral("Water")), read);
        QCOMPARE(data.nutrients().value(QStringLiteral("Iron")), QStringLiteral("0.0090"));
        QCOMPARE(data.nutrients().value(QStringLiteral("Protein")), QStringLiteral("12.5"));
        QCOMPARE(data.nutrients().size(), 4);
        // The number is kept per gram as the float divided once by 100. It is compared by bits, so
        // -0.0 has to stay -0.
        QCOMPARE(bits(data.perGram(energy).value()), bits(floatValue(read) / 100.0f));
    }
}

void TestFood::nutrientGivenManyTimes()
{
    // Each later text replaces the one before; the replaced ones are dropped from the buffer as they pile up.
    QByteArray file = "<food><nutrient name=\"Iron\" amount=\"0.0090\"/>";
    // The number of digits grows from 1 to 3, and multiples of 3 come without ".0", so the texts
    // keep changing length and form. The last k is 299, which is no multiple of 3, hence "299.0".
    for (int k = 0; k < 300; ++k)
        file += "<nutrient name=\"Energy\" amount=\"" + QByteArray::number(k) + (k % 3 ? ".0" : "") + "\"/>";
    file += "<nutrient name=\"Protein\" amount=\"12.50\"/></food>";
    FoodData data;
    QVERIFY(FoodReader(data).readBytes(file));
    QCOMPARE(data.nutrients().value(QStringLiteral("Energy")), QStringLiteral("299.0"));
    // Iron was stored before the many replaced texts and Protein after them, so dropping the old
    // ones must move neither to a wrong place.
    QCOMPARE(data.nutrients().value(QStringLiteral("Iron")), QStringLiteral("0.0090"));
    QCOMPARE(data.nutrients().value(QStringLiteral("Protein")), QStringLiteral("12.50"));
    QCOMPARE(data.nutrients().size(), 3);
    data.squeeze();
    QCOMPARE(data.nutrients().value(QStringLiteral("Iron")), QStringLiteral("0.0090"));
}

// The column why holds a part of the message, or nothing when the read succeeds. The line numbers
// belong to the fixtures, so adding a line to one of them can change what is expected here.
void TestFood::readerTellsWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("why");
    QTest::addRow("whole") << QStringLiteral("Test food") << true << QString();
    QTest::addRow("no file") << QStringLiteral("No such food") << false << QStringLiteral("No such file");
    QTest::addRow("folder") << QStringLiteral("Database") << false << QStringLiteral("not a regular file");
    QTest::addRow("empty") << QStringLiteral("Empty") << false << QStringLiteral("line 1");
    QTest::addRow("truncated") << QStringLiteral("Truncated") << false << QStringLiteral("line 5");
}

void TestFood::readerTellsWhy()
{
    QFETCH(QString, name);
    QFETCH(bool, read);
    QFETCH(QString, why);
    FoodData data;
    FoodReader reader(data);
    // The folder's path is written out because a bundle does not return folders. The others use
    // resourcePath, which gives a path even for a missing file, so the reader itself has to report
    // that there is none.
    const QString path = name == u"Database"
        ? QStringLiteral(ND_FIXTURES "/food/Database.xml")
        : fixtures().resourcePath(name, QStringLiteral("xml"), QStringLiteral("Database.xml"));
    QCOMPARE(reader.read(path), read);
    // A successful read must leave no message, and a failed one must name its cause. The whole
    // message is printed if the check fails.
    QVERIFY2(why.isEmpty() ? reader.errorString().isEmpty() : reader.errorString().contains(why),
        qPrintable(reader.errorString()));
    if (read)
        QCOMPARE(data.nutrients().value(QStringLiteral("Protein")), QStringLiteral("12.5"));
}

// Makes a main function with a QCoreApplication, so the tests run without a display. The moc
// output is included after it because a class with Q_OBJECT stands in this .cpp file.
QTEST_GUILESS_MAIN(TestFood)
#include "tst_food.moc"
