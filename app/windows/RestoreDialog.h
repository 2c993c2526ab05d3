// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/Backups.h"

#include <QDate>
#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTableWidget;

// File ▸ Restore From Backup…: the diary's copies, newest first, with the days they log, their last day with entries
// and the number of own foods. A copy that cannot be restored says why; the one chosen is restored after a
// confirmation that says what happens to the diary as it is.
class RestoreDialog : public QDialog
{
    Q_OBJECT
public:
    // today names the copy that restoring makes of the diary first.
    RestoreDialog(const QList<Backups::Copy> &copies, QDate today, QWidget *parent = nullptr);

    // The copy selected, or null.
    const Backups::Copy *selected() const;
    // The text of the confirmation for a copy.
    QString confirmation(const Backups::Copy &copy) const;

    // Asks for the confirmation; then emits restoreRequested and closes.
    void accept() override;

signals:
    void restoreRequested(const QString &path);

private:
    void selectionChanged();

    QList<Backups::Copy> m_copies;
    QDate m_today;
    QTableWidget *m_table;
    QLabel *m_reason;
    QPushButton *m_restore;
};
