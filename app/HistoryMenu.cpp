// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryMenu.h"

#include "app/AppDelegate.h"
#include "app/ExportDialog.h"
#include "model/Logging.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

namespace HistoryMenu {

// Adds the history, export and report actions to the main window's menus. Export opens its dialog
// directly, while history and report run callbacks supplied by the caller. installFromModule()
// supplies callbacks that look up their function in a loadable library through resolve() when
// triggered, so nothing is loaded while the menus are built.
void install(
    AppDelegate *controller, const Bundle &bundle, std::function<void()> showHistory, std::function<void()> showReport)
{
    QMainWindow *window = controller->window();
    Ui::MainWindow *ui = controller->mainUi();
    auto *history = new QAction(QCoreApplication::translate("HistoryWindow", "&History\u2026"), window);
    history->setObjectName(u"actionHistory"_qs);
    history->setShortcut(Qt::CTRL | Qt::Key_H);
    ui->menuDay->addSeparator();
    ui->menuDay->addAction(history);
    // Held by the window as well as the menu, the action keeps its shortcut when the menu bar is
    // hidden.
    window->addAction(history);
    QObject::connect(history, &QAction::triggered, window, std::move(showHistory));

    auto *exporting = new QAction(QCoreApplication::translate("HistoryWindow", "&Export\u2026"), window);
    exporting->setObjectName(u"actionExport"_qs);
    ui->menuFile->insertAction(ui->actionPreferences, exporting);
    QAction *separator = ui->menuFile->insertSeparator(ui->actionPreferences);
    // The bundle is captured by value, since the callback runs long after the reference passed to
    // install() may have ended.
    QObject::connect(exporting, &QAction::triggered, window, [controller, bundle, window] {
        ExportDialog dialog(controller, bundle, window);
        dialog.exec();
    });

    auto *report = new QAction(QCoreApplication::translate("HistoryWindow", "&Report…"), window);
    report->setObjectName(u"actionReport"_qs);
    // Going in before the separator gives the order Export, Report, separator, Preferences.
    ui->menuFile->insertAction(separator, report);
    QObject::connect(report, &QAction::triggered, window, std::move(showReport));
}

// Tries the program's own folder first, then moduleFolder, which is taken relative to it unless
// absolute. Each failed try adds its error on a new line, so errors must not be null; the result
// is null when both fail.
QFunctionPointer resolve(const char *symbol, const QString &moduleFolder, QString *errors)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString &folder : { programFolder.path(), programFolder.filePath(moduleFolder) }) {
        QLibrary module(folder + u'/' + QLatin1String(moduleName));
        // Destroying a QLibrary does not unload the library, so the returned pointer outlives this
        // local object.
        if (const QFunctionPointer function = module.resolve(symbol))
            return function;
        *errors += u'\n' + module.errorString();
    }
    return nullptr;
}

void installFromModule(AppDelegate *controller, const Bundle &bundle, const QString &moduleFolder)
{
    // The module's functions, found when first asked for; a module that cannot be loaded is said each time.
    const auto call = [controller, bundle, moduleFolder](const char *symbol) {
        // Being static, the table is shared by the copies of this lambda that the two actions
        // hold. Only a function that was found is entered, so a failed lookup is tried afresh at
        // the next click.
        static QHash<QByteArray, ShowFunction> found;
        ShowFunction show = found.value(symbol);
        if (!show) {
            QString errors;
            show = reinterpret_cast<ShowFunction>(resolve(symbol, moduleFolder, &errors));
            if (!show) {
                qCWarning(lcDiary, "cannot load the history window:%s", qPrintable(errors));
                QMessageBox::warning(controller->window(), QCoreApplication::translate("HistoryWindow", "History"),
                    QCoreApplication::translate("HistoryWindow", "The history window could not be loaded.%1")
                        .arg(errors));
                return;
            }
            found.insert(symbol, show);
        }
        show(controller, &bundle);
    };
    install(
        controller, bundle, [call] { call(showFunctionName); }, [call] { call(showReportFunctionName); });
}

} // namespace HistoryMenu
