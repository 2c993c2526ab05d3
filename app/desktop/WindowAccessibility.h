// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window made of a plain QWidget (History, Foods Rich In) says to a screen reader that it is a window, as the main
// window and the dialogs do; Qt would give it the role of a filler inside another window.
namespace WindowAccessibility {

// Installs the accessibility factory once; call after the application exists and before the windows are made (Qt
// keeps the interface it first made for a widget).
void install();

} // namespace WindowAccessibility
