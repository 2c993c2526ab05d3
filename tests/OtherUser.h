// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/Bundle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The user that root's tests run the program as, where root's way past file modes would hide the fault.
inline const passwd *nobody()
{
    return ::getpwnam("nobody");
}

inline bool chownTree(const QString &path, uid_t uid, gid_t gid)
{
    if (::lchown(QFile::encodeName(path).constData(), uid, gid) != 0)
        return false;
    if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
        return true;
    for (const QString &name : QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!chownTree(path + u'/' + name, uid, gid))
            return false;
    }
    return true;
}

// Whether the user may run the program at the path and read the food data beside it, as an installed program finds
// it (share/nutrient-diary next to bin/) or else in the source tree.
inline bool canRun(const passwd *user, const QString &program)
{
    const QString installed = QFileInfo(program).dir().filePath(QStringLiteral("../share/nutrient-diary/Database.xml"));
    const QByteArray data = QFile::encodeName(
        QFileInfo(installed).isDir() ? installed : Bundle::mainBundle().resourceRoot() + u"/Database.xml"_qs);
    const QByteArray file = QFile::encodeName(program);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(user->pw_gid) != 0 || ::setuid(user->pw_uid) != 0)
            ::_exit(2);
        ::_exit(::access(file.constData(), X_OK) == 0 && ::access(data.constData(), R_OK | X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program as a path that the user can run. The built one when every folder on its way lets that user through;
// else (a clone in a folder of root's alone) a copy laid out as installed, with its food data, in a temporary folder
// open to everyone. Empty, with the reason in why, when neither can be had.
inline QString programFor(const passwd *user, QString *why)
{
    if (!user) {
        *why = u"there is no user \"nobody\" to run the program as"_qs;
        return QString();
    }
    const QString built = QStringLiteral(ND_PROGRAM);
    if (canRun(user, built))
        return built;
    static std::unique_ptr<QTemporaryDir> stage;
    if (!stage) {
        stage = std::make_unique<QTemporaryDir>();
        const QString bin = stage->filePath(u"bin"_qs);
        const QString data = stage->filePath(u"share/nutrient-diary"_qs);
        const QString source = Bundle::mainBundle().resourceRoot();
        bool staged = stage->isValid() && QDir().mkpath(bin) && QDir().mkpath(data)
            && QFile::copy(built, bin + u"/nutrient-diary"_qs);
        for (const char *folder : { "Database.xml", "search" }) {
            QDirIterator files(source + u'/' + QLatin1String(folder), QDir::Files, QDirIterator::Subdirectories);
            while (staged && files.hasNext()) {
                const QString from = files.next();
                const QString to = data + from.mid(source.size());
                staged = QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
            }
        }
        // Folders and files readable by everyone, as an installation leaves them.
        QDirIterator all(stage->path(), QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (staged && all.hasNext()) {
            const QFileInfo entry(all.next());
            staged = ::chmod(QFile::encodeName(entry.filePath()).constData(),
                         entry.isDir() || entry.isExecutable() ? 0755 : 0644)
                == 0;
        }
        if (!staged || ::chmod(QFile::encodeName(stage->path()).constData(), 0755) != 0)
            stage->remove();
    }
    const QString copy = stage->filePath(u"bin/nutrient-diary"_qs);
    if (QFileInfo::exists(copy) && canRun(user, copy))
        return copy;
    *why = u"user \"%1\" can reach neither %2 nor a copy of it in %3"_qs.arg(
        QString::fromLocal8Bit(user->pw_name), built, QDir::tempPath());
    return QString();
}
