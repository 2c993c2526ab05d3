// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace WindowAccessibility {
namespace {

QAccessibleInterface *windowOfItsOwn(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Only a window of a class made straight from QWidget: every other keeps the interface Qt gives it.
    if (!widget || !widget->isWindow() || widget->metaObject() == &QWidget::staticMetaObject
        || widget->metaObject()->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void install()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(windowOfItsOwn);
    installed = true;
}

} // namespace WindowAccessibility
