// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCborMap>
#include <QCborValue>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

struct sqlite3;

// The per-user key-value store: one SQLite file, table prefs (key TEXT PRIMARY KEY, value BLOB), each value one CBOR
// data item. Registered defaults live in memory only. Every write is one durable transaction.
class Preferences
{
public:
    explicit Preferences(QString path);
    ~Preferences();
    Preferences(const Preferences &) = delete;
    Preferences &operator=(const Preferences &) = delete;

    // The store in the user's data folder: $XDG_DATA_HOME/nutrient-diary/diary.sqlite3.
    static QString defaultPath();

    // Opens the file when it exists. A file that is not a store of ours is moved aside (movedAsidePath() tells
    // where) and a new store begins; nothing is written until the first set. False only when the file cannot be
    // read at all.
    bool open();
    QString path() const { return m_path; }
    // Where a file that was not a store of ours was kept, or empty.
    QString movedAsidePath() const { return m_movedAside; }

    void registerDefaults(const QCborMap &defaults);

    // The stored value, else the registered default, else an undefined value. A stored value that does not decode
    // reads as none (and stays in the file until replaced).
    QCborValue objectForKey(const QString &key) const;
    // True for the string "YES" and true, a non-zero number, and the strings "true"/"yes" in any case; false
    // otherwise, none included.
    bool boolForKey(const QString &key) const;
    // A list of count numbers: a longer list fills count and the rest is ignored, an element that is not a finite
    // number within float range reads 0. Empty when the value is no list.
    std::optional<QList<float>> floatArrayForKey(const QString &key, qsizetype count) const;
    // A date-time (tag 0), or seconds since the epoch (tag 1); invalid otherwise.
    QDateTime dateForKey(const QString &key) const;
    // The stored bytes of a key, as they are in the file; empty when the key has no stored value.
    QByteArray rawValueForKey(const QString &key) const;

    // Each returns false when the write did not reach the file (lastError() tells why); nothing is then stored.
    bool setObjectForKey(const QCborValue &value, const QString &key);
    bool setObjectsForKeys(const QList<std::pair<QString, QCborValue>> &values);
    bool setRawValueForKey(const QByteArray &bytes, const QString &key);

    QString lastError() const { return m_lastError; }

private:
    enum class Connect { ForReading, ForWriting };
    bool connect(Connect mode, QString *error = nullptr) const;
    void disconnect() const;
    bool ensureOpenForWriting();
    bool write(const QList<std::pair<QString, QByteArray>> &rows);
    std::optional<QByteArray> storedBytes(const QString &key) const;
    bool moveAside(const QString &reason);

    QString m_path;
    QString m_movedAside;
    QString m_lastError;
    mutable sqlite3 *m_db = nullptr;
    // The file holds no table yet: the first write creates it in the same transaction.
    mutable bool m_needsSchema = false;
    // Set when a file that is not ours could not be moved aside; nothing may then be written over it.
    bool m_blocked = false;
    bool m_permissionsChecked = false;
    QCborMap m_defaults;
    // Stored bytes per key, or nullopt for a key known to have no stored value.
    mutable QHash<QString, std::optional<QByteArray>> m_cache;
};
