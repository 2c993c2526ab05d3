// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exchange/SyncFolder.h"

#include "model/base/WholeFile.h"
#include "model/exchange/SyncFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps one folder of state files: it lists those that others and this device put there, and
// replaces this device's own file whole. Both the listing and the writing build their paths on
// m_path, cleaned once in the constructor. The writing goes through a temporary file whose leading
// dot makes isStateFile turn it down, so a listing taken midway does not show half a state. The
// system calls report through errno, which has to be saved before another call can change it.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One write may take fewer bytes than it was given, so the rest is offered again until nothing is
// left; no bytes at all succeed at once. On false, errno holds the reason for the caller's
// message.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is chosen here for the message.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

SyncFolder::SyncFolder(const QString &folder)
    : m_path(QDir::cleanPath(QDir(folder).absoluteFilePath(QStringLiteral("nutrient-diary"))))
{
}

QString SyncFolder::fileOf(const QString &deviceId) const
{
    return m_path + u'/' + deviceId + SyncFile::suffix;
}

bool SyncFolder::isStateFile(const QString &name)
{
    return name.size() > SyncFile::suffix.size() && name.endsWith(SyncFile::suffix) && !name.startsWith(u'.');
}

QStringList SyncFolder::stateFiles(bool *listed) const
{
    QDir dir(m_path);
    const bool there = dir.exists() && dir.isReadable();
    if (listed)
        *listed = there;
    QStringList files;
    if (!there)
        return files;
    // Links too: InputFile reads what they lead to when it is a regular file, and refuses the rest.
    for (const QString &name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name)) {
        if (isStateFile(name))
            files.append(m_path + u'/' + name);
    }
    return files;
}

bool SyncFolder::publish(const QString &deviceId, const QByteArray &bytes, QString *why) const
{
    auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // The id becomes part of both file names below, so it is checked before any path is made from
    // it.
    if (!SyncFile::isDeviceId(deviceId))
        return fail(tr("this device has no id to publish under"));
    if (!QDir().mkpath(m_path))
        return fail(tr("cannot make the folder %1").arg(m_path));
    const QString target = fileOf(deviceId);
    struct stat st = {};
    // lstat looks at a link itself and not at what it leads to. Where nothing stands under the
    // name yet it fails, and the publishing goes on.
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return fail(tr("%1 is not a file of its own (a link, say); it is left as it is").arg(target));
    if (const QString refusal = WholeFile::refusal(target); !refusal.isNull())
        return fail(refusal);

    // The temporary file lies in the same folder as its target, since a rename cannot cross file
    // systems.
    const QByteArray temporary
        = QFile::encodeName(m_path + QStringLiteral("/.") + deviceId + SyncFile::suffix + QStringLiteral(".tmp"));
    ::unlink(temporary.constData());
    // With O_EXCL the open succeeds only when it makes the file itself, which is why a leftover of
    // an interrupted pass is unlinked first.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail(tr("cannot write %1: %2").arg(target, systemError(errno)));
    // EINVAL and EROFS are how fsync says that this kind of file cannot be synced; the bytes were
    // written all the same.
    const bool written = writeAll(fd, bytes) && (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS);
    // The close below runs whether or not the writing succeeded, and may set errno anew.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.constData());
        return fail(tr("cannot write %1: %2").arg(target, systemError(written ? errno : writeError)));
    }
    if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return fail(tr("cannot write %1: %2").arg(target, systemError(error)));
    }
    // The rename itself on the disk.
    if (const int dir = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
