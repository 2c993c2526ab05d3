// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/history/HistoryFeed.h"
#include "app/history/HistoryTableModel.h"
#include "app/history/ReportDialog.h"
#include "views/ChartLine.h"

#include "model/day/History.h"
#include "model/food/Bundle.h"
#include "model/food/NutrientTable.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>

class DayNotesHistory;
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
    // What that dialog's report is made of.
    static ReportDialog::Input reportInput(const HistoryFeed &feed);

    Ui::HistoryWindow *ui() const { return m_ui.get(); }
    HistoryTableModel *tableModel() const { return m_model; }
    // The top sources of the current nutrient of the table.
    TopSourcesModel *sourcesModel() const { return m_sources; }
    DayNotesHistory *dayNotes() const { return m_dayNotes; }
    QSortFilterProxyModel *sortModel() const { return m_sorted; }
    // The history shown, or null while none is.
    const History *history() const { return m_history.get(); }
    // A period, or the chart of a long one, is being made on a thread.
    bool isComputing() const { return m_job != nullptr || m_chartJob != nullptr; }

    // What the chart shows of a history: the nutrients charted, in percent of their daily values or as amounts,
    // over the days from..to, drawn in so many pixel columns (0: a day at a time).
    struct ChartRequest
    {
        QDate from;
        QDate to;
        QList<int> nutrients;
        bool percent = true;
        std::array<float, NutrientTable::count> dailyValues {};
        int columns = 0;
        // The same lines; drawn in as many columns or more, they need not be made again.
        bool sameLines(const ChartRequest &other) const;
    };
    struct Chart
    {
        QList<ChartLine> lines;
        QString axisTitle;
        QString note;
    };
    // The chart's lines, their runs made for the request's columns; on any thread.
    static Chart chartOf(const History *history, const ChartRequest &request);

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
    struct Result;
    struct Job;
    struct ChartJob;

    void periodChanged();
    void rangeEdited();
    static Result compute(const HistorySource &source, const Bundle &bundle, const ChartRequest &request, Job *job);
    void showResult(Result result);
    ChartRequest chartRequest() const;
    void updateChart();
    void showChart(const Chart &chart, const ChartRequest &request);
    // The plot grew past the columns its lines were made for: they are made again for its width.
    void plotResized();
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
    std::shared_ptr<const History> m_history;
    std::array<float, NutrientTable::count> m_dailyValues {};
    std::shared_ptr<Job> m_job;
    std::shared_ptr<ChartJob> m_chartJob;
    // The pixel columns the lines shown were made for.
    int m_chartColumns = 0;
    QTimer *m_plotResized = nullptr;
    QTimer *m_progressTimer = nullptr;
    bool m_updating = false;
    // The window was left since the history shown was read: coming back reads a short period again.
    bool m_leftSinceRead = false;
};
