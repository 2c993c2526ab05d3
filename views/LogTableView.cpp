// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/LogTableView.h"

#include "views/AmountEditDelegate.h"
#include "views/UnitPopupDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

LogTableView::LogTableView(QWidget *parent)
    : QTableView(parent)
{
    // Tab moves on to the window's next control instead of walking the cells.
    setTabKeyNavigation(false);
}

void LogTableView::setUnitColumn(int column, UnitPopupDelegate *delegate)
{
    m_unitColumn = column;
    m_unitDelegate = delegate;
    setItemDelegateForColumn(column, delegate);
}

void LogTableView::setAmountColumn(int column)
{
    setItemDelegateForColumn(column, new AmountEditDelegate(this));
}

void LogTableView::openUnitMenu(const QModelIndex &index)
{
    if (!index.isValid() || !m_unitDelegate)
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_unitDelegate->openMenu(viewport(), visualRect(index), index.row());
}

void LogTableView::sizeColumns(int nameColumn, int amountColumn, int energyColumn)
{
    QHeaderView *header = horizontalHeader();
    header->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    const QFontMetrics metrics = fontMetrics();
    header->resizeSection(amountColumn, metrics.horizontalAdvance(u"00000.00"_qs) + 20);
    if (m_unitColumn >= 0)
        header->resizeSection(m_unitColumn, metrics.horizontalAdvance(u"1 cup, chopped or diced"_qs) + 44);
    header->resizeSection(energyColumn, metrics.horizontalAdvance(u"00000"_qs) + 20);
    verticalHeader()->setDefaultSectionSize(metrics.height() + 10);
}

bool LogTableView::startsEdit(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return text.size() == 1 && (text.at(0).isDigit() || text.at(0) == u'.' || text.at(0) == u'-');
}

void LogTableView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    // A Return that an amount editor passed on while it commits reaches the view too: only its own keys count. The
    // window need not be active: without a window manager its keys still come, as text, to its focus widget.
    const QWidget *focus = window()->focusWidget();
    if ((focus && focus != this) || !current.isValid() || state() == EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool command = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !modifiers;
    const bool opens = (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)
        || (event->key() == Qt::Key_F4 && !modifiers) || (event->key() == Qt::Key_Space && !modifiers);
    if (current.column() == m_unitColumn && (enter || opens)) {
        openUnitMenu(current);
        return;
    }
    if (enter && (current.flags() & Qt::ItemIsEditable)) {
        edit(current);
        return;
    }

    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Space selects and Ctrl+Space adds to or takes from the selection, as in every Qt view; neither edits.
        selectionModel()->select(current, selectionCommand(current, event));
        event->accept();
        return;
    case Qt::Key_F2:
        if (!command)
            break;
        event->ignore();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QTableView::keyPressEvent(event);
        return;
    default:
        break;
    }

    // A key with Ctrl, Alt or Meta is a command for the window: where it reaches the view as text (when the window
    // was not active to take it as a shortcut), it never starts an edit.
    if (command) {
        if (event->matches(QKeySequence::SelectAll))
            QTableView::keyPressEvent(event);
        else
            event->ignore();
        return;
    }
    // Only what can begin a number starts an edit, and then stands in the editor; other text finds a row.
    if (!event->text().isEmpty() && event->text().at(0).isPrint() && !startsEdit(event)) {
        keyboardSearch(event->text());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void LogTableView::mousePressEvent(QMouseEvent *event)
{
    // The unit cell takes the press for its menu, so the row is selected here, before the delegate sees it.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == m_unitColumn)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTableView::mousePressEvent(event);
}
