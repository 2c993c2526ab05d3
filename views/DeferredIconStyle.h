// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The program's style: the platform's own in everything, but its standard icons are read when first drawn. A menu bar
// asks for its extension button's icon when it is made, and reading that image would load every image-format plugin
// before the main window's first paint.
// It also shows which title of a menu bar holds the keyboard (after Alt, or after Escape from its menu), as it shows
// the title of an open menu: some styles draw only the latter.
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Over the style that the application would use (the platform's, or the one the command line names).
    DeferredIconStyle();

    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption *option = nullptr, const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};
