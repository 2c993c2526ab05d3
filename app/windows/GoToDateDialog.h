// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/base/DateParser.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Go to Date: one line that takes a day as people type it ("10 Nov", "10/11", "yesterday", "-3"), the day it will
// show written beside it as it is typed, and Return to show it. Days are read relative to the today it is given.
class GoToDateDialog : public QDialog
{
    Q_OBJECT
public:
    GoToDateDialog(QDate today, QDate first, QDate last, QWidget *parent, const QLocale &locale = QLocale());

    // The day that the typed text names, when it names one inside the range.
    std::optional<QDate> day() const;

    // Words for the day beside the line: "Tuesday, 10 November 2026 (38 days ago)".
    QString describe(QDate day) const;

signals:
    // Return on a day that can be shown.
    void dateChosen(QDate day);

public slots:
    void accept() override;

private:
    void update();

    QDate m_today;
    QDate m_first;
    QDate m_last;
    QLocale m_locale;
    DateParser m_parser;
    QLineEdit *m_field = nullptr;
    QLabel *m_shows = nullptr;
    QPushButton *m_show = nullptr;
};
