// SPDX-License-Identifier: GPL-3.0-or-later
// make-nutrient-values <resources folder> <output file>
// Reads every food of <resources>/catalogue.txt from <resources>/Database.xml, as the program reads a food, and
// writes the table of their data (NutrientValues) in catalogue order, keyed by the digest of the catalogue file.
// The build runs it.
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/food/FoodReader.h"
#include "model/food/NutrientValues.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "make-nutrient-values: %s\n", qPrintable(message));
    std::exit(1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        fail(QStringLiteral("usage: make-nutrient-values <resources folder> <output file>"));
    const QString resources = args.at(1);

    QFile list(resources + QStringLiteral("/catalogue.txt"));
    if (!list.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(list.fileName()));
    const QByteArray catalogue = list.readAll();
    const Bundle bundle(resources);
    std::vector<NutrientValues::Entry> entries;
    for (const QByteArray &line : catalogue.split('\n')) {
        if (line.isEmpty())
            continue;
        const QString name = QString::fromUtf8(line);
        FoodData data;
        FoodReader reader(data);
        if (!reader.readFood(bundle, name))
            fail(QStringLiteral("%1: %2").arg(name, reader.errorString()));
        entries.push_back(NutrientValues::entryOf(name, data));
    }

    QDir().mkpath(QFileInfo(args.at(2)).absolutePath());
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly)
        || out.write(NutrientValues::encode(entries, QCryptographicHash::hash(catalogue, QCryptographicHash::Sha256)))
            < 0
        || !out.commit())
        fail(QStringLiteral("cannot write %1: %2").arg(args.at(2), out.errorString()));
    return 0;
}
