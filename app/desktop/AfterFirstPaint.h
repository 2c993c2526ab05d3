// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

// Runs work once a window has painted for the first time, from the event loop, so that what start-up can leave for
// later (the search index) neither delays the first paint nor waits for the first keystroke.
class AfterFirstPaint : public QObject
{
    Q_OBJECT
public:
    // Owned by the window; gone once the work has run.
    static void run(QObject *window, std::function<void()> work);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AfterFirstPaint(QObject *window, std::function<void()> work);

    std::function<void()> m_work;
};
