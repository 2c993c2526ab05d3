// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Bundle.h"
#include "model/Food.h"
#include "model/NutrientTable.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborValue>
#include <QDateTime>
#include <QHash>
#include <QItemSelection>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

class DelegateTableModel;
class FoodListController;
class MenuItemUnit;
class Preferences;
class QComboBox;
class QDateEdit;
class QDialog;
class QLabel;
class QLineEdit;
class QMainWindow;
class QTableView;
class TextFieldCellRDA;
class UnitPopupCell;
class UnitPopupDelegate;

namespace Ui {
class MainWindow;
class AddFoodSheet;
class PreferencesSheet;
}

// The one controller: it holds the state of the running program, answers both tables and receives every action of
// the window, its two sheets and its menus.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // Builds the window and both sheets from their layouts and connects them; applicationDidFinishLaunching() then
    // starts the program. The store is the user's diary; foods read their data through the bundle.
    explicit AppDelegate(Preferences *store, const Bundle &bundle = Bundle::mainBundle(), QObject *parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    void applicationWillTerminate();
    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }

    QMainWindow *window() const { return m_window; }
    void setWindow(QMainWindow *window) { m_window = window; }

    void initPrefs();
    void setDate(const QDateTime &date);
    void addFoodPriv(std::unique_ptr<Food> food);

    // The day key of a date: "%Y_%m_%d" of its calendar day in the local time zone.
    static QString dayKey(const QDateTime &date);
    // The built-in daily values, in nutrient order.
    static QList<int> defaultDailyValues();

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

public slots:
    void addFood();
    void addSelectedFoods();
    void updateDate();
    void today();
    void previousDay();
    void nextDay();
    void removeSelected();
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

signals:
    // A write to the store failed; the message says what was not saved. Shown to the user once per failure streak.
    void storeWriteFailed(const QString &message);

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
    QDateEdit *datepicker = nullptr;
    QTableView *nutrienttable = nullptr;
    QTableView *logtable = nullptr;
    QLabel *label = nullptr;
    QDialog *addview = nullptr;
    QDialog *preferences = nullptr;
    FoodListController *foodlistcontroller = nullptr;

    DelegateTableModel *logModel() const { return m_logModel; }
    DelegateTableModel *nutrientModel() const { return m_nutrientModel; }
    UnitPopupDelegate *unitDelegate() const { return m_unitDelegate; }
    TextFieldCellRDA *rdaCell() const { return m_rdaCell; }
    Ui::MainWindow *mainUi() const { return m_ui.get(); }
    Ui::AddFoodSheet *addUi() const { return m_addUi.get(); }
    Ui::PreferencesSheet *prefsUi() const { return m_prefsUi.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectLayout();
    void openUnitMenu(const QModelIndex &index);
    void reloadLogTable();
    void reloadNutrientTable();
    void setLabelForSelection();
    void setLabelDayCount();
    std::unique_ptr<Food> clipboardCopy(const Food &food) const;
    void subtractEntry(size_t row);
    void addEntryAmounts(size_t row);
    QCborArray rdaList() const;

    // Durable writes of what changed; a failure is reported once and the data stays in memory for the next try.
    void storeShownDay(bool writeNow = true);
    void storeRDAs();
    void storeLastDate();
    bool write(const QList<std::pair<QString, QCborValue>> &values);

    Bundle m_bundle;
    Preferences *m_store;
    QMainWindow *m_window = nullptr;
    std::unique_ptr<QMainWindow> m_ownedWindow;
    std::unique_ptr<QDialog> m_ownedAddview;
    std::unique_ptr<QDialog> m_ownedPreferences;
    std::unique_ptr<Ui::MainWindow> m_ui;
    std::unique_ptr<Ui::AddFoodSheet> m_addUi;
    std::unique_ptr<Ui::PreferencesSheet> m_prefsUi;
    DelegateTableModel *m_logModel = nullptr;
    DelegateTableModel *m_nutrientModel = nullptr;
    UnitPopupDelegate *m_unitDelegate = nullptr;
    TextFieldCellRDA *m_rdaCell = nullptr;
    // A stored day value that could not be read whole, kept aside before the day is first written again.
    QString m_unreadableDayKey;
    QByteArray m_unreadableDayBytes;
    // Day records and kept-aside values that could not be written yet, tried again with every write.
    QHash<QString, QCborArray> m_pendingDays;
    QHash<QString, QByteArray> m_pendingRaw;
    bool m_writeFailing = false;
    bool m_terminated = false;
};
