// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "app/models/LogTableModel.h"
#include "app/models/NutrientTableModel.h"
#include "model/food/Catalogue.h"
#include "model/store/DayStore.h"
#include "model/store/UserFoods.h"

#include <QAbstractItemModelTester>
#include <QCborMap>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <csignal>

namespace {

// Runs the diary controller through a DiaryFixture and compares three views of one day: the
// widgets, the controller's lists and totals in memory, and what is read back from the store.
// Tests that need earlier contents write them with a Preferences object of their own before the
// controller starts, usually with a LastDate so that start-up shows the prepared day. Entries sit
// at the same row in foods and curdatefoods, and nutrients is indexed by nutrient first and row
// second, with nutrientstotal as its running sum. The constants here are indexes into the 61
// nutrients.
const int energy = 0;
// The row that resetDailyValues picks in the menu, where it expects a default of 18.00 mg.
const int iron = 12;

// Builds a day record as a store holds it: one archive per name, in the order given. Repeated
// names are kept, so storedDuplicatesShownOnce can write a day with Apple in it twice, which
// addFoodPriv would refuse.
QCborArray recordOf(const QStringList &names)
{
    QCborArray record;
    for (const QString &name : names)
        record.append(Food(name, DiaryFixture::bundle()).encodeWithCoder());
    return record;
}

} // namespace

// Qt Test calls the private slots in turn. A slot with a twin ending in _data runs once for each
// row the twin adds, and reads that row with QFETCH.
class TestDayLog : public QObject
{
    Q_OBJECT

private slots:
    void startUpOnEmptyStore();
    void shutDownStoresDailyValuesDateAndDay();
    void dayRoundTrip();
    void dayReadAheadAtLaunch_data();
    void dayReadAheadAtLaunch();
    void sameDayAgainChangesNothing();
    void duplicateRefused();
    void removeRowsOneAndThree();
    void removeEverythingKeepsRunningTotals();
    void removeLeavesEntryNamedDel();
    void shownArchivesAreMadeAfresh();
    void statusLabel_data();
    void statusLabel();
    void selectionSumsAfresh();
    void addingKeepsSelection();
    void nutrientSummaryRefusesSelection();
    void storedDuplicatesShownOnce();
    void rememberDate_data();
    void rememberDate();
    void storedDailyValues_data();
    void storedDailyValues();
    void resetDailyValues();
    void everyChangeIsOnDisk();
    void unreadableDayKeptAside();
    void modelsPassTester();
    void killedAfterAddKeepsEntry();
    void steppingStopsAtPickerRange_data();
    void steppingStopsAtPickerRange();
};

void TestDayLog::startUpOnEmptyStore()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    QCOMPARE(c.rdamenu->count(), 61);
    QCOMPARE(c.rdamenu->itemText(0), QStringLiteral("Energy"));
    QCOMPARE(c.rdamenu->itemText(60), QStringLiteral("VAL"));
    QCOMPARE(c.rdamenu->currentIndex(), 0);
    QCOMPARE(c.rdainput->text(), QStringLiteral("2000.00"));
    // Compared by day key, because the clock has moved on since the controller took its date.
    QCOMPARE(AppDelegate::dayKey(c.curdate), AppDelegate::dayKey(QDateTime::currentDateTime()));
    QCOMPARE(c.logtable->model(), c.logModel());
    QCOMPARE(c.nutrienttable->model(), c.nutrientModel());
    QCOMPARE(c.label->text(), QStringLiteral("0 foods"));
    QCOMPARE(c.rdas[0], 2000.0f);
    QCOMPARE(c.rdas[16], 3500.0f);
    QCOMPARE(c.nutdataunits[17], QStringLiteral(u"\u00B5g"));
    QCOMPARE(c.foodlist.size(), qsizetype(Catalogue::literalCount));
    // The first day shown writes no day record.
    QVERIFY(f.onDisk(AppDelegate::dayKey(c.curdate)).isUndefined());
}

void TestDayLog::shutDownStoresDailyValuesDateAndDay()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QString key = AppDelegate::dayKey(c.curdate);
    // Called directly, so the writes made at quit can be checked while the test goes on running.
    c.applicationWillTerminate();
    const QCborArray rdas = f.onDisk(QStringLiteral("RDAs")).toArray();
    QCOMPARE(rdas.size(), 61);
    // The values come back from the store as doubles and the defaults are narrowed too, so both
    // sides are compared as floats.
    for (int i = 0; i < 61; ++i)
        QCOMPARE(float(rdas.at(i).toDouble()), float(NutrientTable::defaultDailyValue(i)));
    QVERIFY(f.onDisk(QStringLiteral("LastDate")).isDateTime());
    // An empty day is stored as an empty list, not removed.
    const QCborValue day = f.onDisk(key);
    QVERIFY(day.isArray());
    QCOMPARE(day.toArray().size(), 0);
}

// Fills day a, goes to day b and comes back. Going to b empties the list, so what is found on
// return has been rebuilt from the record of a, the changed amount of 250 included.
void TestDayLog::dayRoundTrip()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QDateTime a(QDate(2013, 4, 7), QTime(9, 0));
    const QDateTime b = a.addDays(1);
    c.setDate(a);
    f.add({ "Apple", "Bread", "Cheese" });
    c.foods[1]->setCuramount(250.0f);
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("250"), QStringLiteral("Amount"), 1);
    c.setDate(b);
    QCOMPARE(c.foods.size(), size_t(0));
    QCOMPARE(c.label->text(), QStringLiteral("0 foods"));
    c.setDate(a);
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread", "Cheese" }));
    QCOMPARE(c.foods[1]->curamount(), 250.0f);
    QCOMPARE(c.label->text(), QStringLiteral("3 foods"));
    QCOMPARE(AppDelegate::dayKey(a), QStringLiteral("2013_04_07"));
    // Day b was shown and then left without an entry. Leaving a day writes it even when empty, so
    // an empty list is expected here, whereas a day merely shown at start-up has no record yet.
    const QCborValue dayB = f.onDisk(AppDelegate::dayKey(b));
    QVERIFY(dayB.isArray());
    QCOMPARE(dayB.toArray().size(), 0);
}

void TestDayLog::sameDayAgainChangesNothing()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QDateTime morning(QDate(2020, 2, 29), QTime(8, 0));
    c.setDate(morning);
    f.add({ "Apple" });
    // A marker text: any reload of the day would write the label again and replace it.
    c.label->setText(QStringLiteral("untouched"));
    // 08:00 plus ten hours is 18:00 on the same 29 February, so the day key does not change and
    // curdate keeps its morning time.
    c.setDate(morning.addSecs(10 * 3600));
    QCOMPARE(c.curdate, morning);
    QCOMPARE(c.label->text(), QStringLiteral("untouched"));
    QCOMPARE(f.names(), QStringList({ "Apple" }));
    // The first call leaves the day in 2020 for the empty current day; the second asks for the day
    // already shown and must change nothing.
    c.today();
    c.today();
    QCOMPARE(c.foods.size(), size_t(0));
}

void TestDayLog::duplicateRefused()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    const auto totals = c.nutrientstotal;
    const QString text = c.label->text();
    // Same name but another amount: the name alone decides that an entry is a duplicate. The
    // refused food must not reach the totals, the label or the archives, and its 500 must not
    // replace the amount already there.
    auto twin = std::make_unique<Food>(QStringLiteral("Apple"), DiaryFixture::bundle());
    twin->setCuramount(500.0f);
    c.addFoodPriv(std::move(twin));
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread" }));
    QCOMPARE(c.nutrientstotal, totals);
    QCOMPARE(c.label->text(), text);
    QCOMPARE(c.curdatefoods.size(), 2);
}

void TestDayLog::removeRowsOneAndThree()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Cheese", "Milk", "Egg" });
    // The totals lose exactly the stored amounts of the removed rows, subtracted in row order.
    std::array<float, 61> expected = c.nutrientstotal;
    // std::array compares its floats exactly, without the tolerance QCOMPARE gives to single
    // floats. The subtractions must therefore run in the order the controller uses, row 1 before
    // row 3, or rounding could make the last bits differ.
    for (int i = 0; i < 61; ++i) {
        expected[i] -= c.nutrients[i][1];
        expected[i] -= c.nutrients[i][3];
    }
    // Copied before the removal, because the rows move up: 0, 2 and 4 become 0, 1 and 2.
    const QList<float> keptIron { c.nutrients[iron][0], c.nutrients[iron][2], c.nutrients[iron][4] };
    const QList<QByteArray> keptArchives { c.curdatefoods[0], c.curdatefoods[2], c.curdatefoods[4] };
    // Two rows that are not neighbours. Once Bread at row 1 is gone, Milk has moved from row 3 to
    // row 2, and removing row 3 by its old number would take Egg instead.
    f.select({ 1, 3 });
    QCOMPARE(c.label->text(), QStringLiteral("2 selected foods"));
    c.removeSelected();
    QCOMPARE(f.names(), QStringList({ "Apple", "Cheese", "Egg" }));
    QCOMPARE(c.curdatefoods, keptArchives);
    // Each of the 61 lists must lose the same two rows; one left longer would no longer line up
    // with foods.
    for (const auto &list : c.nutrients)
        QCOMPARE(list.size(), 3);
    QCOMPARE(c.nutrients[iron], keptIron);
    QCOMPARE(c.nutrientstotal, expected);
    QCOMPARE(c.label->text(), QStringLiteral("3 foods"));
    QVERIFY(c.selectedRowIndexes().isEmpty());
    QCOMPARE(
        DiaryFixture::recordNames(f.onDisk(AppDelegate::dayKey(c.curdate))), QStringList({ "Apple", "Cheese", "Egg" }));
}

void TestDayLog::removeLeavesEntryNamedDel()
{
    // An entry of that name, as a store may hold (an own food of an earlier version), is an entry like any other.
    DiaryFixture f;
    const QDateTime day(QDate(2020, 2, 2), QTime(12, 0));
    {
        // The inner block ends this store's life before the controller starts on the same file.
        Preferences store(f.storePath());
        store.open();
        // LastDate makes start-up show this day instead of the current one, since the last date is
        // remembered by default.
        QVERIFY(store.setObjectsForKeys({ { QStringLiteral("LastDate"), QCborValue(day) },
            { AppDelegate::dayKey(day), recordOf({ "Apple", "del", "Bread" }) } }));
    }
    AppDelegate &c = f.start();
    QCOMPARE(f.names(), QStringList({ "Apple", "del", "Bread" }));
    // Neither removal may take the entry called del with it. Apple goes first from row 0; Bread
    // has then moved from row 2 to row 1, which is the row selected next.
    f.select({ 0 });
    c.removeSelected();
    QCOMPARE(f.names(), QStringList({ "del", "Bread" }));
    QCOMPARE(c.curdatefoods.size(), 2);
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(AppDelegate::dayKey(day))), QStringList({ "del", "Bread" }));
    f.select({ 1 });
    c.removeSelected();
    QCOMPARE(f.names(), QStringList({ "del" }));
}

void TestDayLog::shownArchivesAreMadeAfresh()
{
    // An entry stored with an integer amount and a key of its own is shown, and then kept, as the program writes it.
    DiaryFixture f;
    const QDateTime day(QDate(2020, 3, 3), QTime(12, 0));
    QCborMap odd;
    odd.insert(QStringLiteral("name"), QStringLiteral("Apple"));
    odd.insert(QStringLiteral("amount"), 150);
    odd.insert(QStringLiteral("unit"), QStringLiteral("g"));
    odd.insert(QStringLiteral("unitidx"), 0);
    odd.insert(QStringLiteral("note"), QStringLiteral("extra"));
    // The entry is encoded to bytes first, because a record holds each archive as a byte string
    // and not as a nested map.
    QCborArray record { odd.toCborValue().toCbor() };
    record.append(recordOf({ "Bread" }).at(0));
    {
        Preferences store(f.storePath());
        store.open();
        QVERIFY(store.setObjectsForKeys(
            { { QStringLiteral("LastDate"), QCborValue(day) }, { AppDelegate::dayKey(day), record } }));
    }
    AppDelegate &c = f.start();
    Food apple(QStringLiteral("Apple"), DiaryFixture::bundle());
    apple.setCuramount(150.0f);
    // Apple's archive is the one a Food of 150 encodes to, without the extra key. Bread was stored
    // in the program's own form and comes back byte for byte.
    QCOMPARE(c.curdatefoods, QList<QByteArray>({ apple.encodeWithCoder(), record.at(1).toByteArray() }));
    f.add({ "Egg" });
    // Writes the day even when there is nothing to paste, so the archive made afresh replaces the
    // stored one on disk.
    c.paste();
    QCOMPARE(f.onDisk(AppDelegate::dayKey(day)).toArray().at(0).toByteArray(), apple.encodeWithCoder());
}

// Removing the last entries subtracts them like any others and does not set the totals to zero. In
// floats, a + b + c - a - b - c can leave a small remainder, and the test expects exactly that
// remainder.
void TestDayLog::removeEverythingKeepsRunningTotals()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Cheese" });
    std::array<float, 61> expected = c.nutrientstotal;
    // Only the order of the rows matters to the rounding, since each nutrient has a sum of its
    // own.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 61; ++i)
            expected[i] -= c.nutrients[i][r];
    f.select({ 0, 1, 2 });
    c.removeSelected();
    QCOMPARE(c.nutrientstotal, expected);
    QCOMPARE(c.label->text(), QStringLiteral("0 foods"));
    QCOMPARE(c.curdatefoods.size(), 0);
}

// A selection takes the label over from the count of entries: four entries with three selected
// read "3 selected foods". Both forms use the singular for exactly one and the plural for none.
void TestDayLog::statusLabel_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("text");
    QTest::addRow("empty day") << 0 << QList<int>() << "0 foods";
    QTest::addRow("one entry") << 1 << QList<int>() << "1 food";
    QTest::addRow("two entries") << 2 << QList<int>() << "2 foods";
    QTest::addRow("one selected") << 4 << QList<int> { 2 } << "1 selected food";
    QTest::addRow("three selected") << 4 << QList<int> { 0, 1, 3 } << "3 selected foods";
}

void TestDayLog::statusLabel()
{
    QFETCH(int, entries);
    QFETCH(QList<int>, selected);
    QFETCH(QString, text);
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.setDate(QDateTime(QDate(2021, 1, 1), QTime(12, 0)));
    // Takes the first names from the list; with zero entries the list is empty and the day stays
    // as it is.
    f.add(QStringList({ "Apple", "Bread", "Cheese", "Milk" }).mid(0, entries));
    f.select(selected);
    QCOMPARE(c.label->text(), text);
}

void TestDayLog::selectionSumsAfresh()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Cheese", "Milk" });
    // Selected out of order on purpose: the sums below are made in row order 0, 2, 3, whatever the
    // order of selecting.
    f.select({ 3, 0, 2 });
    for (int i = 0; i < 61; ++i) {
        float sum = 0.0f;
        for (int r : { 0, 2, 3 })
            sum += c.nutrients[i][r];
        QCOMPARE(c.nutrientsselected[i], sum);
    }
    // The summary shows the selection while there is one, the day totals otherwise.
    c.prefs->setObjectForKey(false, QStringLiteral("UseP"));
    const QString shown = c.objectValueForTableColumn(c.nutrienttable, QStringLiteral("Amount"), energy).toString();
    QCOMPARE(shown, QString::asprintf("%.2f kcal", double(c.nutrientsselected[energy])));
    f.select({});
    QCOMPARE(c.label->text(), QStringLiteral("4 foods"));
    QCOMPARE(c.objectValueForTableColumn(c.nutrienttable, QStringLiteral("Amount"), energy).toString(),
        QString::asprintf("%.2f kcal", double(c.nutrientstotal[energy])));
}

void TestDayLog::addingKeepsSelection()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    f.select({ 1 });
    // A copy from before the third food is added. The new entry goes to the end, so row 1 is still
    // Bread, and the sums and the label stay those of the selection.
    const auto sums = c.nutrientsselected;
    f.add({ "Cheese" });
    QCOMPARE(c.selectedRowIndexes(), QList<int>({ 1 }));
    QCOMPARE(c.nutrientsselected, sums);
    QCOMPARE(c.label->text(), QStringLiteral("1 selected food"));
}

void TestDayLog::nutrientSummaryRefusesSelection()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    f.select({ 0 });
    QAbstractItemModel *model = c.nutrienttable->model();
    // Tries to select a nutrient row as a click would, through the selection model. The summary
    // must end with nothing selected, and the selection in the log must survive the attempt.
    c.nutrienttable->selectionModel()->select(model->index(3, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(!c.nutrienttable->selectionModel()->hasSelection());
    QCOMPARE(c.selectedRowIndexes(), QList<int>({ 0 }));
    // The same refusal asked of the method itself: a proposed range of two cells comes back as an
    // empty selection.
    QVERIFY(
        c.selectionIndexesForProposedSelection(c.nutrienttable, QItemSelection(model->index(1, 0), model->index(1, 1)))
            .isEmpty());
}

void TestDayLog::storedDuplicatesShownOnce()
{
    DiaryFixture f;
    const QDateTime day(QDate(2019, 6, 1), QTime(12, 0));
    {
        Preferences store(f.storePath());
        store.open();
        QVERIFY(store.setObjectsForKeys({ { QStringLiteral("LastDate"), QCborValue(day) },
            { AppDelegate::dayKey(day), recordOf({ "Apple", "Bread", "Apple" }) } }));
    }
    // Takes the stored bytes before the controller can rewrite the day, for comparison with the
    // copy kept aside. The lambda lets this store go before the fixture opens its own.
    const QByteArray stored = [&] {
        Preferences store(f.storePath());
        store.open();
        return store.rawValueForKey(AppDelegate::dayKey(day));
    }();
    // The steps of a start are taken one by one here because the notice is given during launch:
    // the spy has to be connected after the controller is made and before
    // applicationDidFinishLaunching.
    f.store = std::make_unique<Preferences>(f.storePath());
    f.store->open();
    f.make();
    QSignalSpy notices(f.controller.get(), &AppDelegate::storeNotice);
    f.controller->applicationDidFinishLaunching();
    AppDelegate &c = *f.controller;
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread" }));
    // The second entry is left out, and told once; the day as stored is kept aside when the day is written.
    QCOMPARE(notices.size(), 1);
    c.applicationWillTerminate();
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(AppDelegate::dayKey(day))), QStringList({ "Apple", "Bread" }));
    Preferences other(f.storePath());
    other.open();
    // The copy under the longer key holds all three entries as first stored, while the day's own
    // key now holds two.
    QCOMPARE(other.rawValueForKey(AppDelegate::dayKey(day) + QStringLiteral("~unreadable")), stored);
    QCOMPARE(AppDelegate::dayKey(f.onDisk(QStringLiteral("LastDate")).toDateTime()), AppDelegate::dayKey(day));
}

void TestDayLog::rememberDate_data()
{
    QTest::addColumn<QCborValue>("remember");
    QTest::addColumn<bool>("storeLastDate");
    QTest::addColumn<bool>("showsLastDate");
    // A default-constructed QCborValue is undefined and stands for a setting that was never
    // stored.
    QTest::addRow("default, date stored") << QCborValue() << true << true;
    QTest::addRow("on, no date stored") << QCborValue(true) << false << false;
    QTest::addRow("off, date stored") << QCborValue(false) << true << false;
}

void TestDayLog::rememberDate()
{
    QFETCH(QCborValue, remember);
    QFETCH(bool, storeLastDate);
    QFETCH(bool, showsLastDate);
    DiaryFixture f;
    const QDateTime last(QDate(2018, 3, 4), QTime(20, 0));
    {
        Preferences store(f.storePath());
        store.open();
        // An undefined value is not written at all, so the controller finds no key and has to use
        // its default.
        if (!remember.isUndefined())
            store.setObjectForKey(remember, QStringLiteral("RememberDate"));
        if (storeLastDate)
            store.setObjectForKey(QCborValue(last), QStringLiteral("LastDate"));
    }
    AppDelegate &c = f.start();
    const QDateTime expected = showsLastDate ? last : QDateTime::currentDateTime();
    QCOMPARE(AppDelegate::dayKey(c.curdate), AppDelegate::dayKey(expected));
    QCOMPARE(c.datepicker->date(), expected.date());
}

void TestDayLog::dayReadAheadAtLaunch_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addRow("today") << false;
    QTest::addRow("the day shown last") << true;
}

// The day that start-up reads on a thread while the windows are built is the day it shows, the user's own foods read
// once they are loaded, the totals bit for bit.
void TestDayLog::dayReadAheadAtLaunch()
{
    QFETCH(bool, remember);
    DiaryFixture f;
    AppDelegate &c = f.start();
    if (remember) {
        // Stepping back a day keeps the two cases apart: if the current day were also the last one
        // shown, remembering it would make no difference to the result.
        c.setSwitch(QStringLiteral("RememberDate"), true);
        c.previousDay();
    }
    UserFoods::FoodInput bar;
    bar.name = u"Oat bar"_qs;
    bar.serving = UserFoods::Measure { 1.0f, u"bar"_qs, 40.0f };
    bar.amounts = { { 0, 190.0f } };
    QVERIFY(c.userFoods()->saveFood(bar));
    // Long enough to be read ahead: foods of no data among them.
    QStringList names { u"Apple"_qs, u"Bread"_qs };
    for (int i = 0; i < 40; ++i)
        names.append(u"A food of no data at all, number %1"_qs.arg(i));
    f.add(names);
    auto own = std::make_unique<Food>(u"Oat bar"_qs, c.bundle());
    own->setStartingAmount();
    c.addFoodPriv(std::move(own));
    // Puts the day in the store before the restarts, since both of them read it from there.
    c.storeShownDay();
    // Flattens what a controller shows into lines: the day key, one line per food, then one per
    // total. Totals go in as the hexadecimal of their bits, because a rounded decimal could hide a
    // difference in the last place.
    const auto shown = [](AppDelegate &c) {
        QStringList lines { AppDelegate::dayKey(c.curdate) };
        for (const auto &food : c.foods)
            lines.append(food->name() + u' ' + QString::number(food->curamount()) + u' ' + food->curunit());
        for (const float total : c.nutrientstotal)
            lines.append(QString::number(std::bit_cast<quint32>(total), 16));
        return lines;
    };
    // The reference result, from a restart made before readAhead is set; the second restart has to
    // match it line for line.
    const QStringList expected = shown(f.restart());
    // One day key, 43 foods (2 named, 40 without data and the own food) and 61 totals.
    QCOMPARE(expected.size(), 1 + 43 + 61);
    QCOMPARE(expected.at(43), u"Oat bar 1 1 bar"_qs);
    // Guards the test itself: a record shorter than this limit would not be read ahead, and the
    // comparison below would prove nothing.
    QVERIFY(f.store->rawValueForKey(AppDelegate::dayKey(f.controller->curdate)).size() >= DayStore::readAheadFrom);
    f.readAhead = true;
    AppDelegate &ahead = f.restart();
    QCOMPARE(shown(ahead), expected);
    // The own food was saved with 190 for a serving of one bar. At an amount of one bar the value
    // comes back as entered, not scaled by the 40 g.
    QCOMPARE(ahead.foods.back()->getAmountOfNutrient(NutrientTable::shownNames().at(0)), 190.0f);
}

void TestDayLog::storedDailyValues_data()
{
    QTest::addColumn<QCborArray>("stored");
    QTest::addColumn<QList<float>>("expected"); // the first values; the rest are 0
    QCborArray ten;
    // Quarters are exact in binary, so narrowing these doubles to float loses nothing.
    for (int k = 0; k < 10; ++k)
        ten.append(double(k) + 0.25);
    QTest::addRow("ten entries") << ten
                                 << QList<float> { 0.25f, 1.25f, 2.25f, 3.25f, 4.25f, 5.25f, 6.25f, 7.25f, 8.25f,
                                        9.25f };
    // Longer than the 61 values there is room for: entries 61 to 99 must be ignored.
    QCborArray hundred;
    for (int k = 0; k < 100; ++k)
        hundred.append(k);
    QList<float> first61;
    for (int k = 0; k < 61; ++k)
        first61.append(float(k));
    QTest::addRow("hundred entries") << hundred << first61;
    // What is not a usable number becomes 0: the text "12" is not parsed, true does not count as
    // 1, and 1e300 is beyond the range of a float. The integer -5 is taken as it is, sign
    // included.
    QTest::addRow("strings, NaN and huge") << QCborArray { QStringLiteral("12"), qQNaN(), 1e300, 0.1, QCborValue(true),
        -5 } << QList<float> { 0.0f, 0.0f, 0.0f, 0.1f, 0.0f, -5.0f };
}

void TestDayLog::storedDailyValues()
{
    QFETCH(QCborArray, stored);
    QFETCH(QList<float>, expected);
    DiaryFixture f;
    {
        Preferences store(f.storePath());
        store.open();
        store.setObjectForKey(stored, QStringLiteral("RDAs"));
    }
    AppDelegate &c = f.start();
    // Covers all 61 values and not only the stored ones. With ten entries stored, values 10 to 60
    // must be 0 and must not fall back to the defaults.
    for (int k = 0; k < 61; ++k)
        QCOMPARE(c.rdas[k], k < expected.size() ? expected[k] : 0.0f);
}

void TestDayLog::resetDailyValues()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    // Gives every value the same figure, so that one the reset passes over shows up in the loop
    // below.
    c.rdas.fill(7.0f);
    // Iron is picked before the reset, so the input field has to follow the new value without the
    // menu being touched again.
    c.rdamenu->setCurrentIndex(iron);
    c.RDAreset();
    QCOMPARE(c.rdainput->text(), QStringLiteral("18.00"));
    QCOMPARE(c.rdalabel->text(), QStringLiteral("mg"));
    for (int k = 0; k < 61; ++k)
        QCOMPARE(c.rdas[k], float(NutrientTable::defaultDailyValue(k)));
    QCOMPARE(f.onDisk(QStringLiteral("RDAs")).toArray().size(), 61);
}

void TestDayLog::everyChangeIsOnDisk()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QString key = AppDelegate::dayKey(c.curdate);
    f.add({ "Apple", "Bread" });
    c.paste(); // an empty clipboard: still writes the day as it is
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)), QStringList({ "Apple", "Bread" }));
    f.select({ 0 });
    c.removeSelected();
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)), QStringList({ "Bread" }));
    // Row 0 is Bread now that Apple is gone. No other action follows the edit, so the amount on
    // disk comes from the edit itself.
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("42"), QStringLiteral("Amount"), 0);
    auto stored = Food::initWithCoder(f.onDisk(key).toArray().at(0).toByteArray(), DiaryFixture::bundle());
    QCOMPARE(stored->curamount(), 42.0f);
    // Stepping to another day must update LastDate at once, not only at quit.
    c.nextDay();
    QCOMPARE(AppDelegate::dayKey(f.onDisk(QStringLiteral("LastDate")).toDateTime()), AppDelegate::dayKey(c.curdate));
    c.rdamenu->setCurrentIndex(3);
    c.rdainput->setText(QStringLiteral("31.5"));
    c.setRDA();
    // 31.5 is exact as a float and as a double, so it comes back unchanged.
    QCOMPARE(f.onDisk(QStringLiteral("RDAs")).toArray().at(3).toDouble(), 31.5);
}

void TestDayLog::unreadableDayKeptAside()
{
    DiaryFixture f;
    const QDateTime day(QDate(2017, 5, 5), QTime(12, 0));
    const QString key = AppDelegate::dayKey(day);
    // Two readable archives with two unusable elements between them, a text and a string of bytes.
    // Loading must skip both and go on to Milk, not stop at the first failure.
    QCborArray record = recordOf({ "Apple" });
    record.append(QStringLiteral("not an archive"));
    // The length is given because the bytes contain a zero, at which the constructor would
    // otherwise stop.
    record.append(QByteArray("\xff\x00garbage", 9));
    record.append(recordOf({ "Milk" }).at(0));
    const QByteArray bytes = QCborValue(record).toCbor();
    {
        Preferences store(f.storePath());
        store.open();
        store.setObjectForKey(QCborValue(day), QStringLiteral("LastDate"));
        // Stored as raw bytes, so the copy kept aside can be compared with exactly what was
        // written.
        store.setRawValueForKey(bytes, key);
    }
    AppDelegate &c = f.start();
    QCOMPARE(f.names(), QStringList({ "Apple", "Milk" }));
    f.add({ "Egg" });
    c.paste();
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(key)), QStringList({ "Apple", "Milk", "Egg" }));
    Preferences other(f.storePath());
    other.open();
    QCOMPARE(other.rawValueForKey(key + QStringLiteral("~unreadable")), bytes);

    // Bytes that are no CBOR at all: the day is empty, and the bytes are kept as well.
    const QDateTime garbageDay = day.addDays(1);
    other.setRawValueForKey(QByteArray("\x9f\x41", 2), AppDelegate::dayKey(garbageDay));
    f.stop();
    // Starts again on the same file and only then goes to the damaged day, so here the bytes are
    // met on a change of day and not at launch.
    f.start().setDate(garbageDay);
    QCOMPARE(f.names(), QStringList());
    f.add({ "Bread" });
    f.controller->paste();
    // The bytes kept aside do not parse, so read as a value they are undefined; the raw read below
    // shows that they are there.
    QCOMPARE(f.onDisk(AppDelegate::dayKey(garbageDay) + QStringLiteral("~unreadable")).isUndefined(), true);
    Preferences third(f.storePath());
    third.open();
    QCOMPARE(third.rawValueForKey(AppDelegate::dayKey(garbageDay) + QStringLiteral("~unreadable")),
        QByteArray("\x9f\x41", 2));
}

void TestDayLog::modelsPassTester()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    // Both testers are attached before the first change, because they check the signals a model
    // sends while rows come and go as well as its state.
    QAbstractItemModelTester logTester(c.logtable->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester nutrientTester(
        c.nutrienttable->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.add({ "Apple", "Bread", "Cheese" });
    c.paste();
    f.select({ 1 });
    c.removeSelected();
    c.nextDay();
    c.previousDay();
    // Three entries less the one removed, and still two after going to the next day and back,
    // which reloads the list.
    QCOMPARE(c.logtable->model()->rowCount(), 2);
    QCOMPARE(c.nutrienttable->model()->rowCount(), 61);
}

// Adds a food in a separate process and kills that process, so no code for quitting runs there.
// The entry can then only come from what was written by the time of the answer.
void TestDayLog::killedAfterAddKeepsEntry()
{
    DiaryFixture f;
    QProcess driver;
    driver.start(QStringLiteral(ND_DRIVER), { f.storePath(), DiaryFixture::bundle().resourceRoot() });
    QVERIFY(driver.waitForStarted());
    // Reads lines until the wanted one comes and drops the others. canReadLine is part of the
    // outer condition because a line may already be buffered when waitForReadyRead gets nothing
    // new. Ten seconds without output make the wait fail.
    auto waitFor = [&driver](const QByteArray &line) {
        while (driver.waitForReadyRead(10000) || driver.canReadLine()) {
            while (driver.canReadLine()) {
                if (driver.readLine().trimmed() == line)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(waitFor("ready"));
    driver.write("add Cheese\n");
    // The kill must wait for this answer; sent earlier, it could hit the driver before the food
    // was added.
    QVERIFY(waitFor("ok 1"));
    ::kill(pid_t(driver.processId()), SIGKILL);
    QVERIFY(driver.waitForFinished());

    AppDelegate &c = f.start();
    // The killed process must leave a store that opens in place, so no path of a file moved aside
    // is expected.
    QVERIFY(f.store->movedAsidePath().isEmpty());
    QCOMPARE(f.names(), QStringList({ "Cheese" }));
    QCOMPARE(c.label->text(), QStringLiteral("1 food"));
}

void TestDayLog::steppingStopsAtPickerRange_data()
{
    QTest::addColumn<QDate>("edge");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QDate>("beyond");
    QTest::addRow("back from 1900-01-01") << QDate(1900, 1, 1) << false << QDate(1899, 12, 31);
    QTest::addRow("on from 2999-12-31") << QDate(2999, 12, 31) << true << QDate(3000, 1, 1);
}

// The day shown and the picker always agree: an entry added after stepping goes under the day the picker shows.
void TestDayLog::steppingStopsAtPickerRange()
{
    QFETCH(QDate, edge);
    QFETCH(bool, forward);
    QFETCH(QDate, beyond);
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.setDate(QDateTime(edge, QTime(12, 0)));
    // Two steps, because the second starts from a day already held at the edge and must be held
    // there as well.
    for (int i = 0; i < 2; ++i)
        forward ? c.nextDay() : c.previousDay();
    QCOMPARE(c.datepicker->date(), edge);
    QCOMPARE(AppDelegate::dayKey(c.curdate), DayStore::dayKey(edge));
    f.add({ "Apple" });
    c.paste();
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(DayStore::dayKey(edge))), QStringList { "Apple" });
    // No record may appear under the day outside the range, which is where the entry would have
    // gone had the date stepped on while the picker stayed.
    QVERIFY(f.onDisk(DayStore::dayKey(beyond)).isUndefined());

    // A day from elsewhere beyond the range shows as the nearest day the picker can show.
    c.setDate(QDateTime(beyond.addYears(forward ? 5 : -5), QTime(12, 0)));
    // Going back, the day asked for is 1894-12-31 and the one shown is 1900-01-01. The
    // controller's date must be moved to the edge too, not only the picker's.
    QCOMPARE(AppDelegate::dayKey(c.curdate), DayStore::dayKey(c.datepicker->date()));
    QCOMPARE(c.datepicker->date(), edge);
}

QTEST_MAIN(TestDayLog)
#include "tst_daylog.moc"
