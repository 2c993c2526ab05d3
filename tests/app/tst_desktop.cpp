// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "app/desktop/WindowState.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QSplitter>

namespace {

// Exercises the running main window: how its geometry is saved and restored, what the nutrient
// table says, which keys trigger actions and whether widgets have names for a screen reader. Each
// test makes its own DiaryFixture, and start() returns the AppDelegate through which it reaches
// window, model and values. A method ending in _data fills a table first, and Qt Test then runs
// the method of the same name once per row. This index picks the same nutrient in the value arrays
// and as a row of the model.
const int iron = 12;

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void windowStateRoundTrip();
    void windowStateMissingFile();
    void nutrientSummary_data();
    void nutrientSummary();
    void shortcuts_data();
    void shortcuts();
    void accessibleNames();
};

void TestDesktop::windowStateRoundTrip()
{
    // Declared outside the inner block, so the saved file outlives the first fixture and is still
    // there for the second.
    QTemporaryDir dir;
    const WindowState state(dir.filePath(QStringLiteral("window.conf")));
    QList<int> saved;
    {
        DiaryFixture f;
        AppDelegate &c = f.start();
        c.window()->resize(700, 500);
        c.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(c.window()));
        auto *splitter = c.window()->findChild<QSplitter *>(QStringLiteral("splitter"));
        splitter->setSizes({ 200, 400 });
        // Read back instead of assuming 200 and 400: QSplitter shares out its real width in the
        // proportion asked for, so the sizes it settles on may differ.
        saved = splitter->sizes();
        state.save(c.window());
    }
    DiaryFixture f;
    AppDelegate &c = f.start();
    // Restored before the window is shown, then compared once it is exposed and its layout has
    // run.
    state.restore(c.window());
    c.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(c.window()));
    QCOMPARE(c.window()->size(), QSize(700, 500));
    QCOMPARE(c.window()->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes(), saved);
}

void TestDesktop::windowStateMissingFile()
{
    QTemporaryDir dir;
    DiaryFixture f;
    AppDelegate &c = f.start();
    const QSize laidOut = c.window()->size();
    // The folder "none" does not exist in the new directory, so there is nothing to restore and
    // the size that start() gave must stay.
    WindowState(dir.filePath(QStringLiteral("none/window.conf"))).restore(c.window());
    QCOMPARE(c.window()->size(), laidOut);
}

void TestDesktop::nutrientSummary_data()
{
    QTest::addColumn<float>("total");
    QTest::addColumn<float>("target");
    QTest::addColumn<QString>("expected");
    // 8.1 / 18 = 0.45, hence 45 % and short of the target; in the next row 27 / 18 = 1.5, hence
    // 150 %. A target of 0 gives no percentage at all.
    QTest::addRow("part of the target")
        << 8.1f << 18.0f << "Iron: 45 % of the daily value (8.10 of 18 mg), at least: short of the target";
    QTest::addRow("over the target") << 27.0f << 18.0f
                                     << "Iron: 150 % of the daily value (27.00 of 18 mg), at least: target reached";
    QTest::addRow("no target") << 3.0f << 0.0f << "Iron: 3.00 mg, no daily value set";
}

void TestDesktop::nutrientSummary()
{
    QFETCH(float, total);
    QFETCH(float, target);
    QFETCH(QString, expected);
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.nutrientstotal[iron] = total;
    c.rdas[iron] = target;
    const QModelIndex amount = c.nutrientModel()->index(iron, c.nutrientModel()->columnOf(QStringLiteral("Amount")));
    QCOMPARE(amount.data(Qt::AccessibleTextRole).toString(), expected);
    QCOMPARE(amount.data(Qt::ToolTipRole).toString(), expected);
}

void TestDesktop::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addRow("Add Food") << "actionAddFood" << QKeySequence(QStringLiteral("Ctrl+N"));
    // A standard key resolves to the platform's own binding, so these rows follow the platform
    // while the rows with text fix the exact keys.
    QTest::addRow("Remove") << "actionRemove" << QKeySequence(QKeySequence::Delete);
    QTest::addRow("Cut") << "actionCut" << QKeySequence(QKeySequence::Cut);
    QTest::addRow("Copy") << "actionCopy" << QKeySequence(QKeySequence::Copy);
    QTest::addRow("Paste") << "actionPaste" << QKeySequence(QKeySequence::Paste);
    QTest::addRow("Today") << "actionToday" << QKeySequence(QStringLiteral("Ctrl+T"));
    QTest::addRow("Previous Day") << "actionPreviousDay" << QKeySequence(QStringLiteral("Alt+Left"));
    QTest::addRow("Next Day") << "actionNextDay" << QKeySequence(QStringLiteral("Alt+Right"));
    QTest::addRow("Preferences") << "actionPreferences" << QKeySequence(QStringLiteral("Ctrl+,"));
    QTest::addRow("Quit") << "actionQuit" << QKeySequence(QStringLiteral("Ctrl+Q"));
}

void TestDesktop::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    DiaryFixture f;
    AppDelegate &c = f.start();
    // Looked up by object name, so renaming an action in the window breaks its row here.
    auto *item = c.window()->findChild<QAction *>(action);
    QVERIFY(item);
    QCOMPARE(item->shortcut(), keys);
    // Reachable from a menu, not only from the keyboard.
    QVERIFY(!item->associatedObjects().isEmpty());
}

void TestDesktop::accessibleNames()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    for (QWidget *root : { static_cast<QWidget *>(c.window()), static_cast<QWidget *>(c.addview),
             static_cast<QWidget *>(c.preferences) }) {
        const QList<QWidget *> widgets = root->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            // Left out are widgets that never take the focus, those without an object name, and
            // Qt's own internals, whose names start with "qt_".
            if (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty()
                || widget->objectName().startsWith(u"qt_"))
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
            // The object name is the failure message, as it tells which widget lacks its
            // accessible name.
            QVERIFY2(face && !face->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
    }
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
