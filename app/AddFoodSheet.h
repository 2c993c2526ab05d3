// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

class FoodListController;

namespace Ui {
class AddFoodSheet;
}

// The add-food sheet over the main window: a search field over the catalogue list. Return in the field, the Add
// button and a double-click ask for the chosen foods to be added; Escape and Cancel close it.
class AddFoodSheet : public QDialog
{
    Q_OBJECT
public:
    AddFoodSheet(FoodListController *list, QWidget *window);
    ~AddFoodSheet() override;

    Ui::AddFoodSheet *ui() const { return m_ui.get(); }

    // Opens the sheet with the search field focused and its text selected, so typing starts a new query.
    void begin();
    // Closes it once its choice is taken.
    void finish();

signals:
    void addRequested();

private:
    std::unique_ptr<Ui::AddFoodSheet> m_ui;
    FoodListController *m_list;
};
