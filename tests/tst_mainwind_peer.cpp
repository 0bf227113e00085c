// A main window against the test catalog server: results find their own tabs after an
// earlier tab was closed.
#include "app/app.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/resultrouter.h"
#include "mainwindow/tablistbox.h"
#include "peer/catalogpeer.h"
#include "platform/customtabpanel.h"
#include "platform/dates.h"
#include "platform/notifier.h"
#include "resources/pictures.h"
#include "settings/gfs.h"
#include "support/catalogfixture.h"
#include "support/windowfixture.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

// Each test gets a fresh session and catalog server, because Qt Test calls init before every test
// slot and cleanup after it, so windows and the clock never carry over.
class TestMainWindPeer : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void init()
    {
        startSession();
        // If serveCatalogs returns false, the check fails inside init and the test body never runs
        // without a server.
        QVERIFY(serveCatalogs());
    }
    void cleanup()
    {
        endSession();
        // An empty callable drops the fixed clock that windowsSharingAnIdEachGetTheirResults
        // installs.
        platform::setClock({});
    }
    void resultReachesThirdTabAfterFirstClosed();
    void windowsSharingAnIdEachGetTheirResults();
};

void TestMainWindPeer::resultReachesThirdTabAfterFirstClosed()
{
    // QPointer fields read as null once the window or list is deleted, so a recorded entry never
    // dangles when compared later.
    struct Routed
    {
        QPointer<mainWind> window;
        QPointer<tablistbox> list;
    };
    QList<Routed> routed;
    // The sink captures routed by reference, so it is cleared again before the function returns.
    resultrouter::setResultSink([&](mainWind *w, tablistbox *l, const QByteArray &) {
        routed.append({ w, l });
    });

    auto *w = new mainWind;
    w->show();
    // The opening cycle: ping, database list, and with nothing queued the end.
    QTRY_VERIFY(!App()->remdatabases.isEmpty());
    QTRY_VERIFY(gfs::mojTCPsocketx.isNull());

    for (const char *text : { "one", "two", "three" }) {
        w->searchField()->setText(QLatin1String(text));
        w->CustomTabPanelTabs1()->appendTab(
            QLatin1String(text), pictures::iconsearchpic(), true, QStringLiteral("search"));
    }
    // tmpField counts from 1: tab 0 owns tmpField(1), as removing tab 0 below shows by deleting
    // first.
    QPointer<tablistbox> first = w->tmpField(1);
    QPointer<tablistbox> second = w->tmpField(2);
    QPointer<tablistbox> third = w->tmpField(3);
    // Closing tab 0 shifts the others down one place, so third is then reached as tmpField(2), yet
    // both results must still find the right lists.
    w->CustomTabPanelTabs1()->removeTab(0);
    QVERIFY(first.isNull());

    // Exactly two results arrive, in tab order, and none of them is routed to the closed tab.
    QTRY_COMPARE(routed.size(), 2);
    QCOMPARE(routed.at(0).window.data(), w);
    QCOMPARE(routed.at(0).list.data(), second.data());
    QCOMPARE(routed.at(1).list.data(), third.data());
    QCOMPARE(w->tmpField(2), third.data());
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());

    resultrouter::setResultSink({});
}

void TestMainWindPeer::windowsSharingAnIdEachGetTheirResults()
{
    // Within one second: a window opens at list position 1, the window before it closes,
    // and the next window takes position 1 again, so both ids read "... ::::1".
    platform::setClock([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0)); });
    mainWind *before = openWindow();
    QTRY_VERIFY(!App()->remdatabases.isEmpty());
    mainWind *one = openWindow();
    before->close();
    QCOMPARE(gfs::mnws.size(), 1);
    mainWind *two = openWindow();
    QCOMPARE(two->moje_mnws_id, one->moje_mnws_id);

    // Returns the newest tab's list: once Return has added a tab, tabCount equals the 1-based
    // tmpField number of that tab.
    const auto search = [](mainWind *w, const QString &text) {
        w->searchField()->setFocus();
        w->searchField()->setText(text);
        QTest::keyClick(w->searchField(), Qt::Key_Return);
        return w->tmpField(w->CustomTabPanelTabs1()->tabCount());
    };
    QTRY_COMPARE(one->datasList()->topLevelItemCount(), 3);
    QTRY_COMPARE(two->datasList()->topLevelItemCount(), 3);
    tablistbox *inOne = search(one, QStringLiteral("bob"));
    tablistbox *inTwo = search(two, QStringLiteral("say"));
    QTRY_VERIFY(!testsupport::filledNames(inOne).isEmpty());
    QTRY_VERIFY(!testsupport::filledNames(inTwo).isEmpty());
    // Every name must hold its own window's query text, so neither result reached the other window
    // despite the shared id.
    for (const QString &name : testsupport::filledNames(inOne))
        QVERIFY2(name.contains(QStringLiteral("bob"), Qt::CaseInsensitive), qPrintable(name));
    for (const QString &name : testsupport::filledNames(inTwo))
        QVERIFY2(name.contains(QStringLiteral("say"), Qt::CaseInsensitive), qPrintable(name));
    QVERIFY(m_notes.events.isEmpty());
}

QTEST_MAIN(TestMainWindPeer)
#include "tst_mainwind_peer.moc"
