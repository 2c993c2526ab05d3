// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the history window over four months of a made-up but realistic diary, in a light and a dark palette.
//   history-screenshot OUTPUT.png [light|dark] [nutrient...]
// Runs on any platform plugin (offscreen will do); the store lies in a temporary folder.
#include "app/AppDelegate.h"
#include "app/WindowLayout.h"
#include "app/history/HistoryFeed.h"
#include "app/history/HistoryWindow.h"
#include "model/food/Food.h"
#include "model/store/Preferences.h"

#include "ui_HistoryWindow.h"

#include <QApplication>
#include <QCborArray>
#include <QMainWindow>
#include <QPalette>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const char *const foods[] = {
    "Cereals, oats, regular and quick, not fortified, dry",
    "Bananas, raw",
    "Bread, whole-wheat, commercially prepared",
    "Cheese, cheddar",
    "Apples, raw, with skin",
    "Chicken, broilers or fryers, breast, meat only, cooked, roasted",
    "Rice, brown, long-grain, cooked",
    "Broccoli, cooked, boiled, drained, without salt",
    "Oil, olive, salad or cooking",
    "Yogurt, plain, low fat, 12 grams protein per 8 ounce",
    "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D",
    "Fish, salmon, Atlantic, farmed, cooked, dry heat",
    "Egg, whole, cooked, hard-boiled",
    "Spinach, raw",
    "Lentils, mature seeds, cooked, boiled, without salt",
    "Orange juice, raw",
    "Tomatoes, red, ripe, raw, year round average",
    "Nuts, almonds",
};
// Pairs with foods by index, so cheddar at 3 weighs 30 and olive oil at 8 weighs 12. A food added
// above needs its weight here too, since main takes the index range from foods alone.
const float grams[] = { 60, 120, 70, 30, 180, 140, 180, 120, 12, 150, 250, 130, 50, 60, 160, 200, 120, 25 };

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x26, 0x26, 0x29));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x38));
    p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x55));
    p.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x38));
    p.setColor(QPalette::ToolTipText, QColor(0xe6, 0xe6, 0xe6));
    // Setting a role without a group fills all three groups, so these greys for disabled text must
    // come after the general colours or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    // Built before the arguments are counted, because Qt takes its own options, such as -platform
    // offscreen, out of argc and argv.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: history-screenshot OUTPUT.png [light|dark] [nutrient...]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    // Fusion paints from the palette on every platform, where a native style may ignore parts of
    // it.
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_qs));
    if (argc > 2 && qstrcmp(argv[2], "dark") == 0)
        QApplication::setPalette(darkPalette());

    // Declared before the store, so it is destroyed after it and the folder is removed only once
    // the store object is gone.
    QTemporaryDir dir;
    Preferences store(dir.filePath(u"diary.sqlite3"_qs));
    store.open();
    const QDate today = QDate::currentDate();
    QList<std::pair<QString, QCborValue>> days;
    // Runs oldest first and stops at yesterday. The skip test drops 3, 5, 14, 22 and 25 days ago
    // and so on, leaving 101 records of 119.
    for (int back = 119; back >= 1; --back) {
        // A day now and then without anything logged.
        if (back % 11 == 3 || back % 17 == 5)
            continue;
        QCborArray record;
        for (int k = 0; k < 9; ++k) {
            // Depends only on back and k, so the picks repeat from run to run. For back 119 and k
            // 0 it is (595 + 0 + 17 * 3) % 18 = 16, tomatoes. As 7 and 18 share no factor, the
            // nine picks of a day differ; a list of 14 foods would repeat the first at k = 2.
            const int f = (back * 5 + k * 7 + (back / 7) * 3) % int(std::size(foods));
            Food food(QString::fromUtf8(foods[f]), Bundle::mainBundle());
            // Scales the portion by 0.70 to 1.29. For back 119 and k 0, 1547 % 60 is 47, so 120 g
            // becomes about 140 g.
            food.setCuramount(grams[f] * (0.7f + float((back * 13 + k * 29) % 60) / 100.0f));
            record.append(food.encodeWithCoder());
        }
        days.append({ today.addDays(-back).toString(u"yyyy_MM_dd"_qs), record });
    }
    store.setObjectsForKeys(days);

    AppDelegate controller(&store, Bundle::mainBundle());
    WindowLayout layout(&controller);
    HistoryWindow::install(HistoryFeed::of(controller, Bundle::mainBundle()));
    controller.applicationDidFinishLaunching();
    controller.window()->show();
    auto *history = new HistoryWindow(HistoryFeed::of(controller, Bundle::mainBundle()), controller.window());
    history->resize(1280, 680);
    history->setPeriod(HistoryWindow::Last90);
    QList<int> nutrients;
    for (int i = 3; i < argc; ++i)
        nutrients.append(NutrientTable::names().indexOf(QString::fromLocal8Bit(argv[i])));
    history->chartNutrients(nutrients.isEmpty() ? QList<int> { 0, 3, 12 } : nutrients);
    history->show();
    history->ui()->chart->setFocus();

    // The picture waits 800 ms inside the event loop, so that pending layout and paint events are
    // handled first. Capturing main's locals by reference works because exec() returns only after
    // quit().
    QTimer::singleShot(800, &app, [&] {
        history->grab().save(output, "PNG");
        controller.applicationWillTerminate();
        app.quit();
    });
    return app.exec();
}
