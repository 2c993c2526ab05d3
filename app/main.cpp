// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "app/SignalQuitter.h"
#include "model/Preferences.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("nutrient-diary"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nutrient Diary"));
    QApplication::setApplicationVersion(QStringLiteral(ND_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("nutrient-diary"));
    QApplication app(argc, argv);

    // A desktop session that ends sends SIGTERM or SIGHUP: those end the program like Quit, through shut-down.
    SignalQuitter quitter({ SIGTERM, SIGINT, SIGHUP });

    Preferences store(Preferences::defaultPath());
    store.open();

    AppDelegate controller(&store);
    QObject::connect(
        &controller, &AppDelegate::storeWriteFailed, controller.window(), [&controller](const QString &why) {
            QMessageBox::warning(controller.window(), QObject::tr("Nutrient Diary"),
                QObject::tr("Your diary could not be saved.\n\n%1\n\nThe day stays open here and is "
                            "saved again at your next change or when you quit.")
                    .arg(why));
        });
    QApplication::setQuitOnLastWindowClosed(controller.applicationShouldTerminateAfterLastWindowClosed());
    QObject::connect(&app, &QApplication::aboutToQuit, &controller, &AppDelegate::applicationWillTerminate);

    controller.applicationDidFinishLaunching();
    controller.window()->show();
    if (!store.movedAsidePath().isEmpty()) {
        QMessageBox::warning(controller.window(), QObject::tr("Nutrient Diary"),
            QObject::tr("The diary file %1 could not be read as a diary. It was kept, unchanged, as "
                        "%2, and a new diary was started.")
                .arg(store.path(), store.movedAsidePath()));
    }
    return app.exec();
}
