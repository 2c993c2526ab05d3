// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/DiaryUndo.h"

#include "app/AppDelegate.h"
#include "model/store/DayRecord.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"
#include "model/store/SettingsTable.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QUndoStack>
#include <algorithm>
#include <cstring>

namespace {

// Bit for bit, so that a -0 or a NaN counts as what it is.
template <typename T> bool sameBits(const T &a, const T &b)
{
    // The sizes are compared first so that memcmp stays inside both buffers, and empty lists
    // return before their possibly null data pointers are used.
    return a.size() == b.size() && (a.size() == 0 || std::memcmp(a.data(), b.data(), sizeof(a[0]) * a.size()) == 0);
}

bool sameBits(
    const std::array<QList<float>, NutrientTable::count> &a, const std::array<QList<float>, NutrientTable::count> &b)
{
    // Goes list by list, because a memcmp over the outer arrays would compare the QList objects
    // and not the floats they point to.
    for (int i = 0; i < NutrientTable::count; ++i) {
        if (!sameBits(a[i], b[i]))
            return false;
    }
    return true;
}

// The menu shows the command's action text: an "&" of a food's name is a letter there, not a mnemonic.
QString commandText(QString name)
{
    // QUndoCommand splits its text at the first newline into the text for lists and the text for
    // menu actions, so a newline inside a food's name has to go first. "Salt & Oil" becomes "Salt
    // & Oil", a newline, then "Salt && Oil".
    name.replace(u'\n', u' ');
    QString action = name;
    action.replace(u'&', QStringLiteral("&&"));
    return name + u'\n' + action;
}

QString foodsName(const QString &verb, const QStringList &names)
{
    // One name gives "Add Apple", three give "Add 3 Foods".
    if (names.size() == 1)
        return verb + u' ' + names.first();
    return QStringLiteral("%1 %2 Foods").arg(verb).arg(names.size());
}

// A change of the shown day, of the daily values, or of both.
class ChangeCommand : public DiaryCommand
{
public:
    using Targets = std::array<float, NutrientTable::count>;

    ChangeCommand(DiaryUndo *undo, const QString &text)
        : DiaryCommand(undo, text)
    {
    }

    void setDay(QDate day, DiaryUndo::DayState before, DiaryUndo::DayState after)
    {
        // A valid m_day is what marks the command as having a day part; dayKeys and restore both
        // test it, so a command for daily values alone leaves it unset.
        m_day = day;
        m_before = std::move(before);
        m_after = std::move(after);
    }

    void setTargets(const Targets &before, const Targets &after, int presetBefore, int presetAfter,
        const DailyValueAims::Aims &aimsBefore, const DailyValueAims::Aims &aimsAfter)
    {
        m_hasTargets = true;
        m_targetsBefore = before;
        m_targetsAfter = after;
        m_aimsBefore = aimsBefore;
        m_aimsAfter = aimsAfter;
        // An unchanged preset leaves both optionals empty, so undo and redo then leave alone
        // whatever preset is in force at that time.
        if (presetBefore != presetAfter) {
            m_presetBefore = presetBefore;
            m_presetAfter = presetAfter;
        }
    }

    QStringList dayKeys() const override
    {
        return m_day.isValid() ? QStringList { DayStore::dayKey(m_day) } : QStringList();
    }
    bool changesSettings() const override { return m_hasTargets; }

protected:
    void restore(bool after) override
    {
        // The two parts are independent: one operation may have changed the day, the daily values
        // or both, and each is put back only if it was set.
        if (m_day.isValid())
            diaryUndo()->restoreDay(m_day, after ? m_after : m_before);
        if (m_hasTargets)
            diaryUndo()->restoreDailyValues(after ? m_targetsAfter : m_targetsBefore,
                after ? m_presetAfter : m_presetBefore, after ? m_aimsAfter : m_aimsBefore);
    }

private:
    QDate m_day;
    DiaryUndo::DayState m_before;
    DiaryUndo::DayState m_after;
    bool m_hasTargets = false;
    Targets m_targetsBefore {};
    Targets m_targetsAfter {};
    DailyValueAims::Aims m_aimsBefore {};
    DailyValueAims::Aims m_aimsAfter {};
    std::optional<int> m_presetBefore;
    std::optional<int> m_presetAfter;
};

// Holds one preference switch by key with its value on either side. It counts as a settings
// change, so a sync that brought in settings drops it.
class SwitchCommand : public DiaryCommand
{
public:
    SwitchCommand(DiaryUndo *undo, const QString &text, QString key, bool before, bool after)
        : DiaryCommand(undo, text)
        , m_key(std::move(key))
        , m_before(before)
        , m_after(after)
    {
    }

    bool changesSettings() const override { return true; }

protected:
    void restore(bool after) override { diaryUndo()->restoreSwitch(m_key, after ? m_after : m_before); }

private:
    QString m_key;
    bool m_before;
    bool m_after;
};

// A text being edited keeps its own undo and redo; the menu's command reaches it as its keys do.
template <typename EditorCommand, typename StackCommand>
void routeToEditor(const DiaryUndo *undo, QAction *action, EditorCommand onText, StackCommand onStack)
{
    QUndoStack *stack = undo->stack();
    // The action made by QUndoStack is already connected to the stack. Without this disconnect the
    // diary would step back even while a text is being edited, and twice when none is.
    QObject::disconnect(action, &QAction::triggered, stack, onStack);
    QObject::connect(action, &QAction::triggered, stack, [undo, stack, onText, onStack] {
        // Focus is looked up at each trigger, not when the action is made. With no focused widget
        // the cast gives null and the stack takes the command.
        if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
            (edit->*onText)();
            return;
        }
        (stack->*onStack)();
        undo->settle();
    });
}

} // namespace

DiaryCommand::DiaryCommand(DiaryUndo *undo, const QString &text)
    : QUndoCommand(commandText(text))
    , m_undo(undo)
{
}

// Both undo and redo are final, so the stack reaches a subclass's restore only through
// restoring(), which keeps the controller's changes from being recorded as new steps.
void DiaryCommand::undo()
{
    // A dropped step is taken off the stack unchanged, never undone.
    if (!isObsolete())
        m_undo->restoring([this] { restore(false); });
}

void DiaryCommand::redo()
{
    // The stack redoes a command as it is pushed; the change itself is made already.
    if (m_made) {
        // Used up by the redo() that push makes. After an undo, the next redo finds it false and
        // really puts the later state back.
        m_made = false;
        return;
    }
    if (!isObsolete())
        m_undo->restoring([this] { restore(true); });
}

DiaryUndo::DiaryUndo(AppDelegate *diary)
    : QObject(diary)
    , m_diary(diary)
    , m_stack(new QUndoStack(this))
{
}

DiaryUndo::~DiaryUndo() = default;

QAction *DiaryUndo::createUndoAction(QObject *parent) const
{
    // The stack keeps the action's text and enabled state in step with its current command; only
    // the trigger is rerouted below.
    QAction *action = m_stack->createUndoAction(parent, tr("&Undo"));
    action->setObjectName(QStringLiteral("actionUndo"));
    action->setShortcuts(QKeySequence::Undo);
    routeToEditor(this, action, &QLineEdit::undo, &QUndoStack::undo);
    return action;
}

QAction *DiaryUndo::createRedoAction(QObject *parent) const
{
    QAction *action = m_stack->createRedoAction(parent, tr("&Redo"));
    action->setObjectName(QStringLiteral("actionRedo"));
    // These two shortcuts are set outright and not taken from the platform's standard Redo keys,
    // so they are the same on each platform.
    action->setShortcuts({ QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    routeToEditor(this, action, &QLineEdit::redo, &QUndoStack::redo);
    return action;
}

void DiaryUndo::record(DiaryCommand *command)
{
    // The caller gives up ownership in either case, so it must not use the command after this
    // call.
    if (isRestoring()) {
        delete command;
        return;
    }
    // Pushing also discards the steps that could still be redone and calls redo() at once, which
    // m_made turns into a no-op.
    m_stack->push(command);
}

void DiaryUndo::restoring(const std::function<void()> &restore)
{
    // A counter and not a flag, so that the end of a nested call does not end the outer one's
    // restoring.
    ++m_restoring;
    restore();
    --m_restoring;
}

DiaryUndo::Change::Change(DiaryUndo *undo, Kind kind, int row)
    : m_kind(kind)
    , m_row(row)
{
    // m_undo stays null here, which tells the destructor to do nothing and to leave m_open alone.
    if (!undo || undo->isRestoring())
        return;
    m_undo = undo;
    // The scope that finds m_open at 0 is the outer one. For a cut, Cut takes it from 0 to 1 and
    // the removal inside from 1 to 2, so only Cut takes a snapshot and records.
    m_outer = undo->m_open++ == 0;
    if (!m_outer)
        return;
    const AppDelegate &d = *undo->m_diary;
    // With no day shown m_day stays invalid, and the destructor then looks at the daily values
    // only.
    if (d.curdate.isValid()) {
        m_day = d.curdate.toLocalTime().date();
        m_before = undo->shownDay();
        for (const auto &food : d.foods)
            m_names.append(food->name());
    }
    m_targets = d.rdas;
    m_aims = d.dailyValueAims();
    m_preset = d.dailyValuePreset();
}

DiaryUndo::Change::~Change()
{
    if (!m_undo)
        return;
    DiaryUndo &h = *m_undo;
    // Nested scopes count down too, before the early return, or m_open would never get back to 0
    // and no later operation would be recorded.
    --h.m_open;
    if (!m_outer)
        return;
    const AppDelegate &d = *h.m_diary;
    // The snapshot can only be compared while the same day is still shown. The archives decide
    // whether the day changed; the nutrients and totals are merely carried along.
    const bool dayChanged = m_day.isValid() && d.curdate.isValid() && d.curdate.toLocalTime().date() == m_day
        && d.curdatefoods != m_before.archives;
    // Compared by bits, since with a plain != a NaN among the values would differ from itself and
    // make a step out of every operation.
    const bool targetsChanged
        = !sameBits(d.rdas, m_targets) || d.dailyValuePreset() != m_preset || d.dailyValueAims() != m_aims;
    if (!dayChanged && !targetsChanged)
        return;
    // The name is made now, after the operation, because nameOf compares the names from before
    // with the foods as they stand.
    auto *command = new ChangeCommand(&h, h.nameOf(m_kind, m_row, m_names));
    if (dayChanged)
        command->setDay(m_day, std::move(m_before), h.shownDay());
    if (targetsChanged)
        command->setTargets(m_targets, d.rdas, m_preset, d.dailyValuePreset(), m_aims, d.dailyValueAims());
    h.record(command);
}

// Walks the whole stack, the steps still to be redone included, and only marks what it finds.
// Marked steps next to the current position go in settle(), deeper ones when undo or redo gets to
// them.
int DiaryUndo::dropStepsTouching(const QStringList &dayKeys, bool foods, bool settings)
{
    const QSet<QString> days(dayKeys.cbegin(), dayKeys.cend());
    int dropped = 0;
    for (int i = 0; i < m_stack->count(); ++i) {
        auto *command = dynamic_cast<const DiaryCommand *>(m_stack->command(i));
        // Steps marked by an earlier call are passed over, so the count returned covers only newly
        // dropped ones.
        if (!command || command->isObsolete())
            continue;
        const QStringList keys = command->dayKeys();
        const bool touched = (foods && command->changesFoods()) || (settings && command->changesSettings())
            || std::any_of(keys.cbegin(), keys.cend(), [&days](const QString &key) { return days.contains(key); });
        if (!touched)
            continue;
        // The stack owns its commands and lets one be marked only through this: it takes it off when it reaches it.
        const_cast<QUndoCommand *>(m_stack->command(i))->setObsolete(true);
        ++dropped;
    }
    if (dropped > 0)
        settle();
    return dropped;
}

// Clears dropped steps on both sides of the current position. With A, B and C done and B and C
// dropped, two undos remove them and leave A as the step to undo. A dropped step below a live one
// stays until that one is undone.
void DiaryUndo::settle() const
{
    // QUndoStack takes a step marked obsolete off as undo or redo reaches it, without undoing or redoing it.
    while (m_stack->index() > 0 && m_stack->command(m_stack->index() - 1)->isObsolete())
        m_stack->undo();
    // Each redo here removes a command and leaves the index where it is, so count() shrinks until
    // a live step or the end is reached.
    while (m_stack->index() < m_stack->count() && m_stack->command(m_stack->index())->isObsolete())
        m_stack->redo();
}

void DiaryUndo::recordSwitch(const QString &key, bool before, bool after)
{
    // Setting a switch to the value it already has leaves no step.
    if (before == after)
        return;
    const QString name = SettingsTable::undoName(key);
    record(new SwitchCommand(this, (after ? tr("%1 On") : tr("%1 Off")).arg(name), key, before, after));
}

QString DiaryUndo::nameOf(Kind kind, int row, const QStringList &before) const
{
    const AppDelegate &d = *m_diary;
    // An amount or unit change names its entry by row; a row outside the list, such as the default
    // -1, gives an empty name.
    const auto entryName
        = [&] { return row >= 0 && row < int(d.foods.size()) ? d.foods[size_t(row)]->name() : QString(); };
    QStringList added;
    // Relies on new entries being appended: with 3 names before and 5 foods now, those at 3 and 4
    // are the added ones.
    for (size_t k = size_t(before.size()); k < d.foods.size(); ++k)
        added.append(d.foods[k]->name());
    QSet<QString> remaining;
    for (const auto &food : d.foods)
        remaining.insert(food->name());
    QStringList removed;
    for (const QString &name : before) {
        if (!remaining.contains(name))
            removed.append(name);
    }
    switch (kind) {
    case Addition:
        return foodsName(tr("Add"), added);
    case Paste:
        return foodsName(tr("Paste"), added);
    case Repetition:
        return tr("Add Entries from Previous Day");
    case PlanAddition:
        return tr("Add Plan to Day");
    case Removal:
        return foodsName(tr("Remove"), removed);
    case Cut:
        return foodsName(tr("Cut"), removed);
    case Amount:
        return tr("Amount of %1").arg(entryName());
    case Unit:
        return tr("Unit of %1").arg(entryName());
    case DailyValue:
        return tr("Daily Value of %1").arg(NutrientTable::shownName(row));
    case DailyValuesReset:
        return tr("Reset Daily Values");
    case Aim:
        return tr("Aim of %1").arg(NutrientTable::name(row));
    case Preset:
        // Read after the operation, so this names the preset that was applied, not the one it
        // replaced.
        return tr("Apply %1").arg(DailyValuePresets::standard().name(d.dailyValuePreset()));
    }
    // Each Kind returns above. Without a default case the compiler can warn when a new Kind has no
    // name yet.
    return {};
}

DiaryUndo::DayState DiaryUndo::shownDay() const
{
    const AppDelegate &d = *m_diary;
    DayState state;
    // QList shares its data until one side changes, so these copies are cheap and later edits by
    // the controller do not reach them.
    state.archives = d.curdatefoods;
    state.nutrients = d.nutrients;
    state.totals = d.nutrientstotal;
    return state;
}

void DiaryUndo::restoreDay(QDate day, const DayState &state)
{
    AppDelegate &d = *m_diary;
    // Noon keeps the time far from midnight, where a clock change or time zone conversion could
    // move it to a neighbouring day.
    if (!d.curdate.isValid() || DayStore::dayKey(d.curdate) != DayStore::dayKey(day))
        d.setDate(QDateTime(day, QTime(12, 0)));
    // Copied after the day is switched and before showEntries replaces the entries; the search for
    // the first difference below needs the old list.
    const QList<QByteArray> shown = d.curdatefoods;
    // Each archive as it was, not made afresh, so that the record is written back bit for bit.
    d.showEntries(DayRecord::decode(QCborValue(DayRecord::encode(state.archives)), d.bundle()).entries);
    // The sums in log order differ in their last bits from totals that edits moved up and down: the ones the day
    // had are taken back, as long as every entry still gives what it gave then.
    if (sameBits(d.nutrients, state.nutrients))
        d.restoreDayTotals(state.totals);
    // Has to follow showEntries and the totals, so that the day is stored in its restored state.
    d.storeShownDay();

    // The first entry that changed (or the last one, where entries went) becomes the current cell, in view.
    qsizetype first = 0;
    // Shown a, b, c against restored a, x, c stops at 1. Against restored a, b it stops at 2,
    // which the clamp below turns into 1, the last entry.
    while (first < shown.size() && first < state.archives.size() && shown[first] == state.archives[first])
        ++first;
    // The size is made signed before 1 is taken off, so an empty day gives -1 and not a huge
    // unsigned number.
    d.showEntry(int(std::min(first, qsizetype(d.foods.size()) - 1)));
}

void DiaryUndo::restoreDailyValues(
    const std::array<float, NutrientTable::count> &values, std::optional<int> preset, const DailyValueAims::Aims &aims)
{
    m_diary->restoreDailyValues(values, preset, aims);
}

void DiaryUndo::restoreSwitch(const QString &key, bool on)
{
    m_diary->setSwitch(key, on);
}
