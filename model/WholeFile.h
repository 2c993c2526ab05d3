// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A file the user asked for (an export, a chart) written whole or not at all: into a temporary file beside it,
// renamed over it only once every byte is on disk. A full disk or a file size limit leaves the older file, or none.
namespace WholeFile {

// False, with the system's reason ("No space left on device") in reason, when any step failed.
bool write(const QString &path, const QByteArray &bytes, QString *reason);

} // namespace WholeFile
