// SPDX-License-Identifier: GPL-3.0-or-later
// import-usda <usda_sr24 folder> <resources folder>
// Copies each kept food file, bytes unchanged, to <resources>/Database.xml/<file name>.xml (Bundle::fileNameOf) and
// writes <resources>/catalogue.txt.
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Where the kept file for one name lies; the id is its file name read as a number and settles
// which of two files with the same name stays.
struct Source
{
    qlonglong id = 0;
    QString path;
};

// Never returns, so callers go on without an else after it.
void fail(const QString &message)
{
    std::fprintf(stderr, "import-usda: %s\n", qPrintable(message));
    std::exit(1);
}

// The name attribute of the root element, or a null string when the file has no food element first.
QString foodName(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QXmlStreamReader xml(&file);
    // A parse error also ends this loop, so a malformed file gives a null string like one without
    // any element. Reading stops at the first start tag, and the rest of the file is not checked.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() != QLatin1StringView("food"))
                return QString();
            return xml.attributes().value(QLatin1StringView("name")).toString();
        }
    }
    return QString();
}

// Strips only the space character, not tabs or line ends as QString::trimmed would. Two blanks,
// "Apples, raw" and one blank make 14 characters: begin stops at 2, end at 13, and 11 remain. A
// string of blanks comes out empty.
QString trimBlanks(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && s[begin] == u' ')
        ++begin;
    while (end > begin && s[end - 1] == u' ')
        --end;
    return s.sliced(begin, end - begin);
}

// A name without a file, or that would break the one-name-a-line list, cannot be kept.
bool usable(const QString &name)
{
    return !Bundle::fileNameOf(name).isNull() && !name.contains(u'\n') && !name.contains(u'\r');
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: import-usda <usda_sr24 folder> <resources folder>\n");
        return 2;
    }
    const QDir sourceDir(args.at(1));
    const QDir resources(args.at(2));
    if (!sourceDir.exists())
        fail(QStringLiteral("no folder %1").arg(args.at(1)));

    QMap<QString, Source> kept;
    int seen = 0;
    int leftOut = 0;
    int duplicates = 0;
    const QFileInfoList files = sourceDir.entryInfoList({ QStringLiteral("*.xml") }, QDir::Files);
    for (const QFileInfo &info : files) {
        bool isNumber = false;
        // "01001.xml" gives 1001; a file such as "notes.xml" is passed over and enters none of the
        // counts.
        const qlonglong id = info.completeBaseName().toLongLong(&isNumber);
        if (!isNumber)
            continue;
        ++seen;
        const QString name = trimBlanks(foodName(info.filePath()));
        if (!usable(name)) {
            ++leftOut;
            continue;
        }
        auto it = kept.find(name);
        if (it == kept.end()) {
            kept.insert(name, { id, info.filePath() });
            continue;
        }
        ++duplicates;
        // The lowest id wins whatever the listing order: if 10.xml is met before 9.xml, 9 replaces
        // it, as the ids are compared as numbers.
        if (id < it->id)
            *it = { id, info.filePath() };
    }

    QStringList names = kept.keys();
    std::sort(names.begin(), names.end(), Catalogue::nameLess);
    // After sorting, neighbours that are not strictly less compare equal, which would leave their
    // order undefined. This is checked before the old folder is cleared, so a clash leaves the
    // resources as they were.
    for (qsizetype i = 1; i < names.size(); ++i) {
        if (!Catalogue::nameLess(names.at(i - 1), names.at(i)))
            fail(QStringLiteral("\"%1\" and \"%2\" compare equal").arg(names.at(i - 1), names.at(i)));
    }

    QDir database(resources.filePath(QStringLiteral("Database.xml")));
    // Clearing first drops foods that are no longer in the source, and QFile::copy below refuses
    // to overwrite. Two names that map to one file name therefore stop the import.
    if (database.exists() && !database.removeRecursively())
        fail(QStringLiteral("cannot clear %1").arg(database.path()));
    if (!resources.mkpath(QStringLiteral("Database.xml")))
        fail(QStringLiteral("cannot make %1").arg(database.path()));

    for (const QString &name : std::as_const(names)) {
        const QString target = database.filePath(Bundle::fileNameOf(name) + QStringLiteral(".xml"));
        if (!QFile::copy(kept.value(name).path, target))
            fail(QStringLiteral("cannot write %1").arg(target));
    }

    QSaveFile list(resources.filePath(QStringLiteral("catalogue.txt")));
    if (!list.open(QIODevice::WriteOnly))
        fail(QStringLiteral("cannot write %1").arg(list.fileName()));
    for (const QString &name : std::as_const(names)) {
        list.write(name.toUtf8());
        list.write("\n");
    }
    // Until this succeeds, an earlier catalogue stays in place. It also reports failed writes from
    // the loop above, which is why those go unchecked.
    if (!list.commit())
        fail(QStringLiteral("cannot write %1").arg(list.fileName()));

    // The counts balance: food files less those left out and less duplicates equals foods written.
    std::printf("%d food files, %d left out for their names, %d duplicate names, %lld foods written\n", seen, leftOut,
        duplicates, qlonglong(names.size()));
    return 0;
}
