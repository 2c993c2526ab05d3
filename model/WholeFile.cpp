// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WholeFile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace WholeFile {

bool write(const QString &path, const QByteArray &bytes, QString *reason)
{
    QSaveFile file(path);
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        file.cancelWriting();
        return false;
    };
    auto systemError = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Straight to the descriptor: QSaveFile buffers small writes and does not report the flush that fails in
    // commit(), so a full disk would leave a cut file in place and call it written.
    const int fd = file.handle();
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(systemError(n < 0 ? errno : ENOSPC));
        data += n;
        left -= n;
    }
    // Some file systems report a full disk only here.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return fail(systemError(errno));
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace WholeFile
