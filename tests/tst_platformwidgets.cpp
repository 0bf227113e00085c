// The lock layout, the tab bar over its page panel, and the picture button.
#include "platform/customtabpanel.h"
#include "platform/locklayout.h"
#include "platform/picturebutton.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

using namespace platform;
// Lets QTest::addColumn and QFETCH carry platform::Locks inside a QVariant; without it the
// lockedRects data table would not compile.
Q_DECLARE_METATYPE(platform::Locks)

class TestPlatformWidgets : public QObject
{
    Q_OBJECT
private slots:
    void lockedRects_data();
    void lockedRects();
    void layoutFollowsContainer();
    void appendRaisesPageAddedBeforeReturning();
    void removeRenumbersAndCancels();
    void actionTabIsThePressedOneUntilItGoes();
    void captionShowsAmpersand();
    void overflowMenuWhenTabsDoNotFit();
    void pictureButtonHover();
};

// Each row traces one rule against a growth of 100 x 50. An edge locked alone on the far side
// moves the control: right moves x from 10 to 110, bottom moves y from 20 to 70. Opposite edges
// locked together stretch it: width goes from 100 to 200, height from 30 to 80. Left or top alone
// keep it in place, the same as no locks.
void TestPlatformWidgets::lockedRects_data()
{
    QTest::addColumn<platform::Locks>("locks");
    QTest::addColumn<QRect>("expected");
    // Designed at 10,20 100x30 in 800x550; container grows by 100 x 50.
    QTest::newRow("none stays") << Locks(LockNone) << QRect(10, 20, 100, 30);
    QTest::newRow("LT stays") << (LockLeft | LockTop) << QRect(10, 20, 100, 30);
    QTest::newRow("LTR widens") << (LockLeft | LockTop | LockRight) << QRect(10, 20, 200, 30);
    QTest::newRow("TR moves right") << (LockTop | LockRight) << QRect(110, 20, 100, 30);
    QTest::newRow("LTB grows taller")
        << (LockLeft | LockTop | LockBottom) << QRect(10, 20, 100, 80);
    QTest::newRow("LTRB both") << (LockLeft | LockTop | LockRight | LockBottom)
                               << QRect(10, 20, 200, 80);
    QTest::newRow("B only moves down") << Locks(LockBottom) << QRect(10, 70, 100, 30);
}

void TestPlatformWidgets::lockedRects()
{
    QFETCH(platform::Locks, locks);
    QFETCH(QRect, expected);
    // The 900x600 container is applied to the 800x550 design, with the row's locks.
    QCOMPARE(lockedRect(QRect(10, 20, 100, 30), QSize(800, 550), QSize(900, 600), locks), expected);
    // Back at the design size every control is where it was designed.
    QCOMPARE(lockedRect(QRect(10, 20, 100, 30), QSize(800, 550), QSize(800, 550), locks),
        QRect(10, 20, 100, 30));
}

// The container is sized to the 600x400 design before it is shown, so the first pass puts
// stretched at its designed rect. The later resizes reach the layout through resize events, hence
// QTRY_COMPARE. stretched keeps measuring from the design size: at 700x450 its width is 580 + 100
// = 680, and at 800x500 it is 580 + 200 = 780.
void TestPlatformWidgets::layoutFollowsContainer()
{
    QWidget container;
    auto *layout = new LockLayout(&container, QSize(600, 400));
    QWidget stretched(&container), moved(&container);
    layout->addControl(&stretched, QRect(10, 10, 580, 20), LockLeft | LockTop | LockRight);
    container.resize(600, 400);
    container.show();
    container.resize(700, 450);
    QTRY_COMPARE(stretched.geometry(), QRect(10, 10, 680, 20));
    // Placed now, at the current size: from there it follows the edges by its new locks.
    layout->place(&moved, QRect(650, 400, 40, 40), LockRight | LockBottom);
    // place applies the rect at once, with no event round trip, so a plain QCOMPARE holds here.
    QCOMPARE(moved.geometry(), QRect(650, 400, 40, 40));
    container.resize(800, 500);
    // moved counts its growth from 700x450, where it was placed, not from the 600x400 design: 650
    // + 100 = 750 and 400 + 50 = 450.
    QTRY_COMPARE(moved.geometry(), QRect(750, 450, 40, 40));
    QTRY_COMPARE(stretched.geometry(), QRect(10, 10, 780, 20));
}

void TestPlatformWidgets::appendRaisesPageAddedBeforeReturning()
{
    CustomTabPanelTabs bar;
    PagePanel panel;
    bar.attachPanel(&panel);
    int seenIndex = -1, seenCount = -1, seenPages = -1;
    QString seenKind;
    // The lambda reads the bar and the panel while the signal is being delivered. It proves that
    // the tab, its ttype and its page already exist when PanelPageAdded is raised.
    QObject::connect(&bar, &CustomTabPanelTabs::PanelPageAdded, &bar, [&](PagePanel *p, int index) {
        seenIndex = index;
        seenCount = bar.tabCount();
        seenPages = p->pageCount();
        seenKind = bar.tabs().at(index)->ttype;
    });
    QSignalSpy changed(&bar, &CustomTabPanelTabs::TabChanged);
    bar.appendTab(QStringLiteral("one"), nullptr, true, QStringLiteral("search"));
    QCOMPARE(seenIndex, 0);
    QCOMPARE(seenCount, 1);
    QCOMPARE(seenPages, 1);
    QCOMPARE(seenKind, QStringLiteral("search"));
    CustomTab *second
        = bar.appendTab(QStringLiteral("two"), nullptr, true, QStringLiteral("browse"));
    QCOMPARE(seenIndex, 1);
    QCOMPARE(second->index, 1);
    // After the second append, the bar and the panel both have value() 1, the new tab's index, and
    // TabChanged has been raised once per append.
    QCOMPARE(bar.value(), 1);
    QCOMPARE(panel.value(), 1);
    QCOMPARE(changed.size(), 2);
}

void TestPlatformWidgets::removeRenumbersAndCancels()
{
    CustomTabPanelTabs bar;
    PagePanel panel;
    bar.attachPanel(&panel);
    for (const char *caption : { "a", "b", "c" })
        bar.appendTab(QLatin1String(caption), nullptr, true, QStringLiteral("search"));
    // The QPointer turns null when the page is deleted, and the check after the second removal
    // relies on that. thirdPage stays a plain pointer because that page survives.
    QPointer<QWidget> firstPage = panel.page(0);
    QWidget *thirdPage = panel.page(2);
    bool keep = true;
    QList<int> asked;
    // The handler records every index it is asked about, and it vetoes the removal through the
    // bool pointer while keep is true.
    QObject::connect(
        &bar, &CustomTabPanelTabs::CancelRemoveTab, &bar, [&](int index, bool *cancel) {
            asked << index;
            *cancel = keep;
        });
    QSignalSpy removed(&bar, &CustomTabPanelTabs::TabRemoved);
    bar.removeTab(0);
    // Vetoed: the count is unchanged and no TabRemoved was raised.
    QCOMPARE(bar.tabCount(), 3);
    QCOMPARE(removed.size(), 0);
    keep = false;
    bar.removeTab(0);
    QCOMPARE(bar.tabCount(), 2);
    QVERIFY(firstPage.isNull()); // the page and all on it are gone
    QCOMPARE(panel.pageCount(), 2);
    // The surviving pages and tabs shift down one place, and their index fields are renumbered
    // from 0.
    QCOMPARE(panel.page(1), thirdPage);
    QCOMPARE(bar.tabs().at(0)->caption, QStringLiteral("b"));
    QCOMPARE(bar.tabs().at(0)->index, 0);
    QCOMPARE(bar.tabs().at(1)->index, 1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 0);
    bar.removeTab(7); // beyond the tabs: asked, nothing removed
    // Every removeTab call asks CancelRemoveTab first, the one for index 7 included.
    QCOMPARE(asked, (QList<int> { 0, 0, 7 }));
    QCOMPARE(bar.tabCount(), 2);
    QCOMPARE(removed.size(), 1);
}

void TestPlatformWidgets::actionTabIsThePressedOneUntilItGoes()
{
    CustomTabPanelTabs bar;
    PagePanel panel;
    bar.attachPanel(&panel);
    // The bar is sized and shown so that tabRect gives real positions for the mouse clicks.
    bar.resize(600, 27);
    bar.show();
    bar.appendTab(QStringLiteral("first"), nullptr, true, QStringLiteral("search"));
    bar.appendTab(QStringLiteral("second"), nullptr, true, QStringLiteral("search"));
    QCOMPARE(bar.currentActionTab(), nullptr);
    QTabBar *tabs = bar.tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QVERIFY(bar.currentActionTab());
    QCOMPARE(bar.currentActionTab()->caption, QStringLiteral("first"));
    // A press beside the tabs hits no tab.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(tabs->width() - 5, tabs->height() / 2));
    QCOMPARE(bar.currentActionTab(), nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(bar.currentActionTab()->caption, QStringLiteral("second"));
    bar.removeTab(1);
    // Removing the tab that was the action tab clears it.
    QCOMPARE(bar.currentActionTab(), nullptr);
}

void TestPlatformWidgets::captionShowsAmpersand()
{
    CustomTabPanelTabs bar;
    bar.appendTab(QStringLiteral("R&D"), nullptr, true, QStringLiteral("search"));
    // The caption is stored as given. The tab bar's own text doubles the ampersand so that QTabBar
    // does not take it as a shortcut marker.
    QCOMPARE(bar.tabs().at(0)->caption, QStringLiteral("R&D"));
    QCOMPARE(bar.tabBar()->tabText(0), QStringLiteral("R&&D")); // shown as "R&D"
}

void TestPlatformWidgets::overflowMenuWhenTabsDoNotFit()
{
    CustomTabPanelTabs bar;
    // The overflow button's visibility only means something once the bar is shown. At 300 pixels
    // one short caption fits, but nine tabs with long captions do not.
    bar.resize(300, 27);
    bar.show();
    bar.appendTab(QStringLiteral("short"), nullptr, true, QStringLiteral("search"));
    QVERIFY(!bar.overflowButton()->isVisible());
    for (int i = 0; i < 8; ++i)
        bar.appendTab(QStringLiteral("a rather long caption %1").arg(i), nullptr, true,
            QStringLiteral("search"));
    QVERIFY(bar.overflowButton()->isVisible());
}

void TestPlatformWidgets::pictureButtonHover()
{
    // The pixmaps serve only as distinct addresses; the button compares pointers, so their content
    // never matters.
    const QPixmap restA(4, 4), hoverA(4, 4), restB(4, 4), hoverB(4, 4), other(4, 4);
    PictureButton button;
    // Each pair maps a resting picture to its hover picture. showHover swaps only a resting
    // picture that appears in a pair, and showResting swaps it back.
    button.setHoverPairs({ { &restA, &hoverA }, { &restB, &hoverB } });
    button.setPicture(&restB);
    button.showHover();
    QCOMPARE(button.picture(), &hoverB);
    button.showHover(); // already the hover picture: stays
    QCOMPARE(button.picture(), &hoverB);
    button.showResting();
    QCOMPARE(button.picture(), &restB);
    button.setPicture(&other); // a picture outside the pairs stays
    button.showHover();
    QCOMPARE(button.picture(), &other);
    // shows reports whether the current picture belongs to the given pair: false while other is
    // set, true once hoverA is set.
    QVERIFY(!button.shows(&restA, &hoverA));
    button.setPicture(&hoverA);
    QVERIFY(button.shows(&restA, &hoverA));
}

// QTEST_MAIN builds the application object and runs the private slots. The moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestPlatformWidgets)
#include "tst_platformwidgets.moc"
