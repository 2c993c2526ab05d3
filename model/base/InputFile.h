// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// A file the program reads whole or row by row on the user's word: another diary, a copy in backups/, an export to
// import. Only a regular file is read, after its links; a device, a FIFO or a folder is refused without waiting on it,
// and so is a file larger than any diary a person keeps.
namespace InputFile {

// The largest such file: ten years of a full diary fit many times over.
constexpr qint64 sizeLimit = 100 * 1024 * 1024;

// A descriptor open for reading (the caller closes it), or -1 with *reason ("it is not a regular file").
int open(const QString &path, QString *reason);
// The whole file, or nothing with *reason.
std::optional<QByteArray> read(const QString &path, QString *reason);

} // namespace InputFile
