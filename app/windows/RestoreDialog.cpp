// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/RestoreDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Lists the diary's copies in a table, one row for each in the order given, and emits the path of
// the confirmed one through restoreRequested; the restoring itself is left to the receiver. The
// row number is the only link between the table and m_copies, so sorting the table would make
// selected() return the wrong copy. A change of selection runs selectionChanged(), which sets the
// button and the line below the table, and accept() tests the same condition again before it asks.
// An invalid date is shown as "none".
QString dateText(QDate day)
{
    return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : RestoreDialog::tr("none");
}

// The day and time of a copy, and which of the day's copies it is: a day may have three kinds, and several before
// restores.
QString copyText(const Backups::Copy &copy)
{
    QString text = dateText(copy.date);
    if (copy.written.isValid())
        text += u", "_qs + QLocale().toString(copy.written.time(), QLocale::ShortFormat);
    // Latest adds no suffix, so a plain day and time mean the day's latest copy.
    switch (copy.kind) {
    case Backups::Copy::First:
        return RestoreDialog::tr("%1, before the day's first change").arg(text);
    case Backups::Copy::BeforeRestore:
        return RestoreDialog::tr("%1, before a restore").arg(text);
    case Backups::Copy::Latest:
        break;
    }
    return text;
}

} // namespace

RestoreDialog::RestoreDialog(const QList<Backups::Copy> &copies, QDate today, QWidget *parent)
    : QDialog(parent)
    , m_copies(copies)
    , m_today(today)
    , m_table(new QTableWidget(int(copies.size()), 4, this))
    , m_reason(new QLabel(this))
{
    setWindowTitle(tr("Restore From Backup"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(copies.isEmpty() ? tr("There is no copy of the diary yet.")
                                              : tr("Choose the copy of the diary to put in its place."),
        this);
    layout->addWidget(intro);

    m_table->setHorizontalHeaderLabels(
        { tr("Copy of"), tr("Days logged"), tr("Last day with entries"), tr("Own foods") });
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all sections, which would set this column back to the width of
    // its contents. It takes up the width left over.
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    for (int row = 0; row < copies.size(); ++row) {
        const Backups::Copy &copy = copies[row];
        const QStringList cells { copyText(copy), QString::number(copy.daysLogged), dateText(copy.lastLoggedDay),
            QString::number(copy.ownFoods) };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column > 0 && column != 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A copy that cannot be restored is there to be seen, greyed.
            if (!copy.refusal.isNull())
                item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
            m_table->setItem(row, column, item);
        }
    }
    layout->addWidget(m_table);
    m_reason->setWordWrap(true);
    // Room for a reason of two lines, so that choosing another copy does not move the buttons.
    m_reason->setMinimumHeight(2 * m_reason->fontMetrics().lineSpacing() + 4);
    m_reason->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_reason);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // Set before the selection signal is connected: selectRow() below can emit it at once, and the
    // slot uses this pointer.
    m_restore = buttons->addButton(tr("Restore…"), QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &RestoreDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RestoreDialog::reject);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &RestoreDialog::selectionChanged);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_restore->isEnabled())
            accept();
    });
    resize(560, 360);
    if (!copies.isEmpty())
        m_table->selectRow(0);
    // With no copies nothing is selected and no signal comes, so this call is what disables the
    // button.
    selectionChanged();
}

const Backups::Copy *RestoreDialog::selected() const
{
    const QList<QTableWidgetItem *> items = m_table->selectedItems();
    if (items.isEmpty())
        return nullptr;
    // Rows are selected whole and one at a time, so the items share a row and the first will do.
    // The pointer goes into m_copies and must not outlive the dialog.
    return &m_copies[items.first()->row()];
}

void RestoreDialog::selectionChanged()
{
    const Backups::Copy *copy = selected();
    // A refusal counts by being non-null, so even an empty reason blocks the restore.
    m_restore->setEnabled(copy && copy->refusal.isNull());
    if (!copy)
        m_reason->clear();
    else if (!copy->refusal.isNull())
        m_reason->setText(tr("This copy cannot be restored: %1.").arg(copy->refusal));
    else
        m_reason->setText(tr("Restoring first keeps the diary as it is now as a copy of its own."));
}

QString RestoreDialog::confirmation(const Backups::Copy &copy) const
{
    return tr("Restore the copy of %1?\n\nYour diary as it is now is first saved as a copy of its own in the backups "
              "folder, which you can restore in turn. Then the copy of %1 takes its place, with %2 logged days, and "
              "the window shows its last day with entries.")
        .arg(copyText(copy))
        .arg(copy.daysLogged);
}

void RestoreDialog::accept()
{
    const Backups::Copy *copy = selected();
    // accept() is public and can be called without the button, whose disabled state would not stop
    // it. The dialog then stays open.
    if (!copy || !copy->refusal.isNull())
        return;
    QMessageBox box(QMessageBox::Warning, windowTitle(), confirmation(*copy), QMessageBox::Cancel, this);
    QPushButton *restore = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
    box.setDefaultButton(restore);
    box.exec();
    // Cancel or Escape leaves the dialog open with its selection, so another copy can be chosen.
    // The button is compared because exec() returns no standard button value for one added with a
    // role.
    if (box.clickedButton() != restore)
        return;
    // Taken out before closing, since copy points into this dialog's own list. The signal comes
    // last, when the dialog is already hidden.
    const QString path = copy->path;
    QDialog::accept();
    emit restoreRequested(path);
}
