// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers the message box that comes up next, once it is up, and keeps what it said; with EveryBox it goes on
// answering each box that follows (a message asked again while a fault lasts).
class BoxAnswer : public QObject
{
public:
    enum Repeat { FirstBox, EveryBox };

    explicit BoxAnswer(std::function<void(QMessageBox *)> answer, Repeat repeat = FirstBox)
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this, repeat] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (repeat == FirstBox)
                m_timer.stop();
            texts << box->text() + u'\n' + box->informativeText();
            m_answer(box);
        });
        m_timer.start();
    }
    QStringList texts;

private:
    std::function<void(QMessageBox *)> m_answer;
    QTimer m_timer;
};
