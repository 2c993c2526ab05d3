// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainWindow;
}

// The main window as laid out: the day bar, the log, the nutrient summary and the menus. Each button shares its
// menu action, so an action is the one thing the controller connects to.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    Ui::MainWindow *ui() const { return m_ui.get(); }

    // The summary's column widths and row heights, from the font.
    void sizeSummaryColumns(int nameColumn, int amountColumn);
    // Undo and Redo at the head of the Edit menu.
    void setUndoActions(const QList<QAction *> &actions);

private:
    void showAbout();

    std::unique_ptr<Ui::MainWindow> m_ui;
};
