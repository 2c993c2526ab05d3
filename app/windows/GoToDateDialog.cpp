// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/GoToDateDialog.h"

#include "app/windows/LineField.h"
#include "app/windows/Sheet.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Turns a typed line into a day of the diary and announces it by dateChosen(). Each change of the
// text runs update(), which says in words what the line means and enables the Show button only for
// a day that can be shown. day() is the one place that decides this, and accept() asks it again
// before sending the day. Relative input such as "yesterday" counts from the `today` given at
// construction, which stays fixed while the dialog is open.
GoToDateDialog::GoToDateDialog(QDate today, QDate first, QDate last, QWidget *parent, const QLocale &locale)
    : QDialog(parent)
    , m_today(today)
    , m_first(first)
    , m_last(last)
    , m_locale(locale)
    , m_parser(locale)
{
    setObjectName(QStringLiteral("goToDateDialog"));
    setWindowTitle(tr("Go to Date"));
    if (parent)
        makeSheet(this, parent);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_field = lineField(QStringLiteral("dateField"), tr("Day to show"), tr("10 Nov, 10/11, yesterday, -3"), this);
    m_field->setClearButtonEnabled(true);
    form->addRow(tr("&Day:"), m_field);
    m_shows = new QLabel(this);
    m_shows->setObjectName(QStringLiteral("shownDay"));
    m_shows->setAccessibleName(tr("The day it will show"));
    // Wide enough for the longest day, so that the dialog keeps its size as the line changes.
    m_shows->setMinimumWidth(fontMetrics().horizontalAdvance(describe(QDate(2999, 9, 29)) + u"  (1000 days ahead)"_qs));
    form->addRow(tr("Shows:"), m_shows);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    m_show = buttons->addButton(tr("&Show"), QDialogButtonBox::AcceptRole);
    m_show->setObjectName(QStringLiteral("showButton"));
    m_show->setDefault(true);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToDateDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_field, &QLineEdit::textChanged, this, &GoToDateDialog::update);
    update();
}

// Both ends of the range count as inside. Text that can't be read and a day out of range give the
// same empty result; update() tells them apart by parsing for itself.
std::optional<QDate> GoToDateDialog::day() const
{
    const std::optional<QDate> day = m_parser.parse(m_field->text(), m_today);
    if (!day || *day < m_first || *day > m_last)
        return std::nullopt;
    return day;
}

QString GoToDateDialog::describe(QDate day) const
{
    const QString date = m_locale.toString(day, QLocale::LongFormat);
    // Negative for the past. With today the 10th, the 7th gives -3 and reads "(3 days ago)", the
    // sign being dropped below; the 12th gives 2, "(in 2 days)".
    const qint64 days = m_today.daysTo(day);
    if (days == 0)
        return tr("%1 (today)").arg(date);
    if (days == -1)
        return tr("%1 (yesterday)").arg(date);
    if (days == 1)
        return tr("%1 (tomorrow)").arg(date);
    return days < 0 ? tr("%1 (%2 days ago)").arg(date).arg(-days) : tr("%1 (in %2 days)").arg(date).arg(days);
}

void GoToDateDialog::update()
{
    const QString text = m_field->text().trimmed();
    bool noSuchDay = false;
    // Parsed without the range check, so that a real date outside the diary can be named along
    // with the limits instead of being called unreadable.
    const std::optional<QDate> parsed = m_parser.parse(text, m_today, &noSuchDay);
    const std::optional<QDate> shown = day();
    if (shown)
        m_shows->setText(describe(*shown));
    else if (parsed)
        m_shows->setText(
            tr("%1 is outside the diary's days (%2 to %3)")
                .arg(m_locale.toString(*parsed, QLocale::ShortFormat), m_locale.toString(m_first, QLocale::ShortFormat),
                    m_locale.toString(m_last, QLocale::ShortFormat)));
    else if (text.isEmpty())
        m_shows->setText(tr("Type a day, such as 10 Nov, 10/11, yesterday or -3"));
    else if (noSuchDay)
        m_shows->setText(tr("There is no such day: that month is shorter"));
    else
        m_shows->setText(tr("Not a day yet"));
    m_show->setEnabled(shown.has_value());
}

// Asks day() again instead of relying on the button's state, as this can be called without it; the
// dialog then stays open. The signal goes out before the dialog closes.
void GoToDateDialog::accept()
{
    const std::optional<QDate> shown = day();
    if (!shown)
        return;
    emit dateChosen(*shown);
    QDialog::accept();
}
