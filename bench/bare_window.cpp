// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start-up: a bare Qt program showing a main window with a 61-row table, probed like the program.
#include "bench/PaintProbe.h"

#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *table = new QTableWidget(61, 2, &window);
    for (int row = 0; row < 61; ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("Nutrient %1").arg(row)));
        table->setItem(row, 1, new QTableWidgetItem(QString::number(row * 1.5, 'f', 1)));
    }
    table->horizontalHeader()->setStretchLastSection(true);
    window.setCentralWidget(table);
    window.resize(1080, 700);
    new PaintProbe(&window);
    window.show();
    return app.exec();
}
