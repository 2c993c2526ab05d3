// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Gives the keyboard back when a window of the program closes and nothing else takes it: without a window manager X
// leaves the focus on the root window, and no shortcut works until a click. Another of the program's windows that is
// still open (a sheet under the closed box) comes first, then the main window. Closing is what it acts on, never the
// user's turning to another program.
class FocusKeeper : public QObject
{
    Q_OBJECT
public:
    // Watches every window of the application.
    explicit FocusKeeper(QWidget *mainWindow);
    ~FocusKeeper() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handBack();

    QPointer<QWidget> m_main;
    bool m_pending = false;
};
