// SPDX-License-Identifier: GPL-3.0-or-later
// The join of diaries' states, and a device's file in the sync folder: what wins, what stays removed, the order it
// gives, and every file that must be skipped whole.
#include "model/exchange/SyncFile.h"
#include "model/exchange/SyncMerge.h"
#include "model/store/UserFoods.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// The ids differ only in their last digit and sort as A, B, C. The expected results rest on that
// order, because equal times are decided by the device id.
const QString A = QStringLiteral("0000000000000000000000000000000a");
const QString B = QStringLiteral("0000000000000000000000000000000b");
const QString C = QStringLiteral("0000000000000000000000000000000c");
const QString day1 = QStringLiteral("2027_01_03");
const QString day2 = QStringLiteral("2027_01_04");

// The device comes before the counter here, while the stamp itself holds wall, counter, device.
// The tests use a wall of 0 for a value from before the first sync.
SyncStamp at(qint64 wall, const QString &device, quint32 counter = 0)
{
    return { wall, counter, device };
}

// Builds the CBOR map that an entry carries as its archive. An empty unit is written as CBOR null,
// so the key is present either way.
QByteArray archive(const QString &name, float amount, const QString &unit = {})
{
    QCborMap map;
    map.insert(QStringLiteral("name"), name);
    map.insert(QStringLiteral("amount"), amount);
    map.insert(QStringLiteral("unit"), unit.isEmpty() ? QCborValue(QCborValue::Null) : QCborValue(unit));
    map.insert(QStringLiteral("unitidx"), 0);
    // The map holds the amount as a double. UseFloat writes it in a shorter form where nothing is
    // lost, and that holds for any amount here since each began as a float.
    return QCborValue(map).toCbor(QCborValue::UseFloat);
}

// An entry given no birth counts as added at its own stamp. To make a later change or a removal of
// an existing entry, pass the birth of that entry, or the join sees another addition.
SyncState::Entry entry(
    const QString &day, const QString &name, float amount, SyncStamp stamp, SyncStamp born = {}, bool removed = false)
{
    // The device decides whether a birth was given, not the wall: at(0, A) is a real birth from
    // before the first sync and must be kept.
    if (born.device.isEmpty())
        born = stamp;
    // The archive repeats the entry's name, as the decoder refuses a file where the two differ.
    return { day, name, stamp, born, removed, archive(name, amount) };
}

SyncState state(const QString &device)
{
    SyncState s;
    s.device = device;
    s.deviceName = QStringLiteral("device ") + device.right(1);
    return s;
}

// The name goes both into the field and into the XML element, with one nutrient value at index 0
// to tell versions apart. There is no recipe and both flags are off; tests set those afterwards.
SyncState::Food food(const QString &name, float energy, SyncStamp stamp)
{
    return { name, stamp, UserFoods::foodElement(name, {}, { { 0, energy } }), std::nullopt, false, false };
}

// What a state shows of a day: its live entries in order, "name amount".
QStringList shown(const SyncState &s, const QString &day)
{
    // Entries are listed as the state holds them and are not sorted here, so comparing the result
    // also checks the order. Whole amounts print without decimals: 200.0 gives "Soup 200".
    QStringList out;
    for (const SyncState::Entry &e : s.entries) {
        if (e.day != day || e.removed)
            continue;
        const std::optional<QCborValue> v = QCborValue::fromCbor(e.archive);
        out << QStringLiteral("%1 %2").arg(e.name).arg(v->toMap().value(QStringLiteral("amount")).toDouble());
    }
    return out;
}

// The encoded file serves as the equality test of two states: one comparison covers the values,
// their stamps and their order, and also the device and its name.
QByteArray bytesOf(const SyncState &s)
{
    return SyncFile::encode(s);
}

// Any order of the same states gives the same bytes.
void checkOrders(const QList<SyncState> &states, const SyncState &expected)
{
    // std::next_permutation visits all orders only when it starts from the sorted one. States of
    // the same device compare as equal and are not swapped with each other, so { a, b, a } gives
    // three orders, not six.
    QList<SyncState> order = states;
    std::sort(order.begin(), order.end(), [](const SyncState &a, const SyncState &b) { return a.device < b.device; });
    do {
        // The device and its name are part of the encoded bytes but not of what is joined. They
        // are copied from the expected state so that only the joined values can differ.
        SyncState joined = SyncMerge::join(order);
        joined.device = expected.device;
        joined.deviceName = expected.deviceName;
        // On a failure QCOMPARE returns from this helper, so the remaining orders are not tried.
        QCOMPARE(bytesOf(joined), bytesOf(expected));
    } while (std::next_permutation(
        order.begin(), order.end(), [](const SyncState &a, const SyncState &b) { return a.device < b.device; }));
}

} // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in _data runs first and fills
// the table, and the test of the same name then runs once for each row, reading it with QFETCH.
class TestSyncMerge : public QObject
{
    Q_OBJECT

private slots:
    void removalStays();
    void amountAgainstRemoval_data();
    void amountAgainstRemoval();
    void presyncValues_data();
    void presyncValues();
    void presyncFoodsTakeTheRenameRule();
    void removedFoodStillLoggedStaysHidden();
    void entriesKeepTheOrderOfTheirFirstAddition();
    void joinIsALattice();
    void fileRoundTrip();
    void badFiles_data();
    void badFiles();
};

void TestSyncMerge::removalStays()
{
    // A logs soup; B, having seen it, removes it; A's stale file, read again in any order, does not bring it back.
    SyncState a = state(A);
    a.entries << entry(day1, QStringLiteral("Soup"), 200, at(1000, A));
    SyncState b = state(B);
    // The birth at(1000, A) marks this as A's entry, and the stamp at(2000, B) is the higher one,
    // so the removal wins.
    b.entries << entry(day1, QStringLiteral("Soup"), 200, at(2000, B), at(1000, A), true);
    const SyncState joined = SyncMerge::join({ a, b });
    QCOMPARE(shown(joined, day1), QStringList());
    // The removed entry stays in the state as a marker. If the join dropped it, nothing would be
    // left to outweigh A's stale copy the next time that is read.
    QCOMPARE(joined.entries.size(), 1);
    QVERIFY(joined.entries.first().removed);
    // Neither input sets a clock, so this one comes from the highest stamp among the joined
    // values.
    QCOMPARE(joined.clock, at(2000, B));
    checkOrders({ a, b, a }, joined);
    checkOrders({ joined, a }, joined);
}

void TestSyncMerge::amountAgainstRemoval_data()
{
    QTest::addColumn<qint64>("amountAt");
    QTest::addColumn<qint64>("removalAt");
    QTest::addColumn<QStringList>("expected");
    // Here the change at 3000 beats the removal at 2000, and the entry is live again with the
    // changed amount of 350.
    QTest::addRow("the change is later") << qint64(3000) << qint64(2000) << QStringList { QStringLiteral("Soup 350") };
    QTest::addRow("the removal is later") << qint64(2000) << qint64(3000) << QStringList();
    // The same millisecond: the counter and then the device decide, alike everywhere (B's stamp is the higher).
    QTest::addRow("the same millisecond") << qint64(2000) << qint64(2000) << QStringList();
}

void TestSyncMerge::amountAgainstRemoval()
{
    QFETCH(qint64, amountAt);
    QFETCH(qint64, removalAt);
    QFETCH(QStringList, expected);
    SyncState a = state(A);
    // Both versions share the birth at(1000, A), so they compete as one entry. The amounts 350 and
    // 200 show which of them was kept.
    a.entries << entry(day1, QStringLiteral("Soup"), 350, at(amountAt, A), at(1000, A));
    SyncState b = state(B);
    b.entries << entry(day1, QStringLiteral("Soup"), 200, at(removalAt, B), at(1000, A), true);
    const SyncState joined = SyncMerge::join({ a, b });
    QCOMPARE(shown(joined, day1), expected);
    checkOrders({ a, b }, joined);
}

void TestSyncMerge::presyncValues_data()
{
    QTest::addColumn<bool>("aFirst");
    QTest::addRow("the lower id's state first") << true;
    QTest::addRow("the higher id's state first") << false;
}

void TestSyncMerge::presyncValues()
{
    // Both diaries logged soup and a weight on the same day before they first synced: the lower device id's values
    // stand, whichever is read first; any later change wins over both.
    QFETCH(bool, aFirst);
    // All of A's and B's values for day1 have a wall of 0. In such a tie the lower id wins, the
    // reverse of ordinary stamps, where the higher id wins an equal time.
    SyncState a = state(A);
    a.entries << entry(day1, QStringLiteral("Soup"), 100, at(0, A));
    a.weights << SyncState::Weight { day1, at(0, A), 70.5f };
    a.notes << SyncState::Note { day1, at(0, A), QStringLiteral("mine") };
    SyncState b = state(B);
    b.entries << entry(day1, QStringLiteral("Soup"), 200, at(0, B));
    b.weights << SyncState::Weight { day1, at(0, B), 71.0f };
    b.notes << SyncState::Note { day1, at(0, B), QStringLiteral("theirs") };
    // On day2 only C's note is from before the first sync. B's stamp of 5 is enough to beat it:
    // the rule of the lower id holds only between two values of wall 0.
    b.notes << SyncState::Note { day2, at(5, B), QStringLiteral("later") };
    SyncState c = state(C);
    c.notes << SyncState::Note { day2, at(0, C), QStringLiteral("before") };

    const SyncState joined = aFirst ? SyncMerge::join({ a, b, c }) : SyncMerge::join({ b, c, a });
    QCOMPARE(shown(joined, day1), QStringList { QStringLiteral("Soup 100") });
    QCOMPARE(joined.weights.size(), 1);
    QCOMPARE(joined.weights.first().weight, 70.5f);
    // One note is left for each day, and they come out in the order of the days whichever state
    // was read first.
    QCOMPARE(joined.notes.size(), 2);
    QCOMPARE(joined.notes.at(0).note, QStringLiteral("mine"));
    QCOMPARE(joined.notes.at(1).note, QStringLiteral("later"));
    checkOrders({ a, b, c }, joined);
}

void TestSyncMerge::presyncFoodsTakeTheRenameRule()
{
    // Two own foods named "Stew" with other values, each logged before the first sync: the lower id keeps the name,
    // the other's becomes "Stew (2)" and its entries follow; a food with the same values is one food.
    SyncState a = state(A);
    // The two "Stew" foods differ in value, 100 against 180, and must part. "Bread" is 250 on both
    // devices and must come out once.
    a.foods << food(QStringLiteral("Stew"), 100, at(0, A)) << food(QStringLiteral("Bread"), 250, at(0, A));
    a.entries << entry(day1, QStringLiteral("Stew"), 300, at(0, A));
    SyncState b = state(B);
    b.foods << food(QStringLiteral("Stew"), 180, at(0, B)) << food(QStringLiteral("Bread"), 250, at(0, B));
    b.entries << entry(day1, QStringLiteral("Stew"), 150, at(0, B))
              << entry(day2, QStringLiteral("Stew"), 50, at(0, B));
    b.entries << entry(day2, QStringLiteral("Bread"), 80, at(0, B));

    const SyncState joined = SyncMerge::join({ b, a });
    QStringList names;
    for (const SyncState::Food &f : joined.foods)
        names << f.name;
    QCOMPARE(names, (QStringList { QStringLiteral("Bread"), QStringLiteral("Stew"), QStringLiteral("Stew (2)") }));
    QCOMPARE(joined.foods.at(1).xml, food(QStringLiteral("Stew"), 100, at(0, A)).xml);
    // The new name has to reach the XML as well as the name field, while the value of 180 shows
    // that this is still B's food.
    QVERIFY(QString::fromUtf8(joined.foods.at(2).xml).contains(QStringLiteral("name=\"Stew (2)\"")));
    QVERIFY(QString::fromUtf8(joined.foods.at(2).xml).contains(QStringLiteral("180")));
    // Both entries of day1 have a wall of 0, so A's comes first by device id. On day2 both are B's
    // and keep the order in which B lists them, with only the Stew renamed.
    QCOMPARE(shown(joined, day1), (QStringList { QStringLiteral("Stew 300"), QStringLiteral("Stew (2) 150") }));
    QCOMPARE(shown(joined, day2), (QStringList { QStringLiteral("Stew (2) 50"), QStringLiteral("Bread 80") }));
    // The renamed food and entries read again beside the files they came from change nothing.
    checkOrders({ a, b }, joined);
    // The joined state already holds "Stew (2)", and b still brings the same food as "Stew". The
    // join must lead it to the same new name again, not to a third one.
    checkOrders({ joined, b, a }, joined);
    checkOrders({ joined, a }, joined);

    // Two foods of one device under "Soup" and "Soup (2)" with the same values stay two foods.
    SyncState twins = state(A);
    twins.foods << food(QStringLiteral("Soup"), 40, at(0, A));
    twins.foods << food(QStringLiteral("Soup (2)"), 40, at(0, A));
    twins.foods.last().xml = food(QStringLiteral("Soup (2)"), 40, at(0, A)).xml;
    twins.entries << entry(day1, QStringLiteral("Soup (2)"), 10, at(0, A));
    const SyncState kept = SyncMerge::join({ twins, b });
    // The four are Bread, Soup, Soup (2) and Stew. B's Stew has no rival in this join and so keeps
    // its name.
    QCOMPARE(kept.foods.size(), 4);
    QCOMPARE(kept.foods.at(1).name, QStringLiteral("Soup"));
    QCOMPARE(kept.foods.at(2).name, QStringLiteral("Soup (2)"));
    QCOMPARE(shown(kept, day1).first(), QStringLiteral("Soup (2) 10"));

    // A later change of "Stew" on B wins over both versions, and B's renamed entries stay where they went.
    SyncState later = state(B);
    later.foods << food(QStringLiteral("Stew"), 120, at(9000, B));
    // State b is read again beside B's own later Stew. Its old entries must still go to "Stew
    // (2)", although "Stew" now holds a version from B too.
    const SyncState after = SyncMerge::join({ joined, later, b });
    QCOMPARE(after.foods.at(1).xml, later.foods.first().xml);
    QCOMPARE(shown(after, day2), (QStringList { QStringLiteral("Stew (2) 50"), QStringLiteral("Bread 80") }));
    checkOrders({ joined, later, b, a }, after);
}

void TestSyncMerge::removedFoodStillLoggedStaysHidden()
{
    SyncState a = state(A);
    a.foods << food(QStringLiteral("Stew"), 100, at(1000, A));
    a.entries << entry(day1, QStringLiteral("Stew"), 300, at(1000, A));
    SyncState b = state(B);
    SyncState::Food removed = food(QStringLiteral("Stew"), 100, at(2000, B));
    removed.removed = true;
    b.foods << removed;
    // B's removal at 2000 is later than A's food at 1000, but day1 still has a live Stew entry.
    // The food is therefore kept and marked hidden instead of removed.
    const SyncState joined = SyncMerge::join({ a, b });
    QCOMPARE(joined.foods.size(), 1);
    QVERIFY(!joined.foods.first().removed);
    QVERIFY(joined.foods.first().hidden);
    QCOMPARE(joined.foods.first().xml, removed.xml);
    // The joined state goes in beside its sources: its hidden food and b's removed one must settle
    // on the same result again.
    checkOrders({ a, b, joined }, joined);

    // Once no day logs it, the removal stands; unless a recipe holds it.
    SyncState c = state(C);
    // This removes A's entry itself, by its birth at(1000, A), so no live entry names Stew any
    // more.
    c.entries << entry(day1, QStringLiteral("Stew"), 300, at(3000, C), at(1000, A), true);
    const SyncState gone = SyncMerge::join({ a, b, c });
    QVERIFY(gone.foods.first().removed);
    SyncState::Food pie = food(QStringLiteral("Pie"), 200, at(4000, C));
    // The ingredient is a whole archive kept as bytes inside the recipe's CBOR. The join has to
    // decode that inner item to learn that the pie uses Stew.
    pie.recipe
        = QCborValue(QCborMap { { QStringLiteral("ingredients"), QCborArray { archive(QStringLiteral("Stew"), 50) } },
                         { QStringLiteral("servings"), 1 } })
              .toCbor();
    c.foods << pie;
    const SyncState held = SyncMerge::join({ a, b, c });
    // Pie sorts before Stew, so the last food is the Stew. It is hidden again although no day logs
    // it.
    QCOMPARE(held.foods.size(), 2);
    QVERIFY(held.foods.last().hidden && !held.foods.last().removed);
    checkOrders({ a, b, c, held }, held);
}

void TestSyncMerge::entriesKeepTheOrderOfTheirFirstAddition()
{
    // Before the first sync a day's entries share one stamp: they keep the order the state lists them in. Later
    // additions follow by their first stamp, ties by device id; a removal and a re-addition keep the first place.
    SyncState a = state(A);
    // The names are deliberately not in alphabetical order, so sorting by name would fail the
    // comparison below.
    a.entries << entry(day1, QStringLiteral("Tea"), 1, at(0, A)) << entry(day1, QStringLiteral("Bread"), 2, at(0, A))
              << entry(day1, QStringLiteral("Apple"), 3, at(0, A));
    SyncState b = state(B);
    // Egg is listed before Jam but was added later, at 5000 against 4000, so Jam must come first.
    // Fig ties with Jam at 4000 and follows it, because C is higher than B.
    b.entries << entry(day1, QStringLiteral("Egg"), 4, at(5000, B))
              << entry(day1, QStringLiteral("Jam"), 5, at(4000, B));
    SyncState c = state(C);
    c.entries << entry(day1, QStringLiteral("Fig"), 6, at(4000, C));
    // Tea's new stamp of 6000 is the highest of the day, yet its birth at(0, A) keeps it in first
    // place, now with the amount 7. Placed by its stamp it would come last.
    c.entries << entry(day1, QStringLiteral("Tea"), 7, at(6000, C), at(0, A));
    const SyncState joined = SyncMerge::join({ a, b, c });
    QCOMPARE(shown(joined, day1),
        (QStringList { QStringLiteral("Tea 7"), QStringLiteral("Bread 2"), QStringLiteral("Apple 3"),
            QStringLiteral("Jam 5"), QStringLiteral("Fig 6"), QStringLiteral("Egg 4") }));
    checkOrders({ a, b, c }, joined);
}

void TestSyncMerge::joinIsALattice()
{
    // Random small states over few days, names and stamps (collisions on purpose, equal stamps included): the join
    // gives the same bytes whatever the grouping, the order and the repetition. Births are unique, as a device's
    // clock makes them.
    QRandomGenerator random(39);
    // One counter serves all states of all rounds, so no two births are equal even when their wall
    // and device are.
    quint32 births = 1;
    const QStringList devices { A, B, C };
    const QStringList names { QStringLiteral("Tea"), QStringLiteral("Egg"), QStringLiteral("Stew") };
    auto make = [&](const QString &device) {
        SyncState s = state(device);
        for (int i = 0; i < 12; ++i) {
            const QString day = random.bounded(2) ? day1 : day2;
            const QString name = names.at(random.bounded(names.size()));
            // The stamp's device is drawn apart from the state's own, so a state also holds values
            // of other devices, as it would after a join. Four walls from 0 to 3000 make equal
            // stamps common.
            const QString who = devices.at(random.bounded(3));
            const SyncStamp stamp = at(random.bounded(4) * 1000, who);
            // A value from before the first sync is one and the same in every state that holds it.
            const int kind = random.bounded(4);
            // A food belongs to no day, so its key leaves the day out. Otherwise the same food
            // from before the first sync could get two values, depending on the day drawn.
            const QString key = who + name + (kind == 2 ? QString() : day);
            // Later values are drawn freely, so two states can hold different values under one
            // equal stamp. The join must settle that alike in each order too.
            const int value = stamp.isPresync() ? int(qHash(key) % 3) : int(random.bounded(3));
            switch (kind) {
            case 0:
                // A value from before the first sync is never marked as removed; about one in
                // three of the others is.
                s.entries << entry(day, name, float(value), stamp, at(random.bounded(3) * 1000, who, births++),
                    !stamp.isPresync() && random.bounded(3) == 0);
                break;
            case 1:
                s.weights << SyncState::Weight { day, stamp, float(value) + 60 };
                break;
            case 2:
                // Own foods from before the first sync under names of their own, from two devices: the corners
                // where the join is commutative but not associative stay out (SyncMerge.h).
                if (stamp.isPresync() && who != C)
                    s.foods << food(name + QStringLiteral(" cake"), float(value), stamp);
                else if (!stamp.isPresync())
                    s.foods << food(name, float(value), stamp);
                break;
            default:
                s.settings << SyncState::Setting { name, stamp, QCborValue(value).toCbor() };
            }
        }
        // One state holds one version per value.
        return SyncMerge::join({ s });
    };
    for (int round = 0; round < 200; ++round) {
        const SyncState x = make(A), y = make(B), z = make(C);
        // These joins vary one thing after another: the grouping, then the order with y read
        // twice, and last the result joined with itself.
        SyncState xy_z = SyncMerge::join({ SyncMerge::join({ x, y }), z });
        SyncState x_yz = SyncMerge::join({ x, SyncMerge::join({ y, z }) });
        SyncState zyx = SyncMerge::join({ z, y, x, y });
        SyncState again = SyncMerge::join({ xy_z, xy_z });
        // Device and name are made equal before encoding, since they would otherwise show up as a
        // difference in the bytes.
        for (SyncState *s : { &x_yz, &zyx, &again })
            s->device = xy_z.device, s->deviceName = xy_z.deviceName;
        QCOMPARE(bytesOf(x_yz), bytesOf(xy_z));
        QCOMPARE(bytesOf(zyx), bytesOf(xy_z));
        QCOMPARE(bytesOf(again), bytesOf(xy_z));
    }
}

void TestSyncMerge::fileRoundTrip()
{
    SyncState s = state(A);
    s.deviceName = QStringLiteral("laptop");
    // A wall of this size does not fit in 32 bits, so a field cut short in the file would show
    // here. The counters 3 and 2 must survive as well.
    s.clock = at(1767225600000, B, 3);
    s.entries << entry(day1, QStringLiteral("Soup"), 0.1f, at(1767225600000, B, 2), at(0, A));
    s.entries << entry(day2, QStringLiteral("Tea"), 250, at(1767225600000, A), at(1767225600000, A), true);
    // A weight without a value must come back as no value, not as 0.
    s.weights << SyncState::Weight { day1, at(5, A), 70.25f } << SyncState::Weight { day2, at(6, B), std::nullopt };
    // A line break is allowed in a note, while the same character in a device name makes a file
    // bad.
    s.notes << SyncState::Note { day1, at(7, C), QStringLiteral("ran 5 km\nthen rested") };
    SyncState::Food recipe = food(QStringLiteral("Stew"), 100, at(8, A));
    recipe.recipe = QCborValue(QCborMap { { QStringLiteral("servings"), 2 } }).toCbor();
    recipe.hidden = true;
    s.foods << recipe;
    // The second setting has empty bytes and is accepted. Bytes that are there but form no CBOR
    // item are refused, as badFiles checks.
    s.settings << SyncState::Setting { QStringLiteral("UseP"), at(9, B), QCborValue(true).toCbor() }
               << SyncState::Setting { QStringLiteral("DailyValuePreset"), at(10, B), QByteArray() };
    const QByteArray bytes = SyncFile::encode(s);
    QString why;
    const std::optional<SyncState> back = SyncFile::decode(bytes, &why);
    QVERIFY2(back, qPrintable(why));
    QCOMPARE(back->device, A);
    QCOMPARE(back->deviceName, QStringLiteral("laptop"));
    QCOMPARE(back->clock, s.clock);
    QCOMPARE(back->foods.first().recipe, recipe.recipe);
    QCOMPARE(back->weights.at(1).weight, std::nullopt);
    // Encoding the decoded state again covers the fields that are not compared one by one above.
    QCOMPARE(SyncFile::encode(*back), bytes);
}

void TestSyncMerge::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    SyncState good = state(A);
    good.clock = at(2000, A);
    good.entries << entry(day1, QStringLiteral("Soup"), 200, at(2000, A));
    const QByteArray bytes = SyncFile::encode(good);
    const QString damaged = QStringLiteral("damaged");

    QTest::addRow("empty") << QByteArray() << damaged;
    // The length is given because the text holds a zero byte, where a plain C string would end.
    QTest::addRow("garbage") << QByteArray("\xff\x00garbage", 9) << damaged;
    QTest::addRow("cut short") << bytes.left(bytes.size() - 3) << damaged;
    QTest::addRow("bytes after it") << bytes + QByteArray(1, '\0') << damaged;
    QTest::addRow("a SQLite file") << QByteArray("SQLite format 3\0", 16) << damaged;
    QByteArray newer = bytes;
    // "version" has seven letters, so this is the byte right after the key. CBOR writes a small
    // integer as a single byte equal to its value, which makes this one 2. It works only while the
    // version is such a one-byte number.
    newer[newer.indexOf("version") + 7] = char(0x02);
    QTest::addRow("a newer format") << newer << QStringLiteral("newer version");
    QByteArray otherFormat = bytes;
    // The replacement has the same length, so the length stored before the text stays right and
    // only the format's name is wrong.
    otherFormat.replace("nutrient-diary-sync", "nutrient-diary-sunc");
    QTest::addRow("another format") << otherFormat << damaged;

    // Each row changes one thing in a copy of the good state and encodes it. This relies on the
    // encoder writing what it is given, so that the refusal comes from the decoder.
    auto variant = [&](const char *name, const std::function<void(SyncState &)> &change) {
        SyncState s = good;
        change(s);
        QTest::addRow("%s", name) << SyncFile::encode(s) << damaged;
    };
    variant("a NaN amount", [](SyncState &s) { s.entries.first().archive = archive(QStringLiteral("Soup"), NAN); });
    variant("an infinite amount",
        [](SyncState &s) { s.entries.first().archive = archive(QStringLiteral("Soup"), INFINITY); });
    variant("an amount of a thousand tonnes",
        [](SyncState &s) { s.entries.first().archive = archive(QStringLiteral("Soup"), 1e9f); });
    variant("an archive of another name",
        [](SyncState &s) { s.entries.first().archive = archive(QStringLiteral("Tea"), 1); });
    // The byte 0x01 is valid CBOR, the integer 1, so decoding it succeeds and the check for a map
    // has to refuse it.
    variant("an archive that is no food", [](SyncState &s) { s.entries.first().archive = QByteArray("\x01", 1); });
    variant("a name with a control character", [](SyncState &s) {
        s.entries.first().name = QStringLiteral("So\x1bup");
        // The archive is rebuilt with the changed name. Otherwise the row would be refused for two
        // names that differ, not for the control character.
        s.entries.first().archive = archive(s.entries.first().name, 1);
    });
    variant("a device name with a control character", [](SyncState &s) { s.deviceName = QStringLiteral("lap\ntop"); });
    variant(
        "a device id that is a path", [](SyncState &s) { s.device = QStringLiteral("../../../../home/user/.bashrc"); });
    // The key has the right form, but February 2027 has only 28 days, so checking the pattern
    // alone would let it through.
    variant("a day key that is no day", [](SyncState &s) { s.entries.first().day = QStringLiteral("2027_02_30"); });
    variant("a day key that is a path", [](SyncState &s) {
        s.notes << SyncState::Note { QStringLiteral("../x"), at(1, A), {} };
    });
    variant("the same entry twice", [](SyncState &s) { s.entries << s.entries.first(); });
    variant("a NaN weight", [](SyncState &s) { s.weights << SyncState::Weight { day1, at(1, A), NAN }; });
    // Half the maximum is about 4.6e18 milliseconds, while the year 9999 ends near 2.5e14.
    variant("a stamp after the year 9999",
        [](SyncState &s) { s.entries.first().stamp.wall = std::numeric_limits<qint64>::max() / 2; });
    variant("food data that is no XML", [](SyncState &s) {
        s.foods << SyncState::Food { QStringLiteral("Stew"), at(1, A), "<food", std::nullopt, false, false };
    });
    variant("a recipe that is no map", [](SyncState &s) {
        s.foods << food(QStringLiteral("Stew"), 1, at(1, A));
        s.foods.last().recipe = QByteArray("\x01", 1);
    });
    variant("a setting that is no CBOR item", [](SyncState &s) {
        // 0xff is the CBOR break byte, which cannot begin an item.
        s.settings << SyncState::Setting { QStringLiteral("UseP"), at(1, A), QByteArray("\xff\xff", 2) };
    });
    variant("a million days", [](SyncState &s) {
        QDate day(1900, 1, 1);
        // The loop makes 100001 notes on consecutive days, the last in the year 2173. The keys are
        // all real days and all different, so only their number can make the file bad.
        for (int i = 0; i < 100001; ++i, day = day.addDays(1))
            s.notes << SyncState::Note { day.toString(QStringLiteral("yyyy_MM_dd")), at(1, A), {} };
    });
}

void TestSyncMerge::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    QString reason;
    QVERIFY(!SyncFile::decode(bytes, &reason));
    // Only a part of the message is compared, enough to tell a damaged file from one of a newer
    // format.
    QVERIFY2(reason.contains(why), qPrintable(reason));
}

// The tests need no window, so the main function made here starts without a GUI.
QTEST_GUILESS_MAIN(TestSyncMerge)
#include "tst_syncmerge.moc"
