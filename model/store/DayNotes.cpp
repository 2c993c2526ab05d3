// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/DayNotes.h"

#include "model/store/DayStore.h"

#include <cmath>

// Keeps each day's weight and note in a map by day key and sends every change to storage at once.
// load() fills the map from the stored rows, with rows the day store has yet to write taking
// precedence; setWeight() and setNote() change one half of a day and go through setDay(), which
// does the writing. With a DayStore the map takes a change even when the write fails, without one
// only after it succeeds. The getters read the map alone, so load() comes first.
DayNotes::DayNotes(Preferences *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

QString DayNotes::cleaned(const QString &note)
{
    QString text = note.left(longestNote);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // After the CRLF step, or one CRLF would become two line breaks; before the filter below,
    // which would drop a lone CR and join its lines.
    text.replace(u'\r', u'\n');
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != u'\t' && c != u'\n'; });
    return text;
}

QString DayNotes::shortened(const QString &note, qsizetype length)
{
    return note.size() <= length ? note : note.left(length - 1) + QChar(0x2026);
}

DayNotes::DayNotes(DayStore *days, QObject *parent)
    : QObject(parent)
    , m_store(days->preferences())
    , m_dayStore(days)
{
}

bool DayNotes::load()
{
    bool ok = true;
    const QList<Preferences::DayRow> rows = m_store->dayRows(&ok);
    if (!ok) {
        m_lastError = m_store->errorString();
        return false;
    }
    // Emptied only once the rows are read, so a failed load leaves the earlier map standing.
    m_days.clear();
    for (Preferences::DayRow row : rows) {
        // What is still to be written is the day as it stands.
        if (m_dayStore) {
            if (const std::optional<Preferences::DayRow> unsaved = m_dayStore->unsavedDayRow(row.day))
                row = *unsaved;
        }
        Day day { row.weight, row.note };
        // A weight that is NaN, infinite, zero or negative counts as none here; the note stays,
        // and the stored row is not touched.
        if (day.weight && !(std::isfinite(*day.weight) && *day.weight > 0.0f))
            day.weight.reset();
        if (!day.isEmpty())
            m_days.insert(row.day, day);
    }
    // Days whose row has never reached the table are missing from the loop above and are added
    // here.
    if (m_dayStore) {
        for (const QString &key : m_dayStore->unsavedDays()) {
            const std::optional<Preferences::DayRow> unsaved = m_dayStore->unsavedDayRow(key);
            if (unsaved && !m_days.contains(key) && !unsaved->isEmpty())
                m_days.insert(key, Day { unsaved->weight, unsaved->note });
        }
    }
    m_lastError.clear();
    return true;
}

bool DayNotes::setDay(const QString &key, const Day &wanted)
{
    Day day { wanted.weight, cleaned(wanted.note).trimmed() };
    if (day == this->day(key))
        return true;
    if (m_dayStore) {
        const bool written = m_dayStore->saveDayRow({ key, day.weight, day.note });
        m_lastError = written ? QString() : m_dayStore->errorString();
        if (day.isEmpty())
            m_days.remove(key);
        else
            m_days.insert(key, day);
        emit dayChanged(key);
        return written;
    }
    if (!m_store->setDayRow({ key, day.weight, day.note })) {
        m_lastError = m_store->errorString();
        return false;
    }
    if (day.isEmpty())
        m_days.remove(key);
    else
        m_days.insert(key, day);
    m_lastError.clear();
    emit dayChanged(key);
    return true;
}

bool DayNotes::setWeight(const QString &key, std::optional<float> weight)
{
    Day day = this->day(key);
    day.weight = weight;
    return setDay(key, day);
}

bool DayNotes::setNote(const QString &key, const QString &note)
{
    Day day = this->day(key);
    day.note = note;
    return setDay(key, day);
}

std::optional<float> DayNotes::latestWeight(QDate upTo) const
{
    // Walks back from the newest key: with weights on 1 and 5 March and upTo 3 March, the 5th is
    // passed over and the 1st answers.
    for (auto it = m_days.constEnd(); it != m_days.constBegin();) {
        --it;
        if (!it->weight)
            continue;
        if (upTo.isValid()) {
            const QDate date = DayStore::dayOfKey(it.key());
            if (!date.isValid() || date > upTo)
                continue;
        }
        return it->weight;
    }
    return std::nullopt;
}
