// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/history/HistoryFeed.h"

#include "model/day/History.h"
#include "model/food/Bundle.h"
#include "model/food/NutrientTable.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>

class DayNotesHistory;
class HistoryTableModel;
class TopSourcesModel;
class QSortFilterProxyModel;
class QThread;
class QTimer;

namespace Ui {
class HistoryWindow;
}

// Day ▸ History…: the chosen nutrients' daily totals over a period as a chart, and all 61 nutrients' averages
// against the daily values as a table. A day of the chart opens in the main window. A period longer than a year
// is computed off the GUI thread, with a progress bar and a way to cancel.
class HistoryWindow : public QWidget
{
    Q_OBJECT
public:
    enum Period { Last7, Last30, Last90, Last365, Chosen };
    // Periods up to this many days are computed at once; longer ones on a thread of their own.
    static constexpr qsizetype threadedDays = 366;

    explicit HistoryWindow(HistoryFeed feed, QWidget *parent = nullptr);
    ~HistoryWindow() override;

    // Adds Day ▸ History… (Ctrl+H), File ▸ Export… and File ▸ Report… to the feed's window.
    static void install(const HistoryFeed &feed);
    // Shows the history window of the feed's window, made at its first call, read again at later ones.
    static void showFor(const HistoryFeed &feed);
    // File ▸ Report…: the report dialog over the feed's window, charting the history window's nutrients.
    static void showReport(const HistoryFeed &feed);

    Ui::HistoryWindow *ui() const { return m_ui.get(); }
    HistoryTableModel *tableModel() const { return m_model; }
    // The top sources of the current nutrient of the table.
    TopSourcesModel *sourcesModel() const { return m_sources; }
    DayNotesHistory *dayNotes() const { return m_dayNotes; }
    QSortFilterProxyModel *sortModel() const { return m_sorted; }
    // The history shown, or null while none is.
    const History *history() const { return m_history.get(); }
    bool isComputing() const { return m_job != nullptr; }

    void setPeriod(Period period);
    // The chosen days, from..to; the period becomes Chosen.
    void setRange(QDate from, QDate to);
    // Reads the period again, from the store and the program's memory.
    void refresh();
    void cancel();
    // Selects the nutrients (indexes of NutrientTable) that the chart shows.
    void chartNutrients(const QList<int> &nutrients);
    QList<int> chartedNutrients() const;
    bool saveChart(const QString &path, QString *error);

signals:
    // A history was computed and shown.
    void shown();
    // The user asked to see the day in the main window.
    void dayRequested(QDate day);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Job;

    void periodChanged();
    void rangeEdited();
    void showHistory(std::unique_ptr<History> history, const QString &error);
    void updateChart();
    void updateSources();
    void updateSummary(const QString &error);
    // Where the nutrient chart's plot begins and ends, in the weight chart's coordinates.
    std::pair<double, double> weightChartSpan() const;
    void showDay(QDate day);
    void saveChartAs();

    HistoryFeed m_feed;
    Bundle m_bundle;
    std::unique_ptr<Ui::HistoryWindow> m_ui;
    HistoryTableModel *m_model = nullptr;
    TopSourcesModel *m_sources = nullptr;
    DayNotesHistory *m_dayNotes = nullptr;
    QSortFilterProxyModel *m_sorted = nullptr;
    // The weights logged before the period.
    QList<std::pair<QDate, float>> m_earlierWeights;
    std::unique_ptr<History> m_history;
    std::array<float, NutrientTable::count> m_dailyValues {};
    std::shared_ptr<Job> m_job;
    QTimer *m_progressTimer = nullptr;
    bool m_updating = false;
    // The window was left since the history shown was read: coming back reads a short period again.
    bool m_leftSinceRead = false;
};
