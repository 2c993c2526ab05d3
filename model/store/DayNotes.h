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

    explicit DayNotes(Preferences *store, QObject *parent = nullptr);

    // Reads every day's row; false (with errorString()) when the store could not be read now.
    bool load();

    // By day key ("2024_03_01").
    Day day(const QString &key) const { return m_days.value(key); }
    // Writes the day, and only when that went through keeps it and tells of it; false with errorString() otherwise.
    // A note is kept as typed, less the blanks at its ends.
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
    // Day keys sort as dates (four-digit years).
    QMap<QString, Day> m_days;
    QString m_lastError;
};
