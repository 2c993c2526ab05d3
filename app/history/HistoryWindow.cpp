// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryWindow.h"

#include "views/WeightChart.h"

#include "app/desktop/ScreenFit.h"
#include "app/history/DayNotesHistory.h"
#include "app/history/HistoryMenu.h"
#include "app/history/HistorySource.h"
#include "app/history/HistoryTableModel.h"
#include "app/history/ReportDialog.h"
#include "app/history/TopSourcesModel.h"
#include "app/windows/MainWindow.h"
#include "model/base/WholeFile.h"
#include "views/ChartRuns.h"
#include "views/HistoryChart.h"
#include "views/TextFieldCellRDA.h"

#include "ui_HistoryWindow.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <cmath>
#include <utility>

// What a period's work hands to the GUI thread: the history and everything the window shows of it, made.
struct HistoryWindow::Result
{
    // Null when the days could not be read or the work was stopped; the table and the chart are
    // then empty too. showResult() goes by this pointer, not by the error text.
    std::shared_ptr<const History> history;
    HistoryTableModel::Figures table;
    Chart chart;
    // Kept with the chart so that showResult() can tell whether the lines still match what the
    // window asks for by then.
    ChartRequest request;
    QString error;
};

// Shared by the window and its thread, so it outlives whichever lets go first. The atomics are
// used by both while the thread runs; the result is plain data, written by the thread and read
// only after its finished signal.
struct HistoryWindow::Job
{
    std::atomic<bool> cancelled = false;
    std::atomic<qsizetype> done = 0;
    std::atomic<qsizetype> total = 0;
    Result result;
};

// Has no flag to stop it: a chart job that is no longer wanted runs to its end, and its lines are
// dropped because m_chartJob no longer points to it.
struct HistoryWindow::ChartJob
{
    ChartRequest request;
    Chart chart;
};

namespace {

// Indexed by the period combo's index, so the order must match the combo's entries. Chosen has no
// length here and must be ruled out before the lookup.
constexpr int periodDays[] = { 7, 30, 90, 365 };

// A history of years holds thousands of days and their foods: one no longer shown is freed on a pool thread, so
// that a change of period does not wait for it.
void letGo(std::shared_ptr<const History> history)
{
    // The pointer is moved into the task, so this thread keeps no share of it. If a chart thread
    // still holds the history, whoever lets go last frees it.
    if (history)
        QThreadPool::globalInstance()->start([gone = std::move(history)]() mutable { gone.reset(); });
}

// The summary's bar cell, kept inside its own column: here other columns follow it.
class PercentCell : public TextFieldCellRDA
{
public:
    using TextFieldCellRDA::TextFieldCellRDA;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The clip must not leak into the cells painted next, hence the save and restore.
        // Intersecting keeps whatever clip the painter already had.
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        TextFieldCellRDA::paint(painter, option, index);
        painter->restore();
    }
};

} // namespace

// The bundle is taken from m_feed because the parameter has been moved from by then. This needs
// m_feed to be declared before m_bundle, since members are initialised in the order of their
// declaration.
HistoryWindow::HistoryWindow(HistoryFeed feed, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_feed(std::move(feed))
    , m_bundle(m_feed.bundle)
    , m_ui(std::make_unique<Ui::HistoryWindow>())
{
    m_ui->setupUi(this);
    setWindowTitle(tr("History"));

    m_model = new HistoryTableModel(this);
    m_sorted = new QSortFilterProxyModel(this);
    // From here on the view's rows are the proxy's. Whatever needs a nutrient's number must map
    // through mapToSource(), and whatever selects a nutrient through mapFromSource().
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(HistoryTableModel::SortRole);
    QTableView *table = m_ui->nutrientTable;
    table->setModel(m_sorted);
    table->setItemDelegateForColumn(HistoryTableModel::PercentColumn, new PercentCell(table));
    // Lowest first: what the diary lacks is what the table is for.
    table->sortByColumn(HistoryTableModel::PercentColumn, Qt::AscendingOrder);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    QHeaderView *header = table->horizontalHeader();
    // Low rows are in bold: the widest name is measured so.
    QFont bold = table->font();
    bold.setBold(true);
    header->resizeSection(
        HistoryTableModel::NutrientColumn, QFontMetrics(bold).horizontalAdvance(u"B5 (Pantothenic Acid)"_qs) + 24);
    header->resizeSection(
        HistoryTableModel::AverageColumn, table->fontMetrics().horizontalAdvance(u"  00000.00 kcal"_qs) + 16);
    header->resizeSection(
        HistoryTableModel::PercentColumn, table->fontMetrics().horizontalAdvance(u"% of daily value"_qs) + 24);
    header->resizeSection(
        HistoryTableModel::DaysColumn, table->fontMetrics().horizontalAdvance(u"Days at or above"_qs) + 24);
    m_sources = new TopSourcesModel(this);
    QTableView *sources = m_ui->sourcesTable;
    sources->setModel(m_sources);
    sources->verticalHeader()->setDefaultSectionSize(sources->fontMetrics().height() + 6);
    sources->horizontalHeader()->setSectionResizeMode(TopSourcesModel::FoodColumn, QHeaderView::Stretch);
    for (int column : { TopSourcesModel::AmountColumn, TopSourcesModel::ShareColumn })
        sources->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_ui->chartSplitter->setStretchFactor(0, 3);
    m_ui->chartSplitter->setStretchFactor(1, 1);
    // About five of the sources in view, the chart above them as tall as it can be.
    m_ui->chartSplitter->setSizes({ 3000, sources->verticalHeader()->defaultSectionSize() * 6 + 4 });
    m_ui->splitter->setStretchFactor(0, 1);
    m_ui->splitter->setStretchFactor(1, 0);
    // Adds up the frame, the scroll bar and the columns, so that the table opens at the width that
    // shows them all and the charts get what is left of the window.
    int tableWidth = table->frameWidth() * 2 + table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < HistoryTableModel::ColumnCount; ++column)
        tableWidth += header->sectionSize(column);
    m_ui->splitter->setSizes({ width() - tableWidth, tableWidth });

    m_dayNotes = new DayNotesHistory(m_ui->splitter, this);
    // The weight chart under the nutrients' takes its days' scale: a day stands at one place in both.
    m_dayNotes->chart()->setTimeSpan([this] { return weightChartSpan(); });
    // The weight chart asks weightChartSpan() for its scale, which depends on this plot area, so
    // it has to be painted again whenever the area moves.
    connect(m_ui->chart->chart(), &QChart::plotAreaChanged, m_dayNotes->chart(), qOverload<>(&QWidget::update));
    // Each change of size that needs new lines starts the wait over, so that dragging the window's
    // edge makes the lines once, 150 ms after the last change, and not at every step.
    m_plotResized = new QTimer(this);
    m_plotResized->setSingleShot(true);
    m_plotResized->setInterval(150);
    connect(m_plotResized, &QTimer::timeout, this, &HistoryWindow::updateChart);
    connect(m_ui->chart->chart(), &QChart::plotAreaChanged, this, &HistoryWindow::plotResized);
    connect(m_dayNotes, &DayNotesHistory::dayRequested, this, &HistoryWindow::showDay);
    // The chart's text alternative, the table of its figures, is the next stop after it: stacking the day notes under
    // the chart and the table moved them in the focus chain.
    QWidget::setTabOrder(m_ui->chart, m_ui->nutrientTable);
    QWidget::setTabOrder(m_ui->nutrientTable, m_ui->sourcesTable);

    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(50);
    // The thread only stores its counts and the window looks at them 20 times a second, so a fast
    // read cannot flood the event loop with signals.
    connect(m_progressTimer, &QTimer::timeout, this, [this] {
        if (!m_job)
            return;
        // The total is 0 until the load first reports, and a maximum of 0 would show the bar as
        // busy, hence at least 1.
        m_ui->progressBar->setMaximum(int(std::max<qsizetype>(1, m_job->total)));
        m_ui->progressBar->setValue(int(m_job->done));
    });

    connect(m_ui->periodCombo, &QComboBox::currentIndexChanged, this, &HistoryWindow::periodChanged);
    connect(m_ui->fromEdit, &QDateEdit::dateChanged, this, &HistoryWindow::rangeEdited);
    connect(m_ui->toEdit, &QDateEdit::dateChanged, this, &HistoryWindow::rangeEdited);
    connect(m_ui->scaleCombo, &QComboBox::currentIndexChanged, this, &HistoryWindow::updateChart);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HistoryWindow::updateChart);
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &HistoryWindow::updateSources);
    connect(m_ui->chart, &HistoryChart::dayActivated, this, &HistoryWindow::showDay);
    connect(m_ui->saveChartButton, &QPushButton::clicked, this, &HistoryWindow::saveChartAs);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &HistoryWindow::cancel);
    // Without keyboard tracking dateChanged comes once the date is entered. Otherwise each typed
    // digit would read a period and could drag the other end along.
    m_ui->fromEdit->setKeyboardTracking(false);
    m_ui->toEdit->setKeyboardTracking(false);
    // Escape stops a running read first and closes the window only when nothing is being computed,
    // so leaving a long read this way takes two presses.
    auto *close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, [this] {
        if (isComputing())
            cancel();
        else
            QWidget::close();
    });
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);

    // The flag keeps periodChanged() from reading while the combo is set. The one first read comes
    // from the call at the end, when the nutrient to chart is already selected and goes into its
    // request.
    m_updating = true;
    m_ui->periodCombo->setCurrentIndex(Last30);
    m_updating = false;
    chartNutrients({ 0 });
    periodChanged();
}

HistoryWindow::~HistoryWindow()
{
    // Every thread still running has been told to stop; each ends at its next batch of days.
    if (m_job)
        m_job->cancelled = true;
    // The threads are direct children of the window, including those of cancelled jobs and the
    // chart threads, which m_job does not know. Destroying a QThread that still runs aborts the
    // program, so each is waited for.
    for (QThread *thread : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        thread->wait();
}

void HistoryWindow::install(const HistoryFeed &feed)
{
    // Both actions hold their own copy of the feed, so they do not depend on the caller's object
    // living on.
    HistoryMenu::install(
        feed, [feed] { showFor(feed); }, [feed] { showReport(feed); });
}

void HistoryWindow::showFor(const HistoryFeed &feed)
{
    QMainWindow *window = feed.window;
    // A main window has one history window, found among its children. A new one has read its
    // period in the constructor; one that exists is read again, since the days may have changed.
    auto *shown = window->findChild<HistoryWindow *>();
    if (!shown) {
        shown = new HistoryWindow(feed, window);
        connect(shown, &HistoryWindow::dayRequested, window, feed.showDay);
        // Quit, Preferences… and the rest work from here too.
        shown->addActions(feed.window->applicationActions());
        ScreenFit::fit(shown);
    } else
        shown->refresh();
    shown->show();
    shown->raise();
    shown->activateWindow();
}

ReportDialog::Input HistoryWindow::reportInput(const HistoryFeed &feed)
{
    ReportDialog::Input input;
    // Taken once, on the GUI thread, and copied into the three functions, so that the count, the
    // whole read and the read in batches all work from the same in-memory days.
    const HistorySource source = feed.days();
    input.read = [source](QDate from, QDate to, QList<DayValue> &values, QString *error) {
        return source.read(from, to, values, error);
    };
    input.readEach = [source](QDate from, QDate to, const std::function<bool(QList<DayValue> &)> &take,
                         QString *error) { return source.readEach(from, to, take, error); };
    input.dayCount = [source](QDate from, QDate to) { return source.dayCount(from, to); };
    input.bundle = feed.bundle;
    input.dailyValues = feed.dailyValues();
    input.preset = feed.dailyValuePreset();
    input.aims = feed.dailyValueAims();
    // The history window's nutrients, when it is open.
    if (auto *history = feed.window->findChild<HistoryWindow *>(); history && history->isVisible())
        input.charted = history->chartedNutrients();
    return input;
}

void HistoryWindow::showReport(const HistoryFeed &feed)
{
    QMainWindow *window = feed.window;
    ReportDialog dialog(reportInput(feed), window);
    connect(&dialog, &ReportDialog::saved, feed.window, [window = feed.window](const QString &path) {
        window->showStatus(tr("Saved the report as %1.").arg(QDir::toNativeSeparators(path)));
    });
    // Runs until the dialog is closed, so it can live on the stack.
    dialog.exec();
}

void HistoryWindow::setPeriod(Period period)
{
    // The read follows from the combo's signal. Setting the period that is already chosen emits
    // none and so reads nothing.
    m_ui->periodCombo->setCurrentIndex(period);
}

// The blocker holds back periodChanged() and the flag holds back rangeEdited(), so that the two
// dates cause one read, at the end. The ends are taken as given, without the reordering of
// rangeEdited(), so from should not be after to.
void HistoryWindow::setRange(QDate from, QDate to)
{
    {
        const QSignalBlocker blocker(m_ui->periodCombo);
        m_ui->periodCombo->setCurrentIndex(Chosen);
    }
    m_updating = true;
    // periodChanged() normally enables the two fields, but its signal is blocked here.
    m_ui->fromEdit->setEnabled(true);
    m_ui->toEdit->setEnabled(true);
    m_ui->fromEdit->setDate(from);
    m_ui->toEdit->setDate(to);
    m_updating = false;
    refresh();
}

void HistoryWindow::periodChanged()
{
    if (m_updating)
        return;
    const int period = m_ui->periodCombo->currentIndex();
    const bool chosen = period == Chosen;
    m_ui->fromEdit->setEnabled(chosen);
    m_ui->toEdit->setEnabled(chosen);
    if (!chosen) {
        const QDate today = QDate::currentDate();
        m_updating = true;
        m_ui->toEdit->setDate(today);
        // Both ends belong to the period, hence the 1: for 7 days up to the 10th, addDays(-6)
        // gives the 4th. The flag keeps the two setDate() calls from each starting a read.
        m_ui->fromEdit->setDate(today.addDays(1 - periodDays[period]));
        m_updating = false;
    }
    refresh();
}

void HistoryWindow::rangeEdited()
{
    if (m_updating)
        return;
    // The other end follows, so that the range never runs backwards.
    m_updating = true;
    // The end that was edited wins. With the 1st to the 10th shown, moving the start to the 12th
    // makes both ends the 12th; with the 8th to the 10th, moving the end to the 5th makes both the
    // 5th. The flag stops the nested signal from coming back here.
    if (sender() == m_ui->fromEdit && m_ui->fromEdit->date() > m_ui->toEdit->date())
        m_ui->toEdit->setDate(m_ui->fromEdit->date());
    else if (m_ui->fromEdit->date() > m_ui->toEdit->date())
        m_ui->fromEdit->setDate(m_ui->toEdit->date());
    m_updating = false;
    refresh();
}

std::pair<double, double> HistoryWindow::weightChartSpan() const
{
    HistoryChart *chart = m_ui->chart;
    const QRectF plot = chart->chart()->plotArea();
    WeightChart *weights = m_dayNotes->chart();
    // Goes from the chart's coordinates to the scene, to the chart's widget, up to this window and
    // down into the weight chart. The window is the ancestor that both widgets share, which
    // mapTo() and mapFrom() require.
    const auto inWeights = [&](QPointF point) {
        return weights->mapFrom(this, chart->mapTo(this, chart->mapFromScene(chart->chart()->mapToScene(point)))).x();
    };
    return { double(inWeights(plot.topLeft())), double(inWeights(plot.topRight())) };
}

// Uses its arguments alone, so it runs the same on the GUI thread, with no job, and on a worker. A
// failed read returns an error and no history; a stopped load returns neither; only a finished
// load fills the table and the chart.
HistoryWindow::Result HistoryWindow::compute(
    const HistorySource &source, const Bundle &bundle, const ChartRequest &request, Job *job)
{
    Result result;
    result.request = request;
    QList<DayValue> values;
    if (!source.read(request.from, request.to, values, &result.error))
        return result;
    auto history = std::make_shared<History>(bundle);
    // Called by the load as it goes: it publishes the progress and returns false to stop. The
    // cancelled flag is looked at only here, so a cancel during the read above takes effect once
    // the load begins to report.
    const bool finished = history->load(request.from, request.to, values, [job](qsizetype done, qsizetype total) {
        if (!job)
            return true;
        job->done = done;
        job->total = total;
        return !job->cancelled;
    });
    if (!finished)
        return result;
    // Everything the window shows of the period is made here, so that only what is finished reaches the window.
    result.table = HistoryTableModel::figuresOf(*history, request.dailyValues);
    result.chart = chartOf(history.get(), request);
    // Moved only now, because the two lines above still read the history through this pointer.
    result.history = std::move(history);
    return result;
}

// Stops what is running, then takes the daily values and aims afresh. The daily values must be set
// before chartRequest(), which copies them into the request.
void HistoryWindow::refresh()
{
    m_leftSinceRead = false;
    cancel();
    const QDate from = m_ui->fromEdit->date();
    const QDate to = m_ui->toEdit->date();
    m_dailyValues = m_feed.dailyValues();
    m_model->setAims(m_feed.dailyValueAims());
    const HistorySource source = m_feed.days();
    // The table of days alone, read at once: the trend of the period's weights starts from every weight before it.
    m_earlierWeights = source.weightsBefore(from);

    const ChartRequest request = chartRequest();
    // Both ends count, so a range from a day to itself is 1 day. Up to threadedDays the work is
    // done right here and the window is up to date when this returns; a longer period is read on a
    // thread.
    if (from.daysTo(to) + 1 <= threadedDays) {
        showResult(compute(source, m_bundle, request, nullptr));
        return;
    }

    m_chartJob.reset();
    auto job = std::make_shared<Job>();
    m_job = job;
    // The thread gets copies of the source, the bundle and the request and a share of the job, and
    // nothing of the window, which may change freely meanwhile.
    QThread *thread = QThread::create(
        [job, source, bundle = m_bundle, request] { job->result = compute(source, bundle, request, job.get()); });
    // Makes the thread a child, which is how the destructor finds it to wait for it.
    thread->setParent(this);
    // With the window as context this runs on the GUI thread. The thread is disposed of before the
    // test, so that a thread whose job was dropped goes too.
    connect(thread, &QThread::finished, this, [this, job, thread] {
        thread->deleteLater();
        // Another job, or none, means this one was cancelled or replaced. The progress bar and the
        // button then belong to the newer read and must be left alone.
        if (m_job != job)
            return;
        m_job.reset();
        m_progressTimer->stop();
        m_ui->progressBar->hide();
        m_ui->cancelButton->hide();
        if (!job->cancelled)
            showResult(std::move(job->result));
    });
    m_ui->summaryLabel->setText(tr("Reading %1 days\u2026").arg(from.daysTo(to) + 1));
    // An empty range shows the bar as busy until the timer brings the first figures.
    m_ui->progressBar->setRange(0, 0);
    m_ui->progressBar->show();
    m_ui->cancelButton->show();
    m_progressTimer->start();
    // Started only when the finished signal is connected, since a thread that ended before that
    // would never be collected.
    thread->start();
}

void HistoryWindow::cancel()
{
    // With no read running the history shown stays, and only a pending chart is dropped. Stopping
    // a read, in contrast, clears the window below, because its dates already name the new period.
    if (!m_job) {
        // The lines of a history still shown are made again when asked for.
        m_chartJob.reset();
        return;
    }
    // The thread ends at its next batch of days and is let go; what it finds is not shown.
    m_job->cancelled = true;
    // Let go before the window is cleared, so that the thread's finished signal finds that its job
    // is no longer the current one.
    m_job.reset();
    m_progressTimer->stop();
    m_ui->progressBar->hide();
    m_ui->cancelButton->hide();
    m_chartJob.reset();
    m_ui->summaryLabel->setText(tr("Cancelled: nothing is shown for this period."));
    // Taken out of m_history first, so that updateChart() and updateSources() below see no history
    // and draw empty. It is kept until the day notes, which were given a bare pointer to it, have
    // been handed null.
    std::shared_ptr<const History> previous = std::move(m_history);
    m_model->setHistory(History(m_bundle), m_dailyValues);
    m_dayNotes->setHistory(nullptr, m_feed.weightUnit());
    updateChart();
    updateSources();
    letGo(std::move(previous));
}

void HistoryWindow::showResult(Result result)
{
    // The old history stays alive in this function while the day notes move from its pointer to
    // the new one; it is let go only at the end.
    std::shared_ptr<const History> previous = std::exchange(m_history, std::move(result.history));
    if (m_history)
        m_model->setFigures(result.table);
    else
        m_model->setHistory(History(m_bundle), m_dailyValues);
    // The order of the percentages depends on the aims as well as on the figures, and setAims()
    // announces no change.
    m_sorted->invalidate();
    m_dayNotes->setHistory(m_history.get(), m_feed.weightUnit(), m_earlierWeights);
    // The lines came made for the chart as it was asked for; a change of the nutrients or the scale meanwhile, or a
    // plot grown wider, makes them again.
    const ChartRequest now = chartRequest();
    // Lines made for 800 columns still serve a plot of 600, but not one of 1000. That is why
    // sameLines() leaves the columns out and they are compared here by size.
    if (m_history && now.sameLines(result.request) && result.request.columns >= now.columns)
        showChart(result.chart, result.request);
    else
        updateChart();
    updateSources();
    updateSummary(result.error);
    letGo(std::move(previous));
    // Comes last, when the table, the charts, the sources and the summary all belong to the same
    // period.
    emit shown();
}

void HistoryWindow::updateSummary(const QString &error)
{
    if (!m_history) {
        m_ui->summaryLabel->setText(tr("The diary could not be read: %1").arg(error));
        return;
    }
    const qsizetype days = m_history->daysInRange();
    const qsizetype logged = m_history->loggedDays();
    QString text = tr("%1 to %2: %3 of %4 days logged.")
                       .arg(m_history->from().toString(Qt::ISODate), m_history->to().toString(Qt::ISODate))
                       .arg(logged)
                       .arg(days);
    // With 22 of 30 days logged the sentence names the 8 left out. It is dropped when each day is
    // logged, as none is left out, and when none is, as there is no average.
    if (logged > 0 && logged < days)
        text += u' '
            + tr("The averages are over the logged days; the %1 without entries are left out, not counted as zero.")
                  .arg(days - logged);
    m_ui->summaryLabel->setText(text);
}

void HistoryWindow::chartNutrients(const QList<int> &nutrients)
{
    QItemSelection selection;
    for (int n : nutrients) {
        const QModelIndex row = m_sorted->mapFromSource(m_model->index(n, 0));
        // Spans the first to the last column, because selectedRows(), which chartedNutrients()
        // reads, returns only rows that are selected in full.
        selection.select(row, row.siblingAtColumn(HistoryTableModel::ColumnCount - 1));
    }
    // One call replaces the whole selection, so the chart is not made again for each nutrient. An
    // empty list clears the selection and leaves the current row where it was.
    m_ui->nutrientTable->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    // Moves the current row without touching the selection just made; updateSources() follows the
    // current row.
    if (!nutrients.isEmpty())
        m_ui->nutrientTable->selectionModel()->setCurrentIndex(
            m_sorted->mapFromSource(m_model->index(nutrients.first(), 0)), QItemSelectionModel::NoUpdate);
}

QList<int> HistoryWindow::chartedNutrients() const
{
    QList<int> nutrients;
    for (const QModelIndex &row : m_ui->nutrientTable->selectionModel()->selectedRows())
        nutrients.append(m_sorted->mapToSource(row).row());
    // The selection comes in no useful order and the table can be sorted by any column. Ascending
    // numbers keep the lines in one order and let sameLines() compare the lists directly.
    std::sort(nutrients.begin(), nutrients.end());
    return nutrients;
}

bool HistoryWindow::ChartRequest::sameLines(const ChartRequest &other) const
{
    return from == other.from && to == other.to && nutrients == other.nutrients && percent == other.percent
        && dailyValues == other.dailyValues;
}

HistoryWindow::ChartRequest HistoryWindow::chartRequest() const
{
    ChartRequest request;
    request.from = m_ui->fromEdit->date();
    request.to = m_ui->toEdit->date();
    request.nutrients = chartedNutrients();
    request.percent = m_ui->scaleCombo->currentIndex() == 0;
    request.dailyValues = m_dailyValues;
    // Depends on the plot's present width, so two requests made before and after a resize can
    // differ in this alone.
    request.columns = m_ui->chart->plotColumns(request.from.daysTo(request.to) + 1);
    return request;
}

// Reads only its arguments, as it runs on worker threads as well as on the GUI thread. Without a
// history the lines have their names, units and daily values but no points.
HistoryWindow::Chart HistoryWindow::chartOf(const History *history, const ChartRequest &request)
{
    Chart chart;
    const bool percent = request.percent;
    // Half a day is added at each end, so a period of a single day spans 24 hours and not a width
    // of zero.
    const double start = double(ChartRuns::msecsOf(request.from)) - 12 * 3600 * 1000.0;
    const double end = double(ChartRuns::msecsOf(request.to)) + 12 * 3600 * 1000.0;
    QStringList withoutTarget;
    QStringList units;
    for (int n : request.nutrients) {
        const float target = request.dailyValues[size_t(n)];
        // A nutrient without a positive daily value has no percentage and would divide by zero
        // below. It is left out of the lines and named in the note instead.
        if (percent && !(target > 0.0f)) {
            withoutTarget.append(NutrientTable::shownName(n));
            continue;
        }
        HistoryChart::Line line;
        line.name = NutrientTable::shownName(n);
        line.unit = percent ? u"%"_qs : NutrientTable::unit(n);
        // An amount of 45 against a daily value of 60 becomes 75; on the amount scale it stays 45.
        const auto scaled = [&](float amount) { return percent ? amount / target * 100.0f : amount; };
        if (history) {
            for (const HistoryDay &day : history->days()) {
                // A day without entries gives no point at all, so that it does not pass for a day
                // with an intake of zero. The average below leaves such days out as well.
                if (day.entries > 0) {
                    line.points.append({ day.date, scaled(day.totals[size_t(n)]) });
                    if (day.coverage.hasUnknown(n))
                        line.unknownOnDay.insert(day.date, day.coverage.description(n, tr("the day's weight")));
                }
            }
            line.average = scaled(history->averages()[size_t(n)]);
            line.unknown = history->coverage().description(n, tr("the period's weight"));
        }
        // Over years the days are denser than the pixels: the runs come made for the plot's columns.
        if (request.columns > 0)
            line.runs = ChartRuns::of(line.points, start, end, request.columns);
        // On the percent scale the daily value is at 100 for each line; on the amount scale it is
        // at the nutrient's own figure, and a nutrient without one gets none.
        if (target > 0.0f)
            line.dailyValue = percent ? 100.0f : target;
        if (!units.contains(line.unit))
            units.append(line.unit);
        chart.lines.append(line);
    }

    // There is room for one note, so the first that applies wins: nothing selected, then nutrients
    // left out of the percent scale, then a period with nothing logged.
    if (request.nutrients.isEmpty())
        chart.note = tr("Select nutrients in the table to chart them");
    else if (!withoutTarget.isEmpty())
        chart.note = tr("%1: no daily value, shown only as an amount").arg(withoutTarget.join(u", "_qs));
    else if (history && history->loggedDays() == 0)
        chart.note = tr("No day of this period logs anything");
    chart.axisTitle = percent ? tr("% of daily value") : units.join(u", "_qs);
    return chart;
}

void HistoryWindow::updateChart()
{
    const ChartRequest request = chartRequest();
    // The lines of a long history are made on a thread of their own; the chart keeps those it has until they come.
    if (!m_history || m_history->daysInRange() <= threadedDays) {
        // Drops a chart still being made on a thread, which would otherwise replace this newer one
        // when it finishes.
        m_chartJob.reset();
        showChart(chartOf(m_history.get(), request), request);
        return;
    }
    auto job = std::make_shared<ChartJob>();
    job->request = request;
    // Replaces any earlier chart job. Several threads may run at once, but only the one whose job
    // is still here gets to show its lines.
    m_chartJob = job;
    // The thread holds its own share of the history, so a change of period in the meantime cannot
    // free it while the lines are being made.
    QThread *thread
        = QThread::create([job, history = m_history] { job->chart = chartOf(history.get(), job->request); });
    thread->setParent(this);
    connect(thread, &QThread::finished, this, [this, job, thread] {
        thread->deleteLater();
        if (m_chartJob != job)
            return;
        m_chartJob.reset();
        showChart(job->chart, job->request);
    });
    thread->start();
}

void HistoryWindow::showChart(const Chart &chart, const ChartRequest &request)
{
    // Remembered for plotResized(), which compares the plot's new width with what the shown lines
    // were made for.
    m_chartColumns = request.columns;
    m_ui->chart->setLines(request.from, request.to, chart.lines, chart.axisTitle, chart.note);
}

void HistoryWindow::plotResized()
{
    // A plot narrower than the columns draws them as they are; a wider one has them made again once it settles.
    if (m_history && !m_job && m_ui->chart->plotColumns(m_history->daysInRange()) > m_chartColumns
        && m_chartColumns > 0)
        m_plotResized->start();
}

void HistoryWindow::updateSources()
{
    // The nutrient the table stands on, else the first one charted.
    const QModelIndex current = m_ui->nutrientTable->selectionModel()->currentIndex();
    const QList<int> charted = chartedNutrients();
    // The current index is the proxy's and is mapped back to the nutrient's number; -1 stands for
    // no current row and nothing charted.
    const int nutrient
        = current.isValid() ? m_sorted->mapToSource(current).row() : (charted.isEmpty() ? -1 : charted.first());
    m_sources->setSources(m_history ? m_history->foods() : QList<HistoryFood>(), nutrient);
}

void HistoryWindow::showDay(QDate day)
{
    emit dayRequested(day);
}

bool HistoryWindow::saveChart(const QString &path, QString *error)
{
    // The image is made in memory first, so that a chart that cannot be encoded leaves a file
    // already at the path untouched.
    QByteArray png;
    QBuffer buffer(&png);
    QString reason;
    if (!buffer.open(QIODevice::WriteOnly) || !m_ui->chart->image().save(&buffer, "PNG"))
        reason = tr("the chart could not be made into a PNG image");
    else if (WholeFile::write(path, png, &reason))
        return true;
    // Both kinds of failure end here with their reason. The caller may pass null when only the
    // outcome matters.
    if (error)
        *error = tr("Could not save %1: %2").arg(path, reason);
    return false;
}

void HistoryWindow::saveChartAs()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Save Chart"),
        QDir::home().filePath(u"nutrient-history-%1.png"_qs.arg(m_ui->toEdit->date().toString(Qt::ISODate))),
        tr("PNG images (*.png)"));
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets one, while any suffix the user gave is kept; the contents
    // are PNG either way.
    if (QFileInfo(path).suffix().isEmpty())
        path += u".png"_qs;
    QString error;
    if (!saveChart(path, &error))
        QMessageBox::warning(this, tr("Save Chart"), error);
}

void HistoryWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Back from the main window, where the day may have changed: a short period is read again at once. Its first
    // activation, just after the window read its period, reads nothing again.
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        m_leftSinceRead = true;
        return;
    }
    // A longer period keeps its figures on return, since reading it again would clear the table
    // each time. A read that is already running is left to finish. refresh() resets the flag, so
    // one return causes one read.
    if (m_leftSinceRead && !isComputing() && m_ui->fromEdit->date().daysTo(m_ui->toEdit->date()) + 1 <= threadedDays)
        refresh();
}
