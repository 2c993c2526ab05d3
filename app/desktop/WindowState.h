// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The window's size, position and splitter positions, kept in the config folder: they describe this screen, not
// the diary, so they stay out of the diary store and a copied diary does not carry them.
class WindowState
{
public:
    explicit WindowState(QString path = defaultPath());

    // $XDG_CONFIG_HOME/nutrient-diary/window.conf
    static QString defaultPath();
    QString path() const { return m_path; }

    // Leaves the window as laid out when nothing was saved or the saved state does not fit.
    void restore(QWidget *window) const;
    void save(const QWidget *window) const;

private:
    QString m_path;
};
