#include "support/windowfixture.h"

#include "link/quilsocket.h"
#include "link/quiltimer.h"
#include "mainwindow/mainwind.h"
#include "settings/gfs.h"
#include "sqlmaker/smartwin.h"

namespace testsupport {

void closeWindowsAndConnection()
{
    for (const QPointer<mainWind> &w : QList<QPointer<mainWind>>(gfs::mnws))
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

} // namespace testsupport
