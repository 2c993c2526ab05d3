// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/ScreenFit.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace ScreenFit {

QRect fitted(const QRect &frame, const QRect &available)
{
    if (!available.isValid())
        return frame;
    // The size comes first: with the width at most the available one, the upper bound given to
    // clamp() is not below the lower, as it requires. In an area 1920 wide from 0, a frame 400
    // wide at x 1800 moves to 1520.
    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    const int x = std::clamp(frame.x(), available.left(), available.left() + available.width() - width);
    const int y = std::clamp(frame.y(), available.top(), available.top() + available.height() - height);
    return QRect(x, y, width, height);
}

QMargins frameMargins(const QWidget *window)
{
    if (window->isVisible()) {
        const QRect frame = window->frameGeometry();
        const QRect inner = window->geometry();
        // right() and bottom() are one short of the true edge in both rectangles, so the
        // differences come out exact.
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom());
    }
    // Before the window manager has framed the window: a title bar and a thin border, as most frames are.
    const int border = 4;
    return QMargins(border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + border, border,
        border);
}

void fit(QWidget *window)
{
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen *screen = parent && parent->screen() ? parent->screen() : window->screen();
    if (!screen)
        return;
    const QMargins margins = frameMargins(window);
    QRect inner = window->geometry();
    // WA_Moved marks a window already given a position, which is then kept as the starting point.
    if (!window->isVisible() && parent && !window->testAttribute(Qt::WA_Moved))
        inner.moveCenter(parent->geometry().center());
    const QRect frame = fitted(inner + margins, screen->availableGeometry());
    const QSize size = (frame - margins).size();
    // resize() takes the size without the frame, hence the margins taken off above. The minimum
    // size wins over the fitted one.
    if (size != window->size())
        window->resize(size.expandedTo(window->minimumSize()));
    // A window's position is that of its frame.
    window->move(frame.topLeft());
}

} // namespace ScreenFit
