// SPDX-License-Identifier: GPL-3.0-or-later
// search-query [-n count] <query>...
// Prints the first hits of each query in the built-in catalogue, as the add-food sheet lists them.
#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"
#include "model/search/FoodSearch.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int count = 5;
    if (args.size() >= 2 && args.front() == u"-n") {
        count = args.at(1).toInt();
        args = args.mid(2);
    }
    const QStringList catalogue = Catalogue::names();
    const FoodSearch search(catalogue, SearchTerms::load(Bundle::mainBundle()));
    for (const QString &query : args) {
        const QList<int> hits = search.match(query);
        std::printf("%s (%lld)\n", qPrintable(query), static_cast<long long>(hits.size()));
        for (int i = 0; i < std::min<int>(count, int(hits.size())); ++i)
            std::printf("  %s\n", qPrintable(catalogue.at(hits.at(i))));
    }
    return 0;
}
