// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/StoreReader.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

class AppDelegate;

// The days as the running program has them: the store file, read beside the program without changing it, and over
// it the days that live only in memory yet (the shown day's log, a day whose write failed). Taken on the GUI thread;
// read on any.
class HistorySource
{
public:
    explicit HistorySource(const AppDelegate &controller);

    // The days from..to (a null date leaves that end open), in date order.
    bool read(QDate from, QDate to, QList<DayValue> &values, QString *error) const;

private:
    QString m_storePath;
    QMap<QDate, QByteArray> m_inMemory;
};
