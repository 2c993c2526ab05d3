// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/StoreReader.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>

class DayStore;

// The days as the running program has them: the store file, read beside the program without changing it, and over
// it the days that live only in memory yet (the shown day's log, a day whose write failed). Taken on the GUI thread;
// read on any.
class HistorySource
{
public:
    // The store's file, the day store's days not yet written, and the shown day's record as the program holds it
    // (none: no day shown).
    HistorySource(const QString &storePath, const DayStore *days, QDate shownDay, const QList<QByteArray> &shownRecord);

    const QString &storePath() const { return m_storePath; }

    // The days from..to (a null date leaves that end open), in date order.
    bool read(QDate from, QDate to, QList<DayValue> &values, QString *error) const;
    // The same days handed to take() a batch at a time as the store is read, never all held; false when take()
    // stopped them, or when they could not be read, with the reason in *error.
    bool readEach(QDate from, QDate to, const std::function<bool(QList<DayValue> &days)> &take, QString *error) const;
    // The weights logged before the day, in date order (what a weight trend starts from); none when they cannot be
    // read.
    QList<std::pair<QDate, float>> weightsBefore(QDate day) const;
    // About how many days those are, for progress.
    qsizetype dayCount(QDate from, QDate to) const;

private:
    QString m_storePath;
    QMap<QDate, QByteArray> m_inMemory;
};
