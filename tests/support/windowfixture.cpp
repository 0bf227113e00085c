/*
 * Sets up and tears down the shared state that window tests run against. startSession installs a
 * notifier and resets shared state. A serve call starts a loopback server and points the client at
 * it. openWindow shows main windows, and endSession closes everything again.
 * closeWindowsAndConnection does the core of the teardown and can also be called on its own.
 */
#include "support/windowfixture.h"

#include "app/app.h"
#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "mainwindow/tablistbox.h"
#include "prefs/prefsw.h"
#include "results/naplnac.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"
#include "support/catalogfixture.h"

#include <QApplication>
#include <QPointer>
#include <QTcpSocket>
#include <QtTest>

namespace testsupport {

void closeWindowsAndConnection()
{
    if (prefsW::exists())
        delete prefsW::instance();
    // The open windows, and any a test made that never registered itself.
    QList<QPointer<mainWind>> windows(gfs::mnws.cbegin(), gfs::mnws.cend());
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<mainWind *>(w); window && !gfs::mnws.contains(window))
            windows << window;
    // Windows are held as QPointer, so one already gone by its turn is seen as null, and delete on
    // null does nothing.
    for (const QPointer<mainWind> &w : std::as_const(windows))
        delete w.data();
    if (smartwin::exists())
        delete smartwin::instance();
    delete gfs::mojTCPsocketx.data();
    delete gfs::mojPingTimer.data();
    gfs::resetForTests();
}

void pointAtServer(quint16 port)
{
    gfs::PREFipcka = QStringLiteral("127.0.0.1");
    gfs::PREFport = port;
    gfs::PREFmojeMeno = QStringLiteral("USER");
}

WindowTest::WindowTest()
{
    // Accepted sockets are kept but never read, so the client's requests stay queued until
    // endSession deletes them.
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *peer = m_server.nextPendingConnection())
            m_peers << peer;
    });
}

WindowTest::~WindowTest() = default;

void WindowTest::startSession(platform::Notifier *notifier)
{
    m_notes.clear();
    // A null argument selects m_notes, cleared just above, so each test starts with no recorded
    // events.
    platform::setNotifier(notifier ? notifier : &m_notes);
    gfs::resetForTests();
    App()->resetForTests();
}

bool WindowTest::serveSilently()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        return false;
    pointAtServer(m_server.serverPort());
    gfs::PREFpingLIMIT = 60000;
    return true;
}

bool WindowTest::serveCatalogs()
{
    m_catalogs = std::make_unique<peer::CatalogPeer>();
    // Fails unless exactly three catalogs, the number writeSampleCatalogs produces, are added and
    // listening starts.
    if (m_catalogs->addCatalogFolder(sampleCatalogFolder()) != 3 || !m_catalogs->listen(0))
        return false;
    pointAtServer(m_catalogs->port());
    return true;
}

void WindowTest::endSession()
{
    closeWindowsAndConnection();
    // Windows a test closed go now rather than in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    App()->resetForTests();
    qDeleteAll(m_peers);
    m_peers.clear();
    m_server.close();
    m_catalogs.reset();
    platform::setNotifier(nullptr);
}

mainWind *WindowTest::openWindow()
{
    auto *w = new mainWind;
    w->show();
    // Active waits for focus as well as for showing, Exposed waits only for showing, and None
    // returns at once.
    if (m_windowWait == WindowWait::Active) {
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
    } else if (m_windowWait == WindowWait::Exposed && !QTest::qWaitForWindowExposed(w)) {
        qWarning("window not exposed");
    }
    return w;
}

QStringList filledNames(tablistbox *list)
{
    QStringList names;
    // The filler enables the list when the result arrives and goes when every row is in.
    if (!list || !list->isEnabled())
        return names;
    // A filler that is still running means rows are missing, so an enabled list can still be
    // partial.
    if (const naplnac *filler = naplnac::running(list); filler && !filler->isDone())
        return names;
    const QAbstractItemModel *model = list->model();
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 0).data().toString();
    return names;
}

} // namespace testsupport
