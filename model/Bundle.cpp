// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// One path component that stays where it is put: no separator, no NUL, not a step up or a no-op.
bool isPlainComponent(const QString &part)
{
    if (part.isEmpty() || part == u"." || part == u"..")
        return false;
    for (QChar c : part) {
        if (c == u'/' || c == u'\\' || c == QChar(0))
            return false;
    }
    return true;
}

// An installed data folder wins over the source tree's resources, but only when it really holds
// the food files.
QString mainRoot()
{
    // applicationDirPath() needs an application object; without one the source resources are
    // taken.
    if (QCoreApplication::instance()) {
        const QString installed
            = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../" ND_INSTALL_DATADIR));
        // Database.xml is a directory here, despite its suffix.
        if (QFileInfo(installed + QStringLiteral("/Database.xml")).isDir())
            return installed;
    }
    return QStringLiteral(ND_SOURCE_RESOURCES);
}

} // namespace

Bundle::Bundle(QString resourceRoot)
    : m_root(std::move(resourceRoot))
{
}

const Bundle &Bundle::mainBundle()
{
    // Built at the first call and kept for the whole run: a first call made before the application
    // object exists settles on the source resources for good.
    static const Bundle bundle(mainRoot());
    return bundle;
}

QString Bundle::pathForResource(const QString &name, const QString &type, const QString &directory) const
{
    QString path = resourcePath(name, type, directory);
    if (path.isNull() || !QFileInfo(path).isFile())
        return QString();
    return path;
}

QString Bundle::resourcePath(const QString &name, const QString &type, const QString &directory) const
{
    // With an empty root the path would begin at "/", the root of the file system, so that is
    // refused too.
    if (m_root.isEmpty() || !isPlainComponent(name) || !isPlainComponent(type) || !isPlainComponent(directory))
        return QString();
    QString path = m_root;
    // The 3 stands for the two slashes and the dot.
    path.reserve(m_root.size() + directory.size() + name.size() + type.size() + 3);
    path += u'/';
    path += directory;
    path += u'/';
    path += name;
    path += u'.';
    path += type;
    return path;
}
