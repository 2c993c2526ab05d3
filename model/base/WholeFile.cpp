// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

WholeFile::WholeFile(const QString &path)
    : m_file(path)
{
}

WholeFile::~WholeFile()
{
    cancel();
}

QString WholeFile::refusal(const QString &path)
{
    // The path walked as the kernel walks it, one name at a time, each link read and judged before it is followed.
    QStringList left = QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()).split(u'/', Qt::SkipEmptyParts);
    QString at = QStringLiteral("/");
    int links = 0;
    while (!left.isEmpty()) {
        const QString name = left.takeFirst();
        if (name == u".")
            continue;
        if (name == u"..") {
            at = QFileInfo(at).path();
            continue;
        }
        const QString next = at == u"/" ? at + name : at + u'/' + name;
        struct stat st = {};
        if (::lstat(QFile::encodeName(next).constData(), &st) != 0)
            break;
        if (!S_ISLNK(st.st_mode)) {
            at = next;
            continue;
        }
        struct stat folder = {};
        ::stat(QFile::encodeName(at).constData(), &folder);
        const bool sharedSticky = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
        if (st.st_uid != ::geteuid() && (sharedSticky || st.st_uid != folder.st_uid))
            return QStringLiteral("%1 is a link that another user made; it is not followed").arg(next);
        if (++links > 40)
            return QStringLiteral("%1 leads through too many links").arg(path);
        char target[PATH_MAX];
        const ssize_t size = ::readlink(QFile::encodeName(next).constData(), target, sizeof target - 1);
        if (size < 0)
            break;
        const QString to = QFile::decodeName(QByteArray(target, size));
        QStringList parts = to.split(u'/', Qt::SkipEmptyParts);
        if (to.startsWith(u'/'))
            at = QStringLiteral("/");
        left = parts + left;
    }
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return QStringLiteral("%1 is not a regular file: only a file is replaced, or a new one made").arg(path);
    return QString();
}

bool WholeFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ReadOnly) || !(mode & WriteOnly))
        return false;
    m_failed = false;
    if (const QString why = refusal(m_file.fileName()); !why.isNull())
        return fail(why);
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
