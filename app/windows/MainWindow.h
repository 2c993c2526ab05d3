// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class DayNotesBar;
class DayStore;
class LogTableModel;
class NutrientTableModel;
class QItemSelection;
class QTableView;
class TextFieldCellRDA;
class UnitPopupDelegate;

namespace Ui {
class MainWindow;
}

// The main window as laid out: the day bar, the log, the nutrient summary and the menus. Each button shares its
// menu action, so an action is the one thing the controller connects to.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    Ui::MainWindow *ui() const { return m_ui.get(); }

    // The two tables get their models, their cells and their widths; the proposer says which rows a selection
    // asked for takes.
    using SelectionProposer = std::function<QItemSelection(const QTableView *, const QItemSelection &)>;
    void setUpTables(LogTableModel *log, NutrientTableModel *summary, UnitPopupDelegate *unitCell,
        TextFieldCellRDA *dailyValueCell, const SelectionProposer &proposer);
    // The day's weight and note, beside its date and after it in the Tab order.
    void setDayNotesBar(DayNotesBar *bar);
    // The summary's column widths and row heights, from the font.
    void sizeSummaryColumns(int nameColumn, int amountColumn);
    // The log's current cell becomes the amount of the entry, in view; with focus, the log takes the keyboard.
    void editEntry(int row, bool focus);
    // A message of a command in the status bar, for a few seconds.
    void showStatus(const QString &message);
    // From now on the title and the status bar say what of the days is not saved, and closing the window asks
    // while something is not: the user is told what and why, and tries again (the default) or quits anyway.
    void watchUnsaved(DayStore *days);
    // True when the window may close: everything is saved, or the user chose to quit anyway.
    bool confirmClose();
    // After shut-down's last write: when some of the diary did not reach the file, a message says what, why, and
    // where the copy of it is (copyPath, empty when none could be written). Nothing when everything was saved.
    void tellNotSavedAtQuit(const QString &copyPath);
    // Undo and Redo at the head of the Edit menu.
    void setUndoActions(const QList<QAction *> &actions);

    // Asked before the window closes (and so before the program quits); false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }
    // Marks the title, as editors mark an unsaved file, and says in the status bar what is not saved.
    void showUnsaved(const QString &message);

    // Says next to the date when the day shown is not today: "Yesterday", "Tomorrow" or "Monday, not today".
    // dayTurned() asks for it again at the next midnight.
    void showDay(QDate shown, const QDateTime &now);
    QString dayNote() const;
    // What the summary totals: "Day", or "Selected: 2 of 5".
    void showSummaryCaption(qsizetype selected, qsizetype entries);
    // A food that the day already holds was not added; the status bar says so for a few seconds, once for all the
    // foods refused by one command.
    void noteDuplicate(const QString &name);
    // A unit change multiplied the entry's weight (or divided it) by more than ten: the status bar says so at once,
    // "Chicken, …: now 150 × 1 cup = 34.6 kg. Ctrl+Z undoes it."
    void noteWeightChange(const QString &name, float amount, const QString &unit, float grams);
    // Add Entries from Previous Day: how many it added, and how many the day held already.
    void notePreviousDay(qsizetype previous, qsizetype added);

    // The empty log says where the diary lives, and Help ▸ Where Is My Diary opens its folder.
    void setDiaryPath(const QString &path);
    // Go to Date…: a line for the day as people type it; the day chosen is shown, and the log takes the keyboard.
    void goToDate();
    // The commands that work from every window of the program: Quit, Preferences…, History…, Keyboard Shortcuts.
    QList<QAction *> applicationActions() const;
    // Hands the keyboard to the log, after a command that the log's entries are the subject of.
    void focusLog();

signals:
    void dayTurned();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The message on the status bar, on one line; for `timeout` ms, or until the next with 0.
    void showOnStatusBar(const QString &message, int timeout = 0);
    void showAbout();
    void showKeyboardShortcuts();
    void statusMessageChanged(const QString &message);

    std::unique_ptr<Ui::MainWindow> m_ui;
    std::function<bool()> m_closeGuard;
    QTimer m_midnight;
    QTimer m_duplicateNote;
    QStringList m_duplicates;
    QString m_unsaved;
    DayStore *m_days = nullptr;
    QString m_diaryPath;
    QPointer<QWidget> m_shortcutsWindow;
    LogTableModel *m_logModel = nullptr;
};
