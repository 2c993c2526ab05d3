// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/windows/PlanWindow.h"
#include "model/plan/DayPlan.h"
#include "model/search/NutrientRanking.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class AppDelegate;

class QAction;
class QWidget;

// Day ▸ Plan the Rest of the Day…: opens the window, makes each plan off the GUI thread with the solver of the plan's
// module (loaded at the first plan), and adds the ticked foods to the shown day as one step the user can undo: a food
// the day logs already gets its amount raised, in its own unit, as an amount edit does; the others are added as
// every addition is.
class PlanActions : public QObject
{
    Q_OBJECT
public:
    PlanActions(AppDelegate *controller, QAction *action, QWidget *parent);
    ~PlanActions() override;

    // Where the plan's module lies beside the program's folder (as the history module); the program sets it.
    void setModuleFolder(const QString &folder) { m_moduleFolder = folder; }
    // A solver to use instead of the module's (the tests').
    void setSolver(PlanSolver::Function solve) { m_solve = solve; }

    PlanWindow *window() const { return m_window; }
    // Whether a plan is being made.
    bool isPlanning() const { return m_running > 0; }

public slots:
    void showWindow();
    void plan();
    void addToDay(const QList<DayPlan::Item> &items);
    // The shown day or its entries changed.
    void dayChanged();

signals:
    // A plan arrived in the window (or why there is none).
    void planned();

private:
    struct Outcome;
    void receive(int generation, const std::shared_ptr<Outcome> &outcome);

    AppDelegate *m_controller;
    QWidget *m_parent;
    QString m_moduleFolder;
    PlanSolver::Function m_solve = nullptr;
    QPointer<PlanWindow> m_window;
    // The catalogue's foods as the plan takes them, made off the GUI thread at the first plan.
    std::shared_ptr<const std::vector<NutrientRanking::Food>> m_catalogue;
    // The day the shown plan was made for: a summary shown again with the same day and totals changes nothing.
    QDate m_plannedDate;
    std::array<float, NutrientTable::count> m_plannedTotals {};
    int m_generation = 0;
    int m_running = 0;
    bool m_adding = false;
};
