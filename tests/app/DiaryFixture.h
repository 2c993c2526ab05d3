// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "app/models/LogTableModel.h"
#include "app/models/NutrientTableModel.h"
#include "model/food/Bundle.h"
#include "model/food/Food.h"
#include "model/store/DayStore.h"
#include "model/store/Preferences.h"
#include "views/DatePicker.h"

#include <QCborArray>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A controller over a store of its own in a temporary folder, with the five foods of tests/fixtures/diary.
struct DiaryFixture
{
    QTemporaryDir dir;
    std::unique_ptr<Preferences> store;
    std::unique_ptr<AppDelegate> controller;
    // The windows and their wiring, as main builds them; destroyed before the controller.
    std::unique_ptr<WindowLayout> layout;
    // What the controller takes for now; the system clock when empty.
    DayStore::Clock clock;
    // Start-up reads the shown day ahead while the windows are built, as main does.
    bool readAhead = false;

    static Bundle bundle() { return Bundle(QStringLiteral(ND_FIXTURES "/diary")); }
    QString storePath() const { return dir.filePath(QStringLiteral("diary.sqlite3")); }

    // Opens the store (with what a previous start left in it) and runs start-up.
    AppDelegate &start()
    {
        stop();
        store = std::make_unique<Preferences>(storePath());
        store->open();
        make();
        if (clock)
            controller->dayStore()->setClock(clock);
        controller->applicationDidFinishLaunching();
        return *controller;
    }

    // A controller on the store as it is, with its window layout, not started.
    AppDelegate &make()
    {
        stop();
        controller = std::make_unique<AppDelegate>(store.get(), bundle());
        if (readAhead)
            controller->readShownDayAhead();
        layout = std::make_unique<WindowLayout>(controller.get());
        return *controller;
    }

    // The layout goes first, as in main: its windows closing still reach the controller.
    void stop()
    {
        layout.reset();
        controller.reset();
    }

    // Quits the running controller and starts a new one on the same store.
    AppDelegate &restart()
    {
        controller->applicationWillTerminate();
        return start();
    }

    // What another process would read from the file now.
    QCborValue onDisk(const QString &key) const
    {
        Preferences other(storePath());
        other.open();
        return other.objectForKey(key);
    }

    void add(const QStringList &names)
    {
        for (const QString &name : names)
            controller->addFoodPriv(std::make_unique<Food>(name, bundle()));
        // As the callers of addFoodPriv do after their last addition.
        controller->logModel()->reloadData();
        controller->nutrientModel()->reloadData();
    }

    void select(const QList<int> &rows)
    {
        QTableView *table = controller->logtable;
        QItemSelection selection;
        for (int row : rows)
            selection.select(
                table->model()->index(row, 0), table->model()->index(row, table->model()->columnCount() - 1));
        table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    QStringList names() const
    {
        QStringList list;
        for (const auto &food : controller->foods)
            list.append(food->name());
        return list;
    }

    // The names in a stored day record.
    static QStringList recordNames(const QCborValue &record)
    {
        QStringList list;
        for (const QCborValue &blob : record.toArray()) {
            auto food = Food::initWithCoder(blob.toByteArray(), bundle());
            list.append(food ? food->name() : QStringLiteral("?"));
        }
        return list;
    }
};
