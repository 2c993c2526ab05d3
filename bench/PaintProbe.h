// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// For the start-up benchmark's builds only (the probe build of the program and the bare window): prints "painted"
// and the peak resident memory in kB once the watched window has painted for the first time, then quits.
class PaintProbe : public QObject
{
    Q_OBJECT
public:
    explicit PaintProbe(QObject *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_painted = false;
};
