// SPDX-License-Identifier: GPL-3.0-or-later
// make-search-index <resources folder> <output file>
// Indexes the catalogue built into the program with the search terms of <resources>/search, as the add-food sheet
// would at its first keystroke, and writes the index (FoodSearch::write) under the key that the program checks
// before it reads it. The build runs it.
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/search/FoodSearch.h"
#include "model/search/SearchTerms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make-search-index <resources folder> <output file>\n");
        return 1;
    }
    const Bundle bundle(args.at(1));
    const FoodSearch search(Catalogue::names(), SearchTerms::load(bundle));
    QDir().mkpath(QFileInfo(args.at(2)).absolutePath());
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) || !search.write(out, FoodSearch::catalogueKey(bundle)) || !out.commit()) {
        std::fprintf(
            stderr, "make-search-index: cannot write %s: %s\n", qPrintable(args.at(2)), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
