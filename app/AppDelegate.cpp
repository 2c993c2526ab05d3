// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"

#include "app/AddFoodSheet.h"
#include "app/ColumnIds.h"
#include "app/DailyValueTableModel.h"
#include "app/DiaryHistory.h"
#include "app/FoodListController.h"
#include "app/LogTableModel.h"
#include "app/MainWindow.h"
#include "app/NutrientTableModel.h"
#include "app/OwnFoodActions.h"
#include "app/OwnFoodCommand.h"
#include "app/PreferencesSheet.h"
#include "app/PresetChooser.h"
#include "app/ProposedSelectionModel.h"
#include "app/SelectedRows.h"
#include "model/Catalogue.h"
#include "model/DayRecord.h"
#include "model/DayStore.h"
#include "model/DayTotals.h"
#include "model/FloatValue.h"
#include "model/Format.h"
#include "model/Logging.h"
#include "model/PreferenceKeys.h"
#include "model/Preferences.h"
#include "model/RecentFoods.h"
#include "model/SettingsTable.h"
#include "views/LogTableView.h"
#include "views/MenuItemUnit.h"
#include "views/StaticTextDelegate.h"
#include "views/TextFieldCellRDA.h"
#include "views/UnitPopupDelegate.h"

#include "ui_AddFoodSheet.h"
#include "ui_MainWindow.h"
#include "ui_PreferencesSheet.h"

#include <QApplication>
#include <QCborArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTableView>
#include <QThread>
#include <algorithm>
#include <cmath>

using namespace PreferenceKey;

AppDelegate::AppDelegate(Preferences *store, const Bundle &bundle, QObject *parent)
    : QObject(parent)
    , m_userFoods(std::make_unique<UserFoods>(store, bundle))
    , m_bundle(m_userFoods->bundle())
    , m_store(store)
    , m_days(new DayStore(store, m_bundle, this))
    , m_history(new DiaryHistory(this))
    , m_ownedWindow(std::make_unique<MainWindow>())
{
    foodlistcontroller = new FoodListController(this);
    m_addSheet = std::make_unique<AddFoodSheet>(foodlistcontroller, m_bundle, m_ownedWindow.get());
    m_prefsSheet = std::make_unique<PreferencesSheet>(m_ownedWindow.get());
    connectLayout();
}

AppDelegate::~AppDelegate()
{
    // The sheets are windows of their own; the main window goes last, while the rest of the controller still
    // stands: closing it commits an amount still being typed, which reaches the controller.
    m_addSheet.reset();
    m_prefsSheet.reset();
    m_ownedWindow.reset();
    m_window = nullptr;
}

Ui::MainWindow *AppDelegate::mainUi() const
{
    return m_ownedWindow ? m_ownedWindow->ui() : nullptr;
}

Ui::AddFoodSheet *AppDelegate::addUi() const
{
    return m_addSheet ? m_addSheet->ui() : nullptr;
}

Ui::PreferencesSheet *AppDelegate::prefsUi() const
{
    return m_prefsSheet ? m_prefsSheet->ui() : nullptr;
}

void AppDelegate::connectLayout()
{
    Ui::MainWindow *ui = mainUi();
    setWindow(m_ownedWindow.get());
    m_logView = ui->logtable;
    logtable = m_logView;
    nutrienttable = ui->nutrienttable;
    label = ui->label;
    datepicker = ui->datepicker;
    addview = m_addSheet.get();
    preferences = m_prefsSheet.get();
    rdamenu = prefsUi()->rdamenu;
    rdainput = prefsUi()->rdainput;
    rdalabel = prefsUi()->rdalabel;

    m_logModel = new LogTableModel(this, this);
    m_logModel->setTable(logtable);
    m_nutrientModel = new NutrientTableModel(this, this);
    m_nutrientModel->setTable(nutrienttable);
    m_unitDelegate = new UnitPopupDelegate(this);
    m_unitDelegate->setWillDisplayCell([this](UnitPopupCell *cell, int row) { willDisplayUnitCell(cell, row); });
    m_rdaCell = new TextFieldCellRDA(this);
    m_rdaTableModel = new DailyValueTableModel([this](int i) { return rdas[size_t(i)]; },
        [this](int i, const QString &typed) { return setRDAForNutrient(i, typed); }, this);

    connect(m_days, &DayStore::writeFailed, this, &AppDelegate::storeWriteFailed);
    connect(m_days, &DayStore::unsavedChanged, this, [this](bool unsaved) {
        m_ownedWindow->showUnsaved(
            unsaved ? tr("Not saved: %1. %2").arg(unsavedSummary(), m_days->lastError()) : QString());
    });
    m_ownedWindow->setCloseGuard([this] { return applicationShouldTerminate(); });
    connect(m_days, &DayStore::readFailed, this, [this](const QString &why) {
        emit storeNotice(tr("A day of your diary could not be read.\n\n%1\n\nIt is shown without what is stored, "
                            "which is kept: what you add is saved after it once the diary can be read.")
                             .arg(why));
    });
    connect(m_days, &DayStore::dayPartlyRead, this,
        [this](const QString &, const QString &message) { emit storeNotice(message); });
    connect(m_days, &DayStore::dayMerged, this, [this](const QString &key) {
        if (curdate.isValid() && key == dayKey(curdate))
            loadShownDay(key);
    });
    connect(this, &AppDelegate::duplicateRefused, m_ownedWindow.get(), &MainWindow::noteDuplicate);
    connect(m_ownedWindow.get(), &MainWindow::dayTurned, this, &AppDelegate::showDayNote);
    connect(datepicker, &QDateEdit::dateChanged, this, &AppDelegate::updateDate);
    connect(ui->actionToday, &QAction::triggered, this, &AppDelegate::today);
    connect(ui->actionPreviousDay, &QAction::triggered, this, &AppDelegate::previousDay);
    connect(ui->actionNextDay, &QAction::triggered, this, &AppDelegate::nextDay);
    connect(ui->actionAddFood, &QAction::triggered, this, &AppDelegate::addFood);
    connect(ui->actionRemove, &QAction::triggered, this, &AppDelegate::removeSelected);
    connect(ui->actionUpdateNutrients, &QAction::triggered, this, &AppDelegate::updateNutrients);
    connect(ui->actionPreferences, &QAction::triggered, this, &AppDelegate::showPrefs);
    auto *ownFoods = new OwnFoodActions(this, *m_userFoods, m_addSheet.get(), m_ownedWindow.get());
    connect(ui->actionNewFood, &QAction::triggered, ownFoods, &OwnFoodActions::newFood);
    connect(ui->actionNewRecipe, &QAction::triggered, ownFoods, &OwnFoodActions::newRecipe);
    connect(ui->actionEditFood, &QAction::triggered, ownFoods, &OwnFoodActions::editFood);

    // A text being edited takes the standard edit commands itself; otherwise they act on the log.
    const auto editCommand = [this](QAction *action, auto onText, void (AppDelegate::*onLog)()) {
        connect(action, &QAction::triggered, this, [this, onText, onLog] {
            if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                (edit->*onText)();
            else
                (this->*onLog)();
        });
    };
    editCommand(ui->actionCut, &QLineEdit::cut, &AppDelegate::cut);
    editCommand(ui->actionCopy, &QLineEdit::copy, &AppDelegate::copy);
    editCommand(ui->actionPaste, &QLineEdit::paste, &AppDelegate::paste);
    const QList<QAction *> history
        = { m_history->createUndoAction(m_ownedWindow.get()), m_history->createRedoAction(m_ownedWindow.get()) };
    m_ownedWindow->setUndoActions(history);
    // The switches and daily values are taken back from the sheet too.
    m_prefsSheet->addActions(history);
    connect(ui->actionRepeatDay, &QAction::triggered, this, &AppDelegate::addEntriesFromPreviousDay);

    connect(m_addSheet.get(), &AddFoodSheet::addRequested, this, &AppDelegate::addSelectedFoods);
    connect(m_addSheet.get(), &AddFoodSheet::editFoodRequested, ownFoods, &OwnFoodActions::editOwnFood);
    connect(m_addSheet.get(), &AddFoodSheet::deleteFoodRequested, ownFoods, &OwnFoodActions::deleteOwnFood);
    connect(m_prefsSheet.get(), &PreferencesSheet::setRequested, this, &AppDelegate::setRDA);
    connect(m_prefsSheet.get(), &PreferencesSheet::resetRequested, this, [this] {
        RDAreset();
        // The summary's percentages and bars follow at once, with the sheet still open.
        reloadNutrientTable();
    });
    connect(m_prefsSheet.get(), &PreferencesSheet::doneRequested, this, &AppDelegate::hidePrefs);
    connect(m_prefsSheet.get(), &PreferencesSheet::switchToggled, this, &AppDelegate::setSwitch);
    connect(m_prefsSheet->presetChooser(), &PresetChooser::applyRequested, this,
        [this](int preset, const DailyValuePresets::Values &values) {
            applyRDAs(values, DailyValuePresets::standard().id(preset));
        });
}

void AppDelegate::setSwitch(const QString &key, bool on)
{
    m_history->recordSwitch(key, m_store->boolForKey(key), on);
    m_days->setValue(key, QCborValue(on));
    if (key == UseP)
        updateNutrients();
}

void AppDelegate::applicationDidFinishLaunching()
{
    for (auto &list : nutrients)
        list = {};
    foods.clear();
    curdate = QDateTime();
    curdatefoods = {};
    foodlist = Catalogue::names();
    m_userFoods->load();
    showFoodList();
    copyfoods.clear();
    nutdata = NutrientTable::names();
    nutdataunits = NutrientTable::units();

    // Item i of the chooser is nutrient index i; choosing one shows its value and unit.
    for (const QString &name : std::as_const(nutdata))
        rdamenu->addItem(name);
    connect(rdamenu, &QComboBox::activated, this, &AppDelegate::RDAtick);

    logtable->setModel(m_logModel);
    logtable->setSelectionModel(new ProposedSelectionModel(
        m_logModel, [this](const QItemSelection &s) { return selectionIndexesForProposedSelection(logtable, s); },
        this));
    m_logView->setUnitColumn(m_logModel->columnOf(ColumnId::Unit), m_unitDelegate);
    m_logView->setAmountColumn(m_logModel->columnOf(ColumnId::Amount));
    connect(logtable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &AppDelegate::tableViewSelectionDidChange);
    nutrienttable->setModel(m_nutrientModel);
    nutrienttable->setSelectionModel(new ProposedSelectionModel(
        m_nutrientModel,
        [this](const QItemSelection &s) { return selectionIndexesForProposedSelection(nutrienttable, s); }, this));
    nutrienttable->setItemDelegateForColumn(m_nutrientModel->columnOf(ColumnId::Amount), m_rdaCell);
    nutrienttable->setItemDelegateForColumn(m_nutrientModel->columnOf(ColumnId::Name), new StaticTextDelegate(this));
    connect(nutrienttable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &AppDelegate::tableViewSelectionDidChange);
    m_logView->sizeColumns(m_logModel->columnOf(ColumnId::Name), m_logModel->columnOf(ColumnId::Amount),
        m_logModel->columnOf(ColumnId::Energy));
    m_ownedWindow->sizeSummaryColumns(
        m_nutrientModel->columnOf(ColumnId::Name), m_nutrientModel->columnOf(ColumnId::Amount));

    QTableView *rdatable = prefsUi()->rdatable;
    rdatable->setModel(m_rdaTableModel);
    rdatable->verticalHeader()->hide();
    rdatable->verticalHeader()->setDefaultSectionSize(rdatable->fontMetrics().height() + 6);
    rdatable->horizontalHeader()->setSectionResizeMode(DailyValueTableModel::NameColumn, QHeaderView::Stretch);
    rdatable->horizontalHeader()->setSectionResizeMode(
        DailyValueTableModel::ValueColumn, QHeaderView::ResizeToContents);
    rdatable->horizontalHeader()->setSectionResizeMode(DailyValueTableModel::UnitColumn, QHeaderView::ResizeToContents);
    // A row chosen in the table is the nutrient of the value field, and the other way round.
    connect(
        rdatable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
            if (!current.isValid() || current.row() == rdamenu->currentIndex())
                return;
            rdamenu->setCurrentIndex(current.row());
            RDAtick();
        });

    initPrefs();

    for (const QString &key : SettingsTable::switches())
        m_prefsSheet->setSwitch(key, prefs->boolForKey(key));

    rdainput->setText(formatFixed(double(rdas[0]), 2));
    rdamenu->setCurrentIndex(0);
    chooseNutrientInTable(0);
    m_prefsSheet->presetChooser()->setPreset(m_dailyValues.preset());
    rdasChanged();
}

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
    m_days->write(values);
    const QDeadlineTimer deadline(m_shutdownRetryMs);
    while (m_days->hasUnsavedChanges() && !deadline.hasExpired()) {
        QThread::msleep(200);
        if (m_days->write() && !m_days->hasUnsavedChanges())
            break;
    }
    if (m_days->hasUnsavedChanges())
        keepUnsavedCopy();
}

bool AppDelegate::applicationShouldTerminate()
{
    while (m_days->hasUnsavedChanges()) {
        if (m_days->write() && !m_days->hasUnsavedChanges())
            return true;
        QMessageBox box(QMessageBox::Warning, tr("Nutrient Diary"), tr("Some of your diary is not saved."),
            QMessageBox::NoButton, m_window);
        box.setInformativeText(tr("Not saved: %1.\n\n%2\n\nMake room on the disk or mend the problem, then try "
                                  "again. If you quit anyway, what is not saved is written to a file beside the "
                                  "diary when that can be done.")
                                   .arg(unsavedSummary(), m_days->lastError()));
        QPushButton *tryAgain = box.addButton(tr("Try Again"), QMessageBox::AcceptRole);
        QPushButton *quit = box.addButton(tr("Quit Anyway"), QMessageBox::DestructiveRole);
        box.setDefaultButton(tryAgain);
        box.exec();
        // No button at all: a signal ended the loop, and no one is there to answer.
        if (box.clickedButton() != tryAgain)
            return true;
        Q_UNUSED(quit);
    }
    return true;
}

QString AppDelegate::unsavedSummary() const
{
    QStringList parts;
    for (const QString &key : m_days->unsavedDays()) {
        const QDate day = DayStore::dayOfKey(key);
        parts.append(day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : key);
    }
    for (const QString &key : m_days->unsavedValues()) {
        if (key == RDAs)
            parts.append(tr("the daily values"));
        else if (key == LastDate)
            parts.append(tr("the day last shown"));
        else if (key.contains(u'~'))
            parts.append(tr("a kept copy of %1").arg(key.section(u'~', 0, 0)));
        else
            parts.append(tr("the setting %1").arg(key));
    }
    return parts.join(QStringLiteral(", "));
}

void AppDelegate::keepUnsavedCopy()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString candidates[] = {
        m_store->path() + QStringLiteral(".unsaved-%1.json").arg(stamp),
        QDir(QDir::tempPath())
            .filePath(
                QStringLiteral("nutrient-diary-unsaved-%1-%2.json").arg(stamp).arg(QCoreApplication::applicationPid())),
    };
    QString why;
    for (const QString &path : candidates) {
        if (m_days->writeUnsavedCopy(path, &why)) {
            m_unsavedCopyPath = path;
            qCWarning(lcDiary, "Your diary could not be saved (%s). What was not saved is in %s",
                qPrintable(m_days->lastError()), qPrintable(QDir::toNativeSeparators(path)));
            return;
        }
    }
    // Not even a file: the terminal is the last place it can go.
    qCWarning(lcDiary, "Your diary could not be saved (%s), nor a copy written (%s). What was not saved:\n%s",
        qPrintable(m_days->lastError()), qPrintable(why), m_days->unsavedCopy().constData());
}

QCborArray AppDelegate::rdaList() const
{
    return m_dailyValues.list();
}

QList<int> AppDelegate::defaultDailyValues()
{
    return DailyValues::defaultList();
}

void AppDelegate::initPrefs()
{
    prefs = m_store;
    prefs->registerDefaults(SettingsTable::defaults());

    const QString notice = m_dailyValues.load(*m_days);
    if (!notice.isNull())
        emit storeNotice(notice);

    const QByteArray storedLastDate = prefs->rawValueForKey(LastDate);
    const QDateTime last = prefs->dateForKey(LastDate);
    if (!last.isValid() && !storedLastDate.isEmpty())
        m_days->keepAside(LastDate, storedLastDate);
    if (prefs->boolForKey(RememberDate) && last.isValid())
        setDate(last.toLocalTime());
    else
        today();
}

QString AppDelegate::dayKey(const QDateTime &date)
{
    return DayStore::dayKey(date);
}

void AppDelegate::setDate(const QDateTime &requested)
{
    // The picker cannot show a day outside its range: the day shown is always one it can show.
    QDateTime date = requested;
    const QDate day = requested.toLocalTime().date();
    if (day.isValid() && (day < datepicker->minimumDate() || day > datepicker->maximumDate()))
        date = QDateTime(std::clamp(day, datepicker->minimumDate(), datepicker->maximumDate()), QTime(12, 0));
    reloadNutrientTable();
    if (curdate.isValid() && dayKey(curdate) == dayKey(date))
        return;
    // The day left goes to disk together with the new "LastDate" below: one transaction, one sync.
    if (curdate.isValid())
        storeShownDay(false);

    {
        const QSignalBlocker blocker(datepicker);
        datepicker->setDate(date.toLocalTime().date());
    }

    loadShownDay(dayKey(date));
    curdate = date;
    storeLastDate();
    setLabelDayCount();
    showDayNote();
}

void AppDelegate::loadShownDay(const QString &key)
{
    foods.clear();
    curdatefoods.clear();
    logtable->clearSelection();

    // The day record leaves out what the day cannot hold; each archive is made afresh from what was read.
    std::vector<DayStore::Entry> entries = m_days->loadDay(key);
    foods.reserve(entries.size());
    curdatefoods.reserve(qsizetype(entries.size()));
    DayTotals(nutrients, nutrientstotal, nutrientsselected).clear(qsizetype(entries.size()));
    std::vector<Food *> toRead;
    toRead.reserve(entries.size());
    for (DayStore::Entry &entry : entries)
        toRead.push_back(entry.food.get());
    // Each entry still reads its own file once; the reads of a long day share the machine's cores.
    Food::readXMLOfEach(toRead);
    for (DayStore::Entry &entry : entries) {
        QByteArray archive = entry.food->encodeWithCoder();
        appendEntry(std::move(entry.food), std::move(archive));
    }

    reloadLogTable();
    reloadNutrientTable();
    setLabelDayCount();
}

void AppDelegate::showDayNote()
{
    if (curdate.isValid() && m_ownedWindow)
        m_ownedWindow->showDay(curdate.toLocalTime().date(), m_days->now());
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

void AppDelegate::previousDay()
{
    setDate(curdate.isValid() ? curdate.addDays(-1) : m_days->now());
}

void AppDelegate::nextDay()
{
    setDate(curdate.isValid() ? curdate.addDays(1) : m_days->now());
}

void AppDelegate::addFoodPriv(std::unique_ptr<Food> food)
{
    if (DayRecord::holds(foods, food->name())) {
        emit duplicateRefused(food->name());
        return;
    }
    QByteArray archive = food->encodeWithCoder();
    appendEntry(std::move(food), std::move(archive));
    setLabelForSelection();
}

void AppDelegate::appendEntry(std::unique_ptr<Food> food, QByteArray archive)
{
    DayTotals(nutrients, nutrientstotal, nutrientsselected).append(*food);
    foods.push_back(std::move(food));
    curdatefoods.append(std::move(archive));
}

void AppDelegate::sumTotals()
{
    DayTotals(nutrients, nutrientstotal, nutrientsselected).resum();
}

QList<int> AppDelegate::selectedRowIndexes() const
{
    return selectedRows(logtable->selectionModel());
}

void AppDelegate::removeSelected()
{
    const QList<int> rows = selectedRowIndexes();
    if (rows.isEmpty())
        return;
    const DiaryHistory::Change change(m_history, DiaryHistory::Removal);
    // The totals lose the rows' amounts in row order; then exactly the selected rows go, from the last up, so that
    // each index still names its row.
    for (int r : rows)
        subtractEntry(size_t(r));
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const qsizetype r = *it;
        foods.erase(foods.begin() + r);
        curdatefoods.removeAt(r);
        DayTotals(nutrients, nutrientstotal, nutrientsselected).removeRow(r);
    }
    sumTotals();
    logtable->clearSelection();
    reloadLogTable();
    reloadNutrientTable();
    storeShownDay();
}

void AppDelegate::addEntriesFromPreviousDay()
{
    if (!curdate.isValid())
        return;
    std::vector<DayStore::Entry> previous = m_days->readDay(DayStore::dayKey(curdate.toLocalTime().date().addDays(-1)));
    const DiaryHistory::Change change(m_history, DiaryHistory::Repetition);
    const size_t before = foods.size();
    // The duplicate rule of the day record; the message below says how many were there already.
    DayRecord::Names names(foods);
    for (DayStore::Entry &entry : previous) {
        if (!names.admit(entry.food->name()))
            continue;
        QByteArray archive = entry.food->encodeWithCoder();
        appendEntry(std::move(entry.food), std::move(archive));
    }
    const qsizetype added = qsizetype(foods.size() - before);
    const qsizetype there = qsizetype(previous.size()) - added;
    if (added > 0) {
        setLabelForSelection();
        reloadLogTable();
        reloadNutrientTable();
        storeShownDay();
    }
    const auto entries = [](qsizetype n) { return n == 1 ? tr("1 entry") : tr("%1 entries").arg(n); };
    const QString message = previous.empty() ? tr("The previous day has no entries.")
        : added == 0 ? tr("Nothing added: the previous day's %1 are here already.").arg(entries(there))
        : there == 0 ? tr("%1 added from the previous day.").arg(entries(added))
                     : tr("%1 added from the previous day; %2 already here.").arg(entries(added), entries(there));
    m_window->statusBar()->showMessage(message, 10000);
}

std::unique_ptr<Food> AppDelegate::clipboardCopy(const Food &food) const
{
    auto copy = std::make_unique<Food>(food.name(), m_bundle);
    copy->setCuramount(food.curamount());
    copy->setCurunit(food.curunit());
    return copy;
}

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
    if (selectedRowIndexes().isEmpty())
        return;
    const DiaryHistory::Change change(m_history, DiaryHistory::Cut);
    copy();
    removeSelected();
}

void AppDelegate::paste()
{
    const DiaryHistory::Change change(m_history, DiaryHistory::Paste);
    for (const auto &element : copyfoods)
        addFoodPriv(clipboardCopy(*element));
    reloadNutrientTable();
    reloadLogTable();
    storeShownDay();
}

void AppDelegate::subtractEntry(size_t row)
{
    // What the entry added, which for an entry that is not finite was 0.
    DayTotals(nutrients, nutrientstotal, nutrientsselected).subtract(qsizetype(row));
}

void AppDelegate::addEntryAmounts(size_t row)
{
    DayTotals(nutrients, nutrientstotal, nutrientsselected).replace(qsizetype(row), *foods[row]);
}

void AppDelegate::setObjectValueForTableColumn(
    const QTableView *table, const QVariant &value, const QString &column, qint64 row)
{
    if (table != logtable || column != ColumnId::Amount)
        return;
    if (row < 0 || row >= qint64(foods.size()))
        return;
    const std::optional<float> typed
        = value.typeId() == QMetaType::QString ? typedFloatValue(value.toString()) : std::optional(value.toFloat());
    // An amount that is not finite would poison the day's running totals for good: the entry stays as it was.
    if (!typed || !std::isfinite(*typed))
        return;
    const float amount = *typed;
    const DiaryHistory::Change change(m_history, DiaryHistory::Amount, int(row));
    const size_t r = size_t(row);
    // Nor may a finite amount whose grams or nutrients would not be: 3e38 g of cheese is no day's total.
    const float before = foods[r]->curamount();
    foods[r]->setCuramount(amount);
    const bool finite = DayTotals::hasFiniteAmounts(*foods[r]);
    foods[r]->setCuramount(before);
    if (!finite) {
        m_logModel->reloadRow(int(r));
        return;
    }
    logtable->clearSelection();
    subtractEntry(r);
    foods[r]->setCuramount(amount);
    curdatefoods[qsizetype(r)] = foods[r]->encodeWithCoder();
    addEntryAmounts(r);
    // The summary shows the new totals as soon as the edit ends.
    m_logModel->reloadRow(int(r));
    reloadNutrientTable();
    storeShownDay();
}

void AppDelegate::updateUnit(MenuItemUnit *item)
{
    const int r = item->tag();
    if (r < 0 || r >= int(foods.size()))
        return;
    const DiaryHistory::Change change(m_history, DiaryHistory::Unit, r);
    Food &entry = *foods[size_t(r)];
    const float amount = entry.curamount();
    const QString unit = entry.curunit();
    const qint32 unitIndex = entry.curunitidx();
    entry.setUnit(item->title(), item->idx(), prefs->boolForKey(RecalculateAmount));
    // A unit that would make the grams overflow is refused like such an amount.
    if (!DayTotals::hasFiniteAmounts(entry)) {
        entry.setCuramount(amount);
        entry.setCurunit(unit);
        entry.setCurunitidx(unitIndex);
        reloadLogTable();
        return;
    }
    subtractEntry(size_t(r));
    curdatefoods[r] = foods[size_t(r)]->encodeWithCoder();
    logtable->clearSelection();
    addEntryAmounts(size_t(r));
    reloadLogTable();
    reloadNutrientTable();
    storeShownDay();
}

void AppDelegate::addFood()
{
    foodlistcontroller->setRecentObjects(RecentFoods::fromStore(*m_store, QDate::currentDate()));
    m_addSheet->begin();
}

void AppDelegate::addSelectedFoods()
{
    m_addSheet->finish();
    const DiaryHistory::Change change(m_history, DiaryHistory::Addition);
    const QStringList names = foodlistcontroller->selectedObjects();
    const size_t before = foods.size();
    for (const QString &name : names)
        addFoodPriv(std::make_unique<Food>(name, m_bundle));
    reloadLogTable();
    reloadNutrientTable();
    storeShownDay();
    // The amount is what the user gives next: the last new entry's amount becomes the current cell, with the
    // selection left as it is.
    if (foods.size() > before) {
        const QModelIndex amount = m_logModel->index(int(foods.size()) - 1, m_logModel->columnOf(ColumnId::Amount));
        logtable->selectionModel()->setCurrentIndex(amount, QItemSelectionModel::NoUpdate);
        logtable->scrollTo(amount);
        logtable->setFocus(Qt::OtherFocusReason);
    }
}

void AppDelegate::updateNutrients()
{
    reloadNutrientTable();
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

void AppDelegate::RDAtick()
{
    int i = rdamenu->currentIndex();
    if (i < 0 || i >= NutrientTable::count)
        i = 0;
    rdainput->setText(formatFixed(double(rdas[i]), 2));
    rdalabel->setText(nutdataunits[i]);
    chooseNutrientInTable(i);
}

void AppDelegate::setRDA()
{
    const std::optional<float> typed = typedFloatValue(rdainput->text());
    const int i = rdamenu->currentIndex();
    // A target that is not finite would make every later fraction meaningless: the old value stays, shown again.
    if (!typed) {
        if (i >= 0 && i < NutrientTable::count)
            rdainput->setText(formatFixed(double(rdas[i]), 2));
        return;
    }
    const float v = *typed;
    rdainput->setText(formatFixed(double(v), 2));
    if (i < 0 || i >= NutrientTable::count)
        return;
    const DiaryHistory::Change change(m_history, DiaryHistory::DailyValue, i);
    rdas[i] = v;
    reloadNutrientTable();
    storeRDAs();
    rdasChanged();
}

bool AppDelegate::setRDAForNutrient(int nutrient, const QString &typed)
{
    const std::optional<float> v = typedFloatValue(typed);
    if (!v || nutrient < 0 || nutrient >= NutrientTable::count)
        return false;
    const DiaryHistory::Change change(m_history, DiaryHistory::DailyValue, nutrient);
    rdas[size_t(nutrient)] = *v;
    if (rdamenu->currentIndex() == nutrient)
        rdainput->setText(formatFixed(double(*v), 2));
    reloadNutrientTable();
    storeRDAs();
    rdasChanged();
    return true;
}

void AppDelegate::applyRDAs(const std::array<float, NutrientTable::count> &values, const QString &preset)
{
    const DiaryHistory::Change change(m_history, DiaryHistory::Preset);
    rdas = values;
    m_dailyValues.setPreset(preset);
    RDAtick();
    reloadNutrientTable();
    m_days->write({ { RDAs, rdaList() }, { DailyValuePreset, QCborValue(preset) } });
    rdasChanged();
}

void AppDelegate::rdasChanged()
{
    m_rdaTableModel->valuesChanged();
    m_prefsSheet->showDailyValues(rdas);
    m_prefsSheet->presetChooser()->setCurrentValues(rdas);
}

void AppDelegate::chooseNutrientInTable(int nutrient)
{
    QItemSelectionModel *selection = prefsUi()->rdatable->selectionModel();
    if (!selection || selection->currentIndex().row() == nutrient)
        return;
    const QModelIndex cell = m_rdaTableModel->index(nutrient, DailyValueTableModel::ValueColumn);
    selection->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    prefsUi()->rdatable->scrollTo(cell);
}

std::optional<DailyValuePresets::UpperLimit> AppDelegate::upperLimit(int nutrient) const
{
    return m_dailyValues.upperLimit(nutrient);
}

bool AppDelegate::isAboveUpperLimit(int nutrient) const
{
    return m_dailyValues.isAboveUpperLimit(nutrient, shownAmount(nutrient));
}

void AppDelegate::RDAreset()
{
    const DiaryHistory::Change change(m_history, DiaryHistory::DailyValuesReset);
    m_dailyValues.reset();
    RDAtick();
    storeRDAs();
    rdasChanged();
}

qint64 AppDelegate::numberOfRowsInTableView(const QTableView *table) const
{
    if (table == logtable)
        return qint64(foods.size());
    if (table == nutrienttable)
        return NutrientTable::count;
    return 0;
}

float AppDelegate::shownAmount(int nutrient) const
{
    const bool selection = logtable->selectionModel() && logtable->selectionModel()->hasSelection();
    return selection ? nutrientsselected[nutrient] : nutrientstotal[nutrient];
}

float AppDelegate::dailyValueFraction(int nutrient) const
{
    return m_dailyValues.fraction(nutrient, shownAmount(nutrient));
}

QVariant AppDelegate::objectValueForTableColumn(const QTableView *table, const QString &column, qint64 row)
{
    if (table == logtable) {
        if (row < 0 || row >= qint64(foods.size()))
            return QString();
        Food &entry = *foods[size_t(row)];
        if (column == ColumnId::Name)
            return entry.name();
        if (column == ColumnId::Amount)
            return formatFixed(double(entry.curamount()), 2);
        if (column == ColumnId::Unit)
            return entry.curunitidx();
        return entry.getAmountOfNutrient(QStringLiteral("Energy"));
    }
    if (table == nutrienttable) {
        if (row < 0 || row >= NutrientTable::count)
            return QString();
        const int r = int(row);
        if (column == ColumnId::Name)
            return QStringLiteral("   ") + nutdata[r];
        if (column == ColumnId::Amount) {
            if (!prefs->boolForKey(UseP))
                return formatFixed(double(shownAmount(r)), 2) + u' ' + nutdataunits[r];
            const float percent = dailyValueFraction(r) * 100.0f;
            return formatFixed(double(percent), 0) + QStringLiteral(" %");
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
    if (f != 0.0f) {
        cell->setDrawsBackground(true);
        cell->setBackgroundColor(Qt::transparent);
    } else {
        cell->setDrawsBackground(false);
    }
}

void AppDelegate::willDisplayUnitCell(UnitPopupCell *cell, int row)
{
    cell->removeAllItems();
    if (row < 0 || row >= int(foods.size()))
        return;
    Food &entry = *foods[size_t(row)];
    const QStringList names = entry.getUnitNames();
    const auto &units = entry.units();
    int selected = -1;
    for (int k = 0; k < names.size(); ++k) {
        auto *item = new MenuItemUnit(names[k], cell);
        item->setTag(row);
        item->setIdx(k);
        if (k < units.size() && units[k].first == names[k] && names[k] != u"g")
            item->setWeight(units[k].second);
        connect(item, &QAction::triggered, this, [this, item] { updateUnit(item); });
        cell->addItem(item);
        if (names[k] == entry.curunit())
            selected = k;
    }
    cell->selectItemAtIndex(selected >= 0 ? selected : 0);
}

QString AppDelegate::unitTitle(int row) const
{
    if (row < 0 || row >= int(foods.size()))
        return {};
    Food &entry = *foods[size_t(row)];
    const QStringList names = entry.getUnitNames();
    const qsizetype shown = names.lastIndexOf(entry.curunit());
    return shown >= 0 ? names.at(shown) : names.value(0);
}

QItemSelection AppDelegate::selectionIndexesForProposedSelection(
    const QTableView *table, const QItemSelection &proposed)
{
    if (table == logtable)
        return proposed;
    return {};
}

void AppDelegate::tableViewSelectionDidChange()
{
    const QList<int> rows = selectedRowIndexes();
    if (rows.isEmpty()) {
        setLabelDayCount();
        reloadNutrientTable();
        return;
    }
    DayTotals(nutrients, nutrientstotal, nutrientsselected).select(rows);
    setLabelForSelection();
    reloadNutrientTable();
}

void AppDelegate::setLabelDayCount()
{
    const qsizetype n = qsizetype(foods.size());
    label->setText(n == 1 ? QStringLiteral("1 food") : QString::asprintf("%li foods", long(n)));
    // Closing the window at the end commits an amount still being typed, with the window half gone.
    if (m_ownedWindow)
        m_ownedWindow->showSummaryCaption(0, n);
}

void AppDelegate::setLabelForSelection()
{
    const qsizetype n = selectedRowIndexes().size();
    if (n == 0)
        setLabelDayCount();
    else
        label->setText(n == 1 ? QStringLiteral("1 selected food") : QString::asprintf("%li selected foods", long(n)));
    if (n > 0 && m_ownedWindow)
        m_ownedWindow->showSummaryCaption(n, qsizetype(foods.size()));
}

void AppDelegate::reloadLogTable()
{
    m_logModel->reloadData();
}

void AppDelegate::reloadNutrientTable()
{
    m_nutrientModel->reloadData();
}

void AppDelegate::storeShownDay(bool writeNow)
{
    if (curdate.isValid())
        m_days->saveDay(dayKey(curdate), curdatefoods, writeNow);
}

void AppDelegate::storeRDAs()
{
    const QList<std::pair<QString, QCborValue>> values = m_dailyValues.stored();
    if (!values.isEmpty())
        m_days->write(values);
}

void AppDelegate::storeLastDate()
{
    m_days->setValue(LastDate, QCborValue(curdate.toUTC()));
}

void AppDelegate::showFoodList()
{
    const QStringList own = m_userFoods->names();
    foodlistcontroller->setContent(foodlist + own);
    foodlistcontroller->setOwnFoods(QSet<QString>(own.cbegin(), own.cend()));
    foodlistcontroller->setFilterString(addUi()->searchfield->text());
}

void AppDelegate::ownFoodChanged(const QString &name, const QString &before)
{
    m_addSheet->foodChanged(name);
    showFoodList();
    // The food saved is the highlighted choice of the sheet, ready to be added.
    if (foodlistcontroller->isOwnFood(name)) {
        QListView *list = addUi()->foodlist;
        for (int row = 0; row < foodlistcontroller->rowCount(); ++row) {
            if (foodlistcontroller->nameAt(row) == name) {
                const QModelIndex index = foodlistcontroller->index(row);
                list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
                list->scrollTo(index);
                break;
            }
        }
    }
    // The shown day's entries of the food read it again; the others keep what they read.
    bool changed = false;
    for (size_t r = 0; r < foods.size(); ++r) {
        if (foods[r]->name() != name && foods[r]->name() != before)
            continue;
        auto fresh = Food::initWithCoder(curdatefoods[qsizetype(r)], m_bundle);
        if (!fresh)
            continue;
        subtractEntry(r);
        foods[r] = std::move(fresh);
        addEntryAmounts(r);
        changed = true;
    }
    if (changed) {
        logtable->clearSelection();
        reloadLogTable();
        reloadNutrientTable();
    }
}

bool AppDelegate::saveFood(const UserFoods::FoodInput &food, const QString &editing)
{
    const auto before = editing.isEmpty() ? std::nullopt : m_userFoods->row(editing);
    if (!m_userFoods->saveFood(food, editing))
        return false;
    m_history->record(new OwnFoodCommand(
        m_history, this, before ? tr("Edit Food") : tr("New Food"), before, m_userFoods->row(food.name.trimmed())));
    ownFoodChanged(food.name.trimmed(), editing);
    return true;
}

bool AppDelegate::saveRecipe(const UserFoods::RecipeInput &recipe, const QString &editing)
{
    const auto before = editing.isEmpty() ? std::nullopt : m_userFoods->row(editing);
    if (!m_userFoods->saveRecipe(recipe, editing))
        return false;
    m_history->record(new OwnFoodCommand(m_history, this, before ? tr("Edit Recipe") : tr("New Recipe"), before,
        m_userFoods->row(recipe.name.trimmed())));
    ownFoodChanged(recipe.name.trimmed(), editing);
    return true;
}

UserFoods::Removal AppDelegate::removeFood(const QString &name)
{
    const auto before = m_userFoods->row(name);
    const UserFoods::Removal removal = m_userFoods->removeFood(name);
    if (removal == UserFoods::Removal::Failed)
        return removal;
    m_history->record(new OwnFoodCommand(m_history, this,
        before && before->recipe ? tr("Delete Recipe") : tr("Delete Food"), before, m_userFoods->row(name)));
    ownFoodChanged(name, QString());
    return removal;
}

bool AppDelegate::restoreFood(const QString &current, const std::optional<Preferences::FoodRow> &before)
{
    if (!m_userFoods->restoreRow(current, before)) {
        emit storeWriteFailed(m_userFoods->lastError());
        return false;
    }
    ownFoodChanged(before ? before->name : current, current);
    return true;
}
