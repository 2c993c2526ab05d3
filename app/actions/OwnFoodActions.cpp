// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/OwnFoodActions.h"

#include "app/commands/DiaryUndo.h"
#include "app/commands/OwnFoodCommand.h"
#include "app/windows/AddFoodSheet.h"
#include "app/windows/FoodEditor.h"
#include "app/windows/RecipeEditor.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"

#include <QMessageBox>
#include <QPushButton>

// Runs every change to the user's foods along one path: store it, record it for undo, refresh the
// sheet, then emit foodChanged(). Editors and question boxes open without blocking and do their
// work in handlers once the user answers. Saves go through record() and deletions through
// removeFood(), and both keep the row from before and after the change in an OwnFoodCommand.
// restoreFood() puts such a row back without recording it. The foods and the catalogue's names are
// held by reference, so both must outlive this object.
OwnFoodActions::OwnFoodActions(UserFoods &foods, Preferences *store, DiaryUndo *undo, AddFoodSheet *sheet,
    QWidget *window, const QStringList &catalogue, std::function<QString()> currentEntry, QObject *parent)
    : QObject(parent)
    , m_foods(foods)
    , m_store(store)
    , m_undo(undo)
    , m_sheet(sheet)
    , m_window(window)
    , m_catalogue(catalogue)
    , m_currentEntry(std::move(currentEntry))
{
}

bool OwnFoodActions::saveFood(const UserFoods::FoodInput &food, const QString &editing)
{
    return record(food.name, editing, tr("New Food"), tr("Edit Food"), [&] { return m_foods.saveFood(food, editing); });
}

bool OwnFoodActions::saveRecipe(const UserFoods::RecipeInput &recipe, const QString &editing)
{
    return record(
        recipe.name, editing, tr("New Recipe"), tr("Edit Recipe"), [&] { return m_foods.saveRecipe(recipe, editing); });
}

bool OwnFoodActions::record(const QString &name, const QString &editing, const QString &newText,
    const QString &editText, const std::function<bool()> &store)
{
    // Read before the store call, which replaces the row. It stays empty for a new food, and that
    // also decides between the two undo texts.
    const auto before = editing.isEmpty() ? std::nullopt : m_foods.row(editing);
    if (!store())
        return false;
    // The row is read back after storing, under the trimmed name: a food typed as “ Soup ” is
    // looked up as “Soup”. Nothing is recorded for a refused save, which has already returned.
    m_undo->record(new OwnFoodCommand(m_undo, this, before ? editText : newText, before, m_foods.row(name.trimmed())));
    changed(name.trimmed(), editing);
    return true;
}

UserFoods::Removal OwnFoodActions::removeFood(const QString &name)
{
    // The command needs the row as it was, and its recipe flag picks the undo text, so it is taken
    // before the removal.
    const auto before = m_foods.row(name);
    const UserFoods::Removal removal = m_foods.removeFood(name);
    if (removal == UserFoods::Removal::Failed)
        return removal;
    // The row is read again because a removal need not delete it: a food that days still log is
    // only hidden. The command gets whatever state was left.
    m_undo->record(new OwnFoodCommand(
        m_undo, this, before && before->recipe ? tr("Delete Recipe") : tr("Delete Food"), before, m_foods.row(name)));
    changed(name, QString());
    return removal;
}

// Records nothing for undo, since undo and redo are what call it. A failure goes out as a signal
// with the foods' error text, and then neither the sheet nor the day is told of a change.
bool OwnFoodActions::restoreFood(const QString &current, const std::optional<Preferences::FoodRow> &before)
{
    if (!m_foods.restoreRow(current, before)) {
        emit writeFailed(m_foods.errorString());
        return false;
    }
    // Taking back a rename from “Soup” to “Stew” arrives with `current` “Stew” and the row of
    // “Soup”, and is reported as Soup, formerly Stew. Without a row the food is going away, so its
    // own name is reported for both.
    changed(before ? before->name : current, current);
    return true;
}

void OwnFoodActions::foodsChanged()
{
    m_sheet->showFoods(m_catalogue, m_foods.names(), QString());
    // Empty names mean that no single food can be named as the one that changed.
    emit foodChanged(QString(), QString());
}

void OwnFoodActions::changed(const QString &name, const QString &before)
{
    // The food saved is the highlighted choice of the sheet, ready to be added.
    m_sheet->showFoods(m_catalogue, m_foods.names(), name);
    emit foodChanged(name, before);
}

QWidget *OwnFoodActions::editorParent() const
{
    return m_sheet->isVisible() ? static_cast<QWidget *>(m_sheet) : m_window;
}

void OwnFoodActions::newFood()
{
    openFoodEditor(QString());
}

void OwnFoodActions::newRecipe()
{
    openRecipeEditor(QString());
}

void OwnFoodActions::openFoodEditor(const QString &name)
{
    auto *editor = new FoodEditor(m_foods, name, editorParent());
    // The input is read when the editor is accepted, not here, so the lambda holds the editor and
    // not its values.
    openEditor(editor, [this, editor] { return saveFood(editor->input(), editor->replacing()); });
}

void OwnFoodActions::saidSaved(const QString &name, const QString &replacing)
{
    emit statusMessage(replacing.isEmpty() ? tr("Saved “%1” among your foods.").arg(name)
                                           : tr("Saved the changes to “%1”.").arg(name));
    // From Add Food, the saved food is its highlighted choice already, one Return from the day.
    if (!replacing.isEmpty() || m_sheet->isVisible())
        return;
    auto *box = new QMessageBox(QMessageBox::Question, tr("Nutrient Diary"),
        tr("“%1” is saved among your foods. Log it on the day shown?").arg(name), QMessageBox::NoButton, m_window);
    box->setObjectName(QStringLiteral("logSavedFoodBox"));
    QPushButton *log = box->addButton(tr("&Log It"), QMessageBox::AcceptRole);
    box->addButton(tr("&Not Now"), QMessageBox::RejectRole);
    box->setDefaultButton(log);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The name is captured by value because open() returns at once and the box outlives this call.
    connect(box, &QMessageBox::buttonClicked, this, [this, name, log](QAbstractButton *button) {
        if (button == log)
            emit logRequested(name);
    });
    box->open();
}

void OwnFoodActions::openRecipeEditor(const QString &name)
{
    // A recipe is made of any food but itself.
    QStringList own = m_foods.names();
    own.removeAll(name);
    auto *editor = new RecipeEditor(m_foods, name, m_catalogue + own, QSet<QString>(own.cbegin(), own.cend()),
        m_store->boolForKey(PreferenceKey::RecalculateAmount), editorParent());
    openEditor(editor, [this, editor] { return saveRecipe(editor->input(), editor->replacing()); });
}

void OwnFoodActions::openEditor(OwnFoodEditor *editor, const std::function<bool()> &save)
{
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The editor can still be read here although it deletes itself on closing: that deletion waits
    // for the event loop, after this handler has run.
    connect(editor, &QDialog::accepted, this, [this, editor, save] {
        if (save())
            saidSaved(editor->savedName(), editor->replacing());
        else
            QMessageBox::warning(editorParent(), tr("Nutrient Diary"), m_foods.errorString());
    });
    editor->open();
}

void OwnFoodActions::editFood()
{
    // The sheet's highlighted food wins over the log's current entry, but only while the sheet is
    // visible.
    QString name = m_sheet->isVisible() ? m_sheet->highlightedOwnFood() : QString();
    if (name.isEmpty()) {
        name = m_currentEntry();
    }
    // The current entry may be a catalogue food, or a food of the user's that was deleted but is
    // still logged and so only hidden; neither can be edited from here.
    if (name.isEmpty() || !m_foods.contains(name) || m_foods.isHidden(name)) {
        QMessageBox::information(editorParent(), tr("Edit Food"),
            tr("Select a food of your own in the day's log, or highlight one in Add Food, to edit it."));
        return;
    }
    editOwnFood(name);
}

void OwnFoodActions::editOwnFood(const QString &name)
{
    if (!m_foods.contains(name))
        return;
    if (m_foods.isRecipe(name))
        openRecipeEditor(name);
    else
        openFoodEditor(name);
}

void OwnFoodActions::deleteOwnFood(const QString &name)
{
    if (!m_foods.contains(name) || m_foods.isHidden(name))
        return;
    // Counted before asking, so that the question can say that logged days keep their values. With
    // 0 days the text stays the bare question.
    const int days = m_foods.daysLogging(name);
    QString text = tr("Delete “%1”?").arg(name);
    if (days > 0) {
        text += u' ' + tr("It is used on %n days, which keep their values; it leaves the search.", nullptr, days);
    }
    auto *box = new QMessageBox(QMessageBox::Question, tr("Delete Food"), text, QMessageBox::Cancel, editorParent());
    box->setObjectName(QStringLiteral("deleteFoodBox"));
    QPushButton *remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    // Cancel is the default, so a stray Return deletes nothing.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::buttonClicked, this, [this, name, remove](QAbstractButton *button) {
        if (button != remove)
            return;
        // Only a failure needs a message here; after a deletion or a hiding, removeFood() has
        // already refreshed the sheet and reported the change.
        if (removeFood(name) == UserFoods::Removal::Failed)
            QMessageBox::warning(editorParent(), tr("Nutrient Diary"), m_foods.errorString());
    });
    box->open();
}
