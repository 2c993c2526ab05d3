// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/DeferredIconEngine.h"
#include "views/DeferredIconStyle.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>

class TestDeferredIcons : public QObject
{
    Q_OBJECT

private slots:
    void readWhenFirstDrawn();
    void extensionIconOfTheBaseStyle_data();
    void extensionIconOfTheBaseStyle();
    void narrowMenuBarLooksTheSame();
    void menuTitleHoldingTheKeyboardIsShown();
};

// Made, copied and asked whether it is one, the icon reads nothing; drawn, it reads its image once and draws it.
void TestDeferredIcons::readWhenFirstDrawn()
{
    const QIcon direct(QStringLiteral(":/icons/edit-clear.png"));
    QVERIFY(!direct.isNull());
    int reads = 0;
    const QIcon deferred = DeferredIconEngine::icon([&reads] {
        ++reads;
        return QIcon(QStringLiteral(":/icons/edit-clear.png"));
    });
    QIcon copy = deferred;
    QVERIFY(!copy.isNull());
    QCOMPARE(reads, 0);
    QCOMPARE(deferred.pixmap(16).toImage(), direct.pixmap(16).toImage());
    QCOMPARE(deferred.actualSize(QSize(64, 64)), direct.actualSize(QSize(64, 64)));
    QCOMPARE(deferred.pixmap(QSize(32, 32), 2.0).toImage(), direct.pixmap(QSize(32, 32), 2.0).toImage());
    // Three drawings and a size query later the count is 1: the loaded icon is kept and serves
    // other sizes and scales.
    QCOMPARE(reads, 1);
    // A loader may give a null icon; the pixmap is then null too.
    QVERIFY(DeferredIconEngine::icon([] { return QIcon(); }).pixmap(16).isNull());
}

void TestDeferredIcons::extensionIconOfTheBaseStyle_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    // Every other icon comes from the base style as it is.
    QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning);
    // A value past SP_CustomBase names no standard icon; both styles still have to agree on the
    // result.
    QTest::newRow("none") << int(QStyle::SP_CustomBase + 1);
}

void TestDeferredIcons::extensionIconOfTheBaseStyle()
{
    QFETCH(int, icon);
    const auto pixmap = QStyle::StandardPixmap(icon);
    DeferredIconStyle style;
    QStyle *base = style.baseStyle();
    const QIcon expected = base->standardIcon(pixmap);
    const QIcon shown = style.standardIcon(pixmap);
    for (const int size : { 16, 24, 32 })
        QCOMPARE(shown.pixmap(size).toImage(), expected.pixmap(size).toImage());
}

// A menu bar too narrow for its menus shows the extension button, drawn as the base style draws it.
void TestDeferredIcons::narrowMenuBarLooksTheSame()
{
    // The caller owns what create returns, and setStyle does not take it over. It is deleted at
    // the end, when the windows that used it are gone.
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    QVERIFY(base);
    DeferredIconStyle deferred;
    QImage images[2];
    int k = 0;
    for (QStyle *style : { base, static_cast<QStyle *>(&deferred) }) {
        QWidget window;
        window.setStyle(style);
        auto *bar = new QMenuBar(&window);
        for (const char *title : { "&File", "&Edit", "&Day", "&Foods", "&Window", "&Help" })
            bar->addMenu(QString::fromLatin1(title));
        // Six menus do not fit in 90 pixels, which forces the extension button out. Both passes
        // need the same geometry for their images to be comparable.
        bar->setGeometry(0, 0, 90, bar->sizeHint().height());
        window.resize(90, bar->height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *extension = bar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension);
        // The button can exist before the layout shows it, hence the polling.
        QTRY_VERIFY(extension->isVisible());
        images[k++] = bar->grab().toImage();
    }
    QCOMPARE(images[1], images[0]);
    delete base;
}

// After Escape from its menu, the menu bar keeps the keyboard on that menu's title: the title is drawn as the title
// of an open menu, where the base style would draw it as any other.
void TestDeferredIcons::menuTitleHoldingTheKeyboardIsShown()
{
    DeferredIconStyle deferred;
    QWidget window;
    auto *bar = new QMenuBar(&window);
    bar->setStyle(&deferred);
    QMenu *file = bar->addMenu(u"&File"_qs);
    file->addAction(u"&Quit"_qs);
    bar->addMenu(u"&Edit"_qs)->addAction(u"&Copy"_qs);
    bar->adjustSize();
    window.resize(bar->size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect title = bar->actionGeometry(file->menuAction());
    const QImage idle = bar->grab(title).toImage();
    bar->setActiveAction(file->menuAction());
    QTRY_VERIFY(file->isVisible());
    const QImage open = bar->grab(title).toImage();
    QVERIFY(open != idle);
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
    QCOMPARE(bar->activeAction(), file->menuAction());
    QCOMPARE(bar->grab(title).toImage(), open);
}

QTEST_MAIN(TestDeferredIcons)
#include "tst_deferredicons.moc"
