// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTableWidget;
#include <QList>
#include <QString>
#include <utility>

// Help ▸ Keyboard Shortcuts: the keys and what each does, the same table as the README's. It stays open beside the
// main window, and hands the keyboard back to it when it closes.
class KeyboardShortcutsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit KeyboardShortcutsWindow(QWidget *parent);

    // The keys and what they do, in the README's order and words (without its code marks).
    static QList<std::pair<QString, QString>> rows();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTableWidget *m_table = nullptr;
};
