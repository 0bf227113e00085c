/*
 * Thin wrappers over gfs's shared socket pointer and connect routine, used by the main window to
 * test, open and end the server connection.
 */
#include "mainwindow/connectionuse.h"

#include "link/connection.h"
#include "link/quilsocket.h"
#include "settings/gfs.h"

namespace connectionuse {

bool haveConnection()
{
    return !gfs::mojTCPsocketx.isNull();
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

} // namespace connectionuse
