// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/day/History.h"
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/food/Food.h"
#include "model/food/FoodReader.h"
#include "model/food/NutrientTable.h"
#include "model/food/NutrientValues.h"
#include "model/store/DayRecord.h"

#include <QCborValue>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

// Checks the binary table that holds the catalogue's nutrient values and measures, so that foods
// need not be read from their XML files one by one. Small tables are encoded, written to a
// temporary directory and read back, whole, damaged or made for another catalogue. Foods are then
// read through a Bundle that points to such a table, with the files as the fallback. The last
// tests take the table the build made and compare it with the catalogue and with the food files,
// down to the bits of a day's totals.
class TestNutrientValues : public QObject
{
    Q_OBJECT

private slots:
    void tableRoundTrip();
    void damagedTables_data();
    void damagedTables();
    void keyOfAnotherCatalogue();
    void foodOfTheTableOrItsFile();
    void builtTableIsTheCatalogue();
    void dayThroughTheTableEqualsTheFiles();
};

namespace {

const int energy = NutrientTable::indexOf(QStringLiteral("Energy"));
const int vitaminC = NutrientTable::indexOf(QStringLiteral("Vitamin C"));
const int iron = NutrientTable::indexOf(QStringLiteral("Iron"));

// Makes the parent directories first, since the tests write into subdirectories that do not exist
// yet. Returns the path so that a call can stand where a file name is expected, or a null string
// when the file could not be opened.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    return path;
}

// This is the place under a bundle's root where openChecked() looks for the table, as
// keyOfAnotherCatalogue() relies on. A second call in the same directory replaces the first table.
QString writeTable(const QTemporaryDir &dir, const QByteArray &bytes)
{
    return writeFile(dir.filePath(QStringLiteral("tables/nutrient-values.bin")), bytes);
}

// The pepper has two measures, one of them shown differently from its label. The pâté has no
// measure, letters outside ASCII in its name, and the table's last nutrient as a known 0, which
// only the mask can tell from an unknown one.
std::vector<NutrientValues::Entry> twoEntries()
{
    NutrientValues::Entry pepper;
    pepper.name = QStringLiteral("Peppers, sweet, red, raw");
    pepper.per100[size_t(vitaminC)] = 127.7f;
    pepper.per100[size_t(energy)] = 31.0f;
    pepper.present = quint64(1) << vitaminC | quint64(1) << energy;
    pepper.measures = { { QStringLiteral("1 cup, chopped"), QString(), 149.0f },
        { QStringLiteral("0 cup, strips"), QStringLiteral("½ cup, strips"), 46.0f } };
    NutrientValues::Entry pate;
    pate.name = QStringLiteral("Pâté, goose liver, smoked, canned");
    pate.per100[size_t(iron)] = 5.5f;
    pate.present = quint64(1) << iron | quint64(1) << (NutrientTable::count - 1);
    return { pepper, pate };
}

// Where each part of a table of two foods starts: the header, four slots, three record starts, then the records.
struct Offsets
{
    // These offsets repeat the layout that encode() writes for two foods, so a change there has to
    // be followed here; otherwise the damage lands on other bytes than the row names say.
    static constexpr qsizetype header = 64;
    // Four slots of 4 bytes follow the header, so the record starts begin at 64 + 16 = 80.
    static constexpr qsizetype recordStarts = header + 4 * 4;
    // Three record starts of 4 bytes end at 92; the records begin at 96.
    static constexpr qsizetype records = 96;
    // The first measure's label length in the first record.
    static constexpr qsizetype firstLabelLength = records + 256 + 4;
};

// Puts label, shown form and grams into one string per unit, in order, so that one comparison
// covers them all. Nine significant digits are enough to tell any two different floats apart.
QStringList unitsOf(Food &food)
{
    QStringList list;
    for (const auto &[label, grams] : food.unitsAsRead())
        list.append(label + u'|' + food.shownUnit(label) + u'|' + QString::number(double(grams), 'g', 9));
    return list;
}

} // namespace

void TestNutrientValues::tableRoundTrip()
{
    QTemporaryDir dir;
    const std::vector<NutrientValues::Entry> entries = twoEntries();
    const NutrientValues table(writeTable(dir, NutrientValues::encode(entries)));
    QVERIFY2(table.errorString().isEmpty(), qPrintable(table.errorString()));
    QCOMPARE(table.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const NutrientValues::Entry &entry = entries[size_t(i)];
        QCOMPARE(table.name(i), entry.name);
        QCOMPARE(table.indexOf(entry.name), i);
        QCOMPARE(table.present(i), entry.present);
        for (int n = 0; n < NutrientTable::count; ++n) {
            QCOMPARE(table.per100(i, n), entry.per100[size_t(n)]);
            // The value per gram is the stored one divided by 100 in single precision, the same
            // step the food files' values go through.
            QCOMPARE(table.perGram(i, n), entry.per100[size_t(n)] / 100.0f);
        }
        FoodData data;
        QVERIFY(table.fill(i, data));
        // The filled data starts with the gram as its own unit of weight 1, so there is one unit
        // more than measures, and measure k is found at k + 1.
        QCOMPARE(data.units().size(), qsizetype(entry.measures.size()) + 1);
        QCOMPARE(data.units().at(0), std::make_pair(QStringLiteral("g"), 1.0f));
        for (size_t k = 0; k < entry.measures.size(); ++k) {
            const NutrientValues::Measure &measure = entry.measures[k];
            QCOMPARE(data.units().at(qsizetype(k) + 1), std::make_pair(measure.label, measure.grams));
            // A null shown form means the label is shown itself; "0 cup, strips" is shown as "½
            // cup, strips".
            QCOMPARE(data.shownUnit(measure.label), measure.shown.isNull() ? measure.label : measure.shown);
        }
        QCOMPARE(data.knownMask(), entry.present);
    }
    QCOMPARE(table.measure(0), QStringLiteral("1 cup, chopped"));
    QCOMPARE(table.measureGrams(0), 149.0f);
    // A food without measures answers with an empty label and 0 g.
    QVERIFY(table.measure(1).isEmpty());
    QCOMPARE(table.measureGrams(1), 0.0f);
    // A name is found only as a whole and with the same case.
    QCOMPARE(table.indexOf(u"Peppers, sweet, red"), -1);
    QCOMPARE(table.indexOf(u"peppers, sweet, red, raw"), -1);

    // A table of no foods is valid to encode, and looking up a name in it finds nothing.
    const NutrientValues empty(writeTable(dir, NutrientValues::encode({})));
    QCOMPARE(empty.size(), 0);
    QCOMPARE(empty.indexOf(u"Peppers, sweet, red, raw"), -1);
}

void TestNutrientValues::damagedTables_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Each row but the empty one starts from this intact table and damages one thing, so a failing
    // row points to the check that missed it.
    const QByteArray good = NutrientValues::encode(twoEntries());
    QTest::addRow("empty") << QByteArray();
    QTest::addRow("header only") << good.first(Offsets::header);
    // One byte too few and, in the next row, one too many: the size has to fit exactly.
    QTest::addRow("truncated") << good.chopped(1);
    QTest::addRow("longer") << good + "x";
    QByteArray magic = good;
    magic[0] = 'X';
    QTest::addRow("other magic") << magic;
    QByteArray nutrients = good;
    nutrients[16] = 60;
    QTest::addRow("other nutrient count") << nutrients;
    const quint32 far = 100000;
    QByteArray starts = good;
    // Overwrites the second record start, which is also where the first record ends. 100000 lies
    // far beyond this small table.
    std::memcpy(starts.data() + Offsets::recordStarts + 4, &far, sizeof far);
    QTest::addRow("record outside its block") << starts;
    QByteArray shortRecord = good;
    // The first record would end after 8 bytes, before the values that each record holds.
    const quint32 near = 8;
    std::memcpy(shortRecord.data() + Offsets::recordStarts + 4, &near, sizeof near);
    QTest::addRow("record shorter than its fixed part") << shortRecord;
}

void TestNutrientValues::damagedTables()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const NutrientValues table(writeTable(dir, bytes));
    // Damage of this kind refuses the table as a whole: it has no foods but says why, and reading
    // on from the files stays possible.
    QCOMPARE(table.size(), 0);
    QVERIFY(!table.errorString().isEmpty());
    QCOMPARE(NutrientValues(dir.filePath("missing.bin")).size(), 0);
}

// A table made from another catalogue file is not taken for the program's.
void TestNutrientValues::keyOfAnotherCatalogue()
{
    QTemporaryDir dir;
    const Bundle bundle(dir.path());
    writeTable(
        dir, NutrientValues::encode(twoEntries(), QCryptographicHash::hash("other", QCryptographicHash::Sha256)));
    // The caller owns the table that comes back. It is there even when refused, then empty and
    // with an error text.
    const std::unique_ptr<const NutrientValues> other(NutrientValues::openChecked(bundle));
    QCOMPARE(other->size(), 0);
    QVERIFY(!other->errorString().isEmpty());

    // The key is the SHA-256 of the program's own catalogue.txt. The temporary bundle has none, so
    // the expected key does not come from the directory the table lies in.
    QFile catalogue(Bundle::mainBundle().resourceRoot() + QStringLiteral("/catalogue.txt"));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    writeTable(dir,
        NutrientValues::encode(
            twoEntries(), QCryptographicHash::hash(catalogue.readAll(), QCryptographicHash::Sha256)));
    const std::unique_ptr<const NutrientValues> same(NutrientValues::openChecked(bundle));
    // The same two foods are taken now, although the catalogue has thousands: the key alone
    // decides, not the names or their number.
    QCOMPARE(same->size(), 2);
    QVERIFY(same->matchesCatalogue());
}

// A food of the table takes its data from it and counts as read; its texts and the nutrients outside the table come
// from its file when asked for. A name the table lacks, or whose entry is damaged, reads its file as before, its
// retry on a missing file included.
void TestNutrientValues::foodOfTheTableOrItsFile()
{
    QTemporaryDir dir;
    const QString pepperXml
        = QStringLiteral("<food><measure amount=\"1\" name=\"cup, chopped\" grams=\"149\"/>"
                         "<measure amount=\"0.5\" name=\"cup, strips\" grams=\"46\"/>"
                         "<nutrient name=\"Vitamin C\" amount=\"127.70\"/><nutrient name=\"Energy\" amount=\"31.0\"/>"
                         "<nutrient name=\"Lycopene\" amount=\"308\"/></food>");
    writeFile(dir.filePath(QStringLiteral("Database.xml/Peppers, sweet, red, raw.xml")), pepperXml.toUtf8());
    const QString path = writeTable(dir, NutrientValues::encode(twoEntries()));
    const NutrientValues table(path);
    Bundle bundle(dir.path());
    // The bundle is given a pointer, so the table has to outlive it and the foods that read
    // through it; it is declared first for that.
    bundle.setNutrientValues(&table);

    Food pepper(QStringLiteral("Peppers, sweet, red, raw"), bundle);
    // Making a food reads nothing; the first question about its data does.
    QVERIFY(!pepper.hasReadXML());
    QCOMPARE(pepper.getUnitNames(), QStringList({ "g", "1 cup, chopped", "0 cup, strips" }));
    QVERIFY(pepper.hasReadXML());
    pepper.setUnit(QStringLiteral("1 cup, chopped"), 1, false);
    pepper.setCuramount(2.0f);
    // Two cups of 149 g are 298 g, and the amounts below follow from that weight.
    QCOMPARE(pepper.getGrams(), 298.0f);
    QCOMPARE(pepper.getAmountOfNutrient(QStringLiteral("Vitamin C")), 127.7f / 100.0f * 298.0f);
    QCOMPARE(pepper.shownUnit(QStringLiteral("0 cup, strips")), QStringLiteral("½ cup, strips"));
    // The file gives the texts as written and the nutrient outside the table.
    QCOMPARE(pepper.getAmountOfNutrient(QStringLiteral("Lycopene")), 308.0f / 100.0f * 298.0f);
    // The trailing zero can only come from the file's text, as the table holds a float.
    QCOMPARE(pepper.nutrients().value(QStringLiteral("Vitamin C")), QStringLiteral("127.70"));
    QCOMPARE(pepper.nutrients().size(), 3);
    // Reading the file after the table must not add its measures a second time.
    QCOMPARE(pepper.getUnitNames(), QStringList({ "g", "1 cup, chopped", "0 cup, strips" }));

    // The table's pâté has no file: it is read all the same; a name outside the table has no file and stays unread.
    Food pate(QStringLiteral("Pâté, goose liver, smoked, canned"), bundle);
    // A new food stands at 100 g, so the amount equals the table's value per 100 g.
    QCOMPARE(pate.getAmountOfNutrient(QStringLiteral("Iron")), 5.5f);
    QVERIFY(pate.hasReadXML());
    Food other(QStringLiteral("Peppers, sweet, green, raw"), bundle);
    QCOMPARE(other.getAmountOfNutrient(QStringLiteral("Energy")), 0.0f);
    // A missing file leaves the food unread, so the next question tries again and finds the file
    // written in between. Marked as read, it would stay at 0.
    QVERIFY(!other.hasReadXML());
    writeFile(dir.filePath(QStringLiteral("Database.xml/Peppers, sweet, green, raw.xml")),
        "<food><nutrient name=\"Energy\" amount=\"20\"/></food>");
    QCOMPARE(other.getAmountOfNutrient(QStringLiteral("Energy")), 20.0f);
    QVERIFY(other.hasReadXML());

    // A measure whose label reaches past its record: the entry is not taken, the file is read.
    QByteArray damaged = NutrientValues::encode(twoEntries());
    // The label's length is a 16-bit number, and 60000 reaches far past the end of the record.
    const quint16 far = 60000;
    std::memcpy(damaged.data() + Offsets::firstLabelLength, &far, sizeof far);
    const NutrientValues damagedTable(writeFile(dir.filePath(QStringLiteral("damaged.bin")), damaged));
    // Opening the table does not look into the measures, so it still reports both foods; the
    // damage shows when this entry is filled.
    QCOMPARE(damagedTable.size(), 2);
    bundle.setNutrientValues(&damagedTable);
    Food fromFile(QStringLiteral("Peppers, sweet, red, raw"), bundle);
    QCOMPARE(fromFile.getAmountOfNutrient(QStringLiteral("Energy")), 31.0f);
    // The text "31.0" as written shows that the data came from the file.
    QCOMPARE(fromFile.nutrients().value(QStringLiteral("Energy")), QStringLiteral("31.0"));
}

// The table the build made is that of the catalogue: every name in catalogue order, each found by its name.
void TestNutrientValues::builtTableIsTheCatalogue()
{
    const NutrientValues &table = NutrientValues::main();
    QVERIFY2(table.errorString().isEmpty(), qPrintable(table.errorString()));
    QVERIFY(table.matchesCatalogue());
    QCOMPARE(Bundle::mainBundle().nutrientValues()->size(), table.size());
    const QStringList catalogue = Catalogue::names();
    QCOMPARE(table.size(), int(catalogue.size()));
    // Same length and same name at each index means that a catalogue position can be used as a
    // table index, as NutrientRanking's tests do.
    for (int i = 0; i < table.size(); ++i) {
        QCOMPARE(table.name(i), catalogue.at(i));
        QCOMPARE(table.indexOf(catalogue.at(i)), i);
    }
}

// A day of every catalogue food read through the table and the same day read through the food files: every entry's
// units (names, order, shown forms, grams), grams, amounts and known nutrients, and the day's totals, bit for bit.
void TestNutrientValues::dayThroughTheTableEqualsTheFiles()
{
    // Works on a copy of the main bundle; without a table its foods go to their files, while the
    // main bundle keeps its table for the other side.
    Bundle files = Bundle::mainBundle();
    files.setNutrientValues(nullptr);
    const QStringList catalogue = Catalogue::names();
    // The number is fixed so that a catalogue cut short cannot let the comparison pass on a few
    // foods; it has to change along with the catalogue.
    QCOMPARE(catalogue.size(), 8849);

    // The foods are held by pointer, so the plain pointers in the two lists stay valid while these
    // vectors grow.
    std::vector<std::unique_ptr<Food>> viaTable, viaFiles;
    std::vector<Food *> tableList, fileList;
    for (const QString &name : catalogue) {
        viaTable.push_back(std::make_unique<Food>(name, Bundle::mainBundle()));
        viaFiles.push_back(std::make_unique<Food>(name, files));
        tableList.push_back(viaTable.back().get());
        fileList.push_back(viaFiles.back().get());
    }
    Food::readXMLOfEach(tableList);
    Food::readXMLOfEach(fileList);

    std::array<float, NutrientTable::count> tableTotals {}, fileTotals {};
    for (size_t i = 0; i < viaTable.size(); ++i) {
        Food &a = *viaTable[i];
        Food &b = *viaFiles[i];
        QVERIFY(a.hasReadXML());
        QVERIFY(b.hasReadXML());
        QCOMPARE(unitsOf(a), unitsOf(b));
        QCOMPARE(a.getUnitNames(), b.getUnitNames());
        // A measure of each food in turn, and an amount that is not round.
        const QStringList units = b.getUnitNames();
        // The food's position picks the unit: food 7 with three units takes unit 7 % 3 = 1. The
        // gram is a unit of each food read, so the divisor is not 0.
        const qsizetype unit = qsizetype(i) % units.size();
        for (Food *food : { &a, &b }) {
            food->setUnit(units.at(unit), qint32(unit), false);
            // Amounts run from 0.75 to 6.75, so rounding in the products gets a chance to show.
            food->setCuramount(0.75f + float(i % 7));
        }
        QCOMPARE(a.getGrams(), b.getGrams());
        QCOMPARE(a.knownNutrients(), b.knownNutrients());
        const auto amountsA = a.getAmountsOfNutrients();
        const auto amountsB = b.getAmountsOfNutrients();
        // Compares the bytes, since QCOMPARE allows floats a small difference, and this test wants
        // none.
        QVERIFY2(std::memcmp(amountsA.data(), amountsB.data(), sizeof amountsA) == 0,
            qPrintable(catalogue.at(qsizetype(i))));
        QCOMPARE(a.getAmountOfNutrient(QStringLiteral("Energy")), b.getAmountOfNutrient(QStringLiteral("Energy")));
        for (int n = 0; n < NutrientTable::count; ++n) {
            // Both sums run over the foods in the same order; single-precision sums depend on it,
            // so another order could change the last bits.
            tableTotals[size_t(n)] += amountsA[size_t(n)];
            fileTotals[size_t(n)] += amountsB[size_t(n)];
        }
    }
    QVERIFY(std::memcmp(tableTotals.data(), fileTotals.data(), sizeof tableTotals) == 0);

    // The history's reading of the same foods, which the report, the export and the charts share.
    History tableHistory(Bundle::mainBundle());
    History fileHistory(files);
    // The foods are read in before the day is worked out, once through the table and once from the
    // files.
    tableHistory.readFoods(catalogue);
    fileHistory.readFoods(catalogue);
    QList<QByteArray> archives;
    // Takes every third food. The odd step makes i switch between even and odd, so entries in
    // grams alternate with entries that have a null unit.
    for (qsizetype i = 0; i < catalogue.size(); i += 3) {
        Food entry(catalogue.at(i), files);
        entry.setCuramount(1.5f + float(i % 5));
        entry.setCurunit(i % 2 ? QStringLiteral("g") : QString());
        // One set of archives serves both histories, so a difference in the totals can only come
        // from how the foods were read.
        archives.append(entry.encodeWithCoder());
    }
    const QByteArray day = QCborValue(DayRecord::encode(archives)).toCbor();
    const QList<HistoryEntry> tableEntries = tableHistory.dayEntries(day);
    // Guards the comparison below: two histories that both dropped entries would agree with each
    // other.
    QCOMPARE(tableEntries.size(), archives.size());
    const NutrientAmounts tableDay = History::totalsOf(tableEntries);
    const NutrientAmounts fileDay = History::totalsOf(fileHistory.dayEntries(day));
    QVERIFY(std::memcmp(tableDay.data(), fileDay.data(), sizeof tableDay) == 0);
}

// Runs the tests with a core application and no GUI. The moc file is included after it because the
// test class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestNutrientValues)
#include "tst_nutrientvalues.moc"
