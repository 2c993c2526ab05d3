// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/windows/OwnFoodEditor.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class Food;
class FoodListController;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListView;
class QTableWidget;

// A recipe: ingredients found with the add-food sheet's search, each with an amount and a unit as in the day log;
// the number of servings and, optionally, the weight of the cooked dish. The totals and the values of one serving
// follow every change. Save checks the recipe and accepts only one that can be stored; the caller stores input().
class RecipeEditor : public OwnFoodEditorOf<UserFoods::RecipeInput>
{
    Q_OBJECT
public:
    // `content` and `own` are the foods that the search offers, as the add-food sheet has them; `adaptAmount` is
    // whether a change of unit keeps the grams, as in the day log.
    RecipeEditor(const UserFoods &foods, const QString &editing, const QStringList &content, const QSet<QString> &own,
        bool adaptAmount, QWidget *parent);
    ~RecipeEditor() override;

    // Adds a food to the ingredients at 100 g; a food already among them is not added twice.
    void addIngredient(const QString &name);

protected:
    // Return adds the search's best match, or ends the typing of an amount; it never saves a recipe half made.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void addCurrent();
    void addIngredientRow(std::unique_ptr<Food> food);
    void setAmountText(int row);
    void amountEdited(int row, int column);
    void unitChosen(int row, int index);
    void removeIngredient();
    bool readInput(UserFoods::RecipeInput &recipe) override;
    // Reads the fields; `report` shows a refusal, where the totals only need to know that the recipe reads.
    bool readFields(UserFoods::RecipeInput &recipe, bool report);
    QString refusal(const UserFoods::RecipeInput &recipe) const override;
    void updateTotals();

    bool m_adapt;
    std::vector<std::unique_ptr<Food>> m_ingredients;
    FoodListController *m_list = nullptr;
    QLineEdit *m_search = nullptr;
    QListView *m_foodlist = nullptr;
    QTableWidget *m_table = nullptr;
    QLineEdit *m_servings = nullptr;
    QLineEdit *m_cooked = nullptr;
    QTableWidget *m_totals = nullptr;
    bool m_filling = false;
};
