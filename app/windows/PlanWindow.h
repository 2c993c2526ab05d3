// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/plan/DayPlan.h"

#include <QDate>
#include <QSet>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

// Day ▸ Plan the Rest of the Day…: the foods and amounts that close the shown day's gaps at once, each nutrient today
// and with the plan, and what the foods cannot reach. The user chooses the foods to plan from, how many, the words
// to leave out, unticks foods and plans again; Add to Day asks for the ticked foods.
class PlanWindow : public QWidget
{
    Q_OBJECT
public:
    // What a plan is asked for with.
    struct Request
    {
        DayPlan::Options options;
        // The words of the field, and the foods unticked in the plans shown so far.
        QStringList excluded;
        QSet<QString> leftOut;
    };

    explicit PlanWindow(QWidget *parent = nullptr);
    ~PlanWindow() override;

    Request request() const;
    // A plan is being made for the day: the window says so and takes no request until it is shown.
    void setPlanning(QDate day);
    // The plan, its foods' units as a person reads them (one per item), and the day it was made for.
    void setPlan(const DayPlan::Result &result, const DayPlan::Day &day, const QStringList &shownUnits);
    // The plan could not be made: why.
    void setFailure(const QString &why);
    // The shown day changed, or its entries: the plan shown is no longer the day's.
    void dayChanged(const QString &note);

    // The foods of the plan still ticked.
    QList<DayPlan::Item> tickedItems() const;
    QTableWidget *planTable() const { return m_plan; }
    QTableWidget *nutrientTable() const { return m_nutrients; }
    QString statusText() const;
    QString notesText() const;

signals:
    void planRequested();
    void addRequested(const QList<DayPlan::Item> &items);

private:
    void untickedToLeftOut();
    void updateLeftOut();

    QComboBox *m_source = nullptr;
    QSpinBox *m_maxFoods = nullptr;
    QLineEdit *m_words = nullptr;
    QLabel *m_leftOutLabel = nullptr;
    QPushButton *m_planButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QLabel *m_status = nullptr;
    QTableWidget *m_plan = nullptr;
    QLabel *m_notes = nullptr;
    QTableWidget *m_nutrients = nullptr;
    QList<DayPlan::Item> m_items;
    QSet<QString> m_leftOut;
};
