// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

class AddFoodSheet;
class AppDelegate;
class DailyValueTableModel;
class DayNoteActions;
class DayStore;
class DiaryFileActions;
class DiaryUndo;
class LogTableModel;
class MainWindow;
class NutrientTableModel;
class OwnFoodActions;
class PreferencesSheet;
class TextFieldCellRDA;
class UnitPopupDelegate;
class UserFoods;

// What the window layout does for the controller: it makes the main window and its two sheets, connects the
// controller's outlets to their controls, wires every control, menu command and feature to the operation it asks
// for, and lets the windows follow the controller's signals. The controller owns it for its whole life.
class WindowLayout : public QObject
{
    Q_OBJECT
public:
    WindowLayout(AppDelegate *controller, UserFoods &foods, DayStore *days, DiaryUndo *undo);
    ~WindowLayout() override;

    // The actions of the window, the sheets and the menus, and the windows' part of the controller's signals.
    void connectActions();
    // Start-up: the controller becomes what both tables show and report their selection to.
    void connectTables(LogTableModel *log, NutrientTableModel *summary);

private:
    AppDelegate *m_controller;
    UserFoods &m_foods;
    DayStore *m_days;
    DiaryUndo *m_undo;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<AddFoodSheet> m_addSheet;
    std::unique_ptr<PreferencesSheet> m_prefsSheet;
    UnitPopupDelegate *m_unitDelegate = nullptr;
    TextFieldCellRDA *m_rdaCell = nullptr;
    DailyValueTableModel *m_rdaTableModel = nullptr;
    OwnFoodActions *m_ownFoods = nullptr;
    DayNoteActions *m_dayNotes = nullptr;
    DiaryFileActions *m_diaryFiles = nullptr;
};
