// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Keeps a window inside the available part of its screen (the screen without its panels), title bar included: a
// window that would open larger than that, or partly off it, is made smaller and moved in.
namespace ScreenFit {

// The frame rectangle moved and shrunk into `available`, as little as it takes.
QRect fitted(const QRect &frame, const QRect &available);

// Fits the window before it opens, or again once it is open, when the window manager's frame is known. Over a
// parent, a window that has no place yet stands centred over it.
void fit(QWidget *window);

// The frame a window manager adds around the window: known once the window is shown; before, a title bar and a thin
// border.
QMargins frameMargins(const QWidget *window);

} // namespace ScreenFit
