// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/ReportDialog.h"

#include "app/windows/DayRangeEdits.h"
#include "app/windows/ProgressWork.h"
#include "model/day/History.h"
#include "model/exchange/CsvExport.h"
#include "model/search/NutrientRanking.h"
#include "views/ChartRuns.h"
#include "views/HistoryChart.h"
#include "views/ReportChart.h"
#include "views/ReportDocument.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

constexpr int periodDays[] = { 7, 30, 90 };

} // namespace

ReportDialog::ReportDialog(Input input, QWidget *parent)
    : QDialog(parent)
    , m_input(std::move(input))
{
    setWindowTitle(tr("Report"));
    m_period = new QComboBox(this);
    m_period->setObjectName(u"periodCombo"_qs);
    m_period->addItems({ tr("Last 7 days"), tr("Last 30 days"), tr("Last 90 days"), tr("Chosen days") });
    auto *dayRange = new DayRangeEdits(this);
    m_from = dayRange->from();
    m_to = dayRange->to();
    // A change of period sets both ends, and the summary follows once both are set.
    connect(dayRange, &DayRangeEdits::changed, this, [this] {
        if (!m_updating)
            updateSummary();
    });
    m_summary = new QLabel(this);
    m_summary->setObjectName(u"summaryLabel"_qs);
    m_summary->setWordWrap(true);

    auto *range = new QHBoxLayout;
    dayRange->addTo(range);
    auto *form = new QFormLayout;
    auto *periodLabel = new QLabel(tr("&Period:"), this);
    periodLabel->setBuddy(m_period);
    form->addRow(periodLabel, m_period);
    auto *fromLabel = new QLabel(tr("&Days:"), this);
    fromLabel->setBuddy(m_from);
    form->addRow(fromLabel, range);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_save = buttons->addButton(tr("&Save PDF\u2026"), QDialogButtonBox::AcceptRole);
    m_save->setObjectName(u"saveButton"_qs);
    m_save->setDefault(true);
    m_print = buttons->addButton(tr("&Print\u2026"), QDialogButtonBox::ActionRole);
    m_print->setObjectName(u"printButton"_qs);
    connect(m_save, &QPushButton::clicked, this, &ReportDialog::saveAs);
    connect(m_print, &QPushButton::clicked, this, &ReportDialog::printWithDialog);
    connect(buttons, &QDialogButtonBox::rejected, this, &ReportDialog::reject);

    auto *layout = new QVBoxLayout(this);
    auto *note
        = new QLabel(tr("Two pages to take to a dietitian or a doctor: every nutrient's average against its daily "
                        "value and upper limit, the lowest, the foods that gave most, and energy per day."),
            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(m_summary);
    layout->addStretch();
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 64);

    connect(m_period, &QComboBox::currentIndexChanged, this, &ReportDialog::periodChanged);
    m_period->setCurrentIndex(Last30);
    periodChanged();
}

ReportDialog::~ReportDialog()
{
    // A count still running reads the diary to its end; it is waited for, not shown.
    for (QThread *thread : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        thread->wait();
}

void ReportDialog::setPeriod(Period period)
{
    m_period->setCurrentIndex(period);
}

void ReportDialog::setRange(QDate from, QDate to)
{
    m_updating = true;
    m_period->setCurrentIndex(Chosen);
    m_from->setDate(from);
    m_to->setDate(std::max(from, to));
    m_updating = false;
    updateSummary();
}

QDate ReportDialog::from() const
{
    return m_from->date();
}

QDate ReportDialog::to() const
{
    return m_to->date();
}

void ReportDialog::periodChanged()
{
    const int period = m_period->currentIndex();
    const bool chosen = period == Chosen;
    m_from->setEnabled(chosen);
    m_to->setEnabled(chosen);
    if (!chosen && !m_updating) {
        const QDate today = QDate::currentDate();
        m_updating = true;
        m_to->setDate(today);
        m_from->setDate(today.addDays(1 - periodDays[period]));
        m_updating = false;
    }
    updateSummary();
}

namespace {

// The report's chart from a thread of the report's own: the chart is a widget, made and drawn on the GUI thread (which
// waits in the progress dialog's event loop meanwhile) with the thread's painter, while the thread waits for it; a
// step at a time, so that the GUI thread's loop turns between them. The page is the one painted on the GUI thread at
// once.
void paintChartOnGuiThread(QPainter *painter, const QRectF &target, QDate from, QDate to, const QList<ChartLine> &lines,
    const QString &axisTitle)
{
    QObject *gui = QCoreApplication::instance();
    if (!gui || QThread::currentThread() == gui->thread()) {
        ReportChart::paint(painter, target, from, to, lines, axisTitle);
        return;
    }
    // The runs of the lines are made here: a day's place on the axis is a conversion of local time, thousands of
    // them for years of days. Where the days are denser than the pixels, they are made for the target's width,
    // which the plot's is within.
    const double start = double(ChartRuns::msecsOf(from)) - 12 * 3600 * 1000.0;
    const double end = double(ChartRuns::msecsOf(to)) + 12 * 3600 * 1000.0;
    const QPaintDevice *device = painter->device();
    const int columns = HistoryChart::isDense(from.daysTo(to) + 1)
        ? int(std::ceil(target.width() * (device ? 96.0 / device->logicalDpiX() : 1.0)))
        : 0;
    QList<ChartLine> made = lines;
    for (ChartLine &line : made)
        line.runs = ChartRuns::of(line.points, start, end, columns);
    const auto onGuiThread = [gui](const std::function<void()> &step) {
        QMetaObject::invokeMethod(gui, step, Qt::BlockingQueuedConnection);
    };
    std::unique_ptr<ReportChart::Steps> steps;
    onGuiThread([&] {
        steps = std::make_unique<ReportChart::Steps>();
        steps->make(device, target);
    });
    onGuiThread([&] { steps->setLines(from, to, made, axisTitle); });
    onGuiThread([&] {
        steps->render(painter, target);
        steps.reset();
    });
}

// What a count of the chosen days finds: the days that log something, or why the diary could not be read.
struct DayCount
{
    bool read = false;
    QString error;
    qsizetype logged = 0;
};

DayCount countDays(const ReportDialog::Input &input, QDate from, QDate to)
{
    DayCount count;
    QList<DayValue> values;
    if (!input.read || !input.read(from, to, values, &count.error))
        return count;
    // A day that is only a stored empty record logs nothing; counting its entries needs no food data.
    History history { Bundle(QString()) };
    history.load(from, to, values);
    count.read = true;
    count.logged = history.loggedDays();
    return count;
}

} // namespace

void ReportDialog::updateSummary()
{
    const QDate first = from();
    const QDate last = to();
    const qint64 days = first.daysTo(last) + 1;
    const quint64 generation = ++m_countGeneration;
    m_counting = false;
    const auto show = [this, first, last, days](const DayCount &count) {
        m_counting = false;
        m_save->setEnabled(count.read);
        m_print->setEnabled(count.read);
        if (!count.read) {
            m_summary->setText(tr("The diary could not be read: %1").arg(count.error));
            return;
        }
        m_summary->setText(tr("%1 to %2: %3 of %4 days logged.")
                               .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate))
                               .arg(count.logged)
                               .arg(days));
    };
    if (days <= countedAtOnce) {
        show(countDays(m_input, first, last));
        return;
    }
    // A long range is counted on a thread of its own; a count that a later change overtook is not shown.
    m_save->setEnabled(false);
    m_print->setEnabled(false);
    m_summary->setText(tr("Counting %1 days\u2026").arg(days));
    m_counting = true;
    auto count = std::make_shared<DayCount>();
    QThread *thread
        = QThread::create([count, input = m_input, first, last] { *count = countDays(input, first, last); });
    thread->setParent(this);
    connect(thread, &QThread::finished, this, [this, thread, count, generation, show] {
        thread->deleteLater();
        if (generation == m_countGeneration)
            show(*count);
    });
    thread->start();
}

std::optional<ReportDocument> ReportDialog::document(QString *error) const
{
    return documentOf(m_input, from(), to(), {}, error);
}

std::optional<ReportDocument> ReportDialog::documentOf(
    const Input &input, QDate from, QDate to, const History::Progress &progress, QString *error)
{
    // The figures are gathered as the days are read: thirty years hold no more than a batch of days at a time.
    QList<DayValue> values;
    DayFeed feed;
    qsizetype total = 0;
    QString why;
    if (input.readEach) {
        feed = [&input, from, to](const std::function<bool(QList<DayValue> &)> &take, QString *reason) {
            return input.readEach(from, to, take, reason);
        };
        total = input.dayCount ? input.dayCount(from, to) : 0;
    } else if (input.read && input.read(from, to, values, &why)) {
        feed = History::feedOf(values);
        total = values.size();
    }
    const ReportFigures::Basis basis { input.dailyValues, input.preset, &DailyValuePresets::standard(), input.aims,
        ReportDocument::chartedTotals(input.charted) };
    std::optional<ReportFigures> figures;
    if (feed)
        figures = ReportFigures::gather(feed, total, from, to, input.bundle, basis, progress, &why);
    if (!figures) {
        // Stopped by the progress, there is nothing to say.
        if ((!feed || !why.isEmpty()) && error)
            *error = tr("The diary could not be read: %1").arg(why);
        return std::nullopt;
    }
    ReportDocument document(*figures, QDate::currentDate());
    document.setChartPainter(&ReportChart::paint);
    document.setChartedNutrients(input.charted);
    document.setRichFoods([](int nutrient) { return NutrientRanking::everydayFoodsRichIn(nutrient, 3); });
    return document;
}

bool ReportDialog::savePdf(const QString &path, QString *error) const
{
    const std::optional<ReportDocument> report = document(error);
    const bool written = report
        && CsvExport::save(path, report->pdf(ReportDocument::pageSizeFor(ReportDocument::paperLocale())), error);
    if (written)
        emit saved(path);
    return written;
}

bool ReportDialog::saveWithProgress(const QString &path, QString *error)
{
    // The days are read, the figures made, the pages painted and the file written on a thread of their own, behind a
    // progress dialog that shows once the work has taken 300 ms and whose Cancel stops it between batches of days
    // and before the file is written: a cancelled report writes nothing. Only the charts, which are widgets, are
    // drawn here, when the pages ask for them.
    bool written = false;
    QString why;
    QProgressDialog progress(tr("Making the report\u2026"), tr("Cancel"), 0, 0, this);
    progress.setObjectName(u"reportProgress"_qs);
    progress.setMinimumDuration(300);
    const bool finished = ProgressWork::run(progress,
        [&written, &why, input = m_input, first = from(), last = to(), path](const ProgressWork::Report &report) {
            std::optional<ReportDocument> document = documentOf(input, first, last, report, &why);
            if (!document)
                return;
            document->setChartPainter(&paintChartOnGuiThread);
            const QByteArray pdf = document->pdf(ReportDocument::pageSizeFor(ReportDocument::paperLocale()));
            written = report(1, 1) && CsvExport::save(path, pdf, &why);
        });
    if (!finished && !written)
        return false;
    if (written)
        emit saved(path);
    else if (error)
        *error = why;
    return written;
}

bool ReportDialog::print(QPagedPaintDevice *device, QString *error) const
{
    const std::optional<ReportDocument> report = document(error);
    if (!report)
        return false;
    report->paint(device);
    return true;
}

void ReportDialog::setUpPrinter(QPrinter &printer)
{
    printer.setPageLayout(ReportDocument::pageLayout(ReportDocument::pageSizeFor(ReportDocument::paperLocale())));
    printer.setDocName(tr("Nutrient report"));
}

void ReportDialog::saveAs()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Save Report"),
        QDir::home().filePath(u"nutrient-report-%1.pdf"_qs.arg(to().toString(Qt::ISODate))), tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += u".pdf"_qs;
    QString error;
    if (saveWithProgress(path, &error))
        accept();
    else if (!error.isEmpty())
        QMessageBox::warning(this, tr("Save Report"), error);
}

void ReportDialog::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (!print(&printer, &error)) {
        QMessageBox::warning(this, tr("Print Report"), error);
        return;
    }
    accept();
}
