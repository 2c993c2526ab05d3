// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/DayNoteCommand.h"

#include "app/actions/DayNoteActions.h"
#include "model/store/DayStore.h"

#include <utility>

// Keeps a copy of one day's notes from either side of a change; DiaryCommand's undo and redo pick
// between them through restore, and the actions object puts the chosen one back.
DayNoteCommand::DayNoteCommand(
    DiaryUndo *undo, DayNoteActions *actions, const QString &text, QDate day, DayNotes::Day before, DayNotes::Day after)
    : DiaryCommand(undo, text)
    , m_actions(actions)
    , m_day(day)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
}

QStringList DayNoteCommand::dayKeys() const
{
    return { DayStore::dayKey(m_day) };
}

void DayNoteCommand::restore(bool after)
{
    m_actions->restoreDay(m_day, after ? m_after : m_before);
}
