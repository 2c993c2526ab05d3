// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Reads a day as people type it: "2026-11-10", "10.11.2026", "10/11", "10 Nov", "Nov 10", "yesterday", "today",
// "tomorrow", "-3" (three days back), "+2". Where numbers alone leave day and month open, the locale's short date
// format decides which comes first; a reading that gives no date (a month 13) takes the other order. A day without
// a year is the latest such day at most a month after today; a two-digit year is the one within 80 years before and 20
// after today. Everything is relative to the `today` given, so the result does not depend on the clock or the time
// zone.
class DateParser
{
public:
    explicit DateParser(const QLocale &locale = QLocale());

    // The day that `text` names, or nothing when it names none. *noSuchDay then says whether the text has a day's
    // shape with a month and a day that the calendar lacks ("2026-02-30", "31 Apr"), not just no date at all.
    std::optional<QDate> parse(const QString &text, QDate today, bool *noSuchDay = nullptr) const;

    // A day written exactly YYYY-MM-DD, as files and command lines give it, or nothing.
    static std::optional<QDate> isoDate(const QString &text);

    // Whether the locale writes the day before the month.
    bool dayFirst() const { return m_dayFirst; }

private:
    std::optional<QDate> read(const QString &text, QDate today, bool *shapeOfADay) const;
    // 1 to 12 for a month's name or a prefix of at least three letters of one (in the locale or in English), or 0.
    int monthOf(const QString &word) const;

    bool m_dayFirst = true;
    // Case-folded names, without a final point, and their months.
    QList<std::pair<QString, int>> m_monthNames;
    // Weekday names, passed over beside a date ("Tue, 10 Nov 2026").
    QStringList m_weekdayNames;
};
