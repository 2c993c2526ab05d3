// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/Preferences.h"

#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <optional>

// What each day holds beside its log: the body weight (kilograms, single precision) and a note. Both belong to their
// day alone (copying a day's entries leaves them), and each change is written at once, in table days.
class DayStore;

class DayNotes : public QObject
{
    Q_OBJECT
public:
    struct Day
    {
        std::optional<float> weight;
        QString note;
        bool isEmpty() const { return !weight && note.isEmpty(); }
        bool operator==(const Day &other) const = default;
    };

    // The longest note kept, in characters: a page of a book is 3,000.
    static constexpr qsizetype longestNote = 100000;
    // A note as it is kept: at most longestNote characters, line breaks as LF, and no control character but tab and
    // LF (a note in a CSV shown in a terminal runs no escape codes).
    static QString cleaned(const QString &note);
    // A note for a line of a list: at most `length` characters, ending in "…" when it is longer.
    static QString shortened(const QString &note, qsizetype length = 300);

    explicit DayNotes(Preferences *store, QObject *parent = nullptr);
    // Written through the day store: a change that cannot be written now is kept (here, and for the day store's next
    // write and its unsaved copy), and the day holds it meanwhile.
    explicit DayNotes(DayStore *days, QObject *parent = nullptr);

    // Reads every day's row; false (with errorString()) when the store could not be read now.
    bool load();

    // By day key ("2024_03_01").
    Day day(const QString &key) const { return m_days.value(key); }
    // Writes the day, and only when that went through (or the day store keeps it for its next write) keeps it and
    // tells of it; false with errorString() when it did not reach the file.
    // A note is kept as typed, less the blanks at its ends, cleaned().
    bool setDay(const QString &key, const Day &day);
    bool setWeight(const QString &key, std::optional<float> weight);
    bool setNote(const QString &key, const QString &note);

    // The weight of the latest weighed day up to the day given (every day when null), or none.
    std::optional<float> latestWeight(QDate upTo = {}) const;
    // The days that hold something, by key.
    const QMap<QString, Day> &days() const { return m_days; }
    QString errorString() const { return m_lastError; }

signals:
    void dayChanged(const QString &key);

private:
    Preferences *m_store;
    DayStore *m_dayStore = nullptr;
    // Day keys sort as dates (four-digit years).
    QMap<QString, Day> m_days;
    QString m_lastError;
};
