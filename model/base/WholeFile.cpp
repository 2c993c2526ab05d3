// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

WholeFile::WholeFile(const QString &path)
    : m_file(path)
{
}

WholeFile::~WholeFile()
{
    cancel();
}

bool WholeFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly))
        return false;
    m_failed = false;
    if (!m_file.open(QIODevice::WriteOnly))
        return fail(m_file.errorString());
    // Unbuffered: each block goes to the descriptor as it is written.
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 WholeFile::writeData(const char *data, qint64 size)
{
    if (m_failed)
        return -1;
    // Straight to the descriptor: QSaveFile buffers small writes and does not report the flush that fails in
    // commit(), so a full disk would leave a cut file in place and call it written.
    const int fd = m_file.handle();
    for (qint64 left = size; left > 0;) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            return -1;
        }
        data += n;
        left -= n;
    }
    return size;
}

bool WholeFile::commit()
{
    if (!isOpen() || m_failed)
        return false;
    // Some file systems report a full disk only here.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return fail(errno);
    if (!m_file.commit())
        return fail(m_file.errorString());
    QIODevice::close();
    return true;
}

void WholeFile::cancel()
{
    discard();
    QIODevice::close();
}

void WholeFile::discard()
{
    // A cancelled commit removes the temporary file at once.
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit();
    }
}

bool WholeFile::fail(int error)
{
    return fail(QString::fromLocal8Bit(std::strerror(error)));
}

bool WholeFile::fail(const QString &reason)
{
    m_failed = true;
    setErrorString(reason);
    discard();
    return false;
}

bool WholeFile::write(const QString &path, const QByteArray &bytes, QString *reason)
{
    WholeFile file(path);
    if (file.open() && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}
