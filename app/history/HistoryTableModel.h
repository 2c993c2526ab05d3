// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/DailyValueAims.h"
#include "model/day/History.h"
#include "model/food/NutrientTable.h"

#include <QAbstractTableModel>
#include <array>

// All 61 nutrients over a period: the average of the logged days, its share of the daily value, and on how many
// logged days the total reached the daily value. An average that counts entries whose data has no value for the
// nutrient carries NutrientCoverage::mark(), and its tool tip tells how many. Numbers sort by value; nutrients without
// a daily value sort last.
// A table model of its own over the nutrient table, as the other nutrient tables are: their headers share Qt's
// interface, not logic.
class HistoryTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { NutrientColumn, AverageColumn, PercentColumn, DaysColumn, ColumnCount };
    // The number a column sorts by.
    static constexpr int SortRole = Qt::UserRole + 20;

    explicit HistoryTableModel(QObject *parent = nullptr);

    // Whether each daily value is a target, a limit or a balance: the percentages sort the targets furthest short
    // first, then the limits passed, then the rest; the bold and the tool tips follow.
    void setAims(const DailyValueAims::Aims &aims) { m_aims = aims; }
    // What the table shows of a period, made from its history on any thread.
    struct Figures
    {
        std::array<float, NutrientTable::count> average {};
        std::array<float, NutrientTable::count> dailyValue {};
        std::array<qsizetype, NutrientTable::count> daysReached {};
        qsizetype logged = 0;
        NutrientCoverage coverage;
    };
    static Figures figuresOf(const History &history, const std::array<float, NutrientTable::count> &dailyValues);
    void setFigures(const Figures &figures);
    // Takes the period's figures; an empty history shows every nutrient with nothing logged.
    void setHistory(const History &history, const std::array<float, NutrientTable::count> &dailyValues)
    {
        setFigures(figuresOf(history, dailyValues));
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    float average(int nutrient) const { return m_figures.average.at(size_t(nutrient)); }
    float dailyValue(int nutrient) const { return m_figures.dailyValue.at(size_t(nutrient)); }
    qsizetype loggedDays() const { return m_figures.logged; }
    // How much of the period's entries have no value for each nutrient; its averages are marked where any has none.
    const NutrientCoverage &coverage() const { return m_figures.coverage; }

private:
    Figures m_figures;
    DailyValueAims::Aims m_aims = DailyValueAims::defaults();
    QStringList m_names;
    QStringList m_units;
};
