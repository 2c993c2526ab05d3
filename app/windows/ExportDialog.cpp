// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/ExportDialog.h"

#include "app/history/HistorySource.h"
#include "app/windows/DayRangeEdits.h"
#include "app/windows/ProgressWork.h"
#include "model/day/History.h"
#include "model/exchange/DiaryExport.h"
#include "model/store/Preferences.h"
#include "model/store/StoreFile.h"

#include <QApplication>
#include <QCheckBox>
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
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

// Gathers the choices for a CSV export of the diary and writes the file. accept() asks for a path
// and gives it to exportTo(), which reads the choices through kind(), from(), to() and options()
// and runs the writing as a job behind a progress dialog. The result comes back as a bool and an
// error text: false with an empty error means that the user cancelled, false with a text means a
// failure. saved() is emitted once the file is written, and accept() then closes the dialog.
ExportDialog::ExportDialog(HistorySource days, const Bundle &bundle, QWidget *parent)
    : QDialog(parent)
    , m_days(std::move(days))
    , m_bundle(bundle)
{
    setWindowTitle(tr("Export"));
    m_kind = new QComboBox(this);
    m_kind->setObjectName(u"kindCombo"_qs);
    // The items follow the order of DiaryExport::formats(), and kind() relies on it: it looks the
    // current index up in the same list.
    for (const DiaryExport::Format &format : DiaryExport::formats())
        m_kind->addItem(DiaryExport::label(format.kind), int(format.kind));
    m_range = new QCheckBox(tr("&Only the days from"), this);
    m_range->setObjectName(u"rangeCheck"_qs);
    auto *dayRange = new DayRangeEdits(this);
    m_from = dayRange->from();
    m_to = dayRange->to();
    m_to->setDate(QDate::currentDate());
    // Both ends belong to the range, so going back 29 days gives 30 days in all, such as the 1st
    // to the 30th of June.
    m_from->setDate(QDate::currentDate().addDays(-29));
    for (QDateEdit *edit : { m_from, m_to }) {
        edit->setEnabled(false);
        connect(m_range, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }

    auto *range = new QHBoxLayout;
    range->addWidget(m_range);
    dayRange->addTo(range);

    m_known = new QCheckBox(tr("Add the share of each day's weight whose data &knows each nutrient"), this);
    m_known->setObjectName(u"knownCheck"_qs);
    m_empty = new QCheckBox(tr("Add the days only &looked at, without entries"), this);
    m_empty->setObjectName(u"emptyCheck"_qs);
    m_exact = new QCheckBox(tr("Write every number e&xactly as stored (up to nine digits)"), this);
    m_exact->setObjectName(u"exactCheck"_qs);
    m_exact->setToolTip(tr("Without it, numbers have at most six significant digits, as single precision means "
                           "them: 138.9 rather than 138.90001."));
    // These two options apply to the totals alone. For other rows the boxes are disabled but keep
    // their ticks, which count again when the user returns to the totals.
    const auto totalsOnly = [this] {
        const bool totals = kind() == CsvExport::Kind::Totals;
        m_known->setEnabled(totals);
        m_empty->setEnabled(totals);
    };
    connect(m_kind, &QComboBox::currentIndexChanged, this, totalsOnly);
    // The combo box was filled before the connection was made, so the first state has to be set by
    // hand.
    totalsOnly();

    auto *form = new QFormLayout;
    auto *kindLabel = new QLabel(tr("&Rows:"), this);
    kindLabel->setBuddy(m_kind);
    form->addRow(kindLabel, m_kind);
    form->addRow(tr("Days:"), range);
    form->addRow(QString(), m_known);
    form->addRow(QString(), m_empty);
    form->addRow(QString(), m_exact);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Not every desktop's standard texts carry access keys.
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    buttons->addButton(tr("&Export\u2026"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExportDialog::reject);

    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(tr("CSV in UTF-8, with one column per nutrient, as the command nutrient-diary export "
                               "writes it. Every day unless you choose some."),
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

CsvExport::Kind ExportDialog::kind() const
{
    // A combo box without a selection has index -1, which is taken as the first format.
    return DiaryExport::formats().value(std::max(0, m_kind->currentIndex())).kind;
}

QDate ExportDialog::from() const
{
    // A null date means no limit. Without the tick both ends are null and every day is exported,
    // whatever the disabled date edits show.
    return m_range->isChecked() ? m_from->date() : QDate();
}

QDate ExportDialog::to() const
{
    return m_range->isChecked() ? m_to->date() : QDate();
}

CsvExport::Options ExportDialog::options() const
{
    CsvExport::Options options;
    // A tick on a disabled box is ignored, so a choice made for the totals does not reach an
    // export of other rows.
    options.known = m_known->isEnabled() && m_known->isChecked();
    options.includeEmpty = m_empty->isEnabled() && m_empty->isChecked();
    options.exact = m_exact->isChecked();
    return options;
}

bool ExportDialog::exportTo(const QString &path, QString *error)
{
    // This comes before any work starts, so that an export cannot overwrite the store it reads
    // from. The caller may pass a null error, which is why each use of it is checked.
    if (StoreFile::isPartOfStore(path, m_days.storePath())) {
        if (error)
            *error = tr("%1 is the diary itself or one of its own files.").arg(path);
        return false;
    }
    // Thirty years take a second or more: the work runs on a thread, and this waits in an event loop of its own.
    bool written = false;
    QString why;
    QProgressDialog progress(tr("Exporting the diary\u2026"), tr("&Cancel"), 0, 0, this);
    progress.setObjectName(u"exportProgress"_qs);
    progress.setWindowTitle(tr("Export"));
    progress.setMinimumDuration(m_progressDelay);
    // The override cursor is a stack in Qt: this call needs the matching restore after the run,
    // ahead of every return that follows.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The captures copy the choices out of the widgets here, before the job starts, so the job
    // itself touches no widget. Only written and why are shared by reference; they must outlive
    // the run, and are read again after it has ended.
    const bool finished = ProgressWork::run(progress,
        [&written, &why, source = m_days, bundle = m_bundle, kind = kind(), from = from(), to = to(),
            options = options(), path](const ProgressWork::Report &report) {
            // The days are read as they are written: a long diary is never held whole, nor its export.
            const DayFeed days = [&source, from, to](const std::function<bool(QList<DayValue> &)> &take,
                                     QString *error) { return source.readEach(from, to, take, error); };
            History history(bundle);
            written = DiaryExport::save(kind, days, source.dayCount(from, to), history, path, &why, options, report);
        });
    QApplication::restoreOverrideCursor();

    // A cancel counts only if no file was written; one that comes too late is treated as a
    // success. The error is cleared because accept() tells a cancel from a failure by its being
    // empty.
    if (!finished && !written) {
        if (error)
            error->clear();
        return false;
    }
    if (!written && error)
        *error = why;
    if (written)
        emit saved(path);
    return written;
}

void ExportDialog::accept()
{
    const QString suggested = QString::fromLatin1(DiaryExport::format(kind()).suggestedFileName);
    QString path
        = QFileDialog::getSaveFileName(this, tr("Export"), QDir::home().filePath(suggested), tr("CSV files (*.csv)"));
    // An empty path means that the file dialog was cancelled, and this dialog stays open with its
    // choices.
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += u".csv"_qs;
    QString error;
    const bool written = exportTo(path, &error);
    // Cancelled: the dialog stays, and nothing was written.
    if (!written && error.isEmpty())
        return;
    // After a failure the dialog also stays open, so the user can try again with another place or
    // other choices.
    if (!written) {
        QMessageBox::warning(this, tr("Export"), tr("The diary could not be exported.\n\n%1").arg(error));
        return;
    }
    // The base class is called because this class's own accept() would ask for a file again.
    QDialog::accept();
}
