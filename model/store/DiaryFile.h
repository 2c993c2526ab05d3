// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/Preferences.h"
#include "model/store/StoreFile.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

struct sqlite3;

// Another diary file read whole, without changing it or anything beside it: a backup copy, or a diary from another
// computer. The file is read into memory and examined there, so that a copy in a read-only folder, or one that a
// sync program is replacing, is never written to.
class DiaryFile
{
public:
    // False, with error(), when the file cannot be read at all; a file that is no diary reads, and says so.
    bool read(const QString &path);
    QString path() const { return m_path; }
    QString error() const { return m_error; }

    // PRAGMA user_version.
    int schemaVersion() const { return m_version; }
    // What the store's judge found, its check included (a store of no tables counts as an empty diary).
    StoreFile::Kind kind() const { return m_kind; }
    // Why the file cannot take the diary's place, or a null string when it can.
    QString refusal() const;

    // Each day key's stored record; keys that are not day keys are left out.
    const QMap<QString, QByteArray> &days() const { return m_days; }
    const QList<Preferences::FoodRow> &foods() const { return m_foods; }
    // The weights and notes of its days (table days), in day order.
    const QList<Preferences::DayRow> &dayRows() const { return m_dayRows; }
    // The days whose record logs at least one entry, and the last of them.
    int daysLogged() const;
    QDate lastLoggedDay() const;
    int ownFoods() const;

    // A connection to the file's bytes in memory, for a copy into another database; null, with *error, when the file
    // cannot be read. Given a page size, the copy is brought to it. Writable, it may be changed (the file never is).
    // The caller closes it.
    static sqlite3 *openInMemory(const QString &path, QString *error, int pageSize = 0, bool writable = false);

private:
    QString m_path;
    QString m_error;
    int m_version = 0;
    StoreFile::Kind m_kind = StoreFile::Kind::Failed;
    // What the check or SQLite said of the file.
    QString m_found;
    QMap<QString, QByteArray> m_days;
    QList<Preferences::FoodRow> m_foods;
    QList<Preferences::DayRow> m_dayRows;
};
