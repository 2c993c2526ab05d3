// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/NutrientTable.h"
#include "model/search/NutrientRanking.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <memory>

class FoodsRichInTableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// Day ▸ Foods Rich In…: the catalogue's and the user's foods ranked by one
// nutrient, per 100 g, per 100 kcal or per the food's first household measure,
// narrowed by words and without baby foods and brands if asked. For a shown day
// short of the daily value it says what is missing and lists each food with the
// grams that supply it and the kcal they cost, cheapest first. Return (or Add
// to Day) asks for the highlighted food with those grams.
class FoodsRichInWindow : public QWidget
{
    Q_OBJECT
public:
    // What the window shows of the day: its date, and per nutrient the day's
    // total and the daily value.
    struct Day
    {
        QDate date;
        std::array<float, NutrientTable::count> totals {};
        std::array<float, NutrientTable::count> dailyValues {};
        DailyValueAims::Aims aims = DailyValueAims::defaults();
        // The foods logged lately, which come first with the own foods and the staples.
        QSet<QString> recent;
    };

    explicit FoodsRichInWindow(std::shared_ptr<const NutrientRanking> ranking, QWidget *parent = nullptr);
    ~FoodsRichInWindow() override;

    // The foods changed (an own food saved or deleted): ranked again, the choices
    // kept.
    void setRanking(std::shared_ptr<const NutrientRanking> ranking);
    // The shown day changed, or its entries: the gap follows.
    void setDay(const Day &day);
    // Shows the nutrient, raised and with the keyboard in the word filter.
    void showNutrient(int nutrient);

    int nutrient() const;
    NutrientRanking::Basis basis() const;
    void setBasis(NutrientRanking::Basis basis);
    void setWords(const QString &words);
    void setLeavingOutBabyFoodsAndBrands(bool leaveOut);
    // What is still missing of the shown nutrient on the shown day; 0 when the
    // day reached it.
    float missing() const;
    // The text above the list.
    QString gapText() const;
    FoodsRichInTableModel *tableModel() const { return m_model; }
    QTableView *table() const { return m_table; }
    // The food the highlighted row shows and the grams that Return would add, as
    // addFoodRequested gives them.
    bool highlighted(QString *name, float *grams) const;

public slots:
    // Asks for the highlighted food with its grams; nothing when no row is
    // highlighted.
    void addHighlighted();

signals:
    // Add the food to the shown day with this weight, as one step the user can
    // undo.
    void addFoodRequested(const QString &name, float grams);

private:
    void rerank();
    void updateGapText();

    std::shared_ptr<const NutrientRanking> m_ranking;
    Day m_day;
    FoodsRichInTableModel *m_model;
    QComboBox *m_nutrient;
    QComboBox *m_basis;
    QLineEdit *m_words;
    QCheckBox *m_leaveOut;
    QLabel *m_gap;
    QTableView *m_table;
    QPushButton *m_add;
};
