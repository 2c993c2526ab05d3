// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct sqlite3;

// The copies of the diary in backups/ beside it (folder 0700, files 0600): diary-YYYY-MM-DD.sqlite3, the day's latest;
// diary-YYYY-MM-DD-first.sqlite3, the diary before the day's first change; diary-YYYY-MM-DD-before-restore-HHMMSS
// .sqlite3, the diary as a restore found it, never replaced. Each is made with SQLite's online backup API, so the
// program may be writing meanwhile; it is written under a temporary name, checked with PRAGMA quick_check and only
// then given its name, so that an interrupted copy is never taken for one. Kept by rank, a day's copies together: the
// 14 newest days that have a copy, then the newest day of each of the 12 months before them, then the newest day of
// each year before those; a day after today (a clock that was once ahead) is kept and takes no rank.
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
    static QString firstFileName(QDate day);
    static QString beforeRestoreFileName(const QDateTime &time);
    // The day of a copy's file name (any of the three), or a null date for any other name.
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
    // The diary as it is before the day's first change, as today's -first copy; never replaced once made. Nothing
    // to do (ok, without a path) when there is no diary yet or the copy is there.
    Result backUpFirst() const;
    // A checked copy to any file, written whole or not at all.
    Result copyTo(const QString &target, const Progress &progress = {}) const;
    // Removes what an interrupted copy left in the folder; returns the files removed.
    QStringList removePartials() const;

    // The days that have a copy, in date order.
    QList<QDate> copies() const;
    // The file names of every copy, of any day.
    QStringList files() const;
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
        // When the copy was written, and which of the day's copies it is.
        QDateTime written;
        enum Kind { Latest, First, BeforeRestore } kind = Latest;
    };
    // Every copy, newest first, each read and checked.
    QList<Copy> list() const;
    static Copy inspect(const QString &path);

    // Puts the copy in the diary's place in one transaction, after a copy of the diary as it is (a before-restore copy
    // of its own, whose path the result gives). For sync it is a change made now: in the same transaction, what it
    // changes of the diary as it was is stamped now and what it removes gets a tombstone; this device keeps its id,
    // its clock and its sync settings. The program's store must be opened again afterwards. Refused, with
    // the reason, for a copy that fails its check, is no diary, is of a newer version or cannot be put in the diary's
    // place; nothing is changed then.
    Result restore(const QString &copyPath) const;

private:
    // Into the target; a new name only is taken without replacing a file of that name.
    Result copy(const QString &target, const Progress &progress, bool newNameOnly = false) const;
    QDateTime now() const;
    Result backUpBeforeRestore() const;

    QString m_store;
    Clock m_clock;
};
