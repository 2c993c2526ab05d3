// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/history/HistorySource.h"
#include "model/exchange/CsvExport.h"
#include "model/food/Bundle.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;

// File ▸ Export…: the diary as CSV, every day or those of a range, one row per entry or one row of totals per day,
// in the formats of the export command, the days still in memory included.
class ExportDialog : public QDialog
{
    Q_OBJECT
public:
    // The days are those of the program when the dialog opens, the store's and those in memory.
    ExportDialog(HistorySource days, const Bundle &bundle, QWidget *parent = nullptr);

    CsvExport::Kind kind() const;
    // Null dates when every day goes.
    QDate from() const;
    QDate to() const;
    // What a file of totals holds beyond the logged days' rows, as the command's --known and --include-empty.
    CsvExport::Options options() const;
    // Writes the file whole or not at all, on a thread of its own while the windows stay live; a progress dialog
    // shows once it takes longer than the delay. Cancelled there, it leaves nothing and returns false with an empty
    // *error.
    bool exportTo(const QString &path, QString *error);
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }

    // Asks where, then writes; a failure is said in a message box.
    void accept() override;

signals:
    // The file was written whole, at `path`.
    void saved(const QString &path);

private:
    HistorySource m_days;
    Bundle m_bundle;
    QComboBox *m_kind;
    QCheckBox *m_range;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QCheckBox *m_known;
    QCheckBox *m_empty;
    QCheckBox *m_exact = nullptr;
    int m_progressDelay = 400;
};
