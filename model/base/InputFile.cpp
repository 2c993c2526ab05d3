// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/InputFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace InputFile {

// Opens a file for reading only if it proves to be a regular one within the size limit, and reads
// one whole on top of that. open() judges the descriptor it already holds, not the path, so the
// file checked is the file read. read() takes that descriptor over and closes it on each way out.
int open(const QString &path, QString *reason)
{
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        return -1;
    };
    // O_NONBLOCK: a FIFO without a writer opens at once instead of waiting, and is then refused by its type.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The first reason found stays in why, so one place below closes the descriptor for all three
    // refusals.
    struct stat st = {};
    QString why;
    if (::fstat(fd, &st) != 0)
        why = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISREG(st.st_mode))
        why = QStringLiteral("it is not a regular file");
    else if (st.st_size > sizeLimit)
        why = QStringLiteral("it is larger than %1 MB").arg(sizeLimit / (1024 * 1024));
    if (!why.isEmpty()) {
        ::close(fd);
        return fail(why);
    }
    // The flag was needed only for the opening; callers get a descriptor with ordinary blocking
    // reads.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::optional<QByteArray> read(const QString &path, QString *reason)
{
    const int fd = open(path, reason);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    // A file that grows while it is read still stops at the limit.
    char buffer[65536];
    // Blocks are gathered until a read gives 0 bytes; a read that a signal interrupts is tried
    // again.
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (reason)
                *reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        // Tested before the append, so bytes never grows past the limit; a file of exactly
        // sizeLimit bytes passes, as in open().
        if (bytes.size() + n > sizeLimit) {
            if (reason)
                *reason = QStringLiteral("it is larger than %1 MB").arg(sizeLimit / (1024 * 1024));
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

} // namespace InputFile
