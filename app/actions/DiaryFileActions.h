// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exchange/DiaryChange.h"
#include "model/exchange/DiaryMerge.h"
#include "model/exchange/EntryImport.h"
#include "model/store/Backups.h"
#include "model/store/DayStore.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class DiaryUndo;
class OwnFoodActions;
class Preferences;
class QMenu;
class QAction;
class QWidget;
class UserFoods;

// The diary as files: File ▸ Import… (an entries export read back), File ▸ Merge Diary… (another diary file) and
// File ▸ Restore From Backup…. An import or a merge is shown first, then made as one change that one undo takes back;
// a restore keeps the diary as it was as today's copy and reads the store again.
class DiaryFileActions : public QObject
{
    Q_OBJECT
public:
    // What it needs of the running program: the shown day (its key, and its record as the log holds it), a way to
    // show a day's entries afresh, to write what is still in memory, and to read the whole store again after a
    // restore, showing the given day.
    struct Diary
    {
        std::function<QString()> shownDayKey;
        std::function<QList<QByteArray>()> shownRecord;
        std::function<void(std::vector<DayStore::Entry>)> showEntries;
        std::function<void()> storeShownDay;
        std::function<void(QDate)> reloadStore;
        // The weights and notes of days changed in the store.
        std::function<void()> notesChanged = {};
    };

    DiaryFileActions(UserFoods &foods, OwnFoodActions *ownFoods, DayStore *days, DiaryUndo *undo, QWidget *window,
        Diary diary, QObject *parent);

    // The three commands, put in the File menu before `before`.
    void addTo(QMenu *file, QAction *before);

    // What an import or a merge of the file would do, with the days as the program holds them; nullopt, with
    // *error, when the file cannot be taken.
    std::optional<EntryImport::Preview> previewImport(const QString &path, QString *error) const;
    std::optional<DiaryMerge::Preview> previewMerge(const QString &path, QString *error) const;
    // The same on a thread of its own, behind a progress dialog that shows past 300 ms: nullopt with no error when
    // the user cancelled.
    std::optional<DiaryMerge::Preview> previewMergeWithProgress(const QString &path, QString *error) const;
    // Makes the change and records it for undo under the name; false, with changeFailed, when it could not be
    // written, and false alone when the user cancelled it: the diary is then as it was.
    bool apply(const DiaryChange &change, const QString &name);
    // Writes the state after the change, or the one before it (undo), through DiaryChange::write() on a thread of its
    // own behind a progress dialog (with Cancel where `cancellable`), and shows the shown day, the own foods and the
    // notes as they are then. False when it was not written: with changeFailed, or cancelled.
    bool write(const DiaryChange &change, bool after, bool cancellable = false);
    // Puts the copy in the diary's place after a copy of the diary as it is; reads the store again and shows the
    // copy's last day with entries.
    Backups::Result restore(const QString &copyPath);

public slots:
    void importEntries();
    void mergeDiary();
    void restoreFromBackup();

signals:
    void statusMessage(const QString &message);
    // A change (a merge, an import, their undo) did not reach the file, and the diary is as it was: why, for the user.
    void changeFailed(const QString &message);

private:
    // A command that takes a file: its file dialog, and the title of its messages and of its undo.
    struct FileCommand
    {
        QString dialogTitle;
        QString filter;
        QString title;
        QString action;
    };
    // Asks for the file, shows what taking it would change (through the preview) or why it cannot be taken, and
    // makes the change when the user goes ahead.
    template <typename Preview>
    void takeFile(const FileCommand &command,
        std::optional<Preview> (DiaryFileActions::*preview)(const QString &path, QString *error) const);
    // What a preview of a merge reads of the program, taken on the GUI thread: the store's file, read on the
    // preview's own connection, and over it the days and the weights and notes that wait for their write.
    struct MergeSource
    {
        QString storePath;
        QHash<QString, QByteArray> records;
        QHash<QString, Preferences::DayRow> dayRows;
        Bundle bundle;
    };
    MergeSource mergeSource() const;
    QByteArray record(const QString &key, QString *error) const;
    static std::optional<DiaryMerge::Preview> previewMergeOf(
        const MergeSource &source, const QString &path, QString *error);
    // Asks with the preview; true when the user goes ahead.
    bool confirm(
        const QString &title, const QString &summary, const QStringList &details, const QString &action, bool anything);

    UserFoods &m_foods;
    OwnFoodActions *m_ownFoods;
    DayStore *m_days;
    Preferences *m_store;
    DiaryUndo *m_undo;
    QWidget *m_window;
    Diary m_diary;
};
