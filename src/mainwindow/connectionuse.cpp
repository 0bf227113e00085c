#include "mainwindow/connectionuse.h"

#include "settings/gfs.h"

// Until the server link is in, the window keeps its requests queued and talks to nobody.
namespace connectionuse {

bool haveConnection()
{
    return !gfs::mojTCPsocketx.isNull();
}

void makeConnectionObjects() { }

QString localAddress()
{
    return QString();
}

void ping() { }

void connectAnew() { }

void disconnectIfConnected() { }

QString ticket()
{
    return QString();
}

} // namespace connectionuse
