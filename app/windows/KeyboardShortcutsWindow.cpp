// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/KeyboardShortcutsWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

// Builds a dialog that lists key combinations beside what they do, in a read-only table of two
// columns. The static rows() holds the texts as pairs, and the constructor makes one table row
// from each pair, so a new shortcut needs only a new pair. Row heights depend on the width left to
// the wrapped second column, so they are worked out in the constructor, again when a header
// section changes size, and once more after each show event. Closing runs through reject(), after
// which finished hands activation back to the parent window.
QList<std::pair<QString, QString>> KeyboardShortcutsWindow::rows()
{
    // One row a key or a set of keys, with what it does: the table is data, so its rows look alike.
    return {
        { tr("Ctrl+N"),
            tr("Add Food…: type to search the catalogue, Up/Down to pick (the food's values show beside the list), "
               "Return to add, Escape to cancel; an empty search starts with the foods of the last 30 days; the new "
               "entry's amount is then current, ready to type") },
        { tr("Ctrl+Shift+N, Ctrl+Shift+R"), tr("New Food…, New Recipe…") },
        { tr("Return, F2, or a digit, . or -"),
            tr("on an amount: change it (a typed digit starts the new amount); Return keeps it, Escape leaves it") },
        { tr("Space, F4 or Alt+Down"), tr("on a unit: open its menu, which shows each unit's weight") },
        { tr("Space, Ctrl+Space"),
            tr("elsewhere in the log: select the row, add it to or take it from the selection (never an edit)") },
        { tr("Shift+Up/Down, Ctrl+A"), tr("select several entries, all of them") },
        { tr("Delete"), tr("remove the selected entries (while the day's log has the focus)") },
        { tr("Ctrl+X, Ctrl+C, Ctrl+V"),
            tr("cut, copy and paste entries, also between days; cut and copy also put them on the clipboard as text "
               "(name, amount, unit, grams, kcal, tab-separated) for a spreadsheet or a message") },
        { tr("Ctrl+C on the summary, or its Copy (right-click)"),
            tr("the figures it shows, as text: amount, unit, daily value and percentage of each nutrient") },
        { tr("Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y"),
            tr("undo and redo any change of the diary, of any day, back to the start of the run") },
        { tr("Ctrl+T"), tr("show today") },
        { tr("Alt+Left, Alt+Right"), tr("previous and next day (an amount being typed is kept)") },
        { tr("Ctrl+G"),
            tr("Go to Date…: type the day as you write it (2026-11-10, 10.11.2026, 10/11, 10 Nov, Nov 10, yesterday, "
               "-3 "
               "for three days back, +2), the day it will show is written beside it; Return shows it") },
        { tr("Tab, Shift+Tab"),
            tr("move between the date, the weight, the note, the day buttons, the log, the summary, Add Food and "
               "Remove; Tab leaves every table") },
        { tr("Alt and the underlined letter"), tr("press that button or open that menu, in every window") },
        { tr("F5"), tr("refresh the nutrient totals") },
        { tr("Ctrl+,"), tr("Preferences…: daily values, percentages or amounts, the day shown at start") },
        { tr("Ctrl+H"), tr("History…: nutrients over the last 7, 30, 90 or 365 days or chosen days") },
        { tr("Ctrl+R"),
            tr("Foods Rich In…: foods ranked by the summary's current nutrient, with what the day still lacks") },
        { tr("Ctrl+Q"), tr("quit (Ctrl+Q, Ctrl+H and Ctrl+, work from the history and shortcuts windows too)") },
        { tr("F1"), tr("Help ▸ Keyboard Shortcuts: this table, in the program") },
    };
}

KeyboardShortcutsWindow::KeyboardShortcutsWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("keyboardShortcutsWindow"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    auto *layout = new QVBoxLayout(this);
    // Taken once, so that the row count given to the table and the texts read in the loop come
    // from the same list.
    const QList<std::pair<QString, QString>> keys = rows();
    auto *table = new QTableWidget(int(keys.size()), 2, this);
    // Kept for showEvent(). The dialog owns the table as its parent, so this pointer is not
    // deleted by hand.
    m_table = table;
    table->setObjectName(QStringLiteral("shortcutsTable"));
    table->setAccessibleName(tr("Keyboard shortcuts"));
    table->setHorizontalHeaderLabels({ tr("Keys"), tr("Does") });
    table->verticalHeader()->hide();
    // Items of a QTableWidget are editable unless told otherwise; without this a double click
    // would open an editor over a text.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Up and Down read the rows; Tab goes on to Close.
    table->setTabKeyNavigation(false);
    // Wrapping and the missing scroll bar belong together: a long text goes on to further lines,
    // since nothing could scroll to a part that ran past the right edge.
    table->setWordWrap(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < keys.size(); ++row) {
        auto *key = new QTableWidgetItem(keys.at(row).first);
        // font() gives a copy, so the changed font has to be set back on the item.
        QFont bold = key->font();
        bold.setBold(true);
        key->setFont(bold);
        // The table takes ownership of both items here.
        table->setItem(row, 0, key);
        table->setItem(row, 1, new QTableWidgetItem(keys.at(row).second));
    }
    // This measures the bold texts, so it comes after the loop that fills them in. The last column
    // then stretches over the width that the keys leave.
    table->resizeColumnToContents(0);
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);

    auto *buttons = new QDialogButtonBox(this);
    // The reject role makes the box emit rejected on a click, so the button ends the dialog in the
    // same way as Escape does.
    QPushButton *close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Set before the first pass over the row heights. The layout may not have handed this width to
    // the table yet, which is why showEvent() asks for another pass.
    resize(760, 560);
    // Rows take the height their wrapped text needs at the width the window opens with, and again at every width.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, table, &QTableView::resizeRowsToContents);
    table->resizeRowsToContents();
    // Without a window manager nothing else makes the main window active again, and its shortcuts would not reach it.
    if (parent)
        connect(this, &QDialog::finished, parent, [parent] { parent->activateWindow(); });
}

void KeyboardShortcutsWindow::showEvent(QShowEvent *event)
{
    // The zero timer below runs only after this event has been handled. With the table as its
    // context, the call is dropped if the window is destroyed first.
    QDialog::showEvent(event);
    // The wrapped texts' heights are known once the window has its width.
    QTimer::singleShot(0, m_table, &QTableView::resizeRowsToContents);
}
