// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValuePresets.h"
#include "model/day/DailyValues.h"
#include "model/day/DayTotals.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/NutrientTable.h"
#include "model/search/TypedAmount.h"
#include "model/store/DayStore.h"
#include "model/store/UserFoods.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborValue>
#include <QDate>
#include <QDateTime>
#include <QItemSelection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DatePicker;
class DayStore;
class DiaryUndo;
class FoodListController;
class LogTableModel;
class NutrientTableModel;
class MenuItemUnit;
class Preferences;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMainWindow;
class QTableView;
class TextFieldCellRDA;
class UnitPopupCell;

// The controller: the state of the shown day and the daily values, and the operations on them. The tables' models
// ask it for their cells; the window, the sheets and the menus report to it; the day store keeps what it changes.
// The window layout, which main builds, makes the windows, connects the outlets and wires the controls to the
// operations; the controller knows the windows only by its outlets.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // The store is the user's diary; foods read their data through the bundle. A window layout connects the
    // outlets before applicationDidFinishLaunching() starts the program.
    AppDelegate(Preferences *store, const Bundle &bundle, QObject *parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    // Starts reading the day that applicationDidFinishLaunching() will show (its record decoded, its catalogue foods
    // read) on a thread, so that the windows can be built meanwhile; launching joins it. Called before the windows
    // are made, once the store is open.
    void readShownDayAhead();
    // Writes what is left. What still cannot be written after shutdownRetryMs of trying again goes to a file beside
    // the store, or in the temporary folder, named on standard error.
    void applicationWillTerminate();
    // For a quit that no one can answer (a signal): how long shut-down keeps trying before it gives up.
    void setShutdownRetryMs(int milliseconds) { m_shutdownRetryMs = milliseconds; }
    // Where shut-down put what it could not save, or empty.
    QString unsavedCopyPath() const { return m_unsavedCopyPath; }
    bool applicationShouldTerminateAfterLastWindowClosed() const;

    QMainWindow *window() const { return m_window; }
    void setWindow(QMainWindow *window) { m_window = window; }

    void initPrefs();
    void setDate(const QDateTime &date);
    void addFoodPriv(std::unique_ptr<Food> food);
    // Adds one food to the shown day with a weight in grams, as one step the user can undo (a food the day holds
    // already is refused, as by every addition).
    void addFoodWithGrams(const QString &name, float grams);

    // The day key of a date: "%Y_%m_%d" of its calendar day in the local time zone.
    static QString dayKey(const QDateTime &date);

    // Table callbacks.
    qint64 numberOfRowsInTableView(const QTableView *table) const;
    QVariant objectValueForTableColumn(const QTableView *table, const QString &column, qint64 row);
    void setObjectValueForTableColumn(
        const QTableView *table, const QVariant &value, const QString &column, qint64 row);
    void willDisplayRDACell(TextFieldCellRDA *cell, int row);
    void willDisplayUnitCell(UnitPopupCell *cell, int row);
    QItemSelection selectionIndexesForProposedSelection(const QTableView *table, const QItemSelection &proposed);
    void tableViewSelectionDidChange();
    // The selected rows of the log table, ascending.
    QList<int> selectedRowIndexes() const;
    // What the nutrient summary shows for a nutrient: the selection sum while rows are selected, else the day total;
    // and its fraction of the daily value, 0 where the target is not above 0.
    float shownAmount(int nutrient) const;
    float dailyValueFraction(int nutrient) const;

    // Applies a set of 61 daily values at once, as one change of "RDAs" written in one go, together with the preset
    // whose upper limits the summary holds the days against from now on, and the values' aims where given.
    void applyRDAs(const std::array<float, NutrientTable::count> &values, const QString &preset,
        const std::optional<DailyValueAims::Aims> &aims = std::nullopt);
    // Whether each daily value is a target, a limit or a balance; changing one is a step the user can undo.
    const DailyValueAims::Aims &dailyValueAims() const { return m_dailyValues.aims(); }
    void setAim(int nutrient, DailyValueAims::Aim aim);
    // One daily value typed in the table of all values, read and refused as setRDA reads the value field; false
    // where it was refused and the value stays.
    bool setRDAForNutrient(int nutrient, const QString &typed);
    // The preset whose upper limits hold (the built-in one until another is applied), and a nutrient's limit in it.
    int dailyValuePreset() const;
    std::optional<DailyValuePresets::UpperLimit> upperLimit(int nutrient) const;
    // Whether the amount the summary shows for the nutrient is above its upper limit.
    bool isAboveUpperLimit(int nutrient) const;
    // A food of the user's own was saved, renamed (from before) or removed: the shown day's entries of it read it
    // again, the others keep what they read.
    void ownFoodChanged(const QString &name, const QString &before);
    UserFoods *userFoods() const { return m_userFoods.get(); }
    // What every food of the program reads through: the catalogue, then the user's own foods.
    const Bundle &bundle() const { return m_bundle; }

    // The one path by which a day's entries become the shown day: the log, the sums and the selection start afresh,
    // the entries as given (their day record applied the duplicate rule), and both tables and the label follow. Undo
    // goes through it with the archives it kept.
    void showEntries(std::vector<DayStore::Entry> entries);
    // The day totals as they were once summed, put back over entries that give the very amounts they gave then: sums
    // made afresh in log order differ in their last bits from totals that edits moved up and down.
    void restoreDayTotals(const std::array<float, NutrientTable::count> &totals);
    // The entry's amount becomes the log's current cell, in view, without the keyboard's focus.
    void showEntry(int row);
    // The daily values and their aims put back, with the preset that holds their upper limits (none: it stays),
    // written at once.
    void restoreDailyValues(const std::array<float, NutrientTable::count> &values, std::optional<int> preset,
        const DailyValueAims::Aims &aims);
    // A preference switch of the preferences sheet turned; the sheet follows when it did not turn it itself.
    void setSwitch(const QString &key, bool on);
    // Durable writes of what changed, through the day store; a failure is reported once and the data stays in memory
    // for the next try.
    void storeShownDay(bool writeNow = true);
    // The store of the days: what the history and the export read of the days still in memory.
    DayStore *dayStore() const { return m_days; }
    // The undo stack of every change the operations make.
    DiaryUndo *undo() const { return m_undo; }
    // The store's file was put back from a copy: the store is opened again, the own foods and daily values are read
    // again, and the day is shown, without writing anything of the day shown before.
    void reloadStore(QDate day);
    // Another writer (a sync pass) changed the store: these days, the own foods, the settings that travel with the
    // diary. What was read of the store is read again; of the shown day, the own foods and the daily values, what
    // changed is shown afresh as after a restore (reloadStore does all three), the undo stack left as it is.
    void storeChangedElsewhere(const QStringList &days, bool foods, bool settings);

public slots:
    void addFood();
    // The amounts typed with the food in the sheet's search, one for each food chosen, or none.
    void addSelectedFoods(const QList<std::optional<TypedAmount::Entry>> &amounts = {});
    // The foods at their starting amounts, as Add Food adds them, or at the amounts given for them (typed with the
    // food in the search): one step of undo.
    void addFoods(const QStringList &names, const QList<std::optional<TypedAmount::Entry>> &amounts = {});
    void updateDate();
    void today();
    void previousDay();
    void nextDay();
    void removeSelected();
    // Appends the previous day's entries to the shown day, each unless its name is there already.
    void addEntriesFromPreviousDay();
    void cut();
    void copy();
    void paste();
    void updateUnit(MenuItemUnit *item);
    void updateNutrients();
    void showPrefs();
    void hidePrefs();
    void RDAtick();
    void setRDA();
    void RDAreset();
    // Tells the windows which day is shown, and what day it is now (again as midnight passes).
    void showDayNote();

signals:
    // A write to the store failed; the message says what was not saved. Shown to the user once per failure streak.
    void storeWriteFailed(const QString &message);
    // Something the user should know about the diary that was read: a value that could not be read, now or at all.
    void storeNotice(const QString &message);
    // addFoodPriv refused a food because the day already holds one of that name.
    void duplicateRefused(const QString &name);
    // The daily values changed (the table of all values, the chooser's marks and the presets follow), or the preset
    // that holds their upper limits.
    void dailyValuesChanged(const std::array<float, NutrientTable::count> &values);
    void dailyValuePresetChanged(int preset);
    void switchChanged(const QString &key, bool on);
    // A day is shown, at the time now; or again, as midnight passes.
    void dayShown(QDate day, const QDateTime &now);
    // What the summary totals: none selected of the day's entries, or some.
    void selectionCounted(qsizetype selected, qsizetype entries);
    // The entry whose amount the user gives next, taking the keyboard's focus or not.
    void entryToEdit(int row, bool focus);
    // Something to say in the status bar for a few seconds.
    void statusMessage(const QString &message);
    // Add Entries from Previous Day found `previous` entries there and added `added` of them.
    void previousDayRepeated(qsizetype previous, qsizetype added);
    // The store's file was put back from a copy and read again.
    void storeReloaded();
    // An operation is about to change the shown day (an amount typed, a unit or command of a menu of the log, an
    // addition): a newer copy of the day that waits to be shown (a sync that came in while it was typed or the menu was
    // open) is shown first, and the change goes to its entry there, by name.
    void shownDayWillChange();
    // A unit change multiplied or divided an entry's weight by more than ten: it is now `amount` of the unit (as a
    // person reads it), `grams` in all. The change stands, and can be undone.
    void weightScaled(const QString &name, float amount, const QString &unit, float grams);

public:
    // State of the shown day and the daily values. Element i of every per-nutrient array is nutrient index i.
    Preferences *prefs = nullptr;
    QStringList foodlist;
    QStringList nutdata;
    QStringList nutdataunits;
    QDateTime curdate;
    QList<QByteArray> curdatefoods;
    std::vector<std::unique_ptr<Food>> copyfoods;
    std::vector<std::unique_ptr<Food>> foods;
    std::array<QList<float>, NutrientTable::count> nutrients;
    std::array<float, NutrientTable::count> nutrientstotal {};
    std::array<float, NutrientTable::count> nutrientsselected {};
    std::array<float, NutrientTable::count> rdas {};

    // Outlets.
    QComboBox *rdamenu = nullptr;
    QLineEdit *rdainput = nullptr;
    QLabel *rdalabel = nullptr;
    DatePicker *datepicker = nullptr;
    QTableView *nutrienttable = nullptr;
    QTableView *logtable = nullptr;
    QLabel *label = nullptr;
    QDialog *addview = nullptr;
    QDialog *preferences = nullptr;
    FoodListController *foodlistcontroller = nullptr;

    LogTableModel *logModel() const { return m_logModel; }
    NutrientTableModel *nutrientModel() const { return m_nutrientModel; }

private:
    void loadShownDay(const QString &key);
    // The day launching shows, before the date picker's range: the last day shown when the user asked for it, else
    // the day now.
    QDateTime firstDate(const QDateTime &last) const;
    // The store opened again and what was read of it forgotten; the own foods, the daily values and switches, and the
    // day given are read and shown afresh.
    void readStoreAgain(bool foods, bool settings, std::optional<QDate> day);
    void appendEntry(std::unique_ptr<Food> food, QByteArray archive);
    void setLabelForSelection();
    void setLabelDayCount();
    std::unique_ptr<Food> clipboardCopy(const Food &food) const;
    // Changes an entry's amount or unit; refused, and put back, where its grams or nutrients would not be finite.
    void changeEntry(size_t row, const std::function<void(Food &)> &change);
    // The totals arithmetic over the shown day's arrays; what an entry that is not finite added was 0.
    DayTotals totals();
    void storeRDAs();

    // Declared before the bundle, which points to it.
    std::unique_ptr<UserFoods> m_userFoods;
    Bundle m_bundle;
    Preferences *m_store;
    DayStore *m_days;
    DiaryUndo *m_undo;
    QMainWindow *m_window = nullptr;
    LogTableModel *m_logModel = nullptr;
    NutrientTableModel *m_nutrientModel = nullptr;
    bool m_terminated = false;
    // The daily values in `rdas`, their preset, and whether the stored ones could be read.
    DailyValues m_dailyValues { rdas };
    int m_shutdownRetryMs = 0;
    QString m_unsavedCopyPath;
};
