// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/Preferences.h"
#include "model/store/UserFoods.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class AddFoodSheet;
class DiaryUndo;
class OwnFoodEditor;
class QWidget;

// The user's own foods and recipes: the menu commands open the editors and ask before a deletion; each change is one
// call, which stores it, records it for undo, updates the search and reports the food changed, so that the shown day
// reads it again.
class OwnFoodActions : public QObject
{
    Q_OBJECT
public:
    // catalogue: the catalogue's names as the controller holds them, which a recipe may use besides the own foods.
    // currentEntry: the name of the log's current entry, which Edit Food edits when the sheet highlights none.
    OwnFoodActions(UserFoods &foods, Preferences *store, DiaryUndo *undo, AddFoodSheet *sheet, QWidget *window,
        const QStringList &catalogue, std::function<QString()> currentEntry, QObject *parent);

    // False (or Failed) when refused or not written; the foods' errorString() tells why.
    bool saveFood(const UserFoods::FoodInput &food, const QString &editing = {});
    bool saveRecipe(const UserFoods::RecipeInput &recipe, const QString &editing = {});
    UserFoods::Removal removeFood(const QString &name);
    // Undo and redo go through this: the food named `current` (none: empty) gives way to the row `before`, as
    // UserFoods::restoreRow() does.
    bool restoreFood(const QString &current, const std::optional<Preferences::FoodRow> &before);
    // Many foods came or went at once (a merge, an import, their undo), already in the foods: shown once.
    void foodsChanged();

public slots:
    void newFood();
    void newRecipe();
    // Edits the food of the user's own that the add-food sheet highlights, else the log's current entry.
    void editFood();
    void editOwnFood(const QString &name);
    // Asks first; a food that days log is hidden from the search and those days keep their values.
    void deleteOwnFood(const QString &name);

signals:
    // A food was saved, renamed from before, or removed.
    void foodChanged(const QString &name, const QString &before);
    void writeFailed(const QString &message);
    void statusMessage(const QString &message);
    // The user asked to log the food just saved on the day shown, as Add Food would.
    void logRequested(const QString &name);

private:
    // The sheet while it is open, so that an editor opened from it stays over it; else the main window.
    QWidget *editorParent() const;
    // An editor of a new food (no name) or of the named one, which saves when accepted.
    void openFoodEditor(const QString &name);
    void openRecipeEditor(const QString &name);
    // Opens an editor, deleted once closed; when it is accepted, `save` stores its input, and a failure is said.
    void openEditor(OwnFoodEditor *editor, const std::function<bool()> &save);
    // Stores a food or a recipe (the new one named `name`) by `store`, and records it for undo under the text for a
    // new food or for an edit.
    bool record(const QString &name, const QString &editing, const QString &newText, const QString &editText,
        const std::function<bool()> &store);
    // Says that an editor's food was saved; a new one saved from the main window is offered for the day.
    void saidSaved(const QString &name, const QString &replacing);
    void changed(const QString &name, const QString &before);

    UserFoods &m_foods;
    Preferences *m_store;
    DiaryUndo *m_undo;
    AddFoodSheet *m_sheet;
    QWidget *m_window;
    const QStringList &m_catalogue;
    std::function<QString()> m_currentEntry;
};
