// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DeferredIconEngine.h"

#include <QPainter>

// Holds a function that makes an icon and calls it at the first request that needs the image, then
// passes that and later requests on to the icon.
DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make)
    : m_make(std::move(make))
{
}

const QIcon &DeferredIconEngine::made()
{
    if (m_make) {
        m_icon = m_make();
        // Clearing the function marks the icon as made, even if it came out null, and releases
        // what the function captured.
        m_make = nullptr;
    }
    return m_icon;
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return made().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return made().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return made().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return made().availableSizes(mode, state);
}

QString DeferredIconEngine::iconName()
{
    return made().name();
}

bool DeferredIconEngine::isNull()
{
    // Must not call made(), or a mere null check would read the image.
    return !m_make && m_icon.isNull();
}

QIconEngine *DeferredIconEngine::clone() const
{
    // A copy taken before the image is made carries the function and calls it for itself.
    return new DeferredIconEngine(*this);
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}
