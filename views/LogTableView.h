// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

class UnitPopupDelegate;

// The day's log. It owns its keys and clicks: Return, Enter, F4, Alt+Down and Space open a unit cell's menu; Return,
// F2 or a digit, a point or a minus sign edits an amount; elsewhere Space selects and Ctrl+Space toggles the row;
// a key with Ctrl, Alt or Meta never edits; Tab leaves the table; a click on a unit cell selects its row before the
// menu opens.
class LogTableView : public QTableView
{
    Q_OBJECT
public:
    explicit LogTableView(QWidget *parent = nullptr);

    // The unit column and the delegate that shows its menus.
    void setUnitColumn(int column, UnitPopupDelegate *delegate);
    int unitColumn() const { return m_unitColumn; }
    // The amount column, whose editor the view provides.
    void setAmountColumn(int column);

    // Makes the row current and selected alone, and opens the menu of its unit cell; returns once it closed.
    void openUnitMenu(const QModelIndex &index);

    // Widths from the font, so that a larger font or a high-DPI screen keeps typical contents whole; the unit column
    // then follows the longest unit shown, and the name column takes the rest, never less than the unit column.
    void sizeColumns(int nameColumn, int amountColumn, int energyColumn);
    void fitColumns();

    void setModel(QAbstractItemModel *model) override;

    // What an empty log says in its middle: what to do, and below it, smaller, a note (such as where the diary lives).
    void setEmptyText(const QString &text, const QString &note = QString());
    QString emptyText() const { return m_emptyText; }
    QString emptyNote() const { return m_emptyNote; }

    // Whether a key typed on an editable cell starts its edit, standing in the editor: a digit, a point or a minus
    // sign, without Ctrl, Alt or Meta.
    static bool startsEdit(const QKeyEvent *event);
    // Whether an amount is being typed: an editor is open in the log.
    bool isEditing() const { return state() == EditingState; }

protected:
    // The log owns its keys and clicks, as each view class here does (HistoryChart the chart's).
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A name or unit cut by its column shows whole in the tool tip.
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_unitColumn = -1;
    int m_nameColumn = -1;
    UnitPopupDelegate *m_unitDelegate = nullptr;
    QString m_emptyText;
    QString m_emptyNote;
};
