// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <csignal>
#include <initializer_list>

class QSocketNotifier;

// Turns the given Unix signals into a normal quit of the application, so that shut-down runs. A signal ends every
// event loop, a message box's too: start-up, which runs such boxes before the application's loop, asks
// quitRequested() after each and ends there.
class SignalQuitter : public QObject
{
    Q_OBJECT
public:
    explicit SignalQuitter(std::initializer_list<int> signalNumbers, QObject *parent = nullptr);
    ~SignalQuitter() override;

    bool quitRequested() const { return m_quitRequested; }

signals:
    void signalled();

private:
    QSocketNotifier *m_notifier = nullptr;
    bool m_quitRequested = false;
};
