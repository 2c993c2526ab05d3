// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/DiaryUndo.h"
#include "model/store/DayNotes.h"

#include <QDate>

class DayNoteActions;

// A day's weight or note changed: undo and redo put the day's weight and note back as they were before or after,
// showing that day first.
class DayNoteCommand : public DiaryCommand
{
public:
    DayNoteCommand(DiaryUndo *undo, DayNoteActions *actions, const QString &text, QDate day, DayNotes::Day before,
        DayNotes::Day after);

    QStringList dayKeys() const override;

protected:
    void restore(bool after) override;

private:
    DayNoteActions *m_actions;
    QDate m_day;
    DayNotes::Day m_before;
    DayNotes::Day m_after;
};
