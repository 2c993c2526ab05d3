// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

struct sqlite3;

// The stored value of one day key.
struct DayValue
{
    QDate date;
    QByteArray value;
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
    // that are not day keys ("RDAs", a day kept aside as "2024_01_02~unreadable") are skipped.
    bool dayValues(QDate from, QDate to, QList<DayValue> &values);
    // The stored bytes of a key other than a day's ("RDAs"); empty when the key has no value.
    bool value(const QString &key, QByteArray &bytes);
    // The data of the user's own foods (hidden ones too: days still log them), by name; none in a version-1 store.
    bool ownFoods(QHash<QString, QByteArray> &xml);

private:
    QString m_path;
    QString m_error;
    sqlite3 *m_db = nullptr;
    bool m_empty = false;
};
