// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/models/ControllerTableModel.h"
#include "model/day/NutrientCoverage.h"
#include "views/ItemRoles.h"

// The nutrient summary: one row per nutrient, its amount or percentage over a bar of ItemRole::Fraction. A figure
// that counts entries whose food data has no value for the nutrient carries NutrientCoverage::mark(), and its tool tip
// says how many and how much of the weight.
class NutrientTableModel : public ControllerTableModel
{
    Q_OBJECT
public:
    explicit NutrientTableModel(AppDelegate *controller, QObject *parent = nullptr);

    // What a nutrient's bar shows, in words, for screen readers and the tool tip:
    // "Iron: 45 % of the daily value (8.10 of 18 mg)".
    QString nutrientSummary(int row) const;
    // The nutrient's tolerable upper intake level, for the name's tool tip: "Iron: upper limit 45 mg"; none where the
    // DRIs give none.
    QVariant upperLimitText(int row) const;
    // "; above the upper limit of 45 mg" after the summary of an amount above it, else nothing.
    QString aboveLimitText(int row) const;

    // How much of the entries the summary totals (the selected ones, or the day's) have no value for each nutrient.
    const NutrientCoverage &coverage() const;
    // "Vitamin D: no value for 3 of 6 foods, 41 % of the day's weight", or a null string when all have one.
    QString unknownText(int row) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    void cellsWillReload() override;
    QList<int> paintedRoles() const override
    {
        return { Qt::DisplayRole, ItemRole::Fraction, ItemRole::AboveUpperLimit };
    }

private:
    QList<int> selectedEntries() const;

    // Worked out again at the first look after the cells changed.
    mutable NutrientCoverage m_coverage;
    mutable bool m_coverageStale = true;
};
