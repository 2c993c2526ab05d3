// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/actions/EditActions.h"

#include "app/AppDelegate.h"
#include "model/day/ClipboardText.h"
#include "model/food/NutrientTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

// Routes the edit commands by keyboard focus: a focused line edit takes them itself, and otherwise
// they reach the log through the controller. Cut and copy share clipboardCommand(), which is told
// the controller's method to call and whether this is a copy; paste needs only the focus test. The
// summary's own Copy and a copy made while the summary has the focus both end in summaryText().
EditActions::EditActions(
    AppDelegate *controller, QAction *cut, QAction *copy, QAction *paste, const QLabel *caption, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_caption(caption)
    , m_copySummary(new QAction(tr("&Copy"), controller->nutrienttable))
{
    connect(cut, &QAction::triggered, this, [this] { clipboardCommand(&AppDelegate::cut, false); });
    connect(copy, &QAction::triggered, this, [this] { clipboardCommand(&AppDelegate::copy, true); });
    connect(paste, &QAction::triggered, this, [this] {
        if (auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            edit->paste();
        else
            m_controller->paste();
    });
    m_copySummary->setObjectName(u"actionCopySummary"_qs);
    controller->nutrienttable->addAction(m_copySummary);
    connect(m_copySummary, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(summaryText()); });
}

void EditActions::clipboardCommand(void (AppDelegate::*onLog)(), bool copy)
{
    AppDelegate *c = m_controller;
    QWidget *focus = QApplication::focusWidget();
    if (auto *edit = qobject_cast<QLineEdit *>(focus)) {
        copy ? edit->copy() : edit->cut();
        return;
    }
    if (copy && focus == c->nutrienttable) {
        QGuiApplication::clipboard()->setText(summaryText());
        return;
    }
    // Collected before the log's command runs, since a cut may take these rows away and the
    // indexes would then name other entries.
    QList<ClipboardText::Entry> entries;
    for (int row : c->selectedRowIndexes()) {
        // The cast turns a negative row into a huge number, so this one comparison drops rows off
        // either end.
        if (size_t(row) < c->foods.size())
            entries.append(ClipboardText::entryOf(*c->foods[size_t(row)]));
    }
    (c->*onLog)();
    if (!entries.isEmpty())
        QGuiApplication::clipboard()->setText(ClipboardText::entries(entries));
}

QString EditActions::summaryText() const
{
    const AppDelegate &c = *m_controller;
    QList<ClipboardText::Nutrient> rows;
    for (int i = 0; i < NutrientTable::count; ++i)
        rows.append({ NutrientTable::name(i), c.shownAmount(i), NutrientTable::unit(i), c.rdas[size_t(i)] });
    // The day is the local one, written like 2024-03-09; an invalid date gives an empty string.
    const QString day = c.curdate.isValid() ? c.curdate.toLocalTime().date().toString(Qt::ISODate) : QString();
    return ClipboardText::summary(tr("%1, %2").arg(m_caption->text(), day), rows);
}
