// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/ChartLine.h"

#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// The report's charts, drawn by the history chart itself. Lives with the chart in the history module: the program
// finds it there by name, as it finds the history window.
namespace ReportChart {

// Draws the lines into target, in print colours whatever the desktop's palette. Needs a QApplication (the offscreen
// platform will do).
void paint(QPainter *painter, const QRectF &target, QDate from, QDate to, const QList<ChartLine> &lines,
    const QString &axisTitle);

using Function = void (*)(QPainter *painter, const QRectF &target, QDate from, QDate to, const QList<ChartLine> &lines,
    const QString &axisTitle);
inline constexpr char functionName[] = "nutrientDiaryPaintReportChart";

} // namespace ReportChart
