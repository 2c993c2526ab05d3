// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/BodyWeight.h"
#include "model/day/History.h"

#include <QDate>
#include <QWidget>

class QListWidget;
class QSplitter;
class WeightChart;

// The history's part of what each day holds beside its log: the weight chart under the nutrients' chart, and the
// period's notes, one a line, under the table. A note or a day of the chart asks for its day.
class DayNotesHistory : public QObject
{
    Q_OBJECT
public:
    // Puts the chart under the splitter's first pane and the notes under its second.
    DayNotesHistory(QSplitter *splitter, QObject *parent);

    // The days of the history (none: nothing shown), their weights in the unit; the weight trend starts from the
    // weights before the period.
    void setHistory(
        const History *history, BodyWeight::Unit unit, const QList<std::pair<QDate, float>> &earlierWeights = {});

    WeightChart *chart() const { return m_chart; }
    QListWidget *noteList() const { return m_notes; }

signals:
    void dayRequested(QDate day);

private:
    WeightChart *m_chart;
    QListWidget *m_notes;
};
