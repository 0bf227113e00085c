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
#include <QtTest>

class TestMainWindPeer : public testsupport::WindowTest
{
    Q_OBJECT
private slots:
    void init()
    {
        startSession();
        QVERIFY(serveCatalogs());
    }
    void cleanup() { endSession(); }
    void resultReachesThirdTabAfterFirstClosed();
};

void TestMainWindPeer::resultReachesThirdTabAfterFirstClosed()
{
    struct Routed
    {
        QPointer<mainWind> window;
        QPointer<tablistbox> list;
    };
    QList<Routed> routed;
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
    QPointer<tablistbox> first = w->tmpField(1);
    QPointer<tablistbox> second = w->tmpField(2);
    QPointer<tablistbox> third = w->tmpField(3);
    w->CustomTabPanelTabs1()->removeTab(0);
    QVERIFY(first.isNull());

    QTRY_COMPARE(routed.size(), 2);
    QCOMPARE(routed.at(0).window.data(), w);
    QCOMPARE(routed.at(0).list.data(), second.data());
    QCOMPARE(routed.at(1).list.data(), third.data());
    QCOMPARE(w->tmpField(2), third.data());
    QVERIFY(gfs::hladaneSQLfrazy.isEmpty());

    resultrouter::setResultSink({});
}

QTEST_MAIN(TestMainWindPeer)
#include "tst_mainwind_peer.moc"
