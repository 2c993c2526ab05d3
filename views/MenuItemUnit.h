// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>

// An item of a log row's unit menu: the tag (data) carries the row, the text the unit name, idx its position.
class MenuItemUnit : public QAction
{
    Q_OBJECT
public:
    using QAction::QAction;

    qint32 idx() const { return m_idx; }
    void setIdx(qint32 idx) { m_idx = idx; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    qint32 m_idx = 0;
    int m_tag = 0;
};
