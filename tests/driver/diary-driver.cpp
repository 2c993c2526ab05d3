// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the controller over a store from commands on standard input, one a line, and answers "ok <n>" once each
// command has returned (and so, for changes of the log, once the store holds them). Used by the tests that kill
// the program at awkward moments.
//
//   day YYYY-MM-DD | add NAME | select ROW... | remove ROW | amount ROW TEXT | unit ROW INDEX | copy ROW | paste
//   dump (prints the shown day's entries) | quit
#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "app/models/FoodListController.h"
#include "model/store/Preferences.h"
#include "views/MenuItemUnit.h"
#include "views/UnitPopupDelegate.h"

#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>
#include <QUrl>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

void selectRows(AppDelegate &c, const QList<int> &rows)
{
    QAbstractItemModel *model = c.logtable->model();
    QItemSelection selection;
    for (int row : rows) {
        if (row >= 0 && row < model->rowCount())
            selection.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
    }
    c.logtable->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: diary-driver STORE RESOURCES\n");
        return 2;
    }
    Preferences store(QString::fromLocal8Bit(argv[1]));
    store.open();
    const Bundle bundle(QString::fromLocal8Bit(argv[2]));
    AppDelegate c(&store, bundle);
    WindowLayout layout(&c);
    c.applicationDidFinishLaunching();
    QStringList names = QDir(bundle.resourceRoot() + QStringLiteral("/Database.xml"))
                            .entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
    // File names write some characters of the food's name as %XX of its UTF-8 bytes.
    for (QString &name : names) {
        name.chop(4);
        name = QUrl::fromPercentEncoding(name.toUtf8());
    }
    c.foodlistcontroller->setContent(names);

    std::string line;
    long n = 0;
    std::printf("ready\n");
    std::fflush(stdout);
    while (std::getline(std::cin, line)) {
        const QString command = QString::fromStdString(line);
        const QString verb = command.section(u' ', 0, 0);
        const QString rest = command.section(u' ', 1);
        const int row = rest.section(u' ', 0, 0).toInt();
        if (verb == u"day") {
            c.setDate(QDateTime(QDate::fromString(rest, Qt::ISODate), QTime(12, 0)));
        } else if (verb == u"add") {
            c.foodlistcontroller->setSelectedObjects({ rest });
            c.addSelectedFoods();
        } else if (verb == u"select") {
            QList<int> rows;
            for (const QString &r : rest.split(u' ', Qt::SkipEmptyParts))
                rows.append(r.toInt());
            selectRows(c, rows);
        } else if (verb == u"remove") {
            selectRows(c, { row });
            c.removeSelected();
        } else if (verb == u"amount") {
            c.setObjectValueForTableColumn(c.logtable, rest.section(u' ', 1), QStringLiteral("Amount"), row);
        } else if (verb == u"unit") {
            UnitPopupCell cell;
            c.willDisplayUnitCell(&cell, row);
            const QList<QAction *> items = cell.menu()->actions();
            const int index = rest.section(u' ', 1).toInt();
            if (index >= 0 && index < items.size())
                items[index]->trigger();
        } else if (verb == u"copy") {
            selectRows(c, { row });
            c.copy();
            selectRows(c, {});
        } else if (verb == u"paste") {
            c.paste();
        } else if (verb == u"dump") {
            for (const auto &food : c.foods)
                std::printf("entry %s|%.9g|%s\n", qPrintable(food->name()), double(food->curamount()),
                    qPrintable(food->curunit()));
        } else if (verb == u"quit") {
            c.applicationWillTerminate();
            std::printf("ok %ld\n", ++n);
            std::fflush(stdout);
            return 0;
        } else {
            std::printf("unknown %s\n", line.c_str());
            std::fflush(stdout);
            continue;
        }
        std::printf("ok %ld\n", ++n);
        std::fflush(stdout);
    }
    c.applicationWillTerminate();
    return 0;
}
