#pragma once
// Shared set-up and clean-up of the tests that talk to a server.
#include "peer/catalogpeer.h"
#include "platform/notifier.h"

#include <QStringList>
#include <QtGlobal>

class tablistbox;

namespace testsupport {

// Deletes every open main window, the SQL maker window and the connection objects, then
// puts the shared state back to its start values.
void closeWindowsAndConnection();

// Makes 127.0.0.1:port the default server and "USER" the user name.
void pointAtServer(quint16 port);

// The world of a window test against a server: messages recorded, the shared state at its
// start values, and the sample catalogs served on 127.0.0.1 by the default server. Going,
// it closes every window and the connection and puts the shared state back.
class ServerSession
{
public:
    ServerSession();
    ~ServerSession();
    // Whether the server serves the three sample catalogs.
    bool ready() const { return m_ready; }

    platform::RecordingNotifier notes;
    peer::CatalogPeer server;

private:
    bool m_ready = false;
};

// Names in column 0 of a tab's list once its result has been filled in; empty before.
QStringList filledNames(tablistbox *list);

} // namespace testsupport
