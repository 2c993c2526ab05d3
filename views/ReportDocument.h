// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/report/ReportFigures.h"
#include "views/ReportChart.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPainter;

// The printable report of a period, two pages: the head and the table of the 61 nutrients against the daily values;
// then the nutrients furthest below them, the foods that gave most of the main ones, and a chart of energy per day
// (and of any nutrients chosen in the history window). Drawn in black, greys and one line colour on white, so that it
// reads in black and white, onto a PDF writer or a printer alike.
class ReportDocument
{
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)
public:
    static constexpr int pageCount = 2;
    // The foods listed per nutrient under "Top sources".
    static constexpr int sourcesShown = 5;

    ReportDocument(const ReportFigures &figures, QDate made);

    // The chart's painter; without one, the chart's place says that it could not be drawn, and why.
    void setChartPainter(ReportChart::Function painter, const QString &whyNone = QString());
    // Nutrients charted as % of their daily values below the chart of energy.
    void setChartedNutrients(const QList<int> &nutrients) { m_charted = nutrients; }
    // The nutrients whose daily totals the pages chart, those charted included: all that figures gathered from a
    // stream of days need to keep of each day.
    static QList<int> chartedTotals(const QList<int> &charted);
    // Everyday foods rich in a nutrient, from the catalogue; none are listed without it.
    void setRichFoods(std::function<QStringList(int nutrient)> richFoods) { m_richFoods = std::move(richFoods); }

    // A4, or Letter where the locale's paper is Letter.
    static QPageSize pageSizeFor(const QLocale &locale);
    // The page in portrait with the report's margins.
    static QPageLayout pageLayout(const QPageSize &pageSize);
    // The locale whose paper size applies: LC_ALL, else LC_PAPER, else LANG, as the C library takes them.
    static QLocale paperLocale();

    // Paints both pages onto a device whose page layout is set (a QPdfWriter, a QPrinter).
    void paint(QPagedPaintDevice *device) const;
    // The PDF of both pages, its fonts embedded.
    QByteArray pdf(const QPageSize &pageSize) const;

    // The texts of a figure, as the history window's table writes them.
    static QString averageText(float average, int nutrient);
    static QString percentText(float fraction);
    static QString daysText(qsizetype days, qsizetype logged);

private:
    struct Canvas;

    void paintFirstPage(Canvas &canvas) const;
    void paintSecondPage(Canvas &canvas) const;
    double paintHead(Canvas &canvas) const;
    double paintTable(Canvas &canvas, double top) const;
    double paintLowest(Canvas &canvas, double top) const;
    double paintLimits(Canvas &canvas, double top) const;
    // "Most from:" the period's top sources of the nutrient, on the line at y; returns the next line's top.
    double paintMostFrom(Canvas &canvas, double y, double line, int nutrient) const;
    double paintSources(Canvas &canvas, double top) const;
    void paintChart(Canvas &canvas, const QRectF &area, const QString &title, const QList<ChartLine> &lines,
        const QString &axisTitle) const;
    void paintFooter(Canvas &canvas, int page) const;
    QString periodText() const;

    ReportFigures m_figures;
    QDate m_made;
    ReportChart::Function m_chartPainter = nullptr;
    QString m_whyNoChart;
    QList<int> m_charted;
    std::function<QStringList(int)> m_richFoods;
};
