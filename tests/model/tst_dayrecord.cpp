// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/DayRecord.h"
#include "model/food/Food.h"

#include <QCborArray>
#include <QCborMap>
#include <QTest>

// The day record's codec and its duplicate rule, without a window: what every reader of a day sees.
class TestDayRecord : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void namesAndHolds();

private:
    // ND_FIXTURES has to be a string literal defined by the build, since it is joined with
    // "/diary" at compile time.
    static Bundle bundle() { return Bundle(QStringLiteral(ND_FIXTURES "/diary")); }
    // Encodes a food as the day record stores it. The same name and amount must give the same
    // bytes each time, because decode() builds the expected duplicate anew and compares it byte
    // for byte.
    static QByteArray archive(const QString &name, float amount = 100.0f)
    {
        Food food(name, bundle());
        food.setCuramount(amount);
        return food.encodeWithCoder();
    }
};

void TestDayRecord::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    // Counts elements that could not be read, or is 1 when the value as a whole is no record.
    QTest::addColumn<qsizetype>("unreadable");
    QTest::addColumn<qsizetype>("duplicates");
    // A record at all (or none stored), which merge and import may append to.
    QTest::addColumn<bool>("record");

    const auto record = [](const QCborArray &elements) { return QCborValue(elements).toCbor(); };
    // No bytes at all and an encoded empty array are different values, yet both count as a day
    // without entries that may be appended to.
    QTest::addRow("nothing stored") << QByteArray() << QStringList() << qsizetype(0) << qsizetype(0) << true;
    QTest::addRow("empty day") << record({}) << QStringList() << qsizetype(0) << qsizetype(0) << true;
    QTest::addRow("in log order") << record({ archive("Milk"), archive("Apple") }) << QStringList({ "Milk", "Apple" })
                                  << qsizetype(0) << qsizetype(0) << true;
    // A name the program once used as a marker is a name like any other.
    QTest::addRow("named del") << record({ archive("del"), archive("Apple") }) << QStringList({ "del", "Apple" })
                               << qsizetype(0) << qsizetype(0) << true;
    // The two apples differ in amount, which shows that a duplicate is decided by the name and not
    // by equal bytes.
    QTest::addRow("same food twice") << record({ archive("Apple"), archive("Bread"), archive("Apple", 5.0f) })
                                     << QStringList({ "Apple", "Bread" }) << qsizetype(0) << qsizetype(1) << true;
    // One element has the wrong type, the other is a byte string that is no archive. Both are
    // counted, and the foods around them still read in their order. The length is passed because
    // the bytes contain a zero.
    QTest::addRow("elements that are no archive")
        << record({ archive("Apple"), QStringLiteral("text"), QByteArray("\xff\x00", 2), archive("Egg") })
        << QStringList({ "Apple", "Egg" }) << qsizetype(2) << qsizetype(0) << true;
    // One extra byte after a valid array spoils the whole value: the apple is not salvaged, and
    // nothing may be appended. A map in place of the array is treated the same way.
    QTest::addRow("trailing bytes") << record({ archive("Apple") }) + QByteArray(1, '\0') << QStringList()
                                    << qsizetype(1) << qsizetype(0) << false;
    QTest::addRow("no array") << QCborValue(QCborMap { { QStringLiteral("name"), QStringLiteral("Apple") } }).toCbor()
                              << QStringList() << qsizetype(1) << qsizetype(0) << false;
    QTest::addRow("no CBOR") << QByteArray("\x9f\x41", 2) << QStringList() << qsizetype(1) << qsizetype(0) << false;
}

// Puts the same bytes through decode(), names(), stored() and appended(), which must agree on what
// the day holds.
void TestDayRecord::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(qsizetype, unreadable);
    QFETCH(qsizetype, duplicates);
    QFETCH(bool, record);

    const DayRecord::Decoded decoded = DayRecord::decode(bytes, bundle());
    QStringList read;
    for (const DayRecord::Entry &entry : decoded.entries) {
        read.append(entry.food->name());
        // Each entry keeps the archive it was read from.
        QCOMPARE(Food::initWithCoder(entry.archive, bundle())->name(), entry.food->name());
    }
    QCOMPARE(read, names);
    QCOMPARE(decoded.unreadable, unreadable);
    QCOMPARE(decoded.duplicates.size(), duplicates);
    QCOMPARE(decoded.isWhole(), unreadable == 0 && duplicates == 0);
    QCOMPARE(DayRecord::names(bytes), names);
    // Starts as the opposite of the expected answer, so the check passes only if stored() really
    // sets it.
    bool readable = !record;
    const QList<DayRecord::Stored> stored = DayRecord::stored(bytes, &readable);
    QCOMPARE(readable, record);
    // The stored elements line up with the decoded entries by index, so unreadable elements and
    // later duplicates are left out here as well.
    for (qsizetype k = 0; k < stored.size(); ++k)
        QCOMPARE(stored[k].archive, decoded.entries[size_t(k)].archive);
    // Appending keeps every element as it was, those left out included; a value that is no record takes nothing.
    const std::optional<QByteArray> appended = DayRecord::appended(bytes, { archive("Tea") });
    QCOMPARE(appended.has_value(), record);
    if (appended) {
        // Tea is in none of the rows, so it becomes a new last entry and adds no duplicate; the
        // counts of unreadable and duplicate elements must carry over unchanged.
        const DayRecord::Decoded after = DayRecord::decode(*appended, bundle());
        QCOMPARE(after.entries.back().food->name(), QStringLiteral("Tea"));
        QCOMPARE(after.unreadable, unreadable);
        QCOMPARE(after.duplicates.size(), duplicates);
    }
    // These checks are written for the row with two apples: the one of 100 g comes first and
    // stays, the one of 5 g is set aside. Another row with duplicates would have to follow that
    // pattern.
    if (duplicates > 0) {
        // The first entry of a name stays; the later one is what is left out.
        QCOMPARE(decoded.entries.front().food->curamount(), 100.0f);
        QCOMPARE(decoded.duplicates.front(), archive("Apple", 5.0f));
    }
}

// Names are compared exactly, so "bread" does not match "Bread".
void TestDayRecord::namesAndHolds()
{
    std::vector<std::unique_ptr<Food>> foods;
    foods.push_back(std::make_unique<Food>(QStringLiteral("Apple"), bundle()));
    foods.push_back(std::make_unique<Food>(QStringLiteral("Bread"), bundle()));
    QVERIFY(DayRecord::holds(foods, QStringLiteral("Bread")));
    QVERIFY(!DayRecord::holds(foods, QStringLiteral("bread")));

    // The set starts with the names of the foods given. admit() answers whether a name is new and
    // remembers it, which is why the second "Egg" is refused.
    DayRecord::Names names(foods);
    QVERIFY(!names.admit(QStringLiteral("Apple")));
    QVERIFY(names.admit(QStringLiteral("Egg")));
    QVERIFY(!names.admit(QStringLiteral("Egg")));
    QVERIFY(names.contains(QStringLiteral("Egg")));

    // encode() gives a CBOR array, not bytes, so it is serialized before names() can read it back.
    const QCborArray record = DayRecord::encode({ archive("Apple"), archive("Egg") });
    QCOMPARE(DayRecord::names(QCborValue(record).toCbor()), QStringList({ "Apple", "Egg" }));
}

QTEST_GUILESS_MAIN(TestDayRecord)
#include "tst_dayrecord.moc"
