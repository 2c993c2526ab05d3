// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/SyncHandover.h"

#include "app/desktop/SingleInstance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace SyncHandover {
namespace {

using Status = SyncPass::Outcome::Status;

// The one table that encode() and decode() both read, so the two directions cannot disagree on a
// word. A status without a row here would be sent with no "status" at all, and decode() would
// answer nullopt for it.
constexpr std::array statuses { std::pair { Status::Synced, "synced" }, std::pair { Status::NoFolder, "no-folder" },
    std::pair { Status::FolderEmptied, "folder-emptied" }, std::pair { Status::Failed, "failed" } };

} // namespace

// Walks the table for the word of the status, then adds the texts, lists and flags as they are. A
// pass that synced with nothing to report gives "status" as "synced", an empty message, two empty
// arrays and two false flags.
QByteArray encode(const SyncPass::Outcome &outcome)
{
    QJsonObject object;
    for (const auto &[status, name] : statuses) {
        if (status == outcome.status)
            object.insert(u"status"_qs, QString::fromLatin1(name));
    }
    object.insert(u"message"_qs, outcome.message);
    object.insert(u"skipped"_qs, QJsonArray::fromStringList(outcome.skipped));
    object.insert(u"changedDays"_qs, QJsonArray::fromStringList(outcome.changedDays));
    object.insert(u"foodsChanged"_qs, outcome.foodsChanged);
    object.insert(u"settingsChanged"_qs, outcome.settingsChanged);
    // Compact JSON escapes every line end inside its texts: the answer stays one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A line that is not a JSON object parses to an empty object; its status is then an empty text,
// which matches no row, and the result is nullopt. With a known status, other members that are
// absent fall back to empty texts, empty lists and false.
std::optional<SyncPass::Outcome> decode(const QByteArray &line)
{
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    SyncPass::Outcome outcome;
    bool known = false;
    for (const auto &[status, name] : statuses) {
        if (object.value(u"status"_qs).toString() == QLatin1String(name)) {
            outcome.status = status;
            known = true;
        }
    }
    if (!known)
        return std::nullopt;
    const auto strings = [&object](const QString &key) {
        QStringList list;
        for (const QJsonValue &value : object.value(key).toArray())
            list.append(value.toString());
        return list;
    };
    outcome.message = object.value(u"message"_qs).toString();
    outcome.skipped = strings(u"skipped"_qs);
    outcome.changedDays = strings(u"changedDays"_qs);
    outcome.foodsChanged = object.value(u"foodsChanged"_qs).toBool();
    outcome.settingsChanged = object.value(u"settingsChanged"_qs).toBool();
    return outcome;
}

// Waits up to 120000 ms, two minutes, for the answer. The caller gets nullopt both when no program
// answered and when the answer had no status that decode() knows.
std::optional<SyncPass::Outcome> ask(const QString &storePath, const QString &folder)
{
    const std::optional<QByteArray> answer
        = SingleInstance::request(storePath, word, folder, SingleInstance::workTimeoutMs);
    return answer ? decode(*answer) : std::nullopt;
}

} // namespace SyncHandover
