// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryTableModel.h"

#include "views/ItemRoles.h"

#include <QFont>
#include <limits>

namespace {

// Half the daily value or less on average: the rows that stand out as low.
constexpr float lowFraction = 0.5f;

} // namespace

// Names and units are fetched once and then looked up by nutrient number. The model's row n is
// nutrient n, and the sorting proxy in the window maps its own rows back to that number.
HistoryTableModel::HistoryTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_names(NutrientTable::shownNames())
    , m_units(NutrientTable::units())
{
}

// Works from its arguments alone, so that HistoryWindow::compute() can call it on a worker thread.
// The finished figures then go to setFigures() on the GUI thread.
HistoryTableModel::Figures HistoryTableModel::figuresOf(
    const History &history, const std::array<float, NutrientTable::count> &dailyValues)
{
    Figures figures;
    figures.average = history.averages();
    figures.dailyValue = dailyValues;
    figures.logged = history.loggedDays();
    figures.coverage = history.coverage();
    // Without a positive daily value there is nothing to reach, so the count stays 0. data() shows
    // a dash for such a nutrient instead of this 0.
    for (int i = 0; i < NutrientTable::count; ++i)
        figures.daysReached[size_t(i)]
            = dailyValues[size_t(i)] > 0.0f ? history.daysAtOrAbove(i, dailyValues[size_t(i)]) : 0;
    return figures;
}

void HistoryTableModel::setFigures(const Figures &figures)
{
    m_figures = figures;
    // The rows are fixed, so a change of values is enough and the view keeps its selection, which
    // a model reset would clear. setAims() emits nothing: set the aims first, and this signal
    // covers both.
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// Qt's table-model overrides, in the shape that each of the program's table models gives them: they share Qt's
// interface, not logic, and a common base would take no more than the column count from them.
int HistoryTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : NutrientTable::count;
}

int HistoryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryTableModel::data(const QModelIndex &index, int role) const
{
    // Turns away an invalid index, one of another model and one out of range, so the arrays below
    // can be read by row without a further check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const size_t n = size_t(index.row());
    const float average = m_figures.average[n];
    const float dailyValue = m_figures.dailyValue[n];
    const bool hasTarget = dailyValue > 0.0f;
    // The test keeps a missing daily value out of the division. An average of 30 against a daily
    // value of 60 gives 0.5; the 0 for no target is told apart by hasTarget.
    const float fraction = hasTarget ? average / dailyValue : 0.0f;
    using DailyValueAims::Aim;
    const Aim aim = m_aims[n];
    // With nothing logged the averages say nothing, so no standing is worked out and no limit can
    // count as passed.
    const DailyValueAims::Standing standing
        = m_figures.logged > 0 ? DailyValueAims::standing(aim, average, dailyValue) : DailyValueAims::Standing::None;
    const bool passed = aim == Aim::AtMost && standing == DailyValueAims::Standing::Over;
    // A target far short, or a limit passed: being under a limit is good and is never bold.
    const bool low = hasTarget && m_figures.logged > 0 && ((aim == Aim::AtLeast && fraction < lowFraction) || passed);
    constexpr double last = std::numeric_limits<double>::infinity();
    const bool figure = index.column() == AverageColumn || index.column() == PercentColumn;
    // Only the average and the percentage carry the mark; the name and the count of days stay
    // plain.
    const bool unknown = figure && m_figures.logged > 0 && m_figures.coverage.hasUnknown(index.row());
    const QString mark = unknown ? NutrientCoverage::mark() : QString();

    switch (role) {
    // Asks data() again for the display text, so that what is read out follows what is shown. The
    // inner call takes another branch and goes no deeper.
    case Qt::AccessibleTextRole: {
        // What the dash and the mark stand for, in words.
        const QString shown = data(index, Qt::DisplayRole).toString();
        if (index.column() == NutrientColumn)
            return shown;
        if (m_figures.logged == 0)
            return tr("nothing logged");
        // An empty period has returned above, so a dash here can only mean a missing daily value.
        // The two tests must keep this order.
        if (shown == u"\u2013")
            return tr("no daily value");
        // The display text ends with the mark when the figure is unknown; it is cut off there and
        // replaced by its meaning in words.
        if (unknown)
            return shown.chopped(mark.size()) + u", "_qs
                + m_figures.coverage.description(index.row(), tr("the period's weight"));
        return shown;
    }
    case Qt::DisplayRole:
        switch (index.column()) {
        case NutrientColumn:
            return m_names.at(qsizetype(n));
        case AverageColumn:
            return m_figures.logged > 0
                ? QStringLiteral("%1 %2").arg(double(average), 0, 'f', 2).arg(m_units.at(qsizetype(n))) + mark
                : QStringLiteral("\u2013");
        case PercentColumn:
            return hasTarget && m_figures.logged > 0
                ? QStringLiteral("%1 %").arg(double(fraction) * 100.0, 0, 'f', 0) + mark
                : QStringLiteral("\u2013");
        case DaysColumn:
            return hasTarget && m_figures.logged > 0
                ? tr("%1 of %2").arg(m_figures.daysReached[n]).arg(m_figures.logged)
                : QStringLiteral("\u2013");
        }
        break;
    // Hands out numbers, not the display text, which would put "10" before "9". The nutrient
    // column sorts by row, which is the nutrient table's own order and not the alphabet.
    case SortRole:
        switch (index.column()) {
        case NutrientColumn:
            return index.row();
        case AverageColumn:
            return double(average);
        case PercentColumn:
            // The targets by how far they reach (under 1 while short), then the limits passed, furthest first
            // (between 1 and 2), then every other figure by its share from 2 on.
            if (!hasTarget)
                return last;
            // The ranges of keys must not overlap. A target reached to 0.4 gets 0.4, a limit
            // passed at 1.25 times gets 1 + 1/1.25 = 1.8, one at twice its value gets 1.5 and so
            // comes earlier, and a limit half used gets 2.5.
            if (aim == Aim::AtLeast && fraction < 1.0f)
                return double(fraction);
            if (passed)
                return 1.0 + 1.0 / double(fraction);
            return 2.0 + double(fraction);
        case DaysColumn:
            return hasTarget ? double(m_figures.daysReached[n]) : last;
        }
        break;
    case ItemRole::Fraction:
        if (index.column() == PercentColumn)
            return hasTarget && m_figures.logged > 0 ? fraction : 0.0f;
        break;
    case Qt::FontRole:
        // The comparison is strict: a target at 0.49 of its daily value is bold, one at exactly
        // 0.5 is not.
        if (low && (index.column() == NutrientColumn || index.column() == PercentColumn)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        break;
    case Qt::TextAlignmentRole:
        if (index.column() != NutrientColumn)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        break;
    // The order of the cases matters. A missing daily value comes first because the other texts
    // quote it, and a passed limit is taken before low, which is true for it as well. A limit with
    // nothing logged falls through to the plain "at most" text.
    case Qt::ToolTipRole: {
        QString tip;
        if (!hasTarget)
            tip = tr("%1 has no daily value").arg(m_names.at(qsizetype(n)));
        else if (passed)
            tip = tr("%1: on average above the limit of %2 %3")
                      .arg(m_names.at(qsizetype(n)))
                      .arg(double(dailyValue))
                      .arg(m_units.at(qsizetype(n)));
        else if (aim == Aim::AtMost && m_figures.logged > 0)
            tip = tr("%1: on average under the limit of %2 %3, as it should be")
                      .arg(m_names.at(qsizetype(n)))
                      .arg(double(dailyValue))
                      .arg(m_units.at(qsizetype(n)));
        else if (aim == Aim::About && m_figures.logged > 0)
            tip = tr("%1: on average %2 (about %3 %4, within 10 %)")
                      .arg(m_names.at(qsizetype(n)), DailyValueAims::standingText(aim, standing))
                      .arg(double(dailyValue))
                      .arg(m_units.at(qsizetype(n)));
        else if (low)
            tip = tr("%1: on average under half of the daily value of %2 %3")
                      .arg(m_names.at(qsizetype(n)))
                      .arg(double(dailyValue))
                      .arg(m_units.at(qsizetype(n)));
        else if (aim == Aim::AtMost)
            tip = tr("Limit: at most %1 %2").arg(double(dailyValue)).arg(m_units.at(qsizetype(n)));
        else
            tip = tr("Daily value: %1 %2").arg(double(dailyValue)).arg(m_units.at(qsizetype(n)));
        // The average counts what the data does not give as 0.
        if (unknown)
            tip = m_figures.coverage.description(index.row(), tr("the period's weight")) + u'\n' + tip;
        return tip;
    }
    }
    return {};
}

// The columns' titles, in the one switch that each table model has: every model names its own columns.
QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NutrientColumn:
        return tr("Nutrient");
    case AverageColumn:
        return tr("Average");
    case PercentColumn:
        return tr("% of daily value");
    case DaysColumn:
        return tr("Days at or above");
    }
    return {};
}
