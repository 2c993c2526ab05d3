// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/SyncMerge.h"

#include "model/base/CborItem.h"
#include "model/exchange/DiaryMerge.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/FoodArchive.h"

#include <QCborArray>
#include <QCborMap>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <deque>
#include <map>
#include <tuple>
#include <type_traits>

namespace {

// Presync versions of one value: the lower device id ranks higher, so that it wins. Every other stamp ranks by its
// own order, above them all.
std::strong_ordering rank(const SyncStamp &a, const SyncStamp &b)
{
    if (a.isPresync() && b.isPresync()) {
        const int d = QString::compare(b.device, a.device, Qt::CaseSensitive);
        return d < 0 ? std::strong_ordering::less : d > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    return a <=> b;
}

// What a version holds beside its stamp, for the one choice between two versions under one stamp. A removal ranks
// above the food hidden for it, so that a state joined again finds the same winner.
auto content(const SyncState::Entry &e)
{
    return std::tie(e.removed, e.archive);
}
auto content(const SyncState::Food &f)
{
    return std::tie(f.removed, f.hidden, f.xml, f.recipe);
}
auto content(const SyncState::Weight &w)
{
    return std::make_tuple(w.weight.has_value(), w.weight.value_or(0.0f));
}
auto content(const SyncState::Note &n)
{
    return std::tie(n.note);
}
auto content(const SyncState::Setting &s)
{
    return std::tie(s.value);
}

template <typename T> bool beats(const T &a, const T &b)
{
    if (const auto c = rank(a.stamp, b.stamp); c != 0)
        return c > 0;
    return content(a) > content(b);
}

// The latest version of each value by its key, in key order.
template <typename T, typename Key> class Latest
{
public:
    explicit Latest(Key key)
        : m_key(key)
    {
    }
    void add(const T &item)
    {
        auto [at, added] = m_items.try_emplace(m_key(item), item);
        if (!added && beats(item, at->second))
            at->second = item;
    }
    QList<T> values() const
    {
        QList<T> out;
        out.reserve(qsizetype(m_items.size()));
        for (const auto &[key, item] : m_items)
            out.append(item);
        return out;
    }

private:
    Key m_key;
    std::map<std::invoke_result_t<Key, const T &>, T> m_items;
};

const Bundle &noFiles()
{
    static const Bundle bundle(QStringLiteral("/nonexistent"));
    return bundle;
}

QByteArray archiveNamed(const QByteArray &archive, const QString &name)
{
    std::unique_ptr<Food> food = FoodArchive::decode(archive, noFiles());
    if (!food)
        return archive;
    food->setName(name);
    return FoodArchive::encode(*food);
}

using Origin = std::pair<QString, QString>; // a food's name before the first sync, and its device

// "Stew" of "Stew (2)": the name a renamed food came from, or its own.
QString baseName(const QString &name)
{
    if (!name.endsWith(u')'))
        return name;
    const qsizetype open = name.lastIndexOf(QLatin1StringView(" ("));
    if (open < 1 || open + 3 > name.size() - 1)
        return name;
    for (qsizetype i = open + 2; i < name.size() - 1; ++i) {
        if (!name.at(i).isDigit() || name.at(i).unicode() > '9')
            return name;
    }
    return name.first(open);
}

// Own foods from before the first sync, one version per name and device. Versions of one base name ("Stew", "Stew (2)",
// ...) with the same data are one food; each food claims the name of its first version by device id, and where two
// claim one name the first keeps it and the other takes the next free "<base> (k)". A food renamed so in an earlier
// join is found again by its data, so the names follow from the set of versions alone, whatever the order they came
// in. Gives each version's final name, and the foods under their names.
QHash<Origin, QString> settlePresyncFoods(
    const QList<SyncState> &states, const std::function<bool(const QString &)> &reserved, QList<SyncState::Food> &out)
{
    struct Item
    {
        Origin origin;
        SyncState::Food food;
        QByteArray canonical;
        // The states that hold it: two foods of one device that one state holds side by side are two foods, whatever
        // their data ("Soup" and "Soup (2)" the user keeps apart).
        QSet<qsizetype> heldBy;
    };
    std::map<QString, QList<Item>> byBase;
    for (qsizetype s = 0; s < states.size(); ++s) {
        for (const SyncState::Food &food : states.at(s).foods) {
            if (!food.stamp.isPresync())
                continue;
            QList<Item> &items = byBase[baseName(food.name)];
            const Origin origin { food.name, food.stamp.device };
            auto same = std::find_if(items.begin(), items.end(), [&](const Item &i) { return i.origin == origin; });
            if (same == items.end()) {
                items.append({ origin, food, {}, {} });
                same = items.end() - 1;
            } else if (content(food) > content(same->food)) {
                same->food = food;
            }
            same->heldBy.insert(s);
        }
    }
    QHash<Origin, QString> finalName;
    for (auto &[base, items] : byBase) {
        std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
            return std::tie(a.origin.second, a.origin.first) < std::tie(b.origin.second, b.origin.first);
        });
        struct Group
        {
            QList<Item *> members;
            QString name;
        };
        QList<Group> groups;
        for (Item &item : items) {
            item.canonical = items.size() == 1 ? item.food.xml : DiaryMerge::renamedXml(item.food.xml, base);
            const auto group = std::find_if(groups.begin(), groups.end(), [&](const Group &g) {
                return g.members.first()->canonical == item.canonical
                    && g.members.first()->food.recipe == item.food.recipe
                    && std::none_of(g.members.cbegin(), g.members.cend(), [&](const Item *m) {
                           return m->origin.second == item.origin.second && m->heldBy.intersects(item.heldBy);
                       });
            });
            if (group == groups.end())
                groups.append({ { &item }, item.origin.first });
            else
                group->members.append(&item);
        }
        QSet<QString> taken;
        QList<Group *> unnamed;
        for (Group &group : groups) {
            if (taken.contains(group.name))
                unnamed.append(&group);
            else
                taken.insert(group.name);
        }
        int next = 2;
        for (Group *group : std::as_const(unnamed)) {
            do
                group->name = QStringLiteral("%1 (%2)").arg(base).arg(next++);
            while (taken.contains(group->name) || (reserved && reserved(group->name)));
            taken.insert(group->name);
        }
        for (const Group &group : std::as_const(groups)) {
            for (Item *item : group.members) {
                SyncState::Food food = item->food;
                if (item->origin.first != group.name) {
                    finalName.insert(item->origin, group.name);
                    food.name = group.name;
                    food.xml = DiaryMerge::renamedXml(food.xml, group.name);
                }
                out.append(std::move(food));
            }
        }
    }
    return finalName;
}

bool sameStamp(const SyncStamp &a, const SyncStamp &b)
{
    return a == b;
}

bool same(const SyncState::Entry &a, const SyncState::Entry &b)
{
    return a.day == b.day && a.name == b.name && sameStamp(a.stamp, b.stamp) && sameStamp(a.born, b.born)
        && a.removed == b.removed && a.archive == b.archive;
}
bool same(const SyncState::Weight &a, const SyncState::Weight &b)
{
    return a.day == b.day && sameStamp(a.stamp, b.stamp) && a.weight == b.weight;
}
bool same(const SyncState::Note &a, const SyncState::Note &b)
{
    return a.day == b.day && sameStamp(a.stamp, b.stamp) && a.note == b.note;
}
bool same(const SyncState::Food &a, const SyncState::Food &b)
{
    return a.name == b.name && sameStamp(a.stamp, b.stamp) && a.xml == b.xml && a.recipe == b.recipe
        && a.hidden == b.hidden && a.removed == b.removed;
}
bool same(const SyncState::Setting &a, const SyncState::Setting &b)
{
    return a.key == b.key && sameStamp(a.stamp, b.stamp) && a.value == b.value;
}

template <typename T> bool sameList(const QList<T> &a, const QList<T> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const T &x, const T &y) { return same(x, y); });
}

// Whether a state's entries stand day by day in key order, one entry a name: a join of it alone then only puts each
// day in the order of birth.
bool isByDay(const QList<SyncState::Entry> &entries)
{
    qsizetype dayStart = 0;
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const SyncState::Entry &b = entries.at(i);
        if (const int d = QString::compare(entries.at(i - 1).day, b.day); d != 0) {
            if (d > 0)
                return false;
            dayStart = i;
            continue;
        }
        for (qsizetype k = dayStart; k < i; ++k) {
            if (entries.at(k).name == b.name)
                return false;
        }
    }
    return true;
}

// The entries of states that each stand day by day in key order, one entry a name, walked in step: each day in key
// order, its entries by birth and then by the order the states first give them (each state's own first), the winner
// and the first birth of each as the hash of the whole diary would choose them.
QList<SyncState::Entry> joinInStep(const QList<SyncState> &states)
{
    struct Joined
    {
        const SyncState::Entry *winner;
        const SyncState::Entry *born;
        qsizetype seen;
    };
    std::vector<qsizetype> at(size_t(states.size()), 0);
    qsizetype most = 0;
    for (const SyncState &state : states)
        most = std::max(most, state.entries.size());
    QList<SyncState::Entry> out;
    out.reserve(most);
    std::vector<Joined> day;
    while (true) {
        const QString *next = nullptr;
        for (qsizetype s = 0; s < states.size(); ++s) {
            const QList<SyncState::Entry> &entries = states.at(s).entries;
            if (at[size_t(s)] < entries.size() && (!next || QString::compare(entries.at(at[size_t(s)]).day, *next) < 0))
                next = &entries.at(at[size_t(s)]).day;
        }
        if (!next)
            return out;
        const QStringView key = *next;
        day.clear();
        for (qsizetype s = 0; s < states.size(); ++s) {
            const QList<SyncState::Entry> &entries = states.at(s).entries;
            qsizetype &i = at[size_t(s)];
            for (; i < entries.size() && entries.at(i).day == key; ++i) {
                const SyncState::Entry *entry = &entries.at(i);
                const auto had = std::find_if(
                    day.begin(), day.end(), [&](const Joined &j) { return j.winner->name == entry->name; });
                if (had == day.end()) {
                    day.push_back({ entry, entry, qsizetype(day.size()) });
                    continue;
                }
                if (entry->born < had->born->born)
                    had->born = entry;
                if (beats(*entry, *had->winner))
                    had->winner = entry;
            }
        }
        std::sort(day.begin(), day.end(), [](const Joined &a, const Joined &b) {
            if (const auto c = a.born->born <=> b.born->born; c != 0)
                return c < 0;
            return a.seen < b.seen;
        });
        for (const Joined &j : day) {
            out.append(*j.winner);
            out.last().born = j.born->born;
        }
    }
}

} // namespace

namespace SyncMerge {

bool wins(const SyncStamp &a, const SyncStamp &b)
{
    return rank(a, b) > 0;
}

SyncState join(const QList<SyncState> &states, const std::function<bool(const QString &)> &reserved)
{
    SyncState joined;
    if (states.isEmpty())
        return joined;
    joined.device = states.constFirst().device;
    joined.deviceName = states.constFirst().deviceName;

    QList<SyncState::Food> presync;
    const QHash<Origin, QString> renamed = settlePresyncFoods(states, reserved, presync);

    Latest<SyncState::Food, QString (*)(const SyncState::Food &)> foods(
        [](const SyncState::Food &f) { return f.name; });
    for (const SyncState::Food &food : presync)
        foods.add(food);

    // The winning version of each entry and the version of its first birth, by day and name, as pointers into the
    // states (and into `moved`, the entries renamed on the way): nothing is copied until the end.
    struct Joined
    {
        const SyncState::Entry *winner;
        const SyncState::Entry *born;
        // The order in which the join first met it: a day's entries from before the first sync share one birth stamp,
        // and every state that holds them holds them in their day's order.
        qsizetype seen = 0;
    };
    QHash<std::pair<QStringView, QStringView>, Joined> entries;
    std::deque<SyncState::Entry> moved;
    qsizetype seen = 0;
    Latest<SyncState::Weight, QString (*)(const SyncState::Weight &)> weights(
        [](const SyncState::Weight &w) { return w.day; });
    Latest<SyncState::Note, QString (*)(const SyncState::Note &)> notes([](const SyncState::Note &n) { return n.day; });
    Latest<SyncState::Setting, QString (*)(const SyncState::Setting &)> settings(
        [](const SyncState::Setting &s) { return s.key; });

    // The clock moves only where a stamp passes it: most do not, and a copy of each would cost the join its time.
    auto see = [&joined](const SyncStamp &stamp) {
        if (joined.clock < stamp)
            joined.clock = stamp;
    };
    // A state alone whose entries stand day by day (the store's own) keeps them so, each day put in the order of
    // birth: what the hash and the sort below would give it.
    // States that each stand so (the store's own and every device's file, each a join) are walked day by day in
    // step, which again gives what the hash and the sort would.
    const bool byDay = renamed.isEmpty()
        && std::all_of(states.cbegin(), states.cend(), [](const SyncState &s) { return isByDay(s.entries); });
    const bool alone = states.size() == 1 && byDay;
    for (const SyncState &state : states) {
        see(state.clock);
        for (const SyncState::Food &food : state.foods) {
            see(food.stamp);
            if (!food.stamp.isPresync())
                foods.add(food);
        }
        entries.reserve(entries.size() + state.entries.size());
        for (const SyncState::Entry &stored : state.entries) {
            see(stored.stamp);
            see(stored.born);
            if (byDay)
                continue;
            const SyncState::Entry *entry = &stored;
            if (stored.stamp.isPresync()) {
                if (const auto to = renamed.constFind({ stored.name, stored.stamp.device }); to != renamed.cend()) {
                    SyncState::Entry &copy = moved.emplace_back(stored);
                    copy.name = *to;
                    copy.archive = archiveNamed(stored.archive, *to);
                    entry = &copy;
                }
            }
            const std::pair<QStringView, QStringView> key { entry->day, entry->name };
            auto at = entries.find(key);
            if (at == entries.end()) {
                entries.emplace(key, Joined { entry, entry, seen++ });
                continue;
            }
            if (entry->born < at->born->born)
                at->born = entry;
            if (beats(*entry, *at->winner))
                at->winner = entry;
        }
        for (const SyncState::Weight &weight : state.weights) {
            see(weight.stamp);
            weights.add(weight);
        }
        for (const SyncState::Note &note : state.notes) {
            see(note.stamp);
            notes.add(note);
        }
        for (const SyncState::Setting &setting : state.settings) {
            see(setting.stamp);
            settings.add(setting);
        }
    }

    if (alone) {
        joined.entries = states.constFirst().entries;
        const auto byBirth = [](const SyncState::Entry &a, const SyncState::Entry &b) { return a.born < b.born; };
        for (auto day = joined.entries.begin(); day != joined.entries.end();) {
            const auto end
                = std::find_if(day, joined.entries.end(), [&](const SyncState::Entry &e) { return e.day != day->day; });
            if (!std::is_sorted(day, end, byBirth))
                std::stable_sort(day, end, byBirth);
            day = end;
        }
    } else if (byDay) {
        joined.entries = joinInStep(states);
    } else {
        // Days by their place in day-key order, so that the sort compares numbers.
        QHash<QString, int> dayIndex;
        for (const Joined &j : std::as_const(entries))
            dayIndex.insert(j.winner->day, 0);
        QStringList days = dayIndex.keys();
        std::sort(days.begin(), days.end());
        for (qsizetype i = 0; i < days.size(); ++i)
            dayIndex[days.at(i)] = int(i);
        struct Placed
        {
            int day;
            const Joined *joined;
        };
        std::vector<Placed> ordered;
        ordered.reserve(size_t(entries.size()));
        for (const Joined &j : std::as_const(entries))
            ordered.push_back({ dayIndex.value(j.winner->day), &j });
        std::sort(ordered.begin(), ordered.end(), [](const Placed &a, const Placed &b) {
            if (a.day != b.day)
                return a.day < b.day;
            if (const auto c = a.joined->born->born <=> b.joined->born->born; c != 0)
                return c < 0;
            return a.joined->seen < b.joined->seen;
        });
        joined.entries.reserve(qsizetype(ordered.size()));
        for (const Placed &p : ordered) {
            joined.entries.append(*p.joined->winner);
            joined.entries.last().born = p.joined->born->born;
        }
    }

    joined.foods = foods.values();
    QSet<QString> removed;
    for (const SyncState::Food &food : std::as_const(joined.foods)) {
        if (food.removed)
            removed.insert(food.name);
    }
    if (!removed.isEmpty()) {
        QSet<QString> logged;
        for (const SyncState::Entry &entry : std::as_const(joined.entries)) {
            if (!entry.removed && removed.contains(entry.name))
                logged.insert(entry.name);
        }
        // A recipe that stays holds its ingredients as a day holds its entries.
        for (const SyncState::Food &food : std::as_const(joined.foods)) {
            if (food.removed || !food.recipe)
                continue;
            const std::optional<QCborValue> recipe = CborItem::decode(*food.recipe);
            if (!recipe || !recipe->isMap())
                continue;
            for (const QCborValue &ingredient : recipe->toMap().value(QLatin1StringView("ingredients")).toArray()) {
                const std::unique_ptr<Food> held
                    = ingredient.isByteArray() ? FoodArchive::decode(ingredient.toByteArray(), noFiles()) : nullptr;
                if (held && removed.contains(held->name()))
                    logged.insert(held->name());
            }
        }
        for (SyncState::Food &food : joined.foods) {
            if (food.removed && logged.contains(food.name)) {
                food.removed = false;
                food.hidden = true;
            }
        }
    }
    joined.weights = weights.values();
    joined.notes = notes.values();
    joined.settings = settings.values();
    return joined;
}

bool sameDiary(const SyncState &a, const SyncState &b)
{
    return sameJoined(join({ a }), join({ b }));
}

bool sameJoined(const SyncState &x, const SyncState &y)
{
    return sameList(x.entries, y.entries) && sameList(x.weights, y.weights) && sameList(x.notes, y.notes)
        && sameList(x.foods, y.foods) && sameList(x.settings, y.settings);
}

} // namespace SyncMerge
