// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

class AddFoodSheet;
class AppDelegate;
class BodyActions;
class DailyValueTableModel;
class DayNoteActions;
class DiaryFileActions;
class EditActions;
class FoodsRichInActions;
class MainWindow;
class OwnFoodActions;
class PlanActions;
class PreferencesSheet;
class SyncActions;
class TextFieldCellRDA;
class UnitPopupDelegate;

// The window layout: it makes the main window and its two sheets, connects the controller's outlets to their
// controls, makes both tables show the controller's models through its cells, and wires every control, menu command
// and feature to the operation it asks for, and the windows to the controller's signals. main builds it after the
// controller, which goes on without knowing it, and destroys it first. It is a child of the controller, so that what
// it made is found under the controller.
class WindowLayout : public QObject
{
    Q_OBJECT
public:
    explicit WindowLayout(AppDelegate *controller);
    ~WindowLayout() override;

    FoodsRichInActions *foodsRichIn() const { return m_foodsRichIn; }
    PlanActions *plan() const { return m_plan; }
    SyncActions *sync() const { return m_sync; }

private:
    void connectOutlets();
    void connectTables();
    void connectActions();
    void connectPreferences();

    AppDelegate *m_controller;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<AddFoodSheet> m_addSheet;
    std::unique_ptr<PreferencesSheet> m_prefsSheet;
    UnitPopupDelegate *m_unitDelegate = nullptr;
    TextFieldCellRDA *m_rdaCell = nullptr;
    DailyValueTableModel *m_rdaTableModel = nullptr;
    EditActions *m_edit = nullptr;
    OwnFoodActions *m_ownFoods = nullptr;
    FoodsRichInActions *m_foodsRichIn = nullptr;
    DayNoteActions *m_dayNotes = nullptr;
    BodyActions *m_body = nullptr;
    DiaryFileActions *m_diaryFiles = nullptr;
    PlanActions *m_plan = nullptr;
    SyncActions *m_sync = nullptr;
};
