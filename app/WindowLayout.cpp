// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowLayout.h"

#include "app/AppDelegate.h"
#include "app/actions/DayNoteActions.h"
#include "app/actions/DiaryFileActions.h"
#include "app/actions/FoodsRichInActions.h"
#include "app/actions/OwnFoodActions.h"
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
#include "model/day/ClipboardText.h"
#include "model/food/NutrientTable.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"
#include "views/TextFieldCellRDA.h"
#include "views/UnitPopupDelegate.h"

#include "ui_MainWindow.h"
#include "ui_PreferencesSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

WindowLayout::WindowLayout(AppDelegate *controller, UserFoods &foods, DayStore *days, DiaryUndo *undo)
    : QObject(controller)
    , m_controller(controller)
    , m_foods(foods)
    , m_days(days)
    , m_undo(undo)
    , m_window(std::make_unique<MainWindow>())
{
    AppDelegate &c = *controller;
    c.foodlistcontroller = new FoodListController(controller);
    m_addSheet = std::make_unique<AddFoodSheet>(c.foodlistcontroller, c.bundle(), m_window.get());
    m_prefsSheet = std::make_unique<PreferencesSheet>(m_window.get());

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

    m_unitDelegate = new UnitPopupDelegate(this);
    m_unitDelegate->setWillDisplayCell(
        [controller](UnitPopupCell *cell, int row) { controller->willDisplayUnitCell(cell, row); });
    m_rdaCell = new TextFieldCellRDA(this);
    m_rdaTableModel = new DailyValueTableModel([controller](int i) { return controller->rdas[size_t(i)]; },
        [controller](int i, const QString &typed) { return controller->setRDAForNutrient(i, typed); }, this);
    m_prefsSheet->setDailyValueTable(m_rdaTableModel);
    m_ownFoods = new OwnFoodActions(
        foods, days->preferences(), undo, m_addSheet.get(), m_window.get(), c.foodlist,
        [controller] {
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
            day.date = controller->curdate.isValid() ? controller->curdate.toLocalTime().date() : QDate();
            day.totals = controller->nutrientstotal;
            day.dailyValues = controller->rdas;
            return day;
        },
        m_window.get());

    // The day's weight and note, beside its date and next to it in the Tab order.
    auto *notesBar = new DayNotesBar(ui->centralwidget);
    ui->dayBar->insertWidget(ui->dayBar->indexOf(ui->daynote) + 1, notesBar, 1);
    QWidget::setTabOrder(ui->datepicker, notesBar->weightInput());
    QWidget::setTabOrder(notesBar->weightInput(), notesBar->noteInput());
    QWidget::setTabOrder(notesBar->noteInput(), ui->previousDayButton);
    // The note opens downwards; the rest of the bar stays where it was.
    for (int k = 0; k < ui->dayBar->count(); ++k) {
        if (QWidget *widget = ui->dayBar->itemAt(k)->widget())
            ui->dayBar->setAlignment(widget, Qt::AlignTop);
    }
    m_dayNotes = new DayNoteActions(
        days->preferences(), undo, notesBar,
        [controller](QDate day) { controller->setDate(QDateTime(day, QTime(12, 0))); }, this);
    DiaryFileActions::Diary diary;
    diary.shownDayKey
        = [controller] { return controller->curdate.isValid() ? AppDelegate::dayKey(controller->curdate) : QString(); };
    diary.shownRecord = [controller] { return controller->curdatefoods; };
    diary.showEntries
        = [controller](std::vector<DayStore::Entry> entries) { controller->showEntries(std::move(entries)); };
    diary.storeShownDay = [controller] { controller->storeShownDay(); };
    diary.reloadStore = [controller](QDate day) { controller->reloadStore(day); };
    m_diaryFiles = new DiaryFileActions(foods, m_ownFoods, days, undo, m_window.get(), std::move(diary), this);
}

WindowLayout::~WindowLayout()
{
    // A window half destroyed must hear nothing more: closing one commits an amount still being typed, which reaches
    // the controller, whose signals would otherwise call into what is left of it.
    for (QObject *window : std::initializer_list<QObject *> {
             m_addSheet.get(), m_prefsSheet.get(), m_prefsSheet->presetChooser(), m_window.get() }) {
        disconnect(m_controller, nullptr, window, nullptr);
        disconnect(m_days, nullptr, window, nullptr);
    }
    disconnect(m_controller, nullptr, m_foodsRichIn, nullptr);
    disconnect(m_controller, nullptr, m_dayNotes, nullptr);
    // The sheets are windows of their own; the main window goes last.
    m_addSheet.reset();
    m_prefsSheet.reset();
    m_window.reset();
}

void WindowLayout::connectActions()
{
    AppDelegate *c = m_controller;
    MainWindow *window = m_window.get();
    Ui::MainWindow *ui = window->ui();

    window->watchUnsaved(m_days);
    window->setDiaryPath(m_days->preferences()->path());
    connect(m_days, &DayStore::writeFailed, c, &AppDelegate::storeWriteFailed);
    connect(m_days, &DayStore::readFailed, c, [c](const QString &why) {
        emit c->storeNotice(tr("A day of your diary could not be read.\n\n%1\n\nIt is shown without what is stored, "
                               "which is kept: what you add is saved after it once the diary can be read.")
                                .arg(why));
    });
    connect(m_days, &DayStore::dayPartlyRead, c,
        [c](const QString &, const QString &message) { emit c->storeNotice(message); });
    connect(c, &AppDelegate::duplicateRefused, window, &MainWindow::noteDuplicate);
    connect(c, &AppDelegate::dayShown, window, &MainWindow::showDay);
    connect(c, &AppDelegate::dayShown, m_dayNotes, [this](QDate day) { m_dayNotes->showDay(day); });
    connect(c, &AppDelegate::storeReloaded, m_dayNotes, &DayNoteActions::reload);
    connect(m_dayNotes, &DayNoteActions::writeFailed, c, &AppDelegate::storeWriteFailed);
    connect(m_dayNotes, &DayNoteActions::statusMessage, window, &MainWindow::showStatus);
    connect(m_dayNotes->bar(), &DayNotesBar::done, c->logtable, [c] { c->logtable->setFocus(Qt::OtherFocusReason); });
    connect(qApp, &QCoreApplication::aboutToQuit, m_dayNotes, &DayNoteActions::commitTyped);
    connect(window, &MainWindow::dayTurned, c, [c] {
        if (c->curdate.isValid())
            emit c->dayShown(c->curdate.toLocalTime().date(), c->dayStore()->now());
    });
    connect(c, &AppDelegate::selectionCounted, window, &MainWindow::showSummaryCaption);
    connect(c, &AppDelegate::entryToEdit, window, &MainWindow::editEntry);
    connect(c, &AppDelegate::statusMessage, window, &MainWindow::showStatus);
    connect(c, &AppDelegate::weightScaled, window, &MainWindow::noteWeightChange);
    connect(c, &AppDelegate::previousDayRepeated, window, &MainWindow::notePreviousDay);
    connect(c->datepicker, &QDateEdit::dateChanged, c, &AppDelegate::updateDate);
    connect(ui->actionToday, &QAction::triggered, c, &AppDelegate::today);
    connect(ui->actionPreviousDay, &QAction::triggered, c, &AppDelegate::previousDay);
    connect(ui->actionNextDay, &QAction::triggered, c, &AppDelegate::nextDay);
    connect(ui->actionAddFood, &QAction::triggered, c, &AppDelegate::addFood);
    connect(ui->actionRemove, &QAction::triggered, c, &AppDelegate::removeSelected);
    connect(ui->actionUpdateNutrients, &QAction::triggered, c, &AppDelegate::updateNutrients);
    connect(ui->actionPreferences, &QAction::triggered, c, &AppDelegate::showPrefs);
    connect(ui->actionRepeatDay, &QAction::triggered, c, &AppDelegate::addEntriesFromPreviousDay);
    // The entries just added are the log's: the keyboard goes there, not to the menu's leftovers.
    connect(ui->actionRepeatDay, &QAction::triggered, window, &MainWindow::focusLog);

    // A text being edited takes the standard edit commands itself; otherwise they act on the log.
    const auto editCommand = [c](QAction *action, auto onText, void (AppDelegate::*onLog)()) {
        connect(action, &QAction::triggered, c, [c, onText, onLog] {
            if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                (edit->*onText)();
            else
                (c->*onLog)();
        });
    };
    // Cut and copy put the entries on the system clipboard as text as well, for a spreadsheet or a message; copy on the
    // summary gives the figures it shows.
    const auto summaryText = [c, ui] {
        QList<ClipboardText::Nutrient> rows;
        for (int i = 0; i < NutrientTable::count; ++i)
            rows.append({ NutrientTable::name(i), c->shownAmount(i), NutrientTable::unit(i), c->rdas[size_t(i)] });
        const QString day = c->curdate.isValid() ? c->curdate.toLocalTime().date().toString(Qt::ISODate) : QString();
        return ClipboardText::summary(tr("%1, %2").arg(ui->summaryCaption->text(), day), rows);
    };
    const auto clipboardCommand = [c, summaryText](QAction *action, auto onText, void (AppDelegate::*onLog)()) {
        connect(action, &QAction::triggered, c, [c, onText, onLog, summaryText] {
            QWidget *focus = QApplication::focusWidget();
            if (auto *edit = qobject_cast<QLineEdit *>(focus)) {
                (edit->*onText)();
                return;
            }
            if (focus == c->nutrienttable && onLog == &AppDelegate::copy) {
                QGuiApplication::clipboard()->setText(summaryText());
                return;
            }
            QList<ClipboardText::Entry> entries;
            for (int row : c->selectedRowIndexes()) {
                if (size_t(row) < c->foods.size())
                    entries.append(ClipboardText::entryOf(*c->foods[size_t(row)]));
            }
            (c->*onLog)();
            if (!entries.isEmpty())
                QGuiApplication::clipboard()->setText(ClipboardText::entries(entries));
        });
    };
    clipboardCommand(ui->actionCut, &QLineEdit::cut, &AppDelegate::cut);
    clipboardCommand(ui->actionCopy, &QLineEdit::copy, &AppDelegate::copy);
    editCommand(ui->actionPaste, &QLineEdit::paste, &AppDelegate::paste);
    auto *copySummary = new QAction(tr("&Copy"), c->nutrienttable);
    copySummary->setObjectName(u"actionCopySummary"_qs);
    c->nutrienttable->addAction(copySummary);
    connect(
        copySummary, &QAction::triggered, c, [summaryText] { QGuiApplication::clipboard()->setText(summaryText()); });
    const QList<QAction *> undo = { m_undo->createUndoAction(window), m_undo->createRedoAction(window) };
    window->setUndoActions(undo);
    // The switches and daily values are taken back from the sheet too.
    m_prefsSheet->addActions(undo);

    // The user's own foods.
    connect(ui->actionNewFood, &QAction::triggered, m_ownFoods, &OwnFoodActions::newFood);
    connect(ui->actionNewRecipe, &QAction::triggered, m_ownFoods, &OwnFoodActions::newRecipe);
    connect(ui->actionEditFood, &QAction::triggered, m_ownFoods, &OwnFoodActions::editFood);
    connect(m_addSheet.get(), &AddFoodSheet::editFoodRequested, m_ownFoods, &OwnFoodActions::editOwnFood);
    connect(m_addSheet.get(), &AddFoodSheet::deleteFoodRequested, m_ownFoods, &OwnFoodActions::deleteOwnFood);
    connect(m_ownFoods, &OwnFoodActions::foodChanged, c, &AppDelegate::ownFoodChanged);
    connect(m_ownFoods, &OwnFoodActions::writeFailed, c, &AppDelegate::storeWriteFailed);
    connect(m_ownFoods, &OwnFoodActions::statusMessage, window, &MainWindow::showStatus);
    connect(m_ownFoods, &OwnFoodActions::logRequested, c, [c](const QString &name) { c->addFoods({ name }); });
    connect(m_addSheet.get(), &AddFoodSheet::addRequested, c, &AppDelegate::addSelectedFoods);

    // Foods rich in a nutrient: from the Day menu on the summary's current row, or from a row's context menu; the
    // window follows the day and the user's foods, and adds through the controller.
    connect(ui->actionFoodsRichIn, &QAction::triggered, m_foodsRichIn, [this, c] {
        const QModelIndex current = c->nutrienttable->currentIndex();
        m_foodsRichIn->showNutrient(current.isValid() ? current.row() : 0);
    });
    c->nutrienttable->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is made as it opens: Copy (the summary's figures), and on a row, Foods Rich In that nutrient.
    connect(c->nutrienttable, &QWidget::customContextMenuRequested, m_foodsRichIn,
        [this, c, copySummary](const QPoint &at) {
            const QModelIndex index = c->nutrienttable->indexAt(at);
            auto *menu = new QMenu(c->nutrienttable);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addAction(copySummary);
            if (index.isValid()) {
                const int nutrient = index.row();
                menu->addSeparator();
                menu->addAction(tr("Foods Rich in %1…").arg(c->nutdata.value(nutrient)), m_foodsRichIn,
                    [this, nutrient] { m_foodsRichIn->showNutrient(nutrient); });
            }
            menu->popup(c->nutrienttable->viewport()->mapToGlobal(at));
        });
    connect(m_foodsRichIn, &FoodsRichInActions::addFoodRequested, c, &AppDelegate::addFoodWithGrams);
    connect(c, &AppDelegate::dailyValuesChanged, m_foodsRichIn, &FoodsRichInActions::dayChanged);
    connect(m_ownFoods, &OwnFoodActions::foodChanged, m_foodsRichIn, &FoodsRichInActions::ownFoodsChanged);

    // The search index is built once the window is on screen, so that neither the start nor the first keystroke
    // waits for it.
    AfterFirstPaint::run(window, [c] { c->foodlistcontroller->prepareSearch(); });

    // The diary as files: import, merge, restore.
    m_diaryFiles->addTo(ui->menuFile, ui->actionPreferences);
    connect(m_diaryFiles, &DiaryFileActions::statusMessage, window, &MainWindow::showStatus);

    // The preferences sheet: the daily values, the presets and the switches.
    PreferencesSheet *prefs = m_prefsSheet.get();
    connect(prefs, &PreferencesSheet::setRequested, c, &AppDelegate::setRDA);
    connect(prefs, &PreferencesSheet::resetRequested, c, [c] {
        c->RDAreset();
        // The summary's percentages and bars follow at once, with the sheet still open.
        c->updateNutrients();
    });
    connect(prefs, &PreferencesSheet::doneRequested, c, &AppDelegate::hidePrefs);
    connect(prefs, &PreferencesSheet::nutrientChosen, c, &AppDelegate::RDAtick);
    connect(prefs, &PreferencesSheet::switchToggled, c, &AppDelegate::setSwitch);
    connect(c, &AppDelegate::switchChanged, prefs, &PreferencesSheet::setSwitch);
    connect(c, &AppDelegate::dailyValuesChanged, prefs, &PreferencesSheet::dailyValuesChanged);
    connect(c, &AppDelegate::dailyValuePresetChanged, prefs->presetChooser(), &PresetChooser::setPreset);
    prefs->presetChooser()->offerBodyWeight(m_dayNotes->notes()->latestWeight());
    connect(m_dayNotes, &DayNoteActions::latestWeightChanged, prefs->presetChooser(), &PresetChooser::offerBodyWeight);
    connect(prefs->presetChooser(), &PresetChooser::applyRequested, c,
        [c](int preset, const DailyValuePresets::Values &values) {
            c->applyRDAs(values, DailyValuePresets::standard().id(preset));
        });
}

void WindowLayout::connectTables(LogTableModel *log, NutrientTableModel *summary)
{
    AppDelegate *c = m_controller;
    m_window->setUpTables(
        log, summary, m_unitDelegate, m_rdaCell, [c](const QTableView *table, const QItemSelection &s) {
            return c->selectionIndexesForProposedSelection(table, s);
        });
    connect(c->logtable->selectionModel(), &QItemSelectionModel::selectionChanged, c,
        &AppDelegate::tableViewSelectionDidChange);
    connect(c->nutrienttable->selectionModel(), &QItemSelectionModel::selectionChanged, c,
        &AppDelegate::tableViewSelectionDidChange);
    // The summary is shown again whenever the day's totals change: the foods rich in a nutrient follow.
    connect(summary, &QAbstractItemModel::modelReset, m_foodsRichIn, &FoodsRichInActions::dayChanged);
    connect(summary, &QAbstractItemModel::dataChanged, m_foodsRichIn, &FoodsRichInActions::dayChanged);
}
