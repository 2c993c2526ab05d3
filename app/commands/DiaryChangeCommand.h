// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/DiaryUndo.h"
#include "model/exchange/DiaryChange.h"

class DiaryFileActions;

// An import or a merge: undo puts every day it changed back as it was and removes the foods it added; redo makes it
// again.
class DiaryChangeCommand : public DiaryCommand
{
public:
    DiaryChangeCommand(DiaryUndo *undo, DiaryFileActions *actions, const QString &text, DiaryChange change);

    QStringList dayKeys() const override;
    bool changesFoods() const override { return !m_change.addedFoods.isEmpty(); }

protected:
    void restore(bool after) override;

private:
    DiaryFileActions *m_actions;
    DiaryChange m_change;
};
