// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/ChartLine.h"

#include <QChartView>
#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <cmath>
#include <utility>

class QCategoryAxis;
class QValueAxis;

// Daily values of one or more nutrients over a range of days: a line per nutrient that breaks where a day logs
// nothing, its average over the period as a dashed line and its daily value as a dotted one. The colours follow the
// palette. A double click on a day, or Return on the day the arrow keys pick, asks for that day to be shown.
class HistoryChart : public QChartView
{
    Q_OBJECT
public:
    using Line = ChartLine;

    explicit HistoryChart(QWidget *parent = nullptr);

    // Shows the lines over the days from..to; a note stands in the title when there is nothing to draw.
    void setLines(QDate from, QDate to, const QList<Line> &lines, const QString &axisTitle, const QString &note);
    const QList<Line> &lines() const { return m_lines; }
    QDate from() const { return m_from; }
    QDate to() const { return m_to; }

    // The day the keyboard stands on, shown as a vertical line while the chart has the focus.
    QDate cursorDay() const { return m_cursor; }
    void setCursorDay(QDate day);
    // The day under a point of the view, or a null date outside the plot.
    QDate dayAt(const QPoint &position) const;
    // Where a day's value lies in the view.
    QPoint positionOf(QDate day, float value) const;
    // The stretches of consecutive logged days of a line, each drawn unbroken.
    qsizetype runCount(int line) const;
    // The text that hovering the day shows: the day and each line's value on it.
    QString describeDay(QDate day) const;

    // Over more than about a year the days are denser than the pixels: the lines are drawn a pixel column at a time,
    // and only a day standing alone keeps its point.
    static bool isDense(qint64 days) { return days > 400; }
    // The pixel columns of the plot that runs of so many days are made for beforehand (ChartLine::runs); 0 where
    // each day is drawn, its point marked.
    int plotColumns(qint64 days) const;

    // The chart as it is drawn, at the view's size.
    QImage image();

signals:
    // The request WeightChart makes too: the history window shows the day that either chart asks for.
    void dayActivated(QDate day);

protected:
    // The chart owns its keys and its mouse, as each view class here does (LogTableView the log's).
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void rebuild();
    // The time axis's labels for the range and the plot's width.
    void relabel();
    void applyPalette();
    QColor lineColor(int index) const;
    QPointF scenePosition(const QPointF &value) const;
    QDate nearestDay(double msecs) const;

    struct Runs
    {
        QColor color;
        // In the axes' values: milliseconds and the nutrient's value.
        QList<QList<QPointF>> runs;
    };

    QDate m_from;
    QDate m_to;
    QList<Line> m_lines;
    QString m_axisTitle;
    QString m_note;
    QList<Runs> m_runs;
    qreal m_markerRadius = 3.5;
    bool m_dense = false;
    QDate m_cursor;
    QCategoryAxis *m_axisX = nullptr;
    QValueAxis *m_axisY = nullptr;
};
