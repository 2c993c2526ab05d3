// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/ChartLine.h"

#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <memory>

class HistoryChart;
class QPaintDevice;
class QPainter;

// The report's charts, drawn by the history chart itself. Lives with the chart in the history module: the program
// finds it there by name, as it finds the history window.
namespace ReportChart {

// Draws the lines into target, in print colours whatever the desktop's palette. Needs a QApplication (the offscreen
// platform will do).
void paint(QPainter *painter, const QRectF &target, QDate from, QDate to, const QList<ChartLine> &lines,
    const QString &axisTitle);

// The same in steps, each short enough to come between two turns of the GUI thread's event loop: the chart made at
// the target's size, given its lines, drawn. Each step runs on the GUI thread; the painter may belong to another.
class Steps
{
public:
    Steps();
    ~Steps();
    void make(const QPaintDevice *device, const QRectF &target);
    void setLines(QDate from, QDate to, const QList<ChartLine> &lines, const QString &axisTitle);
    void render(QPainter *painter, const QRectF &target);

private:
    std::unique_ptr<HistoryChart> m_chart;
};

using Function = void (*)(QPainter *painter, const QRectF &target, QDate from, QDate to, const QList<ChartLine> &lines,
    const QString &axisTitle);
inline constexpr char functionName[] = "nutrientDiaryPaintReportChart";

} // namespace ReportChart
