// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/UnitPopupDelegate.h"

#include "views/MenuItemUnit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <algorithm>

// Draws the unit column as a combo box and runs a short-lived menu when a row is clicked. The
// painted text comes from the model's display role, so painting and sizing need no menu. A
// left-button release in an enabled cell reaches openMenu(), which creates a UnitPopupCell, lets
// the hook fill it, announces the menu, runs it and then discards the cell. The cell owns its
// actions as QObject children, while its QMenu only lists them.
UnitPopupCell::UnitPopupCell(QObject *parent)
    : QObject(parent)
{
}

void UnitPopupCell::removeAllItems()
{
    // actions() returns a list by value, so removing entries from the menu does not disturb this
    // loop.
    const QList<QAction *> items = m_menu.actions();
    for (QAction *item : items) {
        m_menu.removeAction(item);
        // An action that was given another parent after addItem() is left to that parent.
        if (item->parent() == this)
            delete item;
    }
    m_selected = -1;
}

void UnitPopupCell::addItem(QAction *item)
{
    if (!item)
        return;
    // QMenu::addAction(QAction *) takes no ownership, so the cell becomes the parent and the
    // action is deleted with it at the latest.
    item->setParent(this);
    m_menu.addAction(item);
}

MenuItemUnit *UnitPopupCell::addUnit(const QString &label, const QString &shown, int row, int idx, float grams)
{
    auto *item = new MenuItemUnit(shown, this);
    item->setLabel(label);
    item->setTag(row);
    item->setIdx(idx);
    item->setWeight(grams);
    addItem(item);
    return item;
}

int UnitPopupCell::numberOfItems() const
{
    return int(m_menu.actions().size());
}

void UnitPopupCell::selectItemAtIndex(int index)
{
    // The range is checked against the items present now, so the items have to be added first.
    // With three items, 2 is accepted, while 3 or a negative index means no selection.
    m_selected = index >= 0 && index < numberOfItems() ? index : -1;
}

QString UnitPopupCell::titleOfSelectedItem() const
{
    const QList<QAction *> items = m_menu.actions();
    // Checked again because menu() lets callers remove actions without m_selected being updated.
    if (m_selected < 0 || m_selected >= items.size())
        return {};
    return items.at(m_selected)->text();
}

UnitPopupDelegate::UnitPopupDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

static QStyle *styleFor(const QWidget *widget)
{
    return widget ? widget->style() : QApplication::style();
}

// Painting, text geometry and size hint all build their option here, so the style measures the
// same kind of control that it draws.
static QStyleOptionComboBox comboOption(const QStyleOptionViewItem &option, const QString &text)
{
    QStyleOptionComboBox combo;
    combo.rect = option.rect;
    combo.state = option.state;
    combo.direction = option.direction;
    combo.palette = option.palette;
    combo.fontMetrics = option.fontMetrics;
    combo.styleObject = nullptr;
    combo.currentText = text;
    combo.frame = true;
    combo.editable = false;
    return combo;
}

void UnitPopupDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QWidget *widget = option.widget;
    QStyle *style = styleFor(widget);

    painter->save();

    // The item panel first, so that a selected row's highlight runs on behind the button.
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);

    const QStyleOptionComboBox combo = comboOption(option, index.data(Qt::DisplayRole).toString());
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::ButtonText));
    // The complex control draws the frame and arrow but not the text. The label has to follow it,
    // or the button would cover the text.
    style->drawComplexControl(QStyle::CC_ComboBox, &combo, painter, widget);
    style->drawControl(QStyle::CE_ComboBoxLabel, &combo, painter, widget);

    painter->restore();
}

QRect UnitPopupDelegate::textRect(const QStyleOptionViewItem &option) const
{
    const QStyleOptionComboBox combo = comboOption(option, {});
    return styleFor(option.widget)
        ->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField, option.widget);
}

QSize UnitPopupDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(option.font);
    const QStyleOptionComboBox combo = comboOption(option, text);
    const QSize content(metrics.horizontalAdvance(text), metrics.height());
    const QSize size = styleFor(option.widget)->sizeFromContents(QStyle::CT_ComboBox, &combo, content, option.widget);
    // The height is the larger of the two: a combo box of 22 pixels in a row that the base class
    // makes 25 high gives 25.
    return { size.width(), std::max(size.height(), base.height()) };
}

void UnitPopupDelegate::openMenu(QWidget *view, const QRect &cellRect, int row)
{
    auto *cell = new UnitPopupCell(this);
    if (m_willDisplayCell)
        m_willDisplayCell(cell, row);

    QMenu *menu = cell->menu();
    for (QAction *action : menu->actions()) {
        if (auto *item = qobject_cast<MenuItemUnit *>(action))
            item->showWeight();
    }
    // Read only after the hook has run, since the hook is what adds the items and selects one.
    const int selected = cell->indexOfSelectedItem();
    if (selected >= 0)
        menu->setActiveAction(menu->actions().at(selected));

    // Sent while the menu is filled but not yet shown, and before the check for emptiness, so a
    // directly connected slot still sees and can alter what opens.
    emit menuAboutToOpen(menu);
    // exec() blocks until the menu closes. An empty menu is skipped, and without a view the
    // rectangle is taken as global coordinates.
    if (!menu->isEmpty())
        menu->exec(view ? view->mapToGlobal(cellRect.bottomLeft()) : cellRect.bottomLeft());

    // The chosen item's handler may still be running up the stack.
    cell->deleteLater();
}

bool UnitPopupDelegate::editorEvent(
    QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!(index.flags() & Qt::ItemIsEnabled))
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    // An item view hands its delegate rectangles in the coordinates of its viewport.
    auto *widget = const_cast<QWidget *>(option.widget);
    // openMenu() maps the rectangle from this widget to the screen, so the view itself would place
    // the menu off by its headers and frame.
    if (auto *itemView = qobject_cast<QAbstractItemView *>(widget))
        widget = itemView->viewport();

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            break;
        // Press and double click are consumed without effect; the menu opens on the release alone.
        if (event->type() == QEvent::MouseButtonRelease)
            openMenu(widget, option.rect, index.row());
        return true;
    }
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
