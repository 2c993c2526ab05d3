// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <functional>

// An icon whose image is read when it is first drawn or measured, not when it is made. Reading any image loads every
// image-format plugin of Qt (and Qt Svg with them), which an icon made while a window is built would otherwise do
// before the window's first paint.
class DeferredIconEngine : public QIconEngine
{
public:
    // make gives the icon itself, asked once.
    explicit DeferredIconEngine(std::function<QIcon()> make);

    static QIcon icon(std::function<QIcon()> make) { return QIcon(new DeferredIconEngine(std::move(make))); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString iconName() override;
    // Not known before it is read; an icon asked for is taken to be one.
    bool isNull() override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    const QIcon &made();

    std::function<QIcon()> m_make;
    QIcon m_icon;
};
