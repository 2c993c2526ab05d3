// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/DiaryChangeCommand.h"

#include "app/actions/DiaryFileActions.h"

#include <utility>

DiaryChangeCommand::DiaryChangeCommand(
    DiaryUndo *undo, DiaryFileActions *actions, const QString &text, DiaryChange change)
    : DiaryCommand(undo, text)
    , m_actions(actions)
    , m_change(std::move(change))
{
}

void DiaryChangeCommand::restore(bool after)
{
    m_actions->write(m_change, after);
}
