// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A line edit as the dialogs make them: the object name that tests find it by, the name a screen reader says, and a
// hint of what to type while it is empty.
inline QLineEdit *lineField(
    const QString &objectName, const QString &accessibleName, const QString &placeholder, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setAccessibleName(accessibleName);
    field->setPlaceholderText(placeholder);
    return field;
}
