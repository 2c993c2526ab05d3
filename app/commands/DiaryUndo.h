// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValueAims.h"
#include "model/food/NutrientTable.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoCommand>
#include <array>
#include <functional>
#include <optional>

class AppDelegate;
class DiaryUndo;
class QAction;
class QUndoStack;

// A change that is already made when it is recorded: the stack's first redo() does nothing, every later undo() and
// redo() puts back the state before or after it. Each kind of change the user can take back is one subclass; a new
// kind (a food of one's own created, edited or deleted) derives from this and is handed to DiaryUndo::record().
class DiaryCommand : public QUndoCommand
{
public:
    // The text is the command's name as the Edit menu shows it after "Undo" and "Redo".
    DiaryCommand(DiaryUndo *undo, const QString &text);

    void undo() final;
    void redo() final;

    // What the command puts back: the keys of the days it changes, and whether it changes own foods or the settings
    // that travel with the diary (the daily values, their aims and preset, the switches). A sync that changed one of
    // them since drops the command.
    virtual QStringList dayKeys() const { return {}; }
    virtual bool changesFoods() const { return false; }
    virtual bool changesSettings() const { return false; }

protected:
    // Puts back the state after the change (after true) or before it, and writes it at once. Operations of the
    // controller called from here record nothing.
    virtual void restore(bool after) = 0;

    DiaryUndo *diaryUndo() const { return m_undo; }

private:
    DiaryUndo *m_undo;
    bool m_made = true;
};

// The run's undo stack of the diary: every change of a day record, of the daily values and of the preference
// switches is one command on it. It lives in memory from start to exit, and a change is kept on it whether or not
// its write reached the file. Undoing or redoing a change of another day first shows that day. It reads the
// controller's state and changes it through the controller's public operations only.
class DiaryUndo : public QObject
{
    Q_OBJECT
public:
    // What the controller's operations are, as the menu names them.
    enum Kind {
        Addition,
        Removal,
        Cut,
        Paste,
        Amount,
        Unit,
        DailyValue,
        DailyValuesReset,
        Preset,
        Repetition,
        PlanAddition,
        Aim
    };

    // A shown day as the undo stack keeps it: the record's archives as they are, each entry's 61 amounts, and the day
    // totals as they were summed.
    struct DayState
    {
        QList<QByteArray> archives;
        std::array<QList<float>, NutrientTable::count> nutrients;
        std::array<float, NutrientTable::count> totals {};
    };

    explicit DiaryUndo(AppDelegate *diary);
    ~DiaryUndo() override;

    QUndoStack *stack() const { return m_stack; }

    // Edit ▸ Undo and Redo, named after the command each acts on. A text being edited takes them for itself.
    QAction *createUndoAction(QObject *parent) const;
    QAction *createRedoAction(QObject *parent) const;

    // Adds a change already made; ignored (and deleted) while a command is being undone or redone.
    void record(DiaryCommand *command);
    bool isRestoring() const { return m_restoring > 0; }
    // Runs a command's undo or redo: what the controller's operations change meanwhile is not recorded again.
    void restoring(const std::function<void()> &restore);

    // Records what one operation of the controller does, from its construction to its end, as one command when
    // the shown day's record or the daily values (with the preset of their upper limits) changed. One made while
    // another is open is part of that one (a cut removes through the removal). row is the entry of an amount or unit
    // change, the nutrient of a daily value.
    class Change
    {
    public:
        Change(DiaryUndo *undo, Kind kind, int row = -1);
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

    private:
        DiaryUndo *m_undo = nullptr;
        bool m_outer = false;
        Kind m_kind;
        int m_row;
        QDate m_day;
        QStringList m_names;
        DayState m_before;
        std::array<float, NutrientTable::count> m_targets {};
        DailyValueAims::Aims m_aims {};
        int m_preset = 0;
    };

    // Drops every step that puts back one of these days, the own foods (foods) or the settings (settings): a sync
    // changed them since, and taking the step back would write over what came in. Returns how many went.
    int dropStepsTouching(const QStringList &dayKeys, bool foods, bool settings);
    // Undo and redo skip the steps dropped below the current one, and the menu names only a step that is there.
    void settle() const;

    // A preference switch turned from before to after.
    void recordSwitch(const QString &key, bool before, bool after);

    // The shown day as it is now, and a day put back to a state: shown first (through setDate) when it is not the
    // shown day, its entries and running totals rebuilt in log order as showing a day does, then written.
    DayState shownDay() const;
    void restoreDay(QDate day, const DayState &state);
    // The daily values and their aims, and the preset that holds their upper limits (none: the preset stays as it
    // is).
    void restoreDailyValues(const std::array<float, NutrientTable::count> &values, std::optional<int> preset,
        const DailyValueAims::Aims &aims);
    void restoreSwitch(const QString &key, bool on);

private:
    QString nameOf(Kind kind, int row, const QStringList &before) const;

    AppDelegate *m_diary;
    QUndoStack *m_stack;
    int m_open = 0;
    int m_restoring = 0;
};
