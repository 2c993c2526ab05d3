// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/food/Bundle.h"

#include "model/food/FoodSource.h"
#include "model/food/NutrientValues.h"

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

// The tests in fileNameOf's counting loop and writing loop both come here, so the space reserved
// and the text written agree. "%" is escaped too, so that two names cannot meet in one file: "a/b"
// gives "a%2Fb", while a food really named "a%2Fb" gives "a%252Fb".
bool needsEscape(char16_t c)
{
    return c == u'%' || c == u'/' || c == u'\\' || c == u':' || c == u'"' || c < 0x20 || (c >= 0x7f && c < 0xa0);
}

Bundle mainRoot()
{
    // The program's own folder is known only once an application object exists; without one the
    // source tree's folders are used.
    if (QCoreApplication::instance()) {
        const QString installed
            = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../" ND_INSTALL_DATADIR));
        // Database.xml is a folder of data files in spite of its name, so the test is for a
        // directory.
        if (QFileInfo(installed + QStringLiteral("/Database.xml")).isDir())
            return Bundle(installed);
    }
    return Bundle(QStringLiteral(ND_SOURCE_RESOURCES), QStringLiteral(ND_BUILT_RESOURCES));
}

} // namespace

Bundle::Bundle(QString resourceRoot)
    : m_root(std::move(resourceRoot))
{
}

Bundle::Bundle(QString resourceRoot, QString builtRoot)
    : m_root(std::move(resourceRoot))
    , m_builtRoot(std::move(builtRoot))
{
}

const Bundle &Bundle::mainBundle()
{
    // Chosen once, at the first call, and kept. A first call made before the application object
    // exists settles on the source tree for good.
    static const Bundle bundle = [] {
        Bundle root = mainRoot();
        root.setNutrientValues(NutrientValues::openChecked(root));
        return root;
    }();
    return bundle;
}

QString Bundle::fileNameOf(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(QChar(0)))
        return QString();
    qsizetype escapes = 0;
    for (const QChar c : name)
        escapes += needsEscape(c.unicode());
    if (escapes == 0)
        return name;

    static constexpr char hex[] = "0123456789ABCDEF";
    QString out;
    // An escaped character is below U+00A0, so it has at most two UTF-8 bytes: U+0085 becomes
    // "%C2%85", six characters for one, hence five more for each.
    out.reserve(name.size() + 5 * escapes);
    for (const QChar c : name) {
        if (!needsEscape(c.unicode())) {
            out += c;
            continue;
        }
        for (const char byte : QString(c).toUtf8()) {
            // Where char is signed, a byte such as 0xC2 is negative and would index before the
            // start of hex.
            const auto b = static_cast<unsigned char>(byte);
            out += u'%';
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 0xf]);
        }
    }
    return out;
}

QString Bundle::pathForResource(const QString &name, const QString &type, const QString &directory) const
{
    QString path = resourcePath(name, type, directory);
    // A null path means the name, type or directory was refused, and the built root would refuse
    // it too.
    if (path.isNull())
        return QString();
    if (QFileInfo(path).isFile())
        return path;
    if (m_builtRoot.isEmpty())
        return QString();
    path = Bundle(m_builtRoot).resourcePath(name, type, directory);
    return QFileInfo(path).isFile() ? path : QString();
}

QString Bundle::resourcePath(const QString &name, const QString &type, const QString &directory) const
{
    if (m_root.isEmpty() || !isPlainComponent(type) || !isPlainComponent(directory))
        return QString();
    const QString file = fileNameOf(name);
    if (file.isNull())
        return QString();
    QString path = m_root;
    // The 3 is for the two slashes and the dot.
    path.reserve(m_root.size() + directory.size() + file.size() + type.size() + 3);
    path += u'/';
    path += directory;
    path += u'/';
    path += file;
    path += u'.';
    path += type;
    return path;
}

QByteArray Bundle::ownFoodXml(const QString &name) const
{
    return m_foods ? m_foods->foodXml(name) : QByteArray();
}
