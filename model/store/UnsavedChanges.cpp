// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/UnsavedChanges.h"

#include "model/base/Logging.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocale>
#include <QStringList>
#include <QThread>

// Names, retries and finally salvages what the day store still holds unwritten. summary() puts it
// into words, retry() calls the store's write() again under a time limit, and keepCopy() tries two
// files in turn before it puts the data itself into the warning.
QString UnsavedChanges::summary(const DayStore &days)
{
    QStringList parts;
    for (const QString &key : days.unsavedDays()) {
        const QDate day = DayStore::dayOfKey(key);
        // A key that is no valid date is shown as it stands, so that the day is still named.
        parts.append(day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : key);
    }
    for (const QString &key : days.unsavedValues()) {
        if (key == PreferenceKey::RDAs)
            parts.append(tr("the daily values"));
        else if (key == PreferenceKey::LastDate)
            parts.append(tr("the day last shown"));
        else if (key.contains(u'~'))
            parts.append(tr("a kept copy of %1").arg(key.section(u'~', 0, 0)));
        else
            parts.append(tr("the setting %1").arg(key));
    }
    return parts.join(QStringLiteral(", "));
}

void UnsavedChanges::retry(DayStore &days, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    // The deadline is looked at only between rounds, so the last round can overrun it by the 200
    // ms and one write; with 0 milliseconds nothing is tried.
    while (days.hasUnsavedChanges() && !deadline.hasExpired()) {
        QThread::msleep(200);
        if (days.write() && !days.hasUnsavedChanges())
            break;
    }
}

QString UnsavedChanges::keepCopy(DayStore &days, const QString &storePath)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The second path serves when the store's folder takes no file. Its process id keeps two
    // programs apart that write to the shared temporary folder in the same second.
    const QString candidates[] = {
        storePath + QStringLiteral(".unsaved-%1.json").arg(stamp),
        QDir(QDir::tempPath())
            .filePath(
                QStringLiteral("nutrient-diary-unsaved-%1-%2.json").arg(stamp).arg(QCoreApplication::applicationPid())),
    };
    QString why;
    for (const QString &path : candidates) {
        if (days.writeUnsavedCopy(path, &why)) {
            qCWarning(lcDiary, "Your diary could not be saved (%s). What was not saved is in %s",
                qPrintable(days.errorString()), qPrintable(QDir::toNativeSeparators(path)));
            return path;
        }
    }
    // Not even a file: the terminal is the last place it can go.
    qCWarning(lcDiary, "Your diary could not be saved (%s), nor a copy written (%s). What was not saved:\n%s",
        qPrintable(days.errorString()), qPrintable(why), days.unsavedCopy().constData());
    return {};
}
