// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemView;

// Installed on a search field: Up, Down, Page Up and Page Down move through the list below it, so the keyboard never
// has to leave the field. A letter with Alt is an access key (Alt+E for Edit Food…), never text, even where its button
// is disabled.
class ListKeyForwarder : public QObject
{
    Q_OBJECT
public:
    ListKeyForwarder(QAbstractItemView *list, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QAbstractItemView> m_list;
};
