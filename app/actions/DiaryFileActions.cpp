// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/DiaryFileActions.h"

#include "app/actions/OwnFoodActions.h"
#include "app/commands/DiaryChangeCommand.h"
#include "app/commands/DiaryUndo.h"
#include "app/windows/ChangePreview.h"
#include "app/windows/RestoreDialog.h"
#include "model/day/DayRecord.h"
#include "model/store/DiaryFile.h"
#include "model/store/Preferences.h"
#include "model/store/UserFoods.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QUndoStack>

namespace {

// Files larger than this are no export of a diary a person keeps.
constexpr qint64 largestImport = 512 * 1024 * 1024;

} // namespace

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("%1 cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > largestImport) {
        *error = tr("%1 is too large to be an export of entries.").arg(path);
        return std::nullopt;
    }
    QString why;
    const std::optional<QList<EntryImport::Row>> rows = EntryImport::parse(file.readAll(), &why);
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

std::optional<DiaryMerge::Preview> DiaryFileActions::previewMerge(const QString &path, QString *error) const
{
    const QString store = QFileInfo(m_store->path()).canonicalFilePath();
    if (!store.isEmpty() && QFileInfo(path).canonicalFilePath() == store) {
        *error = tr("%1 is this diary itself.").arg(path);
        return std::nullopt;
    }
    DiaryFile other;
    other.read(path);
    if (const QString refusal = other.refusal(); !refusal.isNull()) {
        *error = tr("%1 cannot be merged: %2.").arg(path, refusal);
        return std::nullopt;
    }
    bool ok = true;
    DiaryMerge::Diary diary { {}, m_store->foodRows(&ok), m_foods.bundle() };
    QString readError = ok ? QString() : m_store->errorString();
    diary.record = [this, &readError](const QString &key) { return record(key, &readError); };
    DiaryMerge::Preview preview = DiaryMerge::plan(other, diary);
    if (!readError.isEmpty()) {
        *error = readError;
        return std::nullopt;
    }
    return preview;
}

bool DiaryFileActions::write(const DiaryChange &change, bool after)
{
    bool written = true;
    if (after) {
        for (const Preferences::FoodRow &row : change.addedFoods)
            written = m_ownFoods->restoreFood(QString(), row) && written;
    }
    QList<std::pair<QString, QCborValue>> values;
    const QString shown = m_diary.shownDayKey ? m_diary.shownDayKey() : QString();
    std::optional<QCborValue> shownRecord;
    for (const DiaryChange::Day &day : change.days) {
        const std::optional<QCborValue> value
            = DayRecord::decodeValue(after ? day.after : day.before.value_or(QByteArray()));
        const QCborValue record = value && value->isArray() ? *value : QCborValue(QCborArray());
        values.append({ day.key, record });
        if (day.key == shown)
            shownRecord = record;
    }
    // One transaction for the days; what does not reach the file stays in memory for the next write.
    written = m_days->write(values) && written;
    if (shownRecord)
        m_diary.showEntries(DayRecord::decode(*shownRecord, m_foods.bundle()).entries);
    if (!after) {
        for (const Preferences::FoodRow &row : change.addedFoods)
            written = m_ownFoods->restoreFood(row.name, std::nullopt) && written;
    }
    return written;
}

bool DiaryFileActions::apply(const DiaryChange &change, const QString &name)
{
    if (change.isEmpty())
        return true;
    const bool written = write(change, true);
    m_undo->record(new DiaryChangeCommand(m_undo, this, name, change));
    return written;
}

bool DiaryFileActions::confirm(
    const QString &title, const QString &summary, const QStringList &details, const QString &action, bool anything)
{
    ChangePreview preview(title, summary, details, action, anything, m_window);
    return preview.exec() == QDialog::Accepted && anything;
}

void DiaryFileActions::importEntries()
{
    const QString path = QFileDialog::getOpenFileName(
        m_window, tr("Import Entries"), QDir::homePath(), tr("Exported entries (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<EntryImport::Preview> preview = previewImport(path, &error);
    if (!preview) {
        QMessageBox::warning(m_window, tr("Import"), error);
        return;
    }
    QStringList details;
    for (const EntryImport::Skipped &skipped : preview->skipped)
        details << tr("Left out: %1, %2 (line %3): %4")
                       .arg(QLocale().toString(skipped.row.date, QLocale::ShortFormat), skipped.row.food)
                       .arg(skipped.row.line)
                       .arg(skipped.reason);
    if (!confirm(tr("Import"), EntryImport::summary(*preview), details, tr("Import"), !preview->change.isEmpty()))
        return;
    apply(preview->change, tr("Import"));
    emit statusMessage(tr("Imported %n entries.", nullptr, preview->entries));
}

void DiaryFileActions::mergeDiary()
{
    const QString path = QFileDialog::getOpenFileName(
        m_window, tr("Merge Diary"), QDir::homePath(), tr("Diaries (*.sqlite3);;All files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<DiaryMerge::Preview> preview = previewMerge(path, &error);
    if (!preview) {
        QMessageBox::warning(m_window, tr("Merge Diary"), error);
        return;
    }
    if (!confirm(tr("Merge Diary"), DiaryMerge::summary(*preview), {}, tr("Merge"), !preview->change.isEmpty()))
        return;
    apply(preview->change, tr("Merge Diary"));
    emit statusMessage(tr("Merged %1.").arg(QFileInfo(path).fileName()));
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
