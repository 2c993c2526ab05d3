// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/FoodListDelegate.h"
#include "views/ItemRoles.h"
#include "views/LogTableView.h"
#include "views/MenuItemUnit.h"
#include "views/StaticTextDelegate.h"
#include "views/TextFieldCellRDA.h"
#include "views/UnitPopupDelegate.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// Checks the delegates and views by what they paint and by which menus they open. Most painting
// tests hand a delegate a style option and an image directly, without a view, and then count or
// read pixels; the list, the empty log and the menu tests show real widgets. init() refills the
// shared two-row model before each test, so tests may alter its texts and roles freely. A menu
// runs its own event loop while open, so the tests queue a timer just before it opens, and that
// timer does the typing and closing from inside.
constexpr int Width = 200;
constexpr int Height = 20;

// Fills in what a view would otherwise set for a cell. The state has neither selection nor focus,
// so no highlight or frame gets into the pixels that are counted.
QStyleOptionViewItem cellOption(const QRect &rect, const QPalette &palette = QApplication::palette())
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.palette = palette;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    return option;
}

// Paints one cell over the whole image and returns it. The fill stands for what lies below the
// cell and stays visible where the cell paints nothing.
QImage paintBar(TextFieldCellRDA &cell, const QModelIndex &index, const QColor &fill = Qt::white,
    const QPalette &palette = QApplication::palette())
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    cell.paint(&painter, cellOption(image.rect(), palette), index);
    return image;
}

// Pixels of the rectangle whose colour satisfies the predicate.
template <typename Pred> int countPixels(const QImage &image, const QRect &rect, Pred pred)
{
    int count = 0;
    // QRect's right() and bottom() are the last column and row inside it, so both loops include
    // them: a height of 20 gives y from 0 to 19.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += pred(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// All three channels must be low. The bar has red at 255 in every shade these tests expect over
// white, so it does not count as dark text.
bool isDark(const QColor &c)
{
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

// The limit of 180 lies just above the 178 that a half-full bar has in green and blue, so that bar
// does not pass for light text.
bool isLight(const QColor &c)
{
    return c.red() > 180 && c.green() > 180 && c.blue() > 180;
}

QPalette darkPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Text, QColor(235, 235, 235));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Window, QColor(30, 30, 30));
    return palette;
}

// A unit menu for a row, filled the way the controller fills it.
void fillUnits(UnitPopupCell *cell, int row, const QStringList &names, int selected)
{
    // Emptying first lets the same cell be filled again for another row without keeping the old
    // items.
    cell->removeAllItems();
    for (int k = 0; k < names.size(); ++k) {
        auto *item = new MenuItemUnit(names.at(k));
        // addItem() makes the cell the parent of the item, so removing the items or destroying the
        // cell frees it.
        item->setTag(row);
        item->setIdx(k);
        cell->addItem(item);
    }
    cell->selectItemAtIndex(selected);
}

} // namespace

class TestViews : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void barPixels_data();
    void barPixels();
    void barUnderBackground_data();
    void barUnderBackground();
    void textOnTop();
    void textAlignment();
    void darkPaletteText();
    void roleSetsPercentPerRow();

    void cellItems();
    void cellSelection_data();
    void cellSelection();

    void popupPaintsDisplayText();
    void openMenuChoosesItem();
    void keysOpenMenu_data();
    void keysOpenMenu();
    void viewOpensMenuAtCell_data();
    void viewOpensMenuAtCell();

    void foodListTagsStayInSight();
    void emptyLogSaysWhatToDo();
    void longTextIsElided_data();
    void longTextIsElided();

private:
    QStandardItemModel m_model;
};

// Qt Test calls this before each test function and each data row, so changes made to the model do
// not reach the next one. Column 0 holds "42 %" and "7 %", aligned right.
void TestViews::init()
{
    m_model.clear();
    m_model.setColumnCount(1);
    for (const char *text : { "42 %", "7 %" }) {
        auto *item = new QStandardItem(QString::fromLatin1(text));
        item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        m_model.appendRow(item);
    }
}

void TestViews::barPixels_data()
{
    QTest::addColumn<float>("percent");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("x");
    QTest::addColumn<QColor>("expected");

    // The shades match red laid over white with an opacity of 0.6 times the fraction, at most 1.
    // At 0.5 that is 0.3, leaving 255 * 0.7 = 178.5 in green and blue; at 1 it leaves 102, and at
    // 2 the product 1.2 is capped and leaves 0.
    const QColor white(255, 255, 255);
    const QColor half(255, 178, 178);
    const QColor full(255, 102, 102);
    const QColor red(255, 0, 0);

    QTest::addRow("0: left edge") << 0.0f << Width << 1 << white;
    QTest::addRow("0: middle") << 0.0f << Width << 100 << white;
    QTest::addRow("0.5: left edge") << 0.5f << Width << 0 << half;
    // Half of a 200 pixel cell ends the bar at 100. The columns 99 and 101 lie on either side, and
    // the boundary column itself is left out.
    QTest::addRow("0.5: inside the end") << 0.5f << Width << 99 << half;
    QTest::addRow("0.5: past the end") << 0.5f << Width << 101 << white;
    QTest::addRow("1: left edge") << 1.0f << Width << 0 << full;
    QTest::addRow("1: right edge") << 1.0f << Width << Width - 1 << full;
    QTest::addRow("2: left edge") << 2.0f << Width << 0 << red;
    QTest::addRow("2: right edge") << 2.0f << Width << Width - 1 << red;
    // The cell is 100 wide, so 1.5 takes the bar to 150, beyond the cell: 140 must be coloured and
    // 160 not. The bar is not clipped to its cell.
    QTest::addRow("1.5: past the cell") << 1.5f << Width / 2 << 140 << QColor(255, 25, 25);
    QTest::addRow("1.5: past the bar") << 1.5f << Width / 2 << 160 << white;
    // A negative fraction must paint nothing, not a bar running to the left or a colour computed
    // from it.
    QTest::addRow("negative: no bar") << -0.5f << Width << 1 << white;
}

void TestViews::barPixels()
{
    QFETCH(float, percent);
    QFETCH(int, cellWidth);
    QFETCH(int, x);
    QFETCH(QColor, expected);

    TextFieldCellRDA cell;
    cell.setPercent(percent);
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        cell.paint(&painter, cellOption(QRect(0, 0, cellWidth, Height)), m_model.index(0, 0));
    }

    // Top and bottom rows: clear of the vertically centred text.
    for (int y : { 0, Height - 1 }) {
        const QColor pixel = image.pixelColor(x, y);
        QCOMPARE(pixel.red(), expected.red());
        // Green and blue come from blending and may round either way, 178.5 to 178 or 179, so a
        // difference of one is allowed. Red is 255 in every expected colour and must match
        // exactly.
        QVERIFY2(qAbs(pixel.green() - expected.green()) <= 1, qPrintable(pixel.name()));
        QVERIFY2(qAbs(pixel.blue() - expected.blue()) <= 1, qPrintable(pixel.name()));
    }
}

void TestViews::barUnderBackground_data()
{
    QTest::addColumn<bool>("draws");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("pastBar");

    // A background colour is set but not switched on, so the image's white must still show past
    // the bar.
    QTest::addRow("off") << false << QColor(Qt::blue) << QColor(Qt::white);
    QTest::addRow("transparent") << true << QColor(Qt::transparent) << QColor(Qt::white);
    QTest::addRow("opaque") << true << QColor(Qt::blue) << QColor(Qt::blue);
}

void TestViews::barUnderBackground()
{
    QFETCH(bool, draws);
    QFETCH(QColor, background);
    QFETCH(QColor, pastBar);

    TextFieldCellRDA cell;
    cell.setPercent(0.5f);
    cell.setDrawsBackground(draws);
    cell.setBackgroundColor(background);
    const QImage image = paintBar(cell, m_model.index(0, 0));

    // These are the bar's values over white. If the blue background showed through a bar of
    // opacity 0.3, red would be about 76 and green 0, so the bar's part must not be blended with
    // it.
    QCOMPARE(image.pixelColor(10, 0).red(), 255);
    QVERIFY(qAbs(image.pixelColor(10, 0).green() - 178) <= 1);
    // The bar ends at 100, so column 150 shows what is painted beside it: the background if it is
    // drawn and opaque, otherwise white.
    QCOMPARE(image.pixelColor(150, 0), pastBar);
}

void TestViews::textOnTop()
{
    TextFieldCellRDA cell;
    // No bar, a full pale one and a solid red one; the text must stay readable over each.
    for (float percent : { 0.0f, 1.0f, 2.0f }) {
        cell.setPercent(percent);
        const QImage image = paintBar(cell, m_model.index(0, 0));
        QVERIFY2(countPixels(image, image.rect(), isDark) > 5, qPrintable(QString::number(percent)));
    }
}

void TestViews::textAlignment()
{
    TextFieldCellRDA cell;
    // A full bar puts the same colour behind both halves, so the counts differ by the text alone.
    cell.setPercent(1.0f);
    const QRect left(0, 0, Width / 2, Height);
    const QRect right(Width / 2, 0, Width / 2, Height);

    QImage image = paintBar(cell, m_model.index(0, 0));
    QCOMPARE(countPixels(image, left, isDark), 0);
    QVERIFY(countPixels(image, right, isDark) > 5);

    // Alignment is read from the model at each paint, so the same cell must now move the text to
    // the other half.
    m_model.setData(m_model.index(0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    image = paintBar(cell, m_model.index(0, 0));
    QVERIFY(countPixels(image, left, isDark) > 5);
    QCOMPARE(countPixels(image, right, isDark), 0);
}

void TestViews::darkPaletteText()
{
    const QColor base(30, 30, 30);
    const QRect barPart(0, 0, Width / 2, Height);
    const QRect restPart(Width / 2, 0, Width / 2, Height);
    // Forty wide letters overflow the cell, so there is text both over the bar and past its end.
    m_model.setData(m_model.index(0, 0), QString(40, QLatin1Char('W')));
    m_model.setData(m_model.index(0, 0), int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    TextFieldCellRDA cell;

    // Without a bar the text keeps its light colour.
    QImage image = paintBar(cell, m_model.index(0, 0), base, darkPalette());
    QVERIFY(countPixels(image, image.rect(), isLight) > 5);

    // Over the bar it is dark; past the bar's end it stays light on the dark base.
    cell.setPercent(0.5f);
    image = paintBar(cell, m_model.index(0, 0), base, darkPalette());
    QVERIFY(countPixels(image, barPart, isDark) > 5);
    // Light text has a green of 235 in this palette, so any green above 200 in the bar's part
    // would be a letter left in the light colour.
    QCOMPARE(countPixels(image, barPart, [](const QColor &c) { return c.green() > 200; }), 0);
    QVERIFY(countPixels(image, restPart, isLight) > 5);
}

void TestViews::roleSetsPercentPerRow()
{
    TextFieldCellRDA cell;
    // The row's role wins over the cell's own fraction.
    cell.setPercent(0.5f);
    m_model.setData(m_model.index(0, 0), 0.25f, ItemRole::Fraction);
    m_model.setData(m_model.index(1, 0), 0.75f, ItemRole::Fraction);

    // The second row is painted first with the same cell, so a fraction kept from one row would
    // show up in the other.
    const QImage second = paintBar(cell, m_model.index(1, 0));
    const QImage first = paintBar(cell, m_model.index(0, 0));

    const QColor white(Qt::white);
    // A quarter of 200 ends the first bar at 50 and three quarters end the second at 150; each is
    // probed two pixels to either side. The cell's own 0.5 would end both at 100.
    QVERIFY(first.pixelColor(48, 0) != white);
    QCOMPARE(first.pixelColor(52, 0), white);
    QVERIFY(second.pixelColor(148, 0) != white);
    QCOMPARE(second.pixelColor(152, 0), white);
}

void TestViews::cellItems()
{
    UnitPopupCell cell;
    // The guarded pointer turns null when the item is deleted, which is how the test sees that the
    // cell owned it.
    QPointer<MenuItemUnit> owned = new MenuItemUnit(QStringLiteral("g"));
    cell.addItem(owned);
    cell.addItem(new MenuItemUnit(QStringLiteral("cup")));
    // An action the cell did not receive through addItem(). It lives on the stack, so removal must
    // take it out of the menu without deleting it.
    QAction foreign(QStringLiteral("foreign"));
    cell.menu()->addAction(&foreign);
    cell.selectItemAtIndex(1);
    // The count covers every action in the menu, including the foreign one added behind the cell's
    // back.
    QCOMPARE(cell.numberOfItems(), 3);
    QCOMPARE(owned->parent(), &cell);
    QCOMPARE(cell.titleOfSelectedItem(), QStringLiteral("cup"));

    cell.removeAllItems();
    // The item is gone at once, not merely queued for deletion.
    QVERIFY(owned.isNull());
    QCOMPARE(cell.numberOfItems(), 0);
    QVERIFY(cell.menu()->actions().isEmpty());
    // With the items gone the selection of 1 must not linger, or a refilled cell would start with
    // an old choice.
    QCOMPARE(cell.indexOfSelectedItem(), -1);
    QCOMPARE(cell.titleOfSelectedItem(), QString());
    QCOMPARE(foreign.text(), QStringLiteral("foreign"));
}

void TestViews::cellSelection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("title");

    QTest::addRow("first") << 0 << 0 << QStringLiteral("g");
    QTest::addRow("last") << 2 << 2 << QStringLiteral("oz");
    // An index outside the items clears the selection; it neither keeps the earlier one nor moves
    // to the nearest item.
    QTest::addRow("one past the end") << 3 << -1 << QString();
    QTest::addRow("negative") << -2 << -1 << QString();
}

void TestViews::cellSelection()
{
    QFETCH(int, index);
    QFETCH(int, selected);
    QFETCH(QString, title);

    UnitPopupCell cell;
    // Item 1 is selected beforehand, a result no row of the data expects, so a call that did
    // nothing would fail everywhere.
    fillUnits(&cell, 0, { QStringLiteral("g"), QStringLiteral("cup"), QStringLiteral("oz") }, 1);
    cell.selectItemAtIndex(index);
    QCOMPARE(cell.indexOfSelectedItem(), selected);
    QCOMPARE(cell.titleOfSelectedItem(), title);
}

void TestViews::popupPaintsDisplayText()
{
    UnitPopupDelegate delegate;
    QList<int> rows;
    // Notes each row for which a menu is asked; the list must still be empty after painting.
    delegate.setWillDisplayCell([&](UnitPopupCell *cell, int row) {
        rows.append(row);
        fillUnits(cell, row, { QStringLiteral("g"), QStringLiteral("tbsp") }, row);
    });
    m_model.setData(m_model.index(0, 0), QStringLiteral("g"));
    m_model.setData(m_model.index(1, 0), QStringLiteral("tbsp"));

    // Paints a row into a fresh white image, so two results differ just by what the delegate drew.
    const auto paintRow = [&](int row) {
        QImage image(Width, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, cellOption(image.rect()), m_model.index(row, 0));
        return image;
    };
    const QImage second = paintRow(1);
    const QImage first = paintRow(0);
    // Painting builds no menu: the cells are filled only when one opens.
    QCOMPARE(rows, QList<int>());
    // Each row shows its own unit.
    QVERIFY(first != second);
}

void TestViews::openMenuChoosesItem()
{
    UnitPopupDelegate delegate;
    QList<int> rows;
    QPointer<MenuItemUnit> chosen;
    // Tag and position are copied when the item is triggered, so these checks do not depend on how
    // long the item lives.
    int chosenTag = -1;
    int chosenIdx = -1;

    delegate.setWillDisplayCell([&](UnitPopupCell *cell, int row) {
        rows.append(row);
        fillUnits(cell, row, { QStringLiteral("g"), QStringLiteral("cup"), QStringLiteral("oz") }, 1);
        for (QAction *action : cell->menu()->actions()) {
            // The cast holds because fillUnits() puts nothing but MenuItemUnit items into the
            // menu.
            auto *item = static_cast<MenuItemUnit *>(action);
            // The item is captured by value because the loop variable is gone when the signal
            // arrives; the results are captured by reference.
            connect(item, &QAction::triggered, this, [&, item] {
                chosen = item;
                chosenTag = item->tag();
                chosenIdx = item->idx();
            });
        }
    });

    QImage image(Width, 24, QImage::Format_RGB32);
    QPainter painter(&image);
    // Painting row 0 first makes sure that opening the menu for row 4 does not act on the row
    // painted last.
    delegate.paint(&painter, cellOption(image.rect()), m_model.index(0, 0));
    painter.end();

    QAction *active = nullptr;
    connect(&delegate, &UnitPopupDelegate::menuAboutToOpen, this, [&](QMenu *menu) {
        // The signal comes before the menu is shown, so the work waits for the menu's own event
        // loop. With the menu as context the call is dropped if the menu is destroyed first.
        QTimer::singleShot(0, menu, [&, menu] {
            active = menu->activeAction();
            // The shown item is the active one, so Return chooses it; Down then Return the next one.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            // If the keys did not close the menu, this does; otherwise openMenu() would not return
            // and the test would hang.
            if (menu->isVisible())
                menu->close();
        });
    });

    // Returns once the menu has closed, so the results can be checked directly below. The row is
    // passed as a plain number, and 4 need not exist in the model.
    delegate.openMenu(nullptr, QRect(10, 10, 80, 20), 4);

    // The menu was filled exactly once, and for the row that was asked for.
    QCOMPARE(rows, QList<int>({ 4 }));
    QVERIFY(!chosen.isNull());
    // "cup" at position 1 is the selected item and starts out active; one Down moves to "oz" at
    // position 2, which Return chooses.
    QCOMPARE(chosen->text(), QStringLiteral("oz"));
    QCOMPARE(chosenTag, 4);
    QCOMPARE(chosenIdx, 2);
    QVERIFY(active);
    QCOMPARE(active->text(), QStringLiteral("cup"));
    // The menu's cell goes once control is back in the event loop.
    QPointer<QObject> cellOfChosen = chosen->parent();
    QVERIFY(!cellOfChosen.isNull());
    // Carries out pending deleteLater() calls here and now, as a return to the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(cellOfChosen.isNull());
}

void TestViews::keysOpenMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");

    QTest::addRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true;
    QTest::addRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    // The Enter key of the number pad arrives with the keypad modifier, which must not keep it
    // from opening the menu.
    QTest::addRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::addRow("F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers() << true;
    QTest::addRow("Alt+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    // Down without Alt must stay a movement between rows, and letters must not open a menu either.
    QTest::addRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << false;
    QTest::addRow("a letter") << int(Qt::Key_G) << Qt::KeyboardModifiers() << false;
}

void TestViews::keysOpenMenu()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);

    LogTableView view;
    view.setModel(&m_model);
    UnitPopupDelegate delegate;
    // Column 0 is the model's one column, so the current cell is a unit cell in every row of the
    // data.
    view.setUnitColumn(0, &delegate);
    QList<int> rows;
    delegate.setWillDisplayCell([&rows](UnitPopupCell *cell, int row) {
        rows.append(row);
        fillUnits(cell, row, { QStringLiteral("g") }, 0);
    });
    QSignalSpy spy(&delegate, &UnitPopupDelegate::menuAboutToOpen);
    // Nobody chooses an item here, so each menu is closed from its own event loop; without that
    // the key press below would not return.
    connect(&delegate, &UnitPopupDelegate::menuAboutToOpen, this,
        [](QMenu *menu) { QTimer::singleShot(0, menu, &QMenu::close); });
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    // Row 1 rather than 0, so a menu opened for a default row would be noticed.
    view.setCurrentIndex(m_model.index(1, 0));

    QTest::keyClick(&view, Qt::Key(key), modifiers);
    QCOMPARE(spy.count(), opens ? 1 : 0);
    QCOMPARE(rows, opens ? QList<int>({ 1 }) : QList<int>());
}

void TestViews::viewOpensMenuAtCell_data()
{
    QTest::addColumn<bool>("byMouse");

    QTest::addRow("click") << true;
    QTest::addRow("Space") << false;
}

void TestViews::viewOpensMenuAtCell()
{
    QFETCH(bool, byMouse);

    LogTableView view;
    view.setModel(&m_model);
    UnitPopupDelegate delegate;
    view.setUnitColumn(0, &delegate);
    delegate.setWillDisplayCell([](UnitPopupCell *cell, int row) { fillUnits(cell, row, { QStringLiteral("g") }, 0); });
    // A fixed place with room around the cell; a menu that does not fit on the screen is moved,
    // and its position would no longer match.
    view.setGeometry(100, 100, 300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QModelIndex index = m_model.index(1, 0);
    view.setCurrentIndex(index);
    const QRect rect = view.visualRect(index);

    QPoint menuPos;
    int opened = 0;
    // The position is read while the menu is open, then the menu is closed so that the click or
    // key press can return.
    connect(&delegate, &UnitPopupDelegate::menuAboutToOpen, this, [&](QMenu *menu) {
        ++opened;
        QTimer::singleShot(0, menu, [&, menu] {
            menuPos = menu->pos();
            menu->close();
        });
    });

    // Mouse events go to the viewport, in whose coordinates visualRect() answers, while keys go to
    // the view itself.
    if (byMouse)
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
    else
        QTest::keyClick(&view, Qt::Key_Space);

    // One click must open one menu, not one for the press and another for the release.
    QCOMPARE(opened, 1);
    // The menu's top left corner meets the cell's bottom left, converted from the viewport's
    // coordinates to the screen's.
    QCOMPARE(menuPos, view.viewport()->mapToGlobal(rect.bottomLeft()));
}

void TestViews::longTextIsElided_data()
{
    QTest::addColumn<int>("mode");
    QTest::addRow("right") << int(Qt::ElideRight);
    QTest::addRow("middle") << int(Qt::ElideMiddle);
}

void TestViews::longTextIsElided()
{
    // A name wider than its cell shows as the view's own items show it, elided to the cell, and a second paint of it
    // (its elided form kept) is the same; the same text in a wide cell shows whole.
    QFETCH(int, mode);
    const QString name = u"Cereals, oats, regular and quick, not fortified, dry, with a name longer than its cell"_qs;
    StaticTextDelegate delegate;
    QStandardItemModel model(1, 1);
    model.setItem(0, new QStandardItem(name));
    // The same delegate and the same item serve every call, so a kept elided form is put to the
    // test when the text or the width changes.
    const auto paint = [&](const QString &text, int width) {
        model.item(0)->setText(text);
        QImage image(width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option = cellOption(image.rect());
        option.textElideMode = Qt::TextElideMode(mode);
        delegate.paint(&painter, option, model.index(0, 0));
        return image;
    };
    // Item text is inset by the focus frame's margin plus one pixel on each side, so 160 pixels of
    // cell leave 160 - 2 * margin for the text.
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const int narrow = 160;
    const QString elided
        = QFontMetrics(QApplication::font()).elidedText(name, Qt::TextElideMode(mode), narrow - 2 * margin);
    // Makes sure the name really is cut at this width, with the ellipsis character U+2026;
    // otherwise the comparisons below would prove nothing.
    QVERIFY(elided != name && elided.contains(QChar(0x2026)));
    const QImage cut = paint(name, narrow);
    // The elided text fits, so it is drawn as given and shows what the long name must look like.
    QCOMPARE(cut, paint(elided, narrow));
    QCOMPARE(paint(name, narrow), cut);
    // Whole where it fits: not the elided form.
    const QImage whole = paint(name, 2000);
    // Compares the first 160 pixels of two wide cells: there the whole name must go on where the
    // elided form already differs.
    QVERIFY(whole.copy(0, 0, narrow, Height) != paint(elided, 2000).copy(0, 0, narrow, Height));
}

QTEST_MAIN(TestViews)
#include "tst_views.moc"

void TestViews::foodListTagsStayInSight()
{
    // A long name first makes every row of a list of uniform rows wider than the list, with a scroll bar.
    QStandardItemModel model;
    for (const QString &name : { u"Beverages, carbonated, low calorie, other than cola or pepper, with aspartame, "
                                 "contains caffeine"_qs,
             u"Oats"_qs, u"Granola, own recipe with a long enough name to be elided"_qs }) {
        auto *item = new QStandardItem(name);
        // Every food is marked as recent, so a tag is expected in each row; the third one is an
        // own food as well.
        item->setData(true, ItemRole::Recent);
        model.appendRow(item);
    }
    model.item(2)->setData(true, ItemRole::OwnFood);
    QListView list;
    list.setUniformItemSizes(true);
    list.setModel(&model);
    // The list does not take ownership of its delegate, so the delegate gets the list as its
    // parent.
    list.setItemDelegate(new FoodListDelegate(&list));
    // Tags in pure red, names in black, to tell them apart by their pixels.
    QPalette palette = list.palette();
    palette.setColor(QPalette::PlaceholderText, Qt::red);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    list.setPalette(palette);
    list.resize(260, 160);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Confirms the situation under test: rows wider than the viewport, whose right ends, where a
    // tag could be lost, are out of sight.
    QVERIFY(list.horizontalScrollBar()->maximum() > 0);

    const QImage image = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int half = image.width() / 2;
    const auto red = [](const QColor &c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; };
    for (int row = 0; row < model.rowCount(); ++row) {
        // visualRect() gives the row's full width, beyond what is shown; the intersection keeps
        // the part that is in the image.
        const QRect rect = list.visualRect(model.index(row, 0)).intersected(list.viewport()->rect());
        const int dpr = int(image.devicePixelRatio());
        // Item rectangles are in logical pixels and the grabbed image in device pixels, so
        // positions are scaled by the ratio. The middle taken from the image's width needs no
        // scaling.
        const QRect pixels(rect.topLeft() * dpr, rect.size() * dpr);
        const QRect left(pixels.left(), pixels.top(), half - pixels.left(), pixels.height());
        const QRect right(half, pixels.top(), pixels.right() - half, pixels.height());
        // Each row's tag shows at the list's right edge, and the name, elided, stays clear of it.
        QVERIFY2(countPixels(image, right, red) > 10, qPrintable(QString::number(row)));
        // A tag in the left half would mean that it is placed after the name or over it instead of
        // at the edge.
        QCOMPARE(countPixels(image, left, red), 0);
        QVERIFY(countPixels(image, left, isDark) > 10);
    }
}

void TestViews::emptyLogSaysWhatToDo()
{
    // No rows but three columns, as the log has on a day without entries.
    QStandardItemModel model(0, 3);
    LogTableView log;
    log.setModel(&model);
    QPalette palette = log.palette();
    // The hint is drawn in the placeholder colour; pure red tells its pixels from everything else
    // in the table.
    palette.setColor(QPalette::PlaceholderText, Qt::red);
    palette.setColor(QPalette::Base, Qt::white);
    log.setPalette(palette);
    log.resize(420, 300);
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    QCOMPARE(log.emptyText(), u"Press Ctrl+N or click Add Food to log what you ate"_qs);
    const auto red = [](const QColor &c) { return c.red() > 180 && c.green() < 110 && c.blue() < 110; };
    // Grabs the viewport anew at each call, so the counts follow changes of text and model.
    const auto redPixels = [&] {
        const QImage image = log.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return countPixels(image, image.rect(), red);
    };
    const int text = redPixels();
    QVERIFY(text > 50);
    log.setEmptyText(log.emptyText(), u"Your diary: /home/someone/.local/share/nutrient-diary/diary.sqlite3"_qs);
    // The second text is shown in addition to the first, so the count must grow clearly and not
    // just change.
    QVERIFY(redPixels() > text + 50);
    // A day with an entry shows the entry alone.
    model.appendRow({ new QStandardItem(u"Oats"_qs), new QStandardItem(u"40.00"_qs), new QStandardItem(u"g"_qs) });
    QCOMPARE(redPixels(), 0);
    model.removeRows(0, 1);
    // Both texts return with the last entry gone, so the count is above that of the first text
    // alone.
    QVERIFY(redPixels() > text);
}
