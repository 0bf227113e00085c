#include "mainwindow/connectionuse.h"

#include "link/connection.h"
#include "link/quilsocket.h"
#include "settings/gfs.h"

namespace connectionuse {

bool haveConnection()
{
    return !gfs::mojTCPsocketx.isNull();
}

void makeConnectionObjects()
{
    gfs::makeConnectionObjects();
}

QString localAddress()
{
    return gfs::mojTCPsocketx ? gfs::mojTCPsocketx->localAddressText() : QString();
}

void ping()
{
    if (gfs::mojTCPsocketx)
        gfs::connakcie(gfs::mojTCPsocketx, QStringLiteral("quil-ping"), QString());
}

void connectAnew()
{
    gfs::pripojma();
}

void disconnectIfConnected()
{
    if (gfs::mojTCPsocketx && gfs::mojTCPsocketx->isConnected())
        gfs::mojTCPsocketx->disconnectOnPurpose();
}

QString ticket()
{
    return gfs::urobticket(QString());
}

} // namespace connectionuse
