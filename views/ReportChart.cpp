// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ReportChart.h"

#include "views/HistoryChart.h"

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

namespace ReportChart {

Steps::Steps() = default;
Steps::~Steps() = default;

void Steps::make(const QPaintDevice *device, const QRectF &target)
{
    // Paper is white: the chart takes a light palette, so that the report is the same from a dark desktop.
    QPalette print;
    print.setColor(QPalette::Base, Qt::white);
    print.setColor(QPalette::Window, Qt::white);
    print.setColor(QPalette::Text, Qt::black);
    print.setColor(QPalette::WindowText, Qt::black);
    print.setColor(QPalette::Mid, QColor(0xb4, 0xb4, 0xb4));

    m_chart = std::make_unique<HistoryChart>();
    m_chart->setFrameShape(QFrame::NoFrame);
    m_chart->setPalette(print);
    // Laid out at screen size for the target's size on paper, so that its text has the size it has on screen.
    const double scale = device ? 96.0 / device->logicalDpiX() : 1.0;
    const QSize size(int(target.width() * scale), int(target.height() * scale));
    m_chart->resize(size);
    // Never shown: a grab delivers the resize that showing would, which lays out the view and the chart in it.
    m_chart->grab(QRect(0, 0, 1, 1));
}

void Steps::setLines(QDate from, QDate to, const QList<ChartLine> &lines, const QString &axisTitle)
{
    m_chart->setLines(from, to, lines, axisTitle, QString());
    m_chart->chart()->layout()->activate();
    QCoreApplication::sendPostedEvents();
}

void Steps::render(QPainter *painter, const QRectF &target)
{
    m_chart->render(painter, target, m_chart->viewport()->rect());
}

void paint(QPainter *painter, const QRectF &target, QDate from, QDate to, const QList<ChartLine> &lines,
    const QString &axisTitle)
{
    Steps steps;
    steps.make(painter->device(), target);
    steps.setLines(from, to, lines, axisTitle);
    steps.render(painter, target);
}

} // namespace ReportChart
