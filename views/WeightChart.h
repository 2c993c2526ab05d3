// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/BodyWeight.h"
#include "model/day/WeightTrend.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// The body weight over a range of days: each weighed day a dot, their trend (see WeightTrend) a line drawn on through
// the days without a weight, and a mark under each day that has a note, whose text hovering shows. The caption gives
// the trend's change over the period. Painted with the palette's colours; a double click on a day asks for it.
class WeightChart : public QWidget
{
    Q_OBJECT
public:
    explicit WeightChart(QWidget *parent = nullptr);

    // The weights in kilograms, shown in the unit.
    // `earlier`: the weights before `from`, which the trend starts from.
    void setDays(QDate from, QDate to, const QList<std::pair<QDate, float>> &weights, const QMap<QDate, QString> &notes,
        BodyWeight::Unit unit, const QList<std::pair<QDate, float>> &earlier = {});

    const WeightTrend &trend() const { return m_trend; }
    const QMap<QDate, QString> &notes() const { return m_notes; }
    // "Trend −0.6 kg over the period", or what stands in for it.
    QString caption() const;
    // Where a day's mark of a note lies, and the day under a point (null outside the days).
    QPoint notePosition(QDate day) const;
    QDate dayAt(const QPoint &position) const;
    // What hovering over the day shows: its weight, its trend and its note.
    QString describeDay(QDate day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The days' scale of the chart above: where its plot begins and ends, in this chart's coordinates as they are at
    // each paint, so that a day stands at the same place in both.
    void setTimeSpan(std::function<std::pair<double, double>()> span);

signals:
    // The request HistoryChart makes too: the history window shows the day that either chart asks for.
    void dayActivated(QDate day);

protected:
    // The chart paints itself and owns its mouse, as each view class here owns its events (HistoryChart the other
    // chart's).
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRectF plotArea() const;
    double xOf(QDate day) const;
    double yOf(double kilograms) const;

    QDate m_from;
    QDate m_to;
    WeightTrend m_trend { {} };
    QMap<QDate, QString> m_notes;
    BodyWeight::Unit m_unit = BodyWeight::Unit::Kilograms;
    // The axis, in the unit shown.
    double m_low = 0.0;
    double m_high = 1.0;
    double m_step = 1.0;
    std::function<std::pair<double, double>()> m_span;
};
