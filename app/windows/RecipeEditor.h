// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/UserFoods.h"

#include <QDialog>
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
class RecipeEditor : public QDialog
{
    Q_OBJECT
public:
    // `content` and `own` are the foods that the search offers, as the add-food sheet has them; `adaptAmount` is
    // whether a change of unit keeps the grams, as in the day log.
    RecipeEditor(const UserFoods &foods, const QString &editing, const QStringList &content, const QSet<QString> &own,
        bool adaptAmount, QWidget *parent);
    ~RecipeEditor() override;

    const UserFoods::RecipeInput &input() const { return m_input; }
    QString replacing() const { return m_replacing; }

    // Adds a food to the ingredients at 100 g; a food already among them is not added twice.
    void addIngredient(const QString &name);

public slots:
    void save();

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
    bool readInput(UserFoods::RecipeInput &recipe, bool report);
    void updateTotals();
    void refuse(const QString &message, QWidget *field = nullptr);

    const UserFoods &m_foods;
    QString m_editing;
    QString m_replacing;
    bool m_adapt;
    UserFoods::RecipeInput m_input;
    std::vector<std::unique_ptr<Food>> m_ingredients;
    FoodListController *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_search = nullptr;
    QListView *m_foodlist = nullptr;
    QTableWidget *m_table = nullptr;
    QLineEdit *m_servings = nullptr;
    QLineEdit *m_cooked = nullptr;
    QTableWidget *m_totals = nullptr;
    QLabel *m_message = nullptr;
    bool m_filling = false;
};
