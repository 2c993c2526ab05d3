// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/LogTableView.h"

#include "views/UnitPopupDelegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

LogTableView::LogTableView(QWidget *parent)
    : QTableView(parent)
{
}

void LogTableView::setUnitColumn(int column, UnitPopupDelegate *delegate)
{
    m_unitColumn = column;
    m_unitDelegate = delegate;
    setItemDelegateForColumn(column, delegate);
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

void LogTableView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    // A Return that an amount editor passed on while it commits reaches the view too: only its own keys count.
    if (!hasFocus() || !current.isValid() || state() == EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier);
    const bool opens = (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier)
        || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)
        || (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier);
    if (current.column() == m_unitColumn && (enter || opens)) {
        openUnitMenu(current);
        return;
    }
    if (enter && (current.flags() & Qt::ItemIsEditable)) {
        edit(current);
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
