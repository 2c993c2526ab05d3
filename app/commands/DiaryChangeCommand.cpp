// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/DiaryChangeCommand.h"

#include "app/actions/DiaryFileActions.h"

#include <utility>

// Keeps a whole DiaryChange by value, so undo and redo write either side of the same object and
// dayKeys reads the days it touches from it.
DiaryChangeCommand::DiaryChangeCommand(
    DiaryUndo *undo, DiaryFileActions *actions, const QString &text, DiaryChange change)
    : DiaryCommand(undo, text)
    , m_actions(actions)
    , m_change(std::move(change))
{
}

QStringList DiaryChangeCommand::dayKeys() const
{
    // A day with both a record and a note change appears twice; dropStepsTouching only asks
    // whether some key matches.
    QStringList keys;
    for (const DiaryChange::Day &day : m_change.days)
        keys.append(day.key);
    for (const DiaryChange::Note &note : m_change.notes)
        keys.append(note.after.day);
    return keys;
}

void DiaryChangeCommand::restore(bool after)
{
    m_actions->write(m_change, after);
}
