// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/windows/SyncFolderDialog.h"
#include "model/exchange/SyncPass.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class AppDelegate;
class QAction;
class QMenu;
class QWidget;
class Preferences;
class SingleInstance;

// File ▸ Sync Folder… and the passes the window makes by itself: after the first paint, a few seconds after a change
// of the diary, when another device's file in the folder changes, at quit (bounded), and when `nutrient-diary sync`
// hands its pass over. A pass runs on a thread of its own with a store of its own on the diary's file, one at a time;
// a request while one runs makes one more after it. What a pass changed in this diary is shown through the
// controller, as after a restore, once no amount is being typed; the undo steps of what it changed are dropped.
class SyncActions : public QObject
{
    Q_OBJECT
public:
    // One pass over the store at the folder (empty: the diary's own setting); cancelled is asked between files.
    using Pass = std::function<SyncPass::Outcome(
        Preferences &store, const QString &folder, const std::function<bool()> &cancelled)>;
    // What a request that is handed over (the command line's) is told once its pass has run.
    using Answer = std::function<void(const SyncPass::Outcome &)>;

    // A change of the diary is published once it has stood this long: a run of edits makes one pass.
    static constexpr int changeDelayMs = 3000;
    // A sync program writes a file under a temporary name and renames it: one pass once the folder is still.
    static constexpr int folderDelayMs = 1000;
    // A pass that cannot start yet (unsaved changes) is tried again after this long.
    static constexpr int retryMs = 2000;
    // The longest a quit waits for its last pass; a slow folder is then left, and the pass is cancelled.
    static constexpr int quitWaitMs = 3000;
    // A finished pass whose changes wait for work on the store on another thread looks again this often.
    static constexpr int heldRetryMs = 50;

    SyncActions(AppDelegate *controller, QWidget *window, QObject *parent);
    ~SyncActions() override;

    // File ▸ Sync Folder…, put in the File menu before `before`.
    void addTo(QMenu *file, QAction *before);
    QAction *action() const { return m_action; }
    // The pass a test runs in place of SyncPass::run.
    void setPass(Pass pass) { m_pass = std::move(pass); }

    SyncFolderDialog::Settings settings() const;
    // Keeps the folder and the name; false, with *error, when they could not be written.
    bool setSettings(const SyncFolderDialog::Settings &settings, QString *error = nullptr);
    // The line on the last pass, as the dialog shows it; empty before the first.
    QString state() const { return m_state; }
    bool isRunning() const { return bool(m_job); }
    // Waiting to be shown: a pass changed the diary while an amount was being typed.
    bool isWaitingToShow() const { return m_waiting.any(); }
    SyncFolderDialog *dialog() const { return m_dialog; }

public slots:
    void openDialog();
    // A pass now, or once the one running has ended. With sync off nothing happens.
    void requestPass();
    // The diary changed here: a pass once it has stood still for changeDelayMs.
    void diaryChanged();
    // The pass of a request handed over from the command line (folder empty: the diary's own); the answer follows
    // its pass, or says at once why none ran.
    void requestHandedOver(const QString &folder, const Answer &answer);
    // The requests of `nutrient-diary sync` that reach the running program (SyncHandover) run as passes here.
    void serve(SingleInstance &instance);
    // The program ends. Before the controller's last writes: the pass running is waited for and what it brought in
    // shown, so that those writes keep it. After them: the last pass. Both together wait at most quitWaitMs.
    void quitting();
    void lastPass();

signals:
    void statusMessage(const QString &message);
    // A pass ended (tests, the dialog).
    void passFinished(const SyncPass::Outcome &outcome);

private:
    struct Job;
    struct Changes
    {
        QStringList days;
        bool foods = false;
        bool settings = false;
        bool any() const { return !days.isEmpty() || foods || settings; }
    };

    void firstPass();
    void start();
    void finished(const std::shared_ptr<Job> &job);
    // Shows what passes changed, unless an amount is being typed (or a menu of the log is open): then later.
    void showChanges();
    void showNow();
    bool waitForJob(const std::shared_ptr<Job> &job) const;
    bool storeBusy() const;
    bool logBusy() const;
    void watchFolder();
    void folderChanged();
    // The other devices' files as they stand: a pass's own file and the sync programs' temporary ones left out.
    QHash<QString, QPair<qint64, QDateTime>> othersFiles() const;
    QString syncFolder() const;

    AppDelegate *m_controller;
    QWidget *m_window;
    QAction *m_action = nullptr;
    Pass m_pass;
    std::shared_ptr<Job> m_job;
    // A pass asked for while one runs; the folder of a handed-over one, and who waits for its answer.
    bool m_again = false;
    QString m_againFolder;
    QList<Answer> m_answers;
    QList<Answer> m_runningAnswers;
    QTimer m_changeTimer;
    QTimer m_folderTimer;
    QTimer m_retryTimer;
    QTimer m_showTimer;
    QFileSystemWatcher m_watcher;
    QString m_watched;
    QHash<QString, QPair<qint64, QDateTime>> m_seen;
    Changes m_waiting;
    QString m_state;
    QString m_lastSaid;
    bool m_quitting = false;
    std::chrono::steady_clock::time_point m_quitDeadline;
    // The controller shows what a pass changed: the store it reads again is no change of this diary's own.
    bool m_showing = false;
    QString m_ownId;
    QPointer<SyncFolderDialog> m_dialog;
};
