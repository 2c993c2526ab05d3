// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OwnFoodActions.h"

#include "app/AddFoodSheet.h"
#include "app/AppDelegate.h"
#include "app/FoodEditor.h"
#include "app/RecipeEditor.h"
#include "model/PreferenceKeys.h"
#include "model/Preferences.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

// Runs the dialogs that create, edit and delete the user's own foods and recipes. Editors and the
// delete question open without blocking; a connected lambda later asks the diary to save or
// remove, and shows the food store's last error if that fails. An empty name passed to an editor
// function stands for a new entry.
OwnFoodActions::OwnFoodActions(AppDelegate *diary, UserFoods &foods, AddFoodSheet *sheet, QWidget *window)
    : QObject(diary)
    , m_diary(diary)
    , m_foods(foods)
    , m_sheet(sheet)
    , m_window(window)
{
}

QWidget *OwnFoodActions::editorParent() const
{
    // While the sheet is open, dialogs belong to it so that they appear above it and not behind.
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
    // open() returns at once, so the editor lives on the heap and deletes itself. That deletion
    // waits for the event loop, which lets the accepted handler still read the input.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, [this, editor] {
        if (!m_diary->saveFood(editor->input(), editor->replacing()))
            QMessageBox::warning(editorParent(), tr("Nutrient Diary"), m_foods.lastError());
    });
    editor->open();
}

void OwnFoodActions::openRecipeEditor(const QString &name)
{
    // A recipe is made of any food but itself.
    QStringList own = m_foods.names();
    own.removeAll(name);
    auto *editor = new RecipeEditor(m_foods, name, m_diary->foodlist + own, QSet<QString>(own.cbegin(), own.cend()),
        m_diary->prefs->boolForKey(PreferenceKey::RecalculateAmount), editorParent());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, [this, editor] {
        if (!m_diary->saveRecipe(editor->input(), editor->replacing()))
            QMessageBox::warning(editorParent(), tr("Nutrient Diary"), m_foods.lastError());
    });
    editor->open();
}

void OwnFoodActions::editFood()
{
    // A food highlighted in the open sheet wins; the log's current row is asked only when the
    // sheet is closed or gives no name.
    QString name = m_sheet->isVisible() ? m_sheet->highlightedOwnFood() : QString();
    if (name.isEmpty()) {
        const QModelIndex current = m_diary->logtable->currentIndex();
        if (current.isValid() && current.row() < int(m_diary->foods.size()))
            name = m_diary->foods[size_t(current.row())]->name();
    }
    // A log row may name a food that is not the user's own, or one that has since been hidden;
    // both end in the hint instead of an editor.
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
    // The count only shapes the question: 0 adds nothing, 1 takes the singular sentence, and more
    // take the one with the number. It does not prevent the deletion.
    const int days = m_foods.daysLogging(name);
    QString text = tr("Delete “%1”?").arg(name);
    if (days > 0) {
        text += u' '
            + (days == 1 ? tr("It is used on 1 day, which keeps its values; it leaves the search.")
                         : tr("It is used on %1 days, which keep their values; it leaves the search.").arg(days));
    }
    auto *box = new QMessageBox(QMessageBox::Question, tr("Delete Food"), text, QMessageBox::Cancel, editorParent());
    box->setObjectName(QStringLiteral("deleteFoodBox"));
    QPushButton *remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    // With Cancel as the default, pressing Enter by habit deletes nothing.
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The name is captured by value, because the caller's string may be gone by the time the user
    // answers. The Delete button was added with its own text, so it is recognised by pointer
    // rather than by a standard button code.
    connect(box, &QMessageBox::buttonClicked, this, [this, name, remove](QAbstractButton *button) {
        if (button != remove)
            return;
        if (m_diary->removeFood(name) == UserFoods::Removal::Failed)
            QMessageBox::warning(editorParent(), tr("Nutrient Diary"), m_foods.lastError());
    });
    box->open();
}
