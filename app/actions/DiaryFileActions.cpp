// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/DiaryFileActions.h"

#include "app/actions/OwnFoodActions.h"
#include "app/commands/DiaryChangeCommand.h"
#include "app/commands/DiaryUndo.h"
#include "app/windows/ChangePreview.h"
#include "app/windows/ProgressWork.h"
#include "app/windows/RestoreDialog.h"
#include "model/base/InputFile.h"
#include "model/store/DayRecord.h"
#include "model/store/DiaryFile.h"
#include "model/store/Preferences.h"
#include "model/store/UserFoods.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSet>
#include <QUndoStack>

#include <memory>

#include <unistd.h>

DiaryFileActions::DiaryFileActions(UserFoods &foods, OwnFoodActions *ownFoods, DayStore *days, DiaryUndo *undo,
    QWidget *window, Diary diary, QObject *parent)
    : QObject(parent)
    , m_foods(foods)
    , m_ownFoods(ownFoods)
    , m_days(days)
    , m_store(days->preferences())
    , m_undo(undo)
    , m_window(window)
    , m_diary(std::move(diary))
{
}

void DiaryFileActions::addTo(QMenu *file, QAction *before)
{
    auto *importing = new QAction(tr("&Import…"), file);
    importing->setObjectName(QStringLiteral("actionImport"));
    auto *merging = new QAction(tr("&Merge Diary…"), file);
    merging->setObjectName(QStringLiteral("actionMergeDiary"));
    auto *restoring = new QAction(tr("Res&tore From Backup…"), file);
    restoring->setObjectName(QStringLiteral("actionRestoreFromBackup"));
    file->insertActions(before, { importing, merging, restoring });
    file->insertSeparator(before);
    connect(importing, &QAction::triggered, this, &DiaryFileActions::importEntries);
    connect(merging, &QAction::triggered, this, &DiaryFileActions::mergeDiary);
    connect(restoring, &QAction::triggered, this, &DiaryFileActions::restoreFromBackup);
}

QByteArray DiaryFileActions::record(const QString &key, QString *error) const
{
    // The shown day as the log holds it, then a day whose write is still to come, then the store.
    if (m_diary.shownDayKey && key == m_diary.shownDayKey())
        return DayRecord::encode(m_diary.shownRecord()).toCborValue().toCbor();
    if (m_days->unsavedDays().contains(key))
        return QCborValue(m_days->unsavedDay(key)).toCbor();
    bool ok = true;
    const QByteArray bytes = m_store->rawValueForKey(key, &ok);
    if (!ok && error && error->isEmpty())
        *error = m_store->errorString();
    return bytes;
}

std::optional<EntryImport::Preview> DiaryFileActions::previewImport(const QString &path, QString *error) const
{
    // A FIFO or a device is refused here, before anything waits on it or reads it without end.
    QString why;
    const int fd = InputFile::open(path, &why);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = tr("%1 cannot be read: %2").arg(path, fd < 0 ? why : file.errorString());
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    const std::optional<QList<EntryImport::Row>> rows = EntryImport::parse(file, &why);
    if (!rows) {
        *error = tr("%1 is not an export of entries that can be read back: %2.").arg(path, why);
        return std::nullopt;
    }
    bool ok = true;
    QSet<QString> own;
    for (const Preferences::FoodRow &row : m_store->foodRows(&ok))
        own.insert(row.name);
    QString readError = ok ? QString() : m_store->errorString();
    EntryImport::Preview preview = EntryImport::plan(
        *rows, { [this, &readError](const QString &key) { return record(key, &readError); }, own, m_foods.bundle() });
    if (!readError.isEmpty()) {
        *error = readError;
        return std::nullopt;
    }
    return preview;
}

DiaryFileActions::MergeSource DiaryFileActions::mergeSource() const
{
    MergeSource source { m_store->path(), {}, {}, m_foods.bundle() };
    // The shown day as the log holds it, over a day whose write is still to come, over the store.
    for (const QString &key : m_days->unsavedDays()) {
        source.records.insert(key, QCborValue(m_days->unsavedDay(key)).toCbor());
        if (const std::optional<Preferences::DayRow> row = m_days->unsavedDayRow(key))
            source.dayRows.insert(key, *row);
    }
    if (m_diary.shownDayKey)
        source.records.insert(m_diary.shownDayKey(), DayRecord::encode(m_diary.shownRecord()).toCborValue().toCbor());
    return source;
}

std::optional<DiaryMerge::Preview> DiaryFileActions::previewMerge(const QString &path, QString *error) const
{
    return previewMergeOf(mergeSource(), path, error);
}

std::optional<DiaryMerge::Preview> DiaryFileActions::previewMergeOf(
    const MergeSource &source, const QString &path, QString *error)
{
    const QString storePath = QFileInfo(source.storePath).canonicalFilePath();
    if (!storePath.isEmpty() && QFileInfo(path).canonicalFilePath() == storePath) {
        *error = tr("%1 is this diary itself.").arg(path);
        return std::nullopt;
    }
    DiaryFile other;
    other.read(path);
    if (const QString refusal = other.refusal(); !refusal.isNull()) {
        *error = tr("%1 cannot be merged: %2.").arg(path, refusal);
        return std::nullopt;
    }
    // The store on a connection of this thread's own, only read.
    Preferences store(source.storePath);
    bool ok = store.open();
    QString readError = ok ? QString() : store.errorString();
    DiaryMerge::Diary diary { {}, store.foodRows(&ok), source.bundle };
    if (!ok && readError.isEmpty())
        readError = store.errorString();
    diary.record = [&](const QString &key) {
        if (const auto held = source.records.constFind(key); held != source.records.cend())
            return *held;
        bool read = true;
        const QByteArray bytes = store.rawValueForKey(key, &read);
        if (!read && readError.isEmpty())
            readError = store.errorString();
        return bytes;
    };
    // The weights and notes as the program holds them: what waits for its write, else the store's.
    QHash<QString, Preferences::DayRow> rows;
    for (const Preferences::DayRow &row : store.dayRows(&ok))
        rows.insert(row.day, row);
    if (!ok && readError.isEmpty())
        readError = store.errorString();
    for (const Preferences::DayRow &row : other.dayRows()) {
        if (const auto unsaved = source.dayRows.constFind(row.day); unsaved != source.dayRows.cend())
            rows.insert(row.day, *unsaved);
    }
    diary.dayRow = [&rows](const QString &key) { return rows.value(key); };
    DiaryMerge::Preview preview = DiaryMerge::plan(other, diary);
    if (!readError.isEmpty()) {
        *error = readError;
        return std::nullopt;
    }
    return preview;
}

std::optional<DiaryMerge::Preview> DiaryFileActions::previewMergeWithProgress(const QString &path, QString *error) const
{
    // The other diary and this one are read on a thread of their own; a Cancel drops what it finds.
    QProgressDialog progress(tr("Reading %1\u2026").arg(QFileInfo(path).fileName()), tr("Cancel"), 0, 0, m_window);
    progress.setObjectName(u"mergeProgress"_qs);
    progress.setWindowTitle(tr("Merge Diary"));
    progress.setMinimumDuration(300);
    // Wide enough that the window's title is not cut short.
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 50);
    std::optional<DiaryMerge::Preview> preview;
    QString why;
    const bool finished
        = ProgressWork::run(progress, [&preview, &why, source = mergeSource(), path](const ProgressWork::Report &) {
              preview = previewMergeOf(source, path, &why);
          });
    if (!finished)
        return std::nullopt;
    if (!preview)
        *error = why;
    return preview;
}

bool DiaryFileActions::write(const DiaryChange &change, bool after, bool cancellable)
{
    // What waits for its write goes first, here; then the change is written on a thread of its own, as one
    // transaction, while every other write of the day store waits in memory for it to end.
    if (m_days->hasUnsavedChanges() && !m_days->write()) {
        emit changeFailed(
            tr("The change could not be written, so the diary was left as it was.\n\n%1").arg(m_days->errorString()));
        return false;
    }
    QProgressDialog progress(tr("Writing the diary\u2026"), cancellable ? tr("Cancel") : QString(), 0, 0, m_window);
    progress.setObjectName(u"writeProgress"_qs);
    progress.setWindowTitle(tr("Nutrient Diary"));
    progress.setMinimumDuration(300);
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 50);
    // Nothing else of the program is used meanwhile, so that no other change comes between.
    progress.setWindowModality(Qt::ApplicationModal);
    bool written = false;
    QString error;
    m_days->holdWrites(true);
    ProgressWork::run(progress, [&](const ProgressWork::Report &report) {
        DiaryChange::Diary diary { *m_days, m_foods, report, false };
        written = change.write(diary, after, &error);
    });
    const bool cancelled = progress.wasCanceled();
    m_days->holdWrites(false);
    if (!written) {
        // A cancelled change wrote nothing and says nothing.
        if (!cancelled)
            emit changeFailed(tr("The change could not be written, so the diary was left as it was.\n\n%1").arg(error));
        return false;
    }
    if (!change.addedFoods.isEmpty())
        m_foods.load();
    const QString shown = m_diary.shownDayKey ? m_diary.shownDayKey() : QString();
    for (const DiaryChange::Day &day : change.days) {
        if (day.key == shown) {
            m_diary.showEntries(DayRecord::decode(day.record(after), m_foods.bundle()).entries);
            break;
        }
    }
    // Every food and note of the change is shown at once, however many there are.
    if (!change.addedFoods.isEmpty())
        m_ownFoods->foodsChanged();
    if (!change.notes.isEmpty() && m_diary.notesChanged)
        m_diary.notesChanged();
    return true;
}

bool DiaryFileActions::apply(const DiaryChange &change, const QString &name)
{
    if (change.isEmpty())
        return true;
    if (!write(change, true, true))
        return false;
    m_undo->record(new DiaryChangeCommand(m_undo, this, name, change));
    return true;
}

bool DiaryFileActions::confirm(
    const QString &title, const QString &summary, const QStringList &details, const QString &action, bool anything)
{
    ChangePreview preview(title, summary, details, action, anything, m_window);
    return preview.exec() == QDialog::Accepted && anything;
}

namespace {

// What the confirmation of a change lists, and what is said once it is made, for each kind of file.
QString summaryOf(const EntryImport::Preview &preview)
{
    return EntryImport::summary(preview);
}

QString summaryOf(const DiaryMerge::Preview &preview)
{
    return DiaryMerge::summary(preview);
}

QStringList detailsOf(const EntryImport::Preview &preview)
{
    QStringList details;
    for (const EntryImport::Skipped &skipped : preview.skipped)
        details << DiaryFileActions::tr("Left out: %1, %2 (line %3): %4")
                       .arg(QLocale().toString(skipped.row.date, QLocale::ShortFormat), skipped.row.food)
                       .arg(skipped.row.line)
                       .arg(skipped.reason);
    return details;
}

QStringList detailsOf(const DiaryMerge::Preview &)
{
    return {};
}

QString doneOf(const EntryImport::Preview &preview, const QString &)
{
    return DiaryFileActions::tr("Imported %n entries.", nullptr, preview.entries);
}

QString doneOf(const DiaryMerge::Preview &, const QString &path)
{
    return DiaryFileActions::tr("Merged %1.").arg(QFileInfo(path).fileName());
}

} // namespace

template <typename Preview>
void DiaryFileActions::takeFile(
    const FileCommand &command, std::optional<Preview> (DiaryFileActions::*preview)(const QString &, QString *) const)
{
    const QString path = QFileDialog::getOpenFileName(m_window, command.dialogTitle, QDir::homePath(), command.filter);
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<Preview> previewed = (this->*preview)(path, &error);
    if (!previewed) {
        // A cancelled preview has nothing to say.
        if (!error.isEmpty())
            QMessageBox::warning(m_window, command.title, error);
        return;
    }
    if (!confirm(
            command.title, summaryOf(*previewed), detailsOf(*previewed), command.action, !previewed->change.isEmpty()))
        return;
    // A failed write has said so, and left the diary as it was.
    if (apply(previewed->change, command.title))
        emit statusMessage(doneOf(*previewed, path));
}

void DiaryFileActions::importEntries()
{
    takeFile({ tr("Import Entries"), tr("Exported entries (*.csv);;All files (*)"), tr("Import"), tr("Import") },
        &DiaryFileActions::previewImport);
}

void DiaryFileActions::mergeDiary()
{
    takeFile({ tr("Merge Diary"), tr("Diaries (*.sqlite3);;All files (*)"), tr("Merge Diary"), tr("Merge") },
        &DiaryFileActions::previewMergeWithProgress);
}

Backups::Result DiaryFileActions::restore(const QString &copyPath)
{
    Backups::Result result;
    // Everything the program holds goes to the file first, so that the copy of the diary as it is has it all.
    m_diary.storeShownDay();
    m_days->write();
    if (m_days->hasUnsavedChanges()) {
        result.error = tr("Your latest changes could not be saved yet, so the diary was not replaced. %1")
                           .arg(m_days->errorString());
        return result;
    }
    const Backups backups(m_store->path());
    const QDate lastDay = Backups::inspect(copyPath).lastLoggedDay;
    result = backups.restore(copyPath);
    if (!result.ok)
        return result;
    // Undoing what was done to the diary before would now write into the restored one.
    m_undo->stack()->clear();
    m_diary.reloadStore(lastDay.isValid() ? lastDay : backups.today());
    return result;
}

void DiaryFileActions::restoreFromBackup()
{
    const Backups backups(m_store->path());
    RestoreDialog dialog(backups.list(), backups.today(), m_window);
    connect(&dialog, &RestoreDialog::restoreRequested, this, [this](const QString &path) {
        const Backups::Result result = restore(path);
        if (!result.ok) {
            QMessageBox::warning(m_window, tr("Restore From Backup"), result.error);
            return;
        }
        emit statusMessage(tr("Restored the copy %1. The diary as it was is kept as %2.")
                               .arg(QFileInfo(path).fileName(), QFileInfo(result.path).fileName()));
    });
    dialog.exec();
}
