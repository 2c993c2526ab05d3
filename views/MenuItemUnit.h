// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>

// An item of a log row's unit menu: the tag (data) carries the row, the text the unit name, idx its position.
class MenuItemUnit : public QAction
{
    Q_OBJECT
public:
    using QAction::QAction;

    // The unit's name, also once the item shows its weight beside it: its stored label where it reads otherwise
    // ("0 cup" shown as "½ cup").
    QString title() const { return !m_label.isNull() ? m_label : m_title.isNull() ? text() : m_title; }
    // The stored label of a unit whose text shows it as a person reads it.
    void setLabel(const QString &label) { m_label = label; }
    // The weight of one such unit in grams; 0 for none worth showing.
    float weight() const { return m_weight; }
    void setWeight(float grams) { m_weight = grams; }
    // Puts the weight in the menu's right-hand column: "1 cup, diced    132 g".
    void showWeight()
    {
        if (!(m_weight > 0.0f) || !m_title.isNull())
            return;
        m_title = text();
        setText(m_title + u'\t' + QString::number(double(m_weight), 'f', m_weight < 10.0f ? 1 : 0) + u" g"_qs);
    }

    qint32 idx() const { return m_idx; }
    void setIdx(qint32 idx) { m_idx = idx; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    QString m_label;
    QString m_title;
    float m_weight = 0.0f;
    qint32 m_idx = 0;
    int m_tag = 0;
};
