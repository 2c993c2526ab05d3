// SPDX-License-Identifier: GPL-3.0-or-later
// Amount and unit editing in the log, the log clipboard and the keys that reach them.
#include "DiaryFixture.h"

#include "views/ItemRoles.h"
#include "views/MenuItemUnit.h"
#include "views/UnitPopupDelegate.h"

#include <QApplication>
#include <QCborArray>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <limits>

namespace {

// Index of energy in c.nutrients, nutrientstotal and nutrientsselected as well as its row in the
// summary model, so one constant serves both; the two below it are columns of the log model.
const int energy = 0;
const int amountColumn = 1;
const int unitColumn = 2;

// Goes through the check box in the preferences and then reads the stored preference back, so a
// box that lost its connection fails here. A failed check returns from this helper alone; the
// calling test runs on, already marked as failed.
void setRecalculate(AppDelegate &c, bool on)
{
    auto *box = c.preferences->findChild<QCheckBox *>(QStringLiteral("recalculateAmountBox"));
    QVERIFY(box);
    box->setChecked(on);
    QCOMPARE(c.prefs->boolForKey(QStringLiteral("RecalculateAmount")), on);
}

// Key events and focus checks need an active window, hence the wait before the log takes the
// focus. If the window never becomes active, the helper returns before setFocus.
void showWindow(AppDelegate &c)
{
    c.window()->resize(1000, 800);
    c.window()->show();
    c.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c.window()));
    c.logtable->setFocus();
}

// Polls for the focus instead of checking it once, since activation may need the event loop to
// run.
void refocus(AppDelegate &c)
{
    c.window()->activateWindow();
    c.logtable->setFocus();
    QTRY_VERIFY(c.logtable->hasFocus());
}

// The unit item at position k of row's menu, as the unit cell builds it.
void chooseUnit(AppDelegate &c, int row, int k)
{
    // The cell lives only for this call, so the action is triggered while its menu still exists. k
    // counts from 0: for Bread, 0 is "g" and 1 is "1 slice".
    UnitPopupCell cell;
    c.willDisplayUnitCell(&cell, row);
    cell.menu()->actions().at(k)->trigger();
}

// A log row reduced to plain values. Together with the operator and toString below, it lets one
// QCOMPARE check a whole day, order included, without holding on to Food objects.
struct Entry
{
    QString name;
    float amount;
    QString unit;
};

// Copies the values out, so the list stays usable after foods changes.
QList<Entry> entries(const std::vector<std::unique_ptr<Food>> &foods)
{
    QList<Entry> list;
    for (const auto &food : foods)
        list.append({ food->name(), food->curamount(), food->curunit() });
    return list;
}

// The amounts are compared exactly. That holds for the whole numbers used here, such as 2, 40 or
// 100, which a float stores without rounding; a quotient such as 100 / 28 needs a tolerance
// instead.
bool operator==(const Entry &a, const Entry &b)
{
    return a.name == b.name && a.amount == b.amount && a.unit == b.unit;
}

// QCOMPARE finds this overload through the type's namespace and prints a differing entry with it,
// as in "Bread 2 1 slice". QTest::toString allocates the text and QCOMPARE frees it.
char *toString(const Entry &e)
{
    return QTest::toString(QStringLiteral("%1 %2 %3").arg(e.name).arg(e.amount).arg(e.unit));
}

// Records the rows whose unit menu opens, and closes each menu at once.
struct MenuWatch
{
    // One element for each opened menu: the tag of its first item, which is the log row, or -1 if
    // the first action is no unit item.
    QList<int> rows;
    // Position of the item to trigger before closing; a negative value closes the menu without a
    // choice.
    int chooseItem = -1;

    // The handler keeps a pointer to this object, so the watch has to stay alive and in place for
    // as long as menus may open.
    explicit MenuWatch(AppDelegate &c)
    {
        QObject::connect(c.findChild<UnitPopupDelegate *>(), &UnitPopupDelegate::menuAboutToOpen,
            c.findChild<UnitPopupDelegate *>(), [this](QMenu *menu) {
                const auto *first = qobject_cast<MenuItemUnit *>(menu->actions().value(0));
                rows.append(first ? first->tag() : -1);
                // Copied now, because the timer runs later and chooseItem may have been changed by
                // then.
                const int k = chooseItem;
                // A zero timer waits for the event loop, so the menu is not closed from inside the
                // signal that announces it. With the menu as context, the call is dropped if the
                // menu is destroyed first.
                QTimer::singleShot(0, menu, [menu, k] {
                    if (k >= 0)
                        menu->actions().at(k)->trigger();
                    // Triggering an action from code does not hide its menu, so the close is
                    // needed after a choice too.
                    menu->close();
                });
            });
    }
};

} // namespace

// Each case builds its own DiaryFixture and drives the controller through its models, its slots or
// real key and mouse events. One edit has to show up in several parallel places: the Food objects
// in foods, their archives in curdatefoods, the per-entry nutrients, the running totals, the
// summary model and the day's record on disk. The cases compare these with each other, so a change
// that updates only some of them fails here.
class TestLogEditing : public QObject
{
    Q_OBJECT

private slots:
    void amountEdit_data();
    void amountEdit();
    void amountEditAnnouncesOnlyWhatChanged();
    void addOnNewDayAnnouncesItsRow_data();
    void addOnNewDayAnnouncesItsRow();
    void amountThatOverflowsIgnored_data();
    void amountThatOverflowsIgnored();
    void amountEditClearsSelection();
    void onlyLogAmountIsEditable();
    void unitChoice_data();
    void unitChoice();
    void unitAndAmountSurviveDayChange();

    void copyThenPasteSameDay();
    void cutThenPasteAtEnd();
    void copyToAnotherDay();
    void copyWithoutSelectionKeepsClipboard();
    void pasteLabelWithSelection();

    void editKeysOnLogAndEditor();
    void amountByKeyboard();
    void unitMenuByKeyboardAndMouse();
    void previousAndNextDay();
};

// Text is read as far as it forms a number and the rest is dropped: "1,5" stops at the comma and
// gives 1, and "abc" gives 0. A negative amount is kept as it is.
void TestLogEditing::amountEdit_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<float>("amount");

    QTest::addRow("decimal, trailing letters") << QVariant(QStringLiteral("12.5abc")) << 12.5f;
    QTest::addRow("decimal comma") << QVariant(QStringLiteral("1,5")) << 1.0f;
    QTest::addRow("letters") << QVariant(QStringLiteral("abc")) << 0.0f;
    QTest::addRow("negative") << QVariant(QStringLiteral("-20")) << -20.0f;
    QTest::addRow("blank, number, unit") << QVariant(QStringLiteral("  250 g")) << 250.0f;
    QTest::addRow("exponent") << QVariant(QStringLiteral("2.5e2")) << 250.0f;
    QTest::addRow("a number, not a text") << QVariant(75.0) << 75.0f;
}

// Bread holds 266 kcal per 100 g; Apple 52.
void TestLogEditing::amountEdit()
{
    QFETCH(QVariant, value);
    QFETCH(float, amount);

    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    // Created after the foods are added, so it records only what the edit itself causes.
    QSignalSpy summaryReloads(c.nutrientModel(), &QAbstractItemModel::dataChanged);
    QVERIFY(c.logModel()->setData(c.logModel()->index(1, amountColumn), value));

    QCOMPARE(c.foods[1]->curamount(), amount);
    QCOMPARE(c.foods[1]->curunit(), QStringLiteral("g"));
    QCOMPARE(c.logModel()->index(1, amountColumn).data().toString(), QString::asprintf("%.2f", double(amount)));
    const float kcal = c.foods[1]->getAmountOfNutrient(QStringLiteral("Energy"));
    // For 12.5 g this is 266 * 12.5 / 100 = 33.25 kcal.
    QCOMPARE(kcal, 266.0f * amount / 100.0f);
    QCOMPARE(c.nutrients[energy][1], kcal);
    QCOMPARE(c.nutrients[energy][0], 52.0f);
    // The expected sum takes Bread's old 266 off and puts the new value on, step by step, so that
    // float rounding has the same course. For 250 g: 318 - 266 + 665 = 717.
    QCOMPARE(c.nutrientstotal[energy], 52.0f + 266.0f - 266.0f + kcal);
    // The archive has to follow the object, as it is what the day's entry is decoded from.
    QCOMPARE(Food::initWithCoder(c.curdatefoods[1], DiaryFixture::bundle())->curamount(), amount);
    // The summary shows the new total as the edit ends, and the day is on disk.
    QVERIFY(!summaryReloads.isEmpty());
    // The summary shows the share of 2000 kcal without decimals: 717 kcal is 35.85, shown as "36
    // %".
    QCOMPARE(c.nutrientModel()->index(energy, 1).data().toString(),
        QString::asprintf("%.0f %%", double((52.0f + 266.0f - 266.0f + kcal) / 2000.0f * 100.0f)));
    // Read with no day change or restart in between, so the edit alone must have written the
    // record.
    const QCborArray record = f.onDisk(AppDelegate::dayKey(c.curdate)).toArray();
    QCOMPARE(record.size(), 2);
    QCOMPARE(Food::initWithCoder(record.at(1).toByteArray(), DiaryFixture::bundle())->curamount(), amount);
}

void TestLogEditing::amountThatOverflowsIgnored_data()
{
    // A float ends near 3.4e38, so 1e40 and 1e300 do not fit although both are finite doubles. The
    // last row does fit, but 3e38 * 266 / 100 is about 8e38 and does not.
    QTest::addColumn<QVariant>("value");

    QTest::addRow("1e40") << QVariant(QStringLiteral("1e40"));
    QTest::addRow("-1e40") << QVariant(QStringLiteral("-1e40"));
    QTest::addRow("inf") << QVariant(QStringLiteral("inf"));
    QTest::addRow("nan") << QVariant(QStringLiteral("nan"));
    QTest::addRow("infinite number") << QVariant(std::numeric_limits<double>::infinity());
    QTest::addRow("NaN number") << QVariant(std::nan(""));
    QTest::addRow("double beyond float") << QVariant(1e300);
    // Finite grams whose energy is not: Bread's 266 kcal per 100 g.
    QTest::addRow("nutrients beyond float") << QVariant(QStringLiteral("3e38"));
}

// An amount that cannot be held would spoil the running totals for good: the edit is refused whole.
void TestLogEditing::amountThatOverflowsIgnored()
{
    QFETCH(QVariant, value);

    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    // An accepted edit clears the selection, so a selection and label that are still there
    // afterwards show that the edit was refused before it had any effect.
    f.select({ 0 });
    // Totals are adjusted by differences, and infinity minus infinity is NaN. One such value would
    // therefore outlast every later correction, which is why the totals must be equal to this
    // copy.
    const auto totals = c.nutrientstotal;
    const QByteArray archive = c.curdatefoods[1];
    // First the controller's setter is called directly; further down the same value goes through
    // the model, whose result the view depends on.
    c.setObjectValueForTableColumn(c.logtable, value, QStringLiteral("Amount"), 1);
    QCOMPARE(c.foods[1]->curamount(), 100.0f);
    QCOMPARE(c.nutrientstotal, totals);
    QCOMPARE(c.curdatefoods[1], archive);
    QCOMPARE(c.selectedRowIndexes(), QList<int> { 0 });
    QCOMPARE(c.label->text(), QStringLiteral("1 selected food"));
    // The table's edit is refused as such, so that the view does not take it for done.
    QVERIFY(!c.logModel()->setData(c.logModel()->index(1, amountColumn), value));
    // Checked again because the second attempt took the other route.
    QCOMPARE(c.curdatefoods[1], archive);
    QCOMPARE(c.nutrientstotal, totals);
}

// An edit announces the edited row of the log and the summary rows whose shown values changed, not every cell: the
// view repaints only those. Cheese is not touched; a nutrient that neither Bread nor its new amount change stays.
void TestLogEditing::amountEditAnnouncesOnlyWhatChanged()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Cheese" });
    // Joins the text and the fraction of each summary row, since a change in either one alters
    // what the row shows.
    const auto texts = [&c] {
        QStringList shown;
        for (int row = 0; row < NutrientTable::count; ++row)
            shown.append(c.nutrientModel()->index(row, 1).data().toString()
                + c.nutrientModel()->index(row, 1).data(ItemRole::Fraction).toString());
        return shown;
    };
    const QStringList before = texts();
    // Both spies start after the foods are in and the first snapshot is taken, so they hold the
    // signals of this one edit.
    QSignalSpy log(c.logModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy summary(c.nutrientModel(), &QAbstractItemModel::dataChanged);
    QVERIFY(c.logModel()->setData(c.logModel()->index(1, amountColumn), u"250"_qs));

    // Without this, the loop below would pass on an empty list.
    QVERIFY(!log.isEmpty());
    // Arguments 0 and 1 of dataChanged are the top left and bottom right index. Both must lie in
    // row 1, or the range would take in Apple or Cheese.
    for (const QList<QVariant> &signal : std::as_const(log)) {
        QCOMPARE(signal.at(0).toModelIndex().row(), 1);
        QCOMPARE(signal.at(1).toModelIndex().row(), 1);
    }
    QSet<int> announced;
    // Spreads each announced range into single rows, so it does not matter how the model groups
    // neighbouring rows into signals.
    for (const QList<QVariant> &signal : std::as_const(summary)) {
        for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row)
            announced.insert(row);
    }
    QVERIFY(announced.contains(energy));
    QVERIFY(announced.size() < NutrientTable::count);
    // A row left unannounced shows what it showed before the edit.
    const QStringList after = texts();
    // The reverse check: a row whose text changed without being announced would stay stale on
    // screen. A row that is announced but unchanged is tolerated.
    for (int row = 0; row < NutrientTable::count; ++row) {
        if (!announced.contains(row))
            QCOMPARE(after.at(row), before.at(row));
    }
}

// The two rows differ only in whether events are processed between showing the day and adding to
// it.
void TestLogEditing::addOnNewDayAnnouncesItsRow_data()
{
    QTest::addColumn<bool>("painted");
    QTest::addRow("after the day was painted") << true;
    QTest::addRow("before the day was painted") << false;
}

// A day's entries shown at once, then one more added: once the day has been painted, the new row alone is
// announced; before that, the day's rows may be announced again, but the new one is among them.
void TestLogEditing::addOnNewDayAnnouncesItsRow()
{
    QFETCH(bool, painted);

    DiaryFixture f;
    AppDelegate &c = f.start();
    const QDateTime day(QDate(2021, 3, 4), QTime(12, 0));
    // The record goes straight into the store before the day is shown, so the four entries arrive
    // by loading and not by being added one at a time.
    QCborArray record;
    for (const char *name : { "Apple", "Bread", "Cheese", "Egg" })
        record.append(Food(QString::fromLatin1(name), DiaryFixture::bundle()).encodeWithCoder());
    QVERIFY(f.store->setObjectForKey(record, AppDelegate::dayKey(day)));
    c.setDate(day);
    QCOMPARE(c.logModel()->rowCount(), 4);
    // Delivers the events still pending from the change of day, among them any repaint.
    if (painted)
        QCoreApplication::processEvents();
    // Starts after the day is shown, so announcements made while loading are not counted.
    QSignalSpy log(c.logModel(), &QAbstractItemModel::dataChanged);
    f.add({ "Milk" });

    QCOMPARE(f.names(), QStringList({ "Apple", "Bread", "Cheese", "Egg", "Milk" }));
    QSet<int> announced;
    for (const QList<QVariant> &signal : std::as_const(log)) {
        for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row(); ++row)
            announced.insert(row);
    }
    // Rows count from 0, so the fifth food is row 4.
    QVERIFY(announced.contains(4));
    if (painted)
        QCOMPARE(announced, QSet<int>({ 4 }));
}

// The edited row 1 lies outside the selection of rows 0 and 2, and the selection is cleared all
// the same, along with its nutrient sums.
void TestLogEditing::amountEditClearsSelection()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Cheese" });
    f.select({ 0, 2 });
    QCOMPARE(c.label->text(), QStringLiteral("2 selected foods"));
    QVERIFY(c.logModel()->setData(c.logModel()->index(1, amountColumn), QStringLiteral("50")));
    QVERIFY(c.selectedRowIndexes().isEmpty());
    QCOMPARE(c.label->text(), QStringLiteral("3 foods"));
    QCOMPARE(c.nutrientsselected[energy], 0.0f);
    // Cheese holds 403 kcal and 50 g of Bread 133, so the total is 588 kcal, 29.4 percent of 2000,
    // shown as "29 %".
    QCOMPARE(c.nutrientstotal[energy], 52.0f + 266.0f + 403.0f - 266.0f + 133.0f);
    QCOMPARE(c.nutrientModel()->index(energy, 1).data().toString(), QStringLiteral("29 %"));
}

void TestLogEditing::onlyLogAmountIsEditable()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    const auto totals = c.nutrientstotal;
    const QList<QByteArray> archives = c.curdatefoods;
    // Columns are told apart by their exact identifier: "amount" in lower case is ignored just
    // like the other columns.
    for (const char *column : { "Name", "Unit", "Energy", "amount" })
        c.setObjectValueForTableColumn(c.logtable, QStringLiteral("5"), QLatin1StringView(column), 1);
    // The right column name is not enough; the table has to be the log, and neither the summary
    // table nor a null one counts.
    c.setObjectValueForTableColumn(c.nutrienttable, QStringLiteral("5"), QStringLiteral("Amount"), 1);
    c.setObjectValueForTableColumn(nullptr, QStringLiteral("5"), QStringLiteral("Amount"), 1);
    QCOMPARE(c.nutrientstotal, totals);
    QCOMPARE(c.curdatefoods, archives);
    QCOMPARE(entries(c.foods), QList<Entry>({ { "Apple", 100, "g" }, { "Bread", 100, "g" } }));

    // The flags must agree with the setter, or the view would open an editor whose value is then
    // ignored.
    for (int column = 0; column < c.logModel()->columnCount(); ++column)
        QCOMPARE(bool(c.logModel()->index(0, column).flags() & Qt::ItemIsEditable), column == amountColumn);
    for (int column = 0; column < c.nutrientModel()->columnCount(); ++column)
        QVERIFY(!(c.nutrientModel()->index(0, column).flags() & Qt::ItemIsEditable));
}

// Keeping the number turns 100 g into 100 slices: 100 * 28 g = 2800 g, or 7448 kcal. Keeping the
// grams leaves the energy at 266 and changes the number instead.
void TestLogEditing::unitChoice_data()
{
    QTest::addColumn<bool>("recalculate");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("idx");
    QTest::addColumn<float>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("unitidx");
    QTest::addColumn<float>("kcal");

    // Bread: 266 kcal per 100 g, "1 slice" of 28 g.
    QTest::addRow("slice, keep the number") << false << "1 slice" << 1 << 100.0f << "1 slice" << 1 << 7448.0f;
    // 100 g in slices of 28 g is about 3.571 slices.
    QTest::addRow("slice, keep the grams") << true << "1 slice" << 1 << 100.0f / 28.0f << "1 slice" << 1 << 266.0f;
    QTest::addRow("grams again") << true << "g" << 0 << 100.0f << "g" << 0 << 266.0f;
    // The title does not belong to Bread, so amount, unit and index all stay as they were.
    QTest::addRow("a unit it lacks") << true << "1 cup" << 4 << 100.0f << "g" << 0 << 266.0f;
}

void TestLogEditing::unitChoice()
{
    QFETCH(bool, recalculate);
    QFETCH(QString, title);
    QFETCH(int, idx);
    QFETCH(float, amount);
    QFETCH(QString, unit);
    QFETCH(int, unitidx);
    QFETCH(float, kcal);

    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Milk" });
    // The preference is read at each choice, not once.
    setRecalculate(c, !recalculate);
    // Milk's unit is chosen under the opposite preference first. Code that remembered the
    // preference from this first choice would then treat Bread wrongly.
    chooseUnit(c, 2, 1);
    setRecalculate(c, recalculate);
    // Taken after Milk's change, which may itself have moved the total.
    const float before = c.nutrientstotal[energy];
    // A selection is made so that the choice has something to clear.
    f.select({ 0, 2 });

    // Built by hand in place of a menu entry: the tag names the log row and idx the unit's
    // position, so a title can be paired with an index that Bread does not have.
    MenuItemUnit item(title);
    item.setTag(1);
    item.setIdx(idx);
    QSignalSpy logReloads(c.logModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy summaryReloads(c.nutrientModel(), &QAbstractItemModel::dataChanged);
    c.updateUnit(&item);

    // A tolerance is used because 100 / 28 has no exact float value.
    QVERIFY(qAbs(c.foods[1]->curamount() - amount) < 1e-4f);
    QCOMPARE(c.foods[1]->curunit(), unit);
    QCOMPARE(c.foods[1]->curunitidx(), unitidx);
    QVERIFY(qAbs(c.nutrients[energy][1] - kcal) < 0.01f);
    QVERIFY(qAbs(c.nutrientstotal[energy] - (before - 266.0f + kcal)) < 0.01f);
    QVERIFY(c.selectedRowIndexes().isEmpty());
    QCOMPARE(c.label->text(), QStringLiteral("3 foods"));
    QVERIFY(!logReloads.isEmpty());
    QVERIFY(!summaryReloads.isEmpty());
    const auto stored = Food::initWithCoder(c.curdatefoods[1], DiaryFixture::bundle());
    QCOMPARE(stored->curunit(), unit);
    QCOMPARE(stored->curunitidx(), unitidx);
    // Changing one entry must rewrite the record without losing or doubling the others.
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(AppDelegate::dayKey(c.curdate))).size(), 3);
    const QCborArray record = f.onDisk(AppDelegate::dayKey(c.curdate)).toArray();
    QCOMPARE(Food::initWithCoder(record.at(1).toByteArray(), DiaryFixture::bundle())->curunit(), unit);
}

void TestLogEditing::unitAndAmountSurviveDayChange()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QDateTime day(QDate(2021, 3, 14), QTime(12, 0));
    c.setDate(day);
    f.add({ "Apple", "Bread" });
    chooseUnit(c, 1, 1);
    // Set after the unit, because choosing a unit may recompute the amount. In this order the
    // entry is 2 slices whatever the preference says.
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("2"), QStringLiteral("Amount"), 1);
    // Leaving the day and coming back replaces the entries in memory with those read from the
    // record.
    c.setDate(day.addDays(1));
    c.setDate(day);
    QCOMPARE(entries(c.foods), QList<Entry>({ { "Apple", 100, "g" }, { "Bread", 2, "1 slice" } }));
    QCOMPARE(c.foods[1]->curunitidx(), 1);
    // Two slices are 56 g, or 148.96 kcal, which with Apple makes 200.96.
    QCOMPARE(c.nutrientstotal[energy], 52.0f + 266.0f * 2.0f * 28.0f / 100.0f);
}

// A food whose name is already in the day's log is skipped on paste, so pasting the same day's
// foods, even twice, changes neither log nor totals. Both tables are still refreshed.
void TestLogEditing::copyThenPasteSameDay()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Cheese" });
    f.select({ 0, 2 });
    c.copy();
    QCOMPARE(c.copyfoods.size(), size_t(2));
    c.logtable->clearSelection();
    const auto totals = c.nutrientstotal;
    // A marker no code would write, so any rewriting of the label is noticed, even with the same
    // count.
    c.label->setText(QStringLiteral("untouched"));
    QSignalSpy logReloads(c.logModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy summaryReloads(c.nutrientModel(), &QAbstractItemModel::dataChanged);
    c.paste();
    c.paste();
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread", "Cheese" }));
    QCOMPARE(c.nutrientstotal, totals);
    QCOMPARE(c.label->text(), QStringLiteral("untouched"));
    QVERIFY(!logReloads.isEmpty());
    QVERIFY(!summaryReloads.isEmpty());
}

// Cut entries keep their amount and unit on the clipboard and come back behind the rows that
// stayed, in their old order among themselves.
void TestLogEditing::cutThenPasteAtEnd()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Cheese", "Milk" });
    chooseUnit(c, 1, 1);
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("3"), QStringLiteral("Amount"), 1);
    // Both edits come before the selection, since an amount edit clears it.
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("40"), QStringLiteral("Amount"), 3);
    // Selected from the bottom up; the clipboard still follows the rows.
    c.logtable->selectionModel()->select(
        c.logModel()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    c.logtable->selectionModel()->select(
        c.logModel()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    c.cut();
    QCOMPARE(f.names(), QStringList({ "Apple", "Cheese" }));
    QCOMPARE(c.label->text(), QStringLiteral("2 foods"));
    QCOMPARE(c.copyfoods.size(), size_t(2));
    // Bread was selected last but stands above Milk in the log, so it comes first.
    QCOMPARE(c.copyfoods[0]->name(), QStringLiteral("Bread"));

    c.paste();
    QCOMPARE(entries(c.foods),
        QList<Entry>(
            { { "Apple", 100, "g" }, { "Cheese", 100, "g" }, { "Bread", 3, "1 slice" }, { "Milk", 40, "g" } }));
    QCOMPARE(c.label->text(), QStringLiteral("4 foods"));
    QCOMPARE(c.curdatefoods.size(), 4);
    // Bread is now in row 2, and the nutrient lists must have moved with it: 3 * 28 g = 84 g, or
    // 223.44 kcal.
    QCOMPARE(c.nutrients[energy][2], 266.0f * 3.0f * 28.0f / 100.0f);
    QCOMPARE(DiaryFixture::recordNames(f.onDisk(AppDelegate::dayKey(c.curdate))),
        QStringList({ "Apple", "Cheese", "Bread", "Milk" }));
}

void TestLogEditing::copyToAnotherDay()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QDateTime a(QDate(2022, 6, 1), QTime(8, 0));
    c.setDate(a.addDays(1));
    f.add({ "Bread" });
    // An amount unlike the copied one, so the result shows which Bread survived the paste.
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("10"), QStringLiteral("Amount"), 0);
    c.setDate(a);
    f.add({ "Apple", "Bread" });
    chooseUnit(c, 0, 1); // Apple, "1 medium"
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("2"), QStringLiteral("Amount"), 0);
    f.select({ 0, 1 });
    c.copy();

    c.setDate(a.addDays(1));
    c.paste();
    // The day's own Bread keeps its 10 g; the copied 100 g neither replace it nor add to it. Only
    // Apple is new.
    QCOMPARE(entries(c.foods), QList<Entry>({ { "Bread", 10, "g" }, { "Apple", 2, "1 medium" } }));
    // Only name, amount and unit name travel: the unit index is a new record's.
    QCOMPARE(c.foods[1]->curunitidx(), 0);
    // Energy follows the unit's name although the index is 0: two medium apples of 182 g are 364
    // g, or 189.28 kcal.
    QCOMPARE(c.nutrients[energy][1], 52.0f * 2.0f * 182.0f / 100.0f);
    // Pasted entries must be objects of their own, or an edit in the log would alter the clipboard
    // as well.
    for (const auto &element : c.copyfoods)
        for (const auto &entry : c.foods)
            QVERIFY(element.get() != entry.get());

    // Later edits of the pasted entry do not reach the clipboard.
    chooseUnit(c, 1, 2);
    c.setObjectValueForTableColumn(c.logtable, QStringLiteral("999"), QStringLiteral("Amount"), 1);
    f.select({ 1 });
    c.removeSelected();
    c.setDate(a.addDays(2));
    c.paste();
    // On an empty day both foods arrive as they were when copied: Apple without the 999 and the
    // other unit, Bread with 100 g and not the 10 g of the day between.
    QCOMPARE(entries(c.foods), QList<Entry>({ { "Apple", 2, "1 medium" }, { "Bread", 100, "g" } }));
}

void TestLogEditing::copyWithoutSelectionKeepsClipboard()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    f.select({ 1 });
    c.copy();
    c.logtable->clearSelection();
    // With nothing selected, copy and cut must both leave the clipboard holding Bread, and cut
    // must remove nothing.
    c.copy();
    c.cut();
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread" }));
    QCOMPARE(c.copyfoods.size(), size_t(1));
    // Bread has to leave the log first, since a paste skips names already present and would
    // otherwise show nothing.
    f.select({ 1 });
    c.removeSelected();
    c.paste();
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread" }));
}

// While a row is selected, the label counts the selection and not the foods, so a paste that adds
// two rows leaves the label, the selection and its sums alone.
void TestLogEditing::pasteLabelWithSelection()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QDateTime a(QDate(2022, 1, 1), QTime(8, 0));
    c.setDate(a);
    f.add({ "Cheese", "Egg" });
    f.select({ 0, 1 });
    c.copy();
    c.setDate(a.addDays(1));
    f.add({ "Apple", "Milk" });
    f.select({ 1 });
    const float selected = c.nutrientsselected[energy];
    c.paste();
    QCOMPARE(f.names(), QStringList({ "Apple", "Milk", "Cheese", "Egg" }));
    QCOMPARE(c.label->text(), QStringLiteral("1 selected food"));
    QCOMPARE(c.selectedRowIndexes(), QList<int> { 1 });
    QCOMPARE(c.nutrientsselected[energy], selected);
}

void TestLogEditing::editKeysOnLogAndEditor()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    showWindow(c);
    QCOMPARE(QApplication::focusWidget(), c.logtable);

    f.select({ 1 });
    // The keys go to the window while the log has the focus, so they must reach the log's
    // clipboard in copyfoods, which is separate from the system's text clipboard.
    QTest::keyClick(c.window(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(c.copyfoods.size(), size_t(1));
    QTest::keyClick(c.window(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.names(), QStringList({ "Apple" }));
    QTest::keyClick(c.window(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread" }));

    // An open amount editor takes the same keys for its text.
    QApplication::clipboard()->clear();
    const QModelIndex amount = c.logModel()->index(0, amountColumn);
    c.logtable->setCurrentIndex(amount);
    c.logtable->edit(amount);
    // The open editor is found through the focus, which it takes over from the table.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("100.00"));
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("100.00"));
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(editor->text(), QString());
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // Both pastes went into the text. The log and its own clipboard must not have moved, as
    // checked next.
    QCOMPARE(editor->text(), QStringLiteral("100.00100.00"));
    QCOMPARE(f.names(), QStringList({ "Apple", "Bread" }));
    QCOMPARE(c.copyfoods.size(), size_t(1));
    QCOMPARE(c.copyfoods[0]->name(), QStringLiteral("Bread"));

    // The menu's command goes to the editor too.
    auto *copyAction = c.window()->findChild<QAction *>(QStringLiteral("actionCopy"));
    // Selects "100" out of "100.00100.00", so the clipboard text differs from what the earlier
    // copy left.
    editor->setSelection(0, 3);
    copyAction->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("100"));
    QCOMPARE(c.copyfoods[0]->name(), QStringLiteral("Bread"));
}

void TestLogEditing::amountByKeyboard()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread" });
    showWindow(c);
    const QModelIndex amount = c.logModel()->index(1, amountColumn);
    c.logtable->setCurrentIndex(amount);

    // Typing a digit starts the edit with it; Return commits and the summary follows.
    QTest::keyClick(c.logtable, Qt::Key_5);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("5"));
    QTest::keyClicks(editor, QStringLiteral("0"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The focus returns once the editor has closed, which may take a pass of the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), c.logtable);
    QCOMPARE(c.foods[1]->curamount(), 50.0f);
    // Apple's 52 and 133 for 50 g of Bread make 185 kcal, 9.25 percent of 2000.
    QCOMPARE(c.nutrientModel()->index(energy, 1).data().toString(), QStringLiteral("9 %"));

    // Return on the amount cell opens the editor again, F2 too; Escape leaves the amount.
    QTest::keyClick(c.logtable, Qt::Key_Return);
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("50.00"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), c.logtable);
    QTest::keyClick(c.logtable, Qt::Key_F2);
    editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->setText(QStringLiteral("12.5abc"));
    // The keypad's Enter is a different key from Return and has to commit as well. The typed text
    // goes through the same reading as in amountEdit, so its letters are dropped.
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(QApplication::focusWidget(), c.logtable);
    QCOMPARE(c.foods[1]->curamount(), 12.5f);
    QCOMPARE(c.logModel()->index(1, amountColumn).data().toString(), QStringLiteral("12.50"));
}

void TestLogEditing::unitMenuByKeyboardAndMouse()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    f.add({ "Apple", "Bread", "Cheese" });
    showWindow(c);
    MenuWatch watch(c);

    const QModelIndex unit = c.logModel()->index(1, unitColumn);
    c.logtable->setCurrentIndex(unit);
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_F4, Qt::Key_Down }) {
        // The offscreen platform gives the focus back to no one when a menu closes.
        refocus(c);
        QTest::keyClick(c.logtable, key, key == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier);
    }
    // One menu for each of the five keys, all for row 1; a key that opened two menus or none would
    // change the list.
    QCOMPARE(watch.rows, QList<int>({ 1, 1, 1, 1, 1 }));
    QCOMPARE(c.logtable->currentIndex(), unit);
    // Closing a menu without a choice leaves the unit alone.
    QVERIFY(c.foods[1]->curunit() == QStringLiteral("g"));

    // A click on another row's unit selects that row and opens its menu; choosing an item sets the unit.
    watch.rows.clear();
    watch.chooseItem = 2;
    // visualRect gives viewport coordinates, which is why the click below goes to the viewport and
    // not to the table.
    const QPoint at = c.logtable->visualRect(c.logModel()->index(2, unitColumn)).center();
    QSignalSpy selection(c.logtable->selectionModel(), &QItemSelectionModel::selectionChanged);
    QTest::mouseClick(c.logtable->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(watch.rows, QList<int> { 2 });
    // The spy is the proof that the click selected the row, because the choice clears the
    // selection again before it could be read.
    QVERIFY(!selection.isEmpty());
    QCOMPARE(c.logtable->currentIndex().row(), 2);
    // The item is triggered from the watch's timer, so the new unit may appear only after the
    // click has returned.
    QTRY_COMPARE(c.foods[2]->curunit(), QStringLiteral("1 cup, diced"));
    QVERIFY(c.selectedRowIndexes().isEmpty());

    // Return in another column opens no menu.
    watch.rows.clear();
    c.logtable->setCurrentIndex(c.logModel()->index(0, 0));
    QTest::keyClick(c.logtable, Qt::Key_Return);
    QVERIFY(watch.rows.isEmpty());
}

// Keys and buttons must step by one calendar day and load that day's entries. From 1 March 2024
// the step back lands on 29 February, as it is a leap year.
void TestLogEditing::previousAndNextDay()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QDateTime day(QDate(2024, 3, 1), QTime(12, 0));
    c.setDate(day);
    f.add({ "Egg" });
    showWindow(c);

    QTest::keyClick(c.window(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(AppDelegate::dayKey(c.curdate), QStringLiteral("2024_02_29"));
    QCOMPARE(c.datepicker->date(), QDate(2024, 2, 29));
    QVERIFY(c.foods.empty());
    c.window()->findChild<QToolButton *>(QStringLiteral("nextDayButton"))->click();
    QCOMPARE(AppDelegate::dayKey(c.curdate), QStringLiteral("2024_03_01"));
    QCOMPARE(f.names(), QStringList { "Egg" });
    QTest::keyClick(c.window(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(AppDelegate::dayKey(c.curdate), QStringLiteral("2024_03_02"));
    c.window()->findChild<QToolButton *>(QStringLiteral("previousDayButton"))->click();
    QCOMPARE(f.names(), QStringList { "Egg" });
    // A day that was visited and left without entries still has a record on disk, in the form of
    // an array.
    QVERIFY(f.onDisk(QStringLiteral("2024_03_02")).isArray());
}

QTEST_MAIN(TestLogEditing)
#include "tst_logediting.moc"
