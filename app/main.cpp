// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "app/actions/PlanActions.h"
#include "app/actions/SyncActions.h"
#include "app/cli/CommandLine.h"
#include "app/desktop/FocusKeeper.h"
#include "app/desktop/SignalQuitter.h"
#include "app/desktop/SingleInstance.h"
#include "app/desktop/StoreGate.h"
#include "app/desktop/WindowAccessibility.h"
#include "app/desktop/WindowState.h"
#include "app/history/HistoryFeed.h"
#include "app/history/HistoryMenu.h"
#include "app/windows/MainWindow.h"
#include "model/base/Logging.h"
#include "model/base/Translations.h"
#include "model/store/BackupSchedule.h"
#include "model/store/Preferences.h"
#include "views/DeferredIconEngine.h"
#include "views/DeferredIconStyle.h"
#include "views/PngIcon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>

#include <csignal>

namespace {

// Sets the program's icon just after the window's first paint: on X11 the window's icon is rendered at every size it
// has, which the first sight of the window need not wait for. It is the built-in PNGs, read by Qt's own PNG reader:
// the theme's look-up and an SVG would load Qt Svg and every image-format plugin.
class IconAfterFirstPaint : public QObject
{
public:
    explicit IconAfterFirstPaint(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                // Decoded when a platform asks for its pixels (X11 at once, for the window's property).
                QApplication::setWindowIcon(DeferredIconEngine::icon([] { return PngIcon::program(); }));
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("nutrient-diary"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nutrient Diary"));
    QApplication::setApplicationVersion(QStringLiteral(ND_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("nutrient-diary"));
    // Past the file size limit (ulimit -f) a write then fails with EFBIG, which every writer reports and cleans up
    // after, instead of a signal that ends the program without a word and leaves its temporary file.
    std::signal(SIGXFSZ, SIG_IGN);
    // Before any GUI object: the commands, --help and --version run without a display.
    if (const std::optional<int> status = CommandLine::run(argc, argv, { QStringLiteral(ND_HISTORY_MODULE_DIR) }))
        return *status;
    QApplication app(argc, argv);
    Translations::install();
    WindowAccessibility::install();
    QApplication::setStyle(new DeferredIconStyle);
    // A desktop session that ends sends SIGTERM or SIGHUP: those end the program like Quit, through shut-down.
    SignalQuitter quitter({ SIGTERM, SIGINT, SIGHUP });

    // Two programs on one store would each write their own copy of the day over the other's.
    SingleInstance instance(Preferences::defaultPath());
    switch (instance.start()) {
    case SingleInstance::Role::Primary:
        break;
    case SingleInstance::Role::HandedOver:
        return 0;
    case SingleInstance::Role::NoAnswer:
    case SingleInstance::Role::Blocked:
        QMessageBox::warning(nullptr, QObject::tr("Nutrient Diary"), instance.blockedMessage());
        return 1;
    }

    Preferences store(Preferences::defaultPath());
    switch (StoreGate::open(store, &quitter)) {
    case StoreGate::Outcome::Opened:
        break;
    case StoreGate::Outcome::Quit:
        return 0;
    case StoreGate::Outcome::Refused:
        return 1;
    }

    AppDelegate controller(&store, Bundle::mainBundle());
    // The shown day's entries are read on a thread while the windows are built, and joined before the first paint.
    controller.readShownDayAhead();
    // The windows, the controller's outlets in them and the wiring of every control; gone before the controller.
    WindowLayout layout(&controller);
    layout.plan()->setModuleFolder(QStringLiteral(ND_HISTORY_MODULE_DIR));
    HistoryMenu::installFromModule(
        HistoryFeed::of(controller, controller.bundle()), QStringLiteral(ND_HISTORY_MODULE_DIR));
    QObject::connect(
        &controller, &AppDelegate::storeWriteFailed, controller.window(), [&controller, &quitter](const QString &why) {
            qCWarning(lcDiary, "%s", qPrintable(why));
            if (quitter.quitRequested())
                return;
            // Not in a loop of its own, which would hold back a signal's quit until someone answers.
            auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Nutrient Diary"),
                QObject::tr("Your diary could not be saved.\n\n%1\n\nThe day stays open here and is "
                            "saved again at your next change or when you quit.")
                    .arg(why),
                QMessageBox::Ok, controller.window());
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
    QObject::connect(&controller, &AppDelegate::storeNotice, controller.window(), [&controller](const QString &text) {
        qCWarning(lcDiary, "%s", qPrintable(text));
        auto *box = new QMessageBox(
            QMessageBox::Warning, QObject::tr("Nutrient Diary"), text, QMessageBox::Ok, controller.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    QObject::connect(&instance, &SingleInstance::raiseRequested, controller.window(), [&controller] {
        QMainWindow *window = controller.window();
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->show();
        window->raise();
        window->activateWindow();
    });
    // `nutrient-diary sync` while the window runs: its pass runs here.
    layout.sync()->serve(instance);
    QApplication::setQuitOnLastWindowClosed(controller.applicationShouldTerminateAfterLastWindowClosed());
    // Without a window manager a closed box or window would leave the keyboard nowhere.
    new FocusKeeper(controller.window());
    QObject::connect(&app, &QApplication::aboutToQuit, &controller, &AppDelegate::applicationWillTerminate);
    // The last sync pass takes what the controller wrote last; the backup at quit follows it.
    QObject::connect(&app, &QApplication::aboutToQuit, layout.sync(), &SyncActions::lastPass);
    // A copy of the diary after the first change of each day and at quit, after the controller's last write; one that
    // fails is said once in the status bar.
    Backups backups(store.path());
    BackupSchedule backupSchedule(&backups, &store);
    QObject::connect(&app, &QApplication::aboutToQuit, &backupSchedule, &BackupSchedule::quitting);
    QObject::connect(&backupSchedule, &BackupSchedule::backupFailed, &controller, &AppDelegate::statusMessage);
    // What the last write could not save is told, unless a signal ended the program and no one is there to read it.
    QObject::connect(&app, &QApplication::aboutToQuit, controller.window(), [&controller, &quitter] {
        if (auto *window = qobject_cast<MainWindow *>(controller.window()); window && !quitter.quitRequested())
            window->tellNotSavedAtQuit(controller.unsavedCopyPath());
    });

    // Shut-down that a signal asks for cannot ask the user: it tries again for a few seconds, then keeps a copy.
    QObject::connect(
        &quitter, &SignalQuitter::signalled, &controller, [&controller] { controller.setShutdownRetryMs(3000); });
    controller.applicationDidFinishLaunching();
    if (quitter.quitRequested()) {
        controller.applicationWillTerminate();
        return 0;
    }
    const WindowState windowState;
    windowState.restore(controller.window());
    QObject::connect(&app, &QApplication::aboutToQuit, controller.window(),
        [&windowState, &controller] { windowState.save(controller.window()); });
    new IconAfterFirstPaint(controller.window());
    controller.window()->show();
    // Without a window manager nothing else makes the new window active, and its shortcuts would not reach it.
    controller.window()->activateWindow();
    // The day's log is where the work is; the day itself moves with Alt+Left, Alt+Right and Ctrl+T from anywhere.
    controller.logtable->setFocus();
    if (!store.movedAsidePath().isEmpty()) {
        // Shown as a sheet, not in a loop of its own: a quit (or SIGTERM) before exec() would be lost in a nested
        // loop, and the program would then never end.
        auto *box = new QMessageBox(QMessageBox::Warning, QObject::tr("Nutrient Diary"),
            QObject::tr("The diary file %1 could not be read as a diary. It was kept, unchanged, as "
                        "%2, and a new diary was started.")
                .arg(store.path(), store.movedAsidePath()),
            QMessageBox::Ok, controller.window());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    return app.exec();
}
