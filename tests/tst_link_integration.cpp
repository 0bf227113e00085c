// The server link against the test catalog server on loopback: the whole cycle, replies
// in pieces, the request queue, dropping the connection, the watchdog, several requests
// in flight, replacing the connection and the size cap.
#include "app/app.h"
#include "link/connection.h"
#include "link/frames.h"
#include "link/linkevents.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/resultrouter.h"
#include "mainwindow/tablistbox.h"
#include "peer/catalogpeer.h"
#include "platform/notifier.h"
#include "settings/gfs.h"
#include "support/catalogfixture.h"
#include "support/windowfixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// One call of the result sink, kept for the checks: the window and list the router chose and the
// raw records it passed on. The QPointer members read null once their object is deleted.
struct Routed
{
    QPointer<mainWind> window;
    QPointer<tablistbox> list;
    QByteArray records;
};

// Window id given to the test window in init; tabId ends every tab id with this same text.
const QString kWindowId = QStringLiteral("2024-05-01 10:00:00::::0");

// Joins a stamp whose last digit is the counter, the phrase, the counter again and kWindowId with
// one repeated separator. The counter fills a single digit of the stamp, so tabId(2, "x") and
// tabId(2) differ only in the phrase. A counter of 10 or more lengthens the stamp.
QString tabId(int counter, const QString &phrase = QStringLiteral("name LIKE '%a%'"))
{
    return QStringLiteral("2024-05-01 10:00:0%1%%__''''__%%").arg(counter) + phrase
        + QStringLiteral("%%__''''__%%") + QString::number(counter) + QStringLiteral("%%__''''__%%")
        + kWindowId;
}

// The search request as the client would queue it: frame mark, verb, loopback address, the user
// name read from gfs::PREFmojeMeno at each call, an empty field, the database paths, the phrase,
// the tab id and an empty last field. The user name must be set, as init does, before frames are
// built for comparison.
QString searchFrame(
    const QString &phrase, const QString &tab, const QString &dbs = "home.qcat::media.qcat")
{
    return quillink::composeFrame({ quillink::kFrameMark, "quil-search", "127.0.0.1",
        gfs::PREFmojeMeno, "", dbs, phrase, tab, "" });
}

} // namespace

class tst_link_integration : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullCycleRoutesResult();
    void replyInPieces_data();
    void replyInPieces();
    void twoQueuedFramesGoOnePerDatabaseList();
    void emptyQueueDropsConnection();
    void silentServerWatchdogOnce();
    void twoRequestsInFlightBothArrive();
    void resultForClosedTabIsDropped();
    void replacingConnectionIgnoresOldSocket();
    void oversizedMessageEndsConnection();
    void portOutsideRangeIsRefused();
    void stepOnDisconnectedSocketConnectsFirst_data();
    void stepOnDisconnectedSocketConnectsFirst();

private:
    tablistbox *addTab(const QString &id);
    void queueAndConnect(const QStringList &frames);

    peer::CatalogPeer *m_peer = nullptr; // m_catalogs
    // Another name for the fixture's recorder m_notes, which collects the beeps and messages shown
    // to the user.
    testsupport::RecordingNotifier &m_notifier = m_notes;
    // Each result the router handed to the sink, in arrival order; cleared in init.
    QList<Routed> m_routed;
    QPointer<mainWind> m_window;
    // Tabs made by addTab. A tab a test deleted reads null: the tab list provider skips it, and
    // cleanup's qDeleteAll deletes null, which does nothing.
    QList<QPointer<tablistbox>> m_tabs;
};

void tst_link_integration::initTestCase()
{
    QVERIFY(!testsupport::sampleCatalogFolder().isEmpty());
}

void tst_link_integration::init()
{
    startSession();
    QVERIFY(serveCatalogs());
    m_peer = m_catalogs.get();
    // A user name with a non-ASCII letter goes into every frame, so the raw comparisons below also
    // check that frames are sent as UTF-8.
    gfs::PREFmojeMeno = QStringLiteral("Ján");

    // The window and its tabs are given to the router directly: this test is about the link.
    m_window = new mainWind;
    // Matches the id that tabId appends, and this is the only window the tab list provider answers
    // for.
    m_window->moje_mnws_id = kWindowId;
    gfs::mnws.append(m_window);
    m_tabs.clear();
    m_routed.clear();
    // Stands in for the window's own tab lists. Only m_window gets any, and only its tabs still
    // alive, so a result for a closed tab finds no list (resultForClosedTabIsDropped relies on
    // this). Any other window gets an empty list.
    resultrouter::setTabListProvider([this](mainWind *w) {
        QList<tablistbox *> lists;
        if (w == m_window) {
            for (const auto &t : std::as_const(m_tabs)) {
                if (t)
                    lists << t.data();
            }
        }
        return lists;
    });
    // Records each routed result instead of filling the list, so tests compare window, list and
    // records directly.
    resultrouter::setResultSink([this](mainWind *w, tablistbox *l, const QByteArray &records) {
        m_routed << Routed { w, l, records };
    });
}

void tst_link_integration::cleanup()
{
    // Empty functions remove the lambdas set in init, which point into this test's members.
    resultrouter::setTabListProvider({});
    resultrouter::setResultSink({});
    // oversizedMessageEndsConnection lowers this static cap; restoring it keeps the lower value
    // out of later tests.
    quilsocket::maxMessageBytes = MessageBuffer::kDefaultMaxBytes;
    // Deleted before endSession.
    qDeleteAll(m_tabs);
    endSession();
}

// A tab's w_un_id is what a search frame names as its tab. Being listed in m_tabs is what lets the
// provider offer it and lets cleanup delete it.
tablistbox *tst_link_integration::addTab(const QString &id)
{
    auto *list = new tablistbox;
    list->w_un_id = id;
    m_tabs << list;
    return list;
}

// Frames must be queued before pripojma: with an empty queue the cycle ends after the database
// list and drops the connection (emptyQueueDropsConnection).
void tst_link_integration::queueAndConnect(const QStringList &frames)
{
    gfs::hladaneSQLfrazy << frames;
    gfs::pripojma();
}

void tst_link_integration::fullCycleRoutesResult()
{
    QSignalSpy spotlight(quillink::events(), &quillink::LinkEvents::spotlightChanged);
    QSignalSpy databases(quillink::events(), &quillink::LinkEvents::databasesChanged);
    // The peer reports spotlight on in both its answers, so both signals below carry true.
    m_peer->setSpotlight(true);
    // A decoy tab with another id and phrase, listed first: the result must still go to the tab
    // the frame names.
    addTab(tabId(1, "x"));
    tablistbox *tab = addTab(tabId(2, "lower(name) LIKE '%100::/PE/::%'"));
    queueAndConnect({ searchFrame("lower(name) LIKE '%100::/PE/::%'", tab->w_un_id) });
    // Kept as a QPointer to show later that the same socket object survives the end of the cycle.
    QPointer<quilsocket> sock = gfs::mojTCPsocketx;
    QVERIFY(gfs::mojPingTimer && gfs::mojPingTimer->isActive());

    QTRY_COMPARE(m_routed.size(), 1);
    QCOMPARE(m_routed[0].window, m_window);
    QCOMPARE(m_routed[0].list, tab);
    // One name is present and the other absent, so the phrase in the frame decided the records.
    const QStringList names = testsupport::recordNames(m_routed[0].records);
    QVERIFY(names.contains("100% done.txt"));
    QVERIFY(!names.contains("1000 days.txt"));

    // ping, getlist, then the queued frame exactly as queued; the user name and the
    // local address the system uses towards the server are in every frame.
    QCOMPARE(m_peer->received.size(), 3);
    // In the ping, every field after the user name is empty, and the frame ends with the separator
    // before an empty last field.
    QCOMPARE(m_peer->received[0].raw,
        QStringLiteral("QuIl]':'[quil-ping]':'[127.0.0.1]':'[Ján]':'[]':'[]':'[]':'[").toUtf8());
    QCOMPARE(m_peer->received[1].verb(), "quil-getlist");
    QCOMPARE(m_peer->received[2].raw,
        searchFrame("lower(name) LIKE '%100::/PE/::%'", tab->w_un_id).toUtf8());
    // Sending the frame took it off the queue.
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());

    // Names and paths come from the peer's list in the same order; the names include non-ASCII
    // text and an apostrophe.
    QCOMPARE(App()->remdatabases,
        QStringList({ "Home Backups", "Fotky a hudba – Ján's", "Office Archive" }));
    QCOMPARE(App()->remdatabasespaths, QStringList({ "home.qcat", "media.qcat", "office.qcat" }));
    QCOMPARE(databases.size(), 1);
    QCOMPARE(spotlight.size(), 2); // one per answer
    QVERIFY(spotlight.at(0).at(0).toBool() && spotlight.at(1).at(0).toBool());

    // After the result: kept, disconnected; the watchdog off but kept.
    QTRY_COMPARE(sock->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(gfs::mojTCPsocketx, sock);
    QVERIFY(gfs::mojPingTimer && !gfs::mojPingTimer->isActive());
    QVERIFY(m_notifier.events.isEmpty());

    // A later ping on the kept socket connects again and runs a cycle; no frame queued
    // now, so the database list drops the connection.
    m_peer->setSpotlight(false);
    gfs::connakcie(gfs::mojTCPsocketx, "quil-ping", QString());
    // The pointer turns null when the connection objects are dropped, as in
    // emptyQueueDropsConnection.
    QTRY_VERIFY(!gfs::mojTCPsocketx);
    // The same kept socket made a second connection to the peer.
    QCOMPARE(m_peer->connectionsAccepted, 2);
    QVERIFY(!spotlight.last().at(0).toBool());
}

void tst_link_integration::replyInPieces_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("kind"); // 0: thirds, 1: closing tag split 4+5, 2: inside a character
    QTest::newRow("pong in three pieces") << "quil-ping" << 0;
    QTest::newRow("database list, closing tag split") << "quil-getlist" << 1;
    QTest::newRow("result in three pieces") << "quil-search" << 0;
    QTest::newRow("result, closing tag split") << "quil-search" << 1;
    QTest::newRow("result, character split") << "quil-search" << 2;
}

void tst_link_integration::replyInPieces()
{
    QFETCH(QString, verb);
    QFETCH(int, kind);
    // Returns the byte offsets at which the peer cuts its reply for this verb into separate
    // pieces. For a 300-byte reply, kind 0 cuts at 100 and 200. Kind 1 cuts a 500-byte reply at
    // 495, splitting its last 9 bytes 4 then 5. Kind 2 cuts just after the first UTF-8 lead byte,
    // so one character is split across pieces.
    m_peer->behaviour(verb).cuts = [kind](const QByteArray &reply) -> QList<qsizetype> {
        if (kind == 0)
            return { reply.size() / 3, 2 * reply.size() / 3 };
        if (kind == 1)
            return { reply.size() - 9 + 4 };
        for (qsizetype i = 0; i < reply.size(); ++i) {
            // Bytes from 0xC0 up start a multi-byte UTF-8 sequence. With none, the list is empty
            // and the reply goes out whole.
            if (uchar(reply.at(i)) >= 0xC0)
                return { i + 1 };
        }
        return {};
    };
    QSignalSpy databases(quillink::events(), &quillink::LinkEvents::databasesChanged);
    tablistbox *tab = addTab(tabId(1));
    // The phrase and the expected name hold non-ASCII letters, so a reply cut inside a character
    // has one to cut.
    queueAndConnect({ searchFrame("lower(name) LIKE '%čučoriedky%'", tab->w_un_id) });
    QTRY_COMPARE(m_routed.size(), 1);
    QCOMPARE(m_routed[0].list, tab);
    const QString records = QString::fromUtf8(m_routed[0].records);
    QVERIFY(records.contains(QStringLiteral("Čučoriedky ľúbim.jpg")));
    // A replacement character would mean the pieces were decoded separately rather than joined
    // first.
    QVERIFY(!records.contains(QChar::ReplacementCharacter));
    // Every answer handled once: one getlist, one database list.
    QCOMPARE(m_peer->received.size(), 3);
    QCOMPARE(databases.size(), 1);
    // The socket is kept after the result and ends disconnected, as in the full cycle.
    QTRY_COMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::UnconnectedState);
}

void tst_link_integration::twoQueuedFramesGoOnePerDatabaseList()
{
    tablistbox *one = addTab(tabId(1));
    tablistbox *two = addTab(tabId(2));
    const QString first = searchFrame("name LIKE '%Bob%'", one->w_un_id);
    const QString second = searchFrame("name LIKE '%Say%'", two->w_un_id);
    queueAndConnect({ first, second });
    // The queue drains by itself: after the first result the client runs the next cycle,
    // and each request goes out after a database list of its own.
    QTRY_COMPARE(m_routed.size(), 2);
    QCOMPARE(m_routed[0].list, one);
    QCOMPARE(m_routed[1].list, two);
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
    QStringList verbs;
    for (const peer::Frame &f : std::as_const(m_peer->received))
        verbs << f.verb();
    QCOMPARE(verbs,
        QStringList({ "quil-ping", "quil-getlist", "quil-search", "quil-ping", "quil-getlist",
            "quil-search" }));
    // Each queued frame goes out byte for byte and in queue order.
    QCOMPARE(m_peer->received[2].raw, first.toUtf8());
    QCOMPARE(m_peer->received[5].raw, second.toUtf8());
    // No beep or message through both cycles.
    QVERIFY(m_notifier.events.isEmpty());
}

void tst_link_integration::emptyQueueDropsConnection()
{
    // Nothing is queued, so the cycle is ping and database list, then the connection drops.
    gfs::pripojma();
    QPointer<quilsocket> sock = gfs::mojTCPsocketx;
    QPointer<quiltimer> timer = gfs::mojPingTimer;
    QStringList statusWhileClosing;
    // Records the socket's status at each closing or unconnected transition. Each must read
    // "odpajam", so the status is set before the socket starts to close.
    connect(sock, &QAbstractSocket::stateChanged, this, [&](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::ClosingState || s == QAbstractSocket::UnconnectedState)
            statusWhileClosing << sock->status;
    });
    QSignalSpy closed(m_peer, &peer::CatalogPeer::clientClosed);
    // The global pointers are cleared first, both together. The objects themselves go later, which
    // is why sock and timer are polled separately.
    QTRY_VERIFY(!gfs::mojTCPsocketx);
    QVERIFY(!gfs::mojPingTimer);
    QVERIFY(!statusWhileClosing.isEmpty());
    for (const QString &s : statusWhileClosing)
        QCOMPARE(s, QStringLiteral("odpajam"));
    QTRY_VERIFY(!sock); // released
    QTRY_VERIFY(!timer);
    QTRY_COMPARE(closed.size(), 1);
    // Only the ping and the database request reached the peer.
    QCOMPARE(m_peer->received.size(), 2);
    QVERIFY(m_notifier.events.isEmpty());
}

void tst_link_integration::silentServerWatchdogOnce()
{
    gfs::PREFpingLIMIT = 150;
    // The peer never answers the ping, so only the watchdog can end the wait.
    m_peer->behaviour("quil-ping").withhold = true;
    gfs::pripojma();
    QPointer<quilsocket> sock = gfs::mojTCPsocketx;
    QPointer<quiltimer> timer = gfs::mojPingTimer;
    gfs::PREFpingLIMIT = 175; // the message shows the value of the moment it fires
    QTRY_COMPARE(m_notifier.messages.size(), 1);
    QCOMPARE(m_notifier.messages[0],
        QStringLiteral("Connection to Server 127.0.0.1 failed after 175 microseconds"));
    // A failed connection is reported by a message alone, without a beep.
    QCOMPARE(m_notifier.beeps, 0);
    // The watchdog has fired and is no longer running.
    QVERIFY(!timer->isActive());
    // Long enough for a repeating timer to have fired again; the message count must stay at one.
    QTest::qWait(300);
    QCOMPARE(m_notifier.messages.size(), 1);
    // Nothing else changed.
    QCOMPARE(gfs::mojTCPsocketx, sock);
    QCOMPARE(gfs::mojPingTimer, timer);
}

void tst_link_integration::twoRequestsInFlightBothArrive()
{
    // Two tabs opened before the first answer: two frames queued, two pings.
    tablistbox *one = addTab(tabId(1));
    tablistbox *two = addTab(tabId(2));
    queueAndConnect({ searchFrame("name LIKE '%Bob%'", one->w_un_id),
        searchFrame("name LIKE '%Say%'", two->w_un_id) });
    // A second ping on the same socket while the first cycle is still under way.
    gfs::connakcie(gfs::mojTCPsocketx, "quil-ping", QString());
    // Each search answer comes 30 ms late, so the two requests overlap.
    m_peer->behaviour("quil-search").delayMs = 30;
    QTRY_COMPARE(m_routed.size(), 2);
    QCOMPARE(m_routed[0].list, one);
    QCOMPARE(m_routed[1].list, two);
    // The second tab's records match its own frame's phrase.
    QVERIFY(testsupport::recordNames(m_routed[1].records).contains("Say &quot;hi&quot;.txt"));
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());
    // Both queued frames were sent, and the kept socket ends disconnected.
    QTRY_COMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::UnconnectedState);
}

void tst_link_integration::resultForClosedTabIsDropped()
{
    tablistbox *tab = addTab(tabId(1));
    const QString frame = searchFrame("name LIKE '%Bob%'", tab->w_un_id);
    // The search answer is held back 50 ms, leaving time to close the tab after the request has
    // reached the peer.
    m_peer->behaviour("quil-search").delayMs = 50;
    queueAndConnect({ frame });
    // Three frames: ping, database list and the search itself.
    QTRY_COMPARE(m_peer->received.size(), 3);
    delete tab; // the tab closes before its result arrives
    QSignalSpy frames(m_peer, &peer::CatalogPeer::frameReceived);
    m_peer->sendRaw(QByteArray()); // nothing
    // Longer than the 50 ms hold, so the answer has arrived by now.
    QTest::qWait(150);
    // The provider no longer lists the deleted tab, so nothing is routed.
    QVERIFY(m_routed.isEmpty());
    // Dropped: the socket stays connected.
    QCOMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::ConnectedState);
}

void tst_link_integration::replacingConnectionIgnoresOldSocket()
{
    // The pong comes 100 ms late, so the second pripojma below runs while the first connection is
    // still waiting.
    m_peer->behaviour("quil-ping").delayMs = 100;
    gfs::pripojma();
    QPointer<quilsocket> oldSock = gfs::mojTCPsocketx;
    QPointer<quiltimer> oldTimer = gfs::mojPingTimer;
    // Wait until the first ping has reached the peer.
    QTRY_COMPARE(m_peer->received.size(), 1);
    // The new pripojma replaces the socket and timer. The old timer is stopped or gone at once,
    // and both old objects are deleted later.
    gfs::pripojma();
    QVERIFY(gfs::mojTCPsocketx != oldSock);
    QVERIFY(!oldTimer || !oldTimer->isActive());
    QTRY_VERIFY(!oldSock);
    QTRY_VERIFY(!oldTimer);
    // The new timer is running for the new connection.
    QVERIFY(gfs::mojPingTimer->isActive());
    // The new connection runs its own cycle to the end.
    QTRY_VERIFY(!gfs::mojTCPsocketx);
    // Neither the old socket's late pong nor its ending showed a message.
    QCOMPARE(m_notifier.messages.size(), 0);
}

void tst_link_integration::oversizedMessageEndsConnection()
{
    // 64 KiB; cleanup restores the default.
    quilsocket::maxMessageBytes = 64 * 1024;
    // The reply opens an answer and sends 200000 bytes without closing it. That is far over the
    // cap, so the buffered message can only grow until it is refused.
    m_peer->behaviour("quil-ping").raw
        = peer::CatalogPeer::declaration() + "<answer>" + QByteArray(200000, 'x');
    gfs::pripojma();
    QTRY_COMPARE(m_notifier.messages.size(), 1);
    QVERIFY(m_notifier.messages[0].contains("larger than 0 MB")
        || m_notifier.messages[0].contains("larger than"));
    // The socket object stays but is disconnected.
    QCOMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::UnconnectedState);
    // Nothing went out after the ping.
    QCOMPARE(m_peer->received.size(), 1);
}

void tst_link_integration::portOutsideRangeIsRefused()
{
    // For a peer on port 40000 this is 105536. Cut to 16 bits it would be 40000 again, so a
    // connection accepted by the peer would show the range was not checked.
    gfs::PREFport = 65536 + m_peer->port(); // would wrap onto the peer's port
    gfs::pripojma();
    // Checked without waiting: the refusal is reported within pripojma itself.
    QCOMPARE(m_notifier.messages.size(), 1);
    // The message names the refused value as given.
    QVERIFY(m_notifier.messages[0].contains(QString::number(gfs::PREFport)));
    QCOMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::UnconnectedState);
    // Time enough for a connection attempt to have reached the peer, had one been made.
    QTest::qWait(50);
    QCOMPARE(m_peer->connectionsAccepted, 0);
}

void tst_link_integration::stepOnDisconnectedSocketConnectsFirst_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("firstVerb"); // what the server receives first
    // A "quil-pong" that finds its socket disconnected starts the cycle again with a ping.
    QTest::newRow("pong pings again") << "quil-pong"
                                      << "quil-ping";
    // The database list connects a disconnected socket before it writes the queued frame.
    QTest::newRow("database list sends the queued frame") << "quil-dbzoznam"
                                                          << "quil-search";
}

void tst_link_integration::stepOnDisconnectedSocketConnectsFirst()
{
    QFETCH(QString, step);
    QFETCH(QString, firstVerb);
    tablistbox *tab = addTab(tabId(1));
    gfs::hladaneSQLfrazy << searchFrame("name LIKE '%Bob%'", tab->w_un_id);
    // Makes the socket and timer without connecting, so the step below finds the socket
    // unconnected.
    gfs::makeConnectionObjects();
    QCOMPARE(gfs::mojTCPsocketx->state(), QAbstractSocket::UnconnectedState);
    // The step runs with a one-database list as its payload, as a database list reply would carry.
    gfs::connakcie(gfs::mojTCPsocketx, step, QStringLiteral("<database name=\"A\" path=\"a\" />"));
    QTRY_VERIFY(!m_peer->received.isEmpty());
    QCOMPARE(m_peer->received.first().verb(), firstVerb);
    // Either way the request reaches its tab.
    QTRY_COMPARE(m_routed.size(), 1);
    QCOMPARE(m_routed[0].list, tab);
    // Only one connection, whichever step started it.
    QCOMPARE(m_peer->connectionsAccepted, 1);
}

QTEST_MAIN(tst_link_integration)
#include "tst_link_integration.moc"
