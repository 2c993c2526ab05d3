// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DayStore.h"

#include "model/Preferences.h"

#include <algorithm>

DayStore::DayStore(Preferences *store, Bundle bundle, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_bundle(std::move(bundle))
{
}

QString DayStore::dayKey(const QDateTime &date)
{
    return dayKey(date.toLocalTime().date());
}

QString DayStore::dayKey(QDate day)
{
    return QStringLiteral("%1_%2_%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

bool DayStore::isDayKey(QStringView key)
{
    // Four or more digits of year, then two of month and two of day.
    const qsizetype n = key.size();
    if (n < 10 || key.at(n - 3) != u'_' || key.at(n - 6) != u'_')
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        if (i == n - 3 || i == n - 6)
            continue;
        if (!key.at(i).isDigit() || key.at(i).unicode() > '9')
            return false;
    }
    return true;
}

std::vector<DayStore::Entry> DayStore::loadDay(const QString &key)
{
    m_unreadableDayKey.clear();
    m_unreadableDayBytes.clear();
    bool whole = true;
    QByteArray raw;
    std::vector<Entry> entries = read(key, &whole, &raw);
    if (!whole) {
        // Skipped entries would be gone at the next write: what was stored is kept, as it was, first.
        m_unreadableDayKey = key;
        m_unreadableDayBytes = raw;
    }
    return entries;
}

std::vector<DayStore::Entry> DayStore::readDay(const QString &key) const
{
    bool whole = true;
    QByteArray raw;
    return read(key, &whole, &raw);
}

std::vector<DayStore::Entry> DayStore::read(const QString &key, bool *whole, QByteArray *raw) const
{
    const auto pending = m_pendingDays.constFind(key);
    const bool isPending = pending != m_pendingDays.cend();
    *raw = isPending ? QByteArray() : m_store->rawValueForKey(key);
    const QCborValue stored = isPending ? QCborValue(pending.value()) : m_store->objectForKey(key);

    std::vector<Entry> entries;
    *whole = isPending || raw->isEmpty() || stored.isArray();
    if (stored.isArray()) {
        const QCborArray record = stored.toArray();
        entries.reserve(size_t(record.size()));
        for (const QCborValue &blob : record) {
            QByteArray archive = blob.toByteArray();
            std::unique_ptr<Food> food = blob.isByteArray() ? Food::initWithCoder(archive, m_bundle) : nullptr;
            if (!food) {
                *whole = false;
                continue;
            }
            entries.push_back({ std::move(food), std::move(archive) });
        }
    }
    return entries;
}

bool DayStore::saveDay(const QString &key, const QList<QByteArray> &archives, bool writeNow)
{
    if (!m_unreadableDayKey.isEmpty() && m_unreadableDayKey == key) {
        keepAside(key, m_unreadableDayBytes);
        m_unreadableDayKey.clear();
        m_unreadableDayBytes.clear();
    }
    QCborArray record;
    for (const QByteArray &archive : archives)
        record.append(archive);
    // Kept until it is on disk: a day left while the store fails is shown again from here, and saved later.
    m_pendingDays.insert(key, record);
    return writeNow ? write() : true;
}

void DayStore::keepAside(const QString &key, const QByteArray &bytes)
{
    // The first free name, or the one that already holds these very bytes.
    QString aside = key + QStringLiteral("~unreadable");
    for (int n = 2;; ++n) {
        const QByteArray held = m_store->rawValueForKey(aside);
        if (held.isEmpty() || held == bytes)
            break;
        aside = key + QStringLiteral("~unreadable-%1").arg(n);
    }
    m_pendingRaw.insert(aside, bytes);
}

bool DayStore::write(const QList<std::pair<QString, QCborValue>> &values)
{
    // What failed before goes along with every later write, the kept-aside values first, so that nothing that was
    // not saved is given up, and an unreadable value is never overwritten before its copy is safe.
    bool saved = true;
    for (auto it = m_pendingRaw.begin(); saved && it != m_pendingRaw.end();) {
        saved = m_store->setRawValueForKey(it.value(), it.key());
        if (saved)
            it = m_pendingRaw.erase(it);
    }
    if (saved) {
        QList<std::pair<QString, QCborValue>> all = values;
        for (auto it = m_pendingDays.cbegin(); it != m_pendingDays.cend(); ++it) {
            if (std::none_of(values.cbegin(), values.cend(), [&](const auto &v) { return v.first == it.key(); }))
                all.append({ it.key(), it.value() });
        }
        saved = all.isEmpty() || m_store->setObjectsForKeys(all);
    }
    if (saved) {
        m_pendingDays.clear();
        m_writeFailing = false;
        return true;
    }
    if (!m_writeFailing) {
        m_writeFailing = true;
        emit writeFailed(m_store->lastError());
    }
    return false;
}

QStringList DayStore::unsavedDays() const
{
    QStringList keys = m_pendingDays.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString DayStore::lastError() const
{
    return m_store->lastError();
}
