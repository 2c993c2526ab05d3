// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"

#include "app/ColumnIds.h"
#include "app/FoodListController.h"
#include "app/ProposedSelectionModel.h"
#include "app/SelectedRows.h"
#include "app/TableModels.h"
#include "model/Catalogue.h"
#include "model/FloatValue.h"
#include "model/Format.h"
#include "model/Preferences.h"
#include "views/MenuItemUnit.h"
#include "views/TextFieldCellRDA.h"
#include "views/UnitPopupDelegate.h"

#include "ui_AddFoodSheet.h"
#include "ui_MainWindow.h"
#include "ui_PreferencesSheet.h"

#include <QApplication>
#include <QCborArray>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace {

const QString keyRDAs = QStringLiteral("RDAs");
const QString keyLastDate = QStringLiteral("LastDate");
const QString keyRememberDate = QStringLiteral("RememberDate");
const QString keyUseP = QStringLiteral("UseP");
const QString keyRecalculateAmount = QStringLiteral("RecalculateAmount");

// A check box of the preferences sheet that stores a boolean under its key when the user switches it.
void bindCheckBox(QCheckBox *box, Preferences *store, const QString &key, AppDelegate *controller)
{
    box->setChecked(store->boolForKey(key));
    QObject::connect(box, &QCheckBox::toggled, controller, [store, key, controller](bool on) {
        if (!store->setObjectForKey(QCborValue(on), key))
            emit controller->storeWriteFailed(store->lastError());
        if (key == keyUseP)
            controller->updateNutrients();
    });
}

// Up, Down, Page Up and Page Down in the search field move through the list, so the keyboard never has to leave it.
class SearchKeyFilter : public QObject
{
public:
    SearchKeyFilter(QListView *list, QObject *parent)
        : QObject(parent)
        , m_list(list)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                QApplication::sendEvent(m_list, event);
                return true;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QListView *m_list;
};

} // namespace

AppDelegate::AppDelegate(Preferences *store, const Bundle &bundle, QObject *parent)
    : QObject(parent)
    , m_bundle(bundle)
    , m_store(store)
    , m_ownedWindow(std::make_unique<QMainWindow>())
    , m_ownedAddview(std::make_unique<QDialog>())
    , m_ownedPreferences(std::make_unique<QDialog>())
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_addUi(std::make_unique<Ui::AddFoodSheet>())
    , m_prefsUi(std::make_unique<Ui::PreferencesSheet>())
{
    m_ui->setupUi(m_ownedWindow.get());
    m_addUi->setupUi(m_ownedAddview.get());
    m_prefsUi->setupUi(m_ownedPreferences.get());
    connectLayout();
}

AppDelegate::~AppDelegate()
{
    logtable->removeEventFilter(this);
    logtable->viewport()->removeEventFilter(this);
    // The sheets are windows of their own; the main window goes last, while the rest of the controller still
    // stands: closing it commits an amount still being typed, which reaches the controller.
    m_ownedAddview.reset();
    m_ownedPreferences.reset();
    m_ownedWindow.reset();
    m_window = nullptr;
}

void AppDelegate::connectLayout()
{
    setWindow(m_ownedWindow.get());
    logtable = m_ui->logtable;
    nutrienttable = m_ui->nutrienttable;
    label = m_ui->label;
    datepicker = m_ui->datepicker;
    addview = m_ownedAddview.get();
    preferences = m_ownedPreferences.get();
    rdamenu = m_prefsUi->rdamenu;
    rdainput = m_prefsUi->rdainput;
    rdalabel = m_prefsUi->rdalabel;

    // The sheets are window-modal dialogs over the main window. The window type is replaced, not or-ed in:
    // Dialog | Sheet is the bit pattern of Qt::Drawer, a window that never becomes active off macOS.
#ifdef Q_OS_MACOS
    const Qt::WindowType sheetType = Qt::Sheet;
#else
    const Qt::WindowType sheetType = Qt::Dialog;
#endif
    for (QDialog *sheet : { addview, preferences }) {
        sheet->setParent(m_window, (sheet->windowFlags() & ~Qt::WindowType_Mask) | sheetType);
        sheet->setWindowModality(Qt::WindowModal);
    }

    foodlistcontroller = new FoodListController(this);
    m_addUi->foodlist->setModel(foodlistcontroller);
    foodlistcontroller->setSelectionModel(m_addUi->foodlist->selectionModel());

    m_logModel = new DelegateTableModel(this, ColumnId::logColumns(), this);
    m_logModel->setTable(logtable);
    m_nutrientModel = new DelegateTableModel(this, ColumnId::nutrientColumns(), this);
    m_nutrientModel->setTable(nutrienttable);

    m_unitDelegate = new UnitPopupDelegate(this);
    m_unitDelegate->setWillDisplayCell([this](UnitPopupCell *cell, int row) { willDisplayUnitCell(cell, row); });
    m_rdaCell = new TextFieldCellRDA(this);
    m_rdaCell->setWillDisplayCell(
        [this](TextFieldCellRDA *cell, const QModelIndex &index) { willDisplayRDACell(cell, index.row()); });

    datepicker->setKeyboardTracking(false);
    connect(datepicker, &QDateEdit::dateChanged, this, &AppDelegate::updateDate);

    connect(m_ui->todayButton, &QPushButton::clicked, this, &AppDelegate::today);
    connect(m_ui->actionToday, &QAction::triggered, this, &AppDelegate::today);
    connect(m_ui->previousDayButton, &QToolButton::clicked, this, &AppDelegate::previousDay);
    connect(m_ui->actionPreviousDay, &QAction::triggered, this, &AppDelegate::previousDay);
    connect(m_ui->nextDayButton, &QToolButton::clicked, this, &AppDelegate::nextDay);
    connect(m_ui->actionNextDay, &QAction::triggered, this, &AppDelegate::nextDay);
    connect(m_ui->addFoodButton, &QPushButton::clicked, this, &AppDelegate::addFood);
    connect(m_ui->actionAddFood, &QAction::triggered, this, &AppDelegate::addFood);
    connect(m_ui->removeButton, &QPushButton::clicked, this, &AppDelegate::removeSelected);
    connect(m_ui->actionRemove, &QAction::triggered, this, &AppDelegate::removeSelected);
    connect(m_ui->actionUpdateNutrients, &QAction::triggered, this, &AppDelegate::updateNutrients);
    connect(m_ui->actionPreferences, &QAction::triggered, this, &AppDelegate::showPrefs);
    connect(m_ui->actionQuit, &QAction::triggered, m_window, &QMainWindow::close);
    connect(m_ui->actionAbout, &QAction::triggered, this, [this] {
        QMessageBox::about(m_window, tr("About Nutrient Diary"),
            tr("<p><b>Nutrient Diary</b> %1</p><p>A food diary of 61 nutrients against your daily "
               "values.</p><p>Food data: USDA National Nutrient Database for Standard Reference, "
               "Release 24 (public domain).</p>")
                .arg(QCoreApplication::applicationVersion()));
    });

    // The table keeps Return, F4 and Alt+Down for itself, and the unit cell consumes the mouse press that would select
    // its row: both are handled here before the table sees them.
    logtable->installEventFilter(this);
    logtable->viewport()->installEventFilter(this);

    // Delete removes entries only while the log itself has the focus, never while an amount is being typed.
    m_ui->actionRemove->setShortcut(QKeySequence::Delete);
    m_ui->actionRemove->setShortcutContext(Qt::WidgetShortcut);
    logtable->addAction(m_ui->actionRemove);

    // A text being edited takes the standard edit commands itself: a line edit claims their keys first.
    m_ui->actionCut->setShortcut(QKeySequence::Cut);
    m_ui->actionCopy->setShortcut(QKeySequence::Copy);
    m_ui->actionPaste->setShortcut(QKeySequence::Paste);
    const auto editCommand = [this](QAction *action, auto onText, void (AppDelegate::*onLog)()) {
        connect(action, &QAction::triggered, this, [this, onText, onLog] {
            if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                (edit->*onText)();
            else
                (this->*onLog)();
        });
    };
    editCommand(m_ui->actionCut, &QLineEdit::cut, &AppDelegate::cut);
    editCommand(m_ui->actionCopy, &QLineEdit::copy, &AppDelegate::copy);
    editCommand(m_ui->actionPaste, &QLineEdit::paste, &AppDelegate::paste);

    // Add-food sheet.
    auto *search = m_addUi->searchfield;
    connect(search, &QLineEdit::textChanged, foodlistcontroller, &FoodListController::setFilterString);
    connect(search, &QLineEdit::returnPressed, this, &AppDelegate::addSelectedFoods);
    search->installEventFilter(new SearchKeyFilter(m_addUi->foodlist, search));
    connect(m_addUi->addButton, &QPushButton::clicked, this, &AppDelegate::addSelectedFoods);
    connect(m_addUi->cancelButton, &QPushButton::clicked, addview, &QDialog::reject);
    connect(m_addUi->foodlist, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        m_addUi->foodlist->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        addSelectedFoods();
    });
    connect(m_addUi->foodlist->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const qsizetype n = foodlistcontroller->selectedObjects().size();
        m_addUi->matchcount->setText(n == 1 ? tr("1 selected") : tr("%1 selected").arg(n));
    });

    // Preferences sheet.
    connect(rdainput, &QLineEdit::returnPressed, this, &AppDelegate::setRDA);
    connect(m_prefsUi->setRDAButton, &QPushButton::clicked, this, &AppDelegate::setRDA);
    connect(m_prefsUi->resetRDAButton, &QPushButton::clicked, this, &AppDelegate::RDAreset);
    // Escape and the title bar's close button reject the sheet, which ends it as hidePrefs does; hidePrefs itself
    // ends it with done(0), which emits rejected, so the two must not be connected.
    connect(m_prefsUi->doneButton, &QPushButton::clicked, this, &AppDelegate::hidePrefs);
}

void AppDelegate::applicationDidFinishLaunching()
{
    for (auto &list : nutrients)
        list = {};
    foods.clear();
    curdate = QDateTime();
    curdatefoods = {};
    foodlist = Catalogue::names();
    foodlistcontroller->setContent(foodlist);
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
    logtable->setItemDelegateForColumn(m_logModel->columnOf(ColumnId::Unit), m_unitDelegate);
    connect(logtable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &AppDelegate::tableViewSelectionDidChange);
    nutrienttable->setModel(m_nutrientModel);
    nutrienttable->setSelectionModel(new ProposedSelectionModel(
        m_nutrientModel,
        [this](const QItemSelection &s) { return selectionIndexesForProposedSelection(nutrienttable, s); }, this));
    nutrienttable->setItemDelegateForColumn(m_nutrientModel->columnOf(ColumnId::Amount), m_rdaCell);
    connect(nutrienttable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &AppDelegate::tableViewSelectionDidChange);

    QHeaderView *logHeader = logtable->horizontalHeader();
    logHeader->setSectionResizeMode(m_logModel->columnOf(ColumnId::Name), QHeaderView::Stretch);
    // Widths from the font, so that a larger font or a high-DPI screen keeps typical contents whole.
    const QFontMetrics metrics = logtable->fontMetrics();
    logHeader->resizeSection(m_logModel->columnOf(ColumnId::Amount), metrics.horizontalAdvance(u"00000.00"_qs) + 20);
    logHeader->resizeSection(
        m_logModel->columnOf(ColumnId::Unit), metrics.horizontalAdvance(u"1 cup, chopped or diced"_qs) + 44);
    logHeader->resizeSection(m_logModel->columnOf(ColumnId::Energy), metrics.horizontalAdvance(u"00000"_qs) + 20);
    QHeaderView *nutrientHeader = nutrienttable->horizontalHeader();
    // The bars live in the amount column: it takes the room that the names leave.
    nutrientHeader->resizeSection(m_nutrientModel->columnOf(ColumnId::Name),
        nutrienttable->fontMetrics().horizontalAdvance(QStringLiteral("   B5 (Pantothenic Acid)")) + 24);
    nutrientHeader->setSectionResizeMode(m_nutrientModel->columnOf(ColumnId::Amount), QHeaderView::Stretch);
    logtable->verticalHeader()->setDefaultSectionSize(logtable->fontMetrics().height() + 10);
    nutrienttable->verticalHeader()->setDefaultSectionSize(nutrienttable->fontMetrics().height() + 4);
    m_ui->splitter->setStretchFactor(0, 3);
    m_ui->splitter->setStretchFactor(1, 2);

    initPrefs();

    bindCheckBox(m_prefsUi->rememberDateBox, m_store, keyRememberDate, this);
    bindCheckBox(m_prefsUi->usePBox, m_store, keyUseP, this);
    bindCheckBox(m_prefsUi->recalculateAmountBox, m_store, keyRecalculateAmount, this);

    rdainput->setText(formatFixed(double(rdas[0]), 2));
    rdamenu->setCurrentIndex(0);
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    QList<std::pair<QString, QCborValue>> values { { keyRDAs, rdaList() } };
    if (curdate.isValid())
        values.append({ keyLastDate, QCborValue(curdate.toUTC()) });
    // The shown day's record goes with them, in the same transaction.
    storeShownDay(false);
    write(values);
}

QCborArray AppDelegate::rdaList() const
{
    QCborArray list;
    for (float value : rdas)
        list.append(double(value));
    return list;
}

QList<int> AppDelegate::defaultDailyValues()
{
    QList<int> values;
    for (int i = 0; i < NutrientTable::count; ++i)
        values.append(NutrientTable::defaultDailyValue(i));
    return values;
}

void AppDelegate::initPrefs()
{
    prefs = m_store;
    QCborMap defaults;
    defaults.insert(QStringLiteral("FirstLaunch"), QStringLiteral("YES"));
    defaults.insert(QStringLiteral("ShowXNutrients"), 61);
    defaults.insert(keyRememberDate, QStringLiteral("YES"));
    defaults.insert(keyUseP, QStringLiteral("YES"));
    defaults.insert(keyRecalculateAmount, QStringLiteral("NO"));
    prefs->registerDefaults(defaults);

    const QCborValue stored = prefs->objectForKey(keyRDAs);
    if (stored.isArray()) {
        // Only 61 values exist: a longer list fills them and the rest is ignored; what is not a finite number is 0.
        const QCborArray list = stored.toArray();
        for (qsizetype k = 0; k < list.size() && k < NutrientTable::count; ++k) {
            const QCborValue entry = list.at(k);
            double value = 0.0;
            if (entry.isDouble() || entry.isInteger())
                value = entry.toDouble();
            rdas[k] = std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max())
                ? float(value)
                : 0.0f;
        }
    } else {
        const QList<int> values = defaultDailyValues();
        for (int k = 0; k < NutrientTable::count; ++k)
            rdas[k] = float(values[k]);
    }

    QDateTime last;
    const QCborValue lastDate = prefs->objectForKey(keyLastDate);
    if (lastDate.isDateTime())
        last = lastDate.toDateTime();
    else if (lastDate.isTag() && lastDate.tag() == QCborKnownTags::UnixTime_t && lastDate.taggedValue().isInteger())
        last = QDateTime::fromSecsSinceEpoch(lastDate.taggedValue().toInteger());
    if (prefs->boolForKey(keyRememberDate) && last.isValid())
        setDate(last.toLocalTime());
    else
        today();
}

QString AppDelegate::dayKey(const QDateTime &date)
{
    const QDate day = date.toLocalTime().date();
    return QStringLiteral("%1_%2_%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

void AppDelegate::setDate(const QDateTime &date)
{
    reloadNutrientTable();
    if (curdate.isValid() && dayKey(curdate) == dayKey(date))
        return;
    // The day left goes to disk together with the new "LastDate" below: one transaction, one sync.
    if (curdate.isValid())
        storeShownDay(false);

    {
        const QSignalBlocker blocker(datepicker);
        datepicker->setDateTime(date.toLocalTime());
    }

    foods.clear();
    curdatefoods.clear();
    for (int i = 0; i < NutrientTable::count; ++i) {
        nutrientsselected[i] = 0.0f;
        nutrientstotal[i] = 0.0f;
        nutrients[i].clear();
    }
    logtable->clearSelection();

    const QString key = dayKey(date);
    m_unreadableDayKey.clear();
    m_unreadableDayBytes.clear();
    const bool pending = m_pendingDays.contains(key);
    const QByteArray raw = pending ? QByteArray() : prefs->rawValueForKey(key);
    const QCborValue stored = pending ? QCborValue(m_pendingDays.value(key)) : prefs->objectForKey(key);
    bool whole = pending || raw.isEmpty() || stored.isArray();
    if (stored.isArray()) {
        const QCborArray record = stored.toArray();
        for (const QCborValue &blob : record) {
            std::unique_ptr<Food> food
                = blob.isByteArray() ? Food::initWithCoder(blob.toByteArray(), m_bundle) : nullptr;
            if (!food) {
                whole = false;
                continue;
            }
            addFoodPriv(std::move(food));
        }
    }
    if (!whole) {
        // Skipped entries would be gone at the next write: keep what was stored, as it was, first.
        m_unreadableDayKey = key;
        m_unreadableDayBytes = raw;
    }

    reloadLogTable();
    reloadNutrientTable();
    curdate = date;
    storeLastDate();
    setLabelDayCount();
}

void AppDelegate::updateDate()
{
    QDateTime chosen = datepicker->dateTime();
    setDate(chosen);
}

void AppDelegate::today()
{
    setDate(QDateTime::currentDateTime());
}

void AppDelegate::previousDay()
{
    setDate(curdate.isValid() ? curdate.addDays(-1) : QDateTime::currentDateTime());
}

void AppDelegate::nextDay()
{
    setDate(curdate.isValid() ? curdate.addDays(1) : QDateTime::currentDateTime());
}

void AppDelegate::addFoodPriv(std::unique_ptr<Food> food)
{
    for (const auto &entry : foods) {
        if (entry->name() == food->name())
            return;
    }
    Food *f = food.get();
    foods.push_back(std::move(food));
    curdatefoods.append(f->encodeWithCoder());
    for (int i = 0; i < NutrientTable::count; ++i) {
        const float a = f->getAmountOfNutrient(nutdata[i]);
        nutrientstotal[i] += a;
        nutrients[i].append(a);
    }
    setLabelForSelection();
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
    static const QString marker = QStringLiteral("del");
    for (int r : rows) {
        for (int i = 0; i < NutrientTable::count; ++i) {
            nutrientsselected[i] = 0.0f;
            nutrientstotal[i] -= nutrients[i][r];
        }
        foods[size_t(r)]->setName(marker);
    }
    size_t k = 0;
    while (k < foods.size()) {
        if (foods[k]->name() == marker) {
            foods.erase(foods.begin() + qsizetype(k));
            curdatefoods.removeAt(qsizetype(k));
            for (int i = 0; i < NutrientTable::count; ++i)
                nutrients[i].removeAt(qsizetype(k));
        } else {
            ++k;
        }
    }
    logtable->clearSelection();
    reloadLogTable();
    reloadNutrientTable();
    storeShownDay();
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
    copy();
    removeSelected();
}

void AppDelegate::paste()
{
    for (const auto &element : copyfoods)
        addFoodPriv(clipboardCopy(*element));
    reloadNutrientTable();
    reloadLogTable();
    storeShownDay();
}

void AppDelegate::subtractEntry(size_t row)
{
    Food &food = *foods[row];
    for (int i = 0; i < NutrientTable::count; ++i) {
        nutrientsselected[i] = 0.0f;
        nutrientstotal[i] -= food.getAmountOfNutrient(nutdata[i]);
    }
}

void AppDelegate::addEntryAmounts(size_t row)
{
    Food &food = *foods[row];
    for (int i = 0; i < NutrientTable::count; ++i) {
        const float a = food.getAmountOfNutrient(nutdata[i]);
        nutrientstotal[i] += a;
        nutrients[i][qsizetype(row)] = a;
    }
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
    logtable->clearSelection();
    const size_t r = size_t(row);
    subtractEntry(r);
    foods[r]->setCuramount(amount);
    curdatefoods[qsizetype(r)] = foods[r]->encodeWithCoder();
    addEntryAmounts(r);
    storeShownDay();
}

void AppDelegate::updateUnit(MenuItemUnit *item)
{
    const int r = item->tag();
    if (r < 0 || r >= int(foods.size()))
        return;
    subtractEntry(size_t(r));
    foods[size_t(r)]->setUnit(item->text(), item->idx(), prefs->boolForKey(keyRecalculateAmount));
    curdatefoods[r] = foods[size_t(r)]->encodeWithCoder();
    logtable->clearSelection();
    addEntryAmounts(size_t(r));
    reloadLogTable();
    reloadNutrientTable();
    storeShownDay();
}

void AppDelegate::openUnitMenu(const QModelIndex &index)
{
    logtable->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_unitDelegate->openMenu(logtable->viewport(), logtable->visualRect(index), index.row());
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (!logtable || !logtable->model() || logtable->model() != m_logModel)
        return QObject::eventFilter(watched, event);
    const int unitColumn = m_logModel->columnOf(ColumnId::Unit);
    if (watched == logtable && event->type() == QEvent::KeyPress) {
        // A Return that an amount editor passed on while it commits comes here too: only the table's own keys count.
        if (!logtable->hasFocus())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex current = logtable->currentIndex();
        if (!current.isValid())
            return false;
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & ~(Qt::KeypadModifier));
        // F4 carries no text, so the table never hands it to the delegate either.
        const bool opens = (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier)
            || (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier);
        if (current.column() == unitColumn && (enter || opens)) {
            openUnitMenu(current);
            return true;
        }
        if (enter && (current.flags() & Qt::ItemIsEditable)) {
            logtable->edit(current);
            return true;
        }
        return false;
    }
    if (watched == logtable->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = logtable->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index.isValid() && index.column() == unitColumn)
            logtable->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    return QObject::eventFilter(watched, event);
}

void AppDelegate::addFood()
{
    addview->open();
    m_addUi->searchfield->setFocus(Qt::OtherFocusReason);
    m_addUi->searchfield->selectAll();
}

void AppDelegate::addSelectedFoods()
{
    addview->hide();
    addview->done(0);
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
    rdas[i] = v;
    reloadNutrientTable();
    storeRDAs();
}

void AppDelegate::RDAreset()
{
    const QList<int> values = defaultDailyValues();
    for (int i = 0; i < NutrientTable::count; ++i)
        rdas[i] = float(values[i]);
    RDAtick();
    storeRDAs();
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
    if (!(rdas[nutrient] > 0.0f))
        return 0.0f;
    return shownAmount(nutrient) / rdas[nutrient];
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
            if (!prefs->boolForKey(keyUseP))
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
    int selected = -1;
    for (int k = 0; k < names.size(); ++k) {
        auto *item = new MenuItemUnit(names[k], cell);
        item->setTag(row);
        item->setIdx(k);
        connect(item, &QAction::triggered, this, [this, item] { updateUnit(item); });
        cell->addItem(item);
        if (names[k] == entry.curunit())
            selected = k;
    }
    cell->selectItemAtIndex(selected >= 0 ? selected : 0);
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
    nutrientsselected.fill(0.0f);
    for (int r : rows) {
        for (int i = 0; i < NutrientTable::count; ++i)
            nutrientsselected[i] += nutrients[i][r];
    }
    setLabelForSelection();
    reloadNutrientTable();
}

void AppDelegate::setLabelDayCount()
{
    const qsizetype n = qsizetype(foods.size());
    label->setText(n == 1 ? QStringLiteral("1 food") : QString::asprintf("%li foods", long(n)));
}

void AppDelegate::setLabelForSelection()
{
    const qsizetype n = selectedRowIndexes().size();
    if (n == 0)
        setLabelDayCount();
    else
        label->setText(n == 1 ? QStringLiteral("1 selected food") : QString::asprintf("%li selected foods", long(n)));
}

void AppDelegate::reloadLogTable()
{
    m_logModel->reloadData();
}

void AppDelegate::reloadNutrientTable()
{
    m_nutrientModel->reloadData();
}

bool AppDelegate::write(const QList<std::pair<QString, QCborValue>> &values)
{
    // What failed before goes along with every later write, the kept-aside values first, so that nothing that was
    // not saved is given up, and an unreadable value is never overwritten before its copy is safe.
    bool saved = true;
    for (auto it = m_pendingRaw.begin(); saved && it != m_pendingRaw.end();) {
        saved = prefs->setRawValueForKey(it.value(), it.key());
        if (saved)
            it = m_pendingRaw.erase(it);
    }
    if (saved) {
        QList<std::pair<QString, QCborValue>> all = values;
        for (auto it = m_pendingDays.cbegin(); it != m_pendingDays.cend(); ++it) {
            if (std::none_of(values.cbegin(), values.cend(), [&](const auto &v) { return v.first == it.key(); }))
                all.append({ it.key(), it.value() });
        }
        saved = all.isEmpty() || prefs->setObjectsForKeys(all);
    }
    if (saved) {
        m_pendingDays.clear();
        m_writeFailing = false;
        return true;
    }
    if (!m_writeFailing) {
        m_writeFailing = true;
        emit storeWriteFailed(prefs->lastError());
    }
    return false;
}

void AppDelegate::storeShownDay(bool writeNow)
{
    if (!curdate.isValid())
        return;
    const QString key = dayKey(curdate);
    if (!m_unreadableDayKey.isEmpty() && m_unreadableDayKey == key) {
        // The first free name, or the one that already holds these very bytes.
        QString aside = key + QStringLiteral("~unreadable");
        for (int n = 2;; ++n) {
            const QByteArray held = prefs->rawValueForKey(aside);
            if (held.isEmpty() || held == m_unreadableDayBytes)
                break;
            aside = key + QStringLiteral("~unreadable-%1").arg(n);
        }
        m_pendingRaw.insert(aside, m_unreadableDayBytes);
        m_unreadableDayKey.clear();
        m_unreadableDayBytes.clear();
    }
    QCborArray record;
    for (const QByteArray &archive : std::as_const(curdatefoods))
        record.append(archive);
    // Kept until it is on disk: a day left while the store fails is shown again from here, and saved later.
    m_pendingDays.insert(key, record);
    if (writeNow)
        write({});
}

void AppDelegate::storeRDAs()
{
    write({ { keyRDAs, rdaList() } });
}

void AppDelegate::storeLastDate()
{
    write({ { keyLastDate, QCborValue(curdate.toUTC()) } });
}
