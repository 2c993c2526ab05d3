// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/store/DayRecord.h"
#include "model/store/Preferences.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborValue>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// How the diary uses its store: the day records under their day keys, and the one path by which every value is
// written. A write that fails keeps what it carried in memory, to go with the next write; a stored day that does not
// read whole keeps its original bytes aside before the day is written again.
class DayStore : public QObject
{
    Q_OBJECT
public:
    // One logged entry as read: the food and the archive it was read from.
    using Entry = DayRecord::Entry;

    DayStore(Preferences *store, Bundle bundle, QObject *parent = nullptr);

    Preferences *preferences() const { return m_store; }

    // "%Y_%m_%d" of the calendar day in the local time zone.
    static QString dayKey(const QDateTime &date);
    static QString dayKey(QDate day);
    // True for a key of that pattern: other keys ("RDAs", days kept aside) are no day records.
    static bool isDayKey(QStringView key);
    // The day a key names as the program writes it, or a null date for any other key.
    static QDate dayOfKey(QStringView key);

    // The clock that says what now is, and so which day is today; the system clock unless one is given.
    using Clock = std::function<QDateTime()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    // The entries of a day in log order: the copy not yet written when there is one, else the stored record. An
    // element that is no food archive, or a second entry of a name, is left out, and the stored bytes are then kept
    // aside at the next write of the day (a second entry is told through dayPartlyRead, once a run). A
    // record that cannot be read now (the store is busy) loads as no entries, is reported through readFailed, and is
    // never written over: what is saved for that day waits until the record reads, and then goes after it.
    std::vector<Entry> loadDay(const QString &key);
    // Starts the work of the next loadDay() of the key on a thread of its own: the stored bytes are read here, the
    // record decoded and its catalogue foods read from the bundle's table there, while the caller goes on (start-up
    // builds its windows meanwhile). loadDay() of that key joins it and goes on as it would have; another key, or a
    // write() before it, drops it (a batch is written only once the program runs, long after). The other foods (the
    // user's own) are read by whoever reads the entries, as before.
    void readAhead(const QString &key);
    // The stored bytes from which a day is read ahead: about 30 entries.
    static constexpr qsizetype readAheadFrom = 2048;
    // The same entries of a day that is not to be shown: what is kept for the shown day's next write stays as it is.
    // A record that cannot be read now gives no entries.
    std::vector<Entry> readDay(const QString &key) const;
    // Replaces a day's record. It is kept in memory until a write reaches the file: with writeNow false it goes
    // with the next write.
    bool saveDay(const QString &key, const QList<QByteArray> &archives, bool writeNow = true);

    // One durable transaction of the values, together with everything that failed before. Returns whether it
    // reached the file; a failure is reported through writeFailed once per streak of failures.
    bool write(const QList<std::pair<QString, QCborValue>> &values = {});
    bool setValue(const QString &key, const QCborValue &value) { return write({ { key, value } }); }

    // A day's weight and note (table days), written now with everything that failed before; what does not reach the
    // file is kept for the next write, in the unsaved copy, and is what unsavedDayRow() gives meanwhile.
    bool saveDayRow(const Preferences::DayRow &row);
    std::optional<Preferences::DayRow> unsavedDayRow(const QString &key) const;

    // A batch of many days, weights, notes and own foods (a merge, an import, their undo) in one transaction, after
    // what is not saved yet: true when it all reached the file. A batch that did not is not kept, and is not reported
    // through writeFailed: the diary is as it was, and the caller says so (errorString()).
    bool writeBatch(const Preferences::Batch &batch, const Preferences::BatchProgress &progress = {});
    // While a batch is written on a thread of its own, every other write waits in memory, as one that failed does,
    // and goes once the hold ends.
    void holdWrites(bool held);
    bool writesHeld() const { return m_writesHeld; }

    // Something could not be written yet: days, their weights and notes, other values, kept-aside values.
    bool hasUnsavedChanges() const
    {
        return !m_pendingDays.isEmpty() || !m_pendingValues.isEmpty() || !m_pendingRaw.isEmpty()
            || !m_pendingRows.isEmpty();
    }
    // The keys of the days not written yet, their records or their weights and notes.
    QStringList unsavedDays() const;
    // The record of a day not written yet, as it will be written.
    QCborArray unsavedDay(const QString &key) const { return m_pendingDays.value(key); }
    // The keys of the other values not written yet: "RDAs", settings, kept-aside copies.
    QStringList unsavedValues() const;
    // Why the last write failed while what it held is still not saved; else the store's last failure.
    QString errorString() const;

    // Writes what is not saved to a file of its own, as JSON readable by a person: each key to its value, a day's
    // entries as objects of name, amount, unit and unit index. The file is new and only the user may read it. False,
    // with *error, when it could not be written whole.
    bool writeUnsavedCopy(const QString &path, QString *error = nullptr) const;
    QByteArray unsavedCopy() const;

    // Keeps the stored bytes of a damaged value under a key that says so ("RDAs~unreadable"), written before any
    // later value; returns that key.
    QString keepAside(const QString &key, const QByteArray &bytes);
    // The name a value kept aside takes: the first free one of "KEY~unreadable", "KEY~unreadable-2", …, or the one
    // that already holds these very bytes; `stored` gives what a name holds (empty for nothing).
    static QString asideKey(
        const QString &key, const QByteArray &bytes, const std::function<QByteArray(const QString &)> &stored);

signals:
    void writeFailed(const QString &message);
    // Whether something is not saved, each time that changes.
    void unsavedChanged(bool unsaved);
    // A day's record could not be read; the message says so to the user, with why.
    void readFailed(const QString &message);
    // A day that could not be read when it was shown has been read since, and what was saved for it was added after
    // its stored entries: a shown copy of it is out of date.
    void dayMerged(const QString &key);
    // A stored day holds the same food more than once: the message says what is shown and where the stored record
    // is kept.
    void dayPartlyRead(const QString &key, const QString &message);

private:
    struct ReadAhead
    {
        QString key;
        QByteArray raw;
        std::future<DayRecord::Decoded> decoded;
    };
    // The record read ahead for the key, joined, or nothing (another key, or none read ahead: that is dropped).
    std::optional<DayRecord::Decoded> takeReadAhead(const QString &key, QByteArray *raw);
    bool mergeUnreadDays();
    void forgetWhatIsStored();
    DayRecord::Decoded read(const QString &key, QByteArray *raw, bool *readOk) const;
    // The first free name for a kept-aside copy of the bytes, or the one that already holds them.
    QString asideKey(const QString &key, const QByteArray &bytes) const;

    Preferences *m_store;
    Bundle m_bundle;
    Clock m_clock;
    // A day that did not read whole: its stored bytes, kept aside before its record is written again.
    QString m_unreadableDayKey;
    QString m_writeError;
    QByteArray m_unreadableDayBytes;
    QHash<QString, QCborArray> m_pendingDays;
    QHash<QString, QByteArray> m_pendingRaw;
    QHash<QString, QCborValue> m_pendingValues;
    QMap<QString, Preferences::DayRow> m_pendingRows;
    // Days whose stored record could not be read: never written until it has been.
    QSet<QString> m_unreadDays;
    // Days whose second entries of a name were told this run.
    QSet<QString> m_toldDuplicates;
    bool m_writeFailing = false;
    bool m_writesHeld = false;
    bool m_unsavedShown = false;
    std::unique_ptr<ReadAhead> m_readAhead;
};
