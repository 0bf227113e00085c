// A main window against a test catalog server that fails: whatever goes wrong, the user gets
// one message and every waiting tab says why; a tab stops its wheel once its answer can no
// longer come (a late one still fills it), the queue keeps nothing the user did not ask for,
// and the next search on a healthy server fills at once.
#include "app/app.h"
#include "link/connection.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "peer/catalogpeer.h"
#include "platform/customtabpanel.h"
#include "platform/notifier.h"
#include "platform/progresswheel.h"
#include "settings/gfs.h"
#include "support/catalogfixture.h"
#include "support/windowfixture.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {

enum class Fault {
    ServerDown,
    ClosedMidResult,
    SilentKeptPing,
    LatePing,
    LatePingThenClosed,
    ConnectDuringResult,
    OverCap,
    UnknownWindow,
};

// What happens after the user closes a tab (or its window) while its search is out.
enum class AfterClose {
    ResultThenServerEnds,
    ResultThenConnect,
    ServerEndsFirst,
    ConnectFirst,
    WindowClosed,
};

// How a connection comes to end, and who waits on it then.
enum class Ending {
    SkippedPing,
    ClosedTabQueued,
    ClosedTabRefused,
    WrongWindowThenBrowse,
    ConnectCutBeforeList,
};

// What follows once the user has closed a tab whose search is still queued.
enum class Withdrawn {
    NextSearchAfterLossFreeEnd,
    ConnectToServerGone,
    ConnectToServerUp,
    OpenTabsSearchBehind,
    OpenTabsSearchBehindLost,
};

} // namespace

class TestLinkFaults : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void faultThenNextSearch_data();
    void faultThenNextSearch();
    void closingTagInSearchText_data();
    void closingTagInSearchText();
    void searchesQueuedOnSlowServerFillInOrder();
    void noServerNoConnectionNoMessage();
    void handlerMessagesAreApplicationModal();
    void nothingOwedToClosedTab_data();
    void nothingOwedToClosedTab();
    void answersToNothingOwedCrossOffNothing_data();
    void answersToNothingOwedCrossOffNothing();
    void resultWithTabIdInCapitalsIsStruckOff();
    void busyServerIsNotBlamed_data();
    void busyServerIsNotBlamed();
    void latePongDoesNotEndNewerPingsWatch();
    void serverHungMidCycleIsReported();
    void connectionEndIsALossOnlyToWhoWaits_data();
    void connectionEndIsALossOnlyToWhoWaits();
    void closedTabsQueuedRequestNeverGoesOut_data();
    void closedTabsQueuedRequestNeverGoesOut();

private:
    // Types the text into the search field and presses Return; the new tab's list.
    tablistbox *search(mainWind *w, const QString &text);
    static bool waiting(tablistbox *list);
    // Clicks the close box of the window's first tab; false when it has none.
    static bool clickFirstTabsCloseBox(mainWind *w);
    // How many frames of this verb the server has received.
    int received(const QString &verb) const;
    // The tab ids of the searches the server has received, in order.
    QStringList searchedTabs() const;
};

void TestLinkFaults::init()
{
    startSession();
    QVERIFY(serveCatalogs());
    m_windowWait = WindowWait::None;
}

void TestLinkFaults::cleanup()
{
    endSession();
    quilsocket::maxMessageBytes = MessageBuffer::kDefaultMaxBytes;
}

tablistbox *TestLinkFaults::search(mainWind *w, const QString &text)
{
    w->searchField()->setFocus();
    w->searchField()->setText(text);
    QTest::keyClick(w->searchField(), Qt::Key_Return);
    return w->tmpField(w->CustomTabPanelTabs1()->tabCount());
}

bool TestLinkFaults::waiting(tablistbox *list)
{
    // The wheel of a tab in the background is not hidden, though its page is.
    return list->myprogresswheel && !list->myprogresswheel->isHidden();
}

bool TestLinkFaults::clickFirstTabsCloseBox(mainWind *w)
{
    QTabBar *bar = w->CustomTabPanelTabs1()->tabBar();
    QWidget *closeBox = bar->tabButton(0, QTabBar::RightSide);
    if (!closeBox)
        closeBox = bar->tabButton(0, QTabBar::LeftSide);
    if (!closeBox)
        return false;
    QTest::mouseClick(closeBox, Qt::LeftButton);
    return true;
}

int TestLinkFaults::received(const QString &verb) const
{
    return int(std::count_if(m_catalogs->received.cbegin(), m_catalogs->received.cend(),
        [&verb](const peer::Frame &f) { return f.verb() == verb; }));
}

QStringList TestLinkFaults::searchedTabs() const
{
    QStringList tabs;
    for (const peer::Frame &f : std::as_const(m_catalogs->received)) {
        if (f.verb() == QLatin1String("quil-search"))
            tabs << f.field(7);
    }
    return tabs;
}

void TestLinkFaults::faultThenNextSearch_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("status"); // what the waiting tab says; empty: it fills
    QTest::newRow("server down between two searches")
        << Fault::ServerDown << quilsocket::status_notconnected();
    QTest::newRow("connection closed mid-result")
        << Fault::ClosedMidResult << quilsocket::status_closedbeforeresult();
    QTest::newRow("no answer to a kept socket's ping")
        << Fault::SilentKeptPing << quiltimer::status_notansweredyet();
    QTest::newRow("ping answered after the limit")
        << Fault::LatePing << quiltimer::status_notansweredyet();
    QTest::newRow("ping not answered in time, then the connection closed")
        << Fault::LatePingThenClosed << quilsocket::status_closedbeforeresult();
    QTest::newRow("Connect to Server during a result") << Fault::ConnectDuringResult << QString();
    QTest::newRow("result over the cap") << Fault::OverCap << quilsocket::status_toolarge();
    QTest::newRow("result for an unknown window, then the server ends the connection")
        << Fault::UnknownWindow << quilsocket::status_closedbeforeresult();
}

void TestLinkFaults::faultThenNextSearch()
{
    QFETCH(Fault, fault);
    QFETCH(QString, status);
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    // A first search fills: from here on the connection object is kept.
    tablistbox *first = search(w, QStringLiteral("bob"));
    QTRY_VERIFY(!testsupport::filledNames(first).isEmpty());
    QVERIFY(m_notes.events.isEmpty());

    const quint16 port = m_catalogs->port();
    switch (fault) {
    case Fault::ServerDown:
        m_catalogs->stop();
        break;
    case Fault::ClosedMidResult:
        m_catalogs->behaviour(QStringLiteral("quil-search")).closeAfterBytes = 200;
        break;
    case Fault::SilentKeptPing:
        gfs::PREFpingLIMIT = 200;
        m_catalogs->behaviour(QStringLiteral("quil-ping")).withhold = true;
        break;
    case Fault::LatePing:
        gfs::PREFpingLIMIT = 200;
        m_catalogs->behaviour(QStringLiteral("quil-ping")).delayMs = 700;
        break;
    case Fault::LatePingThenClosed:
        // The watchdog's message comes first; the close that follows adds no second one.
        gfs::PREFpingLIMIT = 200;
        m_catalogs->behaviour(QStringLiteral("quil-ping")).delayMs = 500;
        m_catalogs->behaviour(QStringLiteral("quil-ping")).closeAfterBytes = 0;
        break;
    case Fault::ConnectDuringResult:
        QVERIFY(m_catalogs->setBehaviour(QStringLiteral("quil-search"), QStringLiteral("split=2")));
        break;
    case Fault::OverCap:
        quilsocket::maxMessageBytes = 700; // the database list fits, a result does not
        break;
    case Fault::UnknownWindow:
        m_catalogs->behaviour(QStringLiteral("quil-search")).window = "2001-01-01 00:00:00::::7";
        break;
    }
    tablistbox *second = search(w, QStringLiteral("e"));
    QVERIFY(waiting(second));

    if (fault == Fault::ConnectDuringResult) {
        // The result has begun to arrive when the user asks for a new connection: the
        // request goes again on the new one and its tab fills.
        QTRY_VERIFY(!m_catalogs->received.isEmpty()
            && m_catalogs->received.last().verb() == QLatin1String("quil-search"));
        QTest::qWait(100);
        m_catalogs->resetBehaviours();
        w->_ServerConnect_Action();
        QTRY_VERIFY(!testsupport::filledNames(second).isEmpty());
        QVERIFY(!waiting(second));
        QVERIFY(m_notes.events.isEmpty());
        QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
    } else if (fault == Fault::SilentKeptPing || fault == Fault::LatePing) {
        // The watchdog only reports: the tab goes on waiting and says why, the request
        // stays queued, the connection stays.
        QTRY_COMPARE(m_notes.messages.size(), 1);
        QVERIFY(waiting(second));
        QCOMPARE(w->EditField1(2)->toPlainText(), status);
        QCOMPARE(gfs::hladaneSQLfrazy.size(), 1);
        if (fault == Fault::LatePing) {
            // The late answer carries on the cycle: the search goes out and fills its tab.
            QTRY_VERIFY(!testsupport::filledNames(second).isEmpty());
            QVERIFY(!waiting(second));
            for (const QString &name : testsupport::filledNames(second))
                QVERIFY2(name.contains(QLatin1Char('e'), Qt::CaseInsensitive), qPrintable(name));
            QCOMPARE(m_catalogs->received.last().field(7), second->w_un_id);
            QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
        } else {
            QTest::qWait(400); // longer than the ping limit
            QVERIFY(waiting(second));
        }
        QCOMPARE(m_notes.messages.size(), 1);
    } else {
        if (fault == Fault::UnknownWindow) {
            // The result names no open window and is dropped; the connection stays until
            // the server ends it.
            QTRY_VERIFY(!m_catalogs->received.isEmpty()
                && m_catalogs->received.last().verb() == QLatin1String("quil-search"));
            QTRY_COMPARE(gfs::mojTCPsocketx->answersOwed(), 0);
            QVERIFY(gfs::mojTCPsocketx->isConnected());
            QVERIFY(waiting(second));
            m_catalogs->stop();
        }
        if (fault == Fault::LatePingThenClosed) {
            QTRY_COMPARE(m_notes.messages.size(), 1);
            QVERIFY(waiting(second));
            QCOMPARE(w->EditField1(2)->toPlainText(), quiltimer::status_notansweredyet());
        }
        QTRY_COMPARE(m_notes.messages.size(), 1);
        QTRY_VERIFY(!waiting(second));
        QCOMPARE(w->EditField1(2)->toPlainText(), status);
        QVERIFY(testsupport::filledNames(second).isEmpty());
        // The connection has ended and holds nothing of what it received.
        QCOMPARE(gfs::mojTCPsocketx->receiveBufferBytes(), 0);
        QTest::qWait(400); // longer than the ping limit: still one message
        QCOMPARE(m_notes.messages.size(), 1);
        QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
    }

    // A healthy server again: the next search fills at once with its own rows.
    m_catalogs->resetBehaviours();
    quilsocket::maxMessageBytes = MessageBuffer::kDefaultMaxBytes;
    if (fault == Fault::ServerDown || fault == Fault::UnknownWindow)
        QVERIFY(m_catalogs->listen(port));
    m_notes.clear();
    tablistbox *third = search(w, QStringLiteral("say"));
    QTRY_VERIFY(!testsupport::filledNames(third).isEmpty());
    // A request the silent server left waiting goes out too.
    if (fault == Fault::SilentKeptPing)
        QTRY_VERIFY(!testsupport::filledNames(second).isEmpty());
    for (const QString &name : testsupport::filledNames(third))
        QVERIFY2(name.contains(QStringLiteral("say"), Qt::CaseInsensitive), qPrintable(name));
    QCOMPARE(m_catalogs->received.last().field(7), third->w_un_id);
    QVERIFY(m_notes.events.isEmpty());
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
}

void TestLinkFaults::closingTagInSearchText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("result") << QStringLiteral("</result>");
    QTest::newRow("answer") << QStringLiteral("</answer>");
    QTest::newRow("in quotes") << QStringLiteral("\"</result>\" x");
}

void TestLinkFaults::closingTagInSearchText()
{
    // The server echoes the tab id and the query inside quoted attributes.
    QFETCH(QString, text);
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    tablistbox *list = search(w, text);
    QTRY_VERIFY(!testsupport::filledNames(list).isEmpty());
    QVERIFY(!waiting(list));
    // The next search is not disturbed by what was left over.
    tablistbox *next = search(w, QStringLiteral("bob"));
    QTRY_VERIFY(!testsupport::filledNames(next).isEmpty());
    QVERIFY(testsupport::filledNames(next).first().contains(QStringLiteral("Bob")));
    QVERIFY(m_notes.events.isEmpty());
}

void TestLinkFaults::searchesQueuedOnSlowServerFillInOrder()
{
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    QTRY_VERIFY(!gfs::mojTCPsocketx);
    m_catalogs->behaviour(QStringLiteral("quil-ping")).delayMs = 150;
    m_catalogs->behaviour(QStringLiteral("quil-search")).delayMs = 100;
    tablistbox *one = search(w, QStringLiteral("bob"));
    tablistbox *two = search(w, QStringLiteral("say"));
    QTRY_VERIFY(!testsupport::filledNames(two).isEmpty());
    QVERIFY(testsupport::filledNames(one).first().contains(QStringLiteral("Bob")));
    QVERIFY(testsupport::filledNames(two).first().contains(QStringLiteral("Say")));
    QCOMPARE(searchedTabs(), QStringList({ one->w_un_id, two->w_un_id }));
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
    QVERIFY(m_notes.events.isEmpty());
}

void TestLinkFaults::noServerNoConnectionNoMessage()
{
    // A first start: no server set up. The window opens; nothing connects, nothing is
    // watched, and no message comes, not even after the ping limit.
    gfs::PREFipcka.clear();
    gfs::PREFport = 0;
    gfs::PREFpingLIMIT = 100;
    mainWind *w = openWindow();
    QVERIFY(w);
    QVERIFY(gfs::mojPingTimer && !gfs::mojPingTimer->isActive());
    QCOMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::UnconnectedState);
    gfs::connakcie(gfs::mojTCPsocketx, QStringLiteral("quil-ping"), QString());
    QTest::qWait(300);
    QVERIFY(m_notes.events.isEmpty());
    QCOMPARE(m_catalogs->connectionsAccepted, 0);
}

void TestLinkFaults::handlerMessagesAreApplicationModal()
{
    platform::setNotifier(nullptr);
    mainWind *w = openWindow();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    platform::messageLater(QStringLiteral("from a handler"));
    // Shown at once, without a nested event loop, in front of the window and blocking it.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("from a handler"));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QCOMPARE(box->parentWidget(), w);
    QVERIFY(box->isVisible());
    box->close();
    platform::setNotifier(&m_notes);
}

void TestLinkFaults::nothingOwedToClosedTab_data()
{
    QTest::addColumn<AfterClose>("after");
    QTest::newRow("the result comes, then the server ends the connection")
        << AfterClose::ResultThenServerEnds;
    QTest::newRow("the result comes, then Connect to Server") << AfterClose::ResultThenConnect;
    QTest::newRow("the server ends the connection before the result")
        << AfterClose::ServerEndsFirst;
    QTest::newRow("Connect to Server before the result") << AfterClose::ConnectFirst;
    QTest::newRow("the window closes, the result comes, the server ends the connection")
        << AfterClose::WindowClosed;
}

void TestLinkFaults::nothingOwedToClosedTab()
{
    QFETCH(AfterClose, after);
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    mainWind *asking = w;
    if (after == AfterClose::WindowClosed) {
        asking = openWindow();
        QTRY_COMPARE(asking->datasList()->topLevelItemCount(), 3);
    }
    const bool resultFirst
        = after != AfterClose::ServerEndsFirst && after != AfterClose::ConnectFirst;
    m_catalogs->behaviour(QStringLiteral("quil-search")).delayMs = resultFirst ? 300 : 5000;
    search(asking, QStringLiteral("bob"));
    QTRY_COMPARE(received(QStringLiteral("quil-search")), 1);

    // The user closes the tab with its close box, or its window, before the result comes.
    if (after == AfterClose::WindowClosed) {
        asking->close();
    } else {
        QVERIFY(clickFirstTabsCloseBox(w));
        QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 0);
    }
    QPointer<quilsocket> sock = gfs::mojTCPsocketx;
    if (resultFirst) {
        // The result finds no tab: dropped and struck off; the connection stays, as specified.
        QTRY_COMPARE(sock->answersOwed(), 0);
        QVERIFY(sock->unanswered().isEmpty());
        QVERIFY(sock->isConnected());
    }
    if (after == AfterClose::ResultThenConnect || after == AfterClose::ConnectFirst) {
        w->_ServerConnect_Action();
        // The new connection carries nothing over: its cycle finds nothing queued and ends.
        QTRY_VERIFY(!gfs::mojTCPsocketx);
        QTest::qWait(100);
    } else {
        m_catalogs->stop();
        QTRY_COMPARE(sock->state(), QAbstractSocket::UnconnectedState);
        QTest::qWait(100);
    }
    QCOMPARE(received(QStringLiteral("quil-search")), 1);
    QVERIFY(m_notes.events.isEmpty());
}

void TestLinkFaults::answersToNothingOwedCrossOffNothing_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("fault");
    QTest::newRow("a pong sent twice") << "quil-ping"
                                       << "twice";
    QTest::newRow("a result sent twice") << "quil-search"
                                         << "twice";
    QTest::newRow("a result for a tab id never asked, first")
        << "quil-search"
        << "before=" + QString::fromUtf8(peer::CatalogPeer::declaration())
            + "<result><description window=\"2001-01-01 00:00:00::::0\" tab=\"never asked\" "
              "sqlquery=\"\" /><records></records></result>";
    QTest::newRow("bytes that end like a result, first") << "quil-search"
                                                         << "before=junk</result>";
}

void TestLinkFaults::answersToNothingOwedCrossOffNothing()
{
    QFETCH(QString, verb);
    QFETCH(QString, fault);
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    QVERIFY(m_catalogs->setBehaviour(verb, fault));
    m_catalogs->behaviour(QStringLiteral("quil-search")).delayMs = 300;
    tablistbox *first = search(w, QStringLiteral("bob"));
    QTRY_COMPARE(received(QStringLiteral("quil-search")), 1);
    // The next search's cycle runs on the same connection, behind the first one's result.
    tablistbox *second = search(w, QStringLiteral("say"));
    QTRY_VERIFY(!testsupport::filledNames(first).isEmpty());
    QTRY_VERIFY(!testsupport::filledNames(second).isEmpty());
    QVERIFY(testsupport::filledNames(first).first().contains(QStringLiteral("Bob")));
    QVERIFY(testsupport::filledNames(second).first().contains(QStringLiteral("Say")));
    // Each search went out once, each ping got one getlist, and once nothing was owed the
    // client ended the connection.
    QTRY_COMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(gfs::mojTCPsocketx->answersOwed(), 0);
    QCOMPARE(received(QStringLiteral("quil-search")), 2);
    QCOMPARE(received(QStringLiteral("quil-getlist")), received(QStringLiteral("quil-ping")));
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
    QVERIFY(m_notes.events.isEmpty());
}

void TestLinkFaults::resultWithTabIdInCapitalsIsStruckOff()
{
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    QVERIFY(m_catalogs->setBehaviour(QStringLiteral("quil-search"), QStringLiteral("upper-tab")));
    tablistbox *first = search(w, QStringLiteral("bob"));
    QTRY_VERIFY(!testsupport::filledNames(first).isEmpty());
    QTRY_VERIFY(gfs::mojTCPsocketx->unanswered().isEmpty());
    const QString shown = w->EditField1(1)->toPlainText();
    // A later lost connection tells only the tab that waits.
    m_catalogs->behaviour(QStringLiteral("quil-ping")).closeAfterBytes = 0;
    tablistbox *second = search(w, QStringLiteral("say"));
    QTRY_VERIFY(!waiting(second));
    QCOMPARE(w->EditField1(2)->toPlainText(), quilsocket::status_closedbeforeresult());
    QCOMPARE(w->EditField1(1)->toPlainText(), shown);
    QCOMPARE(m_notes.messages.size(), 1);
}

void TestLinkFaults::busyServerIsNotBlamed_data()
{
    QTest::addColumn<QStringList>("behind");
    QTest::newRow("one search behind a long one") << QStringList { "say" };
    QTest::newRow("two searches behind a long one") << QStringList { "say", "e" };
}

void TestLinkFaults::busyServerIsNotBlamed()
{
    // The server answers in order: the pongs of the searches made while a long search runs
    // come after its result. The watchdog times them from there.
    QFETCH(QStringList, behind);
    gfs::PREFpingLIMIT = 300;
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    m_catalogs->behaviour(QStringLiteral("quil-search")).delayMs = 700;
    QList<tablistbox *> tabs { search(w, QStringLiteral("bob")) };
    QTRY_COMPARE(received(QStringLiteral("quil-search")), 1);
    for (const QString &text : std::as_const(behind))
        tabs << search(w, text);
    for (tablistbox *tab : std::as_const(tabs))
        QTRY_VERIFY_WITH_TIMEOUT(!testsupport::filledNames(tab).isEmpty(), 10000);
    QVERIFY(m_notes.events.isEmpty());
}

void TestLinkFaults::latePongDoesNotEndNewerPingsWatch()
{
    gfs::PREFpingLIMIT = 500;
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    m_catalogs->behaviour(QStringLiteral("quil-ping")).delayMs = 1500;
    tablistbox *first = search(w, QStringLiteral("bob"));
    QTRY_COMPARE(m_notes.messages.size(), 1); // the first ping, after 0.5 s
    QTest::qWait(700);
    // A second search while the first ping is overdue. The first pong comes at 1.5 s, before
    // this ping's own limit would end; it is not this ping's answer, so the watch goes on
    // from it, and the second pong comes only at 3 s.
    tablistbox *second = search(w, QStringLiteral("say"));
    QTRY_COMPARE_WITH_TIMEOUT(
        w->EditField1(2)->toPlainText(), quiltimer::status_notansweredyet(), 2500);
    QVERIFY(waiting(second));
    // Both searches go out once and fill; the client ends the connection when nothing is owed.
    QTRY_VERIFY_WITH_TIMEOUT(!testsupport::filledNames(first).isEmpty(), 5000);
    QTRY_VERIFY(!testsupport::filledNames(second).isEmpty());
    QTRY_COMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(received(QStringLiteral("quil-search")), 2);
    QCOMPARE(m_notes.messages.size(), 1);
}

void TestLinkFaults::serverHungMidCycleIsReported()
{
    gfs::PREFpingLIMIT = 400;
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    QTRY_VERIFY(!gfs::mojTCPsocketx);
    // The server answers the next ping, then nothing more on that connection: the search's
    // database list never comes.
    QVERIFY(m_catalogs->setBehaviour(QStringLiteral("quil-ping"), QStringLiteral("hang-after=1")));
    tablistbox *first = search(w, QStringLiteral("bob"));
    QTRY_COMPARE(received(QStringLiteral("quil-getlist")), 2);
    QTest::qWait(200);
    // The next search's ping goes out on the same connection and is never answered: the list
    // owed ahead of it does not hold its watch.
    tablistbox *second = search(w, QStringLiteral("say"));
    QTRY_COMPARE(m_notes.messages.size(), 1);
    QVERIFY(waiting(first));
    QVERIFY(waiting(second));
    QCOMPARE(w->EditField1(1)->toPlainText(), quiltimer::status_notansweredyet());
    QCOMPARE(w->EditField1(2)->toPlainText(), quiltimer::status_notansweredyet());
    // Connect to Server, on a server that answers again, sends both.
    m_catalogs->resetBehaviours();
    w->_ServerConnect_Action();
    QTRY_VERIFY(!testsupport::filledNames(first).isEmpty());
    QTRY_VERIFY(!testsupport::filledNames(second).isEmpty());
    QVERIFY(testsupport::filledNames(first).first().contains(QStringLiteral("Bob")));
    QVERIFY(testsupport::filledNames(second).first().contains(QStringLiteral("Say")));
    QCOMPARE(m_notes.messages.size(), 1);
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
}

void TestLinkFaults::connectionEndIsALossOnlyToWhoWaits_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("messages");
    QTest::newRow("a skipped ping's late pong: nobody waits") << Ending::SkippedPing << 0;
    QTest::newRow("a closed tab's queued search: nobody waits") << Ending::ClosedTabQueued << 0;
    QTest::newRow("a closed tab's search, the connection refused: nobody waits")
        << Ending::ClosedTabRefused << 0;
    QTest::newRow("a tab whose result named a wrong window, after a browse fills: it waits")
        << Ending::WrongWindowThenBrowse << 1;
    QTest::newRow("Connect to Server cut off before the database list: the user waits")
        << Ending::ConnectCutBeforeList << 1;
}

void TestLinkFaults::connectionEndIsALossOnlyToWhoWaits()
{
    QFETCH(Ending, ending);
    QFETCH(int, messages);
    gfs::PREFpingLIMIT = 800;
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    QTRY_VERIFY(!gfs::mojTCPsocketx);
    tablistbox *first = nullptr;
    switch (ending) {
    case Ending::SkippedPing: {
        // Both searches fill; the pong still owed keeps the connection up until the server
        // ends it.
        QVERIFY(m_catalogs->setBehaviour(QStringLiteral("quil-ping"), QStringLiteral("skip=1")));
        first = search(w, QStringLiteral("bob"));
        QTest::qWait(300);
        tablistbox *second = search(w, QStringLiteral("say"));
        QTRY_VERIFY(!testsupport::filledNames(first).isEmpty());
        QTRY_VERIFY(!testsupport::filledNames(second).isEmpty());
        QCOMPARE(received(QStringLiteral("quil-search")), 2);
        QVERIFY(gfs::mojTCPsocketx->isConnected());
        break;
    }
    case Ending::ClosedTabQueued: {
        // The user closes the tab while its search still waits for the pong.
        m_catalogs->behaviour(QStringLiteral("quil-ping")).delayMs = 2000;
        search(w, QStringLiteral("bob"));
        QTRY_COMPARE(received(QStringLiteral("quil-ping")), 2);
        QVERIFY(clickFirstTabsCloseBox(w));
        QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 0);
        QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
        break;
    }
    case Ending::ClosedTabRefused:
        // The server is down; the user closes the tab before the refusal arrives.
        m_catalogs->stop();
        search(w, QStringLiteral("bob"));
        QVERIFY(clickFirstTabsCloseBox(w));
        break;
    case Ending::WrongWindowThenBrowse: {
        // The result names a wrong window and is dropped; its tab waits on. A browse then fills,
        // and the connection stays for the waiting tab.
        QVERIFY(m_catalogs->setBehaviour(
            QStringLiteral("quil-search"), QStringLiteral("window=bogus")));
        first = search(w, QStringLiteral("bob"));
        QTRY_COMPARE(received(QStringLiteral("quil-search")), 1);
        QTRY_COMPARE(gfs::mojTCPsocketx->answersOwed(), 0);
        // A double-click on a database: press and release, then the double-click.
        QTreeWidget *databases = w->datasList();
        const QPoint at = databases->visualItemRect(databases->topLevelItem(0)).center();
        QTest::mouseClick(databases->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(databases->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(w->CustomTabPanelTabs1()->tabCount(), 2);
        QTRY_VERIFY(!testsupport::filledNames(w->tmpField(2)).isEmpty());
        QTest::qWait(200);
        QVERIFY(gfs::mojTCPsocketx->isConnected());
        QVERIFY(waiting(first));
        break;
    }
    case Ending::ConnectCutBeforeList:
        m_catalogs->behaviour(QStringLiteral("quil-getlist")).closeAfterBytes = 0;
        w->_ServerConnect_Action();
        break;
    }
    QPointer<quilsocket> sock = gfs::mojTCPsocketx;
    QVERIFY(sock);
    if (ending != Ending::ConnectCutBeforeList && ending != Ending::ClosedTabRefused)
        m_catalogs->stop();
    QTRY_COMPARE(sock->state(), QAbstractSocket::UnconnectedState);
    QTest::qWait(900); // longer than the ping limit: no late report either
    QCOMPARE(m_notes.messages.size(), messages);
    if (ending == Ending::WrongWindowThenBrowse) {
        // The waiting tab is told; the browse tab keeps what it shows.
        QVERIFY(!waiting(first));
        QCOMPARE(w->EditField1(1)->toPlainText(), quilsocket::status_closedbeforeresult());
        QVERIFY(w->EditField1(2)->toPlainText() != quilsocket::status_closedbeforeresult());
    }
}

void TestLinkFaults::closedTabsQueuedRequestNeverGoesOut_data()
{
    QTest::addColumn<Withdrawn>("then");
    QTest::newRow("the server goes and comes back: the next search goes out alone")
        << Withdrawn::NextSearchAfterLossFreeEnd;
    QTest::newRow("the server goes: Connect to Server is told at once")
        << Withdrawn::ConnectToServerGone;
    QTest::newRow("Connect to Server sends nothing of the closed tab")
        << Withdrawn::ConnectToServerUp;
    QTest::newRow("its cycle carries the open tab's search behind it, once")
        << Withdrawn::OpenTabsSearchBehind;
    QTest::newRow("the open tab's search behind it is told when the connection is lost")
        << Withdrawn::OpenTabsSearchBehindLost;
}

void TestLinkFaults::closedTabsQueuedRequestNeverGoesOut()
{
    QFETCH(Withdrawn, then);
    gfs::PREFpingLIMIT = 5000; // no watchdog report within a row
    mainWind *w = openWindow();
    QTRY_COMPARE(w->datasList()->topLevelItemCount(), 3);
    QTRY_VERIFY(!gfs::mojTCPsocketx);
    const bool behind
        = then == Withdrawn::OpenTabsSearchBehind || then == Withdrawn::OpenTabsSearchBehindLost;
    // The search's ping gets no answer for now (never, or only late), so its search stays queued.
    if (then == Withdrawn::OpenTabsSearchBehind)
        m_catalogs->behaviour(QStringLiteral("quil-ping")).delayMs = 1000;
    else if (then == Withdrawn::OpenTabsSearchBehindLost)
        m_catalogs->behaviour(QStringLiteral("quil-ping")).withhold = true;
    else
        QVERIFY(m_catalogs->setBehaviour(QStringLiteral("quil-ping"), QStringLiteral("skip=1")));
    search(w, QStringLiteral("report"));
    tablistbox *open = behind ? search(w, QStringLiteral("say")) : nullptr;
    QTRY_COMPARE(received(QStringLiteral("quil-ping")), behind ? 3 : 2);
    QCOMPARE(gfs::hladaneSQLfrazy.size(), behind ? 2 : 1);

    // The user closes the report tab with its close box: its search leaves the queue.
    QVERIFY(clickFirstTabsCloseBox(w));
    QCOMPARE(gfs::hladaneSQLfrazy.size(), behind ? 1 : 0);
    QPointer<quilsocket> sock = gfs::mojTCPsocketx;
    const quint16 port = m_catalogs->port();
    if (then != Withdrawn::ConnectToServerUp && then != Withdrawn::OpenTabsSearchBehind) {
        m_catalogs->stop();
        QTRY_COMPARE(sock->state(), QAbstractSocket::UnconnectedState);
        QTest::qWait(100);
    }

    QStringList searched; // the tab ids of the searches the server received
    switch (then) {
    case Withdrawn::NextSearchAfterLossFreeEnd: {
        QVERIFY(m_notes.events.isEmpty()); // nobody waited
        QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
        QVERIFY(m_catalogs->listen(port));
        tablistbox *next = search(w, QStringLiteral("budget"));
        QTRY_VERIFY(!testsupport::filledNames(next).isEmpty());
        searched << next->w_un_id;
        break;
    }
    case Withdrawn::ConnectToServerGone:
        QVERIFY(m_notes.events.isEmpty());
        w->_ServerConnect_Action();
        QTRY_COMPARE(m_notes.messages.size(), 1);
        QVERIFY(m_notes.messages.first().startsWith(QStringLiteral("Error 102:")));
        break;
    case Withdrawn::ConnectToServerUp:
        // The new connection's cycle finds nothing queued and ends.
        w->_ServerConnect_Action();
        QTRY_VERIFY(!gfs::mojTCPsocketx);
        QVERIFY(m_notes.events.isEmpty());
        break;
    case Withdrawn::OpenTabsSearchBehind:
        QTRY_VERIFY(!testsupport::filledNames(open).isEmpty());
        // Once nothing is owed the client ends the connection.
        QTRY_COMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(gfs::mojTCPsocketx->answersOwed(), 0);
        QVERIFY(testsupport::filledNames(open).first().contains(QStringLiteral("Say")));
        searched << open->w_un_id;
        QVERIFY(m_notes.events.isEmpty());
        break;
    case Withdrawn::OpenTabsSearchBehindLost:
        QTRY_COMPARE(m_notes.messages.size(), 1);
        QVERIFY(!waiting(open));
        QCOMPARE(w->EditField1(1)->toPlainText(), quilsocket::status_closedbeforeresult());
        break;
    }
    QCOMPARE(searchedTabs(), searched);
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
    QTest::qWait(100);
    const bool told
        = then == Withdrawn::ConnectToServerGone || then == Withdrawn::OpenTabsSearchBehindLost;
    QCOMPARE(m_notes.messages.size(), told ? 1 : 0);
}

QTEST_MAIN(TestLinkFaults)
#include "tst_link_faults.moc"
