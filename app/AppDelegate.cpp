// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"

#include "app/commands/DiaryUndo.h"
#include "app/models/CellText.h"
#include "app/models/ColumnIds.h"
#include "app/models/FoodListController.h"
#include "app/models/LogTableModel.h"
#include "app/models/NutrientTableModel.h"
#include "app/models/SelectedRows.h"
#include "model/base/FloatValue.h"
#include "model/day/DayTotals.h"
#include "model/food/Catalogue.h"
#include "model/search/RecentFoods.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"
#include "model/store/SettingsTable.h"
#include "model/store/UnsavedChanges.h"
#include "views/DatePicker.h"
#include "views/MenuItemUnit.h"
#include "views/TextFieldCellRDA.h"
#include "views/UnitPopupDelegate.h"

#include <QCborArray>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <algorithm>
#include <cmath>

using namespace PreferenceKey;

// Members are built in the order the header declares them: the own foods first, since the bundle
// comes from them, then the bundle, which the day store receives. The prefs pointer and the
// outlets stay null here. The pointer is set by initPrefs(), and the outlets must be connected
// before launching.
AppDelegate::AppDelegate(Preferences *store, const Bundle &bundle, QObject *parent)
    : QObject(parent)
    , m_userFoods(std::make_unique<UserFoods>(store, bundle))
    , m_bundle(m_userFoods->bundle())
    , m_store(store)
    , m_days(new DayStore(store, m_bundle, this))
    , m_undo(new DiaryUndo(this))
    , m_logModel(new LogTableModel(this, this))
    , m_nutrientModel(new NutrientTableModel(this, this))
{
    // A merged day matters here only while it is the one shown. Its entries are then loaded afresh
    // without storing the old ones, which would write them back over the merge.
    connect(m_days, &DayStore::dayMerged, this, [this](const QString &key) {
        if (curdate.isValid() && key == dayKey(curdate))
            loadShownDay(key);
    });
}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationShouldTerminateAfterLastWindowClosed() const
{
    return true;
}

QString AppDelegate::dayKey(const QDateTime &date)
{
    return DayStore::dayKey(date);
}

// The undo stack is told the old value before the store takes the new one, because afterwards the
// old value could no longer be read. UseP also decides whether the summary shows percentages or
// amounts, so its cells are reloaded at once.
void AppDelegate::setSwitch(const QString &key, bool on)
{
    m_undo->recordSwitch(key, m_store->boolForKey(key), on);
    m_days->setValue(key, QCborValue(on));
    emit switchChanged(key, on);
    if (key == UseP)
        updateNutrients();
}

// The order matters. The food lists and the nutrient names and units are filled before
// initPrefs(), which loads the first day through setDate(). The switches and the value field are
// sent out after it, because only initPrefs() sets prefs and loads the daily values.
void AppDelegate::applicationDidFinishLaunching()
{
    for (auto &list : nutrients)
        list = {};
    foods.clear();
    // With no valid date, the first setDate() cannot take its same-day return and has no earlier
    // day to store, so it always loads the day.
    curdate = QDateTime();
    curdatefoods = {};
    foodlist = Catalogue::names();
    m_userFoods->load();
    const QStringList own = m_userFoods->names();
    foodlistcontroller->setContent(foodlist + own);
    foodlistcontroller->setOwnFoods(QSet<QString>(own.cbegin(), own.cend()));
    copyfoods.clear();
    nutdata = NutrientTable::shownNames();
    nutdataunits = NutrientTable::units();

    // Item i of the chooser is nutrient index i; choosing one shows its value and unit (RDAtick).
    for (const QString &name : std::as_const(nutdata))
        rdamenu->addItem(name);

    initPrefs();

    for (const QString &key : SettingsTable::switches())
        emit switchChanged(key, prefs->boolForKey(key));

    rdainput->setText(CellText::amount(rdas[0]));
    rdamenu->setCurrentIndex(0);
    emit dailyValuePresetChanged(m_dailyValues.preset());
    emit dailyValuesChanged(rdas);
}

// Only the first call does anything. The daily values, the last date and the shown day are
// gathered and written, the write is tried again for up to the set time, and what is still unsaved
// is copied to a file whose path is kept for unsavedCopyPath().
void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    QList<std::pair<QString, QCborValue>> values = m_dailyValues.stored();
    if (curdate.isValid())
        values.append({ LastDate, QCborValue(curdate.toUTC()) });
    // The shown day's record goes with them, in the same transaction.
    storeShownDay(false);
    // storeShownDay(false) only handed the day to the store; this call is what sends it to disk,
    // along with the values.
    m_days->write(values);
    UnsavedChanges::retry(*m_days, m_shutdownRetryMs);
    if (m_days->hasUnsavedChanges())
        m_unsavedCopyPath = UnsavedChanges::keepCopy(*m_days, m_store->path());
}

void AppDelegate::reloadStore(QDate day)
{
    readStoreAgain(true, true, day);
}

// Reads again only the parts asked for. The foods come before the day, because its entries read
// their data through them, and the daily values come before the summary is reloaded. Without a
// day, the entries in memory and curdate stay as they are.
void AppDelegate::readStoreAgain(bool foods, bool settings, std::optional<QDate> day)
{
    // A day shown afresh: nothing of the day shown before is written.
    if (day)
        curdate = QDateTime();
    m_store->open();
    if (foods) {
        m_userFoods->load();
        const QStringList own = m_userFoods->names();
        foodlistcontroller->setContent(foodlist + own);
        foodlistcontroller->setOwnFoods(QSet<QString>(own.cbegin(), own.cend()));
    }
    if (settings) {
        // A null notice means there is nothing to tell.
        const QString notice = m_dailyValues.load(*m_days);
        if (!notice.isNull())
            emit storeNotice(notice);
    }
    // The date was made invalid above even when the same day is asked for. Otherwise setDate()
    // would find the same key, return early and leave the old entries on screen.
    if (day)
        setDate(QDateTime(*day, QTime(12, 0)));
    if (settings) {
        for (const QString &key : SettingsTable::switches())
            emit switchChanged(key, prefs->boolForKey(key));
        emit dailyValuePresetChanged(m_dailyValues.preset());
        emit dailyValuesChanged(rdas);
    }
    updateNutrients();
    emit storeReloaded();
}

void AppDelegate::storeChangedElsewhere(const QStringList &days, bool foods, bool settings)
{
    // The shown day's entries read their foods again when those changed; what changed nothing shown is only forgotten.
    const bool shownDay = curdate.isValid() && (foods || days.contains(dayKey(curdate)));
    // The shown date is taken here, before readStoreAgain() clears curdate. With foods changed,
    // the shown day is read again even if it is not among the days named.
    readStoreAgain(foods, settings, shownDay ? std::optional(curdate.toLocalTime().date()) : std::nullopt);
}

// Defaults are registered before anything is read, so that a switch never stored has a value. The
// closing setDate() loads the first day and needs the date picker and log outlets.
void AppDelegate::initPrefs()
{
    prefs = m_store;
    prefs->registerDefaults(SettingsTable::defaults());

    const QString notice = m_dailyValues.load(*m_days);
    if (!notice.isNull())
        emit storeNotice(notice);

    const QByteArray storedLastDate = prefs->rawValueForKey(LastDate);
    const QDateTime last = prefs->dateForKey(LastDate);
    // A last date that is stored but cannot be read is kept aside first, because the setDate()
    // below writes a new value under the same key.
    if (!last.isValid() && !storedLastDate.isEmpty())
        m_days->keepAside(LastDate, storedLastDate);
    setDate(firstDate(last));
}

QDateTime AppDelegate::firstDate(const QDateTime &last) const
{
    return m_store->boolForKey(RememberDate) && last.isValid() ? last.toLocalTime() : m_days->now();
}

void AppDelegate::readShownDayAhead()
{
    // This runs before initPrefs(), so the defaults must be registered here as well: firstDate()
    // reads the RememberDate switch to choose the day.
    m_store->registerDefaults(SettingsTable::defaults());
    m_days->readAhead(dayKey(firstDate(m_store->dateForKey(LastDate))));
}

// Changes the shown day in a fixed order: store the day left, move the picker, load the new
// entries, and only then change curdate. storeShownDay() pairs curdate with curdatefoods, so
// storing after either had changed would put one day's entries under another day's key.
void AppDelegate::setDate(const QDateTime &requested)
{
    // The day shown is always one the picker can show.
    const QDateTime date = datepicker->dayInRange(requested);
    // The summary is reloaded at every call; a day shown anew reloads it below, with the day's totals, before anything
    // paints it, so that it is worked out once.
    if (curdate.isValid() && dayKey(curdate) == dayKey(date)) {
        m_nutrientModel->reloadData();
        return;
    }
    // The day left goes to disk together with the new "LastDate" below: one transaction, one sync.
    if (curdate.isValid())
        storeShownDay(false);

    {
        // The picker is silent while code sets it. Its change signal could otherwise lead back
        // into setDate() while curdate still names the day being left.
        const QSignalBlocker blocker(datepicker);
        datepicker->setDate(date.toLocalTime().date());
    }

    loadShownDay(dayKey(date));
    curdate = date;
    m_days->setValue(LastDate, QCborValue(curdate.toUTC()));
    setLabelDayCount();
    showDayNote();
}

// The archives made here become curdatefoods, which is what storeShownDay() saves, so each one has
// to describe the entry beside it.
void AppDelegate::loadShownDay(const QString &key)
{
    // The day record leaves out what the day cannot hold; each archive is made afresh from what was read.
    std::vector<DayStore::Entry> entries = m_days->loadDay(key);
    for (DayStore::Entry &entry : entries)
        entry.archive = entry.food->encodeWithCoder();
    showEntries(std::move(entries));
}

// Row r means the same entry in foods, in curdatefoods and in the per-entry amounts behind the
// totals. All three are emptied and refilled together here, and every later edit has to keep them
// in step.
void AppDelegate::showEntries(std::vector<DayStore::Entry> entries)
{
    foods.clear();
    curdatefoods.clear();
    logtable->clearSelection();
    foods.reserve(entries.size());
    curdatefoods.reserve(qsizetype(entries.size()));
    totals().clear(qsizetype(entries.size()));
    // These plain pointers do not own the foods. They are used while the entries still hold them,
    // before the loop below moves the ownership into foods.
    std::vector<Food *> toRead;
    toRead.reserve(entries.size());
    for (DayStore::Entry &entry : entries)
        toRead.push_back(entry.food.get());
    // Each entry still reads its own file once; the reads of a long day share the machine's cores.
    Food::readXMLOfEach(toRead);
    // As appendEntry() of each entry in log order, the sums made a nutrient at a time.
    totals().appendAll(toRead);
    for (DayStore::Entry &entry : entries) {
        foods.push_back(std::move(entry.food));
        curdatefoods.append(std::move(entry.archive));
    }

    m_logModel->reloadData();
    m_nutrientModel->reloadData();
    setLabelDayCount();
}

// Call it after showEntries(), which sums the day afresh and would overwrite these totals. The
// amounts of the single entries and the selection sum are not touched.
void AppDelegate::restoreDayTotals(const std::array<float, NutrientTable::count> &totals)
{
    nutrientstotal = totals;
    m_nutrientModel->reloadData();
}

void AppDelegate::showEntry(int row)
{
    if (row >= 0 && row < int(foods.size()))
        emit entryToEdit(row, false);
}

void AppDelegate::showDayNote()
{
    if (curdate.isValid())
        emit dayShown(curdate.toLocalTime().date(), m_days->now());
}

void AppDelegate::updateDate()
{
    // The picker holds a calendar day, not an instant: its local noon stands for it, an hour that every day has.
    setDate(QDateTime(datepicker->date(), QTime(12, 0)));
}

void AppDelegate::today()
{
    setDate(m_days->now());
}

// With no valid day shown, the step goes to the present day instead.
void AppDelegate::previousDay()
{
    setDate(curdate.isValid() ? curdate.addDays(-1) : m_days->now());
}

void AppDelegate::nextDay()
{
    setDate(curdate.isValid() ? curdate.addDays(1) : m_days->now());
}

// Adds one entry in memory, or refuses it when the day holds the name. It neither reloads the
// tables nor writes the day: callers do both once after their last food, so that adding ten foods
// costs one write. A refused food is destroyed on return.
void AppDelegate::addFoodPriv(std::unique_ptr<Food> food)
{
    if (const int held = DayRecord::rowOf(foods, food->name()); held >= 0) {
        emit duplicateRefused(food->name());
        // What the user types next goes to the entry the day holds already.
        emit entryToEdit(held, true);
        return;
    }
    QByteArray archive = food->encodeWithCoder();
    appendEntry(std::move(food), std::move(archive));
    setLabelForSelection();
}

// The totals read the food before it is moved away. The three appends give the new entry the same
// last row everywhere.
void AppDelegate::appendEntry(std::unique_ptr<Food> food, QByteArray archive)
{
    totals().append(*food);
    foods.push_back(std::move(food));
    curdatefoods.append(std::move(archive));
}

QList<int> AppDelegate::selectedRowIndexes() const
{
    return selectedRows(logtable->selectionModel());
}

// Works on the selection left after the signal below, so an empty selection ends the call with no
// undo step and no write.
void AppDelegate::removeSelected()
{
    // A newer copy of the day that waits to be shown clears the selection: nothing is taken from the old one.
    emit shownDayWillChange();
    const QList<int> rows = selectedRowIndexes();
    if (rows.isEmpty())
        return;
    const DiaryUndo::Change change(m_undo, DiaryUndo::Removal);
    // The totals lose the rows' amounts in row order; then exactly the selected rows go, from the last up, so that
    // each index still names its row.
    for (int r : rows)
        totals().subtract(r);
    // With rows 1 and 3 of five selected, row 3 goes first and row 1 still names its entry. Going
    // upwards, removing row 1 would turn row 3 into row 2, and the wrong entry would follow.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const qsizetype r = *it;
        foods.erase(foods.begin() + r);
        curdatefoods.removeAt(r);
        totals().removeRow(r);
    }
    totals().resum();
    logtable->clearSelection();
    m_logModel->reloadData();
    m_nutrientModel->reloadData();
    storeShownDay();
}

void AppDelegate::addEntriesFromPreviousDay()
{
    emit shownDayWillChange();
    if (!curdate.isValid())
        return;
    // The day before is found by calendar date, not by taking 24 hours off, so a change of clocks
    // cannot skip or repeat a day.
    std::vector<DayStore::Entry> previous = m_days->readDay(DayStore::dayKey(curdate.toLocalTime().date().addDays(-1)));
    const DiaryUndo::Change change(m_undo, DiaryUndo::Repetition);
    const size_t before = foods.size();
    // The duplicate rule of the day record; the message below says how many were there already.
    DayRecord::Names names(foods);
    for (DayStore::Entry &entry : previous) {
        if (!names.admit(entry.food->name()))
            continue;
        QByteArray archive = entry.food->encodeWithCoder();
        appendEntry(std::move(entry.food), std::move(archive));
    }
    // If the previous day has 6 entries and 2 of their names are here already, the signal below
    // carries 6 and 4. Entries whose food was moved out still count in previous.size(). When
    // nothing was added, nothing is reloaded or written.
    const qsizetype added = qsizetype(foods.size() - before);
    if (added > 0) {
        setLabelForSelection();
        m_logModel->reloadData();
        m_nutrientModel->reloadData();
        storeShownDay();
    }
    emit previousDayRepeated(qsizetype(previous.size()), added);
}

// Builds a new food from the name, so it reads its data through the bundle again, and carries over
// the amount and unit. copy() and paste() both use it: the clipboard keeps its own objects, and
// the same content can be pasted on several days.
std::unique_ptr<Food> AppDelegate::clipboardCopy(const Food &food) const
{
    auto copy = std::make_unique<Food>(food.name(), m_bundle);
    copy->setCuramount(food.curamount());
    copy->setCurunit(food.curunit());
    return copy;
}

// An empty selection leaves the clipboard as it was.
void AppDelegate::copy()
{
    const QList<int> rows = selectedRowIndexes();
    if (rows.isEmpty())
        return;
    copyfoods.clear();
    for (int r : rows)
        copyfoods.push_back(clipboardCopy(*foods[size_t(r)]));
}

void AppDelegate::cut()
{
    // A newer copy of the day must be shown before the rows are looked at. If it came only within
    // removeSelected(), copy() would already have taken foods from the old day, and the cleared
    // selection would leave nothing to remove.
    emit shownDayWillChange();
    if (selectedRowIndexes().isEmpty())
        return;
    const DiaryUndo::Change change(m_undo, DiaryUndo::Cut);
    // The copy comes first, because removing the rows clears the selection it reads.
    copy();
    removeSelected();
}

void AppDelegate::paste()
{
    emit shownDayWillChange();
    const DiaryUndo::Change change(m_undo, DiaryUndo::Paste);
    // Each food passes the duplicate rule by itself: one the day already holds is refused with its
    // own signal, and the rest are still added.
    for (const auto &element : copyfoods)
        addFoodPriv(clipboardCopy(*element));
    m_nutrientModel->reloadData();
    m_logModel->reloadData();
    storeShownDay();
}

void AppDelegate::setObjectValueForTableColumn(
    const QTableView *table, const QVariant &value, const QString &column, qint64 row)
{
    if (table != logtable || column != ColumnId::Amount)
        return;
    if (row < 0 || row >= qint64(foods.size()))
        return;
    // The name is copied before the signal, which may replace every food in the list and so end
    // the life of the one at this row.
    const QString name = foods[size_t(row)]->name();
    emit shownDayWillChange();
    // The entry by its name, where a newer copy of the day moved it or took it away.
    row = DayRecord::rowOf(foods, name);
    if (row < 0)
        return;
    // Text goes through the parser for typed numbers, which gives nothing when it cannot read it.
    // A value of another type is converted directly.
    const std::optional<float> typed
        = value.typeId() == QMetaType::QString ? typedFloatValue(value.toString()) : std::optional(value.toFloat());
    // An amount that is not finite would poison the day's running totals for good: the entry stays as it was.
    if (!typed || !std::isfinite(*typed))
        return;
    const DiaryUndo::Change change(m_undo, DiaryUndo::Amount, int(row));
    changeEntry(size_t(row), [amount = *typed](Food &entry) { entry.setCuramount(amount); });
}

void AppDelegate::updateUnit(MenuItemUnit *item)
{
    int r = item->tag();
    if (r < 0 || r >= int(foods.size()))
        return;
    // Name, title and index are copied before the signal below. Showing a newer day can replace
    // the foods and rebuild the unit menus, so neither the old entry nor the item is used
    // afterwards.
    const QString name = foods[size_t(r)]->name();
    const QString unit = item->title();
    const qint32 unitIndex = item->idx();
    // The unit goes to its entry by name in a newer copy of the day that waited while the menu was open.
    emit shownDayWillChange();
    r = DayRecord::rowOf(foods, name);
    if (r < 0)
        return;
    const DiaryUndo::Change change(m_undo, DiaryUndo::Unit, r);
    Food &entry = *foods[size_t(r)];
    const float before = entry.getGrams();
    changeEntry(size_t(r), [&unit, unitIndex, keep = prefs->boolForKey(RecalculateAmount)](Food &entry) {
        entry.setUnit(unit, unitIndex, keep);
    });
    // The amount stays as typed, so a unit of another size can multiply the weight many times over.
    const float after = entry.getGrams();
    // From 100 g, a new weight of 1001 g or 9 g is reported, while exactly 1000 g or 10 g is not.
    // If changeEntry() refused the unit, both weights are the same and nothing is sent.
    if (after > before * 10.0f || after * 10.0f < before)
        emit weightScaled(entry.name(), entry.curamount(), entry.shownUnit(entry.curunit()), after);
}

// The change is made on the live entry and then tested, so the old amount, unit and unit index are
// saved first. A refused change is put back before totals, archive or store see it, and the row is
// redrawn to show the old value. The row must be valid, as it is not checked here.
void AppDelegate::changeEntry(size_t row, const std::function<void(Food &)> &change)
{
    Food &entry = *foods[row];
    const float amount = entry.curamount();
    const QString unit = entry.curunit();
    const qint32 unitIndex = entry.curunitidx();
    change(entry);
    // Nor may a finite amount or a unit whose grams or nutrients would not be: 3e38 g of cheese is no day's total.
    if (!DayTotals::isLoggable(entry)) {
        entry.setCuramount(amount);
        entry.setCurunit(unit);
        entry.setCurunitidx(unitIndex);
        m_logModel->reloadRow(int(row));
        return;
    }
    logtable->clearSelection();
    // The old amounts of the row leave the totals before the new ones take their place. If a day
    // of 500 has a row going from 200 to 300, it falls to 300 and then rises to 600.
    totals().subtract(qsizetype(row));
    // The store saves the archives, not the foods, so without this line the edit would be lost on
    // the next load.
    curdatefoods[qsizetype(row)] = entry.encodeWithCoder();
    totals().replace(qsizetype(row), *foods[row]);
    // The summary shows the new totals as soon as the edit ends.
    m_logModel->reloadRow(int(row));
    m_nutrientModel->reloadData();
    storeShownDay();
}

void AppDelegate::addFood()
{
    // The recent foods are worked out at each opening, so that they follow what was logged since
    // the last one.
    foodlistcontroller->setRecentObjects(RecentFoods::fromStore(*m_store, QDate::currentDate()));
    addview->open();
}

void AppDelegate::addSelectedFoods(const QList<std::optional<TypedAmount::Entry>> &amounts)
{
    // The sheet is closed before the foods are added, so that it no longer covers the log when
    // addFoods() asks for an amount to be edited.
    addview->hide();
    addview->done(0);
    addFoods(foodlistcontroller->selectedObjects(), amounts);
}

void AppDelegate::addFoods(const QStringList &names, const QList<std::optional<TypedAmount::Entry>> &amounts)
{
    emit shownDayWillChange();
    const DiaryUndo::Change change(m_undo, DiaryUndo::Addition);
    // Counted after the signal, which can replace the entries. If 5 entries become 7 because one
    // of three foods was refused, row 6 is edited. If all were refused, the count is unchanged and
    // the request from addFoodPriv() for the held entry stands.
    const size_t before = foods.size();
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto food = std::make_unique<Food>(names[i], m_bundle);
        food->setStartingAmount();
        // QList::value() gives an empty optional past the end of the list, so a short or empty
        // list of amounts leaves the other foods at their starting amounts.
        if (const std::optional<TypedAmount::Entry> &typed = amounts.value(i)) {
            food->setCuramount(typed->amount);
            food->setCurunit(typed->unit);
            food->setCurunitidx(typed->unitIndex);
        }
        addFoodPriv(std::move(food));
    }
    m_logModel->reloadData();
    m_nutrientModel->reloadData();
    storeShownDay();
    // The amount is what the user gives next: the last new entry's amount becomes the current cell, with the
    // selection left as it is.
    if (foods.size() > before)
        emit entryToEdit(int(foods.size()) - 1, true);
}

void AppDelegate::addFoodWithGrams(const QString &name, float grams)
{
    emit shownDayWillChange();
    const DiaryUndo::Change change(m_undo, DiaryUndo::Addition);
    auto food = std::make_unique<Food>(name, m_bundle);
    // No unit is set, so the weight counts in the unit a new food begins with.
    food->setCuramount(grams);
    const size_t before = foods.size();
    addFoodPriv(std::move(food));
    // An unchanged count means the food was refused, so there is nothing to write and the request
    // to edit the held entry is the last one sent.
    if (foods.size() == before)
        return;
    m_logModel->reloadData();
    m_nutrientModel->reloadData();
    storeShownDay();
    emit entryToEdit(int(foods.size()) - 1, false);
}

void AppDelegate::updateNutrients()
{
    m_nutrientModel->reloadData();
}

void AppDelegate::showPrefs()
{
    preferences->open();
}

void AppDelegate::hidePrefs()
{
    preferences->hide();
    preferences->done(0);
}

// A chooser with no current item gives -1, which falls back to nutrient 0 so that the arrays are
// never read out of range.
void AppDelegate::RDAtick()
{
    int i = rdamenu->currentIndex();
    if (i < 0 || i >= NutrientTable::count)
        i = 0;
    rdainput->setText(CellText::amount(rdas[i]));
    rdalabel->setText(nutdataunits[i]);
}

void AppDelegate::setRDA()
{
    const int i = rdamenu->currentIndex();
    // A target that is not finite would make every later fraction meaningless: the old value stays, shown again.
    if (!setRDAForNutrient(i, rdainput->text()) && i >= 0 && i < NutrientTable::count)
        rdainput->setText(CellText::amount(rdas[i]));
}

// Text that cannot be read and an index out of range are turned away before the undo step is
// opened, so a refusal leaves no step behind.
bool AppDelegate::setRDAForNutrient(int nutrient, const QString &typed)
{
    const std::optional<float> v = typedFloatValue(typed);
    if (!v || nutrient < 0 || nutrient >= NutrientTable::count)
        return false;
    const DiaryUndo::Change change(m_undo, DiaryUndo::DailyValue, nutrient);
    rdas[size_t(nutrient)] = *v;
    // The value field belongs to the nutrient in the chooser, so it follows only when that is the
    // one changed.
    if (rdamenu->currentIndex() == nutrient)
        rdainput->setText(CellText::amount(*v));
    m_nutrientModel->reloadData();
    storeRDAs();
    emit dailyValuesChanged(rdas);
    return true;
}

void AppDelegate::applyRDAs(const std::array<float, NutrientTable::count> &values, const QString &preset,
    const std::optional<DailyValueAims::Aims> &aims)
{
    const DiaryUndo::Change change(m_undo, DiaryUndo::Preset);
    // m_dailyValues works on this same array by reference, so its list() below already gives the
    // new values.
    rdas = values;
    m_dailyValues.setPreset(preset);
    // Without given aims the present ones stay, and the write below stores those again beside the
    // values and the preset.
    if (aims)
        m_dailyValues.setAims(*aims);
    RDAtick();
    m_nutrientModel->reloadData();
    m_days->write({ { RDAs, m_dailyValues.list() }, { Aims, DailyValueAims::toStored(dailyValueAims()) },
        { DailyValuePreset, QCborValue(preset) } });
    emit dailyValuesChanged(rdas);
}

void AppDelegate::setAim(int nutrient, DailyValueAims::Aim aim)
{
    // Choosing the aim a nutrient already has ends here, without an undo step or a write.
    if (nutrient < 0 || nutrient >= NutrientTable::count || m_dailyValues.aim(nutrient) == aim)
        return;
    const DiaryUndo::Change change(m_undo, DiaryUndo::Aim, nutrient);
    DailyValueAims::Aims aims = m_dailyValues.aims();
    aims[size_t(nutrient)] = aim;
    m_dailyValues.setAims(aims);
    m_nutrientModel->reloadData();
    storeRDAs();
    emit dailyValuesChanged(rdas);
}

void AppDelegate::restoreDailyValues(
    const std::array<float, NutrientTable::count> &values, std::optional<int> preset, const DailyValueAims::Aims &aims)
{
    rdas = values;
    m_dailyValues.setAims(aims);
    // With no preset given, the one in force stays and no preset signal is sent.
    if (preset) {
        m_dailyValues.setPreset(*preset);
        emit dailyValuePresetChanged(*preset);
    }
    RDAtick();
    m_nutrientModel->reloadData();
    if (preset)
        m_days->write(m_dailyValues.stored(true));
    else
        storeRDAs();
    emit dailyValuesChanged(rdas);
}

void AppDelegate::RDAreset()
{
    const DiaryUndo::Change change(m_undo, DiaryUndo::DailyValuesReset);
    m_dailyValues.reset();
    RDAtick();
    m_nutrientModel->reloadData();
    storeRDAs();
    emit dailyValuesChanged(rdas);
}

qint64 AppDelegate::numberOfRowsInTableView(const QTableView *table) const
{
    if (table == logtable)
        return qint64(foods.size());
    if (table == nutrienttable)
        return NutrientTable::count;
    return 0;
}

// The selection sum is current only after tableViewSelectionDidChange() has worked it out. A log
// table that has no selection model yet counts as having no selection.
float AppDelegate::shownAmount(int nutrient) const
{
    const bool selection = logtable->selectionModel() && logtable->selectionModel()->hasSelection();
    return selection ? nutrientsselected[nutrient] : nutrientstotal[nutrient];
}

float AppDelegate::dailyValueFraction(int nutrient) const
{
    return m_dailyValues.fraction(nutrient, shownAmount(nutrient));
}

int AppDelegate::dailyValuePreset() const
{
    return m_dailyValues.preset();
}

std::optional<DailyValuePresets::UpperLimit> AppDelegate::upperLimit(int nutrient) const
{
    return m_dailyValues.upperLimit(nutrient);
}

bool AppDelegate::isAboveUpperLimit(int nutrient) const
{
    return m_dailyValues.isAboveUpperLimit(nutrient, shownAmount(nutrient));
}

// Gives the text or value of one cell. In the log, a column other than name, amount and unit shows
// the entry's energy, and the unit column gives an index, not a name. A row outside the table, or
// a table that is neither of the two, gives an empty string.
QVariant AppDelegate::objectValueForTableColumn(const QTableView *table, const QString &column, qint64 row)
{
    if (table == logtable) {
        if (row < 0 || row >= qint64(foods.size()))
            return QString();
        Food &entry = *foods[size_t(row)];
        if (column == ColumnId::Name)
            return entry.name();
        if (column == ColumnId::Amount)
            return CellText::amount(entry.curamount());
        if (column == ColumnId::Unit)
            return entry.curunitidx();
        return entry.getAmountOfNutrient(QStringLiteral("Energy"));
    }
    if (table == nutrienttable) {
        if (row < 0 || row >= NutrientTable::count)
            return QString();
        const int r = int(row);
        if (column == ColumnId::Name)
            return CellText::nutrientName(nutdata[r]);
        if (column == ColumnId::Amount) {
            return prefs->boolForKey(UseP) ? CellText::percentage(dailyValueFraction(r))
                                           : CellText::nutrientAmount(shownAmount(r), nutdataunits[r]);
        }
        return QString();
    }
    return QString();
}

void AppDelegate::willDisplayRDACell(TextFieldCellRDA *cell, int row)
{
    if (row < 0 || row >= NutrientTable::count)
        return;
    const float f = dailyValueFraction(row);
    cell->setPercent(f);
    // A fraction of 0, which is also what a target not above 0 gives, draws no background.
    if (f != 0.0f) {
        cell->setDrawsBackground(true);
        cell->setBackgroundColor(Qt::transparent);
    } else {
        cell->setDrawsBackground(false);
    }
}

void AppDelegate::willDisplayUnitCell(UnitPopupCell *cell, int row)
{
    // Emptied before the row is checked, so a cell for a row that no longer exists keeps no units
    // of an earlier entry.
    cell->removeAllItems();
    if (row < 0 || row >= int(foods.size()))
        return;
    Food &entry = *foods[size_t(row)];
    const QStringList names = entry.getUnitNames();
    int selected = -1;
    for (int k = 0; k < names.size(); ++k) {
        // Each item carries its row and its unit's index k, which updateUnit() reads back when the
        // item is chosen.
        MenuItemUnit *item
            = cell->addUnit(names[k], entry.shownUnit(names[k]), row, k, CellText::unitWeight(entry, names, k));
        connect(item, &QAction::triggered, this, [this, item] { updateUnit(item); });
        if (names[k] == entry.curunit())
            selected = k;
    }
    // When no unit name matches the entry's own, the first one is shown as selected; the entry
    // itself is not changed.
    cell->selectItemAtIndex(selected >= 0 ? selected : 0);
}

QItemSelection AppDelegate::selectionIndexesForProposedSelection(
    const QTableView *table, const QItemSelection &proposed)
{
    // Only the log accepts a selection; a proposal for another table becomes an empty one.
    if (table == logtable)
        return proposed;
    return {};
}

void AppDelegate::tableViewSelectionDidChange()
{
    const QList<int> rows = selectedRowIndexes();
    if (rows.isEmpty()) {
        setLabelDayCount();
        m_nutrientModel->reloadData();
        return;
    }
    // The sum is made before the reload, because the summary cells read it through shownAmount().
    // With no rows selected the old sum can stay, as the cells then read the day total.
    totals().select(rows);
    setLabelForSelection();
    m_nutrientModel->reloadData();
}

void AppDelegate::setLabelDayCount()
{
    const qsizetype n = qsizetype(foods.size());
    label->setText(CellText::foodCount(0, n));
    emit selectionCounted(0, n);
}

void AppDelegate::setLabelForSelection()
{
    const qsizetype n = selectedRowIndexes().size();
    if (n == 0) {
        setLabelDayCount();
        return;
    }
    label->setText(CellText::foodCount(n, qsizetype(foods.size())));
    emit selectionCounted(n, qsizetype(foods.size()));
}

// Saves the archives under the shown day's key, or does nothing while no day is shown. With
// writeNow false the day waits for a later write, which lets setDate() and shut-down join it with
// other values.
void AppDelegate::storeShownDay(bool writeNow)
{
    if (curdate.isValid())
        m_days->saveDay(dayKey(curdate), curdatefoods, writeNow);
}

// The returned object works directly on the three member arrays, so a temporary one is enough and
// its changes remain in the members.
DayTotals AppDelegate::totals()
{
    return DayTotals(nutrients, nutrientstotal, nutrientsselected);
}

void AppDelegate::storeRDAs()
{
    // An empty list means there is nothing to store, so no write is started.
    const QList<std::pair<QString, QCborValue>> values = m_dailyValues.stored();
    if (!values.isEmpty())
        m_days->write(values);
}

// An entry matches by the new or the former name, because entries on screen may still carry the
// one from before a rename. Amounts and totals change in memory only: the archives stay as they
// are and the day is not written here.
void AppDelegate::ownFoodChanged(const QString &name, const QString &before)
{
    // The shown day's entries of the food read it again; the others keep what they read.
    bool changed = false;
    for (size_t r = 0; r < foods.size(); ++r) {
        if (foods[r]->name() != name && foods[r]->name() != before)
            continue;
        // The archive gives back the entry with what it had stored, and the food's data is read
        // again through the bundle. If that fails, the entry on screen and its share of the totals
        // stay.
        auto fresh = Food::initWithCoder(curdatefoods[qsizetype(r)], m_bundle);
        if (!fresh)
            continue;
        totals().subtract(qsizetype(r));
        foods[r] = std::move(fresh);
        totals().replace(qsizetype(r), *foods[r]);
        changed = true;
    }
    if (changed) {
        logtable->clearSelection();
        m_logModel->reloadData();
        m_nutrientModel->reloadData();
    }
}
