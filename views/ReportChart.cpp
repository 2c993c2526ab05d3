// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ReportChart.h"

#include "views/HistoryChart.h"

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

namespace ReportChart {

void paint(QPainter *painter, const QRectF &target, QDate from, QDate to, const QList<ChartLine> &lines,
    const QString &axisTitle)
{
    // Paper is white: the chart takes a light palette, so that the report is the same from a dark desktop.
    QPalette print;
    print.setColor(QPalette::Base, Qt::white);
    print.setColor(QPalette::Window, Qt::white);
    print.setColor(QPalette::Text, Qt::black);
    print.setColor(QPalette::WindowText, Qt::black);
    print.setColor(QPalette::Mid, QColor(0xb4, 0xb4, 0xb4));

    HistoryChart chart;
    chart.setFrameShape(QFrame::NoFrame);
    chart.setPalette(print);
    // Laid out at screen size for the target's size on paper, so that its text has the size it has on screen.
    const QPaintDevice *device = painter->device();
    const double scale = device ? 96.0 / device->logicalDpiX() : 1.0;
    const QSize size(int(target.width() * scale), int(target.height() * scale));
    chart.resize(size);
    // Never shown: a grab delivers the resize that showing would, which lays out the view and the chart in it.
    chart.grab(QRect(0, 0, 1, 1));
    chart.setLines(from, to, lines, axisTitle, QString());
    chart.chart()->layout()->activate();
    QCoreApplication::sendPostedEvents();
    chart.render(painter, target, chart.viewport()->rect());
}

} // namespace ReportChart
