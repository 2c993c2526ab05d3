// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/DayNoteActions.h"

#include "app/commands/DayNoteCommand.h"
#include "app/commands/DiaryUndo.h"
#include "app/windows/DayNotesBar.h"
#include "model/store/DayStore.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"

#include <QLineEdit>

// Keeps the bar, the stored weights and notes, and the undo stack in step for one shown day. Edits
// from the bar pass through weightEdited or noteEdited into change, which stores the day, records
// the undo step and refreshes the bar. Undo comes back through restoreDay, which stores directly
// and so records nothing new. Edits are filed under m_day, and until a valid day is shown they are
// ignored.
DayNoteActions::DayNoteActions(
    DayStore *days, DiaryUndo *undo, DayNotesBar *bar, std::function<void(QDate)> showDay, QObject *parent)
    : QObject(parent)
    , m_store(days->preferences())
    , m_undo(undo)
    , m_bar(bar)
    , m_showDay(std::move(showDay))
    , m_notes(days)
    , m_unit(BodyWeight::unitFor(m_store->objectForKey(PreferenceKey::WeightUnit).toString()))
{
    // A store that cannot be read now shows no weights; what is typed is written all the same.
    m_notes.load();
    connect(m_bar, &DayNotesBar::weightEdited, this, &DayNoteActions::weightEdited);
    connect(m_bar, &DayNotesBar::noteEdited, this, &DayNoteActions::noteEdited);
    connect(m_bar, &DayNotesBar::unitToggled, this, &DayNoteActions::toggleUnit);
    connect(&m_notes, &DayNotes::dayChanged, this, [this] { emit latestWeightChanged(m_notes.latestWeight()); });
    refresh();
}

void DayNoteActions::showDay(QDate day)
{
    if (day == m_day)
        return;
    // Must come before m_day moves, or the typed text would be filed under the new day.
    commitTyped();
    m_day = day;
    refresh();
}

void DayNoteActions::commitTyped()
{
    if (!m_day.isValid())
        return;
    weightEdited(m_bar->weightText());
    noteEdited(m_bar->noteText());
}

void DayNoteActions::reload()
{
    m_notes.load();
    emit latestWeightChanged(m_notes.latestWeight());
    refresh();
}

void DayNoteActions::refresh()
{
    const DayNotes::Day day = m_day.isValid() ? m_notes.day(DayStore::dayKey(m_day)) : DayNotes::Day();
    m_bar->showDay(day.weight, day.note, m_unit);
}

void DayNoteActions::weightEdited(const QString &text)
{
    if (!m_day.isValid())
        return;
    const DayNotes::Day before = m_notes.day(DayStore::dayKey(m_day));
    // What the bar shows of the stored weight is no change, though it is rounded to a tenth.
    if (before.weight && text == BodyWeight::format(*before.weight, m_unit))
        return;
    QString error;
    const std::optional<float> weight = BodyWeight::parse(text, m_unit, &error);
    if (!error.isEmpty()) {
        emit statusMessage(error);
        // Puts the stored weight back in place of the text that was refused.
        refresh();
        return;
    }
    DayNotes::Day after = before;
    // No weight and no error clears the day's weight.
    after.weight = weight;
    change(after, tr("Weight"));
}

void DayNoteActions::noteEdited(const QString &text)
{
    if (!m_day.isValid())
        return;
    DayNotes::Day after = m_notes.day(DayStore::dayKey(m_day));
    if (text.size() > DayNotes::longestNote)
        emit statusMessage(
            tr("A note holds at most %L1 characters: the rest of this one was not kept.").arg(DayNotes::longestNote));
    after.note = DayNotes::cleaned(text).trimmed();
    change(after, tr("Note"));
}

void DayNoteActions::change(const DayNotes::Day &after, const QString &name)
{
    const QString key = DayStore::dayKey(m_day);
    const DayNotes::Day before = m_notes.day(key);
    // Lets commitTyped run on each change of day without leaving empty undo steps.
    if (after == before)
        return;
    // What does not reach the file now stays the day's, as typed, and goes with the next write; the day store says
    // that it failed.
    m_notes.setDay(key, after);
    // The new state is read back from the notes, so redo restores what they hold, not what was
    // passed in.
    m_undo->record(new DayNoteCommand(m_undo, this, name, m_day, before, m_notes.day(key)));
    refresh();
}

void DayNoteActions::restoreDay(QDate day, const DayNotes::Day &state)
{
    // The day is shown before its state is set, so the user sees what undo changes.
    if (day != m_day && m_showDay)
        m_showDay(day);
    m_notes.setDay(DayStore::dayKey(day), state);
    if (day == m_day)
        refresh();
}

void DayNoteActions::toggleUnit()
{
    // Typed text is read in the unit it was typed in: 70 entered as kilograms would otherwise be
    // taken as pounds, about 31.8 kg.
    commitTyped();
    m_unit = m_unit == BodyWeight::Unit::Pounds ? BodyWeight::Unit::Kilograms : BodyWeight::Unit::Pounds;
    // When this write fails the new unit still applies to the bar; only the stored preference is
    // behind.
    if (!m_store->setObjectForKey(BodyWeight::preferenceOf(m_unit), PreferenceKey::WeightUnit))
        emit writeFailed(m_store->errorString());
    refresh();
}
