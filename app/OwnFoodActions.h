// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class AddFoodSheet;
class AppDelegate;
class QWidget;
class UserFoods;

// The menu commands for the user's own foods and recipes: they open the editors and ask before a deletion; what is
// saved goes through the controller, which changes the diary and records the change for undo.
class OwnFoodActions : public QObject
{
    Q_OBJECT
public:
    OwnFoodActions(AppDelegate *diary, UserFoods &foods, AddFoodSheet *sheet, QWidget *window);

public slots:
    void newFood();
    void newRecipe();
    // Edits the food of the user's own that the add-food sheet highlights, else the log's current entry.
    void editFood();
    void editOwnFood(const QString &name);
    // Asks first; a food that days log is hidden from the search and those days keep their values.
    void deleteOwnFood(const QString &name);

private:
    // The sheet while it is open, so that an editor opened from it stays over it; else the main window.
    QWidget *editorParent() const;
    // An editor of a new food (no name) or of the named one, which saves through the controller when accepted.
    void openFoodEditor(const QString &name);
    void openRecipeEditor(const QString &name);

    AppDelegate *m_diary;
    UserFoods &m_foods;
    AddFoodSheet *m_sheet;
    QWidget *m_window;
};
