// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the module that holds the history window, for the program (see HistoryMenu).
#include "app/history/HistoryMenu.h"
#include "app/history/HistoryWindow.h"
#include "views/ReportChart.h"

extern "C" Q_DECL_EXPORT void nutrientDiaryShowHistory(const HistoryFeed *feed)
{
    HistoryWindow::showFor(*feed);
}

extern "C" Q_DECL_EXPORT void nutrientDiaryShowReport(const HistoryFeed *feed)
{
    HistoryWindow::showReport(*feed);
}

static_assert(std::is_same_v<decltype(&nutrientDiaryShowHistory), HistoryMenu::ShowFunction>);
static_assert(std::is_same_v<decltype(&nutrientDiaryShowReport), HistoryMenu::ShowFunction>);

// The report's chart, for the report command and the report dialog of the program.
extern "C" Q_DECL_EXPORT void nutrientDiaryPaintReportChart(QPainter *painter, const QRectF &target, QDate from,
    QDate to, const QList<ChartLine> &lines, const QString &axisTitle)
{
    ReportChart::paint(painter, target, from, to, lines, axisTitle);
}

static_assert(std::is_same_v<decltype(&nutrientDiaryPaintReportChart), ReportChart::Function>);
