// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/SyncActions.h"

#include "app/AppDelegate.h"
#include "app/commands/DiaryUndo.h"
#include "app/desktop/AfterFirstPaint.h"
#include "app/desktop/SingleInstance.h"
#include "app/desktop/SyncHandover.h"
#include "app/windows/ProgressWork.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"
#include "model/store/SyncStore.h"
#include "views/LogTableView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSysInfo>
#include <QTimer>
#include <QUndoStack>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// One pass on its thread. The thread owns a share of it, so that a pass left running at quit ends on its own; the
// window hears of its end through `notify`, which it clears before it goes.
struct SyncActions::Job
{
    QString storePath;
    QString folder;
    Pass pass;
    std::atomic<bool> cancelled { false };
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    SyncPass::Outcome outcome;
    std::function<void()> notify;

    void run()
    {
        SyncPass::Outcome result;
        {
            Preferences store(storePath);
            if (store.open()) {
                result = pass(store, folder, [this] { return cancelled.load(); });
            } else {
                result.status = SyncPass::Outcome::Status::Failed;
                result.message = store.errorString();
            }
        }
        const std::lock_guard lock(mutex);
        outcome = std::move(result);
        finished = true;
        done.notify_all();
        if (notify)
            notify();
    }
};

SyncActions::SyncActions(AppDelegate *controller, QWidget *window, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_window(window)
    , m_pass([](Preferences &store, const QString &folder, const std::function<bool()> &cancelled) {
        return SyncPass::run(store, folder, cancelled);
    })
{
    for (QTimer *timer : { &m_changeTimer, &m_folderTimer, &m_retryTimer })
        timer->setSingleShot(true);
    m_changeTimer.setInterval(changeDelayMs);
    m_folderTimer.setInterval(folderDelayMs);
    m_retryTimer.setInterval(retryMs);
    m_showTimer.setInterval(200);
    connect(&m_changeTimer, &QTimer::timeout, this, &SyncActions::requestPass);
    connect(&m_folderTimer, &QTimer::timeout, this, &SyncActions::requestPass);
    connect(&m_retryTimer, &QTimer::timeout, this, &SyncActions::requestPass);
    connect(&m_showTimer, &QTimer::timeout, this, &SyncActions::showChanges);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &SyncActions::folderChanged);
    // Every change the user makes or takes back is a step of the undo stack; a restore reads the store again.
    connect(controller->undo()->stack(), &QUndoStack::indexChanged, this, &SyncActions::diaryChanged);
    connect(controller, &AppDelegate::storeReloaded, this, [this] {
        if (!m_showing)
            diaryChanged();
    });
    // An amount typed while a pass changed its day goes to the day as the pass left it.
    connect(controller, &AppDelegate::shownDayWillChange, this, [this] {
        if (m_waiting.any())
            showNow();
    });
    // The first pass once the window is on screen: the start never waits for the folder.
    AfterFirstPaint::run(window, [this] { firstPass(); });
}

SyncActions::~SyncActions()
{
    if (!m_job)
        return;
    // A pass still running is cancelled, and waited for a moment: what it was given goes with the window.
    m_job->cancelled = true;
    std::unique_lock lock(m_job->mutex);
    m_job->notify = nullptr;
    m_job->done.wait_for(lock, std::chrono::milliseconds(quitWaitMs), [this] { return m_job->finished; });
}

void SyncActions::addTo(QMenu *file, QAction *before)
{
    m_action = new QAction(tr("S&ync Folder…"), file);
    m_action->setObjectName(QStringLiteral("actionSyncFolder"));
    file->insertAction(before, m_action);
    connect(m_action, &QAction::triggered, this, &SyncActions::openDialog);
}

QString SyncActions::syncFolder() const
{
    return SyncStore(*m_controller->prefs).folder();
}

SyncFolderDialog::Settings SyncActions::settings() const
{
    SyncStore sync(*m_controller->prefs);
    const QString name = sync.deviceName();
    return { sync.folder(), name == QSysInfo::machineHostName() ? QString() : name };
}

bool SyncActions::setSettings(const SyncFolderDialog::Settings &settings, QString *error)
{
    SyncStore sync(*m_controller->prefs);
    const QString name = settings.deviceName.isEmpty() ? QSysInfo::machineHostName() : settings.deviceName;
    if ((sync.folder() != settings.folder && !sync.setFolder(settings.folder, error))
        || (sync.deviceName() != name && !sync.setDeviceName(settings.deviceName, error)))
        return false;
    watchFolder();
    return true;
}

void SyncActions::openDialog()
{
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = new SyncFolderDialog(settings(), QSysInfo::machineHostName(), m_state, m_window);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    const auto keep = [this] {
        QString error;
        if (setSettings(m_dialog->settings(), &error))
            return true;
        QMessageBox::warning(m_dialog, tr("Sync Folder"), tr("The sync setting could not be saved: %1").arg(error));
        return false;
    };
    connect(m_dialog, &SyncFolderDialog::syncNowRequested, this, [this, keep] {
        if (keep())
            requestPass();
    });
    connect(m_dialog, &QDialog::accepted, this, [this, keep] {
        if (keep())
            requestPass();
    });
    m_dialog->open();
    // Without a window manager nothing else makes the new window active.
    m_dialog->activateWindow();
}

void SyncActions::firstPass()
{
    if (storeBusy()) {
        QTimer::singleShot(retryMs, this, &SyncActions::firstPass);
        return;
    }
    watchFolder();
    requestPass();
}

void SyncActions::diaryChanged()
{
    // With sync off the timer's pass does nothing; the folder is not read here, while a change may be on its way.
    if (!m_quitting)
        m_changeTimer.start();
}

void SyncActions::requestPass()
{
    if (m_quitting)
        return;
    if (storeBusy()) {
        m_retryTimer.start();
        return;
    }
    if (m_job) {
        m_again = true;
        return;
    }
    if (m_againFolder.isEmpty() && m_answers.isEmpty() && syncFolder().isEmpty())
        return;
    start();
}

void SyncActions::requestHandedOver(const QString &folder, const Answer &answer)
{
    if (m_quitting) {
        SyncPass::Outcome outcome;
        outcome.status = SyncPass::Outcome::Status::Failed;
        outcome.message = tr("Nutrient Diary is quitting; run the command again once it has ended.");
        answer(outcome);
        return;
    }
    m_answers.append(answer);
    m_againFolder = folder;
    requestPass();
}

void SyncActions::serve(SingleInstance &instance)
{
    instance.setHandler(SyncHandover::word, [this](const QString &folder, const SingleInstance::Answer &answer) {
        requestHandedOver(
            folder, [answer](const SyncPass::Outcome &outcome) { answer(SyncHandover::encode(outcome)); });
    });
}

void SyncActions::start()
{
    m_changeTimer.stop();
    m_folderTimer.stop();
    m_retryTimer.stop();
    // The pass reads the diary from its file: what the window holds goes there first.
    DayStore *days = m_controller->dayStore();
    if (days->hasUnsavedChanges())
        days->write();
    if (days->hasUnsavedChanges()) {
        if (!m_answers.isEmpty()) {
            SyncPass::Outcome outcome;
            outcome.status = SyncPass::Outcome::Status::Failed;
            outcome.message = tr("The diary has changes that could not be saved yet: %1").arg(days->errorString());
            for (const Answer &answer : std::exchange(m_answers, {}))
                answer(outcome);
            m_againFolder.clear();
        }
        m_retryTimer.start();
        return;
    }
    auto job = std::make_shared<Job>();
    job->storePath = m_controller->prefs->path();
    job->folder = std::exchange(m_againFolder, {});
    job->pass = m_pass;
    m_runningAnswers = std::exchange(m_answers, {});
    // A file that comes while the pass runs is news for the next one.
    m_seen = othersFiles();
    // The job does not hold itself: the thread holds it while it runs, the window while it waits for the end.
    job->notify = [this, weak = std::weak_ptr<Job>(job)] {
        if (const std::shared_ptr<Job> ended = weak.lock())
            QMetaObject::invokeMethod(
                this, [this, ended] { finished(ended); }, Qt::QueuedConnection);
    };
    m_job = job;
    std::thread([job] { job->run(); }).detach();
}

void SyncActions::finished(const std::shared_ptr<Job> &job)
{
    if (job != m_job)
        return;
    // What the pass brought waits for work on the store on another thread: no undo step is dropped while one runs.
    if (storeBusy()) {
        QTimer::singleShot(heldRetryMs, this, [this, job] { finished(job); });
        return;
    }
    m_job.reset();
    const SyncPass::Outcome &outcome = job->outcome;
    for (const Answer &answer : std::exchange(m_runningAnswers, {}))
        answer(outcome);

    const QString time = QLocale().toString(QTime::currentTime(), QLocale::ShortFormat);
    QString said = outcome.message;
    if (outcome.status == SyncPass::Outcome::Status::Synced) {
        m_state = tr("Synced at %1: %2").arg(time, said.isEmpty() ? tr("nothing new.") : said);
    } else {
        m_state = tr("Not synced at %1: %2").arg(time, said);
    }
    if (!outcome.skipped.isEmpty()) {
        m_state += u'\n' + tr("Skipped: %1").arg(outcome.skipped.join(u'\n'));
        if (said.isEmpty())
            said = tr("Sync skipped %1").arg(outcome.skipped.join(QStringLiteral("; ")));
    }
    if (m_dialog)
        m_dialog->setState(m_state);
    // What came in is always said; a pass that brought nothing says only what went wrong, once in a row.
    const bool news
        = outcome.changed() || outcome.status != SyncPass::Outcome::Status::Synced || !outcome.skipped.isEmpty();
    if (news && !said.isEmpty() && (outcome.changed() || said != m_lastSaid))
        emit statusMessage(said);
    m_lastSaid = news && !outcome.changed() ? said : QString();

    if (outcome.changed()) {
        // What a pass brought in is not taken back by an undo step made before it.
        const int dropped = m_controller->undo()->dropStepsTouching(
            outcome.changedDays, outcome.foodsChanged, outcome.settingsChanged);
        if (dropped > 0)
            emit statusMessage(tr("%1; the undo steps of the days it changed were dropped").arg(said).trimmed());
        for (const QString &day : outcome.changedDays) {
            if (!m_waiting.days.contains(day))
                m_waiting.days.append(day);
        }
        m_waiting.foods = m_waiting.foods || outcome.foodsChanged;
        m_waiting.settings = m_waiting.settings || outcome.settingsChanged;
        showChanges();
    }
    emit passFinished(outcome);
    if (std::exchange(m_again, false))
        requestPass();
}

bool SyncActions::logBusy() const
{
    const auto *log = qobject_cast<const LogTableView *>(m_controller->logtable);
    return (log && log->isEditing()) || QApplication::activePopupWidget();
}

bool SyncActions::storeBusy() const
{
    // Work on the store on a thread of its own (a merge's write, an undo step's) has it to itself until it ends.
    return ProgressWork::isRunning() || m_controller->dayStore()->writesHeld();
}

void SyncActions::showChanges()
{
    if (!m_waiting.any()) {
        m_showTimer.stop();
        return;
    }
    if (logBusy() || storeBusy()) {
        m_showTimer.start();
        return;
    }
    showNow();
}

void SyncActions::showNow()
{
    m_showTimer.stop();
    const Changes changes = std::exchange(m_waiting, {});
    m_showing = true;
    m_controller->storeChangedElsewhere(changes.days, changes.foods, changes.settings);
    m_showing = false;
}

void SyncActions::watchFolder()
{
    const QString folder = syncFolder();
    const QString inner = folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("nutrient-diary"));
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_watched = inner;
    if (inner.isEmpty())
        return;
    m_ownId = SyncStore(*m_controller->prefs).deviceId();
    // The folder itself too: its nutrient-diary folder may come later, or be replaced whole.
    m_watcher.addPath(folder);
    if (QFileInfo(inner).isDir())
        m_watcher.addPath(inner);
    m_seen = othersFiles();
}

void SyncActions::folderChanged()
{
    if (m_watched.isEmpty())
        return;
    // A nutrient-diary folder made or replaced since is watched anew.
    if (!m_watcher.directories().contains(m_watched) && QFileInfo(m_watched).isDir())
        m_watcher.addPath(m_watched);
    // A pass's own file changes the folder too: only another device's file is news.
    const auto files = othersFiles();
    if (files == m_seen)
        return;
    m_seen = files;
    if (!m_quitting)
        m_folderTimer.start();
}

QHash<QString, QPair<qint64, QDateTime>> SyncActions::othersFiles() const
{
    QHash<QString, QPair<qint64, QDateTime>> files;
    if (m_watched.isEmpty())
        return files;
    const QDir dir(m_watched);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (info.completeBaseName() == m_ownId)
            continue;
        files.insert(info.fileName(), { info.size(), info.lastModified() });
    }
    return files;
}

bool SyncActions::waitForJob(const std::shared_ptr<Job> &job) const
{
    std::unique_lock lock(job->mutex);
    if (job->done.wait_until(lock, m_quitDeadline, [&job] { return job->finished; }))
        return true;
    job->cancelled = true;
    return false;
}

void SyncActions::quitting()
{
    if (m_quitting)
        return;
    m_quitting = true;
    m_quitDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(quitWaitMs);
    for (QTimer *timer : { &m_changeTimer, &m_folderTimer, &m_retryTimer, &m_showTimer })
        timer->stop();
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    if (const std::shared_ptr<Job> running = m_job) {
        if (!waitForJob(running))
            return;
        finished(running);
    }
    // The controller writes the shown day at quit: it must be the day as the pass left it.
    if (m_waiting.any())
        showNow();
}

void SyncActions::lastPass()
{
    if (!m_quitting)
        quitting();
    if (m_job || syncFolder().isEmpty() || m_controller->dayStore()->hasUnsavedChanges())
        return;
    auto job = std::make_shared<Job>();
    job->storePath = m_controller->prefs->path();
    job->pass = m_pass;
    m_job = job;
    std::thread([job] { job->run(); }).detach();
    // What it brings in is read at the next start; a pass still running at the deadline is cancelled and left to end.
    if (waitForJob(job))
        m_job.reset();
}
