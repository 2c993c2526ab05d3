// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/windows/FoodsRichInWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Bundle;
class NutrientRanking;
class NutrientValues;
class UserFoods;
class QAction;
class QTableView;
class QWidget;

// Day ▸ Foods Rich In…: opens the window on a nutrient, with the ranking of the catalogue's and the user's foods
// (made at its first opening, the own foods replaced when they change) and the shown day's figures, which it keeps
// up to date while the window is open.
class FoodsRichInActions : public QObject
{
    Q_OBJECT
public:
    // The catalogue's values come from the nutrient table of the bundle, the user's foods from `foods`; `day` gives the
    // shown day's date, totals and daily values; the window is a child of `parent`.
    FoodsRichInActions(
        const Bundle &bundle, const UserFoods &foods, std::function<FoodsRichInWindow::Day()> day, QWidget *parent);
    ~FoodsRichInActions() override;

    // Shows the window on the nutrient (an index of NutrientTable), made at the first call.
    void showNutrient(int nutrient);
    // Offers the window from the Day menu's command, on the summary's current row, and from the summary's context
    // menu, on the row under the pointer: the menu is made as it opens, of the summary's own actions (Copy) and, on a
    // row, this one.
    void offerOn(QAction *command, QTableView *summary);
    // The window, or null while it was never opened.
    FoodsRichInWindow *window() const { return m_window; }

public slots:
    // The shown day or its entries changed, or the daily values.
    void dayChanged();
    // A food of the user's own was saved, renamed or removed.
    void ownFoodsChanged();

signals:
    void addFoodRequested(const QString &name, float grams);

private:
    QString m_tablePath;
    const UserFoods &m_foods;
    std::function<FoodsRichInWindow::Day()> m_day;
    QWidget *m_parent;
    std::shared_ptr<NutrientRanking> m_ranking;
    // The table of a bundle other than the program's own, which NutrientValues::main() maps once.
    std::unique_ptr<NutrientValues> m_otherTable;
    QPointer<FoodsRichInWindow> m_window;
};
