// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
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

    // Asked before the window closes (and so before the program quits); false keeps it open.
    void setCloseGuard(std::function<bool()> guard) { m_closeGuard = std::move(guard); }
    // Marks the title, as editors mark an unsaved file, and says in the status bar what is not saved.
    void showUnsaved(const QString &message);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showAbout();

    std::unique_ptr<Ui::MainWindow> m_ui;
    std::function<bool()> m_closeGuard;
};
