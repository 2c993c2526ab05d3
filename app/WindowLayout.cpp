// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowLayout.h"

#include "app/AppDelegate.h"
#include "app/actions/BodyActions.h"
#include "app/actions/DayNoteActions.h"
#include "app/actions/DiaryFileActions.h"
#include "app/actions/EditActions.h"
#include "app/actions/FoodsRichInActions.h"
#include "app/actions/OwnFoodActions.h"
#include "app/actions/PlanActions.h"
#include "app/actions/SyncActions.h"
#include "app/commands/DiaryUndo.h"
#include "app/desktop/AfterFirstPaint.h"
#include "app/models/DailyValueTableModel.h"
#include "app/models/FoodListController.h"
#include "app/models/LogTableModel.h"
#include "app/models/NutrientTableModel.h"
#include "app/windows/AddFoodSheet.h"
#include "app/windows/DayNotesBar.h"
#include "app/windows/MainWindow.h"
#include "app/windows/PreferencesSheet.h"
#include "app/windows/PresetChooser.h"
#include "model/search/RecentFoods.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"
#include "views/DatePicker.h"
#include "views/TextFieldCellRDA.h"
#include "views/UnitPopupDelegate.h"

#include "ui_MainWindow.h"
#include "ui_PreferencesSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTableView>

// Builds the main window and its sheets, hands their widgets to the controller, and joins both to
// the action objects by signals and callbacks. The constructor makes the objects in order of need:
// sheets first, then the outlets that point into them, then the delegates, models and action
// objects that the three later connect steps use. Widgets report what the user asks for, the
// controller changes the diary, and its signals carry the result back to the views. Callbacks read
// the controller's state when they are called, so they see the day shown then. The destructor cuts
// the signals before it deletes a window.
WindowLayout::WindowLayout(AppDelegate *controller)
    : QObject(controller)
    , m_controller(controller)
    , m_window(std::make_unique<MainWindow>())
{
    AppDelegate &c = *controller;
    UserFoods &foods = *c.userFoods();
    DayStore *days = c.dayStore();
    DiaryUndo *undo = c.undo();
    // Made before the add-food sheet, whose constructor takes it.
    c.foodlistcontroller = new FoodListController(controller);
    m_addSheet = std::make_unique<AddFoodSheet>(c.foodlistcontroller, c.bundle(), m_window.get());
    m_prefsSheet = std::make_unique<PreferencesSheet>(m_window.get());
    connectOutlets();

    m_unitDelegate = new UnitPopupDelegate(this);
    // The callback is set here because connectTables() later hands this delegate to the tables. It
    // captures the controller rather than this object and fills a cell by its row.
    m_unitDelegate->setWillDisplayCell(
        [controller](UnitPopupCell *cell, int row) { controller->willDisplayUnitCell(cell, row); });
    m_rdaCell = new TextFieldCellRDA(this);
    m_rdaCell->setWillDisplayCell(
        [controller](TextFieldCellRDA *cell, int row) { controller->willDisplayRDACell(cell, row); });
    // The model is given functions instead of a copy of the values, so a read sees what the
    // controller holds at that moment. The index goes straight into rdas, so it must be a valid
    // nutrient position. The result of setRDAForNutrient() is passed back to the model.
    m_rdaTableModel = new DailyValueTableModel([controller](int i) { return controller->rdas[size_t(i)]; },
        [controller](int i, const QString &typed) { return controller->setRDAForNutrient(i, typed); }, this);
    m_rdaTableModel->setAims([controller](int i) { return controller->dailyValueAims()[size_t(i)]; },
        [controller](int i, DailyValueAims::Aim aim) { controller->setAim(i, aim); });
    m_prefsSheet->setDailyValueTable(m_rdaTableModel);
    Ui::MainWindow *ui = m_window->ui();
    m_edit = new EditActions(controller, ui->actionCut, ui->actionCopy, ui->actionPaste, ui->summaryCaption, this);
    // The last function tells the actions which food the log's current row holds, for a command
    // that comes without a name. DiaryFileActions below takes m_ownFoods, so this must be made
    // first.
    m_ownFoods = new OwnFoodActions(
        foods, days->preferences(), undo, m_addSheet.get(), m_window.get(), c.foodlist,
        [controller] {
            // A row counts when it is below the number of foods: with three foods, rows 0 to 2
            // give a name, while row 3 or no current row gives an empty string.
            const QModelIndex current = controller->logtable->currentIndex();
            return current.isValid() && current.row() < int(controller->foods.size())
                ? controller->foods[size_t(current.row())]->name()
                : QString();
        },
        this);
    m_foodsRichIn = new FoodsRichInActions(
        c.bundle(), foods,
        [controller] {
            FoodsRichInWindow::Day day;
            // The conversion to local time comes before the date is taken, as the two can differ:
            // 23:30 UTC on the 4th is already the 5th at UTC+2. With no valid day shown, the date
            // is null.
            day.date = controller->curdate.isValid() ? controller->curdate.toLocalTime().date() : QDate();
            day.totals = controller->nutrientstotal;
            day.dailyValues = controller->rdas;
            day.aims = controller->dailyValueAims();
            // Recent foods are counted from today, not from the day shown, so turning to an old
            // day does not change which foods are recent.
            const QStringList recent = RecentFoods::fromStore(*controller->prefs, QDate::currentDate());
            day.recent = QSet<QString>(recent.cbegin(), recent.cend());
            return day;
        },
        m_window.get());

    auto *notesBar = new DayNotesBar(ui->centralwidget);
    m_window->setDayNotesBar(notesBar);
    // A note's day has no time, but setDate() takes a date with one. Noon is used because local
    // midnight can be missing on a day when the clocks go forward, while noon stays well inside
    // the day.
    m_dayNotes = new DayNoteActions(
        days, undo, notesBar, [controller](QDate day) { controller->setDate(QDateTime(day, QTime(12, 0))); }, this);
    // These functions are how the file actions reach the shown day without knowing the controller.
    // They must all be set before the struct is moved into DiaryFileActions.
    DiaryFileActions::Diary diary;
    // An empty key stands for no valid day being shown.
    diary.shownDayKey
        = [controller] { return controller->curdate.isValid() ? AppDelegate::dayKey(controller->curdate) : QString(); };
    diary.shownRecord = [controller] { return controller->curdatefoods; };
    diary.showEntries
        = [controller](std::vector<DayStore::Entry> entries) { controller->showEntries(std::move(entries)); };
    diary.storeShownDay = [controller] { controller->storeShownDay(); };
    diary.reloadStore = [controller](QDate day) { controller->reloadStore(day); };
    diary.notesChanged = [this] { m_dayNotes->reload(); };
    m_diaryFiles = new DiaryFileActions(foods, m_ownFoods, days, undo, m_window.get(), std::move(diary), this);

    connectTables();
    connectActions();
    connectPreferences();
}

// The controller and its day store are both used here, so this must run while they are still
// whole. Leaving it to the QObject parent's clean-up of its children would be too late, since that
// runs after AppDelegate's own members are gone.
WindowLayout::~WindowLayout()
{
    // A window half destroyed must hear nothing more: closing one commits an amount still being typed, which reaches
    // the controller, whose signals would otherwise call into what is left of it.
    DayStore *days = m_controller->dayStore();
    // The preset chooser is listed beside its sheet because disconnect() matches the exact
    // receiver: cutting off the sheet leaves the connections of a widget inside it in place.
    for (QObject *window : std::initializer_list<QObject *> {
             m_addSheet.get(), m_prefsSheet.get(), m_prefsSheet->presetChooser(), m_window.get() }) {
        disconnect(m_controller, nullptr, window, nullptr);
        disconnect(days, nullptr, window, nullptr);
    }
    disconnect(m_controller, nullptr, m_foodsRichIn, nullptr);
    disconnect(m_controller, nullptr, m_dayNotes, nullptr);
    disconnect(m_controller, nullptr, m_plan, nullptr);
    disconnect(m_controller, nullptr, m_sync, nullptr);
    // The plan listens to the nutrient model too, which is another sender, so disconnecting it
    // from the controller does not cover these signals.
    disconnect(m_controller->nutrientModel(), nullptr, m_plan, nullptr);
    // The sheets are windows of their own; the main window goes last.
    m_addSheet.reset();
    // The sheets were constructed with the main window, so they go while it still exists. Explicit
    // resets keep this order whatever order the members are declared in.
    m_prefsSheet.reset();
    m_window.reset();
    m_controller->setWindow(nullptr);
}

// The controller borrows these pointers; the window and the sheets keep ownership of the widgets.
// This runs after both sheets exist and before the connect steps, which read logtable, datepicker
// and rdamenu back from the controller.
void WindowLayout::connectOutlets()
{
    AppDelegate &c = *m_controller;
    Ui::MainWindow *ui = m_window->ui();
    c.setWindow(m_window.get());
    c.logtable = ui->logtable;
    c.nutrienttable = ui->nutrienttable;
    c.label = ui->label;
    c.datepicker = ui->datepicker;
    c.addview = m_addSheet.get();
    c.preferences = m_prefsSheet.get();
    c.rdamenu = m_prefsSheet->ui()->rdamenu;
    c.rdainput = m_prefsSheet->ui()->rdainput;
    c.rdalabel = m_prefsSheet->ui()->rdalabel;
}

void WindowLayout::connectTables()
{
    AppDelegate *c = m_controller;
    LogTableModel *log = c->logModel();
    NutrientTableModel *summary = c->nutrientModel();
    log->setTable(c->logtable);
    summary->setTable(c->nutrienttable);
    m_window->setUpTables(
        log, summary, m_unitDelegate, m_rdaCell, [c](const QTableView *table, const QItemSelection &s) {
            return c->selectionIndexesForProposedSelection(table, s);
        });
    // The selection models are fetched after setUpTables() because a Qt view gets a new selection
    // model when its model is set; a connection made to an earlier one would hear nothing.
    connect(c->logtable->selectionModel(), &QItemSelectionModel::selectionChanged, c,
        &AppDelegate::tableViewSelectionDidChange);
    connect(c->nutrienttable->selectionModel(), &QItemSelectionModel::selectionChanged, c,
        &AppDelegate::tableViewSelectionDidChange);
    // The summary is shown again whenever the day's totals change: the foods rich in a nutrient follow.
    connect(summary, &QAbstractItemModel::modelReset, m_foodsRichIn, &FoodsRichInActions::dayChanged);
    // A model can report new values by a reset or by changed cells alone, so both signals are
    // followed.
    connect(summary, &QAbstractItemModel::dataChanged, m_foodsRichIn, &FoodsRichInActions::dayChanged);
}

void WindowLayout::connectActions()
{
    AppDelegate *c = m_controller;
    DayStore *days = c->dayStore();
    MainWindow *window = m_window.get();
    Ui::MainWindow *ui = window->ui();

    window->watchUnsaved(days);
    window->setDiaryPath(days->preferences()->path());
    connect(days, &DayStore::writeFailed, c, &AppDelegate::storeWriteFailed);
    connect(days, &DayStore::readFailed, c, &AppDelegate::storeNotice);
    // The first argument is dropped, and the message goes out through the same signal as a failed
    // read.
    connect(days, &DayStore::dayPartlyRead, c,
        [c](const QString &, const QString &message) { emit c->storeNotice(message); });
    connect(c, &AppDelegate::duplicateRefused, window, &MainWindow::noteDuplicate);
    connect(c, &AppDelegate::dayShown, window, &MainWindow::showDay);
    connect(c, &AppDelegate::dayShown, m_dayNotes, [this](QDate day) { m_dayNotes->showDay(day); });
    connect(c, &AppDelegate::storeReloaded, m_dayNotes, &DayNoteActions::reload);
    connect(m_dayNotes, &DayNoteActions::writeFailed, c, &AppDelegate::storeWriteFailed);
    connect(m_dayNotes, &DayNoteActions::statusMessage, window, &MainWindow::showStatus);
    connect(m_dayNotes->bar(), &DayNotesBar::done, c->logtable, [c] { c->logtable->setFocus(Qt::OtherFocusReason); });
    // A note still being typed is committed while the application is quitting and its widgets
    // still exist. Qt runs slots in the order they were connected, so this comes before the sync's
    // quitting(), connected at the end of this method.
    connect(qApp, &QCoreApplication::aboutToQuit, m_dayNotes, &DayNoteActions::commitTyped);
    connect(window, &MainWindow::dayTurned, c, &AppDelegate::showDayNote);
    connect(c, &AppDelegate::selectionCounted, window, &MainWindow::showSummaryCaption);
    connect(c, &AppDelegate::entryToEdit, window, &MainWindow::editEntry);
    connect(c, &AppDelegate::statusMessage, window, &MainWindow::showStatus);
    connect(c, &AppDelegate::weightScaled, window, &MainWindow::noteWeightChange);
    connect(c, &AppDelegate::previousDayRepeated, window, &MainWindow::notePreviousDay);
    // QDateEdit emits this for a change made in code as well as by the user, so updateDate() also
    // runs when the program sets a different date.
    connect(c->datepicker, &QDateEdit::dateChanged, c, &AppDelegate::updateDate);
    connect(ui->actionToday, &QAction::triggered, c, &AppDelegate::today);
    connect(ui->actionPreviousDay, &QAction::triggered, c, &AppDelegate::previousDay);
    connect(ui->actionNextDay, &QAction::triggered, c, &AppDelegate::nextDay);
    connect(ui->actionAddFood, &QAction::triggered, c, &AppDelegate::addFood);
    connect(ui->actionRemove, &QAction::triggered, c, &AppDelegate::removeSelected);
    connect(ui->actionUpdateNutrients, &QAction::triggered, c, &AppDelegate::updateNutrients);
    connect(ui->actionPreferences, &QAction::triggered, c, &AppDelegate::showPrefs);
    // Connected before focusLog(), so the entries have been added by the time the keyboard moves
    // to the log.
    connect(ui->actionRepeatDay, &QAction::triggered, c, &AppDelegate::addEntriesFromPreviousDay);
    // The entries just added are the log's: the keyboard goes there, not to the menu's leftovers.
    connect(ui->actionRepeatDay, &QAction::triggered, window, &MainWindow::focusLog);
    // One pair of actions serves both the window and the preferences sheet, so their text and
    // enabled state agree in both places.
    const QList<QAction *> undo = { c->undo()->createUndoAction(window), c->undo()->createRedoAction(window) };
    window->setUndoActions(undo);
    // The switches and daily values are taken back from the sheet too.
    m_prefsSheet->addActions(undo);

    // The user's own foods.
    connect(ui->actionNewFood, &QAction::triggered, m_ownFoods, &OwnFoodActions::newFood);
    connect(ui->actionNewRecipe, &QAction::triggered, m_ownFoods, &OwnFoodActions::newRecipe);
    connect(ui->actionEditFood, &QAction::triggered, m_ownFoods, &OwnFoodActions::editFood);
    // The sheet names the food it means, whereas the menu's editFood() comes without a name and
    // has to find one.
    connect(m_addSheet.get(), &AddFoodSheet::editFoodRequested, m_ownFoods, &OwnFoodActions::editOwnFood);
    connect(m_addSheet.get(), &AddFoodSheet::deleteFoodRequested, m_ownFoods, &OwnFoodActions::deleteOwnFood);
    connect(m_ownFoods, &OwnFoodActions::foodChanged, c, &AppDelegate::ownFoodChanged);
    connect(m_ownFoods, &OwnFoodActions::writeFailed, c, &AppDelegate::storeWriteFailed);
    connect(m_ownFoods, &OwnFoodActions::statusMessage, window, &MainWindow::showStatus);
    connect(m_ownFoods, &OwnFoodActions::logRequested, c, [c](const QString &name) { c->addFoods({ name }); });
    // With the amount typed with the food ("2 eggs"), as an entry of each food chosen.
    connect(m_addSheet.get(), &AddFoodSheet::addRequested, c, [c, sheet = m_addSheet.get()] {
        // One element is added for each selected food, in selection order. The names are not
        // passed on, so position is the link between an amount and its food: with three foods
        // chosen, the list must have three elements even if one amount was typed.
        QList<std::optional<TypedAmount::Entry>> typed;
        for (const QString &name : c->foodlistcontroller->selectedObjects())
            typed.append(sheet->typedEntry(name));
        c->addSelectedFoods(typed);
    });

    // Foods rich in a nutrient: the window follows the day and the user's foods, and adds through the controller.
    m_foodsRichIn->offerOn(ui->actionFoodsRichIn, c->nutrienttable);
    connect(m_foodsRichIn, &FoodsRichInActions::addFoodRequested, c, &AppDelegate::addFoodWithGrams);
    // The day handed to the foods-rich-in window includes the daily values and aims, so a change
    // of these is treated like a change of day.
    connect(c, &AppDelegate::dailyValuesChanged, m_foodsRichIn, &FoodsRichInActions::dayChanged);
    connect(m_ownFoods, &OwnFoodActions::foodChanged, m_foodsRichIn, &FoodsRichInActions::ownFoodsChanged);

    // The plan of the rest of the day: the window follows the shown day, and adds through the controller.
    m_plan = new PlanActions(c, ui->actionPlanRest, window);
    connect(c, &AppDelegate::dayShown, m_plan, &PlanActions::dayChanged);
    connect(c->nutrientModel(), &QAbstractItemModel::modelReset, m_plan, &PlanActions::dayChanged);
    // A new day, a rebuilt summary and changed cells each reach the plan; without this last one,
    // an edit reported by dataChanged alone would leave it showing old totals.
    connect(c->nutrientModel(), &QAbstractItemModel::dataChanged, m_plan, &PlanActions::dayChanged);

    // The search index is built once the window is on screen, so that neither the start nor the first keystroke
    // waits for it.
    AfterFirstPaint::run(window, [c] { c->foodlistcontroller->prepareSearch(); });

    // The diary as files: import, merge, restore.
    m_diaryFiles->addTo(ui->menuFile, ui->actionPreferences);
    connect(m_diaryFiles, &DiaryFileActions::statusMessage, window, &MainWindow::showStatus);
    connect(m_diaryFiles, &DiaryFileActions::changeFailed, window, [window](const QString &message) {
        // The box is made on the heap because open() returns at once, after which this function
        // ends; WA_DeleteOnClose frees it when the user closes it.
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Nutrient Diary"), message, QMessageBox::Ok, window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });

    // Sync through a folder: the dialog, and the passes the window makes by itself.
    m_sync = new SyncActions(c, window, this);
    m_sync->addTo(ui->menuFile, ui->actionPreferences);
    connect(m_sync, &SyncActions::statusMessage, window, &MainWindow::showStatus);
    // Connected after commitTyped() on the same signal, so a note typed just before quitting is
    // committed first.
    connect(qApp, &QCoreApplication::aboutToQuit, m_sync, &SyncActions::quitting);
}

void WindowLayout::connectPreferences()
{
    AppDelegate *c = m_controller;
    PreferencesSheet *prefs = m_prefsSheet.get();
    // activated is emitted for the user's choice and not when code sets the index, so the
    // controller can move the menu without causing a call back.
    connect(c->rdamenu, &QComboBox::activated, c, &AppDelegate::RDAtick);
    connect(prefs, &PreferencesSheet::setRequested, c, &AppDelegate::setRDA);
    // Must stay ahead of the updateNutrients() connection on the same signal: slots run in
    // connection order, and the summary has to be worked out from the values already reset.
    connect(prefs, &PreferencesSheet::resetRequested, c, &AppDelegate::RDAreset);
    // The summary's percentages and bars follow at once, with the sheet still open.
    connect(prefs, &PreferencesSheet::resetRequested, c, &AppDelegate::updateNutrients);
    connect(prefs, &PreferencesSheet::doneRequested, c, &AppDelegate::hidePrefs);
    connect(prefs, &PreferencesSheet::nutrientChosen, c, &AppDelegate::RDAtick);
    connect(prefs, &PreferencesSheet::switchToggled, c, &AppDelegate::setSwitch);
    // This closes a circle with the connection above it. PreferencesSheet::setSwitch() blocks the
    // box's signals while it sets the state, so the change is not reported a second time.
    connect(c, &AppDelegate::switchChanged, prefs, &PreferencesSheet::setSwitch);
    connect(c, &AppDelegate::dailyValuesChanged, prefs, &PreferencesSheet::dailyValuesChanged);
    connect(c, &AppDelegate::dailyValuePresetChanged, prefs->presetChooser(), &PresetChooser::setPreset);
    // The signal connected next tells of later changes, so the weight already in the notes has to
    // be offered once here.
    prefs->presetChooser()->offerBodyWeight(m_dayNotes->notes()->latestWeight());
    connect(m_dayNotes, &DayNoteActions::latestWeightChanged, prefs->presetChooser(), &PresetChooser::offerBodyWeight);
    // From My Body…, beside the presets; a newly logged weight may offer to set the values again.
    m_body = new BodyActions(c, m_window.get());
    m_body->addButtonTo(prefs->ui()->presetBox);
    // The stored weight goes in through the setter rather than weightLogged(), as it is not a new
    // weight that should bring up an offer.
    m_body->setLatestWeight(m_dayNotes->notes()->latestWeight());
    connect(m_dayNotes, &DayNoteActions::latestWeightChanged, m_body, &BodyActions::weightLogged);
    connect(prefs->presetChooser(), &PresetChooser::applyRequested, c,
        [c](int preset, const DailyValuePresets::Values &values) {
            // The chooser sends the preset's index, which is turned into the id that the
            // controller takes. The aims are worked out from the present ones before applyRDAs()
            // is entered, so they start from the state before the change.
            const DailyValuePresets &presets = DailyValuePresets::standard();
            c->applyRDAs(values, presets.id(preset), presets.appliedAims(preset, c->dailyValueAims()));
        });
}
