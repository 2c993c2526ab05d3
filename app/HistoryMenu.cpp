// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryMenu.h"

#include "app/AppDelegate.h"
#include "app/ExportDialog.h"
#include "model/Logging.h"

#include "ui_MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

namespace HistoryMenu {

void install(AppDelegate *controller, const Bundle &bundle, std::function<void()> showHistory)
{
    QMainWindow *window = controller->window();
    Ui::MainWindow *ui = controller->mainUi();
    auto *history = new QAction(QCoreApplication::translate("HistoryWindow", "&History\u2026"), window);
    history->setObjectName(u"actionHistory"_qs);
    history->setShortcut(Qt::CTRL | Qt::Key_H);
    ui->menuDay->addSeparator();
    ui->menuDay->addAction(history);
    window->addAction(history);
    QObject::connect(history, &QAction::triggered, window, std::move(showHistory));

    auto *exporting = new QAction(QCoreApplication::translate("HistoryWindow", "&Export\u2026"), window);
    exporting->setObjectName(u"actionExport"_qs);
    ui->menuFile->insertAction(ui->actionPreferences, exporting);
    ui->menuFile->insertSeparator(ui->actionPreferences);
    QObject::connect(exporting, &QAction::triggered, window, [controller, bundle, window] {
        ExportDialog dialog(controller, bundle, window);
        dialog.exec();
    });
}

void installFromModule(AppDelegate *controller, const Bundle &bundle, const QString &moduleFolder)
{
    install(controller, bundle, [controller, bundle, moduleFolder] {
        static ShowFunction show = nullptr;
        if (!show) {
            QString errors;
            const QDir programFolder(QCoreApplication::applicationDirPath());
            for (const QString &folder : { programFolder.path(), programFolder.filePath(moduleFolder) }) {
                QLibrary module(folder + u'/' + QLatin1String(moduleName));
                show = reinterpret_cast<ShowFunction>(module.resolve(showFunctionName));
                if (show)
                    break;
                errors += u'\n' + module.errorString();
            }
            if (!show) {
                qCWarning(lcDiary, "cannot load the history window:%s", qPrintable(errors));
                QMessageBox::warning(controller->window(), QCoreApplication::translate("HistoryWindow", "History"),
                    QCoreApplication::translate("HistoryWindow", "The history window could not be loaded.%1")
                        .arg(errors));
                return;
            }
        }
        show(controller, &bundle);
    });
}

} // namespace HistoryMenu
