// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

struct sqlite3;

// The one judge of what a diary file is, of what is said about it, and of how its layout is brought up to date. The
// layout is a list of steps, each of which keeps what is there (a table that exists stays as it is) and makes what is
// missing, empty; the version in PRAGMA user_version says which steps a store has had.
class StoreFile
{
    Q_DECLARE_TR_FUNCTIONS(StoreFile)
public:
    // The version this program reads and writes.
    static constexpr int schemaVersion = 4;

    // Ours: a store of this version, whole. NeedsUpgrade: ours, but an older version or a table of ours missing (the
    // steps make it). Unreadable: not a database at all. Failed: could not be read now (an I/O error, a full disk);
    // the file may well be a good store. Damaged: a database that fails its check, which only quickCheck tells.
    enum class Kind { Ours, NeedsUpgrade, Empty, Foreign, Unreadable, Busy, Failed, Newer, Damaged };

    static Kind kindForError(int rc);
    // What an open connection holds. A text file or random bytes only shows at the first read of the header.
    static Kind classify(sqlite3 *db);
    static bool isDiary(Kind kind) { return kind == Kind::Ours || kind == Kind::NeedsUpgrade || kind == Kind::Empty; }
    // PRAGMA quick_check: Ours when the file passes it (whose it is, classify tells), Unreadable when it is no database
    // at all, Damaged for any other answer. *found: "ok", the first faults it found (three at most), or SQLite's
    // message when it cannot run.
    static Kind quickCheck(sqlite3 *db, QString *found);

    // Why a file of that kind cannot serve as the diary (be read, restored or merged), to end a sentence such as
    // "cannot merge F: …"; a null string for a diary this program reads. `found` is what the check or SQLite said of
    // the file, `version` its PRAGMA user_version where it is known.
    static QString refusal(Kind kind, const QString &found = QString(), int version = 0);

    // Opens a file read-only and judges it; *why holds SQLite's message. A rollback journal left by a writer that
    // died makes a read-only connection fail ("attempt to write a readonly database"): when the file is the user's
    // own, it is opened read-write once so that SQLite rolls the journal back, and judged then.
    // With leaveNothing, a file that has no -wal, -shm or journal beside it is judged without making them (a reader
    // beside a store it may refuse leaves no trace).
    static Kind judge(const QString &path, int busyTimeoutMs, QString *why, bool leaveNothing = false);
    // Whether any of the files SQLite keeps beside a store is there.
    static bool hasSideFiles(const QString &path);
    // Whether a rollback journal that a writer left behind lies beside the file.
    static bool hasHotJournal(const QString &path);

    // Runs every step of the layout on a connection inside a transaction, then sets the version.
    static bool upgrade(sqlite3 *db);

    // Renames the file to target, and its -wal, -shm and -journal with it, all or none: a journal left behind would
    // be replayed into the store made in its place. False, with *error, when they are all where they were.
    static bool moveAside(const QString &path, const QString &target, QString *error);

    // The diary file, its journals, the running program's lock and socket beside it, or its backups, even through a
    // link or before they exist: never a place to write an output to.
    static bool isPartOfStore(const QString &path, const QString &store);

    // The suffixes of the files SQLite keeps beside a store.
    static const char *const sideSuffixes[3];
};
