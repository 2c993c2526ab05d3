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
#include <type_traits>

namespace {

// The entries of one day in a joined state: [begin, end) of its list, which a join gives day by day.
struct DayRange
{
    // A view into the day text of an entry in the list, so a range is good only while that list
    // lives unchanged.
    QStringView day;
    qsizetype begin;
    qsizetype end;
};

// Opens a range where the day differs from the last one and otherwise moves its end on: the days
// A, A, B give [0, 2) and [2, 3). Equal days must stand together, or one day would get two ranges.
QList<DayRange> daysOf(const QList<SyncState::Entry> &entries)
{
    QList<DayRange> days;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (days.isEmpty() || days.last().day != entries.at(i).day)
            days.append({ entries.at(i).day, i, i });
        days.last().end = i + 1;
    }
    return days;
}

// Whether a day shows the same entries in the same order in both.
bool sameShown(const QList<SyncState::Entry> &a, DayRange x, const QList<SyncState::Entry> &b, DayRange y)
{
    // Moves i past removed entries and tells whether a shown one is left before the end.
    auto next = [](const QList<SyncState::Entry> &list, qsizetype &i, qsizetype end) {
        while (i < end && list.at(i).removed)
            ++i;
        return i < end;
    };
    qsizetype i = x.begin, j = y.begin;
    while (true) {
        const bool moreA = next(a, i, x.end), moreB = next(b, j, y.end);
        // Both days must run out of shown entries together. A day that holds only removed entries
        // is thus the same as an empty range.
        if (moreA != moreB)
            return false;
        if (!moreA)
            return true;
        // Stamps are left out: an entry that was only stamped anew looks the same to the user.
        if (a.at(i).name != b.at(j).name || a.at(i).archive != b.at(j).archive)
            return false;
        ++i;
        ++j;
    }
}

// What came in from one device.
struct Arrivals
{
    int entries = 0;
    // A weight and a note of one day count as two here, but give a single day in valueDays.
    int dayValues = 0;
    int foods = 0;
    bool settings = false;
    QSet<QString> entryDays;
    QSet<QString> valueDays;
};

// Turns day keys into dates and sorts them as dates, since a set has no order.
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
    // Up to three days are listed one by one; four, say 3, 5, 9 and 12 January, become "3 Jan – 12
    // Jan".
    if (shown.size() > 3)
        return shown.constFirst() + QStringLiteral(" – ") + shown.constLast();
    return locale.createSeparatedList(shown);
}

// Compares the diary before and after the pass: the days, own foods and settings it changed, and who they came from.
void report(
    const SyncState &before, const SyncState &after, const QHash<QString, QString> &names, SyncPass::Outcome &outcome)
{
    // Keyed by the name shown, so two devices of the same name are counted together, and the
    // message names them in the map's sorted order.
    std::map<QString, Arrivals> from;
    auto nameOf = [&names](const SyncStamp &stamp) {
        const QString name = names.value(stamp.device);
        // A device whose name no state gave is shown by the first eight characters of its id.
        return name.isEmpty() ? stamp.device.left(8) : name;
    };

    // Entries day by day (both lists come from a join, in day order): what is new, changed or removed here, by the
    // device of its latest change, and the days whose entries show otherwise.
    const QList<DayRange> was = daysOf(before.entries);
    const QList<DayRange> now = daysOf(after.entries);
    QSet<QString> changedDays;
    // w walks the earlier days in step with the later ones, which works because both lists ascend
    // by day key.
    qsizetype w = 0;
    for (const DayRange &day : now) {
        // Days that only the earlier diary has. Held against an empty range, such a day counts as
        // changed only if it showed an entry.
        while (w < was.size() && was.at(w).day < day.day) {
            if (!sameShown(before.entries, was.at(w), after.entries, { was.at(w).day, 0, 0 }))
                changedDays.insert(was.at(w).day.toString());
            ++w;
        }
        // A day the earlier diary lacks gets an empty range, so that each entry shown there counts
        // as new.
        const DayRange old = w < was.size() && was.at(w).day == day.day ? was.at(w++) : DayRange { day.day, 0, 0 };
        if (!sameShown(before.entries, old, after.entries, day))
            changedDays.insert(day.day.toString());
        for (qsizetype i = day.begin; i < day.end; ++i) {
            const SyncState::Entry &e = after.entries.at(i);
            const SyncState::Entry *had = nullptr;
            for (qsizetype k = old.begin; k < old.end && !had; ++k) {
                if (before.entries.at(k).name == e.name)
                    had = &before.entries.at(k);
            }
            const bool wasShown = had && !had->removed;
            // Passes over a removal of what was not shown here anyway, and a shown entry whose
            // data stayed the same. An entry that is shown again after its removal counts, even
            // with its old data.
            if (e.removed ? !wasShown : (wasShown && had->archive == e.archive))
                continue;
            Arrivals &a = from[nameOf(e.stamp)];
            ++a.entries;
            a.entryDays.insert(e.day);
        }
    }
    // The earlier days that come after the last of the later ones, which the loop above did not
    // reach.
    for (; w < was.size(); ++w) {
        if (!sameShown(before.entries, was.at(w), after.entries, { was.at(w).day, 0, 0 }))
            changedDays.insert(was.at(w).day.toString());
    }
    // A day's weight and its note alike: a value that differs from the one before came in with its stamp's device.
    auto dayValues = [&](const auto &beforeList, const auto &afterList, auto value) {
        // The value type follows from the member pointer, so one lambda serves both lists.
        QHash<QString, std::remove_cvref_t<decltype(beforeList.constFirst().*value)>> had;
        for (const auto &item : beforeList)
            had.insert(item.day, item.*value);
        for (const auto &item : afterList) {
            // A day without an earlier value gives the type's default. For a weight that is no
            // weight, so the removal of one that was never here is not counted.
            if (had.value(item.day) != item.*value) {
                changedDays.insert(item.day);
                Arrivals &a = from[nameOf(item.stamp)];
                ++a.dayValues;
                a.valueDays.insert(item.day);
            }
        }
    };
    dayValues(before.weights, after.weights, &SyncState::Weight::weight);
    dayValues(before.notes, after.notes, &SyncState::Note::note);
    QHash<QString, const SyncState::Food *> foods;
    for (const SyncState::Food &f : before.foods)
        foods.insert(f.name, &f);
    for (const SyncState::Food &f : after.foods) {
        const SyncState::Food *old = foods.value(f.name);
        // A food with no earlier version counts whatever its state, even when it comes in removed.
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
        // The key is looked up by itself because value() gives an empty array for a missing one,
        // which would hide a new setting whose value is empty.
        if (!settings.contains(s.key) || settings.value(s.key) != s.value) {
            from[nameOf(s.stamp)].settings = true;
            outcome.settingsChanged = true;
        }
    }

    outcome.changedDays = QStringList(changedDays.cbegin(), changedDays.cend());
    std::sort(outcome.changedDays.begin(), outcome.changedDays.end());

    QStringList lines;
    for (const auto &[name, a] : from) {
        QStringList parts;
        // translate puts the count in for %n. Both texts go into one arg call, so that a "%2"
        // within a device's name is not taken for a place to fill.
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

// Makes the path absolute and tidy without resolving links. The result is compared with the
// remembered place as text, so both have to come from here.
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

// Works in a fixed order: check the folder and the id, read the files, join them with the store
// inside its update, publish what the store then holds, and remember the place. The files are read
// before the update, so a repeated ask only joins again. Publishing comes after it, so the file
// never tells of a state that the store failed to take.
SyncPass::Outcome SyncPass::run(const Diary &diary, const QString &folder, const std::function<bool()> &cancelled)
{
    using Status = Outcome::Status;
    // An empty std::function throws when called, so it is tested first; without one the pass
    // cannot be cancelled.
    auto isCancelled = [&cancelled] { return cancelled && cancelled(); };
    if (folder.isEmpty())
        return stopped(Status::NoFolder, QCoreApplication::translate("SyncPass", "No sync folder is set."));
    // This has to come before publish, whose mkpath would make the missing parents too, for
    // instance under a mount point with nothing mounted.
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
    // Tests the very file that would be written, not just the folder. A diary without a store path
    // skips the test.
    if (!diary.storePath.isEmpty() && StoreFile::isPartOfStore(ownFile, diary.storePath))
        return stopped(Status::Failed,
            QCoreApplication::translate("SyncPass", "The sync folder %1 is among the diary's own files.").arg(folder));

    bool listed = false;
    const QStringList files = sync.stateFiles(&listed);
    // A missing subfolder and one without state files both give an empty list. That is normal on
    // the first pass to a place, so it stops the pass only where this diary is known to have
    // published there.
    if (files.isEmpty() && diary.publishedTo && diary.publishedTo() == place)
        return stopped(Status::FolderEmptied,
            QCoreApplication::translate("SyncPass",
                "The sync folder %1 is empty, though this diary published to it: is it mounted? Nothing was written.")
                .arg(folder));

    Outcome outcome;
    QList<SyncState> others;
    QHash<QString, QString> names;
    // Stays empty when this device's file is missing or could not be read. It then differs from
    // any bytes, and the file is written.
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
        // why holds the reason of whichever step failed, the reading or the decoding.
        std::optional<SyncState> state = bytes ? SyncFile::decode(*bytes, &why) : std::nullopt;
        if (!state) {
            // A file that cannot be used is only noted; the others are still joined.
            outcome.skipped.append(QStringLiteral("%1: %2").arg(file, why));
            continue;
        }
        // The first file that names a device decides, in the order of the list; a later conflict
        // copy does not change it.
        if (!state->deviceName.isEmpty() && !names.contains(state->device))
            names.insert(state->device, state->deviceName);
        others.append(std::move(*state));
    }
    if (isCancelled())
        return stopped(Status::Failed, QCoreApplication::translate("SyncPass", "The sync was cancelled."));

    bool wasCancelled = false;
    // The outcome as the reading left it, with its skipped files. Each ask starts from this copy,
    // so that nothing is reported twice.
    const Outcome read = outcome;
    // What the store holds once the update is done: the joined state when it was written, else the store's own.
    SyncState holds;
    // The callback gives the state to store, or nullopt to leave the store as it is.
    const bool updated = diary.update(
        [&](const SyncState &current) -> std::optional<SyncState> {
            // The store may ask again after a busy moment: the report is of the last ask.
            outcome = read;
            QList<SyncState> states { current };
            states.append(others);
            SyncState joined = SyncMerge::join(states, diary.reserved);
            joined.device = current.device;
            joined.deviceName = current.deviceName;
            // insert replaces an older name that a conflict copy of this device's file may have
            // given.
            names.insert(current.device, current.deviceName);
            // The store's state is joined alone to bring it into the form that a join gives, such
            // as each day in order of birth. Otherwise a mere difference in order would be
            // reported as a change.
            const SyncState mine = SyncMerge::join({ current }, diary.reserved);
            report(mine, joined, names, outcome);
            // Asked once and kept, so that the choice to write and the result told further down
            // cannot differ.
            wasCancelled = isCancelled();
            // Nothing is written when the join brings neither a later clock nor another value. A
            // later clock alone is enough to write, though the report then finds nothing new.
            if (wasCancelled || (joined.clock <= current.clock && SyncMerge::sameJoined(mine, joined))) {
                holds = mine;
                return std::nullopt;
            }
            holds = joined;
            return joined;
        },
        &error);
    if (!updated)
        return stopped(Status::Failed, error);
    // An update that had nothing to write also counts as done, so the cancelling is told apart by
    // its own flag.
    if (wasCancelled)
        return stopped(Status::Failed, QCoreApplication::translate("SyncPass", "The sync was cancelled."));

    // What this device publishes is what its store holds now, as a join gives it.
    holds.device = id;
    const QByteArray bytes = SyncFile::encode(holds);
    // An unchanged file is not touched, which leaves a sync program nothing to carry. This
    // device's conflict copies do not matter here, as only its own file fills published.
    if (bytes != published) {
        QString why;
        if (!sync.publish(id, bytes, &why)) {
            // The store has already taken the joined state, so the changed days and the message
            // are kept and only the status tells of the failure. The next pass finds the file
            // still different and tries again.
            outcome.status = Status::Failed;
            outcome.message += u' '
                + QCoreApplication::translate("SyncPass", "This device's file could not be written: %1").arg(why);
            return outcome;
        }
    }
    // Remembered only once this device's file stands there, since the test for an emptied folder
    // relies on it. An unchanged place is not stored again.
    if (diary.setPublishedTo && (!diary.publishedTo || diary.publishedTo() != place))
        diary.setPublishedTo(place);
    outcome.status = Status::Synced;
    // Skipped files do not make the pass fail; the message gives their number and outcome.skipped
    // the reasons.
    if (!outcome.skipped.isEmpty())
        outcome.message += QStringLiteral("; ")
            + QCoreApplication::translate(
                "SyncPass", "%n files could not be read", nullptr, int(outcome.skipped.size()));
    return outcome;
}

// Ties the pass to a real store. The functions refer to the local sync and to store, so the Diary
// must not outlive this call.
SyncPass::Outcome SyncPass::run(Preferences &store, const QString &folder, const std::function<bool()> &cancelled)
{
    SyncStore sync(store);
    Diary diary {
        .deviceId = [&sync](QString *error) { return sync.deviceId(error); },
        .update = [&sync](const std::function<std::optional<SyncState>(const SyncState &)> &merge,
                      QString *error) { return sync.update(merge, error); },
        .publishedTo = [&store] { return store.objectForKey(PreferenceKey::SyncPublishedTo).toString(); },
        .setPublishedTo
        = [&store](const QString &place) { return store.setObjectForKey(place, PreferenceKey::SyncPublishedTo); },
        .storePath = store.path(),
        .reserved =
            [](const QString &name) {
                // A name is reserved when the main bundle has a food file for it, so that a
                // renamed own food does not take it.
                return !Bundle::mainBundle()
                            .pathForResource(name, QStringLiteral("xml"), QStringLiteral("Database.xml"))
                            .isNull();
            },
    };
    // A folder given by the caller goes before the one the store has set; if both are empty, the
    // pass ends with NoFolder.
    return run(diary, folder.isEmpty() ? sync.folder() : folder, cancelled);
}
