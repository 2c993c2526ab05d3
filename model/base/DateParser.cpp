// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/DateParser.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

struct Number
{
    int value = 0;
    qsizetype digits = 0;
};

// The year of a date written without one: the latest that puts it no more than a month after today. A diary looks
// back far more often than ahead, so "15 Jun" in December is the June gone, "2 Jan" the one to come. Eight years
// back find a 29 February.
std::optional<QDate> nearest(int month, int day, QDate today)
{
    for (int year = today.year() + 1; year >= today.year() - 8; --year) {
        const QDate candidate(year, month, day);
        if (candidate.isValid() && today.daysTo(candidate) <= 31)
            return candidate;
    }
    return std::nullopt;
}

int fullYear(const Number &year, QDate today)
{
    if (year.digits != 2)
        return year.value;
    // Within 80 years before and 20 after today, as a birth date or a plan would be.
    int full = today.year() - today.year() % 100 + year.value;
    if (full > today.year() + 20)
        full -= 100;
    else if (full <= today.year() - 80)
        full += 100;
    return full;
}

std::optional<QDate> dated(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

} // namespace

std::optional<QDate> DateParser::isoDate(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(text, Qt::ISODate);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

DateParser::DateParser(const QLocale &locale)
{
    // "dd/MM/yyyy", "M/d/yy", "yyyy-MM-dd": the order of d and M is the locale's order of day and month.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(u'd');
    const qsizetype month = format.indexOf(u'M');
    m_dayFirst = day < 0 || month < 0 || day < month;

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const QLocale &names : { locale, english }) {
        for (int m = 1; m <= 12; ++m) {
            for (const QString &name : { names.monthName(m, QLocale::LongFormat),
                     names.monthName(m, QLocale::ShortFormat), names.standaloneMonthName(m, QLocale::LongFormat),
                     names.standaloneMonthName(m, QLocale::ShortFormat) }) {
                QString folded = name.toCaseFolded().trimmed();
                if (folded.endsWith(u'.'))
                    folded.chop(1);
                if (!folded.isEmpty())
                    m_monthNames.append({ folded, m });
            }
        }
        for (int d = 1; d <= 7; ++d) {
            for (const QLocale::FormatType format : { QLocale::LongFormat, QLocale::ShortFormat }) {
                QString folded = names.dayName(d, format).toCaseFolded().trimmed();
                if (folded.endsWith(u'.'))
                    folded.chop(1);
                if (!folded.isEmpty())
                    m_weekdayNames.append(folded);
            }
        }
    }
}

int DateParser::monthOf(const QString &word) const
{
    QString folded = word.toCaseFolded();
    int found = 0;
    for (const auto &[name, month] : m_monthNames) {
        if (name == folded)
            return month;
        // "Sept", "Janu": a prefix names the month when it names only one.
        if (folded.size() >= 3 && name.startsWith(folded)) {
            if (found != 0 && found != month)
                return 0;
            found = month;
        }
    }
    return found;
}

std::optional<QDate> DateParser::parse(const QString &text, QDate today, bool *noSuchDay) const
{
    bool shapeOfADay = false;
    const std::optional<QDate> day = read(text, today, &shapeOfADay);
    if (noSuchDay)
        *noSuchDay = !day && shapeOfADay;
    return day;
}

std::optional<QDate> DateParser::read(const QString &text, QDate today, bool *shapeOfADay) const
{
    // A month and a day each in its range, which a calendar may still lack (30 February).
    const auto inRange = [shapeOfADay](int month, int day) {
        if (month >= 1 && month <= 12 && day >= 1 && day <= 31)
            *shapeOfADay = true;
    };
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !today.isValid())
        return std::nullopt;

    // The words in English and in the user's language ("gestern").
    const QString word = trimmed.toCaseFolded();
    const auto is = [&word](const char *english) {
        return word == QLatin1StringView(english)
            || word == QCoreApplication::translate("DateParser", english).toCaseFolded();
    };
    if (is(QT_TRANSLATE_NOOP("DateParser", "today")))
        return today;
    if (is(QT_TRANSLATE_NOOP("DateParser", "yesterday")))
        return today.addDays(-1);
    if (is(QT_TRANSLATE_NOOP("DateParser", "tomorrow")))
        return today.addDays(1);
    static const QRegularExpression relative(QStringLiteral("^([+-])\\s*([0-9]{1,5})$"));
    if (const QRegularExpressionMatch match = relative.match(trimmed); match.hasMatch()) {
        const int days = match.captured(2).toInt();
        return today.addDays(match.captured(1) == u"-" ? -days : days);
    }

    QList<Number> numbers;
    int month = 0;
    int words = 0;
    for (qsizetype at = 0; at < trimmed.size();) {
        const QChar c = trimmed.at(at);
        qsizetype end = at + 1;
        if (c.isDigit()) {
            while (end < trimmed.size() && trimmed.at(end).isDigit())
                ++end;
            const QStringView digits = QStringView(trimmed).mid(at, end - at);
            if (digits.size() > 8)
                return std::nullopt;
            numbers.append({ digits.toInt(), digits.size() });
        } else if (c.isLetter()) {
            while (end < trimmed.size() && trimmed.at(end).isLetter())
                ++end;
            const QString letters = trimmed.mid(at, end - at);
            const QString folded = letters.toCaseFolded();
            const bool ordinal = at > 0 && trimmed.at(at - 1).isDigit()
                && (folded == u"st" || folded == u"nd" || folded == u"rd" || folded == u"th");
            const int named = ordinal || folded == u"of" ? 0 : monthOf(letters);
            if (named != 0) {
                if (++words > 1)
                    return std::nullopt;
                month = named;
            } else if (!ordinal && folded != u"of" && !m_weekdayNames.contains(folded)) {
                return std::nullopt;
            }
        } else if (!c.isSpace() && !QStringLiteral("./-,").contains(c)) {
            return std::nullopt;
        }
        at = end;
    }

    if (month != 0) {
        // "10 Nov", "Nov 10", "10 November 2026", "November 10, 2026", "2026 Nov 10", "10 Nov 26".
        if (numbers.size() == 1 && numbers[0].digits <= 2) {
            inRange(month, numbers[0].value);
            return nearest(month, numbers[0].value, today);
        }
        if (numbers.size() != 2)
            return std::nullopt;
        const bool yearFirst = numbers[0].digits == 4;
        const Number &day = yearFirst ? numbers[1] : numbers[0];
        const Number &year = yearFirst ? numbers[0] : numbers[1];
        if (day.digits > 2 || (year.digits != 2 && year.digits != 4))
            return std::nullopt;
        inRange(month, day.value);
        return dated(fullYear(year, today), month, day.value);
    }

    switch (numbers.size()) {
    case 1: {
        const Number &n = numbers[0];
        // "20261110", as some write a date without separators.
        if (n.digits == 8) {
            inRange(n.value / 100 % 100, n.value % 100);
            return dated(n.value / 10000, n.value / 100 % 100, n.value % 100);
        }
        // A day of the month alone: of this month.
        if (n.digits <= 2) {
            inRange(today.month(), n.value);
            return dated(today.year(), today.month(), n.value);
        }
        return std::nullopt;
    }
    case 2:
    case 3: {
        if (numbers[0].digits > 2) {
            // Year first, always year, month, day: "2026-11-10".
            if (numbers.size() != 3 || numbers[0].digits != 4 || numbers[1].digits > 2 || numbers[2].digits > 2)
                return std::nullopt;
            inRange(numbers[1].value, numbers[2].value);
            return dated(numbers[0].value, numbers[1].value, numbers[2].value);
        }
        if (numbers[1].digits > 2)
            return std::nullopt;
        const int first = numbers[0].value;
        const int second = numbers[1].value;
        std::optional<int> year;
        if (numbers.size() == 3) {
            if (numbers[2].digits != 2 && numbers[2].digits != 4)
                return std::nullopt;
            year = fullYear(numbers[2], today);
        }
        const auto read = [&](int day, int month) {
            inRange(month, day);
            return year ? dated(*year, month, day) : nearest(month, day, today);
        };
        const std::optional<QDate> inOrder = m_dayFirst ? read(first, second) : read(second, first);
        // Where the locale's order gives no date (a month 13), the numbers can only be meant the other way.
        if (inOrder)
            return inOrder;
        return m_dayFirst ? read(second, first) : read(first, second);
    }
    default:
        return std::nullopt;
    }
}
