// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Bundle.h"
#include "model/Food.h"

#include <QByteArray>
#include <QCborArray>
#include <QCborValue>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class Preferences;

// How the diary uses its store: the day records under their day keys, and the one path by which every value is
// written. A write that fails keeps what it carried in memory, to go with the next write; a stored day that does not
// read whole keeps its original bytes aside before the day is written again.
class DayStore : public QObject
{
    Q_OBJECT
public:
    // One logged entry as read: the food and the archive it was read from, which is written back unchanged while the
    // entry is not edited.
    struct Entry
    {
        std::unique_ptr<Food> food;
        QByteArray archive;
    };

    DayStore(Preferences *store, Bundle bundle, QObject *parent = nullptr);

    Preferences *preferences() const { return m_store; }

    // "%Y_%m_%d" of the calendar day in the local time zone.
    static QString dayKey(const QDateTime &date);
    static QString dayKey(QDate day);
    // True for a key of that pattern: other keys ("RDAs", days kept aside) are no day records.
    static bool isDayKey(QStringView key);

    // The entries of a day in log order: the copy not yet written when there is one, else the stored record. An
    // element that is no food archive is left out, and the stored bytes are then kept aside at the next write.
    std::vector<Entry> loadDay(const QString &key);
    // The same entries of a day that is not to be shown: what is kept for the shown day's next write stays as it is.
    std::vector<Entry> readDay(const QString &key) const;
    // Replaces a day's record. It is kept in memory until a write reaches the file: with writeNow false it goes
    // with the next write.
    bool saveDay(const QString &key, const QList<QByteArray> &archives, bool writeNow = true);

    // One durable transaction of the values, together with everything that failed before. Returns whether it
    // reached the file; a failure is reported through writeFailed once per streak of failures.
    bool write(const QList<std::pair<QString, QCborValue>> &values = {});
    bool setValue(const QString &key, const QCborValue &value) { return write({ { key, value } }); }

    // Something could not be written yet: days, kept-aside values.
    bool hasUnsavedChanges() const { return !m_pendingDays.isEmpty() || !m_pendingRaw.isEmpty(); }
    // The keys of the days not written yet.
    QStringList unsavedDays() const;
    // The record of a day not written yet, as it will be written.
    QCborArray unsavedDay(const QString &key) const { return m_pendingDays.value(key); }
    QString lastError() const;

signals:
    void writeFailed(const QString &message);

private:
    std::vector<Entry> read(const QString &key, bool *whole, QByteArray *raw) const;
    void keepAside(const QString &key, const QByteArray &bytes);

    Preferences *m_store;
    Bundle m_bundle;
    // A day that did not read whole: its stored bytes, kept aside before its record is written again.
    QString m_unreadableDayKey;
    QByteArray m_unreadableDayBytes;
    QHash<QString, QCborArray> m_pendingDays;
    QHash<QString, QByteArray> m_pendingRaw;
    bool m_writeFailing = false;
};
