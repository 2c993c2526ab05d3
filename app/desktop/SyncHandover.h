// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exchange/SyncPass.h"

#include <QByteArray>
#include <QString>
#include <optional>

// `nutrient-diary sync` while the window runs: the command hands its pass to the window through the single-instance
// channel, the window runs it as one of its own passes (one at a time, after what it holds is written; its side is
// SyncActions::serve), and the command prints the outcome the window answers with.
namespace SyncHandover {

// The request's word on the channel.
inline const QByteArray word = QByteArrayLiteral("sync");

// The command's side: the running program that holds the diary at storePath runs one pass through the folder (empty:
// the diary's own setting); its outcome, or nullopt when no program answered in time.
std::optional<SyncPass::Outcome> ask(const QString &storePath, const QString &folder);

// The outcome as one line of the channel, and back.
QByteArray encode(const SyncPass::Outcome &outcome);
std::optional<SyncPass::Outcome> decode(const QByteArray &line);

} // namespace SyncHandover
