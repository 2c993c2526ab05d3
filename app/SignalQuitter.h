// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <csignal>
#include <initializer_list>

class QSocketNotifier;

// Turns the given Unix signals into a normal quit of the application, so that shut-down runs.
class SignalQuitter : public QObject
{
    Q_OBJECT
public:
    explicit SignalQuitter(std::initializer_list<int> signalNumbers, QObject *parent = nullptr);
    ~SignalQuitter() override;

private:
    QSocketNotifier *m_notifier = nullptr;
};
