// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/BodyWeight.h"
#include "model/store/DayNotes.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <optional>

class DayNotesBar;
class DayStore;
class DiaryUndo;
class Preferences;

// The weight and note of the shown day: the bar shows them, each edit is read, written at once and recorded for
// undo, and they follow the day shown. They belong to their day: nothing else copies them.
class DayNoteActions : public QObject
{
    Q_OBJECT
public:
    // showDay shows another day (through the controller), as undo does before it changes that day.
    // The weights and notes are written through the day store, which says when a write fails and keeps what did not
    // reach the file.
    DayNoteActions(
        DayStore *days, DiaryUndo *undo, DayNotesBar *bar, std::function<void(QDate)> showDay, QObject *parent);

    DayNotes *notes() { return &m_notes; }
    DayNotesBar *bar() const { return m_bar; }
    BodyWeight::Unit unit() const { return m_unit; }
    QDate shownDay() const { return m_day; }

    // What the user typed and did not finish is kept for the day it was typed on, then the bar shows the day.
    void showDay(QDate day);
    // Undo and redo: the day's weight and note become the state, the day shown first.
    void restoreDay(QDate day, const DayNotes::Day &state);
    // Saves what the bar holds now, as leaving the fields would.
    void commitTyped();
    // Another diary took the store's place (a restore): its weights and notes are read, and the bar shows them.
    void reload();

signals:
    void writeFailed(const QString &message);
    void statusMessage(const QString &message);
    // The latest weight logged changed: what the presets that follow body weight offer.
    void latestWeightChanged(std::optional<float> kilograms);

private:
    void weightEdited(const QString &text);
    void noteEdited(const QString &text);
    void change(const DayNotes::Day &after, const QString &name);
    void toggleUnit();
    void refresh();

    Preferences *m_store;
    DiaryUndo *m_undo;
    DayNotesBar *m_bar;
    std::function<void(QDate)> m_showDay;
    DayNotes m_notes;
    BodyWeight::Unit m_unit;
    QDate m_day;
};
