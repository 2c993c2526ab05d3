// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

// What an import or a merge is about to change, before it does: a summary, the details (entries left out, foods
// renamed), and the button that goes ahead. Accepting is the request to go ahead.
class ChangePreview : public QDialog
{
    Q_OBJECT
public:
    ChangePreview(const QString &title, const QString &summary, const QStringList &details, const QString &action,
        bool anything, QWidget *parent = nullptr);
};
