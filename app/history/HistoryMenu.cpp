// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryMenu.h"

#include "app/desktop/ProgramModule.h"
#include "app/history/HistoryFeed.h"
#include "app/windows/ExportDialog.h"
#include "app/windows/MainWindow.h"
#include "model/base/Logging.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

namespace HistoryMenu {

// Builds the History, Export and Report menu entries and connects them to what they open.
// install() runs the export dialog itself and leaves the other two to the functions it is given;
// installFromModule() passes it functions that look up an entry point of the module by name,
// through resolve(), and call it with the feed. Nothing is loaded while the menus are built, just
// when an entry is chosen.
void install(const HistoryFeed &feed, std::function<void()> showHistory, std::function<void()> showReport)
{
    MainWindow *window = feed.window;
    Ui::MainWindow *ui = window->ui();
    auto *history = new QAction(QCoreApplication::translate("HistoryWindow", "&History\u2026"), window);
    history->setObjectName(u"actionHistory"_qs);
    history->setShortcut(Qt::CTRL | Qt::Key_H);
    ui->menuDay->addSeparator();
    ui->menuDay->addAction(history);
    // The window holds the action as well as the menu, so the shortcut does not depend on the menu
    // bar being shown.
    window->addAction(history);
    QObject::connect(history, &QAction::triggered, window, std::move(showHistory));

    auto *exporting = new QAction(QCoreApplication::translate("HistoryWindow", "&Export\u2026"), window);
    exporting->setObjectName(u"actionExport"_qs);
    ui->menuFile->insertAction(ui->actionPreferences, exporting);
    // Inserted after Export, before the same action, the separator lands between Export and
    // Preferences. Report later goes before the separator, which gives Export, Report, separator,
    // Preferences.
    QAction *separator = ui->menuFile->insertSeparator(ui->actionPreferences);
    // The feed is captured by value because the action outlives this call. feed.days() runs at
    // each click, so the dialog starts from the days as they are then.
    QObject::connect(exporting, &QAction::triggered, window, [feed, window] {
        ExportDialog dialog(feed.days(), feed.bundle, window);
        QObject::connect(&dialog, &ExportDialog::saved, window, [window](const QString &path) {
            window->showStatus(QCoreApplication::translate("HistoryWindow", "Exported the diary to %1.")
                                   .arg(QDir::toNativeSeparators(path)));
        });
        dialog.exec();
        // The log, not the menu or the date, takes the keyboard back.
        window->focusLog();
    });

    auto *report = new QAction(QCoreApplication::translate("HistoryWindow", "&Report\u2026"), window);
    report->setObjectName(u"actionReport"_qs);
    ui->menuFile->insertAction(separator, report);
    QObject::connect(report, &QAction::triggered, window, std::move(showReport));
}

QFunctionPointer resolve(const char *symbol, const QString &moduleFolder, QString *errors)
{
    return ProgramModule::resolve(moduleName, symbol, moduleFolder, errors);
}

void installFromModule(const HistoryFeed &feed, const QString &moduleFolder)
{
    // The module's functions, found when first asked for; a module that cannot be loaded is said each time.
    const auto call = [feed, moduleFolder](const char *symbol) {
        // One cache for the whole process, keyed by the symbol's name. Just functions that were
        // found go in, so after a failure the next click looks for the module again.
        static QHash<QByteArray, ShowFunction> found;
        ShowFunction show = found.value(symbol);
        if (!show) {
            QString errors;
            // The cast checks nothing: the exported function must have exactly the signature of
            // ShowFunction, which the static_asserts in the module's own source hold it to.
            show = reinterpret_cast<ShowFunction>(resolve(symbol, moduleFolder, &errors));
            if (!show) {
                qCWarning(lcDiary, "cannot load the history window:%s", qPrintable(errors));
                QMessageBox::warning(feed.window, QCoreApplication::translate("HistoryWindow", "History"),
                    QCoreApplication::translate("HistoryWindow", "The history window could not be loaded.%1")
                        .arg(errors));
                return;
            }
            found.insert(symbol, show);
        }
        // The address is that of the copy captured by this lambda. The copies of call in the two
        // menu handlers keep it alive as long as their connections.
        show(&feed);
    };
    install(
        feed, [call] { call(showFunctionName); }, [call] { call(showReportFunctionName); });
}

} // namespace HistoryMenu
