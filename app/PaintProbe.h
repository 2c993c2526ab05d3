// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// For the start-up benchmark only: prints "painted" at the first paint of the watched window, then quits. main()
// installs it when ND_BENCH_EXIT_AFTER_PAINT=1 is set; otherwise the program never creates one.
class PaintProbe : public QObject
{
    Q_OBJECT
public:
    explicit PaintProbe(QObject *window);

    static bool isRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_painted = false;
};
