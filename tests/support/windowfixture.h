#pragma once
// What the window tests share: the recording notifier, the shared state at its start values,
// a server to talk to (a silent stand-in or the test catalog server), the client pointed at
// it, opening a window, and closing everything again.
#include "peer/catalogpeer.h"
#include "support/recorders.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QtGlobal>

#include <memory>

class mainWind;
class tablistbox;
class QTcpSocket;

namespace platform {
class Notifier;
}

namespace testsupport {

// Deletes Preferences, every main window, the SQL maker window and the connection objects,
// then puts the shared state back to its start values.
void closeWindowsAndConnection();

// Makes 127.0.0.1:port the default server and "USER" the user name.
void pointAtServer(quint16 port);

// The base of the window tests. A test object derives from it and calls startSession() (and
// a serve...() when it needs a server) from init(), endSession() from cleanup().
class WindowTest : public QObject
{
    Q_OBJECT
public:
    WindowTest();
    ~WindowTest() override;

protected:
    // Installs the notifier (m_notes, cleared, when none is given) and puts the shared state
    // and the application object at their start values.
    void startSession(platform::Notifier *notifier = nullptr);
    // Listens on loopback with m_server, which accepts and never answers, so requests stay
    // queued where a test reads them; points the client at it with a long ping limit.
    bool serveSilently();
    // The test catalog server (m_catalogs) serving the three sample catalogs on loopback,
    // the client pointed at it.
    bool serveCatalogs();
    // Closes every window and the connection, stops the servers, puts the shared state and
    // the application object back and the real notifier in place.
    void endSession();

    // A new main window, shown and waited for as m_windowWait says.
    mainWind *openWindow();
    enum class WindowWait { None, Exposed, Active };

    RecordingNotifier m_notes;
    QTcpServer m_server;
    QList<QTcpSocket *> m_peers; // what m_server accepted
    std::unique_ptr<peer::CatalogPeer> m_catalogs;
    WindowWait m_windowWait = WindowWait::Exposed;
};

// Names in column 0 of a tab's list once its result has been filled in; empty before.
QStringList filledNames(tablistbox *list);

} // namespace testsupport
