// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiaryFixture.h"

#include "app/desktop/DiaryFolder.h"
#include "app/windows/KeyboardShortcutsWindow.h"
#include "views/LogTableView.h"

#include <QAction>
#include <QDesktopServices>
#include <QMainWindow>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Takes the URLs that the program asks the desktop to open, in place of a file manager.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class TestHelpWindows : public QObject
{
    Q_OBJECT

private slots:
    void shortcutsAreTheReadmes();
    void shortcutsWindowShowsThemAll();
    void whereIsMyDiaryOpensItsFolder();
    void helpMenuOfTheWindow();
};

void TestHelpWindows::shortcutsAreTheReadmes()
{
    QFile readme(QStringLiteral(ND_FIXTURES "/../../README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(u"| keys | does |"_qs);
    QVERIFY(start >= 0);
    QList<std::pair<QString, QString>> table;
    static const QRegularExpression row(QStringLiteral("^\\| (.+?) \\| (.+) \\|$"));
    for (const QString &line : text.mid(start).split(u'\n').mid(2)) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            break;
        // The README marks keys as code; the window shows them plain.
        table.append({ match.captured(1).remove(u'`'), match.captured(2).remove(u'`') });
    }
    QCOMPARE(KeyboardShortcutsWindow::rows(), table);
}

void TestHelpWindows::shortcutsWindowShowsThemAll()
{
    QWidget main;
    main.show();
    KeyboardShortcutsWindow window(&main);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *table = window.findChild<QTableWidget *>(u"shortcutsTable"_qs);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), KeyboardShortcutsWindow::rows().size());
    QCOMPARE(table->item(0, 0)->text(), u"Ctrl+N"_qs);
    // Every row is tall enough for its wrapped text: the longest takes more than one line.
    QVERIFY(table->rowHeight(0) > table->fontMetrics().height() * 2);
    // Tab leaves the table for Close, which Return then presses.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.findChild<QPushButton *>(u"closeButton"_qs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!window.isVisible());
}

void TestHelpWindows::whereIsMyDiaryOpensItsFolder()
{
    QTemporaryDir home;
    const QString store = home.filePath(u"nutrient-diary/diary.sqlite3"_qs);
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"file"_qs, &catcher, "open");
    QWidget main;
    QVERIFY(DiaryFolder::reveal(store, &main));
    QDesktopServices::unsetUrlHandler(u"file"_qs);
    QCOMPARE(catcher.urls, QList<QUrl> { QUrl::fromLocalFile(home.filePath(u"nutrient-diary"_qs)) });
    QVERIFY(DiaryFolder::message(store).contains(store));
}

// The main window's Help menu opens both, and the empty log says where the diary lives.
void TestHelpWindows::helpMenuOfTheWindow()
{
    DiaryFixture f;
    AppDelegate &c = f.start();
    c.window()->show();
    auto *log = qobject_cast<LogTableView *>(c.logtable);
    QVERIFY(log);
    QCOMPARE(log->emptyNote(), u"Your diary: %1"_qs.arg(QDir::toNativeSeparators(f.storePath())));

    c.window()->findChild<QAction *>(u"actionKeyboardShortcuts"_qs)->trigger();
    auto *shortcuts = c.window()->findChild<KeyboardShortcutsWindow *>();
    QVERIFY(shortcuts && shortcuts->isVisible());
    // Quit and the other commands of the program work from there too.
    QVERIFY(shortcuts->actions().contains(c.window()->findChild<QAction *>(u"actionQuit"_qs)));
    shortcuts->close();

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"file"_qs, &catcher, "open");
    c.window()->findChild<QAction *>(u"actionWhereIsMyDiary"_qs)->trigger();
    QDesktopServices::unsetUrlHandler(u"file"_qs);
    QCOMPARE(catcher.urls, QList<QUrl> { QUrl::fromLocalFile(f.dir.path()) });
}

QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
