// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DeferredIconStyle.h"

#include "views/DeferredIconEngine.h"

#include <QPointer>
#include <QStyleOption>
#include <QWidget>

DeferredIconStyle::DeferredIconStyle() = default;

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The extension buttons of menu bars and tool bars, which show only when the bar is too narrow for its items.
    // Other icons are drawn where they are asked for; an option is the caller's for this call only.
    const bool extension = icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
    if (!extension || option)
        return QProxyStyle::standardIcon(icon, option, widget);
    return DeferredIconEngine::icon(
        [style = QPointer<const DeferredIconStyle>(this), icon, widget = QPointer<const QWidget>(widget)] {
            return style ? style->baseStyle()->standardIcon(icon, nullptr, widget.data()) : QIcon();
        });
}

void DeferredIconStyle::drawControl(
    ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem held(*item);
            held.state |= State_Sunken;
            QProxyStyle::drawControl(element, &held, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
