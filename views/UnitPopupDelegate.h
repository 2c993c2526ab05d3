// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class MenuItemUnit;

// The pop-up cell of a log row's unit: a menu of unit items and the index of the one shown.
class UnitPopupCell : public QObject
{
    Q_OBJECT
public:
    explicit UnitPopupCell(QObject *parent = nullptr);

    QMenu *menu() { return &m_menu; }
    void removeAllItems();
    void addItem(QAction *item);
    // Appends the item of one unit: its stored label, the text a person reads ("½ cup" for "0 cup"), the log row it
    // belongs to, its position, and the weight in grams that the open menu shows beside it (0: none).
    MenuItemUnit *addUnit(const QString &label, const QString &shown, int row, int idx, float grams);
    int numberOfItems() const;
    void selectItemAtIndex(int index);
    int indexOfSelectedItem() const { return m_selected; }
    QString titleOfSelectedItem() const;

private:
    QMenu m_menu;
    int m_selected = -1;
};

// Draws the unit column like a pop-up button showing the cell's display text, and opens the row's unit menu on a
// click (the view decides which keys open it). willDisplayCell fills a fresh cell for a row when its menu opens, so
// the menu and its items exist only while it is open.
class UnitPopupDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using WillDisplayCell = std::function<void(UnitPopupCell *cell, int row)>;

    explicit UnitPopupDelegate(QObject *parent = nullptr);

    void setWillDisplayCell(WillDisplayCell hook) { m_willDisplayCell = std::move(hook); }

    // Fills a fresh cell for the row and opens its menu below cellRect, given in the coordinates of view (for an item
    // view, its viewport); returns once the menu closed.
    void openMenu(QWidget *view, const QRect &cellRect, int row);

    // Where the pop-up shows its text within the cell.
    QRect textRect(const QStyleOptionViewItem &option) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

signals:
    void menuAboutToOpen(QMenu *menu);

private:
    WillDisplayCell m_willDisplayCell;
};
