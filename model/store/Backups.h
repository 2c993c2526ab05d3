// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;

// The copies of the diary in backups/ beside it, one a day as diary-YYYY-MM-DD.sqlite3 (folder 0700, files 0600).
// Each is made with SQLite's online backup API, so the program may be writing meanwhile; it is written under a
// temporary name, checked with PRAGMA quick_check and only then given its name, so that an interrupted copy is never
// taken for one. Kept: the last 14 days, the newest of each of the last 12 calendar months, the newest of each year
// before; never the newest copy.
class Backups
{
public:
    explicit Backups(QString storePath);

    // What now is; the system clock unless one is given.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDate today() const;

    QString storePath() const { return m_store; }
    QString folder() const;
    static QString fileName(QDate day);
    // The day of a copy's file name, or a null date for any other name.
    static QDate dayOfFile(const QString &name);

    struct Result
    {
        bool ok = false;
        // The copy made, or the copy that a restore made of the diary first.
        QString path;
        QString error;
        // The failure lies with the diary (it cannot be read, or its copy fails the check), not with the target.
        bool diaryFault = false;
    };

    // Hears how many pages are copied of how many; returning false stops the copy.
    using Progress = std::function<bool(int copied, int total)>;

    // Today's copy into the folder (replacing an earlier one of today), then the keeping rule.
    Result backUp(const Progress &progress = {}) const;
    // A checked copy to any file, written whole or not at all.
    Result copyTo(const QString &target, const Progress &progress = {}) const;
    // Removes what an interrupted copy left in the folder; returns the files removed.
    QStringList removePartials() const;

    // The days of the copies, in date order.
    QList<QDate> copies() const;
    // The copies that the keeping rule keeps of these, on that day.
    static QList<QDate> kept(const QList<QDate> &copies, QDate today);
    // Removes the copies the rule does not keep; returns the files removed.
    QStringList prune() const;

    // One copy as the restore lists it.
    struct Copy
    {
        QString path;
        QDate date;
        int daysLogged = 0;
        QDate lastLoggedDay;
        int ownFoods = 0;
        int schemaVersion = 0;
        // Why it cannot be restored, or a null string.
        QString refusal;
    };
    // Every copy, newest first, each read and checked.
    QList<Copy> list() const;
    static Copy inspect(const QString &path);

    // Puts the copy in the diary's place in one transaction, after a copy of the diary as it is (today's, whose path
    // the result gives). The program's store must be opened again afterwards. Refused, with the reason, for a copy
    // that fails its check, is no diary or is of a newer version; nothing is changed then.
    Result restore(const QString &copyPath) const;

private:
    Result copy(const QString &target, const Progress &progress) const;

    QString m_store;
    Clock m_clock;
};
