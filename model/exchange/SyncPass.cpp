// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/SyncPass.h"

#include "model/base/InputFile.h"
#include "model/exchange/SyncFile.h"
#include "model/exchange/SyncFolder.h"
#include "model/exchange/SyncMerge.h"
#include "model/food/Bundle.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"
#include "model/store/StoreFile.h"
#include "model/store/SyncStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <map>

namespace {

// What a day shows: its live entries in their order, its weight and its note.
struct DayView
{
    QList<std::pair<QString, QByteArray>> entries;
    std::optional<float> weight;
    QString note;
    bool operator==(const DayView &) const = default;
};

std::map<QString, DayView> daysOf(const SyncState &state)
{
    std::map<QString, DayView> days;
    for (const SyncState::Entry &e : state.entries) {
        if (!e.removed)
            days[e.day].entries.append({ e.name, e.archive });
    }
    for (const SyncState::Weight &w : state.weights)
        days[w.day].weight = w.weight;
    for (const SyncState::Note &n : state.notes)
        days[n.day].note = n.note;
    return days;
}

// What came in from one device.
struct Arrivals
{
    int entries = 0;
    int dayValues = 0;
    int foods = 0;
    bool settings = false;
    QSet<QString> entryDays;
    QSet<QString> valueDays;
};

QString daysText(const QSet<QString> &keys)
{
    QList<QDate> days;
    for (const QString &key : keys)
        days.append(DayStore::dayOfKey(key));
    std::sort(days.begin(), days.end());
    // "3 Jan", in the user's language; the year only where it is not this one.
    const QLocale locale;
    const int thisYear = QDate::currentDate().year();
    QStringList shown;
    for (const QDate &day : std::as_const(days))
        shown.append(
            locale.toString(day, day.year() == thisYear ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy")));
    if (shown.size() > 3)
        return shown.constFirst() + QStringLiteral(" – ") + shown.constLast();
    return locale.createSeparatedList(shown);
}

// Compares the diary before and after the pass: the days, own foods and settings it changed, and who they came from.
void report(
    const SyncState &before, const SyncState &after, const QHash<QString, QString> &names, SyncPass::Outcome &outcome)
{
    std::map<QString, Arrivals> from;
    auto nameOf = [&names](const SyncStamp &stamp) {
        const QString name = names.value(stamp.device);
        return name.isEmpty() ? stamp.device.left(8) : name;
    };

    // Entries by day and name: what is new, changed or removed here, by the device of its latest change.
    QHash<std::pair<QString, QString>, const SyncState::Entry *> had;
    for (const SyncState::Entry &e : before.entries)
        had.insert({ e.day, e.name }, &e);
    for (const SyncState::Entry &e : after.entries) {
        const SyncState::Entry *old = had.value({ e.day, e.name });
        const bool wasShown = old && !old->removed;
        const bool changed = e.removed ? wasShown : (!wasShown || old->archive != e.archive);
        if (!changed)
            continue;
        Arrivals &a = from[nameOf(e.stamp)];
        ++a.entries;
        a.entryDays.insert(e.day);
    }
    QHash<QString, std::optional<float>> weights;
    for (const SyncState::Weight &w : before.weights)
        weights.insert(w.day, w.weight);
    for (const SyncState::Weight &w : after.weights) {
        if (weights.value(w.day) != w.weight) {
            Arrivals &a = from[nameOf(w.stamp)];
            ++a.dayValues;
            a.valueDays.insert(w.day);
        }
    }
    QHash<QString, QString> notes;
    for (const SyncState::Note &n : before.notes)
        notes.insert(n.day, n.note);
    for (const SyncState::Note &n : after.notes) {
        if (notes.value(n.day) != n.note) {
            Arrivals &a = from[nameOf(n.stamp)];
            ++a.dayValues;
            a.valueDays.insert(n.day);
        }
    }
    QHash<QString, const SyncState::Food *> foods;
    for (const SyncState::Food &f : before.foods)
        foods.insert(f.name, &f);
    for (const SyncState::Food &f : after.foods) {
        const SyncState::Food *old = foods.value(f.name);
        if (!old || old->xml != f.xml || old->recipe != f.recipe || old->hidden != f.hidden
            || old->removed != f.removed) {
            ++from[nameOf(f.stamp)].foods;
            outcome.foodsChanged = true;
        }
    }
    QHash<QString, QByteArray> settings;
    for (const SyncState::Setting &s : before.settings)
        settings.insert(s.key, s.value);
    for (const SyncState::Setting &s : after.settings) {
        if (!settings.contains(s.key) || settings.value(s.key) != s.value) {
            from[nameOf(s.stamp)].settings = true;
            outcome.settingsChanged = true;
        }
    }

    const std::map<QString, DayView> was = daysOf(before);
    for (const auto &[day, view] : daysOf(after)) {
        const auto old = was.find(day);
        if (old == was.end() ? !(view == DayView()) : !(old->second == view))
            outcome.changedDays.append(day);
    }
    for (const auto &[day, view] : was) {
        if (!(view == DayView()) && !outcome.changedDays.contains(day) && !daysOf(after).contains(day))
            outcome.changedDays.append(day);
    }
    std::sort(outcome.changedDays.begin(), outcome.changedDays.end());

    QStringList lines;
    for (const auto &[name, a] : from) {
        QStringList parts;
        if (a.entries)
            parts.append(QCoreApplication::translate("SyncPass", "%n entries from %1 on %2", nullptr, a.entries)
                             .arg(name, daysText(a.entryDays)));
        if (a.dayValues)
            parts.append(
                QCoreApplication::translate("SyncPass", "%n weights or notes from %1 on %2", nullptr, a.dayValues)
                    .arg(name, daysText(a.valueDays)));
        if (a.foods)
            parts.append(QCoreApplication::translate("SyncPass", "%n own foods from %1", nullptr, a.foods).arg(name));
        if (a.settings)
            parts.append(QCoreApplication::translate("SyncPass", "settings from %1").arg(name));
        lines.append(parts.join(QStringLiteral("; ")));
    }
    lines.removeAll(QString());
    outcome.message = lines.isEmpty() ? QCoreApplication::translate("SyncPass", "Nothing new came in.")
                                      : lines.join(QStringLiteral("; "));
}

QString canonicalFolder(const QString &folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

SyncPass::Outcome stopped(SyncPass::Outcome::Status status, const QString &message)
{
    SyncPass::Outcome outcome;
    outcome.status = status;
    outcome.message = message;
    return outcome;
}

} // namespace

SyncPass::Outcome SyncPass::run(const Diary &diary, const QString &folder, const std::function<bool()> &cancelled)
{
    using Status = Outcome::Status;
    auto isCancelled = [&cancelled] { return cancelled && cancelled(); };
    if (folder.isEmpty())
        return stopped(Status::NoFolder, QCoreApplication::translate("SyncPass", "No sync folder is set."));
    if (!QFileInfo(folder).isDir())
        return stopped(
            Status::NoFolder, QCoreApplication::translate("SyncPass", "The sync folder %1 is not there.").arg(folder));
    const QString place = canonicalFolder(folder);
    const SyncFolder sync(place);

    QString error;
    const QString id = diary.deviceId(&error);
    if (!SyncFile::isDeviceId(id))
        return stopped(Status::Failed,
            error.isEmpty() ? QCoreApplication::translate("SyncPass", "This diary has no device id.") : error);
    const QString ownFile = sync.fileOf(id);
    if (!diary.storePath.isEmpty() && StoreFile::isPartOfStore(ownFile, diary.storePath))
        return stopped(Status::Failed,
            QCoreApplication::translate("SyncPass", "The sync folder %1 is among the diary's own files.").arg(folder));

    bool listed = false;
    const QStringList files = sync.stateFiles(&listed);
    if (files.isEmpty() && diary.publishedTo && diary.publishedTo() == place)
        return stopped(Status::FolderEmptied,
            QCoreApplication::translate("SyncPass",
                "The sync folder %1 is empty, though this diary published to it: is it mounted? Nothing was written.")
                .arg(folder));

    Outcome outcome;
    QList<SyncState> others;
    QHash<QString, QString> names;
    std::optional<QByteArray> published;
    for (const QString &file : files) {
        if (isCancelled())
            return stopped(Status::Failed, QCoreApplication::translate("SyncPass", "The sync was cancelled."));
        QString why;
        std::optional<QByteArray> bytes = InputFile::read(file, &why);
        // This device's own file holds what its store held when it was written: only its bytes matter, to tell
        // whether it is to be written again. Its conflict copies are read as any other state.
        if (file == ownFile && bytes) {
            published = std::move(bytes);
            continue;
        }
        std::optional<SyncState> state = bytes ? SyncFile::decode(*bytes, &why) : std::nullopt;
        if (!state) {
            outcome.skipped.append(QStringLiteral("%1: %2").arg(file, why));
            continue;
        }
        if (!state->deviceName.isEmpty() && !names.contains(state->device))
            names.insert(state->device, state->deviceName);
        others.append(std::move(*state));
    }
    if (isCancelled())
        return stopped(Status::Failed, QCoreApplication::translate("SyncPass", "The sync was cancelled."));

    bool wasCancelled = false;
    const Outcome read = outcome;
    const bool updated = diary.update(
        [&](const SyncState &current) -> std::optional<SyncState> {
            // The store may ask again after a busy moment: the report is of the last ask.
            outcome = read;
            QList<SyncState> states { current };
            states.append(others);
            SyncState joined = SyncMerge::join(states, diary.reserved);
            joined.device = current.device;
            joined.deviceName = current.deviceName;
            names.insert(current.device, current.deviceName);
            const SyncState mine = SyncMerge::join({ current }, diary.reserved);
            report(mine, joined, names, outcome);
            wasCancelled = isCancelled();
            if (wasCancelled || (joined.clock <= current.clock && SyncMerge::sameJoined(mine, joined)))
                return std::nullopt;
            return joined;
        },
        &error);
    if (!updated)
        return stopped(Status::Failed, error);
    if (wasCancelled)
        return stopped(Status::Failed, QCoreApplication::translate("SyncPass", "The sync was cancelled."));

    // What this device publishes is what its store holds now.
    std::optional<SyncState> state = diary.state(&error);
    if (!state)
        return stopped(Status::Failed, error);
    state->device = id;
    const QByteArray bytes = SyncFile::encode(*state);
    if (bytes != published) {
        QString why;
        if (!sync.publish(id, bytes, &why)) {
            outcome.status = Status::Failed;
            outcome.message += u' '
                + QCoreApplication::translate("SyncPass", "This device's file could not be written: %1").arg(why);
            return outcome;
        }
    }
    if (diary.setPublishedTo && (!diary.publishedTo || diary.publishedTo() != place))
        diary.setPublishedTo(place);
    outcome.status = Status::Synced;
    if (!outcome.skipped.isEmpty())
        outcome.message += QStringLiteral("; ")
            + QCoreApplication::translate(
                "SyncPass", "%n files could not be read", nullptr, int(outcome.skipped.size()));
    return outcome;
}

SyncPass::Outcome SyncPass::run(Preferences &store, const QString &folder, const std::function<bool()> &cancelled)
{
    SyncStore sync(store);
    Diary diary {
        .deviceId = [&sync](QString *error) { return sync.deviceId(error); },
        .state =
            [&sync](QString *error) {
                std::optional<SyncState> state = sync.state(error);
                if (state && state->deviceName.isEmpty())
                    state->deviceName = sync.deviceName();
                return state;
            },
        .update = [&sync](const std::function<std::optional<SyncState>(const SyncState &)> &merge,
                      QString *error) { return sync.update(merge, error); },
        .publishedTo = [&store] { return store.objectForKey(PreferenceKey::SyncPublishedTo).toString(); },
        .setPublishedTo
        = [&store](const QString &place) { return store.setObjectForKey(place, PreferenceKey::SyncPublishedTo); },
        .storePath = store.path(),
        .reserved =
            [](const QString &name) {
                return !Bundle::mainBundle()
                            .pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml"))
                            .isNull();
            },
    };
    return run(diary, folder.isEmpty() ? sync.folder() : folder, cancelled);
}
