// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/StoreReader.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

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

private:
    QString m_storePath;
    QMap<QDate, QByteArray> m_inMemory;
};
