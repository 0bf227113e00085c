// The main window driven as a user would: its shape, its ids, its tabs and their first
// requests, closing tabs and windows. A local TCP server stands in for the catalog server.
#include "app/app.h"
#include "app/menu.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tabcontrols.h"
#include "mainwindow/tablistbox.h"
#include "platform/canvas.h"
#include "platform/customtabpanel.h"
#include "platform/dates.h"
#include "platform/notifier.h"
#include "platform/picturebutton.h"
#include "platform/progresswheel.h"
#include "prefs/prefsw.h"
#include "resources/pictures.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {
// The fixed moment the clock returns from initTestCase onward; window ids and tab ids start with
// it, so the expected ids below can be built exactly.
const QString kMoment = QStringLiteral("2009-05-17 14:03:27");
// Field separator of the request frames; the expected frames below are assembled and split with
// it.
const QString kSep = QStringLiteral("]':'[");
// Joins the parts of a tab id, as tabId does.
const QString kIdSep = QStringLiteral("%%__''''__%%");
} // namespace

class TestMainWind : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shapeAndTexts();
    void designedPositions_data();
    void designedPositions();
    void resizeFollowsLocks();
    void windowIds();
    void searchAndBrowseTabsQueueTheirFrames();
    void counterAndQueueOrder();
    void closingTabsKeepsTheRestReachable();
    void closeTabCommand();
    void newTabAfterResizeFollowsWindow();
    void lastWindowDisconnects();
    void settingsButton();
    void activatingAimsAVisibleSqlMaker();
    void splashOrigin_data();
    void splashOrigin();

private:
    // The search field's text is set before the tab is appended, because the search frame takes
    // its phrase from that field.
    platform::CustomTab *appendSearch(mainWind *w, const QString &text);
    // Builds an expected tab id: moment, phrase, tab counter and window id joined by kIdSep, e.g.
    // tabId(p, 1, kMoment + "::::0") gives kMoment, p, "1" and kMoment + "::::0" with kIdSep
    // between them.
    QString tabId(const QString &phrase, int counter, const QString &windowId) const
    {
        return QStringList { kMoment, phrase, QString::number(counter), windowId }.join(kIdSep);
    }
};

void TestMainWind::initTestCase()
{
    // Set once for the whole run so every window and tab id made by any test starts with kMoment.
    platform::setClock([] { return QDateTime(QDate(2009, 5, 17), QTime(14, 3, 27)); });
}

void TestMainWind::init()
{
    startSession();
    // Each test gets a fresh session and a listening local server; init fails if the server cannot
    // be started.
    QVERIFY(serveSilently());
}

void TestMainWind::cleanup()
{
    endSession();
}

platform::CustomTab *TestMainWind::appendSearch(mainWind *w, const QString &text)
{
    w->searchField()->setText(text);
    return w->CustomTabPanelTabs1()->appendTab(
        text, pictures::iconsearchpic(), true, QStringLiteral("search"));
}

void TestMainWind::shapeAndTexts()
{
    mainWind *w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Quillarium Window"));
    QCOMPARE(w->centralWidget()->size(), QSize(800, 550));
    w->resize(300, 200);
    // 300 x 200 is below the minimum, so the content settles at the 600 x 400 floor; QTRY waits
    // for the resize to be applied.
    QTRY_VERIFY(w->centralWidget()->width() >= 600 && w->centralWidget()->height() >= 400);
    QCOMPARE(w->centralWidget()->size(), QSize(600, 400));

    // The start state of the window's controls.
    QCOMPARE(w->info()->text(), QStringLiteral("Write phrase to search"));
    QCOMPARE(w->infotext, QStringLiteral("Write phrase to search"));
    QCOMPARE(w->searchField()->text(), QStringLiteral("Write phrase to search"));
    QCOMPARE(w->searchOptionText, QStringLiteral("Basic search"));
    QCOMPARE(w->StaticText1()->text(), QStringLiteral("Databases"));
    QCOMPARE(w->datasList()->headerItem()->text(0), QStringLiteral("Name"));
    QVERIFY(w->sOptionc()->shows(pictures::searchbasiccopy()));
    QVERIFY(w->caser()->shows(pictures::casenosens()));
    QVERIFY(w->prefsc()->shows(pictures::settingscopy()));
    QCOMPARE(w->prefsc()->toolTip(), QStringLiteral("Settings window ..."));
    QVERIFY(!w->spotlight_checkbox()->isChecked());
    QVERIFY(w->Canvas1bg()->isVisible()); // the splash over the empty tab area
    QCOMPARE(w->Canvas1bg()->geometry(), w->PagePanel1()->geometry());
    // Index 0 is the template list: it exists and is hidden before any tab opens, while index 1 is
    // null until a first tab is appended.
    QCOMPARE(w->tmpField(0)->columnWidth(8), 500);
    QVERIFY(!w->tmpField(0)->isVisibleTo(w));
    QCOMPARE(w->tmpField(1), nullptr);
    // Each object name is passed as the failure message, so a missing control is named in the
    // output.
    for (const char *name : { "Placard1", "info", "Canvas1bg", "prefsc", "searchField", "sOptionc",
             "caser", "CustomTabPanelTabs1", "PagePanel1", "EditField1", "PopupMenu1", "tmpField",
             "tabstopcanvas", "ProgressText1", "ProgressWheel1", "datasList", "Separator1",
             "StaticText1", "Separator3", "Separator4", "spotlight_canvas", "spotlight_checkbox" })
        QVERIFY2(w->findChild<QWidget *>(QLatin1String(name)), name);

    // With no translation every text is its English default, trailing " ..." included.
    QCOMPARE(mainWind::xt_showinbrowser(), QStringLiteral("Show item in new Browser tab"));
    QCOMPARE(mainWind::status_opensqlhelp(),
        QStringLiteral("Open SQL help window for more complex search ..."));
    QCOMPARE(mainWind::xt_searchheadings(), mainWind::xt_browseheadings());
    QCOMPARE(mainWind::sot_advsearch(), QStringLiteral("Advanced search"));
}

// Every control where the window's design puts it, in the window's content coordinates, at
// the designed size of 800 x 550 (the splash canvas is placed over the panel when the
// window opens; the templates of the per-tab controls lie on the page panel).
void TestMainWind::designedPositions_data()
{
    // Each row is tagged with the control's object name; designedPositions finds the widget
    // through currentDataTag, so a tag must match an objectName exactly.
    QTest::addColumn<QRect>("rect");
    const struct
    {
        const char *name;
        QRect rect;
    } design[] = {
        { "Placard1", { 177, 53, 600, 22 } },
        { "info", { 183, 55, 588, 18 } },
        { "Canvas1bg", { 177, 111, 600, 419 } },
        { "prefsc", { 60, 16, 48, 48 } },
        { "searchField", { 265, 16, 457, 24 } },
        { "sOptionc", { 221, 16, 32, 32 } },
        { "caser", { 177, 16, 32, 32 } },
        { "CustomTabPanelTabs1", { 177, 84, 600, 27 } },
        { "PagePanel1", { 177, 111, 600, 419 } },
        { "EditField1", { 177, 111, 555, 22 } },
        { "PopupMenu1", { 734, 111, 22, 20 } },
        { "tmpField", { 197, 171, 520, 298 } },
        { "tabstopcanvas", { 756, 111, 20, 20 } },
        { "ProgressText1", { 327, 306, 300, 20 } },
        { "ProgressWheel1", { 454, 262, 32, 32 } },
        { "datasList", { 20, 111, 145, 419 } },
        { "Separator1", { 0, 72, 800, 4 } },
        { "StaticText1", { 20, 84, 137, 20 } },
        { "Separator3", { 169, 262, 4, 64 } },
        { "Separator4", { 153, 1, 4, 72 } },
        { "spotlight_canvas", { 729, 16, 24, 24 } },
        { "spotlight_checkbox", { 757, 18, 20, 20 } },
    };
    for (const auto &control : design)
        QTest::newRow(control.name) << control.rect;
}

void TestMainWind::designedPositions()
{
    QFETCH(QRect, rect);
    mainWind *w = openWindow();
    QWidget *content = w->centralWidget();
    QCOMPARE(content->size(), QSize(800, 550));
    // Rows are expected in content coordinates, so the control's origin is mapped up through its
    // parents; e.g. an EditField1 at (0,0) inside a panel at (177,111) maps to (177,111).
    const auto *control = w->findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(QRect(control->mapTo(content, QPoint(0, 0)), control->size()), rect);
}

void TestMainWind::resizeFollowsLocks()
{
    mainWind *w = openWindow();
    // findChild returns the first match for the name, and geometry is relative to the widget's own
    // parent.
    const auto geometryOf = [w](const char *name) {
        return w->findChild<QWidget *>(QLatin1String(name))->geometry();
    };
    // Three groups by how each control follows a wider window: stretch to the right, slide right
    // at fixed size, or stay put.
    const QStringList widened { "searchField", "Placard1", "info", "Separator1",
        "CustomTabPanelTabs1", "PagePanel1" };
    const QStringList movedRight { "spotlight_canvas", "spotlight_checkbox" };
    const QStringList kept { "prefsc", "caser", "sOptionc", "datasList", "Separator3" };
    QHash<QString, QRect> before;
    for (const QString &name : widened + movedRight + kept)
        before[name] = geometryOf(name.toLatin1());
    // The tab-control templates of index 0 are checked too, so tabs opened later inherit the moved
    // positions.
    const QRect popupBefore = w->tabControls(0)->PopupMenu1->geometry();
    const QRect stopBefore = w->tabControls(0)->tabstopcanvas->geometry();

    // Widening by 100: stretched controls gain 100 on the right edge, e.g. searchField 457 wide
    // becomes 557, and movedRight controls shift x by 100.
    w->resize(w->width() + 100, w->height());
    QTRY_COMPARE(w->centralWidget()->size(), QSize(900, 550));
    for (const QString &name : widened)
        QCOMPARE(geometryOf(name.toLatin1()), before[name].adjusted(0, 0, 100, 0));
    for (const QString &name : movedRight)
        QCOMPARE(geometryOf(name.toLatin1()), before[name].translated(100, 0));
    for (const QString &name : kept)
        QCOMPARE(geometryOf(name.toLatin1()), before[name]);
    QCOMPARE(w->tabControls(0)->PopupMenu1->geometry(), popupBefore.translated(100, 0));
    QCOMPARE(w->tabControls(0)->tabstopcanvas->geometry(), stopBefore.translated(100, 0));

    // Then 100 taller: datasList grows down only, PagePanel1 now differs from its start by 100 in
    // both directions, and searchField keeps only the width change from the first resize.
    w->resize(w->width(), w->height() + 100);
    QTRY_COMPARE(w->centralWidget()->size(), QSize(900, 650));
    QCOMPARE(geometryOf("datasList"), before["datasList"].adjusted(0, 0, 0, 100));
    QCOMPARE(geometryOf("PagePanel1"), before["PagePanel1"].adjusted(0, 0, 100, 100));
    QCOMPARE(geometryOf("searchField"), before["searchField"].adjusted(0, 0, 100, 0));
    QCOMPARE(geometryOf("sOptionc"), before["sOptionc"]);
    // The splash follows the panel while no tab is open.
    QCOMPARE(w->Canvas1bg()->geometry(), w->PagePanel1()->geometry());
}

void TestMainWind::windowIds()
{
    QPointer<mainWind> a = openWindow();
    // The id suffix after "::::" matches how many windows were open when this one opened: 0 for
    // the first, 1 with one open.
    QCOMPARE(a->moje_mnws_id, kMoment + QStringLiteral("::::0"));
    QVERIFY(gfs::mojTCPsocketx); // the first window makes the connection
    QPointer<quilsocket> sock = gfs::mojTCPsocketx;
    QPointer<mainWind> b = openWindow();
    QCOMPARE(b->moje_mnws_id, kMoment + QStringLiteral("::::1"));
    QCOMPARE(gfs::mojTCPsocketx, sock); // a second window makes none
    QCOMPARE(gfs::mnws.size(), 2);
    QVERIFY(a->close());
    // Closing deletes the window later, so the QPointer is polled until it turns null.
    QTRY_VERIFY(a.isNull());
    QCOMPARE(gfs::mnws.size(), 1);
    QCOMPARE(gfs::mnws.at(0), b);
    QCOMPARE(b->moje_mnws_id, kMoment + QStringLiteral("::::1"));
    mainWind *c = openWindow();
    // With only b left open, c also gets suffix 1, so b and c share the same id.
    QCOMPARE(c->moje_mnws_id, kMoment + QStringLiteral("::::1"));
    QCOMPARE(gfs::mnws.size(), 2);
}

void TestMainWind::searchAndBrowseTabsQueueTheirFrames()
{
    mainWind *w = openWindow();
    // Cleared so the frames of this function are found at indexes 0, 1 and 2.
    gfs::hladaneSQLfrazy.clear();
    const QString local = gfs::mojTCPsocketx->localAddressText();
    QVERIFY(!local.isEmpty());
    // %1 is filled with the verb, quil-search or quil-browse, for each expected frame.
    const QString head
        = QStringLiteral("QuIl]':'[%1]':'[") + local + QStringLiteral("]':'[USER]':'[]':'[");

    // A search tab, Spotlight unticked.
    w->searchField()->setText(QStringLiteral("report"));
    const QString phrase = w->getPhrase();
    appendSearch(w, QStringLiteral("report"));
    // Counter 1: this is the window's first tab.
    const QString searchId = tabId(phrase, 1, w->moje_mnws_id);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 1);
    QCOMPARE(gfs::hladaneSQLfrazy.at(0),
        head.arg(QStringLiteral("quil-search")) + w->vybranedbs() + kSep + phrase + kSep + searchId
            + kSep);
    // Nine fields: QuIl, verb, local address, USER, an empty field, databases, phrase, id, and an
    // empty last field left by the closing kSep because Spotlight is unticked.
    QCOMPARE(gfs::hladaneSQLfrazy.at(0).split(kSep).size(), 9);

    tablistbox *list = w->tmpField(1);
    QVERIFY(list);
    QCOMPARE(list->w_un_id, searchId);
    QCOMPARE(list->lbttype, QStringLiteral("search"));
    QVERIFY(list->zapamatajma.isEmpty());
    // Each tab's list points at its own wheel and text at index 1, not at the index-0 templates.
    QCOMPARE(list->myprogresswheel.data(), w->ProgressWheel1(1));
    QCOMPARE(list->myprogresstext.data(), w->ProgressText1(1));
    QVERIFY(list->myprogresswheel.data() != w->ProgressWheel1(0));
    QCOMPARE(w->ProgressText1(1)->text(), QStringLiteral("Waiting for results from server"));
    QVERIFY(list->isVisible());
    // Visible but disabled while the tab waits for the server, with the wheel shown over it.
    QVERIFY(!list->isEnabled());
    QVERIFY(w->ProgressWheel1(1)->isVisible());
    QVERIFY(!w->tabControls(1)->PopupMenu1->isVisible());
    QVERIFY(!w->tabControls(1)->tabstopcanvas->isVisible());
    // Search tabs hide the popup and stop controls and get a 580-wide status field; browse tabs
    // get 555 (line below).
    QCOMPARE(w->EditField1(1)->width(), 580);
    // Sits under the 22-high status field and fills the rest of the 600 x 419 panel: 419 - 22 =
    // 397.
    QCOMPARE(list->geometry(), QRect(0, 22, 600, 397));
    const QStringList headings { "Name", " ", " ", "Size", "Changed", "Created", "MacType",
        "MacCreator", "Path" };
    for (int c = 0; c < 9; ++c) {
        QCOMPARE(list->resultModel()->headerData(c, Qt::Horizontal).toString(), headings.at(c));
        // Only columns 3 to 5, Size, Changed and Created, align right.
        QCOMPARE(list->columnAlignment(c), c >= 3 && c <= 5 ? Qt::AlignRight : Qt::AlignLeft);
    }
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 20);
    QVERIFY(!w->Canvas1bg()->isVisible());
    // Once a tab is open the splash shrinks to a 20 x 20 square at (145,84) instead of covering
    // the panel.
    QCOMPARE(w->Canvas1bg()->geometry(), QRect(145, 84, 20, 20));

    // A browse tab of the selected database; Spotlight ticked has no say in it.
    auto *item = new QTreeWidgetItem(w->datasList(), { QStringLiteral("One"), QString() });
    item->setData(0, Qt::UserRole, QStringLiteral("/db/one"));
    item->setSelected(true);
    // The browse frame below carries no Spotlight field, so ticking it changes nothing there.
    w->spotlight_checkbox()->setChecked(true);
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("One"), pictures::iconbrowsepic(), true, QStringLiteral("browse"));
    // Counter 2: the window's second tab.
    const QString browseId = tabId(w->getPhrase(), 2, w->moje_mnws_id);
    const QString browse = head.arg(QStringLiteral("quil-browse")) + QStringLiteral("/db/one]':'[")
        + QStringLiteral("SELECT * FROM disks ORDER BY disk ASC;''''';getdisks]':'[") + browseId;
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 2);
    QCOMPARE(gfs::hladaneSQLfrazy.at(1), browse);
    // Eight fields and no trailing separator: the SQL and getdisks share one field, and the id
    // closes the frame.
    QCOMPARE(browse.split(kSep).size(), 8);
    tablistbox *browseList = w->tmpField(2);
    QCOMPARE(browseList->lbttype, QStringLiteral("browse"));
    // zapamatajma keeps head, database and id, with a fixed marker field where the frame has the
    // SQL.
    QCOMPARE(browseList->zapamatajma,
        head.arg(QStringLiteral("quil-browse")) + QStringLiteral("/db/one")
            + QStringLiteral("]':'[DDDD--''';;'''--DDDD]':'[") + browseId);
    QCOMPARE(w->EditField1(2)->width(), 555);
    QCOMPARE(browseList->columnAlignment(4), Qt::AlignRight);

    // A search tab with Spotlight ticked ends with the field's text.
    appendSearch(w, QStringLiteral("notes"));
    // Spotlight ticked: the search field's text fills the last field that was empty in the first
    // frame.
    QVERIFY(gfs::hladaneSQLfrazy.at(2).endsWith(kSep + QStringLiteral("notes")));
}

void TestMainWind::counterAndQueueOrder()
{
    mainWind *w = openWindow();
    gfs::hladaneSQLfrazy.clear();
    // Two tabs before the server answers: two frames, in order.
    appendSearch(w, QStringLiteral("first"));
    appendSearch(w, QStringLiteral("second"));
    QCOMPARE(gfs::hladaneSQLfrazy.size(), 2);
    // getPhrase now reflects "second", so swapping in "first" rebuilds the first tab's phrase,
    // which sits after kIdSep inside its id.
    QVERIFY(
        gfs::hladaneSQLfrazy.at(0).contains(kIdSep + w->getPhrase().replace("second", "first")));
    QVERIFY(gfs::hladaneSQLfrazy.at(1).contains(kSep + w->getPhrase() + kSep));
    appendSearch(w, QStringLiteral("third"));
    for (int i = 0; i < 3; ++i)
        w->CustomTabPanelTabs1()->removeTab(0);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 0);
    // The counter is not reset when tabs close: after three closed tabs the fourth gets 4, not 1.
    appendSearch(w, QStringLiteral("fourth"));
    QCOMPARE(w->tmpField(1)->w_un_id, tabId(w->getPhrase(), 4, w->moje_mnws_id));
    QCOMPARE(w->z_posledne_id, 4);
}

void TestMainWind::closingTabsKeepsTheRestReachable()
{
    mainWind *w = openWindow();
    appendSearch(w, QStringLiteral("one"));
    appendSearch(w, QStringLiteral("two"));
    appendSearch(w, QStringLiteral("three"));
    const QString secondId = w->tmpField(2)->w_un_id;
    const QString thirdId = w->tmpField(3)->w_un_id;
    QPointer<tablistbox> firstList = w->tmpField(1);
    QPointer<QTextEdit> firstStatus = w->EditField1(1);
    QPointer<platform::ProgressWheel> firstWheel = w->ProgressWheel1(1);
    tablistbox *third = w->tmpField(3);
    QPointer<QTextEdit> thirdStatus = w->EditField1(3);

    w->CustomTabPanelTabs1()->removeTab(0);
    // The closed tab's controls are gone; the others keep their state and are found by
    // their new positions.
    QVERIFY(firstList.isNull());
    QVERIFY(firstStatus.isNull());
    QVERIFY(firstWheel.isNull());
    // tabLists is numbered from 0 while tmpField is numbered from 1: tabLists().at(0) is what
    // tmpField(1) returns.
    QCOMPARE(w->tabLists().size(), 2);
    QCOMPARE(w->tabLists().at(0)->w_un_id, secondId);
    QCOMPARE(w->tabLists().at(1)->w_un_id, thirdId);
    // The former third tab is now found at index 2, and index 3 is empty.
    QCOMPARE(w->tmpField(2), third);
    QCOMPARE(w->tmpField(3), nullptr);
    QCOMPARE(third->myprogresswheel.data(), w->ProgressWheel1(2));
    QCOMPARE(w->EditField1(2), thirdStatus.data());
    // A tab's status field and list share one parent, the tab's page.
    QCOMPARE(w->EditField1(2)->parentWidget(), third->parentWidget());

    // Closing one of two: splash hidden, templates of wheel and text shown.
    QVERIFY(!w->Canvas1bg()->isVisible());
    // While any tab is open the index-0 wheel template stays shown on the page panel.
    QVERIFY(w->ProgressWheel1(0)->isVisibleTo(w->PagePanel1()));
    w->CustomTabPanelTabs1()->removeTab(0);
    w->CustomTabPanelTabs1()->removeTab(0);
    // Closing the last: the splash covers the panel, the templates hide.
    QVERIFY(w->Canvas1bg()->isVisible());
    QCOMPARE(w->Canvas1bg()->geometry(), w->PagePanel1()->geometry());
    QVERIFY(!w->ProgressWheel1(0)->isVisibleTo(w->PagePanel1()));
    QVERIFY(!w->ProgressText1(0)->isVisibleTo(w->PagePanel1()));
    QVERIFY(w->tabLists().isEmpty());
}

void TestMainWind::closeTabCommand()
{
    mainWind *w = openWindow();
    appendSearch(w, QStringLiteral("alpha"));
    appendSearch(w, QStringLiteral("beta"));
    // No press yet: nothing closes and nothing is said.
    QCOMPARE(w->_WindowCloseZelW_Action(), false);
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 2);
    QTabBar *bar = w->CustomTabPanelTabs1()->tabBar();
    // A press on the empty part of the bar: still nothing.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 5, bar->height() / 2));
    w->_WindowCloseZelW_Action();
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 2);
    // The tab last pressed goes, through the menu command of the front window.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    // The current tab is moved to 1, yet the command below closes tab 0, the one last pressed,
    // leaving "beta".
    w->CustomTabPanelTabs1()->setValue(1);
    w->activateWindow();
    // The menu command acts on the front window, so activation must finish first.
    QVERIFY(QTest::qWaitForWindowActive(w));
    Menu::WindowCloseZelW()->trigger();
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    QCOMPARE(w->CustomTabPanelTabs1()->tabs().at(0)->caption, QStringLiteral("beta"));
    // That tab is gone: the command now does nothing.
    w->_WindowCloseZelW_Action();
    QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 1);
    // No notice was raised along the way.
    QVERIFY(m_notes.events.isEmpty());
}

void TestMainWind::newTabAfterResizeFollowsWindow()
{
    mainWind *w = openWindow();
    w->resize(w->width() + 100, w->height() + 50);
    // Content 900 x 600 gives a 700 x 469 panel: the 800 x 550 design's 600 x 419 plus 100 and 50.
    QTRY_COMPARE(w->centralWidget()->size(), QSize(900, 600));
    // A browse tab with no icon, then a search tab, both made after the resize.
    w->CustomTabPanelTabs1()->appendTab(
        QStringLiteral("db"), nullptr, true, QStringLiteral("browse"));
    appendSearch(w, QStringLiteral("x"));
    QCOMPARE(w->PagePanel1()->size(), QSize(700, 469));
    // Browse status 655 = 700 - 45 and search status 680 = 700 - 20, the same margins as 555 and
    // 580 at 600 wide.
    QCOMPARE(w->EditField1(1)->geometry(), QRect(0, 0, 655, 22));
    QCOMPARE(w->EditField1(2)->geometry(), QRect(0, 0, 680, 22));
    QCOMPARE(w->tmpField(2)->geometry(), QRect(0, 22, 700, 447));
    // The stop control sits 21 from the page's right edge: 700 - 21 = 679.
    QCOMPARE(w->tabControls(2)->tabstopcanvas->geometry(), QRect(679, 0, 20, 20));
    // And they keep following it.
    w->resize(w->width() - 100, w->height() - 50);
    // Shrinking back brings the list to 600 x 397 and the search status field to 580 again.
    QTRY_COMPARE(w->tmpField(2)->geometry(), QRect(0, 22, 600, 397));
    QCOMPARE(w->EditField1(2)->width(), 580);
}

void TestMainWind::lastWindowDisconnects()
{
    mainWind *a = openWindow();
    mainWind *b = openWindow();
    // Both windows share the single socket, which must be connected before the queue is copied.
    QTRY_VERIFY(gfs::mojTCPsocketx && gfs::mojTCPsocketx->isConnected());
    appendSearch(b, QStringLiteral("kept"));
    const QStringList queue = gfs::hladaneSQLfrazy;
    QVERIFY(!queue.isEmpty());
    QPointer<quilsocket> sock = gfs::mojTCPsocketx;
    a->close();
    QVERIFY(sock->isConnected());
    QCOMPARE(gfs::hladaneSQLfrazy, queue); // an open window's request stays queued
    b->close();
    QVERIFY(gfs::mnws.isEmpty());
    QVERIFY(sock);
    QVERIFY(!sock->isConnected());
    // The last window closing disconnects the socket but keeps the gfs socket and ping timer
    // objects.
    QCOMPARE(gfs::mojTCPsocketx, sock); // the objects stay
    QVERIFY(gfs::mojPingTimer);
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty()); // a closed window's request never goes out
}

void TestMainWind::settingsButton()
{
    mainWind *w = openWindow();
    // While inactive, hovering leaves the settings picture and the info text as they are.
    w->Event_Deactivate();
    emit w->prefsc()->mouseEntered();
    QVERIFY(w->prefsc()->shows(pictures::settingscopy()));
    QCOMPARE(w->info()->text(), w->infotext);
    w->Event_Activate();
    emit w->prefsc()->mouseEntered();
    // Active: hovering shows the highlighted picture and the button's tooltip in info, but
    // infotext keeps the default.
    QVERIFY(w->prefsc()->shows(pictures::settings()));
    QCOMPARE(w->info()->text(), QStringLiteral("Settings window ..."));
    QCOMPARE(w->infotext, QStringLiteral("Write phrase to search"));
    w->Event_Deactivate();
    emit w->prefsc()->mouseExited(); // leaving restores, active or not
    QVERIFY(w->prefsc()->shows(pictures::settingscopy()));
    QCOMPARE(w->info()->text(), w->infotext);

    QTest::mouseClick(w->prefsc(), Qt::LeftButton);
    // The first click makes the settings window; the second finds the same instance and leaves it
    // shown.
    QVERIFY(prefsW::exists());
    prefsW *first = prefsW::instance();
    QTest::mouseClick(w->prefsc(), Qt::LeftButton);
    QCOMPARE(prefsW::instance(), first);
    QVERIFY(first->isVisible());
    // Deleted here so the settings window does not outlive this test.
    delete first;
}

void TestMainWind::activatingAimsAVisibleSqlMaker()
{
    mainWind *a = openWindow();
    mainWind *b = openWindow();
    // No SQL maker window: activating makes none.
    b->caser()->setPicture(pictures::sqlhelpcopy());
    // With no SQL maker window in existence, activating does not make one.
    b->Event_Activate();
    QVERIFY(!smartwin::exists());
    smartwin *maker = smartwin::instance();
    maker->show();
    // almamater is the window the SQL maker works for; it starts at a.
    maker->almamater = a;
    // Not in the SQL mode: the target stays.
    a->caser()->setPicture(pictures::casesenscopy());
    b->caser()->setPicture(pictures::casenosenscopy());
    // b's case picture is not the SQL one, so activating b leaves the target at a.
    b->Event_Activate();
    QCOMPARE(maker->almamater.data(), a);
    b->caser()->setPicture(pictures::sqlhelp());
    // With the SQL picture on b and the maker visible, activating b makes b the target.
    b->Event_Activate();
    QCOMPARE(maker->almamater.data(), b);
    maker->hide();
    b->caser()->setPicture(pictures::sqlhelpcopy());
    a->caser()->setPicture(pictures::sqlhelpcopy());
    // The maker is hidden, so activating a does not retarget it.
    a->Event_Activate(); // hidden: the target stays
    QCOMPARE(maker->almamater.data(), b);
    delete maker;
}

void TestMainWind::splashOrigin_data()
{
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QPoint>("origin");
    // A 600 x 420 canvas and the designed 600 x 419 panel give the same origin.
    QTest::newRow("600x420") << QSize(600, 420) << QPoint(64, 36);
    QTest::newRow("designed panel") << QSize(600, 419) << QPoint(64, 36);
    // 400 x 269 is the panel at the 600 x 400 minimum content: 600 - 200 and 419 - 150; here the
    // origin is negative on both axes.
    QTest::newRow("minimum window") << QSize(400, 269) << QPoint(-36, -40);
}

void TestMainWind::splashOrigin()
{
    QFETCH(QSize, canvas);
    QFETCH(QPoint, origin);
    QCOMPARE(mainWind::splashOrigin(canvas), origin);
}

// QTEST_MAIN supplies main(); the .moc include serves the Q_OBJECT class declared in this .cpp.
QTEST_MAIN(TestMainWind)
#include "tst_mainwind.moc"
