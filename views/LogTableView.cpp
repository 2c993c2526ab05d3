// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/LogTableView.h"

#include "views/AmountEditDelegate.h"
#include "views/StaticTextDelegate.h"
#include "views/UnitPopupDelegate.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QToolTip>
#include <algorithm>

LogTableView::LogTableView(QWidget *parent)
    : QTableView(parent)
{
    // Tab moves on to the window's next control instead of walking the cells.
    setTabKeyNavigation(false);
    // An edit repaints its row: the row's texts are drawn as laid out before, not shaped again.
    setItemDelegate(new StaticTextDelegate(this));
    m_emptyText = tr("Press Ctrl+N or click Add Food to log what you ate");
}

void LogTableView::setEmptyText(const QString &text, const QString &note)
{
    m_emptyText = text;
    m_emptyNote = note;
    viewport()->update();
}

void LogTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (!model() || model()->rowCount(rootIndex()) > 0 || m_emptyText.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect area = viewport()->rect().adjusted(12, 12, -12, -12);
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    QFont noteFont = font();
    noteFont.setPointSizeF(noteFont.pointSizeF() * 0.85);
    const QRect textRect = painter.fontMetrics().boundingRect(area, flags, m_emptyText);
    const QRect noteRect
        = m_emptyNote.isEmpty() ? QRect() : QFontMetrics(noteFont).boundingRect(area, flags, m_emptyNote);
    const int gap = m_emptyNote.isEmpty() ? 0 : painter.fontMetrics().height() / 2;
    // The two together in the middle of the log, as far down as the first rows would be seen.
    int top = area.top() + std::max(0, (area.height() - textRect.height() - gap - noteRect.height()) / 3);
    painter.drawText(QRect(area.left(), top, area.width(), textRect.height()), flags, m_emptyText);
    if (!m_emptyNote.isEmpty()) {
        top += textRect.height() + gap;
        painter.setFont(noteFont);
        painter.drawText(QRect(area.left(), top, area.width(), noteRect.height()), flags, m_emptyNote);
    }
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
    m_nameColumn = nameColumn;
    QHeaderView *header = horizontalHeader();
    header->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    const QFontMetrics metrics = fontMetrics();
    header->resizeSection(amountColumn, metrics.horizontalAdvance(u"00000.00"_qs) + 20);
    header->resizeSection(energyColumn, metrics.horizontalAdvance(u"00000"_qs) + 20);
    verticalHeader()->setDefaultSectionSize(metrics.height() + 10);
    fitColumns();
}

void LogTableView::fitColumns()
{
    if (!model() || m_unitColumn < 0 || m_nameColumn < 0 || !m_unitDelegate)
        return;
    QHeaderView *header = horizontalHeader();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int unit = header->fontMetrics().horizontalAdvance(model()->headerData(m_unitColumn, Qt::Horizontal).toString())
        + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The pop-up's width follows its text alone: a long day has few unit names to measure, each measured once.
    QSet<QString> measured;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, m_unitColumn);
        const QString text = index.data(Qt::DisplayRole).toString();
        if (measured.contains(text))
            continue;
        measured.insert(text);
        unit = std::max(unit, m_unitDelegate->sizeHint(option, index).width());
    }
    int others = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (column != m_unitColumn && column != m_nameColumn && !header->isSectionHidden(column))
            others += header->sectionSize(column);
    }
    // What is left for the name and the unit is shared so that the name column keeps at least half.
    const int room = viewport()->width() - others;
    header->resizeSection(m_unitColumn, std::max(std::min(unit, room / 2), header->minimumSectionSize()));
}

void LogTableView::setModel(QAbstractItemModel *model)
{
    if (this->model())
        disconnect(this->model(), nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &LogTableView::fitColumns);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &LogTableView::fitColumns);
    connect(model, &QAbstractItemModel::dataChanged, this, &LogTableView::fitColumns);
    connect(model, &QAbstractItemModel::modelReset, this, &LogTableView::fitColumns);
}

void LogTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

bool LogTableView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
        return QTableView::viewportEvent(event);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = visualRect(index);
    int room = cell.width() - 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (index.column() == m_unitColumn && m_unitDelegate) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = cell;
        room = m_unitDelegate->textRect(option).width();
    }
    if (!text.isEmpty() && fontMetrics().horizontalAdvance(text) > room)
        QToolTip::showText(help->globalPos(), text, viewport(), cell);
    else
        QToolTip::hideText();
    return true;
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
