// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

struct sqlite3;

// The stored value of one day key, and what the day holds beside its log.
struct DayValue
{
    QDate date;
    // Empty for a day that has a weight or a note but no record.
    QByteArray value;
    // In kilograms.
    std::optional<float> weight {};
    QString note {};
};

// Reads a diary store without ever changing it, beside a program that may be writing it: the file is opened
// read-only, nothing is moved, created or written, and a missing or empty file reads as a diary of no days.
class StoreReader
{
public:
    explicit StoreReader(QString path);
    ~StoreReader();
    StoreReader(const StoreReader &) = delete;
    StoreReader &operator=(const StoreReader &) = delete;

    // False, with errorString(), when the file cannot be read or is not a diary store of a version this program
    // knows.
    bool open();
    QString errorString() const { return m_error; }

    // The stored values of the days from..to, both included, in date order; a null date leaves that end open. Keys
    // that are not day keys ("RDAs", a day kept aside as "2024_01_02~unreadable") are skipped. A day's weight and
    // note come with it, and a day that has only those is there too.
    bool dayValues(QDate from, QDate to, QList<DayValue> &values);
    // The same days handed to take() a batch of up to `batch` at a time as they are read, so that a long diary is
    // never held whole; take() stops the reading by returning false, and then this returns false too (with no
    // errorString()).
    bool eachDayValues(QDate from, QDate to, qsizetype batch, const std::function<bool(QList<DayValue> &days)> &take);
    // About how many days eachDayValues() gives: the stored keys from..to; for progress.
    qsizetype dayCount(QDate from, QDate to);
    // The stored bytes of a key other than a day's ("RDAs"); empty when the key has no value.
    bool value(const QString &key, QByteArray &bytes);
    // The data of the user's own foods (hidden ones too: days still log them), by name; none in a version-1 store.
    // The names of the hidden ones go to `hidden` where it is given.
    bool ownFoods(QHash<QString, QByteArray> &xml, QSet<QString> *hidden = nullptr);

    // The weights of the days before `before`, in date order: table days alone, without the day records.
    bool weightsBefore(QDate before, QList<std::pair<QDate, float>> &weights);

private:
    // Puts each day's row of table days into the values, in date order; false when it could not be read.
    bool addDayRows(QDate from, QDate to, QList<DayValue> &values);
    // Whether there is a store to read: not for an empty one (which reads as no days), nor for one that is not open
    // (which sets errorString()).
    bool hasStore();
    // Sets errorString() from SQLite's last message; false.
    bool failed();

    QString m_path;
    QString m_error;
    sqlite3 *m_db = nullptr;
    bool m_empty = false;
};
