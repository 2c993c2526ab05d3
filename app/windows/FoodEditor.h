// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/windows/OwnFoodEditor.h"

#include <QList>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QWidget;

// A food of the user's own as a label gives it: a name, the nutrients per serving (with the serving's grams) or per
// 100 g, the label's seven first and the rest under "More", and household measures. Save checks what was typed and
// accepts only a food that can be stored; the caller stores input().
class FoodEditor : public OwnFoodEditorOf<UserFoods::FoodInput>
{
    Q_OBJECT
public:
    // A new food when `editing` is empty, else that food of the user's, shown as it is stored.
    FoodEditor(const UserFoods &foods, const QString &editing, QWidget *parent);

    // The label's nutrients, in the order of a label; the other 54 are under "More".
    static const std::array<int, 7> &labelNutrients();

private:
    void fill(const UserFoods::FoodInput &food);
    void addMeasureRow(const QString &amount, const QString &name, const QString &grams);
    bool readInput(UserFoods::FoodInput &food) override;
    QString refusal(const UserFoods::FoodInput &food) const override;

    QRadioButton *m_perServing = nullptr;
    QRadioButton *m_per100 = nullptr;
    QLineEdit *m_servingAmount = nullptr;
    QLineEdit *m_servingName = nullptr;
    QLineEdit *m_servingGrams = nullptr;
    std::array<QLineEdit *, NutrientTable::count> m_amounts {};
    QToolButton *m_more = nullptr;
    QWidget *m_moreArea = nullptr;
    QTableWidget *m_measures = nullptr;
};
