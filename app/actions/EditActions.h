// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class AppDelegate;
class QAction;
class QLabel;

// Edit ▸ Cut, Copy and Paste, and the summary's Copy. A text being edited takes the commands itself; otherwise they
// act on the log through the controller, and cut and copy put the entries on the system clipboard as text as well,
// for a spreadsheet or a message. Copy while the summary has the keyboard, and the summary's own Copy, give the
// figures it shows, under what it totals (the caption's text) and the day.
class EditActions : public QObject
{
    Q_OBJECT
public:
    EditActions(AppDelegate *controller, QAction *cut, QAction *copy, QAction *paste, const QLabel *caption,
        QObject *parent = nullptr);

    // The summary's Copy, among the summary table's actions (and so in its context menu).
    QAction *copySummary() const { return m_copySummary; }

    // The figures the summary shows, as the system clipboard gets them.
    QString summaryText() const;

private:
    // Cut or copy: the text being edited, the summary (copy only), or the selected entries.
    void clipboardCommand(void (AppDelegate::*onLog)(), bool copy);

    AppDelegate *m_controller;
    const QLabel *m_caption;
    QAction *m_copySummary;
};
