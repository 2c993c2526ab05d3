// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/DayNotesHistory.h"

#include "model/store/DayNotes.h"

#include "views/WeightChart.h"

#include <QListWidget>
#include <QLocale>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The pane becomes the top of a column, with the widget under it.
void stackUnder(QSplitter *splitter, int index, QWidget *under, int stretch)
{
    // Fetched before the replacement, since afterwards the index stands for the column.
    QWidget *pane = splitter->widget(index);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The column takes the pane's place at the same index. The splitter lets go of the pane
    // without deleting it, and the pane has no parent until the layout below adopts it into the
    // column.
    splitter->replaceWidget(index, column);
    // The stretches are shares of the height: with 2 for the lower widget the pane gets three
    // fifths, with 1 it gets three quarters, as far as the size limits of the widgets allow.
    layout->addWidget(pane, 3);
    layout->addWidget(under, stretch);
}

} // namespace

// The chart and the list are made without a parent and get one in stackUnder(), so the splitter's
// widget tree owns them, not this object. The splitter must already hold its two panes.
DayNotesHistory::DayNotesHistory(QSplitter *splitter, QObject *parent)
    : QObject(parent)
    , m_chart(new WeightChart)
    , m_notes(new QListWidget)
{
    m_chart->setObjectName(QStringLiteral("weightChart"));
    m_chart->setToolTip(QString());
    m_notes->setObjectName(QStringLiteral("noteList"));
    m_notes->setAccessibleName(tr("Notes of the period"));
    m_notes->setToolTip(tr("Double-click a note, or press Return on it, to show its day"));
    m_notes->setWordWrap(true);
    // At most about eight lines of text, so that many notes scroll instead of squeezing the table
    // above.
    m_notes->setMaximumHeight(8 * m_notes->fontMetrics().height());
    stackUnder(splitter, 0, m_chart, 2);
    stackUnder(splitter, 1, m_notes, 1);
    connect(m_chart, &WeightChart::dayActivated, this, &DayNotesHistory::dayRequested);
    connect(m_notes, &QListWidget::itemActivated, this,
        [this](QListWidgetItem *item) { emit dayRequested(item->data(Qt::UserRole).toDate()); });
}

// Sorts the days into weights and notes, then refills the chart and the list from scratch. A null
// history passes invalid dates and empty collections, which leaves just the placeholder in the
// list. Days without a weight are left out, not entered as zero.
void DayNotesHistory::setHistory(
    const History *history, BodyWeight::Unit unit, const QList<std::pair<QDate, float>> &earlierWeights)
{
    QList<std::pair<QDate, float>> weights;
    QMap<QDate, QString> notes;
    if (history) {
        for (const HistoryDay &day : history->days()) {
            if (day.weight)
                weights.append({ day.date, *day.weight });
            if (!day.note.isEmpty())
                notes.insert(day.date, day.note);
        }
    }
    m_chart->setDays(
        history ? history->from() : QDate(), history ? history->to() : QDate(), weights, notes, unit, earlierWeights);
    m_notes->clear();
    const QLocale locale;
    // The map is ordered by date, so the notes are listed from the earliest day to the latest.
    for (auto it = notes.cbegin(); it != notes.cend(); ++it) {
        // A long note is one line of the list, its start; the day shows it whole.
        QString text = DayNotes::shortened(it.value());
        text.replace(u'\n', u" \u2014 "_qs);
        auto *item = new QListWidgetItem(locale.toString(it.key(), QLocale::ShortFormat) + u"  "_qs + text, m_notes);
        // The date travels with the item; the constructor's itemActivated handler reads it back
        // from this role.
        item->setData(Qt::UserRole, it.key());
        item->setToolTip(DayNotes::shortened(it.value(), 2000));
    }
    if (notes.isEmpty()) {
        auto *none = new QListWidgetItem(tr("No notes in this period"), m_notes);
        // Without flags the line can be neither selected nor activated, so it cannot ask for a day
        // it does not hold.
        none->setFlags(Qt::NoItemFlags);
    }
}
