// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/store/DayStore.h"

#include "model/base/CborItem.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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

QDate DayStore::dayOfKey(QStringView key)
{
    const qsizetype first = key.indexOf(u'_');
    if (first < 1 || key.size() != first + 6 || key[first + 3] != u'_')
        return QDate();
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (i != first && i != first + 3 && !key[i].isDigit())
            return QDate();
    }
    bool ok = false;
    const int year = key.first(first).toInt(&ok);
    if (!ok)
        return QDate();
    const QDate day(year, key.sliced(first + 1, 2).toInt(), key.sliced(first + 4, 2).toInt());
    // "02024_01_02" is not what the program writes for 2024.
    return day.isValid() && dayKey(day) == key ? day : QDate();
}

void DayStore::readAhead(const QString &key)
{
    m_readAhead.reset();
    if (m_pendingDays.contains(key))
        return;
    bool readOk = true;
    QByteArray raw = m_store->rawValueForKey(key, &readOk);
    // A short day is read in place: a thread of its own (its start, its stack, a heap arena of its own) costs more
    // than decoding a few dozen archives.
    if (!readOk || raw.size() < readAheadFrom)
        return;
    auto ahead = std::make_unique<ReadAhead>();
    ahead->key = key;
    ahead->raw = raw;
    ahead->decoded = std::async(std::launch::async, [raw = std::move(raw), bundle = m_bundle] {
        DayRecord::Decoded decoded = DayRecord::decode(raw, bundle);
        std::vector<Food *> foods;
        foods.reserve(decoded.entries.size());
        for (const Entry &entry : decoded.entries)
            foods.push_back(entry.food.get());
        Food::readEachFromTable(foods);
        return decoded;
    });
    m_readAhead = std::move(ahead);
}

std::optional<DayRecord::Decoded> DayStore::takeReadAhead(const QString &key, QByteArray *raw)
{
    if (!m_readAhead)
        return std::nullopt;
    const std::unique_ptr<ReadAhead> ahead = std::move(m_readAhead);
    // What the program saved for the day since is what the day shows. The thread is joined either way.
    if (ahead->key != key || m_pendingDays.contains(key))
        return std::nullopt;
    *raw = ahead->raw;
    return ahead->decoded.get();
}

std::vector<DayStore::Entry> DayStore::loadDay(const QString &key)
{
    m_unreadableDayKey.clear();
    m_unreadableDayBytes.clear();
    bool readOk = true;
    QByteArray raw;
    std::optional<DayRecord::Decoded> ahead = takeReadAhead(key, &raw);
    DayRecord::Decoded decoded = ahead ? std::move(*ahead) : read(key, &raw, &readOk);
    if (!readOk) {
        m_unreadDays.insert(key);
        emit readFailed(tr("A day of your diary could not be read.\n\n%1\n\nIt is shown without what is stored, "
                           "which is kept: what you add is saved after it once the diary can be read.")
                            .arg(m_store->errorString()));
        return {};
    }
    // A copy in memory says nothing of whether the stored record reads.
    if (!m_pendingDays.contains(key))
        m_unreadDays.remove(key);
    if (!decoded.isWhole()) {
        // What was left out would be gone at the next write: what was stored is kept, as it was, first.
        m_unreadableDayKey = key;
        m_unreadableDayBytes = raw;
    }
    if (!decoded.duplicates.isEmpty() && !m_toldDuplicates.contains(key)) {
        m_toldDuplicates.insert(key);
        const QDate day = dayOfKey(key);
        const QString hidden = tr("%n later entries are", nullptr, int(decoded.duplicates.size()));
        emit dayPartlyRead(key,
            tr("%1 holds the same food more than once. A day shows each food once, so %2 not shown. The day as "
               "stored is kept in your diary as \u201c%3\u201d when the day is next saved.")
                .arg(day.isValid() ? QLocale().toString(day, QLocale::LongFormat) : key, hidden, asideKey(key, raw)));
    }
    return std::move(decoded.entries);
}

std::vector<DayStore::Entry> DayStore::readDay(const QString &key) const
{
    bool readOk = true;
    QByteArray raw;
    return read(key, &raw, &readOk).entries;
}

DayRecord::Decoded DayStore::read(const QString &key, QByteArray *raw, bool *readOk) const
{
    const auto pending = m_pendingDays.constFind(key);
    *readOk = true;
    if (pending != m_pendingDays.cend()) {
        raw->clear();
        // What the program wrote itself is whole: it holds nothing to keep aside.
        DayRecord::Decoded decoded = DayRecord::decode(QCborValue(pending.value()), m_bundle);
        decoded.unreadable = 0;
        decoded.duplicates.clear();
        return decoded;
    }
    *raw = m_store->rawValueForKey(key, readOk);
    if (!*readOk)
        return {};
    return DayRecord::decode(*raw, m_bundle);
}

bool DayStore::saveDay(const QString &key, const QList<QByteArray> &archives, bool writeNow)
{
    if (!m_unreadableDayKey.isEmpty() && m_unreadableDayKey == key) {
        keepAside(key, m_unreadableDayBytes);
        m_unreadableDayKey.clear();
        m_unreadableDayBytes.clear();
    }
    const QCborArray record = DayRecord::encode(archives);
    // Kept until it is on disk: a day left while the store fails is shown again from here, and saved later.
    m_pendingDays.insert(key, record);
    return writeNow ? write() : true;
}

QString DayStore::asideKey(const QString &key, const QByteArray &bytes) const
{
    return asideKey(key, bytes, [this](const QString &aside) {
        const auto held = m_pendingRaw.constFind(aside);
        return held != m_pendingRaw.cend() ? held.value() : m_store->rawValueForKey(aside);
    });
}

QString DayStore::asideKey(
    const QString &key, const QByteArray &bytes, const std::function<QByteArray(const QString &)> &stored)
{
    QString aside = key + QStringLiteral("~unreadable");
    for (int n = 2;; ++n) {
        const QByteArray held = stored(aside);
        if (held.isEmpty() || held == bytes)
            break;
        aside = key + QStringLiteral("~unreadable-%1").arg(n);
    }
    return aside;
}

QString DayStore::keepAside(const QString &key, const QByteArray &bytes)
{
    const QString aside = asideKey(key, bytes);
    m_pendingRaw.insert(aside, bytes);
    return aside;
}

bool DayStore::mergeUnreadDays()
{
    bool merged = true;
    QStringList changed;
    for (auto it = m_unreadDays.begin(); it != m_unreadDays.end();) {
        const QString key = *it;
        bool readOk = true;
        const QByteArray raw = m_store->rawValueForKey(key, &readOk);
        if (!readOk) {
            merged = false;
            ++it;
            continue;
        }
        it = m_unreadDays.erase(it);
        const auto pending = m_pendingDays.find(key);
        if (pending == m_pendingDays.end() || raw.isEmpty())
            continue;
        const std::optional<QCborValue> stored = CborItem::decode(raw);
        if (!stored || !stored->isArray()) {
            keepAside(key, raw);
            continue;
        }
        // The stored entries first, then those saved while the record could not be read, as an addition would.
        const DayRecord::Decoded decoded = DayRecord::decode(*stored, m_bundle);
        if (!decoded.isWhole())
            keepAside(key, raw);
        QCborArray record;
        DayRecord::Names names;
        for (const DayRecord::Entry &entry : decoded.entries) {
            names.admit(entry.food->name());
            record.append(entry.archive);
        }
        for (const DayRecord::Entry &entry : DayRecord::decode(QCborValue(pending.value()), m_bundle).entries) {
            if (names.admit(entry.food->name()))
                record.append(entry.archive);
        }
        pending.value() = record;
        changed.append(key);
    }
    for (const QString &key : std::as_const(changed))
        emit dayMerged(key);
    return merged;
}

bool DayStore::write(const QList<std::pair<QString, QCborValue>> &values)
{
    // A record read ahead could be written over here (the reset joins its thread).
    m_readAhead.reset();
    if (m_writesHeld) {
        for (const auto &[key, value] : values)
            m_pendingValues.insert(key, value);
        return true;
    }
    // What failed before goes along with every later write, the kept-aside values first, so that nothing that was
    // not saved is given up, and an unreadable value is never overwritten before its copy is safe.
    mergeUnreadDays();
    bool saved = true;
    for (auto it = m_pendingRaw.begin(); saved && it != m_pendingRaw.end();) {
        saved = m_store->setRawValueForKey(it.value(), it.key());
        if (saved)
            it = m_pendingRaw.erase(it);
    }
    // A value that failed before goes along unless this write gives that key anew.
    for (const auto &[key, value] : values)
        m_pendingValues.insert(key, value);
    if (saved) {
        // What the file holds byte for byte already (the last date given again at start, the daily values at quit)
        // costs no transaction and no sync.
        forgetWhatIsStored();
        QList<std::pair<QString, QCborValue>> all;
        for (auto it = m_pendingValues.cbegin(); it != m_pendingValues.cend(); ++it)
            all.append({ it.key(), it.value() });
        for (auto it = m_pendingDays.cbegin(); it != m_pendingDays.cend(); ++it) {
            if (m_unreadDays.contains(it.key()))
                continue;
            if (!m_pendingValues.contains(it.key()))
                all.append({ it.key(), it.value() });
        }
        // The day last shown, alone, is where the next start opens, not a change of the diary: a change of day does
        // not wait for the disk for it (a power cut may give back the day shown before).
        const bool lastDateAlone = all.size() == 1 && all.first().first == PreferenceKey::LastDate;
        saved = all.isEmpty()
            || m_store->setObjectsForKeys(
                all, lastDateAlone ? Preferences::Commit::Unsynced : Preferences::Commit::Synced);
    }
    if (saved) {
        m_pendingValues.clear();
        for (auto it = m_pendingDays.begin(); it != m_pendingDays.end();)
            it = m_unreadDays.contains(it.key()) ? std::next(it) : m_pendingDays.erase(it);
        for (auto it = m_pendingRows.begin(); saved && it != m_pendingRows.end();) {
            saved = m_store->setDayRow(it.value());
            if (saved)
                it = m_pendingRows.erase(it);
        }
    }
    if (saved) {
        m_writeFailing = false;
        m_writeError.clear();
    } else {
        // Taken before the store is read again below, which would say why a read failed instead.
        m_writeError = m_store->errorString();
        forgetWhatIsStored();
        if (!m_writeFailing) {
            m_writeFailing = true;
            emit writeFailed(m_writeError);
        }
    }
    if (hasUnsavedChanges() != m_unsavedShown) {
        m_unsavedShown = hasUnsavedChanges();
        emit unsavedChanged(m_unsavedShown);
    }
    return saved;
}

// A value the file already holds byte for byte (the shown day given again at quit, say) needs no writing: it leaves
// the unsaved, so that what the user is told and what a kept copy lists is only what did not reach the file.
void DayStore::forgetWhatIsStored()
{
    const auto stored = [this](const QString &key, const QByteArray &bytes) {
        bool readOk = true;
        const QByteArray held = m_store->rawValueForKey(key, &readOk);
        return readOk && !held.isEmpty() && held == bytes;
    };
    for (auto it = m_pendingDays.begin(); it != m_pendingDays.end();) {
        const bool written = !m_unreadDays.contains(it.key()) && stored(it.key(), QCborValue(it.value()).toCbor());
        it = written ? m_pendingDays.erase(it) : std::next(it);
    }
    for (auto it = m_pendingValues.begin(); it != m_pendingValues.end();)
        it = stored(it.key(), it.value().toCbor()) ? m_pendingValues.erase(it) : std::next(it);
    for (auto it = m_pendingRaw.begin(); it != m_pendingRaw.end();)
        it = stored(it.key(), it.value()) ? m_pendingRaw.erase(it) : std::next(it);
}

bool DayStore::writeBatch(const Preferences::Batch &batch, const Preferences::BatchProgress &progress)
{
    // What waits for its write goes first, so that the batch is never written under an older state of a day.
    if (hasUnsavedChanges() && !write())
        return false;
    Preferences::Batch all = batch;
    // A day of the batch that cannot be read now is never written over.
    all.values.removeIf(
        [this](const std::pair<QString, QCborValue> &value) { return m_unreadDays.contains(value.first); });
    if (m_store->writeBatch(all, progress)) {
        m_writeFailing = false;
        m_writeError.clear();
        return true;
    }
    // The caller says so: the batch is not kept for a later write, as a day's change is.
    m_writeError = m_store->errorString();
    return false;
}

void DayStore::holdWrites(bool held)
{
    m_writesHeld = held;
    if (!held && hasUnsavedChanges())
        write();
}

bool DayStore::saveDayRow(const Preferences::DayRow &row)
{
    m_pendingRows.insert(row.day, row);
    return write();
}

std::optional<Preferences::DayRow> DayStore::unsavedDayRow(const QString &key) const
{
    const auto it = m_pendingRows.constFind(key);
    return it == m_pendingRows.cend() ? std::nullopt : std::optional(*it);
}

QStringList DayStore::unsavedDays() const
{
    QStringList keys = m_pendingDays.keys();
    for (const QString &key : m_pendingRows.keys()) {
        if (!m_pendingDays.contains(key))
            keys.append(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

QStringList DayStore::unsavedValues() const
{
    QStringList keys = m_pendingValues.keys() + m_pendingRaw.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

QByteArray DayStore::unsavedCopy() const
{
    QJsonObject values;
    for (auto it = m_pendingDays.cbegin(); it != m_pendingDays.cend(); ++it) {
        QJsonArray entries;
        for (const QCborValue &blob : it.value()) {
            const std::optional<QCborValue> entry = CborItem::decode(blob.toByteArray());
            entries.append(entry && entry->isMap() ? entry->toJsonValue() : blob.toJsonValue());
        }
        values.insert(it.key(), entries);
    }
    for (auto it = m_pendingValues.cbegin(); it != m_pendingValues.cend(); ++it)
        values.insert(it.key(), it.value().toJsonValue());
    for (auto it = m_pendingRaw.cbegin(); it != m_pendingRaw.cend(); ++it)
        values.insert(it.key(), QString::fromLatin1(it.value().toBase64()));
    for (const Preferences::DayRow &row : m_pendingRows) {
        QJsonObject day;
        day.insert(QStringLiteral("weight"), row.weight ? QJsonValue(double(*row.weight)) : QJsonValue());
        day.insert(QStringLiteral("note"), row.note);
        values.insert(row.day + QStringLiteral(" weight and note"), day);
    }
    QJsonObject copy;
    copy.insert(QStringLiteral("store"), m_store->path());
    copy.insert(QStringLiteral("unsaved"), values);
    return QJsonDocument(copy).toJson();
}

bool DayStore::writeUnsavedCopy(const QString &path, QString *error) const
{
    const QByteArray bytes = unsavedCopy();
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool whole = fd >= 0;
    for (qsizetype done = 0; whole && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        whole = n > 0;
        done += whole ? n : 0;
    }
    whole = whole && ::fsync(fd) == 0;
    const int savedErrno = errno;
    if (fd >= 0) {
        whole = ::close(fd) == 0 && whole;
        // Nothing half written is left to be taken for the whole copy.
        if (!whole)
            ::unlink(name.constData());
    }
    if (!whole && error)
        *error = QString::fromLocal8Bit(std::strerror(savedErrno));
    return whole;
}

QString DayStore::errorString() const
{
    return m_writeError.isEmpty() ? m_store->errorString() : m_writeError;
}
