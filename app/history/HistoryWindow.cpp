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

struct HistoryWindow::Job
{
    std::atomic<bool> cancelled = false;
    std::atomic<qsizetype> done = 0;
    std::atomic<qsizetype> total = 0;
    std::unique_ptr<History> result;
    QString error;
};

namespace {

constexpr int periodDays[] = { 7, 30, 90, 365 };

// A history of years holds thousands of days and their foods: one no longer shown is freed on a pool thread, so
// that a change of period does not wait for it.
void letGo(std::unique_ptr<History> history)
{
    if (history)
        QThreadPool::globalInstance()->start([gone = history.release()] { delete gone; });
}

// The summary's bar cell, kept inside its own column: here other columns follow it.
class PercentCell : public TextFieldCellRDA
{
public:
    using TextFieldCellRDA::TextFieldCellRDA;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        TextFieldCellRDA::paint(painter, option, index);
        painter->restore();
    }
};

// The work of one period; on the GUI thread for a short one, on a thread of its own for a long one.
std::unique_ptr<History> compute(const HistorySource &source, const Bundle &bundle, QDate from, QDate to,
    std::atomic<bool> *cancelled, std::atomic<qsizetype> *done, std::atomic<qsizetype> *total, QString *error)
{
    QList<DayValue> values;
    if (!source.read(from, to, values, error))
        return nullptr;
    auto history = std::make_unique<History>(bundle);
    const bool finished = history->load(from, to, values, [&](qsizetype d, qsizetype t) {
        if (done)
            *done = d;
        if (total)
            *total = t;
        return !cancelled || !*cancelled;
    });
    return finished ? std::move(history) : nullptr;
}

} // namespace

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
    int tableWidth = table->frameWidth() * 2 + table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < HistoryTableModel::ColumnCount; ++column)
        tableWidth += header->sectionSize(column);
    m_ui->splitter->setSizes({ width() - tableWidth, tableWidth });

    m_dayNotes = new DayNotesHistory(m_ui->splitter, this);
    // The weight chart under the nutrients' takes its days' scale: a day stands at one place in both.
    m_dayNotes->chart()->setTimeSpan([this] { return weightChartSpan(); });
    connect(m_ui->chart->chart(), &QChart::plotAreaChanged, m_dayNotes->chart(), qOverload<>(&QWidget::update));
    connect(m_dayNotes, &DayNotesHistory::dayRequested, this, &HistoryWindow::showDay);
    // The chart's text alternative, the table of its figures, is the next stop after it: stacking the day notes under
    // the chart and the table moved them in the focus chain.
    QWidget::setTabOrder(m_ui->chart, m_ui->nutrientTable);
    QWidget::setTabOrder(m_ui->nutrientTable, m_ui->sourcesTable);

    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(50);
    connect(m_progressTimer, &QTimer::timeout, this, [this] {
        if (!m_job)
            return;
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
    m_ui->fromEdit->setKeyboardTracking(false);
    m_ui->toEdit->setKeyboardTracking(false);
    auto *close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, [this] {
        if (isComputing())
            cancel();
        else
            QWidget::close();
    });
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);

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
    for (QThread *thread : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        thread->wait();
}

void HistoryWindow::install(const HistoryFeed &feed)
{
    HistoryMenu::install(
        feed, [feed] { showFor(feed); }, [feed] { showReport(feed); });
}

void HistoryWindow::showFor(const HistoryFeed &feed)
{
    QMainWindow *window = feed.window;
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

void HistoryWindow::showReport(const HistoryFeed &feed)
{
    QMainWindow *window = feed.window;
    ReportDialog::Input input;
    const HistorySource source = feed.days();
    input.read = [source](QDate from, QDate to, QList<DayValue> &values, QString *error) {
        return source.read(from, to, values, error);
    };
    input.bundle = feed.bundle;
    input.dailyValues = feed.dailyValues();
    input.preset = feed.dailyValuePreset();
    input.aims = feed.dailyValueAims();
    // The history window's nutrients, when it is open.
    if (auto *history = window->findChild<HistoryWindow *>(); history && history->isVisible())
        input.charted = history->chartedNutrients();
    ReportDialog dialog(std::move(input), window);
    connect(&dialog, &ReportDialog::saved, feed.window, [window = feed.window](const QString &path) {
        window->showStatus(tr("Saved the report as %1.").arg(QDir::toNativeSeparators(path)));
    });
    dialog.exec();
}

void HistoryWindow::setPeriod(Period period)
{
    m_ui->periodCombo->setCurrentIndex(period);
}

void HistoryWindow::setRange(QDate from, QDate to)
{
    {
        const QSignalBlocker blocker(m_ui->periodCombo);
        m_ui->periodCombo->setCurrentIndex(Chosen);
    }
    m_updating = true;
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
    const auto inWeights = [&](QPointF point) {
        return weights->mapFrom(this, chart->mapTo(this, chart->mapFromScene(chart->chart()->mapToScene(point)))).x();
    };
    return { double(inWeights(plot.topLeft())), double(inWeights(plot.topRight())) };
}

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

    if (from.daysTo(to) + 1 <= threadedDays) {
        QString error;
        showHistory(compute(source, m_bundle, from, to, nullptr, nullptr, nullptr, &error), error);
        return;
    }

    auto job = std::make_shared<Job>();
    m_job = job;
    const Bundle bundle = m_bundle;
    QThread *thread = QThread::create([job, source, bundle, from, to] {
        job->result = compute(source, bundle, from, to, &job->cancelled, &job->done, &job->total, &job->error);
    });
    thread->setParent(this);
    connect(thread, &QThread::finished, this, [this, job, thread] {
        thread->deleteLater();
        if (m_job != job)
            return;
        m_job.reset();
        m_progressTimer->stop();
        m_ui->progressBar->hide();
        m_ui->cancelButton->hide();
        if (!job->cancelled)
            showHistory(std::move(job->result), job->error);
    });
    m_ui->summaryLabel->setText(tr("Reading %1 days\u2026").arg(from.daysTo(to) + 1));
    m_ui->progressBar->setRange(0, 0);
    m_ui->progressBar->show();
    m_ui->cancelButton->show();
    m_progressTimer->start();
    thread->start();
}

void HistoryWindow::cancel()
{
    if (!m_job)
        return;
    // The thread ends at its next batch of days and is let go; what it finds is not shown.
    m_job->cancelled = true;
    m_job.reset();
    m_progressTimer->stop();
    m_ui->progressBar->hide();
    m_ui->cancelButton->hide();
    m_ui->summaryLabel->setText(tr("Cancelled: nothing is shown for this period."));
    std::unique_ptr<History> previous = std::move(m_history);
    m_model->setHistory(History(m_bundle), m_dailyValues);
    m_dayNotes->setHistory(nullptr, m_feed.weightUnit());
    updateChart();
    updateSources();
    letGo(std::move(previous));
}

void HistoryWindow::showHistory(std::unique_ptr<History> history, const QString &error)
{
    std::unique_ptr<History> previous = std::exchange(m_history, std::move(history));
    if (m_history)
        m_model->setHistory(*m_history, m_dailyValues);
    else
        m_model->setHistory(History(m_bundle), m_dailyValues);
    m_sorted->invalidate();
    m_dayNotes->setHistory(m_history.get(), m_feed.weightUnit(), m_earlierWeights);
    updateChart();
    updateSources();
    updateSummary(error);
    letGo(std::move(previous));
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
        selection.select(row, row.siblingAtColumn(HistoryTableModel::ColumnCount - 1));
    }
    m_ui->nutrientTable->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!nutrients.isEmpty())
        m_ui->nutrientTable->selectionModel()->setCurrentIndex(
            m_sorted->mapFromSource(m_model->index(nutrients.first(), 0)), QItemSelectionModel::NoUpdate);
}

QList<int> HistoryWindow::chartedNutrients() const
{
    QList<int> nutrients;
    for (const QModelIndex &row : m_ui->nutrientTable->selectionModel()->selectedRows())
        nutrients.append(m_sorted->mapToSource(row).row());
    std::sort(nutrients.begin(), nutrients.end());
    return nutrients;
}

void HistoryWindow::updateChart()
{
    const QDate from = m_ui->fromEdit->date();
    const QDate to = m_ui->toEdit->date();
    const bool percent = m_ui->scaleCombo->currentIndex() == 0;
    QList<HistoryChart::Line> lines;
    QStringList withoutTarget;
    QStringList units;
    for (int n : chartedNutrients()) {
        const float target = m_dailyValues[size_t(n)];
        if (percent && !(target > 0.0f)) {
            withoutTarget.append(NutrientTable::shownName(n));
            continue;
        }
        HistoryChart::Line line;
        line.name = NutrientTable::shownName(n);
        line.unit = percent ? u"%"_qs : NutrientTable::unit(n);
        const auto scaled = [&](float amount) { return percent ? amount / target * 100.0f : amount; };
        if (m_history) {
            for (const HistoryDay &day : m_history->days()) {
                if (day.entries > 0) {
                    line.points.append({ day.date, scaled(day.totals[size_t(n)]) });
                    if (day.coverage.hasUnknown(n))
                        line.unknownOnDay.insert(day.date, day.coverage.description(n, tr("the day's weight")));
                }
            }
            line.average = scaled(m_history->averages()[size_t(n)]);
            line.unknown = m_history->coverage().description(n, tr("the period's weight"));
        }
        if (target > 0.0f)
            line.dailyValue = percent ? 100.0f : target;
        if (!units.contains(line.unit))
            units.append(line.unit);
        lines.append(line);
    }

    QString note;
    if (chartedNutrients().isEmpty())
        note = tr("Select nutrients in the table to chart them");
    else if (!withoutTarget.isEmpty())
        note = tr("%1: no daily value, shown only as an amount").arg(withoutTarget.join(u", "_qs));
    else if (m_history && m_history->loggedDays() == 0)
        note = tr("No day of this period logs anything");
    m_ui->chart->setLines(from, to, lines, percent ? tr("% of daily value") : units.join(u", "_qs), note);
}

void HistoryWindow::updateSources()
{
    // The nutrient the table stands on, else the first one charted.
    const QModelIndex current = m_ui->nutrientTable->selectionModel()->currentIndex();
    const QList<int> charted = chartedNutrients();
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
    QByteArray png;
    QBuffer buffer(&png);
    QString reason;
    if (!buffer.open(QIODevice::WriteOnly) || !m_ui->chart->image().save(&buffer, "PNG"))
        reason = tr("the chart could not be made into a PNG image");
    else if (WholeFile::write(path, png, &reason))
        return true;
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
    if (m_leftSinceRead && !isComputing() && m_ui->fromEdit->date().daysTo(m_ui->toEdit->date()) + 1 <= threadedDays)
        refresh();
}
