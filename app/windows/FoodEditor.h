// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/UserFoods.h"

#include <QDialog>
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
class FoodEditor : public QDialog
{
    Q_OBJECT
public:
    // A new food when `editing` is empty, else that food of the user's, shown as it is stored.
    FoodEditor(const UserFoods &foods, const QString &editing, QWidget *parent);

    // The food as typed, once accepted.
    const UserFoods::FoodInput &input() const { return m_input; }
    // The food that the input replaces: the one edited, or none when it is saved as a new food.
    QString replacing() const { return m_replacing; }

    // The label's nutrients, in the order of a label; the other 54 are under "More".
    static const std::array<int, 7> &labelNutrients();

    // Before changing a food that days log (or that a recipe holds): says so, and offers to save under a new name
    // instead. False when the change is called off; `why` then holds a refusal of the new name, if that was the
    // cause. On true, `name` and `replacing` say what to store: replacing is cleared for a new food.
    static bool confirmChangeOfUsedFood(QWidget *parent, const UserFoods &foods, const QString &editing, QString &name,
        QString &replacing, QString &why);

public slots:
    void save();

private:
    void fill(const UserFoods::FoodInput &food);
    void addMeasureRow(const QString &amount, const QString &name, const QString &grams);
    bool readInput(UserFoods::FoodInput &food);
    void refuse(const QString &message, QWidget *field = nullptr);

    const UserFoods &m_foods;
    QString m_editing;
    QString m_replacing;
    UserFoods::FoodInput m_input;
    QLineEdit *m_name = nullptr;
    QRadioButton *m_perServing = nullptr;
    QRadioButton *m_per100 = nullptr;
    QLineEdit *m_servingAmount = nullptr;
    QLineEdit *m_servingName = nullptr;
    QLineEdit *m_servingGrams = nullptr;
    std::array<QLineEdit *, NutrientTable::count> m_amounts {};
    QToolButton *m_more = nullptr;
    QWidget *m_moreArea = nullptr;
    QTableWidget *m_measures = nullptr;
    QLabel *m_message = nullptr;
};
